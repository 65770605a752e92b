# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and play
#   make test   install what is missing, build, and run every test
# and a few more for developers and packagers:
#   make package      a .deb of the game (build-release/vandrosk_*.deb)
#   make screenshots  the README's pictures, taken from the real game (docs/*.png)
#   make test-asan    the core's tests under the sanitizers
#   make test-clang   every target with Clang 14 under the sanitizers and libFuzzer's coverage: the
#                     tests (CTEST_ARGS picks them) and the script driver fuzzed FUZZ_SECONDS
#   make bench        speed and memory figures (the Release build, beside a bare Qt window)
#   make monkey-long  the monkey at length: 100,000,000 plain events and 20,000,000 under the
#                     sanitizers, each on four seeds (minutes; see tools/sim/monkey_long.sh)
#   make fuzz         the script driver under libFuzzer for FUZZ_SECONDS
#   make web          the game as a static web site (build-web/site), with emscripten
#   make serve-web    that site on http://127.0.0.1:WEB_PORT/ for play
#   make test-web     the site in headless chromium against the native build
#   make check-format the files `make format` would change, as a failure (CI's first check)
# CMAKE_ARGS is passed to every configure (CI: -DCMAKE_COMPILE_WARNING_AS_ERROR=ON), CTEST_ARGS to
# the ctest of `make test` and `make test-clang` (CI: -LE e2e, leaving out the end-to-end tests).
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
FUZZ_BUILD  ?= build-fuzz
BENCH_BUILD ?= build-bench
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)
CMAKE_ARGS  ?=
CTEST_ARGS  ?=

BUILD_PACKAGES   := cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev \
                    libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2
TEST_PACKAGES    := xvfb xauth xdotool imagemagick openbox x11-utils desktop-file-utils appstream \
                    locales at-spi2-core python3-pyatspi dbus orca
PACKAGE_PACKAGES := dpkg-dev file
# The formatting check, which CI runs first.
FORMAT_PACKAGES  := clang-format
# What CI checks on top: every target with Clang 14.
CI_PACKAGES      := clang-14
# The script driver under libFuzzer.
FUZZ_PACKAGES    := clang libfuzzer-14-dev
# The game in a web page, and its tests in a real browser (npm comes with nodejs where nodejs is
# not Debian's own; Debian's needs its npm package).
WEB_PACKAGES     := emscripten python3 python3-fonttools python3-brotli node-jsdom
WEB_TEST_PACKAGES := chromium
WEB_PORT         ?= 8000
# Emscripten's JavaScript optimiser looks for its modules here.
WEB_ENV          := NODE_PATH=/usr/share/nodejs

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-asan test-clang build package screenshots deps deps-test deps-package deps-ci \
        deps-format comma-locale bench fuzz monkey-long format check-format clean web serve-web \
        test-web deps-web deps-web-test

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

deps-format:
	$(call install,$(FORMAT_PACKAGES))

# Everything at once: one apt-get update on a fresh machine.
deps-ci:
	$(call install,$(BUILD_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES) $(FORMAT_PACKAGES) \
	    $(CI_PACKAGES) $(FUZZ_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
	@command -v npm >/dev/null || $(MAKE) --no-print-directory npm-package

# A locale with a decimal comma (German, from the `locales` package's sources), so the test of
# the number texts under a player's locale runs instead of skipping. Needs root; CI makes it.
comma-locale: deps-test
	@locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || $(SUDO) localedef -i de_DE -f UTF-8 de_DE.UTF-8

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vandrosk

test: deps-test $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# The core's tests and scripts under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every target with Clang 14 (the `clang` preset): AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage built into everything, so one build serves the compiler's warnings,
# every test under the sanitizers, and the script driver under libFuzzer for FUZZ_SECONDS
# (CTest's fuzz.script_driver).
test-clang: deps-test
	$(call install,$(CI_PACKAGES) $(FUZZ_PACKAGES))
	cmake --preset clang -DVANDROSK_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_ARGS)
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS) $(CTEST_ARGS)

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
# module's .js and .wasm, the pictures, the fonts, the app's manifest and icons and its service
# worker. Any static web server can serve that folder.
# The app's PNG icons are drawn by the native vandrosk-render-svg (Qt), built in $(BUILD) first.
web: deps-web deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vandrosk-render-svg
	$(WEB_ENV) cmake --preset web -DVANDROSK_RENDER_SVG=$(CURDIR)/$(BUILD)/vandrosk-render-svg \
	    $(CMAKE_ARGS)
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

# Lists the files that `make format` would change, and fails if there is one.
check-format: deps-format
	@bad=$$(for f in $$(git ls-files '*.cpp' '*.h'); do \
	    clang-format --dry-run --Werror "$$f" >/dev/null 2>&1 || echo "$$f"; done); \
	if [ -n "$$bad" ]; then echo "not formatted:" $$bad; exit 1; fi

clean:
	rm -rf $(BUILD) build-dev build-release build-asan build-gcc build-clang build-web $(FUZZ_BUILD) \
	    $(BENCH_BUILD)
