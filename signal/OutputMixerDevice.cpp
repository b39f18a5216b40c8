#include "signal/OutputMixerDevice.h"

#include "audio/WindowMessage.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace WaveOut {

namespace {

using Clock = std::chrono::steady_clock;

// Far longer than any audio callback period: past it the stream has stalled.
constexpr auto StallTimeout = std::chrono::milliseconds(250);
// Long enough for any sane notification handler.
constexpr auto HandshakeTimeout = std::chrono::seconds(2);

template <typename Condition>
bool waitFor(Condition condition, Clock::duration timeout = HandshakeTimeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return true;
}

std::uint32_t loadFlags(Header* header)
{
    return std::atomic_ref<std::uint32_t>(header->flags).load(std::memory_order_acquire);
}

void storeFlags(Header* header, std::uint32_t flags)
{
    std::atomic_ref<std::uint32_t>(header->flags).store(flags, std::memory_order_release);
}

// One open device: its voice in the mix and its notifier thread, which turns
// returned buffers into posted events or callback calls. Shared with that
// thread, so that it outlives a close called from inside a callback.
struct Channel {
    std::shared_ptr<OutputEngine> engine;
    MixerVoice* voice = nullptr;
    Device* device = nullptr;
    QObject* target = nullptr;     // window mode
    Callback callback = nullptr;   // callback mode
    void* instance = nullptr;

    std::atomic<bool> openPending{false};
    std::atomic<bool> stopping{false};  // deliver what is left, then end
    std::atomic<bool> finished{false};  // deliver nothing more
    std::atomic<std::uint32_t> delivered{0};
    std::atomic<std::thread::id> notifierId{};
    std::thread notifier;

    std::uint32_t written = 0;  // control side, under the device's lock
    std::uint64_t underrunBase = 0;

    bool onNotifierThread() const { return notifierId.load() == std::this_thread::get_id(); }

    void deliver(int message, Header* header)
    {
        if (callback) {
            callback(device, message, instance, std::uintptr_t(header), 0);
        } else if (message == MM_WOM_DONE) {
            QCoreApplication::postEvent(
                target, new WindowMessageEvent(MM_WOM_DONE, std::uintptr_t(device),
                                               std::uintptr_t(header)));
        }
    }

    void deliverReturned()
    {
        // A window is told under the hand-on lock, which an output that
        // mixes on its callers' threads takes to tell it from there. A
        // callback may call into its device, so it is never made under it.
        std::unique_lock lock(voice->handOnMutex, std::defer_lock);
        if (!callback)
            lock.lock();
        deliverReturnedHeld();
    }

    void deliverReturnedHeld()
    {
        Header* header = nullptr;
        while (!finished.load(std::memory_order_acquire) && voice->returned.pop(header)) {
            deliver(MM_WOM_DONE, header);
            delivered.fetch_add(1, std::memory_order_release);
        }
    }

    // Window mode: a posted event needs no thread of its own.
    static void handOnReturned(void* context) { static_cast<Channel*>(context)->deliverReturnedHeld(); }

    void setHandOn(bool on)
    {
        std::lock_guard lock(voice->handOnMutex);
        voice->handOn = on ? &Channel::handOnReturned : nullptr;
        voice->handOnContext = on ? this : nullptr;
    }

    void deliverClose()
    {
        deliverReturned();
        if (!finished.exchange(true))
            deliver(MM_WOM_CLOSE, nullptr);
    }

    // Delivers each time the voice's signal moves on from `seen`, its value
    // when the device opened: a buffer that an output which tells of them
    // itself has handed on is that output's to tell, in its own order, and
    // is never delivered here first by a thread that happens to start late.
    static void run(std::shared_ptr<Channel> self, std::uint32_t seen)
    {
        self->notifierId.store(std::this_thread::get_id());
        if (self->openPending.exchange(false))
            self->deliver(MM_WOM_OPEN, nullptr);
        for (;;) {
            self->voice->signal.wait(seen, std::memory_order_acquire);
            seen = self->voice->signal.load(std::memory_order_acquire);
            if (self->finished.load(std::memory_order_acquire))
                return;
            self->deliverReturned();
            if (self->stopping.load(std::memory_order_acquire)) {
                self->deliverClose();
                return;
            }
        }
    }
};

class MixerDevice final : public Device {
public:
    explicit MixerDevice(EngineSource source) : source_(std::move(source)) {}

