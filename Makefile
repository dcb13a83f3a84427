# rigbook: `make run` builds a release build and starts it; `make test` builds with sanitizers and runs the tests;
# `make fuzz` builds the fuzz targets with clang and `make fuzz-run` runs each for FUZZ_SECONDS.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = project_file_fuzzer round_trip_fuzzer session_fuzzer

.PHONY: run build test clean format fuzz fuzz-run

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRIGBOOK_TESTS=OFF
	cmake --build build -j $(JOBS) --target rigbook

run: build
	./build/rigbook

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DRIGBOOK_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIGBOOK_FUZZ=ON \
		-DRIGBOOK_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz-run: fuzz
	fuzz/run_fuzzers.sh $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-test build-fuzz
