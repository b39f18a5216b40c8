/*
 * Renders Morse characters into one sample buffer and plays it on a device obtained from the
 * factory for that playback. Both play methods refuse while a buffer is out, open the device, fill
 * samples_ and hand over to playSamples. The device's done message comes back through event, which
 * closes the device and then emits Finished. The device works directly on header_ and samples_, so
 * neither may change while playing_ is true.
 */
#include "session/CharacterPreview.h"

#include "alphabet/MorseEntry.h"
#include "audio/WindowMessage.h"
#include "signal/MorseCode.h"

#include <cstring>

CharacterPreview::CharacterPreview(DeviceFactory factory, QObject* parent)
    : QObject(parent), factory_(std::move(factory))
{
}

CharacterPreview::~CharacterPreview()
{
    closeDevice();
}

bool CharacterPreview::Play(const MorseEntry& entry, int wpm, int pitch)
{
    problem_.clear();
    if (playing_ || !openDevice())
        return false;
    // The character and its trailing gaps, in 16-bit stereo values.
    const MorseCode code(entry, wpm, pitch, 1000);
    const int bytes = code.PlayedBytes(false);
    samples_.assign(size_t(bytes), 0);
    std::memcpy(samples_.data(), code.Samples(), size_t(bytes));
    return playSamples();
}

bool CharacterPreview::PlaySequence(const std::vector<const MorseEntry*>& entries, int wpm, int pitch,
                                    int effectiveThousandths)
{
    problem_.clear();
    if (playing_ || entries.empty() || !openDevice())
        return false;
    samples_.clear();
    for (const MorseEntry* entry : entries) {
        MorseCode code(*entry, wpm, pitch, effectiveThousandths);
        // An offset is kept, since resize may move the buffer. If the first entry takes 8000
        // bytes, the second starts at 8000, in zeros added by resize.
        const size_t at = samples_.size();
        samples_.resize(at + size_t(code.PlayedBytes(false)));
        code.MixInto(reinterpret_cast<std::int16_t*>(samples_.data() + at), 0, false, 100);
    }
    return playSamples();
}

bool CharacterPreview::openDevice()
{
    if (!device_ && factory_)
        device_ = factory_();
    if (!device_) {
        problem_ = tr("no sound output device");
        return false;
    }
    if (!device_->isOpen()) {
        const WaveOut::Result opened = device_->openWindow(this);
        if (!opened) {
            problem_ = opened.message;
            // Dropping the device makes the next attempt ask the factory for a new one.
            device_.reset();
            return false;
        }
    }
    return true;
}

bool CharacterPreview::playSamples()
{
    header_ = WaveOut::Header{};
    header_.data = samples_.data();
    header_.bufferLength = std::uint32_t(samples_.size());
    // The length goes over in frames: 176400 bytes of 16-bit stereo are 44100 frames.
    device_->setShortestBuffer(header_.bufferLength / WaveOut::BytesPerFrame);
    WaveOut::Result result = device_->prepare(&header_);
    if (result)
        result = device_->write(&header_);
    if (!result) {
        problem_ = result.message;
        closeDevice();
        return false;
    }
    playing_ = true;
    return true;
}

bool CharacterPreview::event(QEvent* event)
{
    if (!WindowMessageEvent::isWindowMessage(event))
        return QObject::event(event);
    const auto* message = static_cast<const WindowMessageEvent*>(event);
    if (message->message == MM_WOM_DONE && playing_ &&
        reinterpret_cast<WaveOut::Header*>(message->lParam) == &header_) {
        // Closing first clears playing_, so a slot on Finished can start the next playback.
        closeDevice();
        emit Finished();
    }
    return true;
}

void CharacterPreview::closeDevice()
{
    if (device_ && device_->isOpen()) {
        // The reset makes the device give the buffer back; a header still queued cannot be
        // unprepared.
        device_->reset();
        device_->unprepare(&header_);
        device_->close();
    }
    device_.reset();
    playing_ = false;
}