    ~MixerDevice() override
    {
        if (!isOpen())
            return;
        reset();
        if (!close()) {
            // Buffers the audio side would not give back: keep the engine and
            // the voice alive rather than let it read freed memory.
            std::lock_guard lock(mutex_);
            new std::shared_ptr<Channel>(std::move(channel_));
        }
    }

    Result openWindow(QObject* target) override
    {
        if (!target)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "no window to notify"));
        return open(target, nullptr, nullptr);
    }

    Result openCallback(Callback callback, void* instance) override
    {
        if (!callback)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "no callback function"));
        return open(nullptr, callback, instance);
    }

    Result prepare(Header* header) override
    {
        std::lock_guard lock(mutex_);
        if (Result check = checkHeader(header); !check)
            return check;
        if (header->bufferLength > 0 && !header->data)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer has no data"));
        const std::uint32_t flags = loadFlags(header);
        if (flags & HeaderInQueue)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer still queued"));
        storeFlags(header, flags | HeaderPrepared);
        return Result::success();
    }

    Result unprepare(Header* header) override
    {
        std::lock_guard lock(mutex_);
        if (Result check = checkHeader(header); !check)
            return check;
        const std::uint32_t flags = loadFlags(header);
        if (flags & HeaderInQueue)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer still queued"));
        storeFlags(header, flags & ~HeaderPrepared);
        return Result::success();
    }

    Result write(Header* header) override
    {
        std::lock_guard lock(mutex_);
        if (Result check = checkHeader(header); !check)
            return check;
        const std::uint32_t flags = loadFlags(header);
        if (!(flags & HeaderPrepared))
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer not prepared"));
        if (flags & HeaderInQueue)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer already queued"));
        Channel& channel = *channel_;
        if (channel.written - channel.delivered.load(std::memory_order_acquire) >= MaxQueuedBuffers)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "too many buffers queued"));
        storeFlags(header, (flags & ~HeaderDone) | HeaderInQueue);
        ++channel.written;
        channel.voice->queued.fetch_add(1, std::memory_order_acq_rel);
        channel.voice->lapsed.store(false, std::memory_order_relaxed);
        channel.voice->submitted.push(header);
        channel.engine->wake();
        return Result::success();
    }

    Result reset() override
    {
        std::shared_ptr<Channel> channel;
        std::uint32_t target = 0;
        {
            std::lock_guard lock(mutex_);
            if (!channel_ || closing_)
                return Result::failure(QCoreApplication::translate("OutputMixerDevice", "device not open"));
            channel = channel_;
            if (Result taken = takeBack(*channel); !taken)
                return taken;
            target = channel->voice->returnedTotal.load(std::memory_order_acquire);
        }
        // Every returned buffer is posted, or its callback made, before reset
        // returns; a callback that resets its own device cannot wait for that.
        if (!channel->onNotifierThread())
            waitFor([&] { return channel->delivered.load(std::memory_order_acquire) >= target; });
        return Result::success();
    }

    Result close() override
    {
        std::shared_ptr<Channel> channel;
        {
            std::lock_guard lock(mutex_);
            if (!channel_ || closing_)
                return Result::failure(QCoreApplication::translate("OutputMixerDevice", "device not open"));
            if (channel_->voice->queued.load(std::memory_order_acquire) > 0)
                return Result::failure(QCoreApplication::translate("OutputMixerDevice", "buffer still queued"));
            while (!live_.empty())
                detachLocked(live_.back());
            closing_ = true;
            channel = channel_;
        }
        // Unlocked: the last callbacks may still call into this device.
        channel->setHandOn(false);
        if (channel->onNotifierThread()) {
            channel->deliverClose();
            channel->notifier.detach();
        } else {
            channel->stopping.store(true, std::memory_order_release);
            channel->voice->wakeNotifier();
            channel->notifier.join();
        }
        std::lock_guard lock(mutex_);
        lastUnderruns_ = channel->engine->underruns() - channel->underrunBase;
        OutputMixer::release(channel->voice);
        channel->engine->wake();
        channel_.reset();
        closing_ = false;
        return Result::success();
    }

    bool isOpen() const override
    {
        std::lock_guard lock(mutex_);
        return channel_ && !closing_;
    }

    bool paced() const override
    {
        std::lock_guard lock(mutex_);
        return !channel_ || channel_->engine->paced();
    }

    std::uint64_t underruns() const override
    {
        std::lock_guard lock(mutex_);
        if (!channel_)
            return lastUnderruns_;
        return channel_->engine->underruns() - channel_->underrunBase;
    }

    bool attachLive(LiveSource* source) override
    {
        std::lock_guard lock(mutex_);
        if (!channel_ || closing_ || !source)
            return false;
        source->setOutputWake(channel_->engine.get());
        if (!channel_->engine->mixer().attachLive(source)) {
            source->setOutputWake(nullptr);
            return false;
        }
        live_.push_back(source);
        channel_->engine->setLowLatency(true);
        channel_->engine->wake();
        return true;
    }

    void detachLive(LiveSource* source) override
    {
        std::lock_guard lock(mutex_);
        detachLocked(source);
    }

    void setShortestBuffer(std::uint32_t frames) override
    {
        std::lock_guard lock(mutex_);
        if (frames == shortest_)
            return;
        shortest_ = frames;
        if (!channel_ || closing_)
            return;
        channel_->voice->shortestFrames.store(frames, std::memory_order_release);
        channel_->engine->shortestBufferChanged();
    }

