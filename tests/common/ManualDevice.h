#pragma once
// A wave device that plays nothing: written buffers wait until the test hands
// them back (completeNext), as the device's done notification would; and one
// that also keeps a copy of every buffer written.

#include "audio/WaveDevice.h"
#include "audio/WindowMessage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace MainWindowTest {

// Outlives the device, which its owner (a window, a preview) releases when it closes.
struct ManualDeviceReport {
    bool closed = false;
    int queuedAtClose = -1;
    bool destroyed = false;
};

// A device that plays nothing: written buffers wait until completeNext().
class ManualDevice : public WaveOut::Device {
public:
    ~ManualDevice() override { report->destroyed = true; }

    WaveOut::Result openWindow(QObject* target) override
    {
        target_ = target;
        open_ = true;
        return WaveOut::Result::success();
    }
    WaveOut::Result openCallback(WaveOut::Callback callback, void* instance) override
    {
        callback_ = callback;
        instance_ = instance;
        open_ = true;
        return WaveOut::Result::success();
    }
    WaveOut::Result prepare(WaveOut::Header* h) override
    {
        h->flags |= WaveOut::HeaderPrepared;
        return WaveOut::Result::success();
    }
    WaveOut::Result unprepare(WaveOut::Header* h) override
    {
        if (h->flags & WaveOut::HeaderInQueue)
            return WaveOut::Result::failure("still queued");
        h->flags &= ~WaveOut::HeaderPrepared;
        return WaveOut::Result::success();
    }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        if (!open_)
            return WaveOut::Result::failure("The device is not open.");
        h->flags = (h->flags | WaveOut::HeaderInQueue) & ~WaveOut::HeaderDone;
        queue_.push_back(h);
        texts.push_back(QByteArray(reinterpret_cast<const char*>(h->user)));
        lengths.push_back(h->bufferLength);
        const auto* values = reinterpret_cast<const std::int16_t*>(h->data);
        int peak = 0;
        for (std::uint32_t i = 0; i < h->bufferLength / 2; ++i)
            peak = qMax(peak, qAbs(int(values[i])));
        peaks.push_back(peak);
        return WaveOut::Result::success();
    }
    WaveOut::Result reset() override
    {
        while (!queue_.empty())
            completeNext();
        return WaveOut::Result::success();
    }
    WaveOut::Result close() override
    {
        report->closed = true;
        report->queuedAtClose = int(queue_.size());
        open_ = false;
        return WaveOut::Result::success();
    }
    bool isOpen() const override { return open_; }
    void setShortestBuffer(std::uint32_t frames) override { told.push_back({texts.size(), frames}); }

    int queued() const { return int(queue_.size()); }
    // Hands the oldest buffer back as the device would; returns its text.
    QByteArray completeNext()
    {
        if (queue_.empty())
            return {};
        WaveOut::Header* h = queue_.front();
        queue_.pop_front();
        h->flags = (h->flags & ~WaveOut::HeaderInQueue) | WaveOut::HeaderDone;
        const QByteArray text(reinterpret_cast<const char*>(h->user));
        if (callback_)
            callback_(this, MM_WOM_DONE, instance_, reinterpret_cast<std::uintptr_t>(h), 0);
        else if (target_)
            QCoreApplication::postEvent(target_, new WindowMessageEvent(MM_WOM_DONE, std::uintptr_t(this),
                                                                        reinterpret_cast<std::uintptr_t>(h)));
        return text;
    }

    std::vector<QByteArray> texts;  // every write's display text, in order
    std::vector<int> peaks;         // every write's largest sample magnitude
    std::vector<std::uint32_t> lengths;  // every write's bytes
    // Each setShortestBuffer: the writes made before it, and its frames.
    std::vector<std::pair<std::size_t, std::uint32_t>> told;
    std::shared_ptr<ManualDeviceReport> report = std::make_shared<ManualDeviceReport>();

private:
    QObject* target_ = nullptr;
    WaveOut::Callback callback_ = nullptr;
    void* instance_ = nullptr;
    bool open_ = false;
    std::deque<WaveOut::Header*> queue_;
};

// What a capturing device was given: a copy of every buffer written, and the
// device while it lives (its owner makes and releases it).
struct Played {
    std::vector<std::vector<std::int16_t>> buffers;
    ManualDevice* device = nullptr;
};

class CapturingDevice : public ManualDevice {
public:
    explicit CapturingDevice(std::shared_ptr<Played> played) : played_(std::move(played)) { played_->device = this; }
    ~CapturingDevice() override
    {
        if (played_->device == this)
            played_->device = nullptr;
    }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        const auto* values = reinterpret_cast<const std::int16_t*>(h->data);
        played_->buffers.emplace_back(values, values + h->bufferLength / 2);
        return ManualDevice::write(h);
    }

private:
    std::shared_ptr<Played> played_;
};

}  // namespace MainWindowTest
