#pragma once

#include "sources/Cancellation.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Reading the plain 8-bit text files the trainer sends: word lists, sample
// contacts and text files to play. Every byte becomes one QChar (Latin-1),
// so a character code is the byte value.
namespace PlainTextFile {

// Larger files are refused: 32 MiB of text is years of Morse at any speed,
// and the whole file is held in memory as the session's lines.
constexpr qint64 MaximumBytes = 32 * 1024 * 1024;

enum class Status {
    Ok,
    Missing,     // no such file
    NotAFile,    // a folder, device, pipe or socket
    Unreadable,  // exists but cannot be opened or read
    TooLarge,    // over the size limit
    NotText,     // NUL bytes or many control characters
    Empty,       // nothing to send (readForPlaying only)
};

struct ReadResult {
    Status status = Status::Missing;
    QStringList lines;
    QString reason;  // one sentence for a message box or the command line; empty when Ok
    bool ok() const { return status == Status::Ok; }
};

// Splits at CR LF, CR or LF; a last line without a line end counts, a line
// end at the very end of the text opens no further line.
QStringList splitLines(QByteArrayView bytes, const Cancellation* cancellation = nullptr);

// False for text holding a NUL byte or more than one control character in
// ten (tab, line feed, vertical tab, form feed and carriage return are text).
bool looksLikeText(QByteArrayView bytes);

// Reads a whole file, at most maximumBytes of it; never blocks on a pipe or
// device (those are refused as NotAFile). With a cancellation, throws
// Cancellation::Cancelled once it is raised.
ReadResult read(const QString& path, qint64 maximumBytes = MaximumBytes,
                const Cancellation* cancellation = nullptr);

// As read, and refuses a file without a character above code 32, which
// would give a session with nothing to send.
ReadResult readForPlaying(const QString& path, qint64 maximumBytes = MaximumBytes,
                          const Cancellation* cancellation = nullptr);

}  // namespace PlainTextFile
