#!/usr/bin/env bash
# Checks the address database that `rudoru21 setup` fills from the real postal
# data (fetched by scripts/fetch-postal-data.sh): known codes resolve, a code
# shared by several towns gives the first, all 47 prefectures list with their
# municipalities in code order, an unknown code gives the reset codes, and the
# conversion takes under a minute. Skipped when the postal data are missing.
#   scripts/check-address-data.sh [path of the rudoru21 command]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/release/rudoru21}")
data=${RUDORU21_POSTAL_DATA:-/usr/local/share/rudoru21/postal}
if [ ! -f "$data/VERSIONS" ]; then
  echo "check-address-data: no postal data in $data; skipped" >&2
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_DOCUMENTS_DIR="$tmp/documents"
unset RUDORU21_REGISTRY RUDORU21_TERMINAL_SESSION
root="$tmp/qvr"
failures=0
fail() {
  echo "check-address-data: FAILED: $*" >&2
  failures=$((failures + 1))
}

start=$(date +%s)
"$bin" setup --root "$root" --postal-data "$data" >"$tmp/setup.out"
seconds=$(($(date +%s) - start))
grep -q "address database filled from the postal data" "$tmp/setup.out" || fail "setup did not fill the address database"
[ "$seconds" -lt 60 ] || fail "setup with the conversion took $seconds s"

# lookup CODE STATUS ADDRESS KENCODE MUNICIPALITY
lookup() {
  local status=0
  "$bin" address "$1" --root "$root" >"$tmp/address.out" 2>/dev/null || status=$?
  [ "$status" -eq "$2" ] || fail "address $1: exit status $status"
  grep -qxF "address:            $3" "$tmp/address.out" || fail "address $1: $(grep address: "$tmp/address.out")"
  grep -qxF "prefecture code:    $4" "$tmp/address.out" || fail "address $1: prefecture code"
  grep -qxF "municipality code:  $5" "$tmp/address.out" || fail "address $1: municipality code"
}
lookup 100-0001 0 "東京都 千代田区 千代田" 13 13101
lookup 1000001 0 "東京都 千代田区 千代田" 13 13101
lookup 060-0042 0 "北海道 札幌市中央区 大通西" 01 01101
lookup 900-0006 0 "沖縄県 那覇市 おもろまち" 47 47201
lookup 452-0961 0 "愛知県 清須市 春日明河原" 23 23233
lookup 000-0000 1 "  " 00 00000
lookup 12-34567 1 "  " 00 00000

"$bin" address --prefectures --root "$root" >"$tmp/prefectures.out"
[ "$(wc -l <"$tmp/prefectures.out")" -eq 47 ] || fail "$(wc -l <"$tmp/prefectures.out") prefectures"
head -n 1 "$tmp/prefectures.out" | grep -qxF "01	北海道" || fail "first prefecture"
tail -n 1 "$tmp/prefectures.out" | grep -qxF "47	沖縄県" || fail "last prefecture"
sort -c "$tmp/prefectures.out" || fail "prefectures out of code order"
municipalities=0
while IFS=$'\t' read -r code name; do
  "$bin" address --municipalities "$code" --root "$root" >"$tmp/municipalities.out" || fail "no municipality in $name"
  sort -c "$tmp/municipalities.out" || fail "municipalities of $name out of code order"
  cut -f1 "$tmp/municipalities.out" | grep -qv "^$code" && fail "a municipality of another prefecture under $name"
  municipalities=$((municipalities + $(wc -l <"$tmp/municipalities.out")))
done <"$tmp/prefectures.out"
[ "$municipalities" -gt 1800 ] || fail "only $municipalities municipalities"
grep -qxF "13101	千代田区	チヨダク	タ" <("$bin" address --municipalities 13 --root "$root") || fail "Tokyo's first municipality"

if [ "$failures" -gt 0 ]; then
  echo "check-address-data: $failures failed" >&2
  exit 1
fi
echo "check-address-data: the real postal data convert in ${seconds}s and resolve ($municipalities municipalities)" >&2
