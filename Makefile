BUILD := build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: all deps run test clean

all: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --parallel

deps:
	@scripts/install-deps $(EXTRA_PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "$(GENERATOR)"

run: EXTRA_PACKAGES = $(if $(DISPLAY)$(WAYLAND_DISPLAY),,xvfb xauth)
run: all
	scripts/run-game

test: EXTRA_PACKAGES = desktop-file-utils appstream
test: all
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2

clean:
	rm -rf $(BUILD)
