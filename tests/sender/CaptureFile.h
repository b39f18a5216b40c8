#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

// The PCM frames of a virtual-output capture: a 46-byte WAV header, then
// 16-bit stereo data.
inline std::vector<std::int16_t> readCapture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    constexpr int HeaderBytes = 46;
    if (bytes.size() < HeaderBytes || !bytes.startsWith("RIFF"))
        return {};
    std::vector<std::int16_t> samples(size_t(bytes.size() - HeaderBytes) / 2);
    std::memcpy(samples.data(), bytes.constData() + HeaderBytes, samples.size() * 2);
    return samples;
}
