#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The file-system steps that preset files need and that Linux and Windows do
// differently. Paths are UTF-8.

// Reads a regular file of at most maxBytes bytes whole into buffer, which holds at least
// maxBytes + 1 bytes; gives the number of bytes read. Nothing when the path names no
// regular file (a folder, pipe or device is neither read nor waited on), when the file
// holds more than maxBytes, or when it cannot be read completely.
std::optional<size_t> readRegularFile (const char* path, char* buffer, size_t maxBytes);

// Renames source to target in one step, replacing a target that exists: either the new
// file is in place under the target's name or the old one is still there.
bool renameReplacing (const char* source, const char* target);

// Renames source to target in one step only when no target exists; false, with nothing
// changed, when one does.
bool renameWithoutReplacing (const char* source, const char* target);

// The names of the entries of a folder, "." and ".." left out, in no particular order;
// none when it cannot be read. On Linux they are the bytes the file system holds, which
// need not be UTF-8; on Windows, names that have no UTF-8 form are left out.
std::vector<std::string> listFolderNames (const char* path);
