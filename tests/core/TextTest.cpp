#include "core/Text.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/RuntimeError.h"

namespace rudoru21 {
namespace {

using namespace text;

// "a", a kanji, an emoji outside the BMP (two UTF-16 units) and "b": 5 units.
const std::string kMixed = "a漢😀b";

TEST(Text, LengthsCountUtf16Units) {
  struct Case {
    const char* text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"漢字", 2}, {"ｶﾀｶﾅ", 4}, {"😀", 2}, {"a漢😀b", 5}, {"髙橋①", 3}, {"\xff", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Len(c.text), c.units);
    EXPECT_EQ(ToUtf16(c.text).size(), c.units);
  }
}

TEST(Text, CutsNeverSplitASurrogatePair) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {Left(kMixed, 0), ""},
      {Left(kMixed, 2), "a漢"},
      {Left(kMixed, 3), "a漢"},  // the cut would fall inside the emoji
      {Left(kMixed, 4), "a漢😀"},
      {Left(kMixed, 99), "a漢😀b"},
      {Right(kMixed, 1), "b"},
      {Right(kMixed, 2), "😀b"},  // cut before the pair
      {Right(kMixed, 3), "😀b"},
      {Right(kMixed, 4), "漢😀b"},
      {Right(kMixed, 99), "a漢😀b"},
      {Mid(kMixed, 2), "漢😀b"},
      {Mid(kMixed, 3), "😀b"},
      {Mid(kMixed, 4), "😀b"},
      {Mid(kMixed, 6), ""},
      {Mid(kMixed, 99), ""},
      {Mid(kMixed, 2, 1), "漢"},
      {Mid(kMixed, 2, 2), "漢"},
      {Mid(kMixed, 2, 3), "漢😀"},
      {Mid(kMixed, 3, 2), "😀"},
      {Mid(kMixed, 5, 9), "b"},
      {Mid(kMixed, 1, 0), ""},
      {Mid(kMixed, 1, SIZE_MAX), "a漢😀b"},
      {Mid("東京都千代田区", 4, 3), "千代田"},
      {Left("ｶﾀｶﾅ", 2), "ｶﾀ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected);
  }
  EXPECT_THROW(Mid(kMixed, 0), RuntimeError);
  EXPECT_THROW(Mid(kMixed, 0, 1), RuntimeError);
}

TEST(Text, InStrCountsUtf16Positions) {
  EXPECT_EQ(InStr(kMixed, "a"), 1u);
  EXPECT_EQ(InStr(kMixed, "漢"), 2u);
  EXPECT_EQ(InStr(kMixed, "😀"), 3u);
  EXPECT_EQ(InStr(kMixed, "b"), 5u);
  EXPECT_EQ(InStr(kMixed, "c"), 0u);
  EXPECT_EQ(InStr(4, kMixed, "b"), 5u);
  EXPECT_EQ(InStr(4, kMixed, "😀"), 0u);  // starts inside the pair
  EXPECT_EQ(InStr(5, kMixed, "b"), 5u);
  EXPECT_EQ(InStr(6, kMixed, "b"), 0u);
  EXPECT_EQ(InStr(1, kMixed, ""), 1u);
  EXPECT_EQ(InStr(6, kMixed, ""), 6u);
  EXPECT_EQ(InStr(7, kMixed, ""), 0u);
  EXPECT_EQ(InStr("東京都千代田区千代田", "千代田"), 4u);
  EXPECT_EQ(InStr(5, "東京都千代田区千代田", "千代田"), 8u);
  EXPECT_EQ(InStr("ABC", "b"), 0u);  // binary comparison
  EXPECT_THROW(InStr(0, kMixed, "a"), RuntimeError);
}

TEST(Text, TrimsRemoveOnlyAsciiSpaces) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("\u3000漢字\u3000"), "\u3000漢字\u3000");  // ideographic spaces stay
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(LTrim(""), "");
  EXPECT_EQ(RTrim(" "), "");
}

