#include "recording/WavFile.h"

#include "recording/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#define WAV_WRITE ::_write
#define WAV_LSEEK ::_lseeki64
#define WAV_CLOSE ::_close
#define WAV_TRUNCATE ::_chsize_s
using WriteCount = unsigned int;
#else
#include <unistd.h>
#define WAV_WRITE ::write
#define WAV_LSEEK ::lseek
#define WAV_CLOSE ::close
#define WAV_TRUNCATE ::ftruncate
using WriteCount = size_t;
#endif

namespace {

constexpr std::uint32_t BytesPerFrame = 4;

// Writes all of it, or as much as the file takes before an error.
std::uint64_t writeAll(int fd, const std::uint8_t* data, std::uint64_t byteCount)
{
    std::uint64_t done = 0;
    while (done < byteCount) {
        const std::uint64_t chunk = std::min<std::uint64_t>(byteCount - done, 1u << 30);
        const auto written = WAV_WRITE(fd, data + done, WriteCount(chunk));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (written == 0)
            break;
        done += std::uint64_t(written);
    }
    return done;
}

}  // namespace

WavFile::WavFile(const QString& fileName)
{
    WavHeader::write(header_, 0);

    const RegularFile::Created created = RegularFile::create(fileName);
    fd_ = created.handle;
    if (fd_ < 0) {
        failed_ = true;
        error_ = created.error;
        return;
    }
    if (!writeHeader())
        fail();
}

WavFile::~WavFile()
{
    if (fd_ >= 0) {
        writeHeader();
        WAV_CLOSE(fd_);
    }
}

void WavFile::Write(const void* data, std::uint32_t byteCount)
{
    if (fd_ < 0 || byteCount == 0)
        return;
    const std::uint32_t size = dataSize_;
    // The RIFF size must stay a 32-bit count too.
    if (std::uint64_t(size) + byteCount > WavHeader::MaxDataSize) {
        fail();
        return;
    }
    const std::int64_t end = std::int64_t(HeaderSize) + size;
    if (WAV_LSEEK(fd_, end, SEEK_SET) != end) {
        fail();
        return;
    }
    const std::uint64_t written = writeAll(fd_, static_cast<const std::uint8_t*>(data), byteCount);
    if (written == byteCount) {
        setDataSize(size + byteCount);
        if (!writeHeader())
            fail();
        return;
    }
    // Count only whole frames that reached the file and drop a torn one.
    const auto kept = std::uint32_t(written - written % BytesPerFrame);
    setDataSize(size + kept);
    // Best effort: the recording has failed whether or not the tail goes.
    [[maybe_unused]] const auto truncated = WAV_TRUNCATE(fd_, std::int64_t(HeaderSize) + size + kept);
    writeHeader();
    fail();
}

void WavFile::setDataSize(std::uint32_t size)
{
    dataSize_ = size;
    WavHeader::write(header_, size);
}

bool WavFile::writeHeader()
{
    if (WAV_LSEEK(fd_, 0, SEEK_SET) != 0)
        return false;
    return writeAll(fd_, header_.data(), HeaderSize) == HeaderSize;
}

// The header on disk is as good as it could be made; nothing more is written.
void WavFile::fail()
{
    failed_ = true;
    if (fd_ >= 0) {
        WAV_CLOSE(fd_);
        fd_ = -1;
    }
}
