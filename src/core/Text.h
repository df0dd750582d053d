#pragma once
#include <string>
#include <string_view>

namespace rudoru21::text {

// Texts are UTF-8 in memory. Lengths and positions count UTF-16 code units,
// as the platform's string functions do; positions are 1-based. A cut that
// would fall inside a surrogate pair is made before the pair. Malformed UTF-8
// counts as one unit per byte. A start position of 0 raises 5.

std::size_t Len(std::string_view s);
// Left / Right / Mid by UTF-16 units; counts past the end are clamped.
std::string Left(std::string_view s, std::size_t count);
std::string Right(std::string_view s, std::size_t count);
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t count);
// Position of `what` in `s` at or after `start`, 0 when absent (InStr); an
// empty `what` gives `start` while start <= Len(s) + 1.
std::size_t InStr(std::size_t start, std::string_view s, std::string_view what);
inline std::size_t InStr(std::string_view s, std::string_view what) { return InStr(1, s, what); }

// Trim, LTrim, RTrim: remove ASCII spaces (U+0020) only, as the platform does.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// UCase / LCase: the letters of ASCII, Latin-1, Greek, Cyrillic and the
// full-width Latin letters change case; every other character stays.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char32_t UpperCase(char32_t c);
char32_t LowerCase(char32_t c);

// The code points of a text (malformed UTF-8 gives U+FFFD per byte) and back.
std::u32string ToCodePoints(std::string_view utf8);
std::string FromCodePoints(std::u32string_view codePoints);

// The text with the ASCII letters A-Z in lower case (other bytes as they
// are), for names compared without regard to case.
std::string AsciiLower(std::string_view s);

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// The system ANSI code page (CP932). A character CP932 cannot hold becomes "?",
// as the platform's conversion does; invalid CP932 bytes become U+FFFD. Safe
// to call from any thread.
std::string ToCp932(std::string_view utf8);
std::string FromCp932(std::string_view cp932);
// Byte length of the text in CP932.
std::size_t LenCp932(std::string_view utf8);

// Every occurrence of `find`, left to right and not overlapping, replaced by
// `with`; an empty `find` leaves the text as it is.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// How EscapeControls writes a character it escapes.
enum class EscapeStyle {
  Visible,  // "\x1B" below U+0100, "\u202E" above; a byte that is not UTF-8 as "\xFF"
  Json,     // "\u001b", "\u202e": for text inside a JSON string
};

// The text with every character that acts on a terminal or on the layout of
// a line written as a visible escape: the C0 and C1 controls (CR, LF and tab
// included), DEL, the bidirectional marks and embeddings (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069), the invisible separators and
// joiners (U+200B to U+200D, U+2028, U+2029, U+2060 to U+2064, U+FEFF), and
// bytes that are not UTF-8. Everything else is kept as it is, so a stored
// name is shown as given, only made harmless.
std::string EscapeControls(std::string_view s, EscapeStyle style = EscapeStyle::Visible);

}  // namespace rudoru21::text
