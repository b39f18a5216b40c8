#pragma once
// Helpers for the main-window tests: a clean settings store, a recorder for
// message boxes, a device wrapper that checks the two-in-flight rule, and
// (common/ManualDevice.h) a hand-driven device whose buffers come back only
// when the test says so.

#include "app/TDorvaneMainForm.h"
#include "app/Trainer.h"
#include "common/ManualDevice.h"
#include "platform/WaveOut.h"
#include "audio/WindowMessage.h"
#include "session/LessonSession.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace MainWindowTest {

// The services every window of the test is made with; a test sets what it
// fakes and clears it again. The history and the progress window are the
// ones linked into the test, not a module loaded from the build.
inline TrainerServices& services()
{
    static TrainerServices shared = [] {
        TrainerServices made;
        made.progressModule = [](QString*) { return ProgressModule::linked(); };
        return made;
    }();
    return shared;
}

// An Instant Recognition drill with no sound card: the test plays the audio
// side itself, handing the voice its periods.
inline TRecognitionForm::Services drillWithoutSound()
{
    TRecognitionForm::Services drill;
    drill.device = [] { return std::unique_ptr<WaveOut::Device>(); };
    return drill;
}

// The same on the test's own steady clock, with no pause between items.
inline TRecognitionForm::Services drillOnClock(const std::int64_t& clock)
{
    TRecognitionForm::Services drill = drillWithoutSound();
    drill.steadyMicroseconds = [&clock] { return clock; };
    drill.pauseMilliseconds = 0;
    return drill;
}

inline void wipeConfig()
{
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!dir.isEmpty())
        QDir(dir).removeRecursively();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pardune Software",
                       "Dorvane Morse Trainer");
    settings.clear();
    settings.sync();
}

inline void store(const QString& name, int value, const QString& section = "Setup")
{
    IniFile ini;
    ini.WriteInteger(section, name, value);
    ini.Flush();
}

inline void storeString(const QString& name, const QString& value, const QString& section = "Setup")
{
    IniFile ini;
    ini.WriteString(section, name, value);
    ini.Flush();
}

inline int stored(const QString& name, int defaultValue = -12345, const QString& section = "Setup")
{
    IniFile ini;
    return ini.ReadInteger(section, name, defaultValue);
}

struct Boxes {
    QStringList captions;
    QStringList texts;
};

inline Boxes& boxes()
{
    static Boxes b;
    return b;
}

inline void recordMessageBoxes()
{
    MainWindowTest::services().messageBox = ([](const QString& caption, const QString& text) {
        boxes().captions << caption;
        boxes().texts << text;
    });
}

// What the checking device saw, shared with the test.
struct DeviceLog {
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    std::atomic<int> rewrittenWhileQueued{0};
    std::atomic<int> done{0};
    std::vector<const WaveOut::Header*> writes;  // user-interface thread only
    std::vector<QByteArray> texts;               // display text of each write
};

// Wraps a real device; counts buffers between write and done notification.
class CheckingDevice : public WaveOut::Device {
public:
    CheckingDevice(std::unique_ptr<WaveOut::Device> inner, std::shared_ptr<DeviceLog> log)
        : inner_(std::move(inner)), log_(std::move(log))
    {
    }
    ~CheckingDevice() override { delete proxy_; }

    WaveOut::Result openWindow(QObject* target) override
    {
        proxy_ = new Proxy(target, log_);
        return inner_->openWindow(proxy_);
    }
    WaveOut::Result openCallback(WaveOut::Callback callback, void* instance) override
    {
        callback_ = callback;
        instance_ = instance;
        return inner_->openCallback(&CheckingDevice::trampoline, this);
    }
    WaveOut::Result prepare(WaveOut::Header* h) override { return inner_->prepare(h); }
    WaveOut::Result unprepare(WaveOut::Header* h) override { return inner_->unprepare(h); }
    WaveOut::Result write(WaveOut::Header* h) override
    {
        if (h->flags & WaveOut::HeaderInQueue)
            log_->rewrittenWhileQueued++;
        const int now = ++log_->inFlight;
        if (now > log_->maxInFlight)
            log_->maxInFlight = now;
        log_->writes.push_back(h);
        log_->texts.push_back(QByteArray(reinterpret_cast<const char*>(h->user)));
        WaveOut::Result r = inner_->write(h);
        if (!r)
            --log_->inFlight;
        return r;
    }
    WaveOut::Result reset() override { return inner_->reset(); }
    WaveOut::Result close() override { return inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }

private:
    class Proxy : public QObject {
    public:
        Proxy(QObject* target, std::shared_ptr<DeviceLog> log) : target_(target), log_(std::move(log)) {}
        bool event(QEvent* e) override
        {
            if (!WindowMessageEvent::isWindowMessage(e))
                return QObject::event(e);
            auto* m = static_cast<WindowMessageEvent*>(e);
            if (m->message == MM_WOM_DONE) {
                --log_->inFlight;
                ++log_->done;
            }
            QCoreApplication::postEvent(target_, new WindowMessageEvent(m->message, m->wParam, m->lParam));
            return true;
        }

    private:
        QObject* target_;
        std::shared_ptr<DeviceLog> log_;
    };

    static void trampoline(WaveOut::Device*, int message, void* instance, std::uintptr_t p1, std::uintptr_t p2)
    {
        auto* self = static_cast<CheckingDevice*>(instance);
        if (message == MM_WOM_DONE) {
            --self->log_->inFlight;
            ++self->log_->done;
        }
        self->callback_(self, message, self->instance_, p1, p2);
    }

    std::unique_ptr<WaveOut::Device> inner_;
    std::shared_ptr<DeviceLog> log_;
    Proxy* proxy_ = nullptr;
    WaveOut::Callback callback_ = nullptr;
    void* instance_ = nullptr;
};

// A trainer and its shown main window, ended at the close of the test as
// SIGTERM would end it. With the test clock the session's elapsed time is
// `now`, in milliseconds; with the real clock the trainer measures time itself.
struct Window {
    enum class Clock { Test, Real };
    // The trainer outlives its window.
    std::unique_ptr<Trainer> trainer;
    std::unique_ptr<TDorvaneMainForm> form;
    std::int64_t now = 0;

    explicit Window(Clock clock = Clock::Test, const QString& sourceFolder = {})
    {
        TrainerServices given = services();
        if (clock == Clock::Test)
            given.millisecondClock = [this] { return now; };
        trainer = std::make_unique<Trainer>(given);
        trainer->textSources().setSourceFolder(sourceFolder);
        form = std::make_unique<TDorvaneMainForm>(*trainer);
        form->show();
        // What the window does a moment after it is up, done at once.
        trainer->soundOutput().openAtStart();
    }
    explicit Window(const QString& sourceFolder) : Window(Clock::Test, sourceFolder) {}
    ~Window()
    {
        if (form)
            form->CloseNow();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    TDorvaneMainForm* operator->() const { return form.get(); }
};

}  // namespace MainWindowTest
