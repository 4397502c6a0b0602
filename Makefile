# A thin layer over the CMake presets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
LOGS := build/logs

.PHONY: demo test sanitize bench build package docs clean

build:
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

# The tour, built quietly: only the library and the demo, the build's output
# kept in build/logs (shown, without its progress lines, when it fails).
demo:
	@[ -x build/default/tools/zorkiv-demo ] || \
	  echo "Building ZORKivCommonUI and its demo (the first time takes a few minutes; output in $(LOGS))..."
	@cmake/quiet-build.sh $(LOGS)/configure.log cmake --preset default
	@cmake/quiet-build.sh $(LOGS)/demo-build.log cmake --build --preset default -j $(JOBS) --target zorkiv-demo
	@./build/default/tools/zorkiv-demo

test: build
	ctest --preset default -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: build
	@for b in build/default/bench/zorkiv-bench-*; do [ -x "$$b" ] && "$$b"; done

# The Debian package, from a packager's plain Release build of what it
# installs (no tests, benchmarks, examples or gallery; no warnings as
# errors): build/release/zorkivcommonui_*.deb.
package:
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZOR_BUILD_TESTS=OFF -DZOR_BUILD_BENCH=OFF \
	  -DZOR_BUILD_EXAMPLES=OFF -DZOR_BUILD_GALLERY=OFF >/dev/null
	cmake --build build/release -j $(JOBS)
	cd build/release && cpack -G DEB

# The API reference from the headers, with README.md as its main page:
# build/default/docs/html/index.html. Fails on a doxygen warning.
docs:
	cmake --preset default >/dev/null
	cmake --build --preset default --target docs

clean:
	rm -rf build
