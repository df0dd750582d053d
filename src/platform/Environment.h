#pragma once
#include <optional>
#include <string>

#include "core/Date.h"

namespace rudoru21::platform {

// The current user's documents folder: $XDG_DOCUMENTS_DIR or $HOME/Documents,
// ending in "/". nullopt when neither can be determined.
std::optional<std::string> DocumentsFolder();
// The current user's local application-data folder: $XDG_DATA_HOME or
// $HOME/.local/share, ending in "/". nullopt when it cannot be determined.
std::optional<std::string> LocalAppDataFolder();
// Whether the process runs in a terminal-services session:
// $RUDORU21_TERMINAL_SESSION equals "1".
bool IsTerminalSession();
// The login name of the effective user ("" when unknown).
std::string LoggedOnUserName();
// The folder that holds the running program, ending in "/".
std::string ProgramFolder();
// The current local date and time, to the second.
Date Now();

}  // namespace rudoru21::platform