private:
    void detachLocked(LiveSource* source)
    {
        const auto found = std::find(live_.begin(), live_.end(), source);
        if (!channel_ || found == live_.end())
            return;
        live_.erase(found);
        channel_->engine->mixer().detachLive(source);
        source->setOutputWake(nullptr);
        if (!channel_->engine->mixer().hasLive())
            channel_->engine->setLowLatency(false);
    }

    Result open(QObject* target, Callback callback, void* instance)
    {
        std::lock_guard lock(mutex_);
        if (channel_)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "device already open"));
        std::shared_ptr<OutputEngine> engine;
        if (Result started = source_(engine); !started)
            return started;
        MixerVoice* voice = engine->mixer().bind();
        if (!voice)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "too many sound devices open"));
        voice->shortestFrames.store(shortest_, std::memory_order_release);
        auto channel = std::make_shared<Channel>();
        channel->engine = std::move(engine);
        channel->voice = voice;
        channel->device = this;
        channel->target = target;
        channel->callback = callback;
        channel->instance = instance;
        channel->openPending.store(callback != nullptr);
        channel->underrunBase = channel->engine->underruns();
        channel->notifier = std::thread(&Channel::run, channel, voice->signal.load(std::memory_order_acquire));
        if (!callback)
            channel->setHandOn(true);
        channel_ = std::move(channel);
        channel_->engine->shortestBufferChanged();
        channel_->engine->wake();
        return Result::success();
    }

    // Has the audio side hand back every queued buffer, in order.
    static Result takeBack(Channel& channel)
    {
        MixerVoice& voice = *channel.voice;
        if (voice.queued.load(std::memory_order_acquire) == 0)
            return Result::success();
        const std::uint32_t request = voice.resetRequests.fetch_add(1, std::memory_order_acq_rel) + 1;
        channel.engine->wake();
        auto answered = [&] { return voice.resetsDone.load(std::memory_order_acquire) == request; };
        if (waitFor(answered, StallTimeout))
            return Result::success();
        // The stream has stalled (or died): give the buffers back from here
        // as soon as the audio side is not inside a call.
        if (waitFor([&] { return answered() || channel.engine->mixer().takeOver(); }, HandshakeTimeout))
            return Result::success();
        return Result::failure(QCoreApplication::translate("OutputMixerDevice", "the sound device did not answer"));
    }

    Result checkHeader(const Header* header) const
    {
        if (!channel_ || closing_)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "device not open"));
        if (!header)
            return Result::failure(QCoreApplication::translate("OutputMixerDevice", "no buffer given"));
        return Result::success();
    }

    EngineSource source_;
    mutable std::mutex mutex_;
    std::shared_ptr<Channel> channel_;
    std::vector<LiveSource*> live_;  // attached through this device
    bool closing_ = false;
    std::uint64_t lastUnderruns_ = 0;
    std::uint32_t shortest_ = 0;  // setShortestBuffer's, for this and later openings
};

}  // namespace

std::unique_ptr<Device> createMixerDevice(EngineSource source)
{
    return std::make_unique<MixerDevice>(std::move(source));
}

}  // namespace WaveOut
