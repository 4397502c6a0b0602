#!/usr/bin/env bash
# package-test.sh BUILD_DIR SOURCE_DIR: builds the Debian package as
# `make package` does, checks what its control file says, unpacks it with
# dpkg-deb -x into a scratch root (nothing is installed into the system)
# and checks that tree as an install, the source and build trees out of
# reach. Exits 77 (skipped) without Debian's packaging tools.
set -euo pipefail
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "package-test: skipped: no $tool (Debian's dpkg-dev)"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package-test: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/package/*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(field Package)" = zorkivcommonui ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(basename "$deb")" = "zorkivcommonui_${version}_$(field Architecture).deb" ] || fail "file name $(basename "$deb")"
field Depends | grep -Eq '(^|, )libxml2( |,|$)' || fail "Depends lacks libxml2: $(field Depends)"
field Depends | grep -Eq '(^|, )libstdc\+\+6( |,|$)' || fail "Depends lacks libstdc++6: $(field Depends)"
maintainer=$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$maintainer" ] && [ "$(field Maintainer)" = "$maintainer" ] ||
  fail "Maintainer: $(field Maintainer), not the configured ZOR_PACKAGE_MAINTAINER ($maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
field Description | grep -q "Apache License 2.0" || fail "the Description names no licence"
# Everything under /usr, as a Debian package keeps it.
outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$deb" "$work/root"
grep -q "^License: Apache-2.0" "$work/root/usr/share/doc/zorkivcommonui/copyright" || fail "no Apache-2.0 in copyright"
echo "package-test: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $(field Depends)"
hidden=("$source")
case "$build/" in "$source"/*) ;; *) hidden+=("$build") ;; esac
"$source/tests/install/check-tree.sh" "$work/root/usr" "$source/tests/install/consumer" "${hidden[@]}"
