# A thin layer over the CMake presets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: demo test sanitize bench build clean

build:
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

demo: build
	./build/default/tools/zorkiv-demo

test: build
	ctest --preset default -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: build
	@for b in build/default/bench/zorkiv-bench-*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
