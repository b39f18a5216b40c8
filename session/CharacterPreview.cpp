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
    if (playing_)
        return false;
    if (!device_ && factory_)
        device_ = factory_();
    if (!device_) {
        problem_ = QStringLiteral("no sound output device");
        return false;
    }
    if (!device_->isOpen()) {
        const WaveOut::Result opened = device_->openWindow(this);
        if (!opened) {
            problem_ = opened.message;
            device_.reset();
            return false;
        }
    }
    // The character and its trailing gaps, in 16-bit stereo values.
    const MorseCode code(entry, wpm, pitch, 1000);
    const int bytes = code.PlayedBytes(false);
    samples_.assign(size_t(bytes), 0);
    std::memcpy(samples_.data(), code.Samples(), size_t(bytes));
    header_ = WaveOut::Header{};
    header_.data = samples_.data();
    header_.bufferLength = std::uint32_t(bytes);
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
        closeDevice();
        emit Finished();
    }
    return true;
}

void CharacterPreview::closeDevice()
{
    if (device_ && device_->isOpen()) {
        device_->reset();
        device_->unprepare(&header_);
        device_->close();
    }
    device_.reset();
    playing_ = false;
}
