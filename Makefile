# Orbitrek — the two commands a player or developer needs:
#   make test   install what is missing, build, run every test
#   make play   install what is missing, build, open the game
# and for developers: make build, make bench, make sim SCENE=Level901

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libsdl2-image-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev libgtest-dev \
            libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth
PRESET  ?= $(if $(CI),ci,dev)
BUILD   := build/$(PRESET)
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
SCENE   ?= MainMenu

.PHONY: deps configure build test play bench sim clean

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
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_min_time=0.2 || exit 1; done

play: build
	@if [ -x $(BUILD)/orbitrek ]; then $(BUILD)/orbitrek $(ARGS); \
	else echo "The desktop game is not built yet; running orbitrek-sim on $(SCENE) instead."; \
	  $(BUILD)/orbitrek-sim --scene $(SCENE) --frames 250 $(ARGS); fi

sim: build
	$(BUILD)/orbitrek-sim --scene $(SCENE) $(ARGS)

clean:
	rm -rf build
