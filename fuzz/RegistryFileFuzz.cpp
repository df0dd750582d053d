// The ".reg" reader: any file content parses (problems listed, never a
// crash), its serialized form parses to the same values, and a value set
// through the document reads back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/RegistryDocument.h"

namespace {

using rudoru21::platform::RegistryDocument;

constexpr std::string_view kKey = "SOFTWARE\\QVR\\2021";

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_registry: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  RegistryDocument doc = RegistryDocument::Parse(content);
  const std::string once = doc.Serialize();
  const std::string twice = RegistryDocument::Parse(once).Serialize();
  Require(twice == once, "a serialized file parses to another serialization");

  // A text of the input's own bytes, as a value of a fixed key and name.
  const std::string text(content.substr(0, 64));
  doc.SetText(kKey, "Fuzzed", text);
  doc.SetDword(kKey, "Number", static_cast<std::uint32_t>(size));
  const RegistryDocument reread = RegistryDocument::Parse(doc.Serialize());
  const RegistryDocument::Value* value = reread.Find(kKey, "Fuzzed");
  if (text.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos) {
    Require(value != nullptr && value->kind == RegistryDocument::Kind::Text && value->text == text,
            "a text set through the document does not read back");
  }
  const RegistryDocument::Value* number = reread.Find(kKey, "Number");
  Require(number != nullptr && number->kind == RegistryDocument::Kind::Dword && number->dword == size,
          "a number set through the document does not read back");
  return 0;
}
