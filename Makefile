# Keyspell/32: the two everyday commands are `make run` and `make test`.
# Each does its own set-up first: Debian packages, configure, build, dictionary.

BUILD      ?= build
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# Tests run one more at a time than there are cores: several of them mostly
# wait (the screen reader's, the signals' and the kills'), and leave a core idle.
TEST_JOBS  ?= $(shell echo $$(( $(JOBS) + 1 )))
CMAKE_ARGS ?=
# Each build folder is configured from a preset of CMakePresets.json.
CONFIGURE  := bash scripts/configure.sh

.PHONY: all build run test test-asan bench fuzz screenshot package clean

all: build

# Configures only when the build folder is new or lacks the options asked for,
# so a second `make run` goes straight to the program.
build:
	@bash scripts/install-deps.sh run
	@$(CONFIGURE) --preset release $(BUILD) $(CMAKE_ARGS)
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

# The sanitizer build is made while the main build's tests run (test-beside.sh).
test:
	@bash scripts/install-deps.sh test
	@$(CONFIGURE) --preset dev $(BUILD) $(CMAKE_ARGS)
	@cmake --build $(BUILD) -j $(JOBS)
	@$(CONFIGURE) --preset asan build-asan
	@bash scripts/test-beside.sh $(BUILD) build-asan $(JOBS) $(TEST_JOBS)

# The word engine's tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@bash scripts/install-deps.sh test
	@$(CONFIGURE) --preset asan build-asan
	@cmake --build build-asan -j $(JOBS)
	@ctest --preset asan -j $(TEST_JOBS)

bench:
	@bash scripts/install-deps.sh bench
	@$(CONFIGURE) --preset release $(BUILD) -DKEYSPELL_BENCH=ON $(CMAKE_ARGS)
	@cmake --build $(BUILD) -j $(JOBS)
	@$(BUILD)/bench/engine_bench
	@$(BUILD)/bench/window_bench
	@bash scripts/bench-cli.sh $(BUILD)
	@bash scripts/bench-phone.sh $(BUILD)

# The libFuzzer targets (clang), one after another, each FUZZ_SECONDS long over
# its corpus build-fuzz/corpus/NAME and its seeds fuzz/seeds/NAME. FUZZ_TARGETS
# picks some (FUZZ_TARGETS="settings help"). A crash stops the run and leaves
# its input in build-fuzz/findings/NAME/.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= dictionary check wordlist settings help levels
FUZZ_MAX_LEN ?= 4096
# Seconds one input may take: a slow reading of some input is a finding too.
FUZZ_TIMEOUT ?= 2
fuzz:
	@bash scripts/install-deps.sh fuzz
	@$(CONFIGURE) --preset fuzz build-fuzz
	@cmake --build build-fuzz -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZ_TARGETS))
	@for name in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$name build-fuzz/findings/$$name && \
	  echo "$${name}_fuzzer: $(FUZZ_SECONDS) s" && \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 build-fuzz/fuzz/$${name}_fuzzer \
	    -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=$(FUZZ_TIMEOUT) -artifact_prefix=build-fuzz/findings/$$name/ \
	    build-fuzz/corpus/$$name fuzz/seeds/$$name || exit 1; \
	done

screenshot: build
	@bash scripts/install-deps.sh screenshot
	@bash scripts/screenshot.sh $(BUILD)

# The Debian package: build/keyspell_VERSION_ARCH.deb.
package: build
	@bash scripts/install-deps.sh package
	@cd $(BUILD) && cpack -G DEB
	@lintian --tag-display-limit 0 $(BUILD)/keyspell_*.deb || true

clean:
	rm -rf $(BUILD) build-asan build-fuzz
