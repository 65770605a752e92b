# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and play
#   make test   install what is missing, build, and run every test
# and a few more for developers and packagers:
#   make package      a .deb of the game (build-release/vandrosk_*.deb)
#   make screenshots  the README's pictures, taken from the real game (docs/*.png)
#   make test-asan    the core's tests under the sanitizers
#   make bench        speed and memory figures (the Release build, beside a bare Qt window)
#   make monkey-long  the monkey at length: 100,000,000 plain events and 20,000,000 under the
#                     sanitizers, each on four seeds (minutes; see tools/sim/monkey_long.sh)
#   make fuzz         the script driver under libFuzzer for FUZZ_SECONDS
#   make web          the game as a static web site (build-web/site), with emscripten
#   make serve-web    that site on http://127.0.0.1:WEB_PORT/ for play
#   make test-web     the site in headless chromium against the native build
# CMAKE_ARGS is passed to every configure (CI: -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
FUZZ_BUILD  ?= build-fuzz
BENCH_BUILD ?= build-bench
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)
CMAKE_ARGS  ?=

BUILD_PACKAGES   := cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev \
                    libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2
TEST_PACKAGES    := xvfb xauth xdotool imagemagick openbox x11-utils desktop-file-utils appstream \
                    locales at-spi2-core python3-pyatspi dbus orca
PACKAGE_PACKAGES := dpkg-dev file
# What CI checks on top: the Release build with Clang 14, and the formatting.
CI_PACKAGES      := clang-14 clang-format
# The script driver under libFuzzer.
FUZZ_PACKAGES    := clang libfuzzer-14-dev
# The game in a web page, and its tests in a real browser (npm comes with nodejs where nodejs is
# not Debian's own; Debian's needs its npm package).
WEB_PACKAGES     := emscripten python3
WEB_TEST_PACKAGES := chromium
WEB_PORT         ?= 8000
# Emscripten's JavaScript optimiser looks for its modules here.
WEB_ENV          := NODE_PATH=/usr/share/nodejs

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-asan build package screenshots deps deps-test deps-package deps-ci bench fuzz \
        monkey-long format clean web serve-web test-web deps-web deps-web-test

# Installs the packages that are not there yet (apt-get update first), and nothing else.
define install
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
	    grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install,$(BUILD_PACKAGES))

deps-test: deps
	$(call install,$(TEST_PACKAGES))

deps-package: deps
	$(call install,$(PACKAGE_PACKAGES))

deps-web:
	$(call install,$(WEB_PACKAGES))

deps-web-test: deps-web
	$(call install,$(WEB_TEST_PACKAGES))
	@command -v npm >/dev/null || $(MAKE) --no-print-directory npm-package

.PHONY: npm-package
npm-package:
	$(call install,npm)

# Everything at once: one apt-get update on a fresh machine.
deps-ci:
	$(call install,$(BUILD_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES) $(CI_PACKAGES) \
	    $(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
	@command -v npm >/dev/null || $(MAKE) --no-print-directory npm-package

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vandrosk

test: deps-test $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core's tests and scripts under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The game alone, built as a packager builds it (the `release` preset, needs only Qt), and its
# .deb; dpkg-shlibdeps finds the libraries it needs.
package: deps-package
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release -j $(JOBS)
	cd build-release && cpack
	@ls build-release/*.deb

# The README's pictures: the real game under Xvfb and openbox, driven by xdotool.
screenshots: deps-test build
	tools/screenshots.sh $(BUILD)/vandrosk docs

# The script driver under libFuzzer (clang), seeded with the project's scripts, FUZZ_SECONDS long.
fuzz: deps
	$(call install,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVANDROSK_FUZZ=ON -DVANDROSK_QT=OFF -DVANDROSK_BENCH=OFF \
	    -DVANDROSK_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target script_fuzz
	cd $(FUZZ_BUILD) && ctest --output-on-failure -R '^fuzz\.'

# The game as a static site in build-web/site: index.html, the page's script and style, the
# module's .js and .wasm, the art and the fonts. Any static web server can serve that folder.
web: deps-web
	$(WEB_ENV) cmake --preset web $(CMAKE_ARGS)
	$(WEB_ENV) cmake --build --preset web -j $(JOBS)
	@echo "The site is in build-web/site"

serve-web: web
	@echo "Vandrosk: http://127.0.0.1:$(WEB_PORT)/"
	cd build-web/site && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# The site in headless chromium against the native driver; screenshots in build-web/screens.
test-web: deps-web-test web $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vandrosk-sim number_table
	tests/web/run.sh build-web $(BUILD) build-web/screens

# The figures come from the Release build, in a folder of its own.
bench: deps-test
	$(MAKE) build BUILD=$(BENCH_BUILD) BUILD_TYPE=Release
	bench/run_all.sh $(BENCH_BUILD)

# The monkey at length, as a benchmark: the plain vandrosk-sim of $(BUILD) and the one of the
# `asan` preset (ASan and UBSan), each on four seeds; MONKEY_EVENTS, MONKEY_ASAN_EVENTS,
# MONKEY_SEEDS and MONKEY_ASAN_SEEDS change the counts and the seeds.
monkey-long: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vandrosk-sim
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS) --target vandrosk-sim
	MONKEY_JOBS=$(JOBS) tools/sim/monkey_long.sh $(BUILD)/vandrosk-sim build-asan/vandrosk-sim

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-dev build-release build-asan build-gcc build-clang build-web $(FUZZ_BUILD) $(BENCH_BUILD)
