#include "platform/Environment.h"

#include <sys/statvfs.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rudoru21::platform {

namespace {

// The variable's value when it names an absolute path.
std::optional<std::string> AbsolutePathVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The effective user's password-database entry, through the reentrant call.
template <typename Field>
std::optional<std::string> PasswordField(Field field) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
  const char* value = field(entry);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> HomeFolder() {
  if (auto home = AbsolutePathVariable("HOME")) return home;
  auto home = PasswordField([](const passwd& p) { return p.pw_dir; });
  if (home && home->front() == '/') return home;
  return std::nullopt;
}

std::optional<std::string> FolderFromVariableOrHome(const char* variable, const char* underHome) {
  if (auto folder = AbsolutePathVariable(variable)) return WithTrailingSlash(*folder);
  if (auto home = HomeFolder()) return WithTrailingSlash(WithTrailingSlash(*home) + underHome);
  return std::nullopt;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// 1899-12-30, day 0 of the automation date, counted from 1970-01-01.
constexpr long kAutomationEpochFromUnix = -25569;

}  // namespace

std::optional<std::string> DocumentsFolder() { return FolderFromVariableOrHome("XDG_DOCUMENTS_DIR", "Documents"); }

std::optional<std::string> LocalAppDataFolder() { return FolderFromVariableOrHome("XDG_DATA_HOME", ".local/share"); }

bool IsTerminalSession() {
  const char* value = std::getenv("RUDORU21_TERMINAL_SESSION");
  return value != nullptr && std::string(value) == "1";
}

std::string LoggedOnUserName() {
  return PasswordField([](const passwd& p) { return p.pw_name; }).value_or("");
}

std::string HostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

long ProcessID() { return static_cast<long>(getpid()); }

std::string ProgramFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "";
  return WithTrailingSlash(exe.parent_path().string());
}

Date Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return Date();
  const long days = DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                                  static_cast<unsigned>(local.tm_mday)) -
                    kAutomationEpochFromUnix;
  // Leap seconds (tm_sec 60) count as the last second of the minute.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  const double fraction = (local.tm_hour * 3600 + local.tm_min * 60 + second) / 86400.0;
  return Date(static_cast<double>(days) + fraction);
}

std::optional<unsigned long long> FreeBytesOf(const std::string& folder) {
  struct statvfs fs {};
  if (statvfs(folder.c_str(), &fs) != 0) return std::nullopt;
  const unsigned long long blocks = geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
  return blocks * static_cast<unsigned long long>(fs.f_frsize);
}

}  // namespace rudoru21::platform
