#pragma once
// Where the compute command's descriptions come from: a file, standard
// input, the description files of a folder, or JSON lines.
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rudoru21::cli {

// A description that cannot be read (missing, a folder, too long, a read error).
class UnreadableDescription : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of the description in `file` ("-": standard input), at most
// kMaxDescriptionBytes. Raises UnreadableDescription.
std::string ReadDescriptionText(const std::string& file);

// The files a batch run computes for `paths`: a file as it is, a folder's
// regular files ending in ".json" in name order (not its subfolders). Raises
// UnreadableDescription for a path that does not exist and for a folder
// without description files.
std::vector<std::string> DescriptionFiles(const std::vector<std::string>& paths);

// Reads JSON lines: one description per line, blank lines skipped.
class DescriptionLines {
 public:
  explicit DescriptionLines(std::istream& in) : in_(in) {}
  // The next description and its 1-based line number; nullopt at the end.
  // A line longer than a description may be raises UnreadableDescription as
  // soon as that much has been read: the rest of the line is skipped, so
  // that the next call goes on after it, unless it runs on for more than
  // kLongLineSkipBytes (an endless stream such as /dev/zero), which ends the
  // input (the next call gives nullopt).
  std::optional<std::string> Next(long& lineNumber);

  static constexpr std::size_t kLongLineSkipBytes = 4 * 1024 * 1024;

 private:
  std::string SkipLongLine(long lineNumber);

  std::istream& in_;
  long line_ = 0;
  bool ended_ = false;
};

}  // namespace rudoru21::cli
