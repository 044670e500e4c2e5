BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-asan run check test test-asan fuzz bench install clean package windows test-windows

all: build

deps:
	@bash scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/yagoplan

# The daily loop: the unit and screen tests only (about a minute).
check: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target yagoplan_tests
	@cd $(BUILD) && ctest -L check -j $(JOBS) --output-on-failure

# The whole suite, a short fuzzing run, then the whole suite again under ASan and UBSan.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-windows
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)
	@$(MAKE) --no-print-directory test-asan

build-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DYAGOPLAN_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

test-asan: build-asan
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

fuzz: deps
	@bash scripts/fuzz.sh 600

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DYAGOPLAN_BENCH=ON -DYAGOPLAN_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@./build-bench/yagoplan_bench
	@bash bench/process_figures.sh build-bench/yagoplan

install: build
	@cmake --install $(BUILD)

# The Debian package, build/yagoplan_<version>_amd64.deb.
package: build
	@cd $(BUILD) && cpack -G DEB
# Windows: yagoplan.exe cross-built with MinGW-w64, its installer and zip in build-windows/;
# the Windows tests run them under Wine and Xvfb.
windows: deps
	@bash scripts/windows/build.sh build-windows

test-windows: build
	@bash scripts/windows/test.sh build-windows $(BUILD)

clean:
	@rm -rf $(BUILD) build-asan build-bench build-fuzz build-windows
