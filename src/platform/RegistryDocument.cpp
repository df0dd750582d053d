#include "platform/RegistryDocument.h"

#include <algorithm>
#include <cstdio>

namespace rudoru21::platform {

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kHive = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool IsHeader(std::string_view line) {
  const auto t = Trim(line);
  return EqualsNoCase(t, kHeader) || EqualsNoCase(t, kOldHeader);
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

std::string NamePart(std::string_view name) {
  if (name.empty()) return "@";
  std::string out(1, '"');
  out += Escape(name);
  out += '"';
  return out;
}

// Reads a quoted text starting at s[pos] == '"'; on success pos is past the
// closing quote. `error` names the fault otherwise (never the text itself).
bool ReadQuoted(std::string_view s, std::size_t& pos, std::string& out, std::string& error) {
  ++pos;
  while (pos < s.size()) {
    const char c = s[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\') {
      if (pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"')) {
        out += s[pos + 1];
        pos += 2;
        continue;
      }
      error = "a backslash in a quoted text must be followed by \\ or \"";
      return false;
    }
    out += c;
    ++pos;
  }
  error = "quoted text without its closing quote";
  return false;
}

std::optional<std::uint32_t> ParseHexDword(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  return v;
}

struct ParsedValue {
  std::string name;
  RegistryDocument::Value value;
  bool continues = false;  // a binary value whose data goes on in the next line
};

// Parses `"Name"=...` or `@=...`; nullopt with `error` set when malformed.
std::optional<ParsedValue> ParseValueLine(std::string_view line, std::string& error) {
  ParsedValue parsed;
  std::size_t pos = 0;
  if (line[0] == '@') {
    pos = 1;
  } else if (!ReadQuoted(line, pos, parsed.name, error)) {
    return std::nullopt;
  }
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  if (pos >= line.size() || line[pos] != '=') {
    error = "a value name must be followed by =";
    return std::nullopt;
  }
  ++pos;
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  const std::string_view rest = line.substr(pos);

  if (!rest.empty() && rest[0] == '"') {
    parsed.value.kind = RegistryDocument::Kind::Text;
    if (!ReadQuoted(line, pos, parsed.value.text, error)) return std::nullopt;
    if (!Trim(line.substr(pos)).empty()) {
      error = "unexpected characters after a quoted text";
      return std::nullopt;
    }
    return parsed;
  }
  if (StartsWithNoCase(rest, "dword:")) {
    const auto v = ParseHexDword(Trim(rest.substr(6)));
    if (!v) {
      error = "a dword value must be 1 to 8 hexadecimal digits";
      return std::nullopt;
    }
    parsed.value.kind = RegistryDocument::Kind::Dword;
    parsed.value.dword = *v;
    return parsed;
  }
  if (StartsWithNoCase(rest, "hex")) {
    // Binary, expandable and multi-string values: kept, but not read.
    parsed.value.kind = RegistryDocument::Kind::Other;
    parsed.continues = !rest.empty() && Trim(rest).back() == '\\';
    return parsed;
  }
  error = rest == "-" ? "value deletion entries are not supported" : "unknown value type";
  return std::nullopt;
}

void Report(std::vector<Registry::Problem>* problems, std::size_t lineIndex, std::string message) {
  if (problems) problems->push_back({static_cast<int>(lineIndex + 1), std::move(message)});
}

}  // namespace

std::optional<std::string> RegistryDocument::NormalizeKey(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  if (key.empty()) return std::nullopt;
  for (char c : key) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '[' || c == ']') return std::nullopt;
  }
  return std::string(key);
}

