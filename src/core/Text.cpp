#include "core/Text.h"

#include <errno.h>
#include <iconv.h>

#include <cstdint>

#include "core/RuntimeError.h"

namespace rudoru21::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point decoded from UTF-8. Malformed input decodes as U+FFFD one
// byte at a time, so every byte belongs to exactly one unit of text.
struct Decoded {
  char32_t codePoint;
  std::size_t bytes;
};

Decoded DecodeAt(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (i + length > s.size()) return {kReplacement, 1};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) return {kReplacement, 1};
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1};
  return {cp, length};
}

std::size_t Utf16Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Byte offset of the UTF-16 offset `units` in s, clamped to the end. An offset
// inside a surrogate pair moves to the start of the pair, so a cut never
// splits a character.
std::size_t ByteOffsetAtOrBefore(std::string_view s, std::size_t units) {
  std::size_t i = 0, counted = 0;
  while (i < s.size()) {
    const Decoded d = DecodeAt(s, i);
    if (counted + Utf16Units(d.codePoint) > units) break;
    counted += Utf16Units(d.codePoint);
    i += d.bytes;
  }
  return i;
}

// The same, but an offset inside a surrogate pair moves past the pair.
std::size_t ByteOffsetAtOrAfter(std::string_view s, std::size_t units) {
  std::size_t i = 0, counted = 0;
  while (i < s.size() && counted < units) {
    const Decoded d = DecodeAt(s, i);
    counted += Utf16Units(d.codePoint);
    i += d.bytes;
  }
  return i;
}

std::size_t UnitsBefore(std::string_view s, std::size_t byteOffset) { return Len(s.substr(0, byteOffset)); }

[[noreturn]] void InvalidProcedureCall() {
  throw RuntimeError(err::kInvalidProcedureCall, "Invalid procedure call or argument");
}

// An iconv descriptor opened once per thread and closed when the thread ends.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != Invalid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // The descriptor in its initial shift state; raises 5 when the system has no
  // such conversion.
  iconv_t Reset() {
    if (cd_ == Invalid()) throw RuntimeError(err::kInvalidProcedureCall, "CP932 conversion is not available");
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

Converter& Utf8ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& Cp932ToUtf8() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

// Runs iconv over `in`; at each input position it cannot convert, appends
// `replacement` and skips `skip(position)` bytes.
template <typename SkipFn>
std::string Convert(Converter& converter, std::string_view in, std::string_view replacement, SkipFn skip) {
  iconv_t cd = converter.Reset();
  std::string out;
  out.reserve(in.size() * 3 / 2 + 8);
  char buffer[1024];
  std::size_t pos = 0;
  while (pos < in.size()) {
    char* inPtr = const_cast<char*>(in.data() + pos);
    std::size_t inLeft = in.size() - pos;
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    pos = in.size() - inLeft;
    if (result != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) continue;
    // EILSEQ (unconvertible or malformed) or EINVAL (truncated at the end).
    out.append(replacement);
    pos += skip(pos);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any pending shift state.
  char* outPtr = buffer;
  std::size_t outLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
  return out;
}

}  // namespace

char32_t LowerCase(char32_t c) {
  const bool upper = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
                     (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F) ||
                     (c >= 0xFF21 && c <= 0xFF3A);
  if (upper) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

char32_t UpperCase(char32_t c) {
  const bool lower = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
                     (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F) ||
                     (c >= 0xFF41 && c <= 0xFF5A);
  if (lower) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    out.push_back(d.codePoint);
    i += d.bytes;
  }
  return out;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

namespace {
template <typename Map>
std::string MapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = DecodeAt(s, i);
    const char32_t mapped = map(d.codePoint);
    // Bytes that do not decode stay as they were.
    if (mapped == d.codePoint) {
      out.append(s.substr(i, d.bytes));
    } else {
      AppendUtf8(out, mapped);
    }
    i += d.bytes;
  }
  return out;
}
}  // namespace

std::string UCase(std::string_view s) { return MapCase(s, UpperCase); }
std::string LCase(std::string_view s) { return MapCase(s, LowerCase); }

std::size_t Len(std::string_view s) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = DecodeAt(s, i);
    units += Utf16Units(d.codePoint);
    i += d.bytes;
  }
  return units;
}

std::string Left(std::string_view s, std::size_t count) { return std::string(s.substr(0, ByteOffsetAtOrBefore(s, count))); }

