#include "platform/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/FileModes.h"
#include "platform/RegistryDocument.h"

namespace rudoru21::platform {

namespace fs = std::filesystem;

namespace {

// The file is read afresh on every call: it is small, and another process
// (the installer, another user) may have replaced it at any time.

// The path SetRegistryPath named; it outranks the environment.
std::optional<std::string>& ExplicitPath() {
  static std::optional<std::string> path;
  return path;
}

std::optional<std::string> NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  return std::string(value);
}

struct FileContent {
  Registry::LoadStatus status = Registry::LoadStatus::Missing;
  std::string text;
};

FileContent ReadWholeFile(const std::string& path) {
  FileContent result;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) {
    const bool missing = !ec || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
    result.status = missing ? Registry::LoadStatus::Missing : Registry::LoadStatus::Unreadable;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!fs::is_regular_file(status) || !in) {
    result.status = Registry::LoadStatus::Unreadable;
    return result;
  }
  result.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  result.status = in.bad() ? Registry::LoadStatus::Unreadable : Registry::LoadStatus::Ok;
  return result;
}

std::optional<RegistryDocument> ReadDocument() {
  const FileContent content = ReadWholeFile(Registry::FilePath());
  if (content.status != Registry::LoadStatus::Ok) return std::nullopt;
  return RegistryDocument::Parse(content.text);
}

bool IsWritableText(const std::string& s) {
  for (char c : s) {
    if (c == '\n' || c == '\r' || c == '\0') return false;
  }
  return true;
}

// The file to write: a symbolic link is followed, so that the link stays.
fs::path WriteTarget() {
  fs::path path = Registry::FilePath();
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    const auto resolved = fs::weakly_canonical(path, ec);
    if (!ec) path = resolved;
  }
  return path;
}

// Applies `edit` to the file under the writers' lock. False, leaving the file
// as it was, when the folder, the lock file or the file cannot be used.
bool EditFile(const std::function<void(RegistryDocument&)>& edit) {
  const fs::path file = WriteTarget();
  std::error_code ec;
  if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec) &&
      !MakeFolders(file.parent_path().string(), Sharing::Owner)) {
    return false;
  }
  FileLock lock;
  if (!lock.Lock(file.string() + ".lock", FileLock::Mode::Exclusive, true)) return false;

  const FileContent content = ReadWholeFile(file.string());
  if (content.status == Registry::LoadStatus::Unreadable) return false;
  RegistryDocument doc = RegistryDocument::Parse(content.text);
  edit(doc);
  const std::string updated = doc.Serialize();
  if (content.status == Registry::LoadStatus::Ok && updated == content.text) return true;
  // The new file keeps the old one's mode and owner; a new file is readable
  // by its owner only, since it may hold secrets.
  ReplaceOptions options;
  options.keepExisting = true;
  return ReplaceFileAtomically(file.string(), updated, options);
}

std::optional<std::uint32_t> ParseDecimalDword(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v > 0xffffffffULL) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

}  // namespace

void SetRegistryPath(std::optional<std::string> path) {
  if (path && path->empty()) path.reset();
  ExplicitPath() = std::move(path);
}

std::string Registry::FilePath() {
  if (ExplicitPath()) return *ExplicitPath();
  if (auto path = NonEmptyVariable("RUDORU21_REGISTRY")) return *path;
  if (auto config = NonEmptyVariable("XDG_CONFIG_HOME")) return *config + "/rudoru21/registry.reg";
  return NonEmptyVariable("HOME").value_or("") + "/.config/rudoru21/registry.reg";
}

Registry::LoadStatus Registry::Load(std::vector<Problem>* problems) {
  const FileContent content = ReadWholeFile(FilePath());
  if (content.status != LoadStatus::Ok) return content.status;
  std::vector<Problem> found;
  RegistryDocument::Parse(content.text, &found);
  const bool malformed = !found.empty();
  if (problems) *problems = std::move(found);
  return malformed ? LoadStatus::Malformed : LoadStatus::Ok;
}

std::optional<std::string> Registry::ReadText(const std::string& key, const std::string& name) {
  const auto doc = ReadDocument();
  if (!doc) return std::nullopt;
  const auto* value = doc->Find(key, name);
  if (value == nullptr) return std::nullopt;
  switch (value->kind) {
    case RegistryDocument::Kind::Text: return value->text;
    case RegistryDocument::Kind::Dword: return std::to_string(value->dword);
    case RegistryDocument::Kind::Other: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> Registry::ReadDword(const std::string& key, const std::string& name) {
  const auto doc = ReadDocument();
  if (!doc) return std::nullopt;
  const auto* value = doc->Find(key, name);
  if (value == nullptr) return std::nullopt;
  switch (value->kind) {
    case RegistryDocument::Kind::Dword: return value->dword;
    case RegistryDocument::Kind::Text: return ParseDecimalDword(value->text);
    case RegistryDocument::Kind::Other: return std::nullopt;
  }
  return std::nullopt;
}

bool Registry::KeyExists(const std::string& key) {
  const auto doc = ReadDocument();
  return doc && doc->HasKey(key);
}

bool Registry::WriteText(const std::string& key, const std::string& name, const std::string& value) {
  if (!RegistryDocument::NormalizeKey(key) || !IsWritableText(name) || !IsWritableText(value)) return false;
  return EditFile([&](RegistryDocument& doc) { doc.SetText(key, name, value); });
}

bool Registry::WriteDword(const std::string& key, const std::string& name, std::uint32_t value) {
  if (!RegistryDocument::NormalizeKey(key) || !IsWritableText(name)) return false;
  return EditFile([&](RegistryDocument& doc) { doc.SetDword(key, name, value); });
}

bool Registry::CreateKey(const std::string& key) {
  if (!RegistryDocument::NormalizeKey(key)) return false;
  return EditFile([&](RegistryDocument& doc) { doc.AddKey(key); });
}

}  // namespace rudoru21::platform
