#include "frame/R_QVRLOG.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "core/Text.h"

namespace rudoru21 {
namespace {

// Default print offsets (left, top) of forms first..last.
struct OffsetDefault {
  int first;
  int last;
  float left;
  float top;
};
constexpr OffsetDefault kOffsetDefaults[] = {
    {1, 3, 5, 8},     {4, 6, 7, 10},   {7, 9, 8, 6},    {10, 12, 8, 4},  {13, 15, 6, 9},  {16, 18, 5, 5},
    {19, 21, 10, 9},  {22, 24, 9, 4},  {25, 27, 5, 8},  {28, 30, 4, 5},  {31, 33, 2, 3},  {34, 36, 11, 11},
    {37, 39, 3, 5},   {40, 42, 11, 11}, {43, 44, 3, 7}, {45, 46, 6, 7},  {47, 47, 5, 5},  {48, 48, 10, 20},
    {49, 49, 6, 6},   {50, 50, 10, 6}, {51, 51, 5, 5},  {52, 52, 10, 15}, {53, 53, 6, 8}, {54, 54, 11, 13},
    {55, 58, 12, 7},  {59, 59, 10, 13}, {60, 60, 5, 13},
};
// Forms without a listed default get the most frequent pair.
constexpr float kOtherLeft = 5;
constexpr float kOtherTop = 5;
constexpr Integer kDefaultPrintRate = 100;
constexpr Integer kPaperBinAutomatic = 7;
constexpr Integer kPaperSizeA4 = 9;
constexpr Integer kPortrait = 1;
constexpr Integer kLandscape = 2;

class RecordWriter {
 public:
  void Long32(Long v) { Raw(static_cast<std::uint32_t>(v), 4); }
  void Int16(Integer v) { Raw(static_cast<std::uint16_t>(v), 2); }
  void Bool16(Boolean v) { Int16(v ? -1 : 0); }
  void Single(float v) { Raw(std::bit_cast<std::uint32_t>(v), 4); }
  void Text(const std::string& utf8) {
    const std::string bytes = text::ToCp932(utf8);
    if (bytes.size() > 0xFFFF) {
      overflow_ = true;
      return;
    }
    Raw(static_cast<std::uint32_t>(bytes.size()), 2);
    out_ += bytes;
  }
  std::optional<std::string> Finish() {
    if (overflow_ || out_.size() > R_QVRLOG::kRecordLength) return std::nullopt;
    out_.resize(R_QVRLOG::kRecordLength, '\0');
    return out_;
  }

 private:
  void Raw(std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  std::string out_;
  bool overflow_ = false;
};

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : data_(bytes.substr(0, R_QVRLOG::kRecordLength)) {}
  Long Long32() { return static_cast<Long>(Raw(4)); }
  Integer Int16() { return static_cast<Integer>(static_cast<std::uint16_t>(Raw(2))); }
  Boolean Bool16() { return Int16() != 0; }
  float Single() { return std::bit_cast<float>(Raw(4)); }
  std::string Text() {
    const std::size_t length = Raw(2);
    if (pos_ + length > R_QVRLOG::kRecordLength) {
      bad_ = true;
      return "";
    }
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += ByteAt(pos_ + i);
    pos_ += length;
    return text::FromCp932(bytes);
  }
  bool Good() const { return !bad_ && pos_ <= R_QVRLOG::kRecordLength; }

