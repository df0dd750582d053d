#include "platform/FileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace rudoru21::platform {

namespace fs = std::filesystem;

namespace {

std::atomic<Sharing>& ProcessSharing() {
  static std::atomic<Sharing> sharing{Sharing::Owner};
  return sharing;
}

}  // namespace

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SetSharing(Sharing sharing) { ProcessSharing() = sharing; }
Sharing CurrentSharing() { return ProcessSharing(); }

unsigned FileMode(Sharing sharing) { return sharing == Sharing::Group ? 0660u : 0600u; }
unsigned FolderMode(Sharing sharing) { return sharing == Sharing::Group ? 02770u : 0700u; }

std::optional<std::string> PlantedLinkOn(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path whole = fs::absolute(fs::path(path), ec).lexically_normal();
  if (ec) return std::nullopt;
  const uid_t self = geteuid();
  fs::path walked;
  for (const fs::path& part : whole) {
    if (part.empty()) continue;  // the trailing "/" of a folder
    walked /= part;
    struct stat st {};
    if (lstat(walked.c_str(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode) && st.st_uid != self && st.st_uid != 0) return walked.string();
  }
  return std::nullopt;
}

bool MakeFolders(const std::string& folder, Sharing sharing) {
  if (folder.empty()) {
    errno = ENOENT;
    return false;
  }
  if (PlantedLinkOn(folder)) {
    errno = ELOOP;
    return false;
  }
  // The missing folders, innermost first.
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path p = fs::path(folder).lexically_normal(); !p.empty(); p = p.parent_path()) {
    if (p.filename().empty()) p = p.parent_path();  // a trailing "/"
    if (p.empty() || fs::exists(fs::symlink_status(p, ec))) break;
    missing.push_back(p);
    if (p == p.root_path()) break;
  }
  const mode_t mode = static_cast<mode_t>(FolderMode(sharing));
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) == 0) {
      // The mode goes on the folder just made, even if a link took its name.
      const int fd = open(it->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) return false;
      const bool set = fchmod(fd, mode) == 0;
      close(fd);
      if (!set) return false;
    } else if (errno != EEXIST) {
      return false;
    }
  }
  if (PlantedLinkOn(folder)) {
    errno = ELOOP;
    return false;
  }
  if (!fs::is_directory(folder, ec)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

bool ChangeFileMode(const std::string& path, unsigned mode) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool done = fstat(fd, &st) == 0;
  if (done && !S_ISREG(st.st_mode)) {
    errno = EINVAL;
    done = false;
  }
  const mode_t wanted = static_cast<mode_t>(mode & 07777);
  done = done && ((st.st_mode & 07777) == wanted || fchmod(fd, wanted) == 0);
  const int kept = errno;
  close(fd);
  errno = kept;
  return done;
}

int OpenForAppend(const std::string& path) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      if (fchmod(fd, static_cast<mode_t>(FileMode(CurrentSharing()))) != 0) {
        close(fd);
        return -1;
      }
      return fd;
    }
    if (errno != EEXIST) return -1;
    const int existing = open(path.c_str(), kFlags);
    if (existing >= 0 || errno != ENOENT) return existing;
    // Removed between the two opens: create it again.
  }
  return -1;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  const int fd = OpenForAppend(path);
  if (fd < 0) return false;
  const bool written = WriteFully(fd, bytes);
  return close(fd) == 0 && written;
}

}  // namespace rudoru21::platform
