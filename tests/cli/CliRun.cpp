#include "CliRun.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestData.h"
#include "support/TestRegistry.h"

namespace rudoru21::test {

namespace {

std::string ShellQuoted(const std::string& s) {
  std::string q(1, '\'');
  for (char c : s) {
    if (c == '\'') {
      q.append("'\\''");
    } else {
      q.push_back(c);
    }
  }
  q.push_back('\'');
  return q;
}

}  // namespace

std::int64_t QueryNumber(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::int64_t value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      value = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

std::string QueryText(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      if (text != nullptr) value.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) {
  const std::string folder = MakeTempFolder();
  const std::string in = folder + "/in", out = folder + "/out", err = folder + "/err";
  std::ofstream(in, std::ios::binary) << input;
  std::string command = ShellQuoted(CliPath());
  for (const std::string& a : args) {
    command.push_back(' ');
    command.append(ShellQuoted(a));
  }
  for (const auto& [redirect, file] : {std::pair{" <", &in}, std::pair{" >", &out}, std::pair{" 2>", &err}}) {
    command.append(redirect);
    command.append(ShellQuoted(*file));
  }
  const int status = std::system(command.c_str());
  CliResult r;
  r.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = FileBytes(out);
  r.err = FileBytes(err);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return r;
}

std::string ExamplePath(const std::string& name) {
  return std::filesystem::weakly_canonical(TestDataPath("../../examples/" + name)).string();
}

}  // namespace rudoru21::test
