#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) into
# build/fuzz and runs them one after the other. Not part of the tests or CI.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 600); TARGET is description, registry or dialect
# (default all three). Each target keeps its corpus in build/fuzz/corpus/TARGET,
# seeded from fuzz/corpus/TARGET (and examples/ for descriptions); a crash or
# leak leaves its input in build/fuzz/findings/TARGET/ and stops the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(description registry dialect)

# clang and its fuzzer runtime, besides what the build needs anyway.
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "fuzz: installing clang and its fuzzer runtime" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
fi

export CCACHE_BASEDIR="$PWD"
# Assertions stay on (no NDEBUG): a broken invariant is a finding too.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DRUDORU21_FUZZ=ON -DRUDORU21_SANITIZE=ON -DRUDORU21_TESTS=OFF -DRUDORU21_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t findings=build/fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  seeds=(fuzz/corpus/"$t")
  [ "$t" != description ] || seeds+=(examples)
  echo "== fuzz_$t for ${seconds}s" >&2
  build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "${seeds[@]}"
done
