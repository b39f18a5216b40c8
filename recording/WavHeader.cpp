/*
 * Builds and checks the header from one set of constants, so parse accepts exactly the format
 * fields that write produces. Numbers go through the put and get helpers, which move single bytes
 * and so give the same layout whatever the host's byte order or the field's alignment. No state is
 * kept between calls.
 */
#include "recording/WavHeader.h"

#include <cstring>

namespace WavHeader {

namespace {

constexpr std::uint32_t FormatChunkSize = 18;  // the form with the extra-bytes count
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t Channels = 2;
constexpr std::uint32_t FramesPerSecond = 44100;
constexpr std::uint16_t BytesPerFrame = 4;
constexpr std::uint32_t BytesPerSecond = FramesPerSecond * BytesPerFrame;  // 176400
constexpr std::uint16_t BitsPerSample = 16;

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

std::uint32_t get32(const std::uint8_t* at)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16
           | std::uint32_t(at[3]) << 24;
}

std::uint16_t get16(const std::uint8_t* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

bool tagAt(const std::uint8_t* at, const char* tag)
{
    return std::memcmp(at, tag, 4) == 0;
}

}  // namespace

void write(std::span<std::uint8_t, Size> out, std::uint32_t dataSize)
{
    std::uint8_t* h = out.data();
    std::memcpy(h, "RIFF", 4);
    // Callers keep dataSize at or below MaxDataSize, since beyond it this 32-bit sum wraps. 1000
    // bytes of samples give 1038.
    put32(h + RiffSizeOffset, dataSize + RiffSizeOverData);
    std::memcpy(h + 8, "WAVE", 4);
    std::memcpy(h + 12, "fmt ", 4);
    put32(h + 16, FormatChunkSize);
    put16(h + 20, FormatPcm);
    put16(h + 22, Channels);
    put32(h + 24, FramesPerSecond);
    put32(h + 28, BytesPerSecond);
    put16(h + 32, BytesPerFrame);
    put16(h + 34, BitsPerSample);
    put16(h + 36, 0);  // no extra format bytes
    std::memcpy(h + 38, "data", 4);
    put32(h + DataSizeOffset, dataSize);
}

Parsed parse(std::span<const std::uint8_t> bytes, std::uint64_t fileSize)
{
    // Checked first, because the reads below rely on 46 bytes being there.
    if (bytes.size() < std::size_t(Size) || fileSize < std::uint64_t(Size))
        return {Status::Truncated};
    const std::uint8_t* h = bytes.data();
    if (!tagAt(h, "RIFF") || !tagAt(h + 8, "WAVE") || !tagAt(h + 12, "fmt ") || !tagAt(h + 38, "data"))
        return {Status::NotRiffWave};
    if (get32(h + 16) != FormatChunkSize || get16(h + 20) != FormatPcm || get16(h + 22) != Channels
        || get32(h + 24) != FramesPerSecond || get32(h + 28) != BytesPerSecond
        || get16(h + 32) != BytesPerFrame || get16(h + 34) != BitsPerSample || get16(h + 36) != 0)
        return {Status::UnexpectedFormat};
    const std::uint32_t dataSize = get32(h + DataSizeOffset);
    // Both ends are summed in 64 bits, so sizes near 4 GiB cannot wrap and pass. With dataSize
    // 1000 and a RIFF size of 1038 both are 1046: a 1046-byte file passes, a 1045-byte one is
    // DataPastEnd. Bytes after the data are accepted.
    const std::uint64_t riffEnd = 8 + std::uint64_t(get32(h + RiffSizeOffset));
    if (std::uint64_t(Size) + dataSize > fileSize || riffEnd > fileSize)
        return {Status::DataPastEnd};
    return {Status::Ok, dataSize};
}

}  // namespace WavHeader
