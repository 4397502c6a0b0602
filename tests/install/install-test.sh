#!/usr/bin/env bash
# install-test.sh BUILD_DIR SOURCE_DIR: installs the build into a scratch
# prefix, moves the prefix elsewhere (the install is relocatable), and
# checks the moved tree with the source and build trees out of reach.
set -euo pipefail
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/stage" >/dev/null
mkdir "$work/moved"
mv "$work/stage" "$work/moved/prefix"
hidden=("$source")
case "$build/" in "$source"/*) ;; *) hidden+=("$build") ;; esac
"$source/tests/install/check-tree.sh" "$work/moved/prefix" "$source/tests/install/consumer" "${hidden[@]}"
