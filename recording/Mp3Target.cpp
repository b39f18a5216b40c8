/*
 * Carries 16-bit samples through an encoder stream into a sink and ends the output with the tag.
 * encode() does nothing until open() has succeeded; finish() flushes, tags and closes, and the
 * destructor calls it too. Encoded bytes land in one reused buffer and pass through append(),
 * where the first failed write blocks the later ones. Encoder errors are only noted in
 * lastResult_, while sink errors set writeFailed_ and error_.
 */
#include "recording/Mp3Target.h"

#include <algorithm>

Mp3Target::Mp3Target(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config)
    : encoder_(encoder), config_(config)
{
}

Mp3Target::~Mp3Target()
{
    finish();
}

Mp3Target::OpenResult Mp3Target::open(const QString& fileName, std::unique_ptr<ByteSink> sink)
{
    if (streamOpen_ || !encoder_.complete())
        return OpenResult::EncoderFailed;
    fileName_ = fileName;
    std::uint32_t outputBytes = 0;
    lastResult_ = encoder_.beInitStream(config_.data(), &samplesPerChunk_, &outputBytes, &stream_);
    if (lastResult_ != Mp3Encoder::Success)
        return OpenResult::EncoderFailed;
    streamOpen_ = true;
    output_.assign(outputBytes, 0);

    if (!sink) {
        auto file = std::make_unique<FileSink>(fileName);
        if (!file->isOpen()) {
            error_ = file->errorString();
            encoder_.beCloseStream(stream_);
            streamOpen_ = false;
            output_ = {};
            return OpenResult::FileFailed;
        }
        sink = std::move(file);
    }
    sink_ = std::move(sink);
    tag_ = Mp3Tag::build(fileName);
    return OpenResult::Opened;
}

void Mp3Target::encode(const void* data, std::uint32_t byteCount)
{
    if (!streamOpen_ || writeFailed_)
        return;
    const auto* samples = static_cast<const std::int16_t*>(data);
    // Counts single 16-bit values, two to a stereo frame. With a chunk of 2304, 10000 bytes are
    // 5000 values and go as 2304, 2304 and 392.
    std::uint32_t values = byteCount / 2;
    // The output buffer is sized for one chunk; whole frames per piece.
    std::uint32_t piece = samplesPerChunk_ ? samplesPerChunk_ & ~1u : values;
    // A piece of 0 would never advance the loop below.
    if (piece == 0)
        piece = values;
    while (values > 0 && !writeFailed_) {
        const std::uint32_t count = std::min(values, piece);
        std::uint32_t produced = 0;
        const Mp3Encoder::Result result =
            encoder_.beEncodeChunk(stream_, count, samples, output_.data(), &produced);
        if (result == Mp3Encoder::Success)
            append(output_.data(), produced);
        else
            lastResult_ = result;  // this piece is missing from the file
        samples += count;
        values -= count;
    }
}

void Mp3Target::finish()
{
    if (!streamOpen_)
        return;
    std::uint32_t produced = 0;
    lastResult_ = encoder_.beDeinitStream(stream_, output_.data(), &produced);
    if (lastResult_ == Mp3Encoder::Success && produced != 0)
        append(output_.data(), produced);
    encoder_.beCloseStream(stream_);
    streamOpen_ = false;
    output_ = {};
    // The output buffer is already released here, so append() exempts the tag from its size check:
    // 128 bytes would exceed a size of 0.
    append(tag_.data(), Mp3Tag::Size);
    // A close error is reported only when no write failed before it, so the first error text is
    // kept.
    if (!sink_->close() && !writeFailed_) {
        writeFailed_ = true;
        error_ = sink_->errorString();
    }
}

void Mp3Target::append(const std::uint8_t* data, std::uint32_t byteCount)
{
    if (writeFailed_ || byteCount == 0)
        return;
    // An encoder claiming more than its buffer holds has gone wrong; keep out of it.
    if (data != tag_.data() && byteCount > output_.size()) {
        lastResult_ = Mp3Encoder::BufferTooSmall;
        return;
    }
    if (!sink_->write(data, byteCount)) {
        writeFailed_ = true;
        error_ = sink_->errorString();
    }
}
