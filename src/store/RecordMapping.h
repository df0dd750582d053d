#pragma once
// The one mapping between a record and a table row. A record lists its columns,
// in table order, through a visitor:
//
//   struct mIryoKojyoTBL {
//     Long DecID = 0;
//     Currency Iryohi;
//     template <class Visit> void ForEachColumn(Visit&& visit) {
//       visit("DecID", DecID);
//       visit("Iryohi", Iryohi);
//     }
//   };
//
// visit(column, member) for a column that is read and written, and
// visit(column, member, ColumnAccess::ReadOnly) for one that is read but never
// written (an auto-number key). Members that are not columns are not visited.
// Every value goes through the column transfer rule (TransferField).
#include <string_view>

#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::store {

enum class ColumnAccess { ReadWrite, ReadOnly };

namespace detail {

struct ColumnReader {
  Recordset& rs;
  template <class Member>
  void operator()(std::string_view column, Member& member, ColumnAccess = ColumnAccess::ReadWrite) const {
    TransferField(rs, column, member, TransferDirection::Read);
  }
};

struct ColumnWriter {
  Recordset& rs;
  template <class Member>
  void operator()(std::string_view column, Member& member, ColumnAccess access = ColumnAccess::ReadWrite) const {
    if (access == ColumnAccess::ReadWrite) TransferFieldOrRaise(rs, column, member, TransferDirection::Write);
  }
};

}  // namespace detail

// Copies the current row of `rs` into the record; a column the row lacks or
// cannot convert leaves its member as it was (the transfer rule's read).
template <class Record>
void ReadRecord(Recordset& rs, Record& record) {
  record.ForEachColumn(detail::ColumnReader{rs});
}

// Writes every read-write column of the record into the row being edited or
// added; raises RuntimeError 3421 naming the first column that cannot take
// its value.
template <class Record>
void WriteRecord(Recordset& rs, Record& record) {
  record.ForEachColumn(detail::ColumnWriter{rs});
}

// Both directions, for code that keeps one transfer function.
template <class Record>
void TransferRecord(Recordset& rs, Record& record, TransferDirection direction) {
  if (direction == TransferDirection::Read) {
    ReadRecord(rs, record);
  } else {
    WriteRecord(rs, record);
  }
}

}  // namespace rudoru21::store
