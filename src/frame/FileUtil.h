#pragma once
#include <string>
#include <string_view>

#include "core/Types.h"

// The file utility functions the engine relies on: folder of a path, file
// delete and copy, the user's documents folder, and the text cut. Plain
// std::filesystem; folders are written with "/".
namespace rudoru21 {

// The folder part of a full path, ending in "/" so that a file name can be
// appended directly ("/a/b/c.mdb" -> "/a/b/"); "" for a path without a folder.
std::string FileFolderOf(const std::string& path);

// Deletes a file; a missing file is no error. oStatus is 0 on success, else
// the run-time error number, which is also raised as RuntimeError.
void FileDelete(const std::string& path, Long& oStatus);

// Copies a file over the destination (overwriting it). oStatus is 0 on
// success, else the run-time error number, which is also raised as
// RuntimeError (53 missing source, 76 missing folder, 70 refused).
void FileCopy(const std::string& source, const std::string& destination, Long& oStatus);

// FileCopy for a file that holds secrets: the copy is readable and writable
// by its owner only (mode 0600) before it appears under the destination's
// name. Status and errors as FileCopy (70 also when the mode cannot be set).
void FileCopyPrivate(const std::string& source, const std::string& destination, Long& oStatus);

// Makes an existing file readable and writable by its owner only (mode 0600).
// 0; 53 for a missing file, 70 when the mode cannot be changed. Never raises.
Long FileRestrictToOwner(const std::string& path);

// Copies a file over the destination; 0 on success, the run-time error number
// otherwise. Never raises.
Long uFileCopy(const std::string& source, const std::string& destination);

// The current user's documents folder without a trailing "/"; "" when it
// cannot be determined. iKind must be 0 (the only folder asked for).
std::string uGetMyDocumentPath(Integer iKind);

// The text cut to at most iLength bytes of its CP932 form, never splitting a
// character (the forms print these texts in fixed-width fields); "" for a
// length of 0 or less.
std::string TextCut(std::string_view text, Integer iLength);

}  // namespace rudoru21