std::string Right(std::string_view s, std::size_t count) {
  const std::size_t length = Len(s);
  if (count >= length) return std::string(s);
  return std::string(s.substr(ByteOffsetAtOrBefore(s, length - count)));
}

std::string Mid(std::string_view s, std::size_t start) {
  if (start == 0) InvalidProcedureCall();
  return std::string(s.substr(ByteOffsetAtOrBefore(s, start - 1)));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t count) {
  if (start == 0) InvalidProcedureCall();
  const std::size_t from = ByteOffsetAtOrBefore(s, start - 1);
  const std::size_t endUnit = count > SIZE_MAX - (start - 1) ? SIZE_MAX : start - 1 + count;
  const std::size_t to = ByteOffsetAtOrBefore(s, endUnit);
  return std::string(s.substr(from, to > from ? to - from : 0));
}

std::size_t InStr(std::size_t start, std::string_view s, std::string_view what) {
  if (start == 0) InvalidProcedureCall();
  if (start > Len(s) + 1) return 0;
  if (what.empty()) return start;
  const std::size_t from = ByteOffsetAtOrAfter(s, start - 1);
  const std::size_t found = s.find(what, from);
  if (found == std::string_view::npos) return 0;
  return UnitsBefore(s, found) + 1;
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string LTrim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    if (d.codePoint >= 0x10000) {
      const char32_t v = d.codePoint - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(d.codePoint));
    }
    i += d.bytes;
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone surrogate
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string ToCp932(std::string_view utf8) {
  // One "?" for each character CP932 cannot hold (and each malformed byte).
  return Convert(Utf8ToCp932(), utf8, "?", [&](std::size_t pos) { return DecodeAt(utf8, pos).bytes; });
}

std::string FromCp932(std::string_view cp932) {
  // Skip one byte only, so that an ASCII byte after a bad lead byte survives.
  std::string replacement;
  AppendUtf8(replacement, kReplacement);
  return Convert(Cp932ToUtf8(), cp932, replacement, [](std::size_t) { return std::size_t{1}; });
}

std::size_t LenCp932(std::string_view utf8) { return ToCp932(utf8).size(); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (std::size_t found; (found = s.find(find, pos)) != std::string_view::npos; pos = found + find.size()) {
    out.append(s, pos, found - pos);
    out.append(with);
  }
  out.append(s, pos, std::string_view::npos);
  return out;
}

namespace {

bool ActsOnTheTerminal(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x2069) ||
         cp == 0xFEFF;
}

// A whole three-byte character of U+3000..U+9FFF (kana, kanji, CJK
// punctuation) at `i`: well formed, and none of it acts on a terminal.
bool IsWholeKanaOrKanji(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  return byte(i) >= 0xE3 && byte(i) <= 0xE9 && i + 2 < s.size() && (byte(i + 1) & 0xC0) == 0x80 &&
         (byte(i + 2) & 0xC0) == 0x80;
}

void AppendHex(std::string& out, std::uint32_t value, int digits, bool upper) {
  const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(hex[(value >> shift) & 0xF]);
}

}  // namespace

std::string EscapeControls(std::string_view s, EscapeStyle style) {
  std::string out;
  out.reserve(s.size());
  // Characters kept as they are go out in runs, from `kept` up to `i`.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead >= 0x20 && lead < 0x7F) {
      ++i;
      continue;
    }
    if (IsWholeKanaOrKanji(s, i)) {
      i += 3;
      continue;
    }
    const Decoded d = DecodeAt(s, i);
    const bool malformed = d.codePoint == kReplacement && d.bytes == 1 && lead >= 0x80;
    if (!malformed && !ActsOnTheTerminal(d.codePoint)) {
      i += d.bytes;
      continue;
    }
    out.append(s, kept, i - kept);
    if (style == EscapeStyle::Json) {
      out += "\\u";
      AppendHex(out, malformed ? static_cast<unsigned char>(s[i]) : d.codePoint, 4, false);
    } else if (malformed || d.codePoint < 0x100) {
      out += "\\x";
      AppendHex(out, malformed ? static_cast<unsigned char>(s[i]) : d.codePoint, 2, true);
    } else {
      out += "\\u";
      AppendHex(out, d.codePoint, 4, true);
    }
    i += d.bytes;
    kept = i;
  }
  out.append(s, kept, s.size() - kept);
  return out;
}

}  // namespace rudoru21::text
