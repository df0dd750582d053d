#include "frame/ClassFactory.h"

#include <gtest/gtest.h>

namespace rudoru21 {
namespace {

// A schedule with every late-bound member kind: Long, Variant and void results,
// a property setter, and a member that raises.
struct FakeSchedule {
  static inline int creates = 0;
  static inline Currency base;
  Long Create() { return ++creates; }
  Variant Save() { return Variant(Long{3}); }
  void Reflect() {}
  Long ReMove() { throw RuntimeError(3146, "engine error"); }
  void SetGokeiSyotoku(Currency v) { base = v; }
};

struct NoOperations {};

TEST(ClassFactoryTest, CreatesByRegisteredNameWithOrWithoutPrefixAnyCase) {
  RegisterClass<FakeSchedule>("CFakeT");
  ASSERT_TRUE(IsClassRegistered("RUDORU21.CFakeT"));
  ASSERT_TRUE(IsClassRegistered("rudoru21.cfaket"));
  ASSERT_TRUE(IsClassRegistered("CFakeT"));
  auto obj = CreateObject("RUDORU21.CFakeT");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->ClassName(), "CFakeT");
  EXPECT_EQ(obj->Create(), 1);
  EXPECT_EQ(CreateObject("rudoru21.CFAKET")->Create(), 2);
}

TEST(ClassFactoryTest, UnknownNameRaises429) {
  EXPECT_FALSE(IsClassRegistered("RUDORU21.CNoSuchT"));
  try {
    CreateObject("RUDORU21.CNoSuchT");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), err::kCannotCreateObject);
  }
}

TEST(ClassFactoryTest, ConvertsResultsAndPassesErrorsThrough) {
  RegisterClass<FakeSchedule>("CFakeT");
  auto obj = CreateObject("RUDORU21.CFakeT");
  EXPECT_EQ(obj->Save(), 3);
  EXPECT_EQ(obj->Invoke("Reflect"), 0);
  try {
    obj->ReMove();
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 3146);
  }
  obj->Let("GokeiSyotoku", Variant(Currency(1234567)));
  EXPECT_EQ(FakeSchedule::base, Currency(1234567));
  ASSERT_NE(obj->As<FakeSchedule>(), nullptr);
  EXPECT_EQ(obj->As<NoOperations>(), nullptr);
}

TEST(ClassFactoryTest, MissingMemberRaises438) {
  RegisterClass<NoOperations>("CEmptyT");
  auto obj = CreateObject("RUDORU21.CEmptyT");
  for (const char* member : {"Create", "Save", "ReMove", "MasterCreate", "NotAMember"}) {
    try {
      obj->Invoke(member);
      FAIL() << member;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), err::kNoSuchMember) << member;
    }
  }
  EXPECT_THROW(obj->Let("Sosyotoku", Variant(Currency(1))), RuntimeError);
}

TEST(ClassFactoryTest, LaterRegistrationReplacesEarlier) {
  RegisterClass<NoOperations>("CFakeT");
  RegisterClass<FakeSchedule>("CFakeT");
  EXPECT_NO_THROW(CreateObject("RUDORU21.CFakeT")->Create());
}

}  // namespace
}  // namespace rudoru21
