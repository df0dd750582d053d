// The common schedule contract: the three shapes over a scratch table of the
// data file, the keyed save walk, snapshot and undo, the reset of return
// state, and the resume-next helper's log and counts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/ReturnState.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "frame/mSYS.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

// A schedule record of the scratch table ScheduleT.
struct Line {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::string Name;
  Currency Amount;
  Long Unstored = 0;  // not a column

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("Amount", Amount);
  }
};

std::string EventLog() {
  std::ifstream in(SysBlock().EvLogFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr store::ScheduleTable kSingle{"ScheduleT"};
constexpr store::ScheduleTable kKeyed{"ScheduleT", "GyoNumber"};

class ScheduleContractTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    Db().Execute("CREATE TABLE ScheduleT (DecID LONG, GyoNumber LONG, Name TEXT, Amount CURRENCY)");
    mDeclarationT::Current().DeclarationID = 7;
  }
  void Store(Long decID, Long gyo, const char* name, long long amount) {
    Db().Execute("INSERT INTO ScheduleT VALUES (?, ?, ?, ?)", {Variant(decID), Variant(gyo), Variant(std::string(name)),
                                                               Variant(Currency(amount))});
  }
  std::string Stored(Long decID) {
    std::string out;
    auto rs = Db().OpenRecordset("SELECT GyoNumber, Name, Amount FROM ScheduleT WHERE DecID=? ORDER BY GyoNumber",
                                 {Variant(decID)}, store::LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) {
      out += std::to_string(rs->Value(0).ToLong()) + ":" + rs->Value(1).ToString() + "=" +
             std::to_string(CLng(rs->Value(2).ToCurrency())) + " ";
    }
    return out;
  }
};

TEST_F(ScheduleContractTest, SingleRecordCreateSaveReMove) {
  schedule::SingleRecord<Line> s("CTest", kSingle);
  EXPECT_EQ(s.Save(), 0);  // nothing loaded: DecID 0, nothing written
  EXPECT_EQ(Stored(0), "");

  Store(7, 0, "first", 10);
  Store(7, 0, "second", 20);
  Store(8, 0, "other return", 30);
  EXPECT_EQ(s.Create(), 2);
  EXPECT_EQ(s.Current().Name, "first");
  EXPECT_EQ(s.Current().DecID, 7);

  s.Current().Amount = Currency(15);
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(Stored(7), "0:first=15 ");  // the one row of the return, the extra one gone
  EXPECT_EQ(Stored(8), "0:other return=30 ");

  ASSERT_EQ(s.ReMove(), 0);
  EXPECT_EQ(Stored(7), "");
  EXPECT_EQ(s.Current().Name, "first");  // memory is kept
  EXPECT_EQ(s.Create(), 0);
  EXPECT_EQ(s.Current().Name, "");
  EXPECT_EQ(s.Current().DecID, 7);
}

TEST_F(ScheduleContractTest, FixedSlotsWalkRewritesAddsAndDeletes) {
  schedule::FixedSlots<Line, 3> s("CTest", kKeyed);
  Store(7, 3, "three", 3);
  Store(7, 1, "one", 1);
  Store(7, 1, "one again", 11);  // a line stored twice
  Store(7, 9, "beyond the slots", 9);
  EXPECT_EQ(s.Create(), 4);
  EXPECT_EQ(s.Slot(1).Name, "one");  // the first stored row of a line wins
  EXPECT_EQ(s.Slot(2).Name, "");
  EXPECT_EQ(s.Slot(2).GyoNumber, 2);
  EXPECT_EQ(s.Slot(3).Name, "three");

  s.Slot(2).Name = "two";
  ASSERT_EQ(s.Save(), 0);
  // The repeat of a slot's line is gone; a line beyond the slots, which the
  // schedule does not map, stays as it was stored.
  EXPECT_EQ(Stored(7), "1:one=1 2:two=0 3:three=3 9:beyond the slots=9 ");
  EXPECT_THROW(s.Slot(4), RuntimeError);
}

