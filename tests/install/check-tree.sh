#!/usr/bin/env bash
# check-tree.sh PREFIX CONSUMER_SOURCE HIDDEN_FOLDER...
#
# Checks an installed tree as a user of it meets it: the files where a
# Debian user looks for them, a CMake consumer and a one-file pkg-config
# consumer built against PREFIX, both run, and the installed tools run with
# their manual pages read. PREFIX lies outside the source and build trees
# (a moved copy of an install, or an unpacked package); the programs run
# with HIDDEN_FOLDER... (those trees) covered by empty folders in a mount
# namespace of their own, so that a file read from a checkout fails the
# check instead of passing it by luck.
set -euo pipefail
prefix=$1
consumer=$2
shift 2
work=$(dirname "$prefix")/check
mkdir -p "$work"

fail() {
  echo "check-tree: $*" >&2
  exit 1
}

# What the tree holds, by the names a user looks for.
expect_file() { [ -e "$prefix/$1" ] || fail "missing $1"; }
check_layout() {
  local version=$1 lib
  for lib in ZORKivCommonUI ZORPlatform; do
    expect_file "lib/lib$lib.so.$version"
    [ "$(readlink "$prefix/lib/lib$lib.so.0")" = "lib$lib.so.$version" ] || fail "lib$lib.so.0 is no link to .so.$version"
    [ "$(readlink "$prefix/lib/lib$lib.so")" = "lib$lib.so.0" ] || fail "lib$lib.so is no link to .so.0"
    readelf -d "$prefix/lib/lib$lib.so.$version" | grep -q "Library soname: \[lib$lib.so.0\]" ||
      fail "lib$lib.so.$version has no SONAME lib$lib.so.0"
  done
  expect_file include/ZORKivCommonUI/ZORKivXMLReporter.h
  expect_file include/ZORPlatform/ZORBaseUnknown.h
  expect_file lib/cmake/ZORKivCommonUI/ZORKivCommonUIConfig.cmake
  expect_file lib/pkgconfig/zorkivcommonui.pc
  expect_file share/ZORKivCommonUI/resources/ZORKivDoubleListWidget.sypstyle
  expect_file share/doc/zorkivcommonui/LICENSE
  grep -q "Apache License" "$prefix/share/doc/zorkivcommonui/LICENSE" || fail "LICENSE is not the Apache licence"
  local tool
  for tool in zorkiv-report zorkiv-demo; do
    [ -x "$prefix/bin/$tool" ] || fail "missing bin/$tool"
    expect_file "share/man/man1/$tool.1.gz"
    readelf -d "$prefix/bin/$tool" | grep -Eq 'R(UN)?PATH.*\[\$ORIGIN/\.\./lib\]' ||
      fail "$tool does not find its libraries beside it"
  done
}

# The consumers are built and everything runs from here on, with the
# source and build trees out of reach.
run_hidden() {
  local script=$1
  shift
  if [ "$#" -gt 0 ] && unshare -m true 2>/dev/null; then
    local covers="" folder
    for folder in "$@"; do covers+="mount -t tmpfs zor-hidden '$folder' && "; done
    unshare -m bash -c "$covers bash '$script'"
  elif [ "$#" -gt 0 ] && unshare -rm true 2>/dev/null; then
    local covers="" folder
    for folder in "$@"; do covers+="mount -t tmpfs zor-hidden '$folder' && "; done
    unshare -rm bash -c "$covers bash '$script'"
  else
    echo "check-tree: note: the source and build trees stay in reach (no mount namespace here)"
    bash "$script"
  fi
}

version=$(sed -n 's/^Version: //p' "$prefix/lib/pkgconfig/zorkivcommonui.pc")
[ -n "$version" ] || fail "the pkg-config file names no version"
check_layout "$version"
cp -r "$consumer" "$work/consumer-source"

