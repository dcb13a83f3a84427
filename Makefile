# rigbook: `make run` builds a release build and starts it; `make test` builds with sanitizers and warnings as
# errors and runs the tests, `make test-clang` does the same with clang; `make bench-smoke` runs each benchmark
# once in a release build; `make format-check` checks the sources against .clang-format; `make fuzz` builds the
# fuzz targets with clang and `make fuzz-run` runs each for FUZZ_SECONDS.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = project_file_fuzzer round_trip_fuzzer session_fuzzer shell_output_fuzzer command_line_fuzzer
BENCH_TARGETS = bench_project_file bench_reports bench_menu_print_out

# The sources clang-format keeps in the repository's style: every tracked .cpp and .h file.
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: run build test test-clang bench-smoke clean format format-check check-sources fuzz fuzz-run

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRIGBOOK_TESTS=OFF
	cmake --build build -j $(JOBS) --target rigbook

run: build
	./build/rigbook

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DRIGBOOK_SANITIZE=ON -DRIGBOOK_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

# The same tests built by clang, whose warnings differ from gcc's.
test-clang:
	cmake -S . -B build-test-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DRIGBOOK_SANITIZE=ON \
		-DRIGBOOK_WERROR=ON
	cmake --build build-test-clang -j $(JOBS)
	cd build-test-clang && ctest --output-on-failure -j $(JOBS)

# Each benchmark run briefly in a release build: it must build and run without an error; no timing is judged.
bench-smoke:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target $(BENCH_TARGETS)
	tests/bench/run_smoke.sh build-bench $(BENCH_TARGETS)

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIGBOOK_FUZZ=ON \
		-DRIGBOOK_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz-run: fuzz
	fuzz/run_fuzzers.sh $(FUZZ_SECONDS)

format: check-sources
	clang-format -i $(SOURCES)

# Fails, naming each file and line, where a source differs from what clang-format would make of it.
format-check: check-sources
	@echo "clang-format --dry-run -Werror on the tracked sources"
	@clang-format --dry-run -Werror $(SOURCES)

# Without a git checkout there is no list of sources, and clang-format would wait for one on its input.
check-sources:
	@test -n "$(strip $(SOURCES))" || { echo "no tracked sources: run this in a git checkout" >&2; exit 1; }

# Every build directory the README names: the release, test, clang test, benchmark and fuzz builds.
clean:
	rm -rf build build-test build-test-clang build-bench build-fuzz
