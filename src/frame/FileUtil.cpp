#include "frame/FileUtil.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "platform/AtomicFile.h"
#include "platform/Environment.h"
#include "platform/FileModes.h"

namespace fs = std::filesystem;

namespace rudoru21 {
namespace {

long CopyErrorNumber(const std::string& source, const std::string& destination) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return err::kFileNotFound;
  const fs::path folder = fs::path(destination).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return err::kPathNotFound;
  return err::kPermissionDenied;
}

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// Copies into place in one step (platform::CopyFileAtomically), so that an
// interrupted copy never leaves a half-written file under the destination's
// name. The copy gets `mode`, or without it the source's mode. 0, or the
// run-time error number.
long CopyOver(const std::string& source, const std::string& destination,
              std::optional<fs::perms> mode = std::nullopt) {
  std::error_code ec;
  const fs::file_status status = fs::status(source, ec);
  if (!fs::is_regular_file(status)) return err::kFileNotFound;
  platform::ReplaceOptions options;
  options.mode = static_cast<unsigned>(mode.value_or(status.permissions() & fs::perms::mask));
  if (platform::CopyFileAtomically(source, destination, options)) return 0;
  std::error_code ignored;
  return fs::is_directory(destination, ignored) ? err::kPermissionDenied : CopyErrorNumber(source, destination);
}

void RaiseCopyError(Long status, const std::string& source, const std::string& destination) {
  if (status == err::kFileNotFound) throw RuntimeError(status, "File not found: " + source);
  if (status == err::kPathNotFound) throw RuntimeError(status, "Path not found: " + destination);
  if (status != 0) throw RuntimeError(status, "Permission denied: " + destination);
}

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string FileFolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

void FileDelete(const std::string& path, Long& oStatus) {
  oStatus = 0;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    oStatus = err::kPermissionDenied;
    throw RuntimeError(oStatus, "Permission denied: " + path);
  }
}

void FileCopy(const std::string& source, const std::string& destination, Long& oStatus) {
  oStatus = static_cast<Long>(CopyOver(source, destination));
  RaiseCopyError(oStatus, source, destination);
}

void FileCopyPrivate(const std::string& source, const std::string& destination, Long& oStatus) {
  oStatus = static_cast<Long>(CopyOver(source, destination, kOwnerOnly));
  RaiseCopyError(oStatus, source, destination);
}

Long FileRestrictToOwner(const std::string& path) {
  if (platform::ChangeFileMode(path, 0600)) return 0;
  return errno == ENOENT ? err::kFileNotFound : err::kPermissionDenied;
}

Long uFileCopy(const std::string& source, const std::string& destination) {
  try {
    return static_cast<Long>(CopyOver(source, destination));
  } catch (...) {
    return err::kPermissionDenied;
  }
}

std::string uGetMyDocumentPath(Integer iKind) {
  if (iKind != 0) return "";
  std::string folder = platform::DocumentsFolder().value_or("");
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string TextCut(std::string_view text, Integer iLength) {
  if (iLength <= 0) return "";
  const std::size_t limit = static_cast<std::size_t>(iLength);
  std::size_t bytes = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
    const std::size_t width = text::LenCp932(text.substr(pos, n));
    if (bytes + width > limit) break;
    bytes += width;
    pos += n;
  }
  return std::string(text.substr(0, pos));
}

}  // namespace rudoru21
