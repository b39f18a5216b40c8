#include "recording/WavFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#define WAV_WRITE ::_write
#define WAV_LSEEK ::_lseeki64
#define WAV_CLOSE ::_close
#define WAV_TRUNCATE ::_chsize_s
using WriteCount = unsigned int;
constexpr int CreateFlags = _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY;
constexpr int CreateMode = _S_IREAD | _S_IWRITE;
#else
#include <unistd.h>
#define WAV_OPEN ::open
#define WAV_WRITE ::write
#define WAV_LSEEK ::lseek
#define WAV_CLOSE ::close
#define WAV_TRUNCATE ::ftruncate
using WriteCount = size_t;
constexpr int CreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
constexpr int CreateMode = 0666;
#endif

namespace {

constexpr int RiffSizeOffset = 4;
constexpr int DataSizeOffset = 42;
constexpr std::uint32_t HeaderAfterRiffSize = WavFile::HeaderSize - 8;  // 38
constexpr std::uint32_t BytesPerFrame = 4;

void put32(std::uint8_t* at, std::uint32_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
    at[2] = std::uint8_t(value >> 16);
    at[3] = std::uint8_t(value >> 24);
}

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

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
    std::uint8_t* h = header_.data();
    std::memcpy(h, "RIFF", 4);
    put32(h + RiffSizeOffset, HeaderAfterRiffSize);
    std::memcpy(h + 8, "WAVE", 4);
    std::memcpy(h + 12, "fmt ", 4);
    put32(h + 16, 18);         // the format chunk with its extra-bytes count
    put16(h + 20, 1);          // PCM
    put16(h + 22, 2);          // channels
    put32(h + 24, 44100);      // frames per second
    put32(h + 28, 176400);     // bytes per second
    put16(h + 32, 4);          // bytes per frame
    put16(h + 34, 16);         // bits per sample
    put16(h + 36, 0);          // no extra format bytes
    std::memcpy(h + 38, "data", 4);
    put32(h + DataSizeOffset, 0);

    if (fileName.isEmpty()) {
        failed_ = true;
        return;
    }
#ifdef _WIN32
    fd_ = ::_wopen(reinterpret_cast<const wchar_t*>(fileName.utf16()), CreateFlags, CreateMode);
#else
    fd_ = WAV_OPEN(QFile::encodeName(fileName).constData(), CreateFlags, CreateMode);
#endif
    if (fd_ < 0) {
        failed_ = true;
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

std::uint32_t WavFile::dataSize() const
{
    const std::uint8_t* at = header_.data() + DataSizeOffset;
    return std::uint32_t(at[0]) | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16)
           | (std::uint32_t(at[3]) << 24);
}

void WavFile::Write(const void* data, std::uint32_t byteCount)
{
    if (fd_ < 0 || byteCount == 0)
        return;
    const std::uint32_t size = dataSize();
    // The RIFF size must stay a 32-bit count too.
    if (std::uint64_t(size) + byteCount > std::uint64_t(0xFFFFFFFFu) - HeaderAfterRiffSize) {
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
    WAV_TRUNCATE(fd_, std::int64_t(HeaderSize) + size + kept);
    writeHeader();
    fail();
}

void WavFile::setDataSize(std::uint32_t size)
{
    put32(header_.data() + DataSizeOffset, size);
    put32(header_.data() + RiffSizeOffset, size + HeaderAfterRiffSize);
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
