#include <gtest/gtest.h>

#include <string>

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "store/Database.h"
#include "support/DataFileTest.h"
#include "taxpayers/CMyNumberT.h"

namespace rudoru21 {
namespace {

class MyNumberStoreTest : public test::DataFileTest {
 protected:
  std::string StoredValue(const std::string& id) {
    store::Database::OpenOptions open;
    open.password = MyNumPassPhrase();
    auto sub = store::Database::Open(CSYS().MyNumDir() + kSubDataFileName, open);
    const Variant v = sub->Lookup("SELECT MyNumVal FROM MyNumInfo WHERE MyNumID = ?", {Variant(id)});
    sub->Close();
    return v.IsNull() ? std::string() : v.ToString();
  }
};

TEST_F(MyNumberStoreTest, SaveOfANewEntryKeepsOnlyTheEncipheredText) {
  std::string id;
  {
    CMyNumberT store;
    store.SetMyNumID("");
    store.SetMyNumVal("123456789018");
    ASSERT_EQ(store.Save(), 0);
    id = store.MyNumID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(store.MyNumVal(), "123456789018") << "the enciphered text after Save";
    EXPECT_EQ(store.MyNumVal(), StoredValue(id));
  }
  EXPECT_EQ(StoredValue(id).find("123456789018"), std::string::npos);
  CMyNumberT store;
  store.SetMyNumID(id);
  store.SetMyNumVal("stale");
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), "123456789018");
}

TEST_F(MyNumberStoreTest, ReadOfAnUnknownIDLeavesBothFieldsEmpty) {
  CMyNumberT store;
  store.SetMyNumID("0123456789ABCDEF0123456789ABCDEF' OR '1'='1");
  store.SetMyNumVal("stale");
  EXPECT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumID(), "");
  EXPECT_EQ(store.MyNumVal(), "");
}

TEST_F(MyNumberStoreTest, ReMoveWithAnEmptyIDDeletesNothing) {
  CMyNumberT store;
  store.SetMyNumID("");
  store.SetMyNumVal("123456789018");
  ASSERT_EQ(store.Save(), 0);
  const std::string id = store.MyNumID();
  store.SetMyNumID("");
  EXPECT_EQ(store.ReMove(), 0);
  store.SetMyNumID(id);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), "123456789018");
  EXPECT_EQ(store.ReMove(), 0);
  EXPECT_EQ(StoredValue(id), "");
}

TEST_F(MyNumberStoreTest, DataIDIsKeptInTheSubDatabase) {
  CMyNumberT store;
  EXPECT_EQ(store.GetDataID(), "");
  EXPECT_EQ(store.SetDataID("file-1"), 0);
  EXPECT_EQ(store.SetDataID("file-2"), 0);
  EXPECT_EQ(store.GetDataID(), "file-2");
}

}  // namespace
}  // namespace rudoru21
