#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rudoru21::platform {

// Who may use the files and folders the engine creates. On a single machine
// they are the owner's alone; in the shared (LAN) layouts the users of one
// installation share its folders through their common group, so the group
// gets the owner's rights and others none. The mode is set explicitly after
// creation, so that the umask neither widens nor narrows it.
enum class Sharing { Owner, Group };

// The sharing of what this process creates from now on (Owner until start-up
// or the installer names the layout).
void SetSharing(Sharing sharing);
Sharing CurrentSharing();

// The mode bits of a new file or folder: 0600 and 0700 for the owner;
// 0660 and 02770 (new entries take the folder's group) for the group.
unsigned FileMode(Sharing sharing);
unsigned FolderMode(Sharing sharing);

// The first folder or file on the absolute `path`, walked from the root,
// that is a symbolic link another user could have planted: one owned by
// neither this process's user nor the super-user (the link a user or the
// administrator made is theirs to follow). nullopt when there is none; a
// component that does not exist ends the walk, and a relative path is taken
// from the current folder.
std::optional<std::string> PlantedLinkOn(const std::string& path);

// Creates `folder` and any missing parents, each new one with the mode of
// `sharing` (set on the new folder itself, never through a link that took
// its place); folders that exist are left as they are. False (errno set)
// when a folder cannot be made, `folder` is not a folder, or the way to it
// passes a planted link (ELOOP).
bool MakeFolders(const std::string& folder, Sharing sharing);

// Sets the mode bits of the existing regular file `path` to `mode`, through
// a descriptor opened without following a link. False (errno set) when
// `path` is a symbolic link (ELOOP) or no regular file, or the mode cannot be
// set.
bool ChangeFileMode(const std::string& path, unsigned mode);

// Opens `path` for writing at its end, creating it with the mode of the
// current sharing when missing. A symbolic link at `path` is never followed.
// The descriptor (close-on-exec), or -1 with errno set.
int OpenForAppend(const std::string& path);

// Writes all of `bytes` to `fd`, resuming after interruptions. False (errno
// set) when a write fails.
bool WriteFully(int fd, std::string_view bytes);

// Appends `bytes` to the file at `path` as OpenForAppend opens it. False when
// the file cannot be opened or written.
bool AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace rudoru21::platform
