#pragma once

// What a wave device hands back, recorded as a window or a callback receives
// it, and buffers of known values to write to it.
#include "audio/WaveDevice.h"
#include "audio/WindowMessage.h"

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace WaveOut {

struct Notice {
    int message;
    std::uintptr_t device;
    std::uintptr_t header;
    QThread* thread;
};

// Collects the device's posted events, as the main window receives them.
class EventRecorder : public QObject {
public:
    std::vector<Notice> notices;

protected:
    bool event(QEvent* e) override
    {
        if (!WindowMessageEvent::isWindowMessage(e))
            return QObject::event(e);
        auto* message = static_cast<WindowMessageEvent*>(e);
        notices.push_back({message->message, message->wParam, message->lParam, QThread::currentThread()});
        return true;
    }
};

// Collects callback-mode notifications from the device's own thread.
struct CallbackRecorder {
    std::mutex mutex;
    std::vector<Notice> notices;

    static void callback(Device* device, int message, void* instance, std::uintptr_t param1, std::uintptr_t)
    {
        auto* self = static_cast<CallbackRecorder*>(instance);
        std::lock_guard lock(self->mutex);
        self->notices.push_back({message, std::uintptr_t(device), param1, QThread::currentThread()});
    }
    std::vector<Notice> snapshot()
    {
        std::lock_guard lock(mutex);
        return notices;
    }
    int count(int message)
    {
        std::lock_guard lock(mutex);
        return int(std::count_if(notices.begin(), notices.end(),
                                 [&](const Notice& n) { return n.message == message; }));
    }
};

// A caller-owned buffer of `frames` frames, left = right = value(i).
struct Buffer {
    std::vector<std::int16_t> values;
    Header header;

    template <typename Value>
    Buffer(int frames, Value value) : values(std::size_t(frames) * 2)
    {
        for (int i = 0; i < frames; ++i) {
            values[std::size_t(i) * 2] = std::int16_t(value(i));
            values[std::size_t(i) * 2 + 1] = std::int16_t(value(i));
        }
        header.data = reinterpret_cast<char*>(values.data());
        header.bufferLength = std::uint32_t(values.size() * 2);
    }
    QByteArray bytes() const { return QByteArray(header.data, qsizetype(header.bufferLength)); }
};

Buffer ramp(int frames, int start) { return Buffer(frames, [start](int i) { return (start + i) % 30000; }); }

}  // namespace WaveOut
