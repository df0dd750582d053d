#include "support/ServerDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace rudoru21::test {

std::string TestClusterHost() {
  const char* host = std::getenv("RUDORU21_TEST_PG_HOST");
  if (host == nullptr || *host == '\0') {
    ADD_FAILURE() << "RUDORU21_TEST_PG_HOST is not set: run the tests through ctest, which starts the test cluster "
                     "(scripts/pg-test-cluster.sh)";
    return "/nonexistent";
  }
  return host;
}

namespace {

std::string UriOf(const std::string& database) {
  return "postgresql:///" + database + "?host=" + TestClusterHost() + "&user=postgres";
}

}  // namespace

void ServerDatabase::Administer(const std::string& sql) {
  PGconn* pg = PQconnectdb(UriOf("postgres").c_str());
  if (PQstatus(pg) != CONNECTION_OK) {
    const std::string message = PQerrorMessage(pg);
    PQfinish(pg);
    throw std::runtime_error("the test cluster cannot be reached: " + message);
  }
  PGresult* res = PQexec(pg, sql.c_str());
  const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
  const std::string message = PQerrorMessage(pg);
  PQclear(res);
  PQfinish(pg);
  if (!ok) throw std::runtime_error(sql + ": " + message);
}

ServerDatabase::ServerDatabase() {
  static std::atomic<int> serial{0};
  std::random_device random;
  name_ = "rudoru21_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + "_" + std::to_string(random() % 100000);
  uri_ = UriOf(name_);
  Administer("CREATE DATABASE " + name_);
}

ServerDatabase::~ServerDatabase() {
  try {
    Administer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
}

}  // namespace rudoru21::test
