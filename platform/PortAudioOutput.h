#pragma once

#include "platform/SoundBackend.h"

#include <memory>

namespace WaveOut {

// The sound card through PortAudio (DORVANE_AUDIO=portaudio): one stream per
// process that plays the mix of every open device, on the device chosen
// (the system default unless another is). Started when the first device
// opens, stopped when the last one closes; a start that does not finish
// within a few seconds (a sound server that does not answer) is reported as
// a failure.
std::shared_ptr<const SoundBackend> makePortAudioBackend();

}  // namespace WaveOut