 private:
  // Bytes past the end of a short file read as zero.
  char ByteAt(std::size_t i) const { return i < data_.size() ? data_[i] : '\0'; }
  std::uint32_t Raw(int bytes) {
    if (pos_ + bytes > R_QVRLOG::kRecordLength) {
      bad_ = true;
      return 0;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(ByteAt(pos_ + i))) << (8 * i);
    pos_ += bytes;
    return v;
  }
  std::string_view data_;
  std::size_t pos_ = 0;
  bool bad_ = false;
};

// Visits every field of the record in file order; `io` is a RecordWriter or
// a RecordReader, `r` the record written or filled.
template <typename IO, typename Rec>
void VisitFields(IO& io, Rec& r) {
  auto text = [&](auto& field) {
    if constexpr (std::is_const_v<Rec>) io.Text(field); else field = io.Text();
  };
  auto lng = [&](auto& field) {
    if constexpr (std::is_const_v<Rec>) io.Long32(field); else field = io.Long32();
  };
  auto integer = [&](auto& field) {
    if constexpr (std::is_const_v<Rec>) io.Int16(field); else field = io.Int16();
  };
  auto boolean = [&](auto& field) {
    if constexpr (std::is_const_v<Rec>) io.Bool16(field); else field = io.Bool16();
  };
  auto single = [&](auto& field) {
    if constexpr (std::is_const_v<Rec>) io.Single(field); else field = io.Single();
  };
  text(r.BeforeUserID);
  lng(r.BeforeGroupID);
  text(r.BeforeReporterNo);
  lng(r.OddBackColor);
  lng(r.OddForeColor);
  lng(r.EvenBackColor);
  lng(r.EvenForeColor);
  lng(r.NaviFile);
  lng(r.NaviRpt);
  lng(r.NaviKsn);
  lng(r.NaviTnp);
  lng(r.NaviNtc);
  lng(r.KoyomiKubun);
  text(r.ExcelFileName);
  text(r.CSVFileName);
  text(r.PrinterName);
  integer(r.DateMode);
  boolean(r.PagePrint);
  lng(r.PageInitial);
  integer(r.RptBase);
  integer(r.KsnBase);
  integer(r.TnpBase);
  lng(r.RptBaseHyo1);
  lng(r.RptBaseHyo2);
  lng(r.RptBaseHyo3);
  lng(r.RptBaseHyo41);
  lng(r.RptBaseHyo42);
  lng(r.RptBaseDaisi);
  for (auto& group : r.Paper) {
    integer(group.PaperBin);
    integer(group.Orientation);
    integer(group.Size);
  }
  for (auto& form : r.Offset) {
    single(form.LeftMargin);
    single(form.TopMargin);
    integer(form.PrintRate);
  }
  integer(r.NextNotDisp);
}

}  // namespace

R_QVRLOG R_QVRLOG::Defaults() {
  R_QVRLOG r;
  r.OddBackColor = 0xFFFF80;
  r.EvenBackColor = 0xFFFFFF;
  r.PageInitial = 1;
  r.RptBase = 6;
  r.KsnBase = -1;
  r.TnpBase = 0;
  r.RptBaseHyo1 = r.RptBaseHyo2 = r.RptBaseHyo3 = r.RptBaseHyo41 = r.RptBaseHyo42 = 0xFFFFF;
  r.RptBaseDaisi = 0xFEFFF;
  for (int n = 1; n <= kPaperGroups; ++n) {
    QvrPaperGroup& g = r.Paper[n - 1];
    g.PaperBin = kPaperBinAutomatic;
    g.Size = kPaperSizeA4;
    g.Orientation = (n == 2 || n == 5 || n == 6 || n == 7) ? kLandscape : kPortrait;
  }
  for (QvrFormOffset& form : r.Offset) {
    form.LeftMargin = kOtherLeft;
    form.TopMargin = kOtherTop;
    form.PrintRate = kDefaultPrintRate;
  }
  for (const OffsetDefault& d : kOffsetDefaults) {
    for (int n = d.first; n <= d.last; ++n) {
      r.Offset[n - 1].LeftMargin = d.left;
      r.Offset[n - 1].TopMargin = d.top;
    }
  }
  return r;
}

std::optional<std::string> R_QVRLOG::Encode() const {
  RecordWriter writer;
  VisitFields(writer, *this);
  return writer.Finish();
}

std::optional<R_QVRLOG> R_QVRLOG::Decode(std::string_view bytes) {
  RecordReader reader(bytes);
  R_QVRLOG r;
  VisitFields(reader, r);
  if (!reader.Good()) return std::nullopt;
  return r;
}

}  // namespace rudoru21
