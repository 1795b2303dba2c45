#!/usr/bin/env bash
# Builds the libFuzzer driver of one file reader with clang and runs it for the given number of seconds.
#   scripts/fuzz.sh               lists the readers
#   scripts/fuzz.sh <reader> [s] [libFuzzer options...]
#                                 fuzzes <reader> (default 60 s), starting from tests/fuzz/corpus/<reader>
# New inputs collect in build-fuzz/corpus/<reader>; a fault is saved in build-fuzz/crashes/<reader>/.
# Keep a fault's input in tests/fuzz/crashes/<reader>/ once it is mended: ./test replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
readers=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh <reader> [seconds]"
  echo "readers:" $readers
  exit 1
fi
reader=$1
seconds=${2:-60}
if ! grep -qx "$reader" <<<"$readers"; then
  echo "unknown reader '$reader'; readers:" $readers
  exit 1
fi

scripts/deps.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMIXTHERM_FUZZ=ON -DMIXTHERM_CORE_ONLY=ON >/dev/null
cmake --build build-fuzz --target "fuzz_$reader"

work=build-fuzz/corpus/$reader
crashes=build-fuzz/crashes/$reader
mkdir -p "$work" "$crashes"
UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/fuzz/"fuzz_$reader" "$work" "tests/fuzz/corpus/$reader" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$crashes/" "${@:3}"
