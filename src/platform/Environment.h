#pragma once
#include <optional>
#include <string>

#include "core/Date.h"

namespace rudoru21::platform {

// Folder values end in "/". An environment variable that is empty or holds a
// relative path counts as unset, as the XDG base-directory rules say.

// The current user's documents folder: $XDG_DOCUMENTS_DIR, else
// <home>/Documents where <home> is $HOME or the user's home directory in the
// password database. nullopt when neither can be determined.
std::optional<std::string> DocumentsFolder();
// The current user's local application-data folder: $XDG_DATA_HOME, else
// <home>/.local/share. nullopt when it cannot be determined.
std::optional<std::string> LocalAppDataFolder();
// Whether the process runs in a terminal-services session:
// $RUDORU21_TERMINAL_SESSION equals "1".
bool IsTerminalSession();
// The login name of the effective user ("" when unknown).
std::string LoggedOnUserName();

// This machine's host name ("" when unknown).
std::string HostName();

// This process's ID.
long ProcessID();
// The folder that holds the running program, ending in "/" ("" when unknown).
std::string ProgramFolder();
// The current local date and time, to the second.
Date Now();
// The bytes this process may still write on the file system holding
// `folder` (the super-user may use the blocks kept back for it); nullopt
// when that cannot be told.
std::optional<unsigned long long> FreeBytesOf(const std::string& folder);

}  // namespace rudoru21::platform
