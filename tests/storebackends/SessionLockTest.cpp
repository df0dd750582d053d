#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "store/Database.h"
#include "store/DbError.h"
#include "support/ErrorNumber.h"
#include "Backends.h"

namespace rudoru21::store {
namespace {

using rudoru21::test::ErrorNumberOf;
using test::FileBackend;
using test::SampleData;
using test::ServerBackend;

// A child process that opens the data, takes session lock `key`, reports
// whether it got it through `report`, and then waits to be killed.
pid_t HoldInChild(const std::string& path, long long key, int report) {
  const pid_t child = fork();
  if (child != 0) return child;
  char got = 'n';
  std::shared_ptr<Database> db;
  try {
    Database::OpenOptions o;
    o.password = "629";
    db = Database::Open(path, o);
    got = db->TakeSessionLock(key) ? 'y' : 'n';
    if (write(report, &got, 1) != 1) _exit(2);
    pause();
  } catch (...) {
    got = 'e';
    if (write(report, &got, 1) != 1) _exit(2);
  }
  _exit(0);
}

char ReadReport(int fd) {
  char c = '?';
  return read(fd, &c, 1) == 1 ? c : '?';
}

void Kill(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// The server notices a dropped connection when its session next looks, a
// moment after the kill: wait for that, never for long.
bool BecomesFree(Database& db, long long key) {
  for (int i = 0; i < 500; ++i) {
    if (db.SessionLockIsFree(key)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(SessionLocks, AKilledHolderFreesItsLockAndOnlyOneOfManyTakesIt) {
  SampleData<ServerBackend> data;
  auto db = data.Open();
  ASSERT_TRUE(db->KeepsSessionLocks());
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);

  // Several processes race for the same key: exactly one holds it.
  std::vector<pid_t> racers;
  for (int i = 0; i < 4; ++i) racers.push_back(HoldInChild(data.Path(), 42, pipeEnds[1]));
  std::string reports;
  for (std::size_t i = 0; i < racers.size(); ++i) reports += ReadReport(pipeEnds[0]);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 'y'), 1) << reports;
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 'n'), 3) << reports;
  EXPECT_FALSE(db->SessionLockIsFree(42));
  EXPECT_FALSE(db->TakeSessionLock(42));
  EXPECT_TRUE(db->SessionLockIsFree(43));  // other keys are untouched

  // kill -9 of every racer, the holder among them, frees the key.
  for (pid_t child : racers) Kill(child);
  EXPECT_TRUE(BecomesFree(*db, 42));
  EXPECT_TRUE(db->TakeSessionLock(42));
  EXPECT_FALSE(db->SessionLockIsFree(42));  // held by this connection now
  db->ReleaseSessionLock(42);
  EXPECT_TRUE(db->SessionLockIsFree(42));
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

TEST(SessionLocks, AFileKeepsNone) {
  SampleData<FileBackend> data;
  auto db = data.Open();
  EXPECT_FALSE(db->KeepsSessionLocks());
  EXPECT_FALSE(db->TakeSessionLock(1));
}

// An exclusive open of data on a server is held by the connection too: a
// killed exclusive opener lets the others in.
TEST(SessionLocks, AKilledExclusiveOpenerFreesTheData) {
  SampleData<ServerBackend> data;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    char got = 'e';
    std::shared_ptr<Database> held;
    try {
      Database::OpenOptions o;
      o.password = "629";
      o.exclusive = true;
      held = Database::Open(data.Path(), o);
      got = 'y';
    } catch (...) {
      got = 'e';  // reported to the parent below
    }
    if (write(pipeEnds[1], &got, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  ASSERT_EQ(ReadReport(pipeEnds[0]), 'y');
  EXPECT_EQ(ErrorNumberOf([&] { data.Open(); }), dberr::kFileInUse);
  Kill(child);
  std::shared_ptr<Database> db;
  for (int i = 0; i < 500 && !db; ++i) {
    try {
      db = data.Open();
    } catch (const RuntimeError& e) {
      ASSERT_EQ(e.Number(), dberr::kFileInUse);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  EXPECT_TRUE(db);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

}  // namespace
}  // namespace rudoru21::store
