# What `cmake --install` puts where, and the Debian package CPack makes of
# it (`make package`). The programs find their files relative to themselves
# (src/game/content_folder.h), so the tree works under any prefix:
#
#   bin/orbitrek, bin/orbitrek-sim, bin/orbitrek-board (the shared boards'
#                               server, which flies replays in the content)
#   share/orbitrek/content/     scenes, prefabs, texts, config.json
#   share/orbitrek/fonts/       DejaVu Sans and its licence
#   share/applications/, share/metainfo/, share/icons/hicolor/SIZE/apps/

set(ORBITREK_APP_ID example.orbitrek.Orbitrek)
include(GNUInstallDirs)

# The font the game ships, taken from Debian's fonts-dejavu-core when the
# build is configured. The build folder keeps a copy too, so that a program
# run from there finds it where an installed one would.
set(ORBITREK_FONT_SOURCE /usr/share/fonts/truetype/dejavu)
set(ORBITREK_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
set(ORBITREK_FONTS ${ORBITREK_FONT_SOURCE}/DejaVuSans.ttf ${ORBITREK_FONT_SOURCE}/DejaVuSans-Bold.ttf)
foreach(font ${ORBITREK_FONTS} ${ORBITREK_FONT_LICENCE})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core (make deps does)")
  endif()
endforeach()
file(COPY ${ORBITREK_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
configure_file(${ORBITREK_FONT_LICENCE} ${CMAKE_BINARY_DIR}/fonts/LICENSE COPYONLY)

install(TARGETS orbitrek-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orbitrek-board)
  install(TARGETS orbitrek-board RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orbitrek/content)
install(FILES ${ORBITREK_FONTS} ${CMAKE_BINARY_DIR}/fonts/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/orbitrek/fonts)

if(TARGET orbitrek)
  install(TARGETS orbitrek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The icons are the game's own art, drawn by the build in the hicolor sizes.
  # (The sanitizer build makes no package and draws none.)
endif()
if(TARGET orbitrek AND NOT ORBITREK_SANITIZE)
  add_executable(orbitrek-icon tools/icon.cpp)
  target_link_libraries(orbitrek-icon PRIVATE orbitrek_desktop)
  set(ORBITREK_ICON_SIZES 16 24 32 48 64 128 256 512)
  set(icon_files)
  foreach(size ${ORBITREK_ICON_SIZES})
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
                       COMMAND orbitrek-icon ${size} ${icon}
                       DEPENDS orbitrek-icon
                       COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_files ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ORBITREK_APP_ID}.png)
  endforeach()
  add_custom_target(orbitrek_icons ALL DEPENDS ${icon_files})

  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/${ORBITREK_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/${ORBITREK_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${ORBITREK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/${ORBITREK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package: its version is project()'s, its dependencies those of
# the Debian libraries the programs link (dpkg-shlibdeps finds them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbitrek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-dimensional lander game")
set(CPACK_PACKAGE_DESCRIPTION "Fly a small lander through five planets' levels: collect every coin in time,\n\
keep clear of mines, caves and lasers, and set down gently on the target platform.")
set(CPACK_PACKAGE_CONTACT "The Orbitrek developers <dev@orbitrek.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orbitrek.example/)
set(CPACK_STRIP_FILES ON)
include(CPack)
