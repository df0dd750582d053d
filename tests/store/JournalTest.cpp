#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/Database.h"
#include "store/DbError.h"
#include "store/Transaction.h"
#include "ScratchDatabase.h"

namespace rudoru21::store {
namespace {

using test::ErrorNumberOf;
using test::ScratchDatabase;

std::shared_ptr<Database> OpenWithJournal(const ScratchDatabase& scratch, bool writeAheadLog) {
  Database::OpenOptions o;
  o.password = "629";
  o.writeAheadLog = writeAheadLog;
  return Database::Open(scratch.Path(), o);
}

// The files of the folder (the data file and whatever journal, log or index
// lies beside it) that hold `text` anywhere in their bytes.
std::vector<std::string> FilesHolding(const std::string& folder, const std::string& text) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.find(text) != std::string::npos) found.push_back(entry.path().filename().string());
  }
  return found;
}

struct JournalCase {
  bool writeAheadLog;
  const char* journalMode;
  long synchronous;  // 1 NORMAL: flushed at checkpoints; 2 FULL: flushed at every commit
};

class JournalKinds : public ::testing::TestWithParam<JournalCase> {};

TEST_P(JournalKinds, OpenSetsTheJournalItsFlushesAndZeroedDeletes) {
  ScratchDatabase scratch;
  for (bool reopen : {false, true}) {  // a file switched once keeps its kind for the next opener
    auto db = OpenWithJournal(scratch, GetParam().writeAheadLog);
    EXPECT_EQ(db->Lookup("PRAGMA journal_mode").ToString(), GetParam().journalMode) << reopen;
    EXPECT_EQ(db->Lookup("PRAGMA synchronous").ToLong(), GetParam().synchronous) << reopen;
    EXPECT_EQ(db->Lookup("PRAGMA secure_delete").ToLong(), 1) << reopen;
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() + "-wal")) << "the last Close empties and removes the log";
}

// A secret written in the clear and then rewritten in its enciphered form (as
// the engine does to a value an older file kept in the clear) survives in no
// file beside the data file once the rewrite is committed and checkpointed:
// neither in the log's earlier pages nor in the page's free space.
TEST_P(JournalKinds, ASecretRewrittenInPlaceLeavesNoCopyInAnyFile) {
  const std::string secret = "123456789018";
  ScratchDatabase scratch;
  auto db = OpenWithJournal(scratch, GetParam().writeAheadLog);
  for (int i = 0; i < 20; ++i) {
    db->Execute("INSERT INTO Sample (Name, Code) VALUES (?, ?)", {Variant(std::to_string(i)), Variant(i == 7 ? secret : "")});
  }
  {
    Transaction tx(*db);
    db->Execute("UPDATE Sample SET Code = ? WHERE Code = ?", {Variant(std::string(40, 'x') + "\r"), Variant(secret)});
    db->Checkpoint();  // inside the transaction: runs at its commit
    tx.Commit();
  }
  EXPECT_EQ(FilesHolding(scratch.Folder(), secret), std::vector<std::string>{}) << "while the file is open";
  // A deleted row's content is zeroed too.
  db->Execute("INSERT INTO Sample (Name) VALUES (?)", {Variant(secret)});
  db->Execute("DELETE FROM Sample WHERE Name = ?", {Variant(secret)});
  db->Close();
  EXPECT_EQ(FilesHolding(scratch.Folder(), secret), std::vector<std::string>{}) << "after Close";
}

INSTANTIATE_TEST_SUITE_P(Journal, JournalKinds,
                         ::testing::Values(JournalCase{true, "wal", 1}, JournalCase{false, "delete", 2}),
                         [](const auto& info) { return info.param.writeAheadLog ? "WriteAheadLog" : "RollbackJournal"; });

TEST(JournalCompact, CompactingInPlaceWithALogKeepsEveryRowAndLeavesNoLog) {
  ScratchDatabase scratch;
  {
    auto db = OpenWithJournal(scratch, true);
    for (int i = 0; i < 50; ++i) db->Execute("INSERT INTO Sample (Name) VALUES (?)", {Variant(std::to_string(i))});
  }
  Database::OpenOptions o;
  o.password = "629";
  o.exclusive = true;
  o.writeAheadLog = true;
  auto db = Database::Open(scratch.Path(), o);
  db->Execute("DELETE FROM Sample WHERE ID % 2 = 0");  // the last writes are still in the log
  db->CompactInPlace(scratch.Folder() + "/compact.tmp");
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() + "-wal"));
  auto reopened = OpenWithJournal(scratch, true);
  EXPECT_EQ(reopened->Lookup("SELECT COUNT(*) FROM Sample").ToLong(), 25);
}

}  // namespace
}  // namespace rudoru21::store
