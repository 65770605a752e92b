# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and play
#   make test   install what is missing, build, and run every test
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)

BUILD_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev \
                  libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2
TEST_PACKAGES  := xvfb xauth xdotool imagemagick openbox x11-utils
FUZZ_PACKAGES  := clang libfuzzer-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-asan fuzz build deps deps-test bench format clean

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

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/vandrosk

test: deps-test $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core's tests and scripts under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANDROSK_SANITIZE=ON \
	    -DVANDROSK_QT=OFF -DVANDROSK_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The script driver under libFuzzer (clang), seeded with the project's scripts, FUZZ_SECONDS long.
fuzz: deps
	$(call install,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVANDROSK_FUZZ=ON -DVANDROSK_QT=OFF -DVANDROSK_BENCH=OFF \
	    -DVANDROSK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target script_fuzz
	cd $(FUZZ_BUILD) && ctest --output-on-failure -R '^fuzz\.'

bench: deps-test build
	bench/run_all.sh $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
