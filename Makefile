BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30
WEB_PORT ?= 8024

.PHONY: all deps build build-asan run check test test-asan fuzz bench install clean package windows test-windows web serve-web test-web

all: build

deps:
	@bash scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/yagoplan

# The daily loop: the unit and screen tests and the format of the code (about a minute).
check: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target yagoplan_tests yagoplan_model_tests
	@cd $(BUILD) && ctest -L check -j $(JOBS) --output-on-failure

# The whole suite, a short fuzzing run, then the whole suite again under ASan and UBSan.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-windows
	@$(MAKE) --no-print-directory test-web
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

# The program in a web page: build-web/ is a static folder for any static host (README).
web: deps
	@bash scripts/web/build.sh build-web

# Serves build-web/ on http://127.0.0.1:$(WEB_PORT)/ for a local try; Ctrl+C stops it.
serve-web: web
	@python3 scripts/web/serve.py build-web $(WEB_PORT)

# The pages in headless Chromium (Debian's python3-selenium, hence Debian's python3); the design
# form's figures and files against the native command line's.
test-web: web build
	@/usr/bin/python3 tests/web/page_test.py build-web
	@/usr/bin/python3 tests/web/form_test.py build-web $(BUILD)/yagoplan

clean:
	@rm -rf $(BUILD) build-asan build-bench build-fuzz build-windows build-web build-web-cmake build-web-floor
