#pragma once

#include "recording/ByteSink.h"
#include "recording/EncoderConfig.h"
#include "recording/Mp3Encoder.h"
#include "recording/Mp3Tag.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One MP3 recording: an encoder stream, its output buffer and the sink the
// stream goes to, finished by the encoder's last bytes and the 128-byte tag.
// Usable on its own: open, any number of encode calls, finish.
class Mp3Target {
public:
    enum class OpenResult { Opened, EncoderFailed, FileFailed };

    // The recordings' settings unless others are given (a lesson file is
    // encoded in mono: its two channels are equal).
    explicit Mp3Target(const Mp3Encoder::EntryPoints& encoder,
                       const EncoderConfig& config = EncoderConfig::forRecording());
    ~Mp3Target();  // finishes a stream still open
    Mp3Target(const Mp3Target&) = delete;
    Mp3Target& operator=(const Mp3Target&) = delete;

    // Starts the encoder stream, then creates fileName (or takes sink instead
    // of a file when given; fileName still names the tag's title). When the
    // file cannot be made the stream is closed again and its buffer released.
    OpenResult open(const QString& fileName, std::unique_ptr<ByteSink> sink = {});
    // 16-bit stereo frames; given to the encoder in pieces of at most one chunk.
    void encode(const void* data, std::uint32_t byteCount);
    // The encoder's last bytes, the stream closed, the tag appended, the sink
    // closed. Does nothing the second time.
    void finish();

    bool isOpen() const { return streamOpen_; }
    const QString& fileName() const { return fileName_; }
    // A write to the sink failed; nothing was written after it.
    bool writeFailed() const { return writeFailed_; }
    QString errorString() const { return error_; }
    Mp3Encoder::Result lastResult() const { return lastResult_; }
    std::uint32_t samplesPerChunk() const { return samplesPerChunk_; }
    const std::array<std::uint8_t, Mp3Tag::Size>& tag() const { return tag_; }

private:
    void append(const std::uint8_t* data, std::uint32_t byteCount);

    Mp3Encoder::EntryPoints encoder_;
    EncoderConfig config_;
    Mp3Encoder::Stream stream_ = 0;
    bool streamOpen_ = false;
    std::uint32_t samplesPerChunk_ = 0;
    std::vector<std::uint8_t> output_;  // the encoder's output buffer
    std::unique_ptr<ByteSink> sink_;
    std::array<std::uint8_t, Mp3Tag::Size> tag_{};
    QString fileName_;
    QString error_;
    Mp3Encoder::Result lastResult_ = Mp3Encoder::Success;
    bool writeFailed_ = false;
};
