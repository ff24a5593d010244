# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench screenshot clean windows web

all: build

deps:
	@tools/install-deps

# A plain build registers the tests whose tools it finds and names the rest once; `make test`
# asks for every test (REQUIRE_FLAGS), so that a missing tool stops it instead.
REQUIRE_FLAGS ?= -DQUORVEL_REQUIRE_ALL_TESTS=OFF

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(LINT_FLAGS) $(REQUIRE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	./$(BUILD_DIR)/quorvel

# The Windows build, cross-compiled with MinGW-w64: $(WINDOWS_DIR)/quorvel.exe. It carries the
# icon that the host build renders from the Qt window, so it comes after the host build, and
# takes it through the one file that build writes for it.
WINDOWS_DIR ?= build-windows
windows: build
	@cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DQUORVEL_HOST_EXPORTS=$(abspath $(BUILD_DIR))/quorvel-host-exports.cmake $(REQUIRE_FLAGS) >/dev/null
	@cmake --build $(WINDOWS_DIR) --parallel $(JOBS)

# The web build, compiled to WebAssembly with Debian's emscripten: $(WEB_DIR)/site/ is the folder
# a static web server serves as it is, and $(WEB_DIR)/site/quorvel.html the page in one file.
# emcc runs its tools under node, which finds Debian's node modules only through NODE_PATH.
WEB_DIR ?= build-web
web: export NODE_PATH = /usr/share/nodejs
# Its page is compared with the desktop window's picture from the host build, when there is one.
web: deps
	@emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release \
	  -DQUORVEL_HOST_EXPORTS=$(abspath $(BUILD_DIR))/quorvel-host-exports.cmake >/dev/null
	@cmake --build $(WEB_DIR) --parallel $(JOBS)

# The plain build, checked with clang-tidy as it compiles, and its tests; the Windows build's
# tests under Wine; the web build's under node and headless Chromium; then the whole suite again from a second build made with AddressSanitizer
# and UndefinedBehaviorSanitizer (in $(BUILD_DIR)-asan), which the plain build's clang-tidy has
# already seen.
SANITIZE_DIR ?= $(BUILD_DIR)-asan
# More ctest options for every leg (e.g. CTEST_FLAGS="-LE own_root", as the Debian 13 test runs it).
CTEST_FLAGS ?=
test: LINT_FLAGS = -DQUORVEL_CLANG_TIDY=ON
test: REQUIRE_FLAGS = -DQUORVEL_REQUIRE_ALL_TESTS=ON
test: build windows web
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS) $(CTEST_FLAGS)
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure --parallel $(JOBS) $(CTEST_FLAGS)
	ctest --test-dir $(WEB_DIR) --output-on-failure --parallel $(JOBS) $(CTEST_FLAGS)
	@cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) -DQUORVEL_SANITIZE=ON -DQUORVEL_CLANG_TIDY=OFF $(REQUIRE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure --parallel $(JOBS) $(CTEST_FLAGS)

bench: build windows web
	@tools/run-benchmarks $(BUILD_DIR)

# The README's picture, taken from the real program.
screenshot: build
	@tools/screenshot ./$(BUILD_DIR)/quorvel docs/screenshot.png

# The README's pictures of the web page, taken from headless Chromium.
.PHONY: web-screenshots
web-screenshots: web
	@/usr/bin/python3 tools/web/screenshots.py $(WEB_DIR)/site docs

# Every front end's pictures on a fixed deal, for comparing before and after a change with
# tools/pictures/compare (not part of `make test`).
PICTURES ?= $(BUILD_DIR)/pictures
.PHONY: pictures
pictures: build windows web
	@tools/pictures/take $(PICTURES)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR) $(WEB_DIR)

# The Debian package (CPack), written into the build directory, and the Windows archive
# ($(WINDOWS_DIR)/quorvel-VERSION-windows-x64.zip: the .exe, a read-me and the licence), and the
# web site's ($(WEB_DIR)/quorvel-VERSION-web.zip).
.PHONY: package
package: build windows web
	@cmake --build $(BUILD_DIR) --target package
	@cmake --build $(WINDOWS_DIR) --target windows_zip
	@cmake --build $(WEB_DIR) --target web_zip
