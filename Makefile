# Orbitrek — the two commands a player or developer needs:
#   make test   install what is missing, build, run every test
#   make play   install what is missing, build, open the game
# and for developers: make build, make bench, make sim SCENE=Level901,
#   make board [BOARD_PORT=8765 BOARD_DB=FILE]   the leaderboard server on 127.0.0.1,
#   make test PRESET=asan   the whole suite under AddressSanitizer and UBSan (clang)
#   make fuzz [FUZZ_SECONDS=600]   every fuzz target for that long (default 30 s each)
#   make package         the Debian package (build/PRESET/orbitrek_VERSION_ARCH.deb) of the build
#   make package-check   that package installed into a fresh folder, validated and run
#   make format          the C++ sources in the style of .clang-format
#   make format-check    the files that are not in it (changes nothing)
#   make web             the browser game in build/web/ (make web-serve serves it on
#                        127.0.0.1:$(WEB_PORT)); make web-test tests it in Chromium and node

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libsdl2-image-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev libgtest-dev \
            libgmock-dev libbenchmark-dev libcpp-httplib-dev libpqxx-dev fonts-dejavu-core xvfb xauth clang \
            libclang-rt-dev clang-format desktop-file-utils appstream dpkg-dev file
PRESET  ?= $(if $(CI),ci,dev)
BUILD   := build/$(PRESET)
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
SCENE   ?= MainMenu
FUZZ_SECONDS ?= 30
# The browser build: Debian's emscripten; the libraries from Debian's sources
# (tools/web-deps, built once into WEB_CACHE); Chromium for its test.
WEB_PACKAGES := emscripten cmake make tcl fonts-dejavu-core nlohmann-json3-dev nodejs
WEB_TEST_PACKAGES := chromium xvfb xauth
WEB_CACHE := build/web-cache
WEB_PORT ?= 8023

# The sanitizer build's tests stop at the first report, and leak reports
# leave out what is not the game's (tests/sanitizers/lsan.supp).
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

# Every C++ file of the game, its tests and benchmarks.
FORMAT_FILES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null)

.PHONY: deps configure build test play bench sim board fuzz package package-check format format-check clean \
        web web-serve web-test

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && $(if $(filter asan,$(PRESET)),env $(SANITIZER_ENV)) ctest --output-on-failure -j $(JOBS) --timeout 600

# Benchmarks run on the release build; each program hands its goals to a
# file, and the table of them comes last.
BENCH_PRESET ?= release
bench: deps
	@cmake --preset $(BENCH_PRESET) >/dev/null && cmake --build build/$(BENCH_PRESET) -j $(JOBS) --target benchmarks
	@goals=$$(mktemp); failed=0; export ORBITREK_BENCH_GOALS=$$goals; \
	for b in build/$(BENCH_PRESET)/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; \
	  "$$b" --benchmark_min_time=0.2 || failed=1; done; \
	echo; echo "== goals"; \
	awk -F'\t' 'BEGIN { printf "%-66s %-44s %-16s %s\n", "goal", "figure", "target", "met" } \
	  { printf "%-66s %-44s %-16s %s\n", $$1, $$2, $$3, $$4 }' $$goals; \
	rm -f $$goals; exit $$failed

play: build
	@if [ -x $(BUILD)/orbitrek ]; then $(BUILD)/orbitrek $(ARGS); \
	else echo "The desktop game is not built yet; running orbitrek-sim on $(SCENE) instead."; \
	  $(BUILD)/orbitrek-sim --scene $(SCENE) --frames 250 $(ARGS); fi

fuzz:
	$(MAKE) build PRESET=asan
	tools/fuzz build/asan $(FUZZ_SECONDS) $(JOBS)

# The package is made of the build already there: only what changed is built.
package: build
	cd $(BUILD) && cpack -G DEB

package-check: package
	tools/check-package $(BUILD)

sim: build
	$(BUILD)/orbitrek-sim --scene $(SCENE) $(ARGS)

# The shared leaderboards' server on 127.0.0.1, kept in a SQLite file.
BOARD_PORT ?= 8765
BOARD_DB   ?= build/orbitrek-board.db
board: build
	$(BUILD)/orbitrek-board --port $(BOARD_PORT) --db $(BOARD_DB) $(ARGS)

format: deps
	clang-format -i --style=file $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --style=file $(FORMAT_FILES) 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' \
	  | cut -d: -f1 | sort -u; true

clean:
	rm -rf build

# install-packages LIST: apt-get installs what of LIST is missing.
define install-packages
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef

# emscripten's JavaScript tools need Debian's node modules (acorn), which a
# node from elsewhere does not look for.
web web-serve web-test: export NODE_PATH := /usr/share/nodejs

web:
	$(call install-packages,$(WEB_PACKAGES))
	tools/web-deps $(WEB_CACHE) $(JOBS)
	@emcmake cmake --preset web >/dev/null
	cmake --build build/web-objects -j $(JOBS) --target orbitrek orbitrek-sim orbitrek_page
	@ls -l build/web | awk 'NR > 1 { print "  " $$5 "\t" $$9 }'

web-serve: web
	node tools/web-serve.mjs build/web $(WEB_PORT)

# The page in headless Chromium (touches, a climb, a reload), and the runner
# in node against the native one.
web-test: web build
	$(call install-packages,$(WEB_TEST_PACKAGES))
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/sim_matches_native.mjs $(BUILD)/orbitrek-sim build/web/orbitrek-sim.js
	node tests/web/browser_test.mjs build/web
