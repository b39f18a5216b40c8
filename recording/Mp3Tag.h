#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The 128-byte ID3 version 1 tag that ends an MP3 recording. Each field is
// zero-filled and takes at most its width, with no terminator when full.
namespace Mp3Tag {

constexpr int Size = 128;
constexpr int FieldWidth = 30;
inline constexpr const char* Artist = "Dorvane Method CW Trainer";
inline constexpr const char* Album = "Learning Morse";
inline constexpr const char* Year = "2006";
inline constexpr const char* Comment = "Using Pardune Dorvane Method";
constexpr std::uint8_t NoGenre = 255;

// The title is the file name without its folder and its last 4 characters
// (the extension), as 8-bit text.
std::array<std::uint8_t, Size> build(const QString& fileName);

}  // namespace Mp3Tag
