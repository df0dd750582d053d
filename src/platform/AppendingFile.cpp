#include "platform/AppendingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileModes.h"

namespace rudoru21::platform {

AppendingFile::~AppendingFile() { Close(); }

bool AppendingFile::Append(const std::string& path, std::string_view bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!StillNamesOpenFile(path) && !Reopen(path)) return false;
  if (WriteFully(fd_, bytes)) return true;
  Close();
  return false;
}

bool AppendingFile::StillNamesOpenFile(const std::string& path) const {
  if (fd_ < 0 || path != path_) return false;
  struct stat named {};
  return lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) && named.st_dev == device_ &&
         named.st_ino == inode_;
}

bool AppendingFile::Reopen(const std::string& path) {
  Close();
  const int fd = OpenForAppend(path);
  if (fd < 0) return false;
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
  return true;
}

void AppendingFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace rudoru21::platform
