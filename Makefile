BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test bench install clean

all: build

deps:
	@bash scripts/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/yagoplan

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DYAGOPLAN_BENCH=ON -DYAGOPLAN_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@./build-bench/yagoplan_bench

install: build
	@cmake --install $(BUILD)

clean:
	@rm -rf $(BUILD) build-bench
