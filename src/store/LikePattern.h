#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rudoru21::store {

// A LIKE pattern of the desktop database's dialect, matched over whole
// characters without regard to case (text::LowerCase):
//   *        any text, also none
//   ?        one character
//   #        one digit 0-9
//   [abc]    one of the characters listed; [a-z] a range; [!abc] one not listed
//   []       nothing (matches the empty text)
// Any other character, % and _ included, stands for itself; [*], [?], [#]
// and [[] give the wildcard characters themselves.
class LikePattern {
 public:
  // Raises RuntimeError 93 for a [ without its ] or a range that descends.
  explicit LikePattern(std::string_view pattern);

  bool Matches(std::string_view text) const;

 private:
  struct Element {
    enum class Kind { AnyText, OneCharacter, Digit, Set, Literal };
    Kind kind = Kind::Literal;
    char32_t literal = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // inclusive, lower case

    bool Accepts(char32_t c) const;  // c already in lower case
  };

  std::vector<Element> elements_;
};

}  // namespace rudoru21::store
