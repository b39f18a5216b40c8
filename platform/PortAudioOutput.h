#pragma once

#include "platform/WaveOut.h"
#include "signal/OutputMixerDevice.h"

#include <memory>

namespace WaveOut {

// The default output device through PortAudio: one stream per process that
// plays the mix of every open device. Started when the first device opens,
// stopped when the last one closes; a start that does not finish within a few
// seconds (a sound server that does not answer) is reported as a failure.
Result acquirePortAudioOutput(std::shared_ptr<OutputEngine>& engine);

// Output devices PortAudio reports (two channels or more), the default first.
QStringList portAudioOutputNames();
// Moves a running stream to chosenOutputDevice(); nothing when none runs.
Result movePortAudioOutput();
// The device the running stream plays on; name "" when none runs.
OutputInUse portAudioOutputInUse();

}  // namespace WaveOut
