/*
 * Supplies a table of encoder entry points whose results a test sets beforehand and whose calls it
 * reads afterwards. The settings and log are inline variables, one copy per program, so they carry
 * over between tests until reset() runs. A successful init raises openStreams and close lowers it,
 * so zero means the two balanced.
 */
#pragma once

#include "recording/Mp3Encoder.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>

// A stand-in encoder that logs its calls. Each chunk yields two bytes: the
// piece's value count and its first value's low byte; the flush yields "END".
namespace Fake {
inline QStringList calls;
inline QByteArray config;
inline Mp3Encoder::Result initResult = Mp3Encoder::Success;
inline Mp3Encoder::Result encodeResult = Mp3Encoder::Success;
inline Mp3Encoder::Result deinitResult = Mp3Encoder::Success;
inline int openStreams = 0;

inline Mp3Encoder::Result init(const std::uint8_t* record, std::uint32_t* chunk, std::uint32_t* bytes,
                               Mp3Encoder::Stream* stream)
{
    calls << "init";
    // Copied before the result is chosen, so a refused init still leaves its 328 bytes to inspect.
    config = QByteArray(reinterpret_cast<const char*>(record), 328);
    if (initResult != Mp3Encoder::Success)
        return initResult;
    *chunk = 8;
    *bytes = 16;
    *stream = 42;
    ++openStreams;
    return Mp3Encoder::Success;
}
inline Mp3Encoder::Result encode(Mp3Encoder::Stream stream, std::uint32_t values, const std::int16_t* samples,
                                 std::uint8_t* output, std::uint32_t* bytes)
{
    calls << QStringLiteral("encode %1").arg(values);
    // Comes before encodeResult: 9 values give BufferTooSmall whatever the test set, with the call
    // already logged.
    if (stream != 42 || values > 8)
        return Mp3Encoder::BufferTooSmall;
    if (encodeResult != Mp3Encoder::Success)
        return encodeResult;
    output[0] = std::uint8_t(values);
    // Three values starting with 258 give the bytes 3 and 2, since 258 - 256 = 2.
    output[1] = std::uint8_t(samples[0]);
    *bytes = 2;
    return Mp3Encoder::Success;
}
inline Mp3Encoder::Result deinit(Mp3Encoder::Stream, std::uint8_t* output, std::uint32_t* bytes)
{
    calls << "deinit";
    // Written even when deinitResult is a failure; output needs room for three bytes.
    std::memcpy(output, "END", 3);
    *bytes = 3;
    return deinitResult;
}
inline Mp3Encoder::Result close(Mp3Encoder::Stream)
{
    calls << "close";
    --openStreams;
    return Mp3Encoder::Success;
}
inline void version(Mp3Encoder::VersionInfo*) {}
inline Mp3Encoder::Result vbr(const char*)
{
    return Mp3Encoder::Success;
}
inline const Mp3Encoder::EntryPoints Encoder{init, encode, deinit, close, version, vbr};
}  // namespace Fake

namespace Fake {
inline void reset()
{
    // config is left alone and keeps the last init's record.
    calls.clear();
    initResult = encodeResult = deinitResult = Mp3Encoder::Success;
    openStreams = 0;
}
}  // namespace Fake
