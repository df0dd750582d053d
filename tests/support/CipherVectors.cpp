/*
 * Reads the cipher reference rows from the test data file, splitting each line on tabs into pass
 * phrase, plain text and stored text. Only the stored text has its spelled-out \r and \n turned
 * into CR and LF.
 */
#include "support/CipherVectors.h"

#include <fstream>
#include <sstream>

#include "support/TestData.h"

namespace rudoru21::test {
namespace {

// "\r" and "\n" spelled out in the file become CR and LF.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Any other backslash, including one that ends the text, is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
      out += text[i + 1] == 'r' ? '\r' : '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<CipherVector> ReadCipherVectors() {
  std::ifstream in(TestDataPath("cipher.tsv"));
  std::vector<CipherVector> vectors;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    CipherVector v;
    std::string stored;
    std::getline(fields, v.passPhrase, '\t');
    std::getline(fields, v.plain, '\t');
    std::getline(fields, stored, '\t');
    v.stored = Unescape(stored);
    vectors.push_back(v);
  }
  return vectors;
}

}  // namespace rudoru21::test
