#include <gtest/gtest.h>

#include <string>

#include "taxpayers/KumiaiNoFormat.h"

namespace rudoru21 {
namespace {

struct FormatCase {
  std::string input;
  std::string zeroSuppress;
  std::string zeroFull;
  std::string spaceFull;
};

TEST(KumiaiNoFormat, FormatsInTwelvePlaces) {
  const FormatCase cases[] = {
      FormatCase{"123", "123", "000000000123", "         123"},
      FormatCase{"00123", "123", "000000000123", "         123"},
      FormatCase{"000", "", "000000000000", "            "},
      FormatCase{"", "", "", "            "},
      FormatCase{"1234567890123", "1234567890123", "1234567890123", "1234567890123"},
      // Twenty digits: no loss through binary floating point.
      FormatCase{"98765432109876543210", "98765432109876543210", "98765432109876543210", "98765432109876543210"},
      FormatCase{" 42 ", "42", "000000000042", "          42"},
      FormatCase{"12.5", "13", "000000000013", "          13"},
      FormatCase{"-7", "-7", "-000000000007", "          -7"},
      FormatCase{"1E3", "1000", "000000001000", "        1000"},
      // Not numbers: passed through, and only aligned by SpaceFull.
      FormatCase{"A12", "A12", "A12", "         A12"},
      FormatCase{"True", "True", "True", "        True"},
      FormatCase{"山田", "山田", "山田", "          山田"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    EXPECT_EQ(kumiaino::ZeroSuppress(c.input), c.zeroSuppress);
    EXPECT_EQ(kumiaino::ZeroFull(c.input), c.zeroFull);
    EXPECT_EQ(kumiaino::SpaceFull(c.input), c.spaceFull);
  }
}

}  // namespace
}  // namespace rudoru21
