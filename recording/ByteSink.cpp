/*
 * Takes bytes piece by piece into a file or into memory. FileSink creates its file when
 * constructed, and a failure there shows in later calls to write and close; close also reports an
 * earlier write error.
 */
#include "recording/ByteSink.h"

#include "recording/RegularFile.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#define SINK_WRITE(handle, data, count) ::_write(handle, data, unsigned(count))
#define SINK_CLOSE ::_close
#else
#include <unistd.h>
#define SINK_WRITE ::write
#define SINK_CLOSE ::close
#endif

FileSink::FileSink(const QString& fileName)
{
    const RegularFile::Created created = RegularFile::create(fileName);
    handle_ = created.handle;
    error_ = created.error;
}

FileSink::~FileSink()
{
    close();
}

bool FileSink::write(const void* data, std::size_t byteCount)
{
    if (handle_ < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    while (byteCount > 0) {
        // At most 1 GiB a call, which fits the unsigned count on Windows; the loop continues after
        // a partial write.
        const auto written = SINK_WRITE(handle_, bytes, std::min<std::size_t>(byteCount, 1u << 30));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error is a full disk too.
            error_ = RegularFile::errorText(written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes += written;
        byteCount -= std::size_t(written);
    }
    return true;
}

bool FileSink::close()
{
    if (handle_ < 0)
        return error_.isEmpty();
    const bool closed = SINK_CLOSE(handle_) == 0;
    // An earlier error is kept, as it came first.
    if (!closed && error_.isEmpty())
        error_ = RegularFile::errorText(errno);
    // Forgotten even after a failure, so the handle is not closed twice.
    handle_ = -1;
    return closed && error_.isEmpty();
}

bool MemorySink::write(const void* data, std::size_t byteCount)
{
    // A negative limit means none. Otherwise a piece is refused whole: with a limit of 10 and 8
    // bytes held, 3 more add nothing.
    if (failAfter_ >= 0 && store->bytes.size() + qsizetype(byteCount) > failAfter_)
        return false;
    store->bytes.append(static_cast<const char*>(data), qsizetype(byteCount));
    return true;
}
