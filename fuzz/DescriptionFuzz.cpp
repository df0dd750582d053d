// The return description reader: any text either gives a description or an
// InputError naming what is wrong; nothing else may escape, crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ComputeInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const rudoru21::cli::ComputeDescription d = rudoru21::cli::ParseDescription(text);
    (void)d.FormTypeBits();
  } catch (const rudoru21::cli::InputError&) {
    // A refused description is the expected answer to most inputs.
  }
  return 0;
}
