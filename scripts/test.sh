#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: optimised,
# and under AddressSanitizer + UndefinedBehaviorSanitizer. The optimised run
# also checks the address database filled from the real postal data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for flavour in release asan; do
  echo "== $flavour build" >&2
  bash scripts/build.sh "$flavour"
  echo "== $flavour tests" >&2
  ctest --test-dir "build/$flavour" --output-on-failure -j "$(nproc)"
  if [ "$flavour" = release ]; then
    echo "== the address database from the real postal data" >&2
    bash scripts/check-address-data.sh build/release/rudoru21
  fi
done
