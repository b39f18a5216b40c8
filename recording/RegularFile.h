#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Output files of recordings and their copy texts. A name is written only
// when it is, or becomes, a regular file: a FIFO, a device or a folder under
// that name (or behind a symbolic link of that name) is refused without being
// opened, and nothing is opened in a way that could wait for a reader or a
// line. A symbolic link to a regular file is followed.
namespace RegularFile {

struct Created {
    int handle = -1;  // a C runtime file descriptor, or -1
    QString error;    // why not, when handle is -1
};

// Creates fileName, or empties it when it is an existing regular file, for
// writing only. The caller closes the handle.
Created create(const QString& fileName);

void close(int handle);

// The system's text for an errno value.
QString errorText(int errorNumber);

// Nothing at path, a regular file or a symbolic link (which a finished file
// replaces as it would a file): a name a finished file may take.
bool isRegularOrMissing(const QString& path);

// Reads size bytes at offset of the open file handle (a C runtime file
// descriptor, as QFile::handle() gives) without moving to it; false when
// fewer are there.
bool readAt(int handle, void* into, std::size_t size, std::int64_t offset);

// The open file's size in bytes, -1 when unknown.
std::int64_t sizeOf(int handle);

// Renames from to to, replacing a file of that name; no handle may be open
// on either (Windows refuses to rename an open file). Gives the system's
// reason when it failed, nothing when it succeeded.
QString replace(const QString& from, const QString& to);

}  // namespace RegularFile
