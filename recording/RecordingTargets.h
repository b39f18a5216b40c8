#pragma once

#include "recording/Mp3Target.h"
#include "recording/WavFile.h"

#include <QString>

#include <memory>

// The armed recordings of a session: a WAV target, an MP3 target, or both
// (the WAV one then takes the audio). Plain, so that a program without the
// main window can record the same way.
class RecordingTargets {
public:
    explicit RecordingTargets(const Mp3Encoder::EntryPoints& encoder = {}) : encoder_(encoder) {}
    ~RecordingTargets();  // finishes whatever is still armed
    RecordingTargets(const RecordingTargets&) = delete;
    RecordingTargets& operator=(const RecordingTargets&) = delete;

    void setEncoder(const Mp3Encoder::EntryPoints& encoder) { encoder_ = encoder; }
    bool mp3Available() const { return encoder_.complete(); }

    // An earlier target of the same kind is finished first, so its file is
    // complete. A WAV file that cannot be created leaves an inert writer.
    void armWav(const QString& fileName);
    // Takes back a WAV target whose file could not be made (nothing else).
    void dropUncreatedWav();
    // error: the file's creation error when the result is FileFailed.
    Mp3Target::OpenResult armMp3(const QString& fileName, QString* error = nullptr,
                                 std::unique_ptr<ByteSink> sink = {});

    // One queued buffer of 16-bit stereo frames.
    void record(const void* data, std::uint32_t byteCount);

    // Finishes both targets. Returns what went wrong with the audio written
    // (a failed write, a file removed while recording), "" when all is well.
    QString end();

    bool isArmed() const { return wav_ || mp3_; }
    WavFile* wavTarget() const { return wav_.get(); }
    Mp3Target* mp3Target() const { return mp3_.get(); }

private:
    QString finishWav();
    QString finishMp3();

    Mp3Encoder::EntryPoints encoder_;
    std::unique_ptr<WavFile> wav_;
    QString wavName_;
    bool wavCreated_ = false;
    std::unique_ptr<Mp3Target> mp3_;
    bool mp3ToFile_ = false;
};
