#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace rudoru21 {

// Paper settings of one of the ten print groups.
struct QvrPaperGroup {
  Integer PaperBin = 0;     // printer paper source (7 = automatic)
  Integer Orientation = 0;  // 1 portrait, 2 landscape
  Integer Size = 0;         // printer paper size (9 = A4)
  friend bool operator==(const QvrPaperGroup&, const QvrPaperGroup&) = default;
};

// Print offsets (in millimetres) and print rate (percent) of one form.
struct QvrFormOffset {
  float LeftMargin = 0;
  float TopMargin = 0;
  Integer PrintRate = 0;
  friend bool operator==(const QvrFormOffset&, const QvrFormOffset&) = default;
};

// The user settings record kept in the file "QVRLOG" of the work folder: the
// front end's preferences (last selections, list colours, guidance switches,
// print settings). A value-initialised record is all zero, which is the state
// of the process-wide record before the first LogRead; `Defaults()` gives the
// record a new file starts with.
struct R_QVRLOG {
  static constexpr std::size_t kRecordLength = 2688;  // bytes of record 1 in the file
  static constexpr int kPaperGroups = 10;
  static constexpr int kForms = 150;

  std::string BeforeUserID;
  Long BeforeGroupID = 0;
  std::string BeforeReporterNo;
  Long OddBackColor = 0;  // colours are 0x00BBGGRR
  Long OddForeColor = 0;
  Long EvenBackColor = 0;
  Long EvenForeColor = 0;
  Long NaviFile = 0;
  Long NaviRpt = 0;
  Long NaviKsn = 0;
  Long NaviTnp = 0;
  Long NaviNtc = 0;
  Long KoyomiKubun = 0;  // 0 era years, 1 Western years
  std::string ExcelFileName;
  std::string CSVFileName;
  std::string PrinterName;
  Integer DateMode = 0;
  Boolean PagePrint = false;
  Long PageInitial = 0;
  Integer RptBase = 0;
  Integer KsnBase = 0;
  Integer TnpBase = 0;
  Long RptBaseHyo1 = 0;
  Long RptBaseHyo2 = 0;
  Long RptBaseHyo3 = 0;
  Long RptBaseHyo41 = 0;
  Long RptBaseHyo42 = 0;
  Long RptBaseDaisi = 0;
  // PaperBin n, Orientation n, Size n of print group n (1..10) are Paper[n - 1].
  std::array<QvrPaperGroup, kPaperGroups> Paper{};
  // LeftMargin n, TopMargin n, PrintRate n of form n (1..150) are Offset[n - 1].
  std::array<QvrFormOffset, kForms> Offset{};
  Integer NextNotDisp = 0;

  // The record a new settings file starts with.
  static R_QVRLOG Defaults();

  // The 2688 bytes of record 1: the fields in order without padding; Long and
  // Single as 4 bytes, Integer and Boolean as 2 (true = -1), little-endian;
  // each text as a 2-byte length and its CP932 bytes; the rest zero.
  // nullopt when the fields need more than 2688 bytes.
  std::optional<std::string> Encode() const;
  // Reads record 1 from the bytes of the file; bytes missing at the end read
  // as zero. nullopt when a text length runs past the record.
  static std::optional<R_QVRLOG> Decode(std::string_view bytes);

  friend bool operator==(const R_QVRLOG&, const R_QVRLOG&) = default;
};

}  // namespace rudoru21
