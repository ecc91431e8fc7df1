#!/usr/bin/env bash
# Installs what is missing, builds Orvane and runs every test twice: once as
# built normally, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/install-deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM=offscreen

echo "== build and tests =="
bash "$racine/scripts/build.sh" "$racine/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$racine/build-test" --output-on-failure -j "$jobs"

echo "== benchmarks, each run once briefly so that a crash fails =="
benches="$racine/build-test/benches.txt"
if [ ! -s "$benches" ]; then
  echo "no benchmark was built (Google Benchmark missing?)" >&2
  exit 1
fi
while IFS= read -r b; do
  [ -n "$b" ] || continue
  "$b" --benchmark_min_time=0.01
done < "$benches"

echo "== sanitized build and tests =="
bash "$racine/scripts/build.sh" "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$racine/build-asan" --output-on-failure -j "$jobs"
