#!/bin/sh
# Renders the built-in sample workbook of zorkiv-report to a PNG with
# LibreOffice headless (docs/zorkiv-report-sample.png). Not part of CI:
# it needs a build (make build) and LibreOffice Calc (soffice).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tool="$here/../build/default/tools/zorkiv-report"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" -o "$work/zorkiv-report-sample.xml" >/dev/null
HOME="$work" soffice --headless --norestore --infilter="MS Excel 2003 XML" \
  --convert-to "png:calc_png_Export" --outdir "$work" "$work/zorkiv-report-sample.xml" >/dev/null
cp "$work/zorkiv-report-sample.png" "$here/zorkiv-report-sample.png"
echo "$here/zorkiv-report-sample.png"
