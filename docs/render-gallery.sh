#!/bin/sh
# Renders the screenshots of the live gallery (docs/gallery-*.png) by
# running the browser test with its pictures kept here. ctest runs the same
# test with its pictures in the build tree, so that a test run never
# rewrites these files. Needs a build (make build), Chromium (Debian:
# chromium) and the test's node packages (npm ci in tests/browser).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
ZORKIV_GALLERY="$here/../build/default/tools/zorkiv-gallery" ZOR_GALLERY_SHOTS="$here" \
  node "$here/../tests/browser/gallery.test.mjs"
