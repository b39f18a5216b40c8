#pragma once

#include <QString>

class QFile;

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

// Files the trainer reads by a name it was given (over the socket, by a
// drop, from a dialog or on the command line) are opened the same way: only
// a regular file is read (a symbolic link to one is followed), a device is
// never opened at all, and nothing is opened in a way that could wait for a
// writer. "" when file is open for reading, else why not ("Not a regular
// file" for a FIFO, a device or a socket).
QString openForReading(QFile& file, const QString& fileName);

}  // namespace RegularFile
