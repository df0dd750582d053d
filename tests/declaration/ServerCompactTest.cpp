// Compacting shared data kept on a server: in place, under the exclusive
// lock of the data, refused while another opener holds it.
#include "declaration/DeclarationFixture.h"

namespace rudoru21::test {
namespace {

class ServerCompactTest : public LanDeclarationFixture {
 protected:
  bool DataOnServer() const override { return true; }
};

TEST_F(ServerCompactTest, KeepsTheRowsAndWaitsForTheLastOtherOpener) {
  const Long id = AddReturnRow(5, 2021);
  auto other = OpenFile(install_->DataFile());
  CDB().DBClose();
  EXPECT_EQ(CDB().DBCompact(), -1) << "another opener holds the data";
  other->Close();
  ASSERT_EQ(CDB().DBCompact(), 0);
  OpenDataFile();
  EXPECT_EQ(Column(id, "KumiaiID").ToLong(), 5);
}

}  // namespace
}  // namespace rudoru21::test
