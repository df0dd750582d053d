#include "store/TransferField.h"

#include "core/RuntimeError.h"
#include "store/DbError.h"

namespace rudoru21::store {

namespace {

bool IsEmptyText(const Variant& value) {
  if (const std::string* text = value.IfString()) return text->empty();
  return value.ToString().empty();
}

// The value the write direction stores for `value` in a column of `type`.
Variant ValueToWrite(Variant value, FieldType type) {
  if (IsTextField(type) && (value.IsEmpty() || (!value.IsNull() && IsEmptyText(value)))) {
    return type == FieldType::NzText ? Variant(" ") : Variant::Null();
  }
  if (type == FieldType::DateTime && !value.IsNull() && !value.IsEmpty() && value.ToDate().IsZero()) {
    return Variant::Null();
  }
  return value;
}

// The value the read direction gives for a Null in a column of `type`.
Variant NullReadsAs(FieldType type) {
  switch (type) {
    case FieldType::Text:
    case FieldType::NzText: return Variant(std::string());
    case FieldType::Currency: return Variant(Currency());
    case FieldType::DateTime: return Variant(Date());
    case FieldType::Boolean: return Variant(false);
    case FieldType::Double: return Variant(0.0);
    case FieldType::Integer: return Variant(static_cast<Integer>(0));
    default: return Variant(static_cast<Long>(0));
  }
}

Long WriteColumn(Recordset& rs, std::string_view column, Variant value) {
  try {
    const int index = rs.FieldIndex(column);
    if (index < 0) return -1;
    rs.SetValue(index, ValueToWrite(std::move(value), rs.FieldTypeOf(index)));
    return 0;
  } catch (const RuntimeError&) {
    return -1;
  }
}

// Reads the column and hands the value (Null mapped by the rule) to `assign`,
// which may raise on a value that does not fit its member.
template <typename Assign>
Long ReadColumn(Recordset& rs, std::string_view column, Assign assign) {
  try {
    const int index = rs.FieldIndex(column);
    if (index < 0) return -1;
    Variant v = rs.Value(index);
    assign(v.IsNull() ? NullReadsAs(rs.FieldTypeOf(index)) : v);
    return 0;
  } catch (const RuntimeError&) {
    return -1;
  }
}

template <typename T, typename Convert>
Long Transfer(Recordset& rs, std::string_view column, T& value, TransferDirection direction, Convert convert) {
  if (direction == TransferDirection::Write) return WriteColumn(rs, column, Variant(value));
  return ReadColumn(rs, column, [&](const Variant& v) { value = convert(v); });
}

}  // namespace

Long TransferField(Recordset& rs, std::string_view column, Variant& value, TransferDirection direction) {
  if (direction == TransferDirection::Write) return WriteColumn(rs, column, value);
  return ReadColumn(rs, column, [&](const Variant& v) { value = v; });
}

Long TransferField(Recordset& rs, std::string_view column, std::string& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToString(); });
}

Long TransferField(Recordset& rs, std::string_view column, Long& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToLong(); });
}

Long TransferField(Recordset& rs, std::string_view column, Integer& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToInteger(); });
}

Long TransferField(Recordset& rs, std::string_view column, Currency& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToCurrency(); });
}

Long TransferField(Recordset& rs, std::string_view column, Date& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToDate(); });
}

Long TransferField(Recordset& rs, std::string_view column, Boolean& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToBool(); });
}

Long TransferField(Recordset& rs, std::string_view column, double& value, TransferDirection direction) {
  return Transfer(rs, column, value, direction, [](const Variant& v) { return v.ToDouble(); });
}

void RaiseColumnCannotTakeValue(std::string_view column) {
  throw DbError(dberr::kConversion, std::string(column) + " cannot take its value");
}

}  // namespace rudoru21::store
