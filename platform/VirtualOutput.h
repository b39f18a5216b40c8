#pragma once

#include "platform/OutputMixerDevice.h"

#include <QString>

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

// The running shared output, started with `config` when none runs. A device
// opened while it runs joins it whatever its own configuration; the capture
// file starts anew each time the output starts.
Result acquireVirtualOutput(const VirtualOutputConfig& config,
                            std::shared_ptr<OutputEngine>& engine);

}  // namespace WaveOut
