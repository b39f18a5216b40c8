#pragma once

#include "alphabet/EightBitText.h"
#include "sources/Cancellation.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Reading the plain text files the trainer sends: word lists, sample
// contacts and text files to play. The lines come as the character table's
// 8-bit text: a file in UTF-8 is decoded and brought to it (EightBitText),
// any other file is 8-bit text already, every byte one QChar (Latin-1), so
// that a character code is the byte value.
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
    bool utf8 = false;  // decoded as UTF-8 (valid UTF-8 with a byte above 127)
    bool ok() const { return status == Status::Ok; }
};

// Splits at CR LF, CR or LF; a last line without a line end counts, a line
// end at the very end of the text opens no further line. Each byte one QChar.
QStringList splitLines(QByteArrayView bytes, const Cancellation* cancellation = nullptr);

// True for valid UTF-8 holding a byte above 127: plain ASCII reads the same
// either way, and a file in an 8-bit code page is hardly ever valid UTF-8.
bool isUtf8(QByteArrayView bytes);

// The lines of a file's bytes as the table's 8-bit text: UTF-8 (isUtf8;
// a byte order mark dropped) decoded and brought to it for a table holding
// held, anything else split as it is.
QStringList decodeLines(QByteArrayView bytes, const EightBitText::Held& held,
                        const Cancellation* cancellation = nullptr);

// False for text holding a NUL byte or more than one control character in
// ten (tab, line feed, vertical tab, form feed and carriage return are text).
bool looksLikeText(QByteArrayView bytes);

// Reads a whole file, at most maximumBytes of it; never blocks on a pipe or
// device (those are refused as NotAFile). With a cancellation, throws
// Cancellation::Cancelled once it is raised. held: the codes above 127 the
// table that will send the lines holds (the learner's own characters).
ReadResult read(const QString& path, qint64 maximumBytes = MaximumBytes,
                const Cancellation* cancellation = nullptr, const EightBitText::Held& held = {});

// As read, and refuses a file without a character above code 32, which
// would give a session with nothing to send.
ReadResult readForPlaying(const QString& path, qint64 maximumBytes = MaximumBytes,
                          const Cancellation* cancellation = nullptr, const EightBitText::Held& held = {});

}  // namespace PlainTextFile
