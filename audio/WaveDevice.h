#pragma once

#include <QString>

#include <cstdint>

class QObject;

namespace WaveOut {
class LiveSource;
}

// The wave-output device as its users see it: the fixed format, the buffer
// header and the device calls. Which backend makes a device is the platform's
// business (platform/WaveOut.h); code that only plays buffers needs this alone.
// The format is fixed: PCM, 2 channels, 44100 Hz, 16 bit (4-byte frames).
namespace WaveOut {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BytesPerFrame = 4;
constexpr int BytesPerSecond = SampleRate * BytesPerFrame;

// One buffer, owned by the caller, handed to the device from write() until its
// done notification.
struct Header {
    char* data = nullptr;
    std::uint32_t bufferLength = 0;  // bytes, whole frames
    std::uintptr_t user = 0;         // the caller's word; the device never touches it
    std::uint32_t flags = 0;         // Prepared, InQueue, Done: kept by the device
};
constexpr std::uint32_t HeaderDone = 0x1;
constexpr std::uint32_t HeaderPrepared = 0x2;
constexpr std::uint32_t HeaderInQueue = 0x10;

class Device;

// Callback mode: called on the device's own thread with MM_WOM_OPEN,
// MM_WOM_CLOSE or MM_WOM_DONE; param1 is the returned Header* for done.
using Callback = void (*)(Device* device, int message, void* instance,
                          std::uintptr_t param1, std::uintptr_t param2);

// Success, or the backend's own text for the failure.
struct Result {
    bool ok = true;
    QString message;
    static Result success() { return {}; }
    static Result failure(const QString& text) { return {false, text}; }
    explicit operator bool() const { return ok; }
};

// Every call returns at once except reset() and close(), which wait (a few
// milliseconds) for the audio side and for the notifications they cause.
// In callback mode the callback may call write, prepare, unprepare, reset and
// close of its own device; a close from inside the callback makes the
// MM_WOM_CLOSE call before it returns. Destroying an open device resets and
// closes it.
class Device {
public:
    virtual ~Device() = default;

    // Window mode: each done buffer is posted to target as a WindowMessageEvent
    // MM_WOM_DONE (wParam the Device*, lParam the Header*), handled on target's thread.
    virtual Result openWindow(QObject* target) = 0;
    // Callback mode: callback(this, message, instance, header, 0) on the device's thread.
    virtual Result openCallback(Callback callback, void* instance) = 0;
    virtual Result prepare(Header* header) = 0;
    virtual Result unprepare(Header* header) = 0;  // fails while the header is queued
    virtual Result write(Header* header) = 0;      // queues a prepared header
    // Stops playing; every queued buffer comes back as done, in order. When
    // it returns the buffers are marked done and their notifications have
    // been posted (window mode) or made (callback mode, unless called from
    // the callback itself).
    virtual Result reset() = 0;
    virtual Result close() = 0;  // fails while buffers are queued (reset first)
    virtual bool isOpen() const = 0;
    // Times the output ran dry (the sound card's stream underflowed) while
    // this device was open.
    virtual std::uint64_t underruns() const { return 0; }
    // False for an output that plays as fast as buffers come (virtual-fast):
    // its played audio, not the wall clock, is then the time that passes.
    virtual bool paced() const { return true; }
    // A sound made as it plays (audio/LiveSource.h), added to the output of
    // the process from now until it is detached, while this device is open;
    // the sound card is then fed in short periods. False where the backend
    // cannot, or the device is not open.
    virtual bool attachLive(LiveSource* source) { return false; }
    // Returns once the audio side no longer uses the source.
    virtual void detachLive(LiveSource* source) {}
    // The fewest frames any buffer written from now on will hold; 0 (the
    // default) for unknown. While every open device's buffers are long, the
    // sound card may be fed in longer periods, which wakes it less often.
    // Kept across close and open.
    virtual void setShortestBuffer(std::uint32_t frames) {}
};

}  // namespace WaveOut
