#pragma once
#include <string>

namespace rudoru21::platform {

// An advisory lock on a side file (created when missing), held until the
// object is destroyed or Unlock is called.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

  // Takes the lock; with wait false, fails at once when another holder
  // conflicts. False on conflict or when the side file cannot be opened.
  bool Lock(const std::string& path, Mode mode, bool wait);
  void Unlock();
  bool IsLocked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace rudoru21::platform
