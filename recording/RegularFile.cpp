#include "recording/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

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

// As many links as the system follows in one name.
constexpr int MaximumLinks = 40;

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

Target target(const QString& fileName)
{
    if (fileName.isEmpty())
        return {fileName, errorText(ENOENT)};
    QFileInfo info(fileName);
    int links = 0;
    while (info.isSymbolicLink()) {
        if (++links > MaximumLinks)
            return {fileName, errorText(ELOOP)};
        info.setFile(info.symLinkTarget());
    }
    const QString path = info.filePath();
    if (!info.exists() || info.isFile())
        return {path, {}};
    if (links > 0)
        return {path, QStringLiteral("%1 is not a regular file").arg(path)};
    return {path, info.isDir() ? errorText(EISDIR) : NotRegular};
}

QString save(const QString& fileName, const std::function<bool(QIODevice& file)>& write)
{
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return checked.error;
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

Created create(const QString& fileName)
{
    const Target checked = target(fileName);
    if (!checked.error.isEmpty())
        return failure(checked.error);
    const auto* wide = reinterpret_cast<const wchar_t*>(fileName.utf16());
    const int handle = ::_wopen(wide, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                                _S_IREAD | _S_IWRITE);
    if (handle < 0)
        return failure(errorText(errno));
    return {handle, {}};
}

#else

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

#endif

}  // namespace RegularFile
