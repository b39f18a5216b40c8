#include "recording/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

const QString NotRegular = QStringLiteral("Not a regular file");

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

#ifdef _WIN32

Created create(const QString& fileName)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(fileName.utf16());
    struct _stat64 status {};
    if (::_wstat64(wide, &status) == 0 && (status.st_mode & _S_IFMT) != _S_IFREG)
        return failure(NotRegular);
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
    if ((status.st_mode & _S_IFMT) != _S_IFREG)
        return (status.st_mode & _S_IFMT) == _S_IFDIR ? errorText(EISDIR) : NotRegular;
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

#else

Created create(const QString& fileName)
{
    if (fileName.isEmpty())
        return failure(errorText(ENOENT));
    const QByteArray name = QFile::encodeName(fileName);
    // Looked at first, so that a device is never opened at all.
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return failure(S_ISDIR(status.st_mode) ? errorText(EISDIR) : NotRegular);
    // Non-blocking and without taking a terminal, in case the name was
    // replaced in between; the type is checked again on what was opened.
    const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle < 0)
        return failure(errno == ENXIO ? NotRegular : errorText(errno));
    auto close = [handle](const QString& error) {
        RegularFile::close(handle);
        return failure(error);
    };
    if (::fstat(handle, &status) != 0)
        return close(errorText(errno));
    if (!S_ISREG(status.st_mode))
        return close(NotRegular);
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return close(errorText(errno));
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
        return S_ISDIR(status.st_mode) ? errorText(EISDIR) : NotRegular;
    // Non-blocking, so that a FIFO put in its place in between is not
    // waited on; the type is checked again on what was opened.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return errorText(errno);
    auto refuse = [handle](const QString& error) {
        RegularFile::close(handle);
        return error;
    };
    if (::fstat(handle, &status) != 0)
        return refuse(errorText(errno));
    if (!S_ISREG(status.st_mode))
        return refuse(NotRegular);
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(errorText(errno));
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return refuse(file.errorString());
    return {};
}

#endif

}  // namespace RegularFile
