#pragma once
// The two places a data file can live, as fixtures of one typed suite: a
// local SQLite file, and a database on the test cluster.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "store/Database.h"
#include "store/ScratchDatabase.h"
#include "support/ServerDatabase.h"
#include "support/TestRegistry.h"

namespace rudoru21::store::test {

// The tables of ScratchDatabase, and a unique index to break.
inline constexpr const char* kUniqueLabels = "CREATE UNIQUE INDEX Other_Label ON Other (Label);";

class FileBackend {
 public:
  static constexpr const char* kName = "File";
  FileBackend() : folder_(rudoru21::test::MakeTempFolder()), path_(folder_ + "/scratch.mdb") {}
  ~FileBackend() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::string& Path() const { return path_; }
  // A data file path that does not exist.
  std::string MissingPath() const { return folder_ + "/none.mdb"; }

 private:
  std::string folder_;
  std::string path_;
};

class ServerBackend {
 public:
  static constexpr const char* kName = "Server";
  const std::string& Path() const { return database_.Uri(); }
  std::string MissingPath() const {
    return "postgresql:///rudoru21_no_such_database?host=" + rudoru21::test::TestClusterHost() + "&user=postgres";
  }

 private:
  rudoru21::test::ServerDatabase database_;
};

// A data file holding the sample tables, on backend B.
template <typename B>
class SampleData {
 public:
  using BackendType = B;
  explicit SampleData(std::optional<std::string> password = "629") {
    auto db = Database::Create(backend_.Path(), FileProperties{"scratch", "2021", std::move(password), "1"});
    db->ExecuteScript(ScratchDatabase::kSampleTable);
    db->ExecuteScript(kUniqueLabels);
    db->Close();
  }
  const B& Backend() const { return backend_; }
  const std::string& Path() const { return backend_.Path(); }

  std::shared_ptr<Database> Open(bool exclusive = false, std::optional<std::string> password = "629",
                                 int busyTimeoutMs = 5000) const {
    Database::OpenOptions o;
    o.exclusive = exclusive;
    o.password = std::move(password);
    o.busyTimeoutMs = busyTimeoutMs;
    return Database::Open(backend_.Path(), o);
  }

 private:
  B backend_;
};

// The two backends of a typed suite, named File and Server in test names.
using Backends = ::testing::Types<FileBackend, ServerBackend>;
class BackendNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return T::kName;
  }
};

}  // namespace rudoru21::store::test
