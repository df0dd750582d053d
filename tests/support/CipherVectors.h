#pragma once
#include <string>
#include <vector>

namespace rudoru21::test {

// One reference text of the personal-number cipher, as the platform produced it.
struct CipherVector {
  std::string passPhrase;
  std::string plain;
  std::string stored;  // the platform's Base64 text without its final LF
};

// The rows of tests/data/cipher.tsv (pass phrase, plain text, stored text with
// CR and LF spelled \r and \n); lines that are empty or begin with '#' are
// skipped. Empty when the file cannot be read.
std::vector<CipherVector> ReadCipherVectors();

}  // namespace rudoru21::test
