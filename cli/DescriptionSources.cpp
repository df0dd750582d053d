#include "DescriptionSources.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "ComputeInput.h"
#include "DescriptionReading.h"

namespace rudoru21::cli {

namespace {

namespace fs = std::filesystem;

std::string TooLong(const std::string& source) {
  return source + " is larger than a description may be (at most " +
         reading::Grouped(static_cast<std::int64_t>(kMaxDescriptionBytes)) + " bytes)";
}

// Reads at most kMaxDescriptionBytes: a longer text, or an endless stream,
// is refused once one byte more has come.
std::string ReadCapped(std::istream& in, const std::string& source) {
  std::string text;
  std::array<char, 64 * 1024> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxDescriptionBytes) throw UnreadableDescription(TooLong(source));
  }
  if (in.bad()) throw UnreadableDescription("cannot read " + source);
  return text;
}

}  // namespace

std::string ReadDescriptionText(const std::string& file) {
  if (file == "-") return ReadCapped(std::cin, "standard input");
  std::error_code ec;
  if (fs::is_directory(file, ec)) throw UnreadableDescription(file + " is a folder, not a description file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UnreadableDescription("cannot read " + file + ": " + std::strerror(errno));
  return ReadCapped(in, file);
}

std::vector<std::string> DescriptionFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
      if (!fs::exists(path, ec)) throw UnreadableDescription("cannot read " + path + ": no such file or folder");
      files.push_back(path);
      continue;
    }
    std::vector<std::string> inFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
      std::error_code typeError;
      if (entry.path().extension() == ".json" && entry.is_regular_file(typeError)) {
        inFolder.push_back(entry.path().string());
      }
    }
    if (ec) throw UnreadableDescription("cannot read the folder " + path + ": " + ec.message());
    if (inFolder.empty()) throw UnreadableDescription("the folder " + path + " holds no description files (*.json)");
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

std::optional<std::string> DescriptionLines::Next(long& lineNumber) {
  if (ended_) return std::nullopt;
  std::string line;
  while (true) {
    line.clear();
    bool any = false;
    int c = 0;
    while (line.size() <= kMaxDescriptionBytes && (c = in_.get()) != std::char_traits<char>::eof()) {
      any = true;
      if (c == '\n') break;
      line.push_back(static_cast<char>(c));
    }
    if (!any) return std::nullopt;
    lineNumber = ++line_;
    if (line.size() > kMaxDescriptionBytes) throw UnreadableDescription(SkipLongLine(lineNumber));
    if (line.find_first_not_of(" \t\r") != std::string::npos) return line;
  }
}

std::string DescriptionLines::SkipLongLine(long lineNumber) {
  const std::string refused = TooLong("line " + std::to_string(lineNumber));
  for (std::size_t skipped = 0; skipped < kLongLineSkipBytes; ++skipped) {
    const int c = in_.get();
    if (c == '\n' || c == std::char_traits<char>::eof()) return refused;
  }
  ended_ = true;
  return refused + "; it does not end within " + reading::Grouped(static_cast<std::int64_t>(kLongLineSkipBytes)) +
         " bytes more, so the rest of the input is not read";
}

}  // namespace rudoru21::cli
