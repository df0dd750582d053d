#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <thread>

#include "platform/FileModes.h"

namespace rudoru21::platform {

namespace {

// A side file of ours that an earlier version left open to every user gets
// the mode of the process's sharing; another user's is left as it is.
void RestrictOwnSideFile(int fd) {
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_uid != geteuid()) return;
  const mode_t wanted = static_cast<mode_t>(FileMode(CurrentSharing()));
  if ((st.st_mode & 07777 & ~wanted) == 0) return;
  const bool restricted = fchmod(fd, st.st_mode & 07777 & wanted) == 0;
  static_cast<void>(restricted);  // a file system without modes keeps the lock usable all the same
}

// A new side file gets the mode of the process's sharing, so that no user
// outside it can open the file and hold the lock. A symbolic link at the name
// is never followed. Read-only access is enough for flock, so a side file
// another user created without write permission for us still serves.
int OpenSideFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (fchmod(fd, static_cast<mode_t>(FileMode(CurrentSharing()))) == 0) return fd;
    close(fd);
    return -1;
  }
  if (errno != EEXIST) return -1;
  fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  RestrictOwnSideFile(fd);
  return fd;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Unlock();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() { Unlock(); }

namespace {

int LockOperation(FileLock::Mode mode) { return mode == FileLock::Mode::Shared ? LOCK_SH : LOCK_EX; }

}  // namespace

bool FileLock::Hold(int fd, int operation) {
  if (fd < 0) return false;
  int rc;
  do {
    rc = flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool FileLock::Lock(const std::string& path, Mode mode, bool wait) {
  Unlock();
  return Hold(OpenSideFile(path), LockOperation(mode) | (wait ? 0 : LOCK_NB));
}

bool FileLock::LockWithin(const std::string& path, Mode mode, std::chrono::milliseconds bound) {
  Unlock();
  const int fd = OpenSideFile(path);
  if (fd < 0) return false;
  const int operation = LockOperation(mode) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  // Waiters try again after a short, random pause, so that none of them is
  // always the last to look.
  thread_local std::minstd_rand pauses{std::random_device{}()};
  std::uniform_int_distribution<int> pauseMicroseconds(500, 3000);
  for (;;) {
    if (flock(fd, operation) == 0) {
      fd_ = fd;
      return true;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(pauses)));
  }
  close(fd);
  return false;
}

bool FileLock::LockExisting(const std::string& path, Mode mode) {
  Unlock();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  return Hold(fd, LockOperation(mode) | LOCK_NB);
}

void FileLock::Unlock() {
  if (fd_ < 0) return;
  // Closing the only descriptor of this open file description releases the lock.
  close(fd_);
  fd_ = -1;
}

}  // namespace rudoru21::platform
