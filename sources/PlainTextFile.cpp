/*
 * Reads a whole text file into lines of 8-bit text, or refuses it with a status and a translated
 * reason. read() gathers the bytes, has looksLikeText() judge them and makes the lines with
 * utf8Lines() or splitLines(), which share splitInto(). readForPlaying() further refuses a file
 * with nothing to send. A cancelled read ends with the exception Cancellation::Cancelled, not with
 * a status, so callers that pass a cancellation must catch it.
 */
#include "sources/PlainTextFile.h"

#include "recording/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace PlainTextFile {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

ReadResult failure(Status status, QString reason)
{
    ReadResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// Bytes 9 to 13, which ordinary text may hold; looksLikeText() does not count them as controls.
bool isTextControl(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Splits at CR LF, CR or LF, each line made by makeLine(data, size). In
// UTF-8 neither byte is ever part of another character.
template <typename MakeLine>
QStringList splitInto(QByteArrayView bytes, const Cancellation* cancellation, MakeLine makeLine)
{
    QStringList lines;
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    // start is the first byte of the line being gathered, i the byte looked at.
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.append(makeLine(data + start, i - start));
        // Looked at after every 65536th line, so that the check costs next to nothing per line.
        if ((lines.size() & 0xFFFF) == 0)
            Cancellation::check(cancellation);
        ++i;
        // CR LF is one line end: without this step "a\r\nb" would give an empty line between "a"
        // and "b".
        if (c == '\r' && i < size && data[i] == '\n')
            ++i;
        start = i;
    }
    // A last line needs no line end. "a\n" gives just "a", "a\n\n" gives "a" and an empty line,
    // and empty input gives no lines.
    if (start < size)
        lines.append(makeLine(data + start, size - start));
    return lines;
}

// Lines of valid UTF-8, without a byte order mark, as the table's 8-bit text.
QStringList utf8Lines(QByteArrayView bytes, const EightBitText::Held& held, const Cancellation* cancellation)
{
    // Left in, the mark would become the first character of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return splitInto(bytes, cancellation, [&held](const char* data, qsizetype size) {
        return EightBitText::fromUnicode(QString::fromUtf8(data, size), held);
    });
}

}  // namespace

QStringList splitLines(QByteArrayView bytes, const Cancellation* cancellation)
{
    // Latin-1 turns each byte into the character of the same number, so no byte is lost or
    // refused: 0xE9 becomes U+00E9.
    return splitInto(bytes, cancellation,
                     [](const char* data, qsizetype size) { return QString::fromLatin1(data, size); });
}

bool isUtf8(QByteArrayView bytes)
{
    // Pure ASCII answers false, as it reads the same either way and can take the plain path
    // through splitLines().
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    return !ascii && bytes.isValidUtf8();
}

QStringList decodeLines(QByteArrayView bytes, const EightBitText::Held& held, const Cancellation* cancellation)
{
    return isUtf8(bytes) ? utf8Lines(bytes, held, cancellation) : splitLines(bytes, cancellation);
}

bool looksLikeText(QByteArrayView bytes)
{
    qsizetype controls = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // One zero byte is enough to refuse; UTF-16 text in Latin letters is turned away by this.
        if (byte == 0)
            return false;
        if ((byte < 0x20 && !isTextControl(byte)) || byte == 0x7F)
            ++controls;
    }
    // Up to a tenth may be controls: of 100 bytes, 10 pass (100 <= 100) and 11 do not (110 > 100).
    // Empty input passes, and is left to readForPlaying() to refuse.
    return controls * 10 <= bytes.size();
}

