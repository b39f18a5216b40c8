/*
 * Fills the encoder's byte record field by field and reads fields back, both by explicit shifts,
 * so the layout is little-endian whatever the host's byte order.
 */
#include "recording/EncoderConfig.h"

EncoderConfig EncoderConfig::forRecording()
{
    EncoderConfig config;
    config.set32(ConfigKind, LameConfigKind);
    config.set32(StructVersion, 1);
    config.set32(StructSize, Size);
    config.set32(SampleRate, 44100);
    config.set32(ReSampleRate, 0);  // the encoder decides
    config.set32(Mode, 1);
    config.set32(Bitrate, 32);
    config.set32(MaxBitrate, 0);
    config.set32(Preset, 0);  // normal quality
    config.set32(MpegVersion, 1);
    config.set32(PsyModel, 0);
    config.set32(Emphasis, 0);
    config.set32(Private, 1);
    config.set32(Crc, 1);
    config.set32(Copyright, 1);
    config.set32(Original, 1);
    config.set32(WriteVbrHeader, 0);
    config.set32(EnableVbr, 0);
    config.set32(VbrQuality, 0);
    config.set32(VbrAbrBps, 0);
    config.set32(VbrMethod, NoVbrMethod);
    // Together with EnableVbr at 0 this lets Pipeline::learnSilentFrames reuse silent frames; with
    // a reservoir it gives up and all silence is encoded.
    config.set32(NoReservoir, 1);
    return config;
}

// Low byte first: 44100 (0xAC44) is stored as 44 AC 00 00. The offset may be at most 324, so that
// four bytes fit.
void EncoderConfig::set32(std::size_t offset, std::uint32_t value)
{
    bytes_[offset] = std::uint8_t(value);
    bytes_[offset + 1] = std::uint8_t(value >> 8);
    bytes_[offset + 2] = std::uint8_t(value >> 16);
    bytes_[offset + 3] = std::uint8_t(value >> 24);
}

std::uint32_t EncoderConfig::read32(const std::uint8_t* record, std::size_t offset)
{
    // Each byte is widened before its shift, as a promoted int could overflow at << 24.
    const std::uint8_t* at = record + offset;
    return std::uint32_t(at[0]) | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16)
         | (std::uint32_t(at[3]) << 24);
}
