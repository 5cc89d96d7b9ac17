# The two commands of the README, and a few more for developers.
#   make run     installs what is missing, builds, and plays the game
#   make test    installs what is missing, builds with ASan/UBSan, runs every test
#   make bench   builds optimised and runs the benchmarks
#   make package builds the Debian package build/release/nebula-vanguard_<version>_<arch>.deb
#   make crash-test kills the game hundreds of times with SIGKILL and checks its saves
#   make fuzz    builds the fuzz targets with clang and runs each FUZZ_SECONDS (default 60)
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps run test bench fuzz package crash-test build-release build-test build-fuzz clean

deps:
	@scripts/install-deps

build-release: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNV_BUILD_TESTS=OFF -DNV_BUILD_BENCH=ON >/dev/null
	@cmake --build build/release -j $(JOBS)

build-test: deps
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DNV_SANITIZE=ON -DNV_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/test -j $(JOBS)

run: build-release
	./build/release/app/nebula-vanguard $(ARGS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: build-release
	@scripts/run-benchmarks build/release

build-fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_FUZZ=ON -DNV_BUILD_TESTS=OFF -DNV_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS)

package: build-release
	@cd build/release && cpack >/dev/null && ls $(CURDIR)/build/release/nebula-vanguard_*.deb

# The long run of the kill -9 harness (make test runs a few dozen kills).
crash-test: build-test
	cd build/test && NV_KILLS=300 NV_SYNC_KILLS=40 ./tests/nv_tests --gtest_filter='KillNine.*'

fuzz: build-fuzz
	@scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
