#include "platform/WriterTurn.h"

#include <algorithm>

namespace rudoru21::platform {

bool WriterTurn::Take(const std::string& file, std::chrono::milliseconds bound) {
  Release();
  const auto deadline = std::chrono::steady_clock::now() + bound;
  const auto left = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  };
  if (!next_.LockWithin(file + ".next", FileLock::Mode::Exclusive, bound)) return false;
  const bool taken = writer_.LockWithin(file + ".writer", FileLock::Mode::Exclusive, std::max(left(), std::chrono::milliseconds(0)));
  next_.Unlock();
  return taken;
}

void WriterTurn::Release() {
  writer_.Unlock();
  next_.Unlock();
}

}  // namespace rudoru21::platform
