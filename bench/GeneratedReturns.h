/*
 * Builds one JSON return description per index for the batch benchmarks, each on a single line so
 * the caller can join them as JSON lines. The shape follows n % 4, and the taxpayer number, birth
 * year and amounts all derive from n, so the same n always gives the same return.
 */
#pragma once
// The generated return descriptions of the batch benchmarks.
#include <string>

namespace rudoru21::bench {

// Four shapes in turn: salaried (form A), a blue business return, salaried
// with insurance and donations, a pensioner; the amounts move with n.
inline std::string Description(int n) {
  // Numbers start at 10000, so n = 7 gives "10007".
  const std::string number = std::to_string(10000 + n);
  const std::string taxpayer = "\"taxpayer\": {\"number\": \"" + number + "\", \"name\": \"試算 " + number +
                               "\", \"birthday\": \"19" + std::to_string(50 + n % 40) + "-04-01\"}";
  // Three million plus 1000 per step of n % 997: n = 1000 gives 3,003,000.
  const long salary = 3000000 + 1000L * (n % 997);
  switch (n % 4) {
    case 0:
      return "{" + taxpayer + ", \"form\": \"A\", \"income\": [{\"kind\": 6, \"receipts\": " + std::to_string(salary) +
             "}], \"rows\": [{\"id\": 303, \"amount\": " + std::to_string(400000 + n) +
             ", \"hand\": true}, {\"id\": 401, \"amount\": 120000, \"hand\": true}]}";
    case 1:
      // Receipts are three times the salary and expenses one salary, so the stated income of 2 ×
      // salary equals receipts minus expenses.
      return "{" + taxpayer + ", \"form\": \"B\", \"blue\": true, \"income\": [{\"kind\": 1, \"receipts\": " +
             std::to_string(salary * 3) + ", \"expenses\": " + std::to_string(salary) +
             ", \"income\": " + std::to_string(salary * 2) + "}], \"rows\": [{\"id\": 303, \"amount\": 600000}]}";
    case 2:
      return "{" + taxpayer + ", \"form\": \"A\", \"income\": [{\"kind\": 6, \"receipts\": " + std::to_string(salary) +
             "}], \"insurance\": {\"social\": [" + std::to_string(400000 + n) +
             "], \"life\": {\"general_new\": 80000, \"general_old\": 0, \"pension_new\": 0, \"pension_old\": 0, "
             "\"care\": 30000}}, \"donations\": {\"deduction\": 30000, \"political\": 0, \"npo\": 0, "
             "\"public_interest\": 0}}";
    default:
      // Income kind 7 with half the salary as receipts.
      return "{" + taxpayer + ", \"form\": \"A\", \"income\": [{\"kind\": 7, \"receipts\": " +
             std::to_string(salary / 2) + "}]}";
  }
}

}  // namespace rudoru21::bench