ReadResult read(const QString& path, qint64 maximumBytes, const Cancellation* cancellation,
                const EightBitText::Held& held)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return failure(Status::Missing,
                       QCoreApplication::translate("PlainTextFile", "Cannot open file \"%1\": it does not exist.").arg(shown(path)));
    if (!info.isFile())
        return failure(Status::NotAFile,
                       QCoreApplication::translate("PlainTextFile", "\"%1\" is not a file.").arg(shown(path)));
    // Refused before anything is read. The size is rounded up, so that with a limit of 10 MB a
    // file one byte over is shown as 11 MB, not as 10.
    if (info.size() > maximumBytes)
        return failure(Status::TooLarge,
                       QCoreApplication::translate("PlainTextFile", "\"%1\" is too large (%2 MB); files of up to %3 MB are read.")
                           .arg(shown(path))
                           .arg((info.size() + 1024 * 1024 - 1) / (1024 * 1024))
                           .arg(maximumBytes / (1024 * 1024)));

    QFile file;
    if (const QString error = RegularFile::openForReading(file, path); !error.isEmpty()) {
        // Replaced by a pipe or a device since it was looked at: never waited on.
        if (!QFileInfo(path).isFile())
            return failure(Status::NotAFile, QCoreApplication::translate("PlainTextFile", "\"%1\" is not a file.").arg(shown(path)));
        return failure(Status::Unreadable, QCoreApplication::translate("PlainTextFile", "Cannot open file \"%1\". %2").arg(shown(path), error));
    }
    // Read in pieces until the end: a file may have grown since it was
    // measured, and files under /proc report no size at all.
    constexpr qint64 Piece = 1 << 16;
    QByteArray bytes;
    // The extra piece is room for the last read, the one that finds the end, so a file that has
    // not grown is read without moving the buffer.
    bytes.reserve(qsizetype(info.size() + Piece));
    while (bytes.size() <= maximumBytes) {
        Cancellation::check(cancellation);
        const qsizetype had = bytes.size();
        // Asks for at most one byte beyond the limit, which tells a file that just fits from one
        // too large. With a limit of 100, a 100-byte file gets one more read, which returns 0; a
        // longer one reaches 101 bytes and ends the loop.
        bytes.resize(had + qsizetype(qMin(Piece, maximumBytes + 1 - had)));
        const qint64 got = file.read(bytes.data() + had, bytes.size() - had);
        if (got < 0)
            return failure(Status::Unreadable,
                           QCoreApplication::translate("PlainTextFile", "Cannot read file \"%1\". %2").arg(shown(path), file.errorString()));
        // Cuts off what the read did not fill, which resize() left uninitialised. It comes before
        // the test for the end, so that the last piece is cut off too.
        bytes.resize(had + qsizetype(got));
        if (got == 0)
            break;
    }
    // Reached by files that the size check let through because they grew or reported no size.
    if (bytes.size() > maximumBytes)
        return failure(Status::TooLarge,
                       QCoreApplication::translate("PlainTextFile", "\"%1\" is too large; files of up to %2 MB are read.")
                           .arg(shown(path))
                           .arg(maximumBytes / (1024 * 1024)));
    if (!looksLikeText(bytes))
        return failure(Status::NotText,
                       QCoreApplication::translate("PlainTextFile", "\"%1\" does not look like a text file.").arg(shown(path)));

    ReadResult result;
    result.status = Status::Ok;
    result.utf8 = isUtf8(bytes);
    result.lines = result.utf8 ? utf8Lines(bytes, held, cancellation) : splitLines(bytes, cancellation);
    return result;
}

ReadResult readForPlaying(const QString& path, qint64 maximumBytes, const Cancellation* cancellation,
                          const EightBitText::Held& held)
{
    ReadResult result = read(path, maximumBytes, cancellation, held);
    // A refusal from read() goes on as it is, with its own status and reason.
    if (!result.ok())
        return result;
    for (const QString& line : std::as_const(result.lines)) {
        for (const QChar c : line) {
            // Spaces and control characters are nothing to send; the first character above 32
            // settles it, so usually little of the file is looked at.
            if (c.unicode() > 32)
                return result;
        }
    }
    return failure(Status::Empty,
                   QCoreApplication::translate("PlainTextFile", "\"%1\" is empty: there is nothing to send.").arg(shown(path)));
}

}  // namespace PlainTextFile
