# The two set-up commands: `make play` and `make test`. Each installs what is missing,
# configures, builds, and then plays or tests.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 30
# The tests' temporary folders: in memory where /dev/shm has room, since every save the games
# under test write is flushed to disk, and on a busy disk those flushes are most of the time.
TEST_TMP   ?= $(shell d=/dev/shm; [ -d $$d ] && [ -w $$d ] && \
                [ "$$(df -Pk $$d | awk 'NR==2 {print $$4}')" -gt 262144 ] 2>/dev/null && echo $$d)
TEST_ENV    = $(if $(TEST_TMP),TMPDIR=$(TEST_TMP))

.PHONY: all deps configure build play test bench sanitize fuzz trial-kill format format-check clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/quellmere play --prefer-window

test: build
	$(TEST_ENV) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@bench/peer/amf3-peer.sh $(BUILD)
	@bench/peer/window-idle.sh $(BUILD)

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	$(TEST_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# The kill trial at full length: 1,000 kills of a play that writes saves (CI runs 30).
trial-kill: build
	$(BUILD)/tests/kill_trial $(BUILD)/quellmere examples/level1-hot.qms 1000 $(BUILD)/kill-trial-1000

# libFuzzer over every fuzz target for FUZZ_SECONDS each, starting from the seed corpus; the
# targets run side by side, JOBS at a time, and each one's output is printed when it ends.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON -DQM_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@ls $(FUZZ_BUILD)/fuzz/fuzz_* | xargs -P $(JOBS) -I{} sh -c '\
	  f={}; name=$$(basename $$f | sed "s/^fuzz_//"); \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name \
	    > $(FUZZ_BUILD)/$$name.log 2>&1; rc=$$?; \
	  echo "== $$f for $(FUZZ_SECONDS) s: $$(grep -h "^Done" $(FUZZ_BUILD)/$$name.log || echo exit $$rc)"; \
	  [ $$rc -eq 0 ] || { cat $(FUZZ_BUILD)/$$name.log; exit 1; }'

# Every C++ source as .clang-format writes it: `make format` rewrites them, `make format-check`
# (run by CI) names each one that differs and fails.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
