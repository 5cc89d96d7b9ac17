# The two commands of the README, and a few more for developers.
#   make run     installs what is missing, builds, and plays the game
#   make test    installs what is missing, builds with ASan/UBSan, runs every test
#   make bench   builds optimised and runs the benchmarks
#   make bench-peers  W(N) on our engine and the peer libraries, pinned to one core
#   make tidy    runs clang-tidy's bug-prone and performance checks (.clang-tidy)
#   make package builds the Debian package build/release/nebula-vanguard_<version>_<arch>.deb
#   make crash-test kills the game hundreds of times with SIGKILL and checks its saves
#   make fuzz    builds the fuzz targets with clang and runs each FUZZ_SECONDS (default 60)
JOBS ?= $(shell nproc)
ARGS ?=
TIDY_DIRS ?= engine app game content
FUZZ_SECONDS ?= 60

.PHONY: deps run test bench bench-peers tidy fuzz package crash-test build-release build-test build-fuzz configure-test clean

deps:
	@scripts/install-deps

build-release: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DNV_BUILD_TESTS=OFF -DNV_BUILD_BENCH=ON >/dev/null
	@cmake --build build/release -j $(JOBS)

build-test: deps
	@cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DNV_SANITIZE=ON -DNV_WERROR=ON -DNV_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/test -j $(JOBS)

run: build-release
	./build/release/app/nebula-vanguard $(ARGS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: build-release
	@scripts/run-benchmarks build/release

# One core, so that the rows compare; CORE picks which.
CORE ?= 3
bench-peers: build-release
	taskset -c $(CORE) build/release/bench/nv_bench_peers $(ARGS_PEERS)

# The files of TIDY_DIRS, one by one with the test build's flags; any finding fails.
tidy: deps
	@scripts/install-deps tidy
	@cmake -S . -B build/tidy -DCMAKE_BUILD_TYPE=Debug -DNV_SANITIZE=ON -DNV_UNITY=OFF -DNV_BUILD_BENCH=OFF >/dev/null
	@run-clang-tidy -quiet -p build/tidy -j $(JOBS) "$(CURDIR)/($(shell echo $(TIDY_DIRS) | tr ' ' '|'))/"

build-fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_FUZZ=ON -DNV_BUILD_TESTS=OFF -DNV_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS)

package: build-release
	@cd build/release && cpack >/dev/null && ls $(CURDIR)/build/release/nebula-vanguard_*.deb

# The long run of the kill -9 harness (make test runs a couple of dozen kills).
crash-test: build-test
	cd build/test && NV_KILLS=300 NV_SYNC_KILLS=40 ./tests/nv_tests --gtest_filter='KillNine.*'

fuzz: build-fuzz
	@scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
