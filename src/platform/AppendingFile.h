#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace rudoru21::platform {

// A file that text is appended to again and again (a log), kept open between
// appends. Before each append the path is checked to still name the file
// held open (the same file, not a symbolic link); when the path is another,
// or the file was removed, renamed or replaced, the path is opened afresh as
// OpenForAppend opens it. Each append thus lands where AppendToFile would put
// it, without opening the file each time. Safe to share between threads.
class AppendingFile {
 public:
  AppendingFile() = default;
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  // Appends `bytes` to the file at `path`. False (errno set) when the file
  // cannot be opened or written; the next append opens it afresh.
  bool Append(const std::string& path, std::string_view bytes);

 private:
  bool StillNamesOpenFile(const std::string& path) const;
  bool Reopen(const std::string& path);
  void Close();

  std::mutex mutex_;
  int fd_ = -1;
  std::string path_;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
};

}  // namespace rudoru21::platform
