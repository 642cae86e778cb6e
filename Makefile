# The two commands of the README, and the steps they are made of.
#   make test  installs what is missing, builds both builds, the fuzz and the sanitizer builds, runs
#              every test
#   make run   builds and starts brindlework.exe under Wine
#   make demo  the same on a sample settings file under build/, so that the pet shows at once
#   make dist  the release archive dist/brindlework-<version>-win64.zip, byte for byte the same from
#              any checkout of the same commit
BUILD    ?= build
NATIVE   := $(BUILD)/native
WINDOWS  := $(BUILD)/win
FUZZ     := $(BUILD)/fuzz
ASAN     := $(BUILD)/asan
JOBS     ?= $(shell nproc)
# A compiler warning fails every build that `make test` makes.
WERROR   := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: all deps native windows fuzz asan build test run demo bench dist clean

all: build

deps:
	@tools/install-deps.sh

native: deps
	@cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DBRINDLEWORK_EXE=$(abspath $(WINDOWS))/src/shell/brindlework.exe $(WERROR) >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

windows: deps
	@cmake -S . -B $(WINDOWS) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(abspath tools/mingw-w64.cmake) $(WERROR) >/dev/null
	@cmake --build $(WINDOWS) -j $(JOBS)

# The model alone under libFuzzer and the sanitizers, which only clang builds (tests/fuzz); no
# build type, so that its compiler flags are the fuzz build's own (CMakeLists.txt).
fuzz: deps
	@cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DBRINDLEWORK_FUZZ=ON $(WERROR) >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)

# The native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer (tests/CMakeLists.txt),
# their tests named asan.<Suite>.<Case>; no build type, as the fuzz build.
asan: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE= -DBRINDLEWORK_SANITIZE=ON $(WERROR) >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)

build: native windows

test: build fuzz asan
	@tools/run-tests.sh $(BUILD)

run: windows
	@tools/run-pet.sh $(BUILD)

demo: windows
	@tools/run-pet.sh $(BUILD) --demo

bench: build
	@tools/run-benchmarks.sh $(BUILD)

dist: deps
	@JOBS=$(JOBS) tools/make-dist.sh $(BUILD)

clean:
	@tools/wine-env.sh down $(BUILD) 2>/dev/null || true
	rm -rf $(BUILD)
