#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds,
# starting from the small seed corpus in fuzz/corpus (which it does not grow).
set -eu
seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYAGOPLAN_FUZZ=ON \
  -DYAGOPLAN_TESTS=OFF -DYAGOPLAN_TERMINAL=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in number_answer number_format key_script key_decoder command_line touchstone_reader; do
  mkdir -p "$work/$target"
  cp "$root/fuzz/corpus/$target/"* "$work/$target/" 2>/dev/null || true
  echo "fuzz $target: ${seconds}s"
  if ! (cd "$work" && "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=512 -print_final_stats=0 "$work/$target" >"$work/$target.log" 2>&1); then
    echo "fuzz $target FAILED:"; tail -n 40 "$work/$target.log"; status=1
  else
    grep -E '^#[0-9]+.*DONE' "$work/$target.log" | tail -n 1 || true
  fi
done
exit $status
