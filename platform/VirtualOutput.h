#pragma once

#include "platform/SoundBackend.h"
#include "signal/OutputMixerDevice.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace WaveOut {

// The sound card stand-in: one shared output per process that mixes every
// open virtual device, optionally into a WAV file.
struct VirtualOutputConfig {
    // Paced: frames are taken at 44100 per second, silence when nothing is
    // queued. Unpaced: as fast as buffers come, and only while every open
    // device has one queued, so that each device's buffers follow each other
    // without gaps and the mix does not depend on thread timing.
    bool paced = true;
    QString capturePath;  // empty: nothing is written
};

// Why a capture stopped growing before its output stopped: a block that
// could not be written (a full disk, a file size limit), or a capture longer
// than a WAV file's 32-bit sizes allow. Nothing after such a block is
// written, so that the file never has a gap.
struct CaptureFailure {
    bool failed = false;
    bool tooLong = false;
    QString reason;  // as the system gave it
};

// The failure of the last capture to `path` that the process started; not
// failed while every block so far reached the file.
CaptureFailure captureFailure(const QString& path);

// Bytes of audio (after the header) that the last capture to `path` that the
// process started has written to the file: a reader of the file finds them
// there, and they do not change.
std::int64_t captureWritten(const QString& path);

// The running shared output, started with `config` when none runs. A device
// opened while it runs joins it whatever its own configuration; the capture
// file starts anew each time the output starts.
Result acquireVirtualOutput(const VirtualOutputConfig& config,
                            std::shared_ptr<OutputEngine>& engine);

// A device on that output (what DORVANE_AUDIO=virtual... makes); the output
// is acquired when the device opens.
std::unique_ptr<Device> createVirtualDevice(const VirtualOutputConfig& config);

// The virtual backends (DORVANE_AUDIO=virtual...): devices on that output,
// which has one output device, "Virtual output", the system default there.
std::shared_ptr<const SoundBackend> makeVirtualBackend(const VirtualOutputConfig& config);

}  // namespace WaveOut
