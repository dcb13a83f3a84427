# rigbook: `make run` builds a release build and starts it; `make test` builds with sanitizers and runs the tests.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run build test clean format

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRIGBOOK_TESTS=OFF
	cmake --build build -j $(JOBS) --target rigbook

run: build
	./build/rigbook

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DRIGBOOK_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-test
