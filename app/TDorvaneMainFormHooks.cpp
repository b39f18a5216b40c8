// Steps that belong to the recording, rig keying, interfering-station and
// text-source parts of the window. Each is called at its place in the session
// and does nothing until its part fills it in.
#include "app/TDorvaneMainForm.h"

void TDorvaneMainForm::RecordBufferHook(const char* data, std::uint32_t byteCount)
{
    Q_UNUSED(data);
    Q_UNUSED(byteCount);
}

void TDorvaneMainForm::CloseRecordingHook() {}

void TDorvaneMainForm::LookForMp3EncoderHook() {}

void TDorvaneMainForm::RecordAudioFile1Click() {}

void TDorvaneMainForm::About1Click() {}
