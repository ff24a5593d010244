# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	./$(BUILD_DIR)/quorvel

# The plain build's tests, then the whole suite again from a second build made with
# AddressSanitizer and UndefinedBehaviorSanitizer (in $(BUILD_DIR)-asan).
SANITIZE_DIR ?= $(BUILD_DIR)-asan
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)
	@cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) -DQUORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure --parallel $(JOBS)

bench: build
	@tools/run-benchmarks $(BUILD_DIR)

# The README's picture, taken from the real program.
screenshot: build
	@tools/screenshot ./$(BUILD_DIR)/quorvel docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The Debian package (CPack), written into the build directory.
.PHONY: package
package: build
	@cmake --build $(BUILD_DIR) --target package
