#pragma once

#include <cstdint>
#include <span>

// The one WAV header every recording and capture of the program carries:
// RIFF/WAVE, an 18-byte format chunk (16-bit PCM, 2 channels, 44100 frames per
// second, no extra format bytes), then the data chunk, 46 bytes in all. All
// integers are little-endian.
namespace WavHeader {

constexpr int Size = 46;
constexpr int RiffSizeOffset = 4;
constexpr int DataSizeOffset = 42;
// The RIFF size counts everything after its own field: data size + 38.
constexpr std::uint32_t RiffSizeOverData = Size - 8;
// The largest data size whose RIFF size still fits in 32 bits.
constexpr std::uint32_t MaxDataSize = 0xFFFFFFFFu - RiffSizeOverData;

// Fills the 46 bytes for dataSize bytes of samples after them.
void write(std::span<std::uint8_t, Size> out, std::uint32_t dataSize);

enum class Status {
    Ok,
    Truncated,         // fewer than 46 bytes
    NotRiffWave,       // "RIFF", "WAVE", "fmt " or "data" missing where they belong
    UnexpectedFormat,  // a format chunk other than the one written above
    DataPastEnd,       // the data (or the RIFF size) runs past the end of the file
};

struct Parsed {
    Status status = Status::Truncated;
    std::uint32_t dataSize = 0;  // bytes of samples after the header; 0 unless Ok
};

// Reads the header at the start of bytes, in a file of fileSize bytes in all.
Parsed parse(std::span<const std::uint8_t> bytes, std::uint64_t fileSize);

}  // namespace WavHeader
