#!/usr/bin/env bash
# Lets the random walk over the windows run for a while under AddressSanitizer and UBSan, offscreen:
#   scripts/monkey.sh <seconds> [seed]
# Without a seed each round takes a random one; rounds follow one another until the time is up. A crash,
# a sanitizer report or a hang ends the run with the seed and the actions that led there; the same seed
# walks the same way again (scripts/monkey.sh <seconds> <seed>). The whole action list of the last round
# is in build-asan/monkey-actions.log, or in the file MONKEY_LOG names (for walks run side by side).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?"usage: scripts/monkey.sh <seconds> [seed]"}
fixed_seed=${2:-}
log=${MONKEY_LOG:-build-asan/monkey-actions.log}
scripts/deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIXTHERM_WERROR=ON -DMIXTHERM_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-asan -j "$(nproc)" --target fenster_tests appdata
end=$((SECONDS + seconds))
rounds=0 actions=0
while [ $SECONDS -lt $end ]; do
  seed=${fixed_seed:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
  left=$((end - SECONDS))
  echo "round $((rounds + 1)): seed $seed"
  # Qt Test ends a test function after 5 minutes unless told otherwise (milliseconds).
  if ! out=$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        QTEST_FUNCTION_TIMEOUT=$(( (left + 300) * 1000 )) \
        MIXTHERM_MONKEY_SEED=$seed MIXTHERM_MONKEY_ACTIONS=100000 MIXTHERM_MONKEY_SECONDS=$left \
        MIXTHERM_MONKEY_LOG=$log build-asan/tests/fenster_tests Monkey_uitest 2>&1); then
    echo "$out" | tail -120
    echo "The walk failed with seed $seed; replay: scripts/monkey.sh $seconds $seed"
    exit 1
  fi
  n=$(echo "$out" | sed -n 's/^monkey: \([0-9]*\) actions taken$/\1/p')
  actions=$((actions + ${n:-0}))
  rounds=$((rounds + 1))
  [ -n "$fixed_seed" ] && break
done
echo "monkey: $rounds rounds, $actions actions, no crash."
