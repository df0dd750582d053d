#pragma once
#include <chrono>
#include <string>

#include "platform/FileLock.h"

namespace rudoru21::platform {

// The turn to write a file that several processes write, so that every
// writer gets its turn within a bounded wait however often the others write.
// Two side files beside the file serve it (created like FileLock's, never
// removed): "<file>.writer", locked by the writer whose turn it is, and
// "<file>.next", locked by the one writer waiting for the turn after it. A
// writer that has just written must pass "<file>.next" like every other, so
// the turn goes to the writer that waited at the door rather than back to
// the one that had it; the writers behind the door take it in turn, at
// random. Turns taken through two objects conflict even within one process.
class WriterTurn {
 public:
  WriterTurn() = default;
  WriterTurn(const WriterTurn&) = delete;
  WriterTurn& operator=(const WriterTurn&) = delete;

  // Waits up to `bound` for the turn to write `file`. False when the bound
  // passed or a side file can be neither created nor opened.
  bool Take(const std::string& file, std::chrono::milliseconds bound);
  // Gives the turn up (nothing when it is not held).
  void Release();
  bool Held() const { return writer_.IsLocked(); }

 private:
  FileLock next_;
  FileLock writer_;
};

}  // namespace rudoru21::platform
