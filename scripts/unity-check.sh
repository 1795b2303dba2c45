#!/usr/bin/env bash
# unity-check.sh <build dir> [mixtherm_tests|fenster_tests]
# The test programs are compiled a few files to a unit. This compiles every file of the target in one unit
# (syntax only) and prints what clashes, so that the file-local names stay unique whatever the batches are.
set -euo pipefail
build=$(cd "$1" && pwd); target=${2:-mixtherm_tests}
einheiten=$(ls "$build/CMakeFiles/$target.dir/Unity/"unity_*_cxx.cxx)
alle=$(mktemp --suffix=.cxx); trap 'rm -f "$alle"' EXIT
grep -h '^#include' $einheiten >"$alle"
# What the unit includes that the build makes (the window tests' moc files, the precompiled headers), as far
# as it can be made: the check reads the headers themselves where a layer below does not build yet.
(cd "$build" && ninja $(ninja -t targets all | grep -oE '^[^:]*(\.moc|cmake_pch\.hxx\.gch)' | grep -E "uitest_moc|$target|uitest_koepfe") >/dev/null) || true
erste=$(basename "$(echo "$einheiten" | head -1)")
cmd=$(cd "$build" && ninja -t commands "CMakeFiles/$target.dir/Unity/$erste.o" | tail -1)
cmd=${cmd#ccache }
cmd=$(echo "$cmd" | sed -E "s# -o [^ ]+##; s# -c [^ ]+# -c $alle#")
if ausgabe=$(cd "$build" && bash -c "$cmd -fsyntax-only -fmax-errors=0" 2>&1); then
  echo "unity-check $target: $(wc -l <"$alle") files in one unit, no clash"
else
  echo "$ausgabe" | grep -E "error|note: +previous"
  exit 1
fi
