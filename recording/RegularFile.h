#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class QFile;
class QIODevice;

// Every file the trainer writes of its own (recordings, copy texts, lessons,
// exports, rendered lessons). A name is written only when it is, or becomes,
// a regular file: a symbolic link is followed to its end, and a FIFO, a
// device or a folder there is refused without being opened or replaced, so
// that nothing can wait for a reader, go to a port or take a device's place.
namespace RegularFile {

struct Created {
    int handle = -1;  // a C runtime file descriptor, or -1
    QString error;    // why not, when handle is -1
};

// Creates fileName, or empties it when it is an existing regular file, for
// writing only. The caller closes the handle.
Created create(const QString& fileName);

void close(int handle);

// Where a write under fileName lands: the end of the chain of symbolic links
// it names (fileName itself when it names none), which may not exist yet.
// error says why not when that is anything but a regular file or nothing:
// "Not a regular file" (or the system's text for a folder) when fileName
// itself is it, "<target> is not a regular file" when a link leads there.
struct Target {
    QString path;
    QString error;  // "" when it may be written
};
Target target(const QString& fileName);

// Writes a whole file: write fills a temporary file beside the target, which
// then replaces it (QSaveFile), so that a failure leaves an older file whole.
// "" when written, else why not; false from write abandons the file.
QString save(const QString& fileName, const std::function<bool(QIODevice& file)>& write);

// Moves the complete file `from` onto fileName's target, the last step of a
// file written aside; from lies beside target(fileName).path, on the same
// file system. "" when moved, else why not, and from is left where it is.
QString renameOnto(const QString& from, const QString& fileName);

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
// Files the trainer reads by a name it was given (over the socket, by a
// drop, from a dialog or on the command line) are opened the same way: only
// a regular file is read (a symbolic link to one is followed), a device is
// never opened at all, and nothing is opened in a way that could wait for a
// writer. "" when file is open for reading, else why not ("Not a regular
// file" for a FIFO, a device or a socket).
QString openForReading(QFile& file, const QString& fileName);

}  // namespace RegularFile
