#!/usr/bin/env bash
# quiet-build.sh LOG COMMAND...: runs COMMAND with its output into LOG and
# prints nothing while it works; when it fails, prints what it said without
# the progress lines (percentages, make's "Entering directory", "Built
# target"), so that the errors show in full, and gives its status.
set -uo pipefail
log=$1
shift
mkdir -p "$(dirname "$log")"
if "$@" >"$log" 2>&1; then
  exit 0
else
  status=$?
fi
grep -Ev '^\[ *[0-9]+%\] |^g?make(\[[0-9]+\])?: (Entering|Leaving) directory|^Consolidate compiler generated|^Scanning dependencies of target' \
  "$log" >&2
echo "(the whole output is in $log)" >&2
exit "$status"