TEST_F(ScheduleContractTest, RowListKeepsTheRowsItHolds) {
  schedule::RowList<Line> s("CTest", kKeyed);
  Store(7, 2, "b", 2);
  Store(7, 1, "a", 1);
  EXPECT_EQ(s.Create(), 2);
  ASSERT_EQ(s.Rows().size(), 2u);
  EXPECT_EQ(s.Rows()[0].Name, "a");

  s.Rows().erase(s.Rows().begin());
  s.Rows().push_back(Line{0, 5, "e", Currency(5)});
  ASSERT_EQ(s.Save(), 0);
  EXPECT_EQ(Stored(7), "2:b=2 5:e=5 ");
}

TEST_F(ScheduleContractTest, AFailedSaveWritesNothingAndIsLogged) {
  schedule::FixedSlots<Line, 2> s("CBroken", {"NoSuchTable", "GyoNumber"});
  s.Clear();
  ResetSwallowedErrors();
  EXPECT_EQ(s.Save(), -1);
  EXPECT_EQ(s.Create(), -1);
  EXPECT_EQ(SwallowedErrors().failures, 2);
  const std::string log = EventLog();
  EXPECT_NE(log.find("CBroken.Save: error"), std::string::npos) << log;
  EXPECT_NE(log.find("CBroken.Create: error"), std::string::npos);
}

TEST_F(ScheduleContractTest, CloneSetAndCancelProcUndoAnEdit) {
  schedule::SingleRecord<Line> s("CTest", kSingle);
  s.Clear();
  s.Current().Amount = Currency(100);
  s.CloneSet();
  s.Current().Amount = Currency(999);
  s.CancelProc();
  EXPECT_EQ(s.Current().Amount, Currency(100));
}

TEST_F(ScheduleContractTest, ResetReturnStateBringsEveryScheduleBack) {
  schedule::SingleRecord<Line> single("CTest", kSingle);
  schedule::FixedSlots<Line, 2> slots("CTest", kKeyed);
  ReturnStateOf<Long> counter(5);
  single.Clear();
  single.Current().Name = "x";
  slots.Clear();
  slots.Slot(2).Name = "y";
  *counter = 9;

  ResetReturnState();
  EXPECT_EQ(single.Current().Name, "");
  EXPECT_EQ(single.Current().DecID, 0);
  EXPECT_EQ(slots.Slot(2).Name, "");
  EXPECT_EQ(slots.Slot(2).GyoNumber, 2);
  EXPECT_EQ(slots.Slot(2).DecID, 0);
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(mDeclarationT::DeclarationID(), 0);  // the return record is return state too
  EXPECT_EQ(slots.Save(), 0);                    // nothing to write for return 0
}

TEST_F(ScheduleContractTest, ResumeNextLogsNotBuiltApartFromFailures) {
  ResetSwallowedErrors();
  EXPECT_TRUE(ResumeNext("Test.Fine", [] {}));
  EXPECT_FALSE(ResumeNext("Test.Fails", [] { throw RuntimeError(err::kOverflow, "Overflow"); }));
  EXPECT_FALSE(ResumeNext("Test.Missing", [] { RaiseNotBuilt("CMissing.Calc"); }));
  EXPECT_EQ(NotBuilt("CStub.Reflect"), -1);
  EXPECT_EQ(SwallowedErrors().failures, 1);
  EXPECT_EQ(SwallowedErrors().notBuilt, 2);
  const std::string log = EventLog();
  EXPECT_NE(log.find("Test.Fails: error 6 Overflow"), std::string::npos) << log;
  EXPECT_NE(log.find("not built: Test.Missing (445)"), std::string::npos);
  EXPECT_NE(log.find("not built: CStub.Reflect"), std::string::npos);
}

}  // namespace
}  // namespace rudoru21
