#pragma once
#include <string>

namespace rudoru21::test {

// The folder of the test cluster's socket (scripts/pg-test-cluster.sh), from
// RUDORU21_TEST_PG_HOST; fails the calling test when it is not set.
std::string TestClusterHost();

// A new, empty database on the test cluster, dropped (with its connections)
// when this object ends, so that tests running at the same time never meet.
class ServerDatabase {
 public:
  ServerDatabase();
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  // The connection URI of the database ("postgresql:///NAME?host=...").
  const std::string& Uri() const { return uri_; }
  const std::string& Name() const { return name_; }
  // Runs SQL on the cluster's maintenance database (CREATE/DROP DATABASE).
  static void Administer(const std::string& sql);

 private:
  std::string name_;
  std::string uri_;
};

}  // namespace rudoru21::test
