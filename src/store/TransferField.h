#pragma once
#include <string>
#include <string_view>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "store/Recordset.h"

namespace rudoru21::store {

enum class TransferDirection { Read, Write };

// The column transfer rule every table class uses to copy a record member to
// or from the current row of a cursor (which must be in Edit or AddNew mode
// for Write).
//
// Write, by the column's type:
//   text column, non-empty text        -> the text
//   TEXT column, empty text            -> Null
//   NZTEXT column, empty text          -> one space " "
//   DATETIME column, date 0            -> Null
//   anything else                      -> the value
// Read: Null gives the empty text for a text column and 0 for any other
// column; otherwise the stored value.
//
// Write returns 0, or -1 when the value cannot be stored (no such column,
// a value that does not fit). Read clears every error and then leaves the
// member as it was; it returns 0, or -1 after such an error.
Long TransferField(Recordset& rs, std::string_view column, Variant& value, TransferDirection direction);

// The same for typed record members.
Long TransferField(Recordset& rs, std::string_view column, std::string& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, Long& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, Integer& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, Currency& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, Date& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, Boolean& value, TransferDirection direction);
Long TransferField(Recordset& rs, std::string_view column, double& value, TransferDirection direction);

// Raises RuntimeError 3421 (the value does not fit) naming `column`.
[[noreturn]] void RaiseColumnCannotTakeValue(std::string_view column);

// TransferField for the engine's saves: a Write that cannot store the value
// raises 3421, so that the save fails (and its transaction rolls back) instead
// of keeping a row that lacks the value. A Read behaves as TransferField.
template <typename T>
void TransferFieldOrRaise(Recordset& rs, std::string_view column, T& value, TransferDirection direction) {
  if (TransferField(rs, column, value, direction) != 0 && direction == TransferDirection::Write) {
    RaiseColumnCannotTakeValue(column);
  }
}

// The Write of TransferFieldOrRaise for a value the caller keeps unchanged.
template <typename T>
void WriteFieldOrRaise(Recordset& rs, std::string_view column, T value) {
  TransferFieldOrRaise(rs, column, value, TransferDirection::Write);
}

}  // namespace rudoru21::store
