/*
 * Plays the part of a sound device for code that works through WaveOut::Device. The opening call
 * decides how finished buffers are reported: openWindow() keeps a target for posted events,
 * openCallback() a function and its instance. write() queues the header and records what was
 * written, and completeOne() returns headers in the order they came. The counters and the queue
 * are public, so a test can check the owner's calls.
 */
#pragma once

#include "audio/WaveDevice.h"
#include "audio/WindowMessage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <deque>
#include <memory>
#include <thread>
#include <vector>

// What the last fake device destroyed had seen: its owner must close it first.
struct FakeDeviceEnding {
    int resets = 0;
    int closes = 0;
    bool open = false;
    int queued = 0;
};

// A wave device the test plays by hand: buffers stay queued until
// completeOne() hands the oldest back, as a posted event (window mode) or a
// callback on a thread of its own (callback mode).
class FakeWaveDevice : public WaveOut::Device {
public:
    struct Options {
        bool failOpen = false;
        bool failPrepare = false;
        bool failUnprepare = false;
        bool failWrite = false;
    };
    // One accepted write. The bytes are copied at that moment, so a test can still read them after
    // the buffer is refilled; the header stays the caller's.
    struct Written {
        WaveOut::Header* header;
        QByteArray data;
        std::uintptr_t user;
    };

    explicit FakeWaveDevice(const Options& options) : options_(options) {}
    ~FakeWaveDevice() override
    {
        lastDestroyed = {resets, closes, open_, int(queue.size())};
    }

    // Static so that it can be read once the device is gone. Each destroyed device overwrites it.
    static inline FakeDeviceEnding lastDestroyed;

    WaveOut::Result openWindow(QObject* target) override
    {
        if (options_.failOpen)
            return WaveOut::Result::failure(QStringLiteral("The device is busy."));
        target_ = target;
        open_ = true;
        return {};
    }
    WaveOut::Result openCallback(WaveOut::Callback callback, void* instance) override
    {
        if (options_.failOpen)
            return WaveOut::Result::failure(QStringLiteral("The device is busy."));
        callback_ = callback;
        instance_ = instance;
        open_ = true;
        return {};
    }
    WaveOut::Result prepare(WaveOut::Header* header) override
    {
        if (options_.failPrepare || !open_)
            return WaveOut::Result::failure(QStringLiteral("prepare failed"));
        header->flags |= WaveOut::HeaderPrepared;
        return {};
    }
    WaveOut::Result unprepare(WaveOut::Header* header) override
    {
        ++unprepares;
        if (options_.failUnprepare || (header->flags & WaveOut::HeaderInQueue))
            return WaveOut::Result::failure(QStringLiteral("unprepare failed"));
        header->flags &= ~WaveOut::HeaderPrepared;
        return {};
    }
    WaveOut::Result write(WaveOut::Header* header) override
    {
        ++writeAttempts;
        if (options_.failWrite || !open_)
            return WaveOut::Result::failure(QStringLiteral("The write failed."));
        // InQueue replaces Done here and completeOne() swaps them back, so a reused header does
        // not carry a stale Done while it waits in the queue.
        header->flags = (header->flags & ~WaveOut::HeaderDone) | WaveOut::HeaderInQueue;
        written.push_back({header, QByteArray(header->data, int(header->bufferLength)), header->user});
        queue.push_back(header);
        return {};
    }
    WaveOut::Result reset() override
    {
        ++resets;
        while (!queue.empty())
            completeOne();
        return {};
    }
    WaveOut::Result close() override
    {
        // Refuses while buffers are queued, so the owner must reset() or let them play out first.
        // A refused close is not counted.
        if (!open_ || !queue.empty())
            return WaveOut::Result::failure(QStringLiteral("close failed"));
        ++closes;
        open_ = false;
        return {};
    }
    bool isOpen() const override { return open_; }

    // Hands the oldest queued buffer back; false when none is queued.
    bool completeOne()
    {
        if (queue.empty())
            return false;
        WaveOut::Header* header = queue.front();
        queue.pop_front();
        header->flags = (header->flags & ~WaveOut::HeaderInQueue) | WaveOut::HeaderDone;
        // The callback runs on another thread, but join() waits for it, so its work is finished
        // when completeOne() returns. It must not wait for a lock that the calling thread holds.
        if (callback_) {
            std::thread([this, header] {
                callback_(this, MM_WOM_DONE, instance_, std::uintptr_t(header), 0);
            }).join();
        } else {
            // The target hears of this only when its events are next delivered, although the
            // header's flags have already changed. Qt deletes the event.
            QCoreApplication::postEvent(target_, new WindowMessageEvent(MM_WOM_DONE,
                                                                        std::uintptr_t(this),
                                                                        std::uintptr_t(header)));
        }
        return true;
    }

    std::deque<WaveOut::Header*> queue;
    std::vector<Written> written;
    int writeAttempts = 0;
    int unprepares = 0;
    int resets = 0;
    int closes = 0;

private:
    Options options_;
    bool open_ = false;
    QObject* target_ = nullptr;
    WaveOut::Callback callback_ = nullptr;
    void* instance_ = nullptr;
};
