#!/usr/bin/env bash
# Source checks that CI runs before the tests (.ci/run).
#
# Bare row numbers. The layout of the return form (row IDs, line numbers,
# labels, each form's income-kind order) has one owner,
# src/declaration/FormLayout.h / .cpp (names such as layout::RowId::kMedical,
# layout::FormB::kLossCarriedForward, IncomeKind::kSalary). Everywhere else a
# row is named through it. This check refuses a number given as the row of a
# row accessor:
#   - the first argument of Sinkoku...( / SetSinkoku...( (SinkokuA, SinkokuB,
#     SinkokuBun, Sinkoku, SinkokuAuto, SinkokuKubun, ...), RowA( / RowB( /
#     RowThird(, AmountA( / AmountB( / AmountThird(, RowForID(,
#     WriteAmountByID(, ThirdTableRow(, FormBRow(;
#   - the second argument of WriteAmount( / WriteAutoCount( / Row( / Amount(
#     after a table (kSType...);
# when that argument is a number, or a name plus or minus a number
# (SinkokuA(26), RowB(kind + 1)). Comments are not checked. Tests may state
# the figures of the printed form and are not checked.
#
# Upward includes. The engine is layered, bottom to top:
#   core < platform < frame < store < taxpayers, users < declaration
#   < income, taxcalc (the calculation) < deductions, housing, losses,
#   schedules, statements (the schedules) < yeartransition < engine
# A file in a folder of src/ includes only its own folder and the layers below
# it (the umbrella header src/rudoru21.h stands above them all);
# income and taxcalc, one layer, include each other. A lower layer reaches a
# higher one only through a link (frame/Link.h) or the class factory, which
# src/engine fills.
#
# Usage: scripts/check-source.sh [PATH...]   (default: src cli)
# Prints every offending line and exits 1; exits 0 when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

owner='src/declaration/FormLayout\.(h|cpp)'
number='\s*([A-Za-z_][A-Za-z0-9_:.]*\s*[-+]\s*)?[0-9]+\s*[,)]'
first="\\b((Set)?Sinkoku[A-Za-z0-9]*|Row(A|B|Third)|Amount(A|B|Third)|RowForID|WriteAmountByID|ThirdTableRow|FormBRow)\\(${number}"
second="\\b(WriteAmount|WriteAutoCount|Row|Amount)\\(\\s*kSType[A-Za-z]*\\s*,${number}"
pattern="(${first})|(${second})"

# A pattern that stopped matching would let everything through: it must
# still catch planted literals.
for planted in 'form.SetSinkokuA(26, amount);' 'x = rows.Sinkoku(302);' 'RowB(kind + 1).Syunyu' \
               'WriteAmount(kSTypeB, 52, v);'; do
  if ! grep -qE "$pattern" <<<"$planted"; then
    echo "check-source: the row-literal pattern no longer catches: $planted" >&2
    exit 1
  fi
done

paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(src cli)

found=0
while IFS= read -r hit; do
  file=${hit%%:*}
  if [[ $file =~ ^(\./)?${owner}$ ]]; then continue; fi
  code=${hit#*:*:}
  code=${code%%//*}
  if grep -qE "$pattern" <<<"$code"; then
    [ $found -eq 1 ] || echo "check-source: row numbers outside the form layout (name them through declaration/FormLayout.h):" >&2
    echo "  $hit" >&2
    found=1
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${paths[@]}" || true)

declare -A rank=(
  [core]=0 [platform]=1 [frame]=2 [store]=3 [taxpayers]=4 [users]=4 [declaration]=5
  [income]=6 [taxcalc]=6 [deductions]=7 [housing]=7 [losses]=7 [schedules]=7 [statements]=7
  [yeartransition]=8 [engine]=9
)
# Whether a file of folder $1 may include a header of folder $2.
may_include() {
  local from=$1 to=$2
  [ "$from" = "$to" ] && return 0
  [ -z "${rank[$to]+x}" ] && return 0
  if [ -z "${rank[$from]+x}" ]; then
    echo "check-source: src/$from is not a known layer; add it to the ranks in scripts/check-source.sh" >&2
    return 1
  fi
  [ "${rank[$to]}" -lt "${rank[$from]}" ] && return 0
  [[ "$from $to" == "income taxcalc" || "$from $to" == "taxcalc income" ]] && return 0
  return 1
}
if ! may_include core frame 2>/dev/null && may_include income taxcalc && may_include frame core; then :; else
  echo "check-source: the layer rule no longer refuses an upward include" >&2
  exit 1
fi

upward=0
while IFS= read -r hit; do
  file=${hit%%:*}
  from=$(cut -d/ -f2 <<<"$file")
  to=$(sed -E 's/.*#include "([A-Za-z0-9_]+)\/.*/\1/' <<<"$hit")
  if ! may_include "$from" "$to"; then
    [ $upward -eq 1 ] || echo "check-source: includes of a higher layer (reach it through a link or the class factory):" >&2
    echo "  $hit" >&2
    upward=1
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' '^#include "[A-Za-z0-9_]+/' src/*/ || true)

[ $found -eq 0 ] && [ $upward -eq 0 ]
