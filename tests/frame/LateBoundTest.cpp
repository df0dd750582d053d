// Members of the factory's classes reached by name with converted arguments,
// as `serve` and other late-bound callers reach them.
#include "frame/LateBound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rudoru21.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

using Args = std::vector<LateBoundValue>;

// The engine error number a late-bound call raised, or 0.
long ErrorOf(AutomationObject& object, const std::string& name, Args args) {
  try {
    CallByName(object, name, args);
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

class LateBoundTest : public test::DataFileTest {};

TEST(LateBoundReach, EveryRegisteredClassHasItsMembers) {
  const std::vector<std::string> classes = RegisteredClassNames();
  ASSERT_FALSE(classes.empty());
  for (const std::string& name : classes) {
    const auto object = CreateObject(name);
    EXPECT_FALSE(MemberNames(*object).empty()) << name;
  }
  const auto form = CreateObject("RUDORU21.CSK_SinkokusyoT");
  EXPECT_TRUE(HasMemberNamed(*form, "SinkokuA"));
  EXPECT_TRUE(HasMemberNamed(*form, "setsinkokua")) << "names ignore case";
  // Members declared through macros and inherited from a base are there too.
  EXPECT_TRUE(HasMemberNamed(*CreateObject("CJyutakuKojyo1"), "SetTZandaka"));
  EXPECT_TRUE(HasMemberNamed(*CreateObject("CKS_NSyusiT"), "Create"));
}

TEST_F(LateBoundTest, PropertiesConvertTheirValuesStrictly) {
  const auto taxpayer = CreateObject("CKumiaiT");
  Args date{Variant("1980-06-15")};
  CallByName(*taxpayer, "SetBirthDay", date);
  Args none;
  const LateBoundValue birthday = CallByName(*taxpayer, "BirthDay", none).value;
  EXPECT_EQ(birthday.value, Variant(Date::FromYmd(1980, 6, 15)));

  struct Case {
    const char* member;
    Variant value;
    long error;  // 0 accepted, 13 refused
  };
  const Case cases[] = {
      {"SetKumiaiNo", Variant("1001"), 0},       {"SetKumiaiNo", Variant(Long{1001}), 13},
      {"SetBirthDay", Variant("1980/06/15"), 13}, {"SetBirthDay", Variant("1980-02-30"), 13},
      {"SetBirthDay", Variant::Null(), 0},        {"SetB_Type", Variant(true), 13},
      {"SetB_Type", Variant(1.5), 13},            {"SetB_Type", Variant(2.0), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(*taxpayer, c.member, {c.value}), c.error) << c.member << " " << c.value.ToString();
  }
  Args none2;
  EXPECT_EQ(CallByName(*taxpayer, "BirthDay", none2).value.value, Variant(Date())) << "Null is the zero date";
}

TEST_F(LateBoundTest, AmountsKeepEveryFractionOfAYen) {
  const auto form = CreateObject("CSK_SinkokusyoT");
  const auto& amountOf = [&](Long line) {
    Args args{Variant(line)};
    return CallByName(*form, "SinkokuBun", args).value.value.ToCurrency();
  };
  // Third-table rows store amounts as given; a decimal text is exact.
  Args text{Variant(Long{1}), Variant("123456789012.3456")};
  CallByName(*form, "SetSinkokuBun", text);
  EXPECT_EQ(amountOf(1), Currency::Parse("123456789012.3456"));
  EXPECT_EQ(ErrorOf(*form, "SetSinkokuBun", {Variant(Long{1}), Variant("12,000")}), err::kTypeMismatch);
}

TEST_F(LateBoundTest, FormsAreChosenByArgumentCountAndDefaultsMayBeLeftOut) {
  const auto declaration = CreateObject("CDeclarationT");
  Args property{Variant(true)};
  EXPECT_TRUE(CallByName(*declaration, "SetUsedFlg", property).value.value.IsEmpty()) << "the setter gives nothing";
  Args method{Variant(Long{0}), Variant(false)};
  EXPECT_EQ(CallByName(*declaration, "SetUsedFlg", method).value.value.Type(), VarType::Long) << "the method's result";
  EXPECT_EQ(ErrorOf(*declaration, "SetUsedFlg", {Variant(Long{1}), Variant(false), Variant(false)}),
            err::kWrongArgumentCount);
  EXPECT_EQ(ErrorOf(*declaration, "NoSuchMember", {}), err::kNoSuchMember);
}

TEST_F(LateBoundTest, ByReferenceArgumentsComeBackAndObjectsPassAsObjects) {
  const auto sys = CreateObject("CSYS");
  Args enc{Variant("123456789018"), Variant()};
  LateBoundResult r = CallByName(*sys, "EncRoderCode", enc);
  ASSERT_TRUE(r.hasOutputs);
  ASSERT_TRUE(r.value.value.ToBool());
  const std::string ciphered = enc[1].value.ToString();
  EXPECT_NE(ciphered, "123456789018");
  Args dec{Variant(ciphered), Variant()};
  CallByName(*sys, "DecRoderCode", dec);
  EXPECT_EQ(dec[1].value.ToString(), "123456789018");

  const auto db = CreateObject("CDB");
  Args withSys{LateBoundValue(sys.get())};
  EXPECT_EQ(CallByName(*db, "Initial", withSys).value.value.ToLong(), 0);
  const auto other = CreateObject("CGroupT");
  EXPECT_EQ(ErrorOf(*db, "Initial", {LateBoundValue(other.get())}), err::kTypeMismatch);
}

TEST_F(LateBoundTest, WhatTheMemberRaisesPassesThrough) {
  const auto sys = CreateObject("CSYS");
  EXPECT_EQ(ErrorOf(*sys, "RoderCheckDigit", {Variant("12345678901x")}), err::kTypeMismatch);
  Args digits{Variant("123456789018")};
  EXPECT_EQ(CallByName(*sys, "RoderCheckDigit", digits).value.value.ToLong(), 0);
}

}  // namespace
}  // namespace rudoru21
