#include "ComputeBatch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>

#include "ComputeEngine.h"
#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionSources.h"
#include "core/Text.h"

namespace rudoru21::cli {

namespace {

constexpr std::size_t kBarWidth = 30;

std::string Shown(const std::string& message) { return text::EscapeControls(message); }

// The progress bar on standard error, drawn only when it is a terminal; the
// summary lines and messages are written between its redraws.
class ProgressBar {
 public:
  explicit ProgressBar(std::size_t total) : total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
  ~ProgressBar() { Erase(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Erase() {
    if (!drawn_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
  }
  // `done` returns finished, `failed` of them failed.
  void Draw(std::size_t done, std::size_t failed) {
    if (!shown_) return;
    std::string bar;
    if (total_ > 0) {
      const std::size_t filled = std::min<std::size_t>(done * kBarWidth / total_, kBarWidth);
      bar.push_back('[');
      bar.append(filled, '#');
      bar.append(kBarWidth - filled, '.');
      bar.append("] ").append(std::to_string(done)).append("/").append(std::to_string(total_));
    } else {
      bar = std::to_string(done) + " returns";
    }
    if (failed > 0) bar += ", " + std::to_string(failed) + " failed";
    std::fprintf(stderr, "\r\033[K%s", bar.c_str());
    std::fflush(stderr);
    drawn_ = true;
  }

 private:
  std::size_t total_;
  bool shown_;
  bool drawn_ = false;
};

class Batch {
 public:
  Batch(const BatchRequest& request, std::size_t total) : request_(request), bar_(total) {}

  // Computes one description; `source` names it in every line about it.
  void Compute(ComputeSession& session, const std::string& source, const std::function<std::string()>& readText) {
    try {
      const ComputeDescription description = ParseDescription(readText());
      const ReturnReport report = session.Compute(description);
      bar_.Erase();
      std::cout << (request_.json ? SummaryJsonLine(report, source) : SummaryTextLine(report, source)) << std::flush;
      ++computed_;
    } catch (const InputError& e) {
      Failed(source, e.what());
    } catch (const EngineFailure& e) {
      Failed(source, e.what() + (e.EventLog().empty() ? std::string() : " (see the event log " + e.EventLog() + ")"));
    } catch (const std::exception& e) {
      // Unreadable, refused, in use, or a fault of the reader: this return only.
      Failed(source, e.what());
    }
    bar_.Draw(computed_ + failed_, failed_);
  }

  // A description that could not even be taken from its source.
  void Unreadable(const std::string& message) {
    Failed("", message);
    bar_.Draw(computed_ + failed_, failed_);
  }

  int Finish() {
    bar_.Erase();
    const std::string count = "rudoru21 compute: " + std::to_string(computed_) + " returns computed, " +
                              std::to_string(failed_) + " failed\n";
    // Standard output keeps JSON lines only.
    (request_.json ? std::cerr : std::cout) << count << std::flush;
    return failed_ > 0 ? 2 : 0;
  }

 private:
  void Failed(const std::string& source, const std::string& message) {
    bar_.Erase();
    ++failed_;
    std::cerr << "rudoru21 compute: " << Shown(source.empty() ? message : source + ": " + message) << "\n" << std::flush;
  }

  const BatchRequest& request_;
  ProgressBar bar_;
  std::size_t computed_ = 0;
  std::size_t failed_ = 0;
};

void ComputeFiles(ComputeSession& session, Batch& batch, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    batch.Compute(session, file, [&] { return ReadDescriptionText(file); });
  }
}

void ComputeLines(ComputeSession& session, Batch& batch) {
  DescriptionLines lines(std::cin);
  while (true) {
    long number = 0;
    std::optional<std::string> line;
    try {
      line = lines.Next(number);
    } catch (const UnreadableDescription& e) {
      batch.Unreadable(std::string("standard input ") + e.what());
      continue;
    }
    if (!line) return;
    batch.Compute(session, "standard input line " + std::to_string(number), [&] { return *line; });
  }
}

}  // namespace

int RunBatch(const BatchRequest& request) {
  std::vector<std::string> files;
  std::optional<ComputeSession> session;
  try {
    if (!request.paths.empty()) files = DescriptionFiles(request.paths);
    UseInstallation(request.root, false);
    session.emplace();
  } catch (const UnreadableDescription& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 2;
  } catch (const NoInstallation& e) {
    std::cerr << "rudoru21 compute: " << Shown(e.what()) << "\n";
    return 2;
  } catch (const EngineFailure& e) {
    PrintEngineFailure(e);
    return 1;
  }
  Batch batch(request, files.size());
  if (request.paths.empty()) {
    ComputeLines(*session, batch);
  } else {
    ComputeFiles(*session, batch, files);
  }
  return batch.Finish();
}

}  // namespace rudoru21::cli
