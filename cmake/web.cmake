# The browser build, from the same objects: build/web/ gets the game's page
# (orbitrek.js, .wasm, .data with the content and the font, and the page of
# web/) and orbitrek-sim.js/.wasm, the runner for node.
#
# The libraries come from tools/web-deps (Debian's sources built with
# emcmake); nothing here downloads (no -sUSE_SDL and no other port).
# The libraries are built static only; the game links them by their usual names.
foreach(lib SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image)
  if(NOT TARGET ${lib} AND TARGET ${lib}-static)
    add_library(${lib} ALIAS ${lib}-static)
  endif()
endforeach()

# The board client's HTTP library, from tools/web-deps' copy of the header,
# without TLS or compression (no OpenSSL, zlib or brotli is built here).
if(NOT TARGET PkgConfig::HTTPLIB)
  add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
endif()

set(ORBITREK_WEB_OUT ${CMAKE_BINARY_DIR}/../web)
# The game reads its fonts from the build folder's copy (packaging/install.cmake).
set(ORBITREK_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(ORBITREK_CONTENT ${CMAKE_CURRENT_SOURCE_DIR}/content)

# SDL's audio for the browser calls two helpers of emscripten's JavaScript
# library that only its own port asks for: cmake/web-library-funcs.json.
#
# C++ exceptions carry the game's faults (a broken scene, a bad argument),
# so they are caught in the browser too.
set(ORBITREK_WEB_LINK -fexceptions -sALLOW_MEMORY_GROWTH=1)

if(TARGET orbitrek)
  # The content sits at the path the game was built with, so that the
  # built-in content folder names it in the browser as on the desktop.
  target_link_options(orbitrek PRIVATE ${ORBITREK_WEB_LINK} -lidbfs.js -sENVIRONMENT=web
    -sMAX_WEBGL_VERSION=2 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/cmake/web-library-funcs.json -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,ccall]
    -sEXPORTED_FUNCTIONS=[_main,_orbitrek_test_probe,_orbitrek_set_paused,_orbitrek_storage_refused,_orbitrek_test_button]
    "SHELL:--preload-file ${ORBITREK_CONTENT}@${ORBITREK_CONTENT}"
    "SHELL:--preload-file ${ORBITREK_FONT_DIR}/DejaVuSans.ttf@${ORBITREK_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${ORBITREK_FONT_DIR}/DejaVuSans-Bold.ttf@${ORBITREK_FONT_DIR}/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${ORBITREK_FONT_DIR}/LICENSE@${ORBITREK_FONT_DIR}/LICENSE")
  set_target_properties(orbitrek PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ORBITREK_WEB_OUT})
  set_property(TARGET orbitrek APPEND PROPERTY LINK_DEPENDS ${ORBITREK_FONT_DIR}/DejaVuSans.ttf)
  # The page, its manifest, icons and service worker, beside the game.
  file(GLOB ORBITREK_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*)
  add_custom_target(orbitrek_page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORBITREK_WEB_OUT}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORBITREK_PAGE_FILES} ${ORBITREK_WEB_OUT}
    DEPENDS ${ORBITREK_PAGE_FILES})
endif()

# The runner reads and writes the machine's files as the native one does. Its
# wasm is compiled at once on start: node's own fetch cannot read the file
# the asynchronous start would ask it for.
target_link_options(orbitrek-sim PRIVATE ${ORBITREK_WEB_LINK} -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
set_target_properties(orbitrek-sim PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ORBITREK_WEB_OUT})
