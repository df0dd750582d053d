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

exit $found
