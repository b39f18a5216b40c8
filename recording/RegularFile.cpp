/*
 * Opens, reads, saves and replaces files while refusing names that lead to a folder, a device or a
 * pipe. target() follows links to the name that is really meant, and save(), renameOnto() and
 * create() ask it before they touch anything. Failures come back as readable text, with an empty
 * string for success. Handle work and plain replacing exist twice, once for Windows and once for
 * POSIX, under the same signatures.
 */
#include "recording/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

QString notRegular()
{
    return QCoreApplication::translate("RegularFile", "Not a regular file");
}

// As many links as the system follows in one name.
constexpr int MaximumLinks = 40;

// A failed creation carries handle -1 and the reason; a successful one has a handle of 0 or more
// and an empty error.
Created failure(const QString& error)
{
    return {-1, error};
}

}  // namespace

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

void close(int handle)
{
#ifdef _WIN32
    ::_close(handle);
#else
    ::close(handle);
#endif
}

// Follows links one at a time and gives the name at their end, so that a save replaces the file
// and leaves the links standing. A missing file is accepted, as it can still be created: for a
// link a to b and a link b to a missing c, the loop runs twice and the result is c with no error.
Target target(const QString& fileName)
{
    if (fileName.isEmpty())
        return {fileName, errorText(ENOENT)};
    QFileInfo info(fileName);
    int links = 0;
    while (info.isSymbolicLink()) {
        // Counted before the comparison: 40 links pass and the 41st is refused, which also ends a
        // circle of links.
        if (++links > MaximumLinks)
            return {fileName, errorText(ELOOP)};
        info.setFile(info.symLinkTarget());
    }
    const QString path = info.filePath();
    if (!info.exists() || info.isFile())
        return {path, {}};
    // After a link the message names the path reached, since it differs from the name the caller
    // gave.
    if (links > 0)
        return {path, QCoreApplication::translate("RegularFile", "%1 is not a regular file").arg(path)};
    return {path, info.isDir() ? errorText(EISDIR) : notRegular()};
}

QString save(const QString& fileName, const std::function<bool(QIODevice& file)>& write)
{
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return checked.error;
    // The bytes go to a temporary file that takes the name only at commit(), so an existing file
    // keeps its old content on every failure before that.
    QSaveFile file(checked.path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        file.cancelWriting();
        return file.errorString();
    }
    // Looked at once more just before the move: what was a file when the
    // writing began need not be one now.
    const Target moved = target(checked.path);
    if (!moved.error.isEmpty()) {
        file.cancelWriting();
        return moved.error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

// Moves a finished file to where the name's links end, so a link called fileName survives and its
// target is replaced.
QString renameOnto(const QString& from, const QString& fileName)
{
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return checked.error;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(checked.path).constData()) != 0)
        return errorText(errno);
    return {};
}

#ifdef _WIN32

// Judges the name itself without following a link. A missing folder on the way counts as missing
// too, while any other failure, such as denied access, gives false.
bool isRegularOrMissing(const QString& path)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(path.utf16());
    const DWORD attributes = ::GetFileAttributesW(wide);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    // A link (a reparse point) is replaced; a folder or a device is not a file.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return true;
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

// All or nothing: true only when all size bytes were read, so reaching the end of the file early
// is a failure, and the buffer may then be partly filled. A size of 0 succeeds without reading.
bool readAt(int handle, void* into, std::size_t size, std::int64_t offset)
{
    const auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
    if (file == INVALID_HANDLE_VALUE)
        return false;
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        OVERLAPPED position{};
        // The 64-bit offset travels as two 32-bit halves: 4294967312 (2^32 + 16) becomes
        // OffsetHigh 1 and Offset 16.
        position.Offset = DWORD(std::uint64_t(offset));
        position.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
        // ReadFile takes a 32-bit count, so one pass asks for at most 1 GiB; a read of 2.5 GiB
        // needs at least three passes.
        const DWORD want = DWORD(std::min<std::size_t>(size, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file, at, want, &got, &position) || got == 0)
            return false;
        at += got;
        size -= got;
        offset += got;
    }
    return true;
}

std::int64_t sizeOf(int handle)
{
    const auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
    LARGE_INTEGER size{};
    if (file == INVALID_HANDLE_VALUE || !::GetFileSizeEx(file, &size))
        return -1;
    return size.QuadPart;
}

