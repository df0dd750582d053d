#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace rudoru21::platform {

// The text of a ".reg" file, parsed while every line is kept as written, so
// that a change rewrites only the line of the value concerned and keeps
// comments, unsupported value types and even malformed lines.
// Used by Registry; not part of the engine's interface.
class RegistryDocument {
 public:
  enum class Kind { Text, Dword, Other };
  struct Value {
    Kind kind = Kind::Other;
    std::string text;         // Kind::Text
    std::uint32_t dword = 0;  // Kind::Dword
  };

  // Parses file content (UTF-8, optional BOM, LF or CR LF line ends). Lines
  // that cannot be parsed are listed in `problems` and otherwise skipped.
  static RegistryDocument Parse(std::string_view content, std::vector<Registry::Problem>* problems = nullptr);

  // The value of `name` under `key` (relative to HKEY_LOCAL_MACHINE); the last
  // one when the file names it twice. nullptr when absent.
  const Value* Find(std::string_view key, std::string_view name) const;
  // True when the key or a key below it is present.
  bool HasKey(std::string_view key) const;

  // Sets the value (every line that names it), adding the key when missing.
  void SetText(std::string_view key, std::string_view name, std::string_view text);
  void SetDword(std::string_view key, std::string_view name, std::uint32_t value);
  // Adds an empty key section when the key is not present.
  void AddKey(std::string_view key);

  // The file content: the editor's header line first, lines ended by LF.
  std::string Serialize() const;

  // A key path relative to HKEY_LOCAL_MACHINE with outer backslashes removed;
  // nullopt when it is empty or holds control characters or brackets.
  static std::optional<std::string> NormalizeKey(std::string_view key);

 private:
  struct Section {
    std::string key;  // relative to HKEY_LOCAL_MACHINE, as written
    bool readable = false;  // false for other hives and malformed headers
    std::size_t headerLine = 0;
    std::size_t insertAfter = 0;  // the last line of its last value, or the header
  };
  struct Entry {
    std::size_t section = 0;
    std::size_t line = 0;
    std::size_t lastLine = 0;  // differs from `line` for continued binary data
    std::string name;
    Value value;
  };

  // `valuePart` is the line's text from the "=" on.
  void SetValueLine(std::string_view key, std::string_view name, const std::string& valuePart);
  const Section* LastSection(std::string_view key) const;

  std::vector<std::string> lines_;
  std::vector<Section> sections_;
  std::vector<Entry> entries_;
};

}  // namespace rudoru21::platform
