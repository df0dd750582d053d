#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "FrameInstallation.h"
#include "frame/CSYS.h"
#include "frame/R_QVRLOG.h"

namespace rudoru21 {
namespace {

using test::FrameInstallation;
namespace fs = std::filesystem;

class SettingsRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(sys.Initial(), 0); }
  std::string File() const { return inst.Install() + "QVRLOG"; }

  FrameInstallation inst;
  CSYS sys;
};

// A record with a value in every kind of field, Japanese texts included.
R_QVRLOG SampleRecord() {
  R_QVRLOG r = R_QVRLOG::Defaults();
  r.BeforeUserID = "yamada";
  r.BeforeGroupID = 42;
  r.BeforeReporterNo = "000123";
  r.OddForeColor = 0x123456;
  r.NaviKsn = 1;
  r.KoyomiKubun = 1;
  r.ExcelFileName = "/home/山田/確定申告.xlsx";
  r.CSVFileName = "ｶﾅ.csv";
  r.PrinterName = "プリンタ 1";
  r.DateMode = -3;
  r.PagePrint = true;
  r.Paper[9].Orientation = 2;
  r.Offset[149].LeftMargin = 1.25f;
  r.Offset[149].TopMargin = -0.5f;
  r.Offset[149].PrintRate = 95;
  r.NextNotDisp = 1;
  return r;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
float Single(const std::string& b, std::size_t at) {
  const std::uint32_t bits = Le32(b, at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

TEST(QvrLogRecordTest, DefaultRecordHasTheListedValues) {
  const R_QVRLOG r = R_QVRLOG::Defaults();
  EXPECT_EQ(r.OddBackColor, 0xFFFF80);
  EXPECT_EQ(r.EvenBackColor, 0xFFFFFF);
  EXPECT_EQ(r.OddForeColor, 0);
  EXPECT_EQ(r.KoyomiKubun, 0);
  EXPECT_EQ(r.PageInitial, 1);
  EXPECT_EQ(r.RptBase, 6);
  EXPECT_EQ(r.KsnBase, -1);
  EXPECT_EQ(r.RptBaseHyo42, 0xFFFFF);
  EXPECT_EQ(r.RptBaseDaisi, 0xFEFFF);
  const int landscape[] = {2, 5, 6, 7};
  for (int n = 1; n <= 10; ++n) {
    const bool isLandscape = std::find(std::begin(landscape), std::end(landscape), n) != std::end(landscape);
    EXPECT_EQ(r.Paper[n - 1].Orientation, isLandscape ? 2 : 1) << n;
    EXPECT_EQ(r.Paper[n - 1].PaperBin, 7);
    EXPECT_EQ(r.Paper[n - 1].Size, 9);
  }
  struct Pair { int form; float left; float top; };
  for (const Pair& p : {Pair{1, 5, 8}, Pair{3, 5, 8}, Pair{4, 7, 10}, Pair{12, 8, 4}, Pair{34, 11, 11},
                        Pair{44, 3, 7}, Pair{47, 5, 5}, Pair{48, 10, 20}, Pair{52, 10, 15}, Pair{54, 11, 13},
                        Pair{58, 12, 7}, Pair{59, 10, 13}, Pair{60, 5, 13}, Pair{61, 5, 5}, Pair{150, 5, 5}}) {
    EXPECT_EQ(r.Offset[p.form - 1].LeftMargin, p.left) << p.form;
    EXPECT_EQ(r.Offset[p.form - 1].TopMargin, p.top) << p.form;
    EXPECT_EQ(r.Offset[p.form - 1].PrintRate, 100) << p.form;
  }
}

TEST(QvrLogRecordTest, FieldsLieInFileOrderWithoutPadding) {
  R_QVRLOG r = R_QVRLOG::Defaults();
  r.BeforeUserID = "山田";  // 4 bytes in CP932: 8E 52 93 63
  r.NextNotDisp = -1;
  const std::optional<std::string> bytes = r.Encode();
  ASSERT_TRUE(bytes);
  const std::string& b = *bytes;
  ASSERT_EQ(b.size(), 2688u);
  EXPECT_EQ(Le16(b, 0), 4);
  EXPECT_EQ(b.substr(2, 4), "\x8E\x52\x93\x63");
  const std::size_t t = 4;  // every later offset moves by the text's length
  EXPECT_EQ(Le16(b, t + 6), 0);                 // BeforeReporterNo ""
  EXPECT_EQ(Le32(b, t + 8), 0xFFFF80u);         // OddBackColor
  EXPECT_EQ(Le32(b, t + 16), 0xFFFFFFu);        // EvenBackColor
  EXPECT_EQ(Le16(b, t + 56), 0);                // PagePrint false
  EXPECT_EQ(Le32(b, t + 58), 1u);               // PageInitial
  EXPECT_EQ(Le16(b, t + 62), 6);                // RptBase
  EXPECT_EQ(Le16(b, t + 64), 0xFFFF);           // KsnBase -1
  EXPECT_EQ(Le32(b, t + 88), 0xFEFFFu);         // RptBaseDaisi
  EXPECT_EQ(Le16(b, t + 92), 7);                // PaperBin1
  EXPECT_EQ(Le16(b, t + 94), 1);                // Orientation1
  EXPECT_EQ(Le16(b, t + 96), 9);                // Size1
  EXPECT_EQ(Le16(b, t + 100), 2);               // Orientation2
  EXPECT_EQ(Single(b, t + 152), 5.0f);          // LeftMargin1
  EXPECT_EQ(Single(b, t + 156), 8.0f);          // TopMargin1
  EXPECT_EQ(Le16(b, t + 160), 100);             // PrintRate1
  EXPECT_EQ(Single(b, t + 152 + 47 * 10 + 4), 20.0f);  // TopMargin48
  EXPECT_EQ(Le16(b, t + 1652), 0xFFFF);         // NextNotDisp
  EXPECT_EQ(b.find_first_not_of('\0', t + 1654), std::string::npos);  // nothing after the fields
}

TEST(QvrLogRecordTest, BooleanTrueIsMinusOne) {
  R_QVRLOG r;
  r.PagePrint = true;
  const std::string b = *r.Encode();
  EXPECT_EQ(Le16(b, 56), 0xFFFF);
}

TEST(QvrLogRecordTest, RecordRoundTripsAndRejectsWhatDoesNotFit) {
  const R_QVRLOG r = SampleRecord();
  const std::optional<std::string> bytes = r.Encode();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(R_QVRLOG::Decode(*bytes), r);

  R_QVRLOG tooLong = r;
  tooLong.PrinterName = std::string(1100, 'x');
  EXPECT_FALSE(tooLong.Encode());

  std::string corrupt = *bytes;
  corrupt[0] = '\xFF';  // a text length running past the record
  corrupt[1] = '\x7F';
  EXPECT_FALSE(R_QVRLOG::Decode(corrupt));
}

TEST_F(SettingsRecordTest, RecordIsAllZeroUntilTheFirstRead) {
  EXPECT_EQ(sys.OddBackColor(), 0);
  EXPECT_EQ(sys.EvenBackColor(), 0);
  EXPECT_TRUE(sys.WarekiDate());
  EXPECT_FALSE(sys.SeirekiDate());
}

TEST_F(SettingsRecordTest, FirstReadCreatesTheFileWithDefaults) {
  ASSERT_FALSE(FrameInstallation::Exists(File()));
  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  EXPECT_EQ(fs::file_size(File()), 2688u);
  R_QVRLOG expected = R_QVRLOG::Defaults();
  expected.KoyomiKubun = 1;
  EXPECT_EQ(log, expected);
  EXPECT_EQ(sys.OddBackColor(), 0xFFFF80);
  EXPECT_EQ(sys.EvenBackColor(), 0xFFFFFF);
  EXPECT_TRUE(sys.SeirekiDate());
  EXPECT_FALSE(sys.WarekiDate());
  // The file itself holds the defaults as they are (era years).
  EXPECT_EQ(R_QVRLOG::Decode(FrameInstallation::ReadFile(File())), R_QVRLOG::Defaults());
}

TEST_F(SettingsRecordTest, EmptyFileIsRewrittenWithDefaults) {
  FrameInstallation::WriteFile(File(), "");
  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  EXPECT_EQ(fs::file_size(File()), 2688u);
  EXPECT_EQ(log.OddBackColor, 0xFFFF80);
}

TEST_F(SettingsRecordTest, WrittenRecordReadsBackIdentically) {
  const R_QVRLOG written = SampleRecord();
  ASSERT_EQ(sys.LogWrite(written), 0);
  EXPECT_EQ(fs::file_size(File()), 2688u);
  EXPECT_EQ(sys.NaviKsn(), 1);
  R_QVRLOG read;
  ASSERT_EQ(sys.LogRead(read), 0);
  EXPECT_EQ(read, written);  // KoyomiKubun was 1 already
  // No temporary file is left beside the record.
  for (const auto& entry : fs::directory_iterator(inst.Install())) {
    EXPECT_EQ(entry.path().filename().string().find("QVRLOG.tmp"), std::string::npos);
  }
}

TEST_F(SettingsRecordTest, ReadSetsWesternYearsWhateverTheFileSays) {
  R_QVRLOG written = SampleRecord();
  written.KoyomiKubun = 0;
  ASSERT_EQ(sys.LogWrite(written), 0);
  EXPECT_TRUE(sys.WarekiDate());
  R_QVRLOG read;
  ASSERT_EQ(sys.LogRead(read), 0);
  EXPECT_EQ(read.KoyomiKubun, 1);
  EXPECT_TRUE(sys.SeirekiDate());
}

TEST_F(SettingsRecordTest, PropertyWritesStayInMemoryUntilLogWrite) {
  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  sys.SetNaviFile(1);
  sys.SetNaviRpt(2);
  sys.SetNaviKsn(3);
  sys.SetNaviTnp(4);
  sys.SetNaviNtc(5);
  sys.SetNextNotDisp(6);
  EXPECT_EQ(sys.NaviFile() + sys.NaviRpt() + sys.NaviKsn() + sys.NaviTnp() + sys.NaviNtc(), 15);
  EXPECT_EQ(sys.NextNotDisp(), 6);
  EXPECT_EQ(R_QVRLOG::Decode(FrameInstallation::ReadFile(File()))->NaviRpt, 0);
  ASSERT_EQ(sys.LogWrite(SysBlock().Log), 0);
  EXPECT_EQ(R_QVRLOG::Decode(FrameInstallation::ReadFile(File()))->NaviRpt, 2);
}

TEST_F(SettingsRecordTest, FailedWriteKeepsFileAndRecord) {
  ASSERT_EQ(sys.LogWrite(SampleRecord()), 0);
  const std::string before = FrameInstallation::ReadFile(File());
  R_QVRLOG tooLong = SampleRecord();
  tooLong.ExcelFileName = std::string(2000, 'a');
  tooLong.NaviKsn = 9;
  EXPECT_EQ(sys.LogWrite(tooLong), -1);
  EXPECT_EQ(FrameInstallation::ReadFile(File()), before);
  EXPECT_EQ(sys.NaviKsn(), 1);
}

TEST_F(SettingsRecordTest, LeftoverTemporaryFileOfACrashedWriteIsHarmless) {
  ASSERT_EQ(sys.LogWrite(SampleRecord()), 0);
  FrameInstallation::WriteFile(File() + ".tmp-0123456789ab", std::string(100, 'x'));  // half a record
  R_QVRLOG read;
  ASSERT_EQ(sys.LogRead(read), 0);
  EXPECT_EQ(read, SampleRecord());
  ASSERT_EQ(sys.LogWrite(R_QVRLOG::Defaults()), 0);
  EXPECT_EQ(R_QVRLOG::Decode(FrameInstallation::ReadFile(File())), R_QVRLOG::Defaults());
}

TEST_F(SettingsRecordTest, CorruptFileFailsTheRead) {
  FrameInstallation::WriteFile(File(), std::string("\xFF\x7F", 2) + std::string(10, 'x'));
  R_QVRLOG read;
  EXPECT_EQ(sys.LogRead(read), -1);
}

TEST(SettingsRecordWithoutStartUpTest, ReadAndWriteFail) {
  FrameInstallation inst;
  CSYS sys;
  R_QVRLOG log;
  EXPECT_EQ(sys.LogRead(log), -1);
  EXPECT_EQ(sys.LogWrite(R_QVRLOG::Defaults()), -1);
}

TEST_F(SettingsRecordTest, NextStartUpNoLongerOffersTheCarryOver) {
  FrameInstallation::Set(FrameInstallation::kPrevKey, "DataPath", inst.Prev());
  FrameInstallation::WriteFile(inst.Prev() + "viveraz2020.mdb", "last year");
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_TRUE(sys.NextYearProc());
  R_QVRLOG log;
  ASSERT_EQ(sys.LogRead(log), 0);
  ASSERT_EQ(sys.Initial(), 0);
  EXPECT_FALSE(sys.NextYearProc());
}

}  // namespace
}  // namespace rudoru21