// Replaces what stands at `to` by name, without target(), so links are not resolved here.
QString replace(const QString& from, const QString& to)
{
    if (::MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()),
                      MOVEFILE_REPLACE_EXISTING))
        return {};
    // Fetched at once, before another system call can overwrite it.
    const DWORD error = ::GetLastError();
    wchar_t* text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System messages end in a line break, hence the trimming; when there is no text for the code,
    // its number is shown instead.
    const QString reason = text ? QString::fromWCharArray(text).trimmed() : QCoreApplication::translate("RegularFile", "error %1").arg(error);
    ::LocalFree(text);
    return reason;
}

Created create(const QString& fileName)
{
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return failure(checked.error);
    const auto* wide = reinterpret_cast<const wchar_t*>(fileName.utf16());
    // Opening already empties an existing file. Binary mode keeps line-feed bytes from being
    // expanded, and child processes do not inherit the handle. The caller owns it and gives it
    // back with close().
    const int handle = ::_wopen(wide, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                                _S_IREAD | _S_IWRITE);
    if (handle < 0)
        return failure(errorText(errno));
    return {handle, {}};
}

QString openForReading(QFile& file, const QString& fileName)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(fileName.utf16());
    struct _stat64 status {};
    if (::_wstat64(wide, &status) != 0)
        return errorText(errno);
    // The type is settled before the file object is touched, so a refused name leaves `file` as it
    // was.
    if ((status.st_mode & _S_IFMT) != _S_IFREG)
        return (status.st_mode & _S_IFMT) == _S_IFDIR ? errorText(EISDIR) : notRegular();
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

#else

bool isRegularOrMissing(const QString& path)
{
    struct stat status {};
    // lstat looks at the link and not at its target, so a link that leads nowhere still counts as
    // something that can be replaced.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

// Succeeds only with all size bytes read. pread leaves the handle's own position alone and may
// return less than asked, so the loop goes on from where it stopped.
bool readAt(int handle, void* into, std::size_t size, std::int64_t offset)
{
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(handle, at, size, off_t(offset));
        // A signal that interrupted the call is no error and the same piece is asked for again; a
        // result of 0 is the end of the file and fails.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= std::size_t(got);
        offset += got;
    }
    return true;
}

std::int64_t sizeOf(int handle)
{
    struct stat status {};
    return ::fstat(handle, &status) == 0 ? std::int64_t(status.st_size) : -1;
}

// A link at `to` is itself replaced, unlike in renameOnto(), which goes to the link's target
// first.
QString replace(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return errorText(errno);
}

Created create(const QString& fileName)
{
    // Looked at first, so that a device is never opened at all.
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return failure(checked.error);
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    // Non-blocking and without taking a terminal, in case the name was
    // replaced in between; the type is checked again on what was opened.
    const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle < 0)
        return failure(errno == ENXIO ? notRegular() : errorText(errno));
    // Every refusal from here on goes through this, or the handle would leak. The error text is
    // built as the argument, before closing can change errno.
    auto close = [handle](const QString& error) {
        RegularFile::close(handle);
        return failure(error);
    };
    if (::fstat(handle, &status) != 0)
        return close(errorText(errno));
    if (!S_ISREG(status.st_mode))
        return close(notRegular());
    // Non-blocking mode served the opening only; it is taken off and the other flags are kept, so
    // the caller gets an ordinary handle.
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return close(errorText(errno));
    // Now known to be regular, an existing file loses its old content here.
    if (::ftruncate(handle, 0) != 0)
        return close(errorText(errno));
    return {handle, {}};
}

QString openForReading(QFile& file, const QString& fileName)
{
    if (fileName.isEmpty())
        return errorText(ENOENT);
    const QByteArray name = QFile::encodeName(fileName);
    // Looked at first, so that a device is never opened at all.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errorText(errno);
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? errorText(EISDIR) : notRegular();
    // Non-blocking, so that a FIFO put in its place in between is not
    // waited on; the type is checked again on what was opened.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return errorText(errno);
    // Closes the handle on each failure after the opening, while `file` does not own it yet.
    auto refuse = [handle](const QString& error) {
        RegularFile::close(handle);
        return error;
    };
    if (::fstat(handle, &status) != 0)
        return refuse(errorText(errno));
    if (!S_ISREG(status.st_mode))
        return refuse(notRegular());
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(errorText(errno));
    // Once this succeeds the file object owns the handle and closes it with itself.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return refuse(file.errorString());
    return {};
}

#endif

}  // namespace RegularFile
