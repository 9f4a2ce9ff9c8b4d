# Keyspell/32: the two everyday commands are `make run` and `make test`.
# Each does the whole set-up first: Debian packages, configure, build, dictionary.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all deps configure build run test test-asan bench fuzz screenshot clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

# The word engine's tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKEYSPELL_SANITIZE=ON \
	       -DKEYSPELL_GUI=OFF -DKEYSPELL_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD) --target engine_bench window_bench -j $(JOBS)
	@$(BUILD)/bench/engine_bench
	@$(BUILD)/bench/window_bench
	@bash scripts/bench-cli.sh $(BUILD)

# The dictionary reader under libFuzzer (clang). FUZZ_SECONDS sets how long it runs.
FUZZ_SECONDS ?= 60
fuzz: deps
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYSPELL_FUZZ=ON \
	       -DKEYSPELL_GUI=OFF -DKEYSPELL_BENCH=OFF >/dev/null
	@cmake --build build-fuzz --target dictionary_fuzzer -j $(JOBS)
	@mkdir -p build-fuzz/corpus
	@build-fuzz/fuzz/dictionary_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    build-fuzz/corpus fuzz/seeds

screenshot: build
	@bash scripts/screenshot.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
