#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoru21::platform {

// How a replacement file is made.
struct ReplaceOptions {
  // Mode bits of the new file. The default is read and write for the owner
  // only: files the engine writes may hold settings or personal data.
  unsigned mode = 0600;
  // When the file being replaced exists, the new file takes its mode bits
  // (and, for a writer allowed to, its owner and group) instead of `mode`.
  bool keepExisting = false;
};

// Replaces the file at `path` with `content` so that a reader, or the file
// after a crash, holds the old content or the new one, never a part:
//   1. a fresh temporary file beside `path` ("<path>.tmp-<random>") is created
//      exclusively (O_CREAT | O_EXCL | O_NOFOLLOW, owner-only), so that a file
//      or link planted at that name is never followed or reused;
//   2. the content is written, the mode set and the file flushed (fsync);
//   3. it is renamed over `path`, and the folder is flushed.
// A symbolic link at `path` itself is replaced by the file, not followed.
// False on any failure; the old file is then untouched and no temporary file
// is left behind (errno tells what failed).
bool ReplaceFileAtomically(const std::string& path, std::string_view content, const ReplaceOptions& options = {});

// Copies the file `source` into place at `destination` in the same way (the
// copy goes to a fresh temporary file, which is renamed over the
// destination). False when the source cannot be read or the copy cannot be
// made; the destination is then untouched.
bool CopyFileAtomically(const std::string& source, const std::string& destination,
                        const ReplaceOptions& options = {});

// Removes what replacements of the files `names` in `folder` left behind
// when their writer was killed: "<name>.tmp-<12 hexadecimal digits>", each a
// regular file of this process's user (never a link, a folder or another
// user's file) that no writer holds any more (a writer keeps its temporary
// file locked while it writes) and that has not changed for a while. The
// names removed.
std::vector<std::string> RemoveLeftTemporaries(const std::string& folder, const std::vector<std::string>& names);

// Renames a complete file `from` over `to` durably: `from` is flushed, renamed
// and the folder of `to` flushed. For files another writer made complete (a
// database compacted into a temporary file). False when the rename fails.
bool RenameDurably(const std::string& from, const std::string& to);

// Where the random part of the temporary names comes from. Tests install a
// source of known names to plant files at them; an empty function restores
// the random source.
void SetTemporarySuffixSourceForTesting(std::function<std::string()> source);

}  // namespace rudoru21::platform
