#!/bin/sh
# Renders the picture of the demo's point-on-curve road (the route, the
# mouse positions and the handle's positions of the drag) to
# docs/zorkiv-demo-route.svg and docs/zorkiv-demo-route.png. Not part of
# CI: it needs a build (make build) and rsvg-convert (Debian: librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
demo="$here/../build/default/tools/zorkiv-demo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
picture=$("$demo" --quiet --out "$work" | grep '\.svg$')
cp "$picture" "$here/zorkiv-demo-route.svg"
rsvg-convert "$picture" -o "$here/zorkiv-demo-route.png"
echo "$here/zorkiv-demo-route.png"
