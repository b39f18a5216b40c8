#pragma once

#include <cstdint>

// The MP3 encoder as the recording code sees it: six entry points of a
// library loaded at run time, each returning 0 on success. Sample counts are
// 16-bit values with both channels counted; byte counts are of MP3 output.
namespace Mp3Encoder {

using Result = std::uint32_t;
// A pointer's size: lame_enc.dll hands out a pointer.
using Stream = std::uintptr_t;

enum : Result {
    Success = 0,
    InvalidFormat = 1,      // not the configuration kind we know
    InvalidParameters = 2,  // a setting the encoder refuses
    NoMoreHandles = 3,
    InvalidHandle = 4,
    BufferTooSmall = 5,     // more samples than one chunk
    NotSupported = 6,
};

// A short description of the encoder, filled by Version.
#ifdef _WIN32
// lame_enc.dll's own record, packed: 265 bytes.
#pragma pack(push, 1)
struct VersionInfo {
    std::uint8_t dllMajor, dllMinor, major, minor, day, month;
    std::uint16_t year;
    char homepage[129];
    std::uint8_t alphaLevel, betaLevel, mmxEnabled;
    std::uint8_t reserved[125];
};
#pragma pack(pop)
static_assert(sizeof(VersionInfo) == 265);
#else
struct VersionInfo {
    char text[64];
};
#endif

using InitStream = Result (*)(const std::uint8_t* config, std::uint32_t* samplesPerChunk,
                              std::uint32_t* outputBufferBytes, Stream* stream);
using EncodeChunk = Result (*)(Stream stream, std::uint32_t sampleValues, const std::int16_t* samples,
                               std::uint8_t* output, std::uint32_t* outputBytes);
using DeinitStream = Result (*)(Stream stream, std::uint8_t* output, std::uint32_t* outputBytes);
using CloseStream = Result (*)(Stream stream);
using Version = void (*)(VersionInfo* version);
using WriteVbrHeader = Result (*)(const char* mp3FileName);

// The names the entry points are looked up by.
inline constexpr const char* InitStreamName = "beInitStream";
inline constexpr const char* EncodeChunkName = "beEncodeChunk";
inline constexpr const char* DeinitStreamName = "beDeinitStream";
inline constexpr const char* CloseStreamName = "beCloseStream";
inline constexpr const char* VersionName = "beVersion";
inline constexpr const char* WriteVbrHeaderName = "beWriteVBRHeader";

struct EntryPoints {
    InitStream beInitStream = nullptr;
    EncodeChunk beEncodeChunk = nullptr;
    DeinitStream beDeinitStream = nullptr;
    CloseStream beCloseStream = nullptr;
    Version beVersion = nullptr;
    WriteVbrHeader beWriteVBRHeader = nullptr;

    // MP3 recording is offered only when all six were found.
    bool complete() const
    {
        return beInitStream && beEncodeChunk && beDeinitStream && beCloseStream && beVersion
            && beWriteVBRHeader;
    }
};

}  // namespace Mp3Encoder
