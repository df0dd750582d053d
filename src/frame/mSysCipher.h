#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

namespace rudoru21 {

using ByteArray = std::vector<std::uint8_t>;

// Registry value of this year's "Registration" key holding the pass phrase of
// the personal-number cipher (and of the sub database). The code holds no
// pass phrase of its own.
inline constexpr const char* kMyNumPassPhraseValue = "MyNumPassPhrase";

// A new GUID (random, version 4) as 32 upper-case hexadecimal digits without
// braces or hyphens; "" when the system supplies no random bytes.
std::string MakeGUID();

// The text in the system ANSI code page (CP932), one element per byte; a
// character CP932 cannot hold becomes "?".
ByteArray StringToByteArray(const std::string& strSource);
// The reverse conversion from CP932.
std::string ByteArrayToString(const ByteArray& bytData);

// Enciphers a personal number into its stored text: the base provider's RC2
// cipher keyed by the registry pass phrase, as Base64 lines with the final LF
// removed (so the text ends in CR). True with the text in sDstCode; false when
// no pass phrase is set or the cipher fails, with sDstCode = sSrcCode (which
// the caller must then not store).
Boolean EncRoderCode(const std::string& sSrcCode, std::string& sDstCode);
// Deciphers a stored text. True with the plain text in sDstCode; false, with
// sDstCode = sSrcCode, when the text is not Base64, decodes to more than 96
// bytes, does not decipher to a whole padded message or no pass phrase is set.
Boolean DecRoderCode(const std::string& sSrcCode, std::string& sDstCode);
// The two with the pass phrase given (another year's store, say).
Boolean EncRoderCodeWith(const std::string& passPhrase, const std::string& sSrcCode, std::string& sDstCode);
Boolean DecRoderCodeWith(const std::string& passPhrase, const std::string& sSrcCode, std::string& sDstCode);

// The pass phrase of this year's settings key, or "" when none is set.
std::string MyNumPassPhrase();

}  // namespace rudoru21
