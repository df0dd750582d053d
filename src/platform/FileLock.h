#pragma once
#include <chrono>
#include <string>

namespace rudoru21::platform {

// An advisory lock (flock) on a side file such as "<data file>.lock", held
// until the object is destroyed or Unlock is called. `path` is the side file
// itself; it is created when missing (with the mode of the process's
// sharing, platform/FileModes.h) and never removed; a symbolic link at `path`
// is refused, not followed. Locks taken through two FileLock objects
// conflict even within one process.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

  // Takes the lock, first releasing any lock this object holds; with wait
  // false, fails at once when another holder conflicts. False on conflict or
  // when the side file can be neither created nor opened.
  bool Lock(const std::string& path, Mode mode, bool wait);
  // The same, waiting at most `bound` for a conflicting holder to let go
  // (trying again every few milliseconds). False when the bound passed.
  bool LockWithin(const std::string& path, Mode mode, std::chrono::milliseconds bound);
  // Takes the lock without waiting when the side file `path` exists, and
  // creates nothing: true when the lock was taken or there is no side file
  // (no opener of ours holds one); false on conflict, or when it is a link
  // or cannot be opened.
  bool LockExisting(const std::string& path, Mode mode);
  void Unlock();
  bool IsLocked() const { return fd_ >= 0; }

 private:
  // Locks the open side file `fd` (closed when the lock cannot be taken).
  bool Hold(int fd, int operation);

  int fd_ = -1;
};

}  // namespace rudoru21::platform
