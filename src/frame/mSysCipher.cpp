/*
 * Turns personal numbers into their stored cipher text and back, and makes GUIDs from system
 * random bytes. Text always passes through CP932 bytes before the platform cipher and Base64, and
 * back through CP932 after deciphering. The pass phrase comes from this year's settings key
 * through MyNumPassPhrase unless a caller hands it to the With variants. On any failure the Enc
 * and Dec functions return false with the source text left in the output.
 */
#include "frame/mSysCipher.h"

#include <cstdio>
#include <optional>

#include "core/Text.h"
#include "frame/mSYS.h"
#include "platform/Crypto.h"
#include "platform/Registry.h"

namespace rudoru21 {

namespace {

// The largest cipher text the stored form may decode to.
constexpr std::size_t kMaxCipherBytes = 96;

std::string AsByteString(const ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Writes each byte from bytes[from] up to bytes[from+count-1] as two digits, high nibble first:
// the byte 0xA7 gives "A7". The caller keeps from+count within the array.
std::string HexUpper(const ByteArray& bytes, std::size_t from, std::size_t count) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = from; i < from + count; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

// Sixteen bytes give 32 digits; the four pieces are joined with no separators.
std::string MakeGUID() {
  ByteArray b = platform::RandomBytes(16);
  if (b.size() != 16) return "";
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  // Data1 (8 digits), Data2 and Data3 (4 each), then the 8 bytes of Data4.
  return HexUpper(b, 0, 4) + HexUpper(b, 4, 2) + HexUpper(b, 6, 2) + HexUpper(b, 8, 8);
}

ByteArray StringToByteArray(const std::string& strSource) {
  const std::string ansi = text::ToCp932(strSource);
  return ByteArray(ansi.begin(), ansi.end());
}

std::string ByteArrayToString(const ByteArray& bytData) { return text::FromCp932(AsByteString(bytData)); }

std::string MyNumPassPhrase() {
  return platform::Registry::ReadText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue).value_or("");
}

Boolean EncRoderCode(const std::string& sSrcCode, std::string& sDstCode) {
  return EncRoderCodeWith(MyNumPassPhrase(), sSrcCode, sDstCode);
}

Boolean EncRoderCodeWith(const std::string& passPhraseText, const std::string& sSrcCode, std::string& sDstCode) {
  // Set before the try so that the early return on an empty pass phrase also leaves the source
  // text in the output.
  sDstCode = sSrcCode;
  try {
    // The key is the pass phrase's CP932 bytes; when they are empty nothing is enciphered.
    const std::string passPhrase = AsByteString(StringToByteArray(passPhraseText));
    if (passPhrase.empty()) return false;
    const ByteArray cipher = platform::BaseProviderEncrypt(passPhrase, StringToByteArray(sSrcCode));
    std::string stored = platform::Base64Encode(cipher);
    stored.pop_back();  // the stored form ends in CR: the final LF is dropped
    sDstCode = std::move(stored);
    return true;
  } catch (...) {
    sDstCode = sSrcCode;
    return false;
  }
}

Boolean DecRoderCode(const std::string& sSrcCode, std::string& sDstCode) {
  return DecRoderCodeWith(MyNumPassPhrase(), sSrcCode, sDstCode);
}

Boolean DecRoderCodeWith(const std::string& passPhraseText, const std::string& sSrcCode, std::string& sDstCode) {
  sDstCode = sSrcCode;
  try {
    const auto cipher = platform::Base64Decode(sSrcCode);
    // A text that is not Base64, or that decodes past the size bound, is refused before any
    // deciphering is tried.
    if (!cipher || cipher->size() > kMaxCipherBytes) return false;
    const std::string passPhrase = AsByteString(StringToByteArray(passPhraseText));
    if (passPhrase.empty()) return false;
    const auto plain = platform::BaseProviderDecrypt(passPhrase, *cipher);
    if (!plain) return false;
    // Read back as CP932, the reverse of the conversion that EncRoderCodeWith applied before
    // enciphering.
    sDstCode = ByteArrayToString(*plain);
    return true;
  } catch (...) {
    sDstCode = sSrcCode;
    return false;
  }
}

}  // namespace rudoru21
