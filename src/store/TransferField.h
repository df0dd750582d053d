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

}  // namespace rudoru21::store
