#include <gtest/gtest.h>

#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"
#include "ScratchDatabase.h"

namespace rudoru21::store {
namespace {

using test::ScratchDatabase;

class TransferFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = scratch_.Open();
    db_->Execute("INSERT INTO Sample (Name) VALUES ('seed')");
  }
  // Writes through the rule into a fresh row and returns typeof || ':' || value of the column.
  std::string Stored(const std::string& column, Variant value) {
    auto rs = db_->OpenRecordset("SELECT * FROM Sample");
    rs->AddNew();
    EXPECT_EQ(TransferField(*rs, column, value, TransferDirection::Write), 0);
    rs->Update();
    rs->Close();
    return db_->Lookup("SELECT typeof(" + column + ") || ':' || ifnull(" + column +
                       ", '') FROM Sample ORDER BY ID DESC LIMIT 1")
        .ToString();
  }

  ScratchDatabase scratch_;
  std::shared_ptr<Database> db_;
};

TEST_F(TransferFieldTest, WriteFollowsTheColumnType) {
  EXPECT_EQ(Stored("Name", Variant("text")), "text:text");
  EXPECT_EQ(Stored("Name", Variant(std::string())), "null:");    // zero-length allowed: Null
  EXPECT_EQ(Stored("Code", Variant(std::string())), "text: ");   // not allowed: one space
  EXPECT_EQ(Stored("Code", Variant("x")), "text:x");
  EXPECT_EQ(Stored("Day", Variant(Date())), "null:");            // date 0: Null
  EXPECT_EQ(Stored("Day", Variant(Date::FromYmd(2021, 12, 31))), "text:2021-12-31 00:00:00");
  EXPECT_EQ(Stored("Count", Variant(Long{0})), "integer:0");     // other columns: the value
  EXPECT_EQ(Stored("Amount", Variant(Currency(0))), "integer:0");
}

TEST_F(TransferFieldTest, ReadGivesEmptyTextOrZeroForNull) {
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  std::string code = "old";
  Long count = 5;
  Currency amount = 5;
  Date day = Date::FromYmd(2000, 1, 1);
  Boolean flag = true;
  EXPECT_EQ(TransferField(*rs, "Code", code, TransferDirection::Read), 0);
  EXPECT_EQ(TransferField(*rs, "Count", count, TransferDirection::Read), 0);
  EXPECT_EQ(TransferField(*rs, "Amount", amount, TransferDirection::Read), 0);
  EXPECT_EQ(TransferField(*rs, "Day", day, TransferDirection::Read), 0);
  EXPECT_EQ(TransferField(*rs, "Flag", flag, TransferDirection::Read), 0);
  EXPECT_EQ(code, "");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(amount, Currency(0));
  EXPECT_TRUE(day.IsZero());
  EXPECT_FALSE(flag);
  Variant v = Variant("old");
  TransferField(*rs, "Code", v, TransferDirection::Read);
  EXPECT_EQ(v, Variant(std::string()));
}

TEST_F(TransferFieldTest, FailuresLeaveTheMemberAlone) {
  auto rs = db_->OpenRecordset("SELECT * FROM Sample");
  Long member = 7;
  EXPECT_EQ(TransferField(*rs, "NoSuchColumn", member, TransferDirection::Read), -1);
  Long name = 3;
  EXPECT_EQ(TransferField(*rs, "Name", name, TransferDirection::Read), -1);  // "seed" is no number
  EXPECT_EQ(name, 3);
  EXPECT_EQ(member, 7);
  rs->Edit();
  EXPECT_EQ(TransferField(*rs, "NoSuchColumn", member, TransferDirection::Write), -1);
  std::string text = "not a number";
  EXPECT_EQ(TransferField(*rs, "Count", text, TransferDirection::Write), -1);
  rs->CancelUpdate();
  EXPECT_EQ(TransferField(*rs, "Count", member, TransferDirection::Write), -1);  // not editing
}

}  // namespace
}  // namespace rudoru21::store
