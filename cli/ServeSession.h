#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/ClassFactory.h"

namespace rudoru21::cli {

// The largest request `serve` reads, in bytes, without its line end. A longer
// line is read to its end, dropped, and answered with an Invalid Request
// error.
inline constexpr std::size_t kServeRequestCap = 1024 * 1024;

// One JSON-RPC 2.0 session over the class factory: the objects a client
// created, by handle, and the answer to each request line. Methods:
//   create  {"class": NAME}                         -> {"object": HANDLE}
//   release {"object": HANDLE}                      -> true
//   get     {"object", "name", "args"?}             -> the property's value
//   set     {"object", "name", "args"?, "value"}    -> null (SetName(args..., value))
//   call    {"object", "name", "args"?}             -> the result, or
//           {"value": result, "args": [...]} for a member with by-reference arguments
//   classes                                         -> the registered class names
//   members {"object": HANDLE}                      -> the names of the object's members
// README.md (serve) states the value mapping and the errors.
class ServeSession {
 public:
  ServeSession();
  ~ServeSession();
  ServeSession(const ServeSession&) = delete;
  ServeSession& operator=(const ServeSession&) = delete;

  // The response line (without the line end) to one request line, or nullopt
  // for a notification (a request without an id), which gets none.
  std::optional<std::string> Answer(std::string_view line);

  // The response to a line longer than kServeRequestCap.
  static std::string TooLarge();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rudoru21::cli
