#include "CliRun.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

std::map<std::string, std::string> TableContents(const std::string& file) {
  std::map<std::string, std::string> tables;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return tables;
  }
  std::vector<std::string> names;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  }
  sqlite3_finalize(st);
  for (const std::string& name : names) {
    std::string rows;
    const std::string sql = "SELECT * FROM \"" + name + "\"";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
          const unsigned char* text = sqlite3_column_text(st, c);
          if (text == nullptr) {
            rows.append("NULL");
          } else {
            rows.push_back('\'');
            rows.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
            rows.push_back('\'');
          }
          rows.push_back(c + 1 < sqlite3_column_count(st) ? '|' : '\n');
        }
      }
    }
    sqlite3_finalize(st);
    tables[name] = rows;
  }
  sqlite3_close(db);
  return tables;
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) {
  const std::string folder = MakeTempFolder();
  const std::string in = folder + "/in";
  std::ofstream(in, std::ios::binary) << input;
  CliResult r = RunCliReading(args, in);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return r;
}

CliResult RunCliReading(const std::vector<std::string>& args, const std::string& in) {
  const std::string folder = MakeTempFolder();
  const std::string out = folder + "/out", err = folder + "/err";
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

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ExamplePath("salaried.json")).parent_path())) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExampleRunBefore(const std::string& name) { return name == "business_amended.json" ? "business.json" : ""; }

}  // namespace rudoru21::test