RegistryDocument RegistryDocument::Parse(std::string_view content, std::vector<Registry::Problem>* problems) {
  if (content.substr(0, kBom.size()) == kBom) content.remove_prefix(kBom.size());
  RegistryDocument doc;
  while (!content.empty()) {
    const auto end = content.find('\n');
    std::string_view line = content.substr(0, end);
    // Every CR before the LF belongs to the line end (an editor that adds one
    // on each save leaves several): kept in the line, one would be read as the
    // line end the next time the file is read and change what the line says.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    doc.lines_.emplace_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }

  bool inContinuation = false;
  for (std::size_t i = 0; i < doc.lines_.size(); ++i) {
    const std::string_view line = Trim(doc.lines_[i]);
    if (inContinuation) {
      // The data of a binary value goes on while lines end in a backslash.
      inContinuation = !line.empty() && line.back() == '\\';
      doc.entries_.back().lastLine = i;
      doc.sections_.back().insertAfter = i;
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    if (i == 0 && IsHeader(line)) continue;

    if (line[0] == '[') {
      Section section;
      section.headerLine = section.insertAfter = i;
      if (line.back() != ']') {
        Report(problems, i, "a key line must end with ]");
      } else {
        const std::string_view path = line.substr(1, line.size() - 2);
        const std::string_view hive = path.substr(0, path.find('\\'));
        if (!path.empty() && path[0] == '-') {
          Report(problems, i, "key deletion entries are not supported");
        } else if (!EqualsNoCase(hive, kHive)) {
          Report(problems, i, "only keys under HKEY_LOCAL_MACHINE are read");
        } else {
          section.key = NormalizeKey(path.substr(hive.size())).value_or("");
          section.readable = true;
        }
      }
      doc.sections_.push_back(std::move(section));
      continue;
    }

    if (line[0] == '"' || line[0] == '@') {
      std::string error;
      auto parsed = ParseValueLine(line, error);
      if (!parsed) {
        Report(problems, i, error);
        continue;
      }
      if (doc.sections_.empty()) {
        Report(problems, i, "a value before the first key");
        continue;
      }
      doc.entries_.push_back({doc.sections_.size() - 1, i, i, std::move(parsed->name), std::move(parsed->value)});
      doc.sections_.back().insertAfter = i;
      inContinuation = parsed->continues;
      continue;
    }
    Report(problems, i, "not a key, value or comment line");
  }
  return doc;
}

const RegistryDocument::Value* RegistryDocument::Find(std::string_view key, std::string_view name) const {
  const auto normalized = NormalizeKey(key);
  if (!normalized) return nullptr;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const Section& s = sections_[it->section];
    if (s.readable && EqualsNoCase(s.key, *normalized) && EqualsNoCase(it->name, name)) return &it->value;
  }
  return nullptr;
}

bool RegistryDocument::HasKey(std::string_view key) const {
  const auto normalized = NormalizeKey(key);
  if (!normalized) return false;
  return std::any_of(sections_.begin(), sections_.end(), [&](const Section& s) {
    return s.readable && (EqualsNoCase(s.key, *normalized) ||
                          (StartsWithNoCase(s.key, *normalized) && s.key.size() > normalized->size() &&
                           s.key[normalized->size()] == '\\'));
  });
}

const RegistryDocument::Section* RegistryDocument::LastSection(std::string_view key) const {
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
    if (it->readable && EqualsNoCase(it->key, key)) return &*it;
  }
  return nullptr;
}

void RegistryDocument::SetText(std::string_view key, std::string_view name, std::string_view text) {
  SetValueLine(key, name, "=\"" + Escape(text) + "\"");
}

void RegistryDocument::SetDword(std::string_view key, std::string_view name, std::uint32_t value) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", value);
  SetValueLine(key, name, std::string("=dword:") + hex);
}

void RegistryDocument::AddKey(std::string_view key) {
  const auto normalized = NormalizeKey(key);
  if (!normalized || LastSection(*normalized)) return;
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + std::string(kHive) + "\\" + *normalized + "]");
  *this = Parse(Serialize());
}

void RegistryDocument::SetValueLine(std::string_view key, std::string_view name, const std::string& valuePart) {
  const auto normalized = NormalizeKey(key);
  if (!normalized) return;
  std::vector<const Entry*> matches;
  for (const Entry& e : entries_) {
    const Section& s = sections_[e.section];
    if (s.readable && EqualsNoCase(s.key, *normalized) && EqualsNoCase(e.name, name)) matches.push_back(&e);
  }
  if (!matches.empty()) {
    // From the bottom up, so that erasing continuation lines keeps the other indices valid.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
      const Entry& e = **it;
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(e.line) + 1,
                   lines_.begin() + static_cast<std::ptrdiff_t>(e.lastLine) + 1);
      // The name keeps the spelling it already has in the file.
      lines_[e.line] = NamePart(e.name) + valuePart;
    }
  } else if (const Section* s = LastSection(*normalized)) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(s->insertAfter) + 1, NamePart(name) + valuePart);
  } else {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(kHive) + "\\" + *normalized + "]");
    lines_.push_back(NamePart(name) + valuePart);
  }
  *this = Parse(Serialize());
}

std::string RegistryDocument::Serialize() const {
  std::string out;
  if (lines_.empty() || !IsHeader(lines_.front())) {
    out += kHeader;
    out += "\n\n";
  }
  for (const auto& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace rudoru21::platform
