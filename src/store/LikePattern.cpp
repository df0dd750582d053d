#include "store/LikePattern.h"

#include <algorithm>

#include "core/RuntimeError.h"
#include "core/Text.h"

namespace rudoru21::store {

namespace {

constexpr long kInvalidPattern = 93;

[[noreturn]] void InvalidPattern() { throw RuntimeError(kInvalidPattern, "Invalid pattern string"); }

}  // namespace

bool LikePattern::Element::Accepts(char32_t c) const {
  switch (kind) {
    case Kind::AnyText:
    case Kind::OneCharacter: return true;
    case Kind::Digit: return c >= U'0' && c <= U'9';
    case Kind::Literal: return c == literal;
    case Kind::Set: break;
  }
  bool listed = false;
  for (const auto& [low, high] : ranges) listed = listed || (c >= low && c <= high);
  return listed != negated;
}

LikePattern::LikePattern(std::string_view pattern) {
  const std::u32string p = text::ToCodePoints(pattern);
  for (std::size_t i = 0; i < p.size(); ++i) {
    Element e;
    switch (p[i]) {
      case U'*':
        e.kind = Element::Kind::AnyText;
        if (!elements_.empty() && elements_.back().kind == Element::Kind::AnyText) continue;
        break;
      case U'?': e.kind = Element::Kind::OneCharacter; break;
      case U'#': e.kind = Element::Kind::Digit; break;
      case U'[': {
        std::size_t close = i + 1;
        while (close < p.size() && p[close] != U']') ++close;
        if (close >= p.size()) InvalidPattern();
        std::size_t k = i + 1;
        if (k == close) {  // [] stands for the empty text
          i = close;
          continue;
        }
        e.kind = Element::Kind::Set;
        if (p[k] == U'!' && k + 1 < close) {
          e.negated = true;
          ++k;
        }
        for (; k < close; ++k) {
          const char32_t low = text::LowerCase(p[k]);
          if (k + 2 < close && p[k + 1] == U'-') {
            const char32_t high = text::LowerCase(p[k + 2]);
            if (p[k + 2] < p[k]) InvalidPattern();
            e.ranges.emplace_back(std::min(low, high), std::max(low, high));
            k += 2;
          } else {
            e.ranges.emplace_back(low, low);
          }
        }
        i = close;
        break;
      }
      default:
        e.kind = Element::Kind::Literal;
        e.literal = text::LowerCase(p[i]);
        break;
    }
    elements_.push_back(std::move(e));
  }
}

// Every element but * takes exactly one character, so the last * seen is the
// only point to go back to: on a mismatch it takes one character more.
bool LikePattern::Matches(std::string_view value) const {
  std::u32string t = text::ToCodePoints(value);
  for (char32_t& c : t) c = text::LowerCase(c);
  const std::size_t none = elements_.size();
  std::size_t ti = 0, pi = 0, star = none, starText = 0;
  while (ti < t.size()) {
    if (pi < elements_.size() && elements_[pi].kind == Element::Kind::AnyText) {
      star = pi++;
      starText = ti;
    } else if (pi < elements_.size() && elements_[pi].Accepts(t[ti])) {
      ++pi;
      ++ti;
    } else if (star != none) {
      pi = star + 1;
      ti = ++starText;
    } else {
      return false;
    }
  }
  while (pi < elements_.size() && elements_[pi].kind == Element::Kind::AnyText) ++pi;
  return pi == elements_.size();
}

}  // namespace rudoru21::store
