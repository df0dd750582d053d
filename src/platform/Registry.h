#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rudoru21::platform {

// The replacement of the system registry under HKEY_LOCAL_MACHINE: one text
// file in the Windows ".reg" format, holding keys such as
//   [HKEY_LOCAL_MACHINE\Software\Quorvane\QVR2022\Registration]
//   "DataPath"="/srv/qvr/data/"
//   "ReportYear"=dword:000007e5
// Key paths passed to these functions are relative to HKEY_LOCAL_MACHINE and
// use backslashes ("Software\\Quorvane\\QVR2022\\Registration"); key and value
// names match without regard to case, as the registry does. The value name ""
// is the key's default value ("@" in the file). Every read reads the file
// afresh, so a change by another process is seen at once.
class Registry {
 public:
  enum class LoadStatus { Ok, Missing, Unreadable, Malformed };
  struct Problem {
    int line = 0;          // 1-based line of the file
    std::string message;   // what is wrong; never holds a value's text
  };

  // The file in use: the path named by SetRegistryPath, else $RUDORU21_REGISTRY,
  // else $XDG_CONFIG_HOME/rudoru21/registry.reg, else
  // $HOME/.config/rudoru21/registry.reg.
  static std::string FilePath();

  // Reads the whole file. Missing: no file; Unreadable: it cannot be read;
  // Malformed: some lines could not be parsed (listed in `problems`; the other
  // lines are still loaded).
  static LoadStatus Load(std::vector<Problem>* problems = nullptr);

  // A REG_SZ value, or a REG_DWORD value as its decimal text. A missing file,
  // key or value gives nullopt.
  static std::optional<std::string> ReadText(const std::string& key, const std::string& name);
  // A REG_DWORD value, or a REG_SZ value holding a decimal number.
  static std::optional<std::uint32_t> ReadDword(const std::string& key, const std::string& name);
  static bool KeyExists(const std::string& key);

  // Writes a value, creating the key (and the file and its folder) when needed.
  // The file is rewritten atomically (temporary file + rename) under an
  // exclusive lock on "<file>.lock", so a crash leaves the old or the new file;
  // its other lines (comments, other values) stay as they were. A new file is
  // readable by its owner only (it may hold secrets). False when the write is
  // refused (folder, lock or file not usable, a name or text holding a line
  // break, an empty key); the file is then unchanged.
  static bool WriteText(const std::string& key, const std::string& name, const std::string& value);
  static bool WriteDword(const std::string& key, const std::string& name, std::uint32_t value);
  static bool CreateKey(const std::string& key);
};

// Names the registry file of this process explicitly (a program that knows its
// installation, such as the command line with --root), ahead of
// $RUDORU21_REGISTRY. nullopt or an empty path goes back to the environment
// and the default. Process-wide; set it before the start-up reads settings.
void SetRegistryPath(std::optional<std::string> path);

}  // namespace rudoru21::platform
