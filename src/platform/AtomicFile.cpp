#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/Crypto.h"
#include "platform/FileModes.h"

namespace rudoru21::platform {

namespace fs = std::filesystem;

namespace {

// A name already taken is tried again with another suffix; a few attempts
// suffice for random names, and a source that keeps repeating itself ends.
constexpr int kNameAttempts = 16;

std::function<std::string()>& SuffixSource() {
  static std::function<std::string()> source;
  return source;
}

std::string RandomSuffix() {
  static const char* kHex = "0123456789abcdef";
  std::string suffix;
  for (std::uint8_t b : RandomBytes(6)) {
    suffix += kHex[b >> 4];
    suffix += kHex[b & 15];
  }
  return suffix;
}

std::string NextSuffix() { return SuffixSource() ? SuffixSource()() : RandomSuffix(); }

// Keeps errno across the clean-up that follows a failure.
class ErrnoKeeper {
 public:
  ErrnoKeeper() : saved_(errno) {}
  ~ErrnoKeeper() { errno = saved_; }
  ErrnoKeeper(const ErrnoKeeper&) = delete;
  ErrnoKeeper& operator=(const ErrnoKeeper&) = delete;

 private:
  int saved_;
};

// A temporary file beside the target, created by this call and by no one else.
struct Temporary {
  int fd = -1;
  std::string name;
};

constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixLength = 12;  // RandomSuffix: 6 random bytes in hexadecimal

// The file is locked from its creation until it is in place or removed, so
// that RemoveLeftTemporaries tells a live writer's file from a dead one's.
std::optional<Temporary> CreateTemporaryBeside(const std::string& target) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    Temporary t;
    t.name = target + kTemporaryMark + NextSuffix();
    t.fd = open(t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (t.fd >= 0) {
      const bool locked = flock(t.fd, LOCK_EX | LOCK_NB) == 0;
      static_cast<void>(locked);  // a file system without locks: the file's age still protects it
      return t;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Left by a writer that is gone: no change for this long, and unlocked.
constexpr std::chrono::seconds kLeftFor{10};

bool IsHexSuffix(std::string_view text) {
  if (text.size() != kSuffixLength) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Whether `entry` (a name in `folder`) is a temporary file of one of `names`.
bool IsTemporaryOf(const std::string& entry, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string prefix = name + kTemporaryMark;
    if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
        IsHexSuffix(std::string_view(entry).substr(prefix.size()))) {
      return true;
    }
  }
  return false;
}

// Removes the temporary `path` when it is this user's regular file, old
// enough, and unlocked; the name is removed only while it still names the
// file that was tested.
bool RemoveWhenLeft(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  bool left = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid();
  if (left) {
    const auto changed = std::chrono::system_clock::from_time_t(opened.st_mtim.tv_sec);
    left = std::chrono::system_clock::now() - changed >= kLeftFor;
  }
  left = left && flock(fd, LOCK_EX | LOCK_NB) == 0;
  struct stat named {};
  left = left && lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
  left = left && unlink(path.c_str()) == 0;
  close(fd);
  return left;
}

bool CopyAll(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteFully(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
  }
}

// The mode of the new file, and the owner to give it when the old file's
// owner is kept.
bool SetModeAndOwner(int fd, const std::string& target, const ReplaceOptions& options) {
  struct stat old {};
  if (options.keepExisting && lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // Only a privileged writer can give a file away; any other keeps its own
    // ownership, which is the expected outcome for an ordinary user.
    const bool ownerKept = fchown(fd, old.st_uid, old.st_gid) == 0;
    static_cast<void>(ownerKept);
    return fchmod(fd, old.st_mode & 07777) == 0;
  }
  return fchmod(fd, static_cast<mode_t>(options.mode & 07777)) == 0;
}

// Flushes a folder so that a rename inside it survives a crash. Some file
// systems refuse to sync a folder; the rename has happened all the same.
void SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const bool synced = fsync(fd) == 0;
  static_cast<void>(synced);
  close(fd);
}

// Creates the temporary file, lets `fill` write it, and puts it in place.
template <typename Fill>
bool ReplaceWith(const std::string& target, const ReplaceOptions& options, Fill&& fill) {
  std::optional<Temporary> t = CreateTemporaryBeside(target);
  if (!t) return false;
  // Renamed while still open (and locked), so that it is never seen unlocked
  // under its temporary name while its writer lives.
  bool ok = fill(t->fd) && SetModeAndOwner(t->fd, target, options) && fsync(t->fd) == 0;
  ok = ok && rename(t->name.c_str(), target.c_str()) == 0;
  if (!ok) {
    ErrnoKeeper keep;
    unlink(t->name.c_str());
    close(t->fd);
    return false;
  }
  close(t->fd);
  SyncFolderOf(target);
  return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view content, const ReplaceOptions& options) {
  return ReplaceWith(path, options, [&](int fd) { return WriteFully(fd, content); });
}

bool CopyFileAtomically(const std::string& source, const std::string& destination, const ReplaceOptions& options) {
  const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  struct stat st {};
  if (fstat(from, &st) != 0 || !S_ISREG(st.st_mode)) {
    ErrnoKeeper keep;
    close(from);
    return false;
  }
  const bool ok = ReplaceWith(destination, options, [&](int to) { return CopyAll(from, to); });
  ErrnoKeeper keep;
  close(from);
  return ok;
}

std::vector<std::string> RemoveLeftTemporaries(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!IsTemporaryOf(entry, names)) continue;
    if (RemoveWhenLeft(it->path().string())) removed.push_back(entry);
  }
  return removed;
}

bool RenameDurably(const std::string& from, const std::string& to) {
  const int fd = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  close(fd);
  if (!flushed || rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolderOf(to);
  return true;
}

void SetTemporarySuffixSourceForTesting(std::function<std::string()> source) { SuffixSource() = std::move(source); }

}  // namespace rudoru21::platform
