#pragma once

#include "recording/WavHeader.h"

#include <QString>

#include <array>
#include <cstdint>

// Writes 16-bit stereo PCM at 44100 Hz as RIFF/WAVE with the 18-byte format
// chunk (46-byte header). The header on disk is brought up to date after every
// append, so the file is complete at every moment.
class WavFile {
public:
    static constexpr int HeaderSize = WavHeader::Size;

    // Only a regular file is written (see RegularFile); anything else leaves
    // the writer inert from the start.
    explicit WavFile(const QString& fileName);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    // Appends whole frames. After a failed write the writer is inert, and the
    // header counts only the whole frames that reached the file.
    void Write(const void* data, std::uint32_t byteCount);

    bool isOpen() const { return fd_ >= 0; }
    bool failed() const { return failed_; }  // creation or a write failed
    QString creationError() const { return error_; }  // why the file could not be made
    std::uint32_t dataSize() const { return dataSize_; }  // bytes of sample data in the file

private:
    bool writeHeader();
    void setDataSize(std::uint32_t size);
    void fail();

    std::array<std::uint8_t, HeaderSize> header_{};  // the header image, kept at the current sizes
    std::uint32_t dataSize_ = 0;
    QString error_;
    int fd_ = -1;
    bool failed_ = false;
};
