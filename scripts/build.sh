#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   scripts/build.sh release   optimised build in build/release (default)
#   scripts/build.sh asan      AddressSanitizer + UndefinedBehaviorSanitizer in build/asan
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
case "$flavour" in
  release) opts=(-DCMAKE_BUILD_TYPE=Release -DRUDORU21_SANITIZE=OFF) ;;
  asan)    opts=(-DCMAKE_BUILD_TYPE=Debug -DRUDORU21_SANITIZE=ON -DRUDORU21_BENCH=OFF) ;;
  *) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac
# Paths relative to the tree, so that clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B "build/$flavour" -G Ninja -DRUDORU21_WERROR=ON "${opts[@]}" >/dev/null
cmake --build "build/$flavour" -j "$(nproc)"