cat >"$work/inside.sh" <<EOF
set -euo pipefail
prefix='$prefix'
work='$work'
version='$version'
EOF
cat >>"$work/inside.sh" <<'EOF'
fail() { echo "check-tree: $*" >&2; exit 1; }
unset ZOR_RESOURCE_PATH
# A CMake consumer that sets no C++ standard.
cmake -S "$work/consumer-source" -B "$work/consumer-build" -DCMAKE_PREFIX_PATH="$prefix" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log"; fail "configuring the CMake consumer failed"; }
cmake --build "$work/consumer-build" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "building the CMake consumer failed"; }
out=$("$work/consumer-build/consumer") || fail "the CMake consumer failed: $out"
case "$out" in *ZORKivCommonUI*) ;; *) fail "the CMake consumer said: $out" ;; esac
# The catalogue read is the installed one, and no other: changed, its new
# text shows; gone, the key has no text (no copy elsewhere stands in).
catalogue="$prefix/share/ZORKivCommonUI/resources/msg/ZORKivGridViewColumnHeader.catalog"
case "$out" in *"Filter the values of this column"*) ;; *) fail "the consumer found no installed catalogue: $out" ;; esac
cp "$catalogue" "$work/catalogue.saved"
echo "ColumnFilter.Tooltip = Installed copy" >"$catalogue"
out=$("$work/consumer-build/consumer") || fail "the consumer failed on the changed catalogue: $out"
case "$out" in *"Installed copy"*) ;; *) fail "the consumer did not read the installed catalogue: $out" ;; esac
rm "$catalogue"
if out=$("$work/consumer-build/consumer"); then fail "the consumer read a catalogue outside the installed tree: $out"; fi
cp "$work/catalogue.saved" "$catalogue"
# The same source as one file built with pkg-config alone.
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
[ "$(pkg-config --modversion zorkivcommonui)" = "$version" ] || fail "pkg-config gives another version"
# shellcheck disable=SC2046
c++ -o "$work/consumer-pc" "$work/consumer-source/main.cpp" $(pkg-config --cflags --libs zorkivcommonui) ||
  fail "the pkg-config consumer does not build"
out=$(LD_LIBRARY_PATH="$(pkg-config --variable=libdir zorkivcommonui)" "$work/consumer-pc") ||
  fail "the pkg-config consumer failed: $out"
# The tools, as a user runs them.
report="$prefix/bin/zorkiv-report"
[ "$("$report" --version | head -n 1)" = "zorkiv-report (ZORKivCommonUI) $version" ] || fail "zorkiv-report --version"
"$report" -o "$work/sample.xml" >/dev/null || fail "zorkiv-report does not write its sample"
grep -q "<Workbook" "$work/sample.xml" || fail "the sample is no workbook"
"$report" -o - | grep -q "</Workbook>" || fail "zorkiv-report -o - writes no workbook into a pipe"
demo="$prefix/bin/zorkiv-demo"
"$demo" --quiet --out "$work/demo" >"$work/demo.log" 2>&1 || { cat "$work/demo.log"; fail "zorkiv-demo failed"; }
# The manual pages read, with groff's warnings.
for page in zorkiv-report zorkiv-demo; do
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null) || fail "man $page failed"
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
# Failures that only the check log sees reach standard error: with the
# resources gone, the tools tell each failed check, and so does any
# application under ZOR_CHECK_LOG=stderr.
rm -r "$prefix/share/ZORKivCommonUI/resources"
if "$demo" --quiet --out "$work/demo-without-resources" >/dev/null 2>"$work/demo-without-resources.err"; then
  fail "zorkiv-demo ended well without its resources"
fi
grep -q '^zorkiv-demo: internal check failed: failure style file "ZORKivDoubleListWidget.sypstyle" is not on the resource path' \
  "$work/demo-without-resources.err" || { cat "$work/demo-without-resources.err"; fail "zorkiv-demo did not tell the missing style"; }
ZOR_CHECK_LOG=stderr "$work/consumer-build/consumer" >/dev/null 2>"$work/consumer.err" || true
grep -q '^consumer: internal check failed: ' "$work/consumer.err" ||
  { cat "$work/consumer.err"; fail "ZOR_CHECK_LOG=stderr told the application nothing"; }
echo "check-tree: $prefix holds version $version, both consumers built and ran, the tools ran"
EOF
run_hidden "$work/inside.sh" "$@"