TEST(Text, Utf16RoundTrips) {
  const std::u16string units = ToUtf16(kMixed);
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[2], 0xD83D);
  EXPECT_EQ(units[3], 0xDE00);
  EXPECT_EQ(FromUtf16(units), kMixed);
  EXPECT_EQ(FromUtf16(u"\xD83D"), "\uFFFD");  // a lone surrogate
  EXPECT_EQ(FromUtf16(std::u16string{u'a', char16_t(0xDE00), u'b'}), "a\uFFFDb");
  EXPECT_EQ(ToUtf16("a\xff" "b"), u"a\uFFFDb");
  EXPECT_EQ(ToUtf16("\xe6\xbc"), u"\uFFFD\uFFFD");  // truncated sequence
  EXPECT_EQ(ToUtf16("\xed\xa0\xbd"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
}

TEST(Text, Cp932HoldsJapaneseText) {
  struct Case {
    const char* utf8;
    const char* cp932;
  };
  const Case cases[] = {
      {"漢字", "\x8a\xbf\x8e\x9a"},
      {"ｶﾀｶﾅ", "\xb6\xc0\xb6\xc5"},
      {"髙", "\xfb\xfc"},
      {"①", "\x87\x40"},
      {"～", "\x81\x60"},
      {"ABC 123", "ABC 123"},
      {"山田　太郎", "\x8eR\x93\x63\x81\x40\x91\xbe\x98Y"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToCp932(c.utf8), c.cp932);
    EXPECT_EQ(FromCp932(c.cp932), c.utf8);
    EXPECT_EQ(LenCp932(c.utf8), std::string(c.cp932).size());
  }
}

TEST(Text, Cp932ReplacesWhatItCannotHold) {
  EXPECT_EQ(ToCp932("😀"), "?");
  EXPECT_EQ(ToCp932("a😀😀b"), "a??b");
  EXPECT_EQ(ToCp932("漢😀字"), "\x8a\xbf?\x8e\x9a");
  EXPECT_EQ(ToCp932("é"), "?");
  EXPECT_EQ(ToCp932("a\xff" "b"), "a?b");  // malformed UTF-8
  EXPECT_EQ(LenCp932("a😀"), 2u);
  // A long text crosses the converter's internal buffer.
  std::string longText;
  std::string longExpected;
  for (int i = 0; i < 2000; ++i) {
    longText += "漢😀a";
    longExpected += "\x8a\xbf?a";
  }
  EXPECT_EQ(ToCp932(longText), longExpected);
  EXPECT_EQ(FromCp932(longExpected), [&] {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "漢?a";
    return s;
  }());
}

TEST(Text, InvalidCp932BecomesReplacementCharacters) {
  EXPECT_EQ(FromCp932("\x80"), "\uFFFD");
  EXPECT_EQ(FromCp932("a\x81"), "a\uFFFD");                  // lead byte at the end
  EXPECT_EQ(FromCp932("\x81 b"), "\uFFFD b");                // bad trail byte kept as text
  EXPECT_EQ(FromCp932("\xeb\x40x"), "\uFFFD@x");             // unassigned pair
  EXPECT_EQ(FromCp932("\x8a\xbf\x80\x8e\x9a"), "漢\uFFFD字");
}

TEST(Text, ConversionsWorkOnEveryThread) {
  std::string fromThread;
  std::thread worker([&] { fromThread = FromCp932(ToCp932("髙橋①")); });
  worker.join();
  EXPECT_EQ(fromThread, "髙橋①");
  EXPECT_EQ(FromCp932(ToCp932("髙橋①")), "髙橋①");
}

TEST(Text, ReplaceSubstitutesEveryOccurrence) {
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("a,b,,c", ",", ""), "abc");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("", "a", "x"), "");
  EXPECT_EQ(Replace("東京都千代田区", "千代田", "中央"), "東京都中央区");
  EXPECT_EQ(Replace("it's", "'", "''"), "it''s");
}

TEST(Text, EscapeControlsMakesWhatActsOnATerminalVisible) {
  struct Case {
    std::string in, visible, json;
  } cases[] = {
      {"山田 太郎", "山田 太郎", "山田 太郎"},
      {"\x1b[31m赤", "\\x1B[31m赤", "\\u001b[31m赤"},
      {"a\rb\nc\td", "a\\x0Db\\x0Ac\\x09d", "a\\u000db\\u000ac\\u0009d"},
      {std::string("nul\0x", 5), "nul\\x00x", "nul\\u0000x"},
      {"del\x7f", "del\\x7F", "del\\u007f"},
      {"csi\xc2\x9b" "2J", "csi\\x9B2J", "csi\\u009b2J"},
      {"\xe2\x80\xae" "cod.exe", "\\u202Ecod.exe", "\\u202ecod.exe"},      // right-to-left override
      {"\xe2\x81\xa7" "x" "\xe2\x81\xa9", "\\u2067x\\u2069", "\\u2067x\\u2069"},  // isolates
      {"\xe2\x80\x8f\xe2\x80\x8b\xef\xbb\xbf", "\\u200F\\u200B\\uFEFF", "\\u200f\\u200b\\ufeff"},
      {"bad\xff", "bad\\xFF", "bad\\u00ff"},
      {"山\xe5\xb1", "山\\xE5\\xB1", "山\\u00e5\\u00b1"},  // a kanji cut short
      {"山\xe5" "a\xb1", "山\\xE5a\\xB1", "山\\u00e5a\\u00b1"},
      {"é ü ①", "é ü ①", "é ü ①"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeControls(c.in), c.visible) << c.visible;
    EXPECT_EQ(EscapeControls(c.in, EscapeStyle::Json), c.json) << c.json;
  }
}

TEST(Text, CaseChangesLettersOnly) {
  EXPECT_EQ(UCase("abc xyz ａｂｃ àé ωя ё"), "ABC XYZ ＡＢＣ ÀÉ ΩЯ Ё");
  EXPECT_EQ(LCase("ABC ＡＢＣ ÀÉ ΩЯ Ё"), "abc ａｂｃ àé ωя ё");
  // Kana, kanji, digits, ÷ and × and bytes that are not UTF-8 stay as they are.
  EXPECT_EQ(UCase("山田たろう１２×÷"), "山田たろう１２×÷");
  EXPECT_EQ(LCase(std::string("A\xff")), std::string("a\xff"));
}

TEST(Text, CodePointsRoundTrip) {
  const std::string text = "山田\xF0\x9F\x98\x80" "a";
  EXPECT_EQ(ToCodePoints(text), (std::u32string{U'山', U'田', U'\U0001F600', U'a'}));
  EXPECT_EQ(FromCodePoints(ToCodePoints(text)), text);
}

}  // namespace
}  // namespace rudoru21
