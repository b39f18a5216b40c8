#include "platform/PortAudioOutput.h"

#include <portaudio.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__unix__)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace WaveOut {

namespace {

// 23 ms per callback (half the wake-ups of 512 for a third less CPU); the
// device buffer holds at least MinimumLatency, which rides out a busy machine.
// Buffers come back as their last frame is handed over, so this adds nothing
// to the refill timing.
constexpr unsigned long FramesPerCallback = 1024;
// 46 ms, half the wake-ups again, while every open device writes buffers of
// at least LongBufferFrames: the two a device keeps in flight then hold five
// such periods, so that a refill still comes in time when the sound server
// takes two periods at once. Shorter buffers (one-character buffers above
// 40 wpm) would run dry.
constexpr unsigned long LongFramesPerCallback = 2048;
constexpr std::uint32_t LongBufferFrames = 5 * FramesPerCallback;
// PortAudio's ALSA host cuts the device buffer into periods of about a
// quarter of it; a shallower one would keep the shorter period.
constexpr double LongMinimumLatency = 4.0 * LongFramesPerCallback / SampleRate;  // 186 ms
// While a live source plays (the keying sidetone): 5.8 ms, so that a key is
// heard within a few milliseconds of its edge.
constexpr unsigned long LowLatencyFramesPerCallback = 256;
constexpr double LowLatency = 0.02;  // seconds of device buffer meanwhile
constexpr double MinimumLatency = 0.08;  // seconds
// An output with nothing to play for this long pauses its stream (a second,
// far beyond any device buffer and any refill); live sources that rest (a
// sidetone with the key up, a drill voice between items) count as nothing.
constexpr std::uint32_t PauseAfterFrames = SampleRate;
// A paused stream woken for a live source starts this long after (a live
// source's margin for its control side's lateness, and a little more).
constexpr auto LiveRestartDelay = std::chrono::microseconds(3500);
// A sound server that does not answer within this is reported, not waited for.
constexpr auto StartTimeout = std::chrono::seconds(5);

// PortAudio probes every host API it knows at start-up, and ALSA and JACK
// write what they find to stderr. That chatter is muted while PortAudio
// starts; fd 2 is put back afterwards.
class QuietStderr {
public:
    static void mute()
    {
#if defined(__unix__)
        std::lock_guard lock(mutex_);
        if (depth_++ > 0)
            return;
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, 2);
        if (null >= 0)
            ::close(null);
#endif
    }
    static void unmute(bool all = false)
    {
#if defined(__unix__)
        std::lock_guard lock(mutex_);
        if (depth_ == 0 || (--depth_ > 0 && !all))
            return;
        depth_ = 0;
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
#else
        (void)all;
#endif
    }

private:
    static inline std::mutex mutex_;
    static inline int depth_ = 0;
    static inline int saved_ = -1;
};

#if defined(__unix__)
extern "C" {
static void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
static void quietJack(const char*) {}
}
#endif

// ALSA and JACK also report through handlers of their own, which can fire
// later (on a device change); both are pointed at nothing. Looked up at run
// time so that neither library is a build dependency.
void silenceHostLibraries()
{
#if defined(__unix__)
    static std::once_flag once;
    std::call_once(once, [] {
        using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetAlsaHandler = int (*)(AlsaHandler);
        if (auto set = reinterpret_cast<SetAlsaHandler>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
            set(&quietAlsa);
        using SetJackHandler = void (*)(void (*)(const char*));
        for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
            if (auto set = reinterpret_cast<SetJackHandler>(::dlsym(RTLD_DEFAULT, name)))
                set(&quietJack);
        }
    });
#endif
}

// To list the devices, ALSA parses its whole configuration and opens every
// device it names, loading each one's plugin and what that pulls in (codec
// and resampler libraries, a sound server's client): about ten megabytes,
// all of it kept for the life of the process although one device is used.
// Once the list is built and the stream is open, the configuration is
// dropped (ALSA reads it again, in about a millisecond, when a device next
// opens) and every plugin no open device uses is unloaded with it; the heap
// so freed goes back to the system. PortAudio copies the device names it
// keeps. Called with paMutex held, as ALSA is only used by PortAudio under it.
void releaseHostCaches()
{
#if defined(__unix__)
    using FreeGlobal = int (*)();
    static const auto freeGlobal =
        reinterpret_cast<FreeGlobal>(::dlsym(RTLD_DEFAULT, "snd_config_update_free_global"));
    if (freeGlobal)
        freeGlobal();
#endif
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// PortAudio's ALSA host lists every device the configuration names and
// ends the program (an assertion in its device list) when there is none at
// all, as when ALSA's configuration cannot be read (ALSA_CONFIG_PATH naming
// nothing, say): ALSA then carries on with an empty one. So the
// configuration is loaded here first and must name ALSA's default device.
// Empty when it does, or when no ALSA is linked; else why not. Called with
// paMutex held, as ALSA is only used by PortAudio under it.
QString alsaConfigurationProblem()
{
#if defined(__unix__)
    struct Config;
    using Update = int (*)();
    using Search = int (*)(Config*, const char*, Config**);
    using ErrorText = const char* (*)(int);
    static const auto update = reinterpret_cast<Update>(::dlsym(RTLD_DEFAULT, "snd_config_update"));
    static const auto search = reinterpret_cast<Search>(::dlsym(RTLD_DEFAULT, "snd_config_search"));
    static const auto errorText = reinterpret_cast<ErrorText>(::dlsym(RTLD_DEFAULT, "snd_strerror"));
    static const auto config = reinterpret_cast<Config**>(::dlsym(RTLD_DEFAULT, "snd_config"));
    if (!update || !search || !config)
        return {};
    if (const int error = update(); error < 0)
        return QCoreApplication::translate("WaveOut", "ALSA's configuration cannot be read: %1")
            .arg(errorText ? QString::fromLocal8Bit(errorText(error)) : QString::number(error));
    Config* device = nullptr;
    if (!*config || search(*config, "pcm.default", &device) < 0)
        return QCoreApplication::translate("WaveOut",
                                           "ALSA's configuration cannot be read (it names no default device)");
#endif
    return {};
}

QString errorText(PaError error)
{
    QString text = QString::fromLocal8Bit(Pa_GetErrorText(error));
    if (error == paUnanticipatedHostError) {
        const PaHostErrorInfo* host = Pa_GetLastHostErrorInfo();
        if (host && host->errorText && *host->errorText)
            text += QStringLiteral(": ") + QString::fromLocal8Bit(host->errorText);
    }
    return text;
}

// Held around every PortAudio call that starts, stops or walks the library.
// Never destroyed: a start or a listing stuck in a sound server may outlive main().
std::mutex& paMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

struct OutputDevice {
    QString name;
    PaDeviceIndex index = paNoDevice;
};

// Devices that can play our two channels, the default first. A name that
// two host APIs share gets its host API's name added.
std::vector<OutputDevice> listOutputDevices()
{
    std::vector<OutputDevice> devices;
    const PaDeviceIndex fallback = Pa_GetDefaultOutputDevice();
    const int count = Pa_GetDeviceCount();
    for (PaDeviceIndex i = 0; i < count; ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (!info || info->maxOutputChannels < Channels)
            continue;
        QString name = QString::fromUtf8(info->name);
        const bool taken = std::any_of(devices.begin(), devices.end(),
                                       [&](const OutputDevice& d) { return d.name == name; });
        if (taken) {
            const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
            name += QStringLiteral(" (%1)").arg(QString::fromUtf8(host ? host->name : "?"));
        }
        OutputDevice device{name, i};
        if (i == fallback)
            devices.insert(devices.begin(), device);
        else
            devices.push_back(device);
    }
    return devices;
}

class PortAudioOutput final : public OutputEngine {
public:
    ~PortAudioOutput() override
    {
        if (control_.joinable()) {
            quit_.store(true);
            signalControl();
            control_.join();
        }
        std::lock_guard pa(paMutex());
        if (stream_) {
            // What was last handed over is still in the device's buffer, and
            // a stopped stream drops it: let it play out first (silence
            // follows it, the last device having closed).
            if (Pa_IsStreamActive(stream_) == 1) {
                const PaStreamInfo* info = Pa_GetStreamInfo(stream_);
                const double latency = info ? info->outputLatency : MinimumLatency;
                const double tail = std::min(latency, 1.0) + 2.0 * double(framesPerCallback_) / SampleRate;
                std::this_thread::sleep_for(std::chrono::duration<double>(tail));
            }
            Pa_StopStream(stream_);
            Pa_CloseStream(stream_);
        }
        if (initialized_)
            Pa_Terminate();
    }

    // May block for as long as the sound server takes; run off the caller's thread.
    Result start()
    {
        silenceHostLibraries();
        QuietStderr::mute();
        Result result;
        {
            std::lock_guard pa(paMutex());
            result = open();
            releaseHostCaches();
        }
        QuietStderr::unmute();
        if (result)
            control_ = std::thread([this] { runControl(); });
        return result;
    }

    // A buffer, a request or a live source for a stream that may be paused.
    void wake() override
    {
        // Pairs with the fence in runControl: either this sees the pause
        // coming, or the pause sees what was queued before this call.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (paused_.load(std::memory_order_relaxed) || pausing_.load(std::memory_order_relaxed))
            signalControl();
    }

    // A live source has something new: as a buffer for a paused stream.
    void wakeForLive() override { wake(); }

    // Stops the stream and plays on the chosen device from here on. The
    // voices keep their buffers; they wait while no stream runs.
    Result move()
    {
        QuietStderr::mute();
        Result result;
        {
            std::lock_guard pa(paMutex());
            if (stream_)
                closeStream();
            result = openStream();
            releaseHostCaches();  // the plugin of the device left
        }
        QuietStderr::unmute();
        return result;
    }

    // Reopens a running stream with the other period; buffers queued stay queued.
    void setLowLatency(bool on) override
    {
        QuietStderr::mute();
        {
            std::lock_guard pa(paMutex());
            lowLatency_.store(on);
            if (stream_ && wantedFrames() != framesPerCallback_) {
                closeStream();
                openStream();
            }
        }
        QuietStderr::unmute();
    }

    // A stream that has handed over nothing but silence for longer than its
    // device buffer is reopened with the period the devices want now, before
    // the caller writes: the mixer is held meanwhile, so that what is queued
    // waits for the new stream and nothing is cut. Any other stream keeps its
    // period until it next opens.
    void shortestBufferChanged() override
    {
        const unsigned long running = runningFrames_.load();
        if (running == 0 || running == wantedFrames() || reopenHeld_.load())
            return;
        if (!mixer().hold())
            return;
        if (mixer().quietFrames() < latencyFrames_.load() + 2 * running) {
            mixer().release();
            return;
        }
        reopenHeld_.store(true);
        signalControl();
    }

    // The device named stays in use while its stream is paused.
    OutputInUse inUse() const
    {
        std::lock_guard lock(inUseMutex_);
        return {inUse_, fellBack_};
    }

    std::uint64_t underruns() const override { return underruns_.load(std::memory_order_relaxed); }

private:
    unsigned long wantedFrames()
    {
        if (lowLatency_.load())
            return LowLatencyFramesPerCallback;
        return mixer().shortestBuffer() >= LongBufferFrames ? LongFramesPerCallback : FramesPerCallback;
    }

    // Under paMutex. Stopped, never aborted: ALSA's abort cancels the
    // callback thread, which may then die holding the sound server client's lock.
    void closeStream()
    {
        Pa_StopStream(stream_);
        Pa_CloseStream(stream_);
        stream_ = nullptr;
        runningFrames_.store(0);
    }

    Result open()
    {
        if (const QString problem = alsaConfigurationProblem(); !problem.isEmpty())
            return Result::failure(
                QCoreApplication::translate("WaveOut", "no sound output device: %1").arg(problem));
        PaError error = Pa_Initialize();
        if (error != paNoError)
            return Result::failure(errorText(error));
        initialized_ = true;
        return openStream();
    }

    // On the chosen device; one that is gone or does not open gives way to
    // the default.
    Result openStream()
    {
        const Result result = openChosenOrDefault();
        if (!result) {
            std::lock_guard lock(inUseMutex_);
            inUse_.clear();
        }
        return result;
    }

    Result openChosenOrDefault()
    {
        const std::vector<OutputDevice> devices = listOutputDevices();
        const QString wanted = chosenOutputDevice();
        setFellBack(false);
        if (!wanted.isEmpty()) {
            auto found = std::find_if(devices.begin(), devices.end(),
                                      [&](const OutputDevice& d) { return d.name == wanted; });
            if (found != devices.end() && openOn(*found))
                return Result::success();
            setFellBack(true);
        }
        if (devices.empty() || devices.front().index != Pa_GetDefaultOutputDevice())
            return Result::failure(QCoreApplication::translate("WaveOut", "no sound output device"));
        return openOn(devices.front());
    }

    void setFellBack(bool on)
    {
        std::lock_guard lock(inUseMutex_);
        fellBack_ = on;
    }

    Result openOn(const OutputDevice& device)
    {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(device.index);
        PaStreamParameters parameters{};
        parameters.device = device.index;
        parameters.channelCount = Channels;
        parameters.sampleFormat = paInt16;
        framesPerCallback_ = wantedFrames();
        // Short periods alone do not help while a deep buffer is filled in bursts.
        const double minimum = framesPerCallback_ == LongFramesPerCallback ? LongMinimumLatency : MinimumLatency;
        parameters.suggestedLatency = !lowLatency_.load()
                                          ? std::max(info ? info->defaultHighOutputLatency : 0.0, minimum)
                                          : std::max(info ? info->defaultLowOutputLatency : 0.0, LowLatency);
        // The mixer saturates to 16 bits itself.
        PaError error = Pa_OpenStream(&stream_, nullptr, &parameters, SampleRate, framesPerCallback_,
                                      paClipOff | paDitherOff, &PortAudioOutput::callback, this);
        if (error != paNoError) {
            stream_ = nullptr;
            return Result::failure(errorText(error));
        }
        idleFrames_ = 0;
        error = Pa_StartStream(stream_);
        if (error != paNoError) {
            Pa_CloseStream(stream_);
            stream_ = nullptr;
            return Result::failure(errorText(error));
        }
        const PaStreamInfo* opened = Pa_GetStreamInfo(stream_);
        latencyFrames_.store(std::uint32_t(std::clamp(opened ? opened->outputLatency : 1.0, 0.0, 1.0) * SampleRate));
        runningFrames_.store(framesPerCallback_);
        paused_.store(false);
        std::lock_guard lock(inUseMutex_);
        inUse_ = device.name;
        return Result::success();
    }

    // How long until this period's first frame reaches the converter, as
    // the host reports it; -1 where it reports nothing believable.
    static std::int64_t playoutMicroseconds(const PaStreamCallbackTimeInfo* time)
    {
        if (!time || time->outputBufferDacTime <= 0.0 || time->currentTime <= 0.0)
            return -1;
        const double ahead = time->outputBufferDacTime - time->currentTime;
        return ahead >= 0.0 && ahead < 2.0 ? std::int64_t(ahead * 1e6 + 0.5) : -1;
    }

    // The audio thread: mixes and counts, and once the output has been idle
    // for PauseAfterFrames asks the control thread to pause the stream.
    static int callback(const void*, void* output, unsigned long frames,
                        const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags status, void* user)
    {
        auto* self = static_cast<PortAudioOutput*>(user);
        if (status & paOutputUnderflow)
            self->underruns_.fetch_add(1, std::memory_order_relaxed);
        self->mixer().mix(static_cast<std::int16_t*>(output), int(frames), playoutMicroseconds(time));
        if (!self->mixer().restingAtLastMix()) {
            self->idleFrames_ = 0;
        } else if (self->idleFrames_ < PauseAfterFrames) {
            self->idleFrames_ += frames;
            if (self->idleFrames_ >= PauseAfterFrames)
                self->signalControl();
        }
        return paContinue;
    }

    void signalControl()
    {
        controlSignal_.fetch_add(1, std::memory_order_release);
        controlSignal_.notify_all();
    }

    // Pauses a stream that has been idle, so that an idle trainer does not
    // wake every period, and starts it again when there is something to
    // play. Stopping and starting may wait on the sound server, so neither
    // is done on the audio thread or by a caller.
    void runControl()
    {
        // From the start, not from the thread's first look: a signal sent
        // before the thread ran (a reopen asked for as the first device
        // opened) must not be missed. A pass with nothing to do is harmless.
        std::uint32_t seen = 0;
        bool again = false;  // a pause the mixer's holder kept from happening
        while (!quit_.load()) {
            if (again)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            else
                controlSignal_.wait(seen, std::memory_order_acquire);
            again = false;
            seen = controlSignal_.load(std::memory_order_acquire);
            if (quit_.load())
                break;
            std::lock_guard pa(paMutex());
            if (reopenHeld_.load()) {
                // Only silence is left in the device buffer.
                if (stream_) {
                    closeStream();
                    QuietStderr::mute();
                    if (!openStream())
                        paused_.store(true);  // the next buffer tries again
                    QuietStderr::unmute();
                }
                reopenHeld_.store(false);
                mixer().release();
            }
            if (stream_ && !paused_.load() && idleFrames_ >= PauseAfterFrames) {
                pausing_.store(true);
                std::atomic_thread_fence(std::memory_order_seq_cst);
                // What was handed over last has long played out. The stream
                // is closed, not only stopped: the sound server's client
                // would go on waking for a stopped one. The mixer is held
                // meanwhile, so that the live sources looked at stay
                // attached and are told of the rest before any mix is made.
                if (mixer().hold()) {
                    if (mixer().resting()) {
                        closeStream();
                        mixer().restLive();
                        paused_.store(true);
                    }
                    mixer().release();
                } else {
                    again = true;
                }
                pausing_.store(false);
            }
            if (paused_.load()) {
                // Voices closed or reset meanwhile are seen to here, in the
                // audio side's place.
                bool wanted = true;
                if (mixer().hold()) {
                    mixer().service();
                    wanted = !mixer().resting();
                    mixer().release();
                }
                if (wanted) {
                    // Woken by a live source: its change is placed a margin
                    // after it was made and as far again as the stream makes
                    // its frames ahead (a sidetone's key-down). The stream
                    // fills its buffer at once as it starts; started that
                    // margin later, what it fills reaches the change, which
                    // is then handed over with it instead of waiting for the
                    // sound server's next request. It is heard no later.
                    if (lowLatency_.load())
                        std::this_thread::sleep_for(LiveRestartDelay);
                    QuietStderr::mute();
                    openStream();  // clears paused_ once it plays
                    QuietStderr::unmute();
                }
            }
        }
        if (reopenHeld_.exchange(false))
            mixer().release();
    }

    PaStream* stream_ = nullptr;
    unsigned long framesPerCallback_ = FramesPerCallback;  // of the stream last opened
    std::atomic<bool> lowLatency_{false};
    std::atomic<unsigned long> runningFrames_{0};  // the open stream's period; 0 while none is open
    std::atomic<std::uint32_t> latencyFrames_{SampleRate};  // its device buffer
    std::atomic<bool> reopenHeld_{false};  // the control thread reopens it and releases the mixer
    // Frames played with nothing to play; the audio thread's own while the
    // stream runs, read by the control thread.
    std::atomic<std::uint32_t> idleFrames_{0};
    std::atomic<bool> paused_{false};   // the stream is stopped for want of anything to play
    std::atomic<bool> pausing_{false};  // it is being stopped
    std::atomic<bool> quit_{false};
    std::atomic<std::uint32_t> controlSignal_{0};
    std::thread control_;
    bool initialized_ = false;
    mutable std::mutex inUseMutex_;  // inUse_ and fellBack_: set by whichever thread opens
    QString inUse_;
    bool fellBack_ = false;
    std::atomic<std::uint64_t> underruns_{0};
};

// One start at a time. A start that outlives its caller's patience runs on;
// the next open waits for it again, and one nobody waits for any more is
// stopped as soon as it finishes.
struct StartAttempt {
    bool finished = false;
    bool wanted = true;
    Result result;
    std::shared_ptr<OutputEngine> engine;
    std::condition_variable done;
};

// Everything a start thread touches. The thread and every engine hold it
// too, so a start stuck in a sound server that never answers may outlive
// main() without using freed memory.
struct Registry {
    std::mutex mutex;
    std::weak_ptr<OutputEngine> running;
    std::shared_ptr<StartAttempt> pending;
    int finishing = 0;  // start threads past their result, still tidying up
    std::condition_variable finished;
};

// At exit, lets a start thread that has its result finish tearing down an
// unwanted stream before the process goes (a stuck one is left as it is).
struct Shared {
    std::shared_ptr<Registry> registry = std::make_shared<Registry>();
    ~Shared()
    {
        std::unique_lock lock(registry->mutex);
        registry->finished.wait_for(lock, std::chrono::seconds(3),
                                    [this] { return registry->finishing == 0; });
    }
};

std::shared_ptr<Registry> shared()
{
    static Shared instance;
    return instance.registry;
}

std::shared_ptr<OutputEngine> makeEngine(const std::shared_ptr<Registry>& registry)
{
    // Stopped under the registry lock, so that a new stream never starts
    // while the old one is still being torn down.
    return std::shared_ptr<OutputEngine>(new PortAudioOutput, [registry](OutputEngine* engine) {
        std::lock_guard lock(registry->mutex);
        delete engine;
    });
}

void runAttempt(std::shared_ptr<Registry> registry, std::shared_ptr<StartAttempt> attempt,
                std::shared_ptr<OutputEngine> engine)
{
    Result result = static_cast<PortAudioOutput*>(engine.get())->start();
    {
        std::shared_ptr<OutputEngine> unwanted;  // released after the lock
        std::lock_guard lock(registry->mutex);
        ++registry->finishing;
        attempt->finished = true;
        attempt->result = result;
        if (attempt->wanted && result)
            attempt->engine = engine;
        else
            unwanted = std::move(engine);
        if (!attempt->wanted && registry->pending == attempt)
            registry->pending.reset();
        attempt->done.notify_all();
    }
    engine.reset();
    attempt.reset();
    std::lock_guard lock(registry->mutex);
    --registry->finishing;
    registry->finished.notify_all();
}

// The running stream's engine, started when none runs.
Result acquirePortAudioOutput(std::shared_ptr<OutputEngine>& engine)
{
    const std::shared_ptr<Registry> registry = shared();
    std::unique_lock lock(registry->mutex);
    engine = registry->running.lock();
    if (engine)
        return Result::success();
    std::shared_ptr<StartAttempt>& pending = registry->pending;
    if (!pending) {
        pending = std::make_shared<StartAttempt>();
        std::thread(runAttempt, registry, pending, makeEngine(registry)).detach();
    }
    std::shared_ptr<StartAttempt> attempt = pending;
    attempt->wanted = true;
    if (!attempt->done.wait_for(lock, StartTimeout, [&] { return attempt->finished; })) {
        attempt->wanted = false;
        // The stuck start keeps fd 2 muted; give it back now.
        QuietStderr::unmute(true);
        return Result::failure(
            QCoreApplication::translate("WaveOut", "the sound system did not answer within %1 seconds")
                .arg(QLocale().toString(qint64(std::chrono::seconds(StartTimeout).count()))));
    }
    if (pending == attempt)
        pending.reset();
    if (!attempt->result)
        return attempt->result;
    engine = attempt->engine ? std::move(attempt->engine) : registry->running.lock();
    if (!engine)
        return Result::failure(QCoreApplication::translate("WaveOut", "the sound output stopped while starting"));
    registry->running = engine;
    return Result::success();
}

// Output devices PortAudio reports (two channels or more), the default first.
QStringList portAudioOutputNames()
{
    // Walking the devices may mean starting PortAudio, which waits for the
    // sound server: off the caller's thread, and not for longer than a start.
    struct Listing {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        QStringList names;
    };
    auto listing = std::make_shared<Listing>();
    std::thread([listing] {
        silenceHostLibraries();
        QuietStderr::mute();
        QStringList names;
        {
            std::lock_guard pa(paMutex());
            if (alsaConfigurationProblem().isEmpty() && Pa_Initialize() == paNoError) {
                for (const OutputDevice& device : listOutputDevices())
                    names.append(device.name);
                Pa_Terminate();
                releaseHostCaches();
            }
        }
        QuietStderr::unmute();
        std::lock_guard lock(listing->mutex);
        listing->names = names;
        listing->finished = true;
        listing->done.notify_all();
    }).detach();
    std::unique_lock lock(listing->mutex);
    listing->done.wait_for(lock, StartTimeout, [&] { return listing->finished; });
    return listing->names;
}

// Moves a running stream to chosenOutputDevice(); nothing when none runs.
// The engine is declared before the lock: were ours the last reference, its
// deleter takes the registry lock itself.
Result movePortAudioOutput()
{
    const std::shared_ptr<Registry> registry = shared();
    std::shared_ptr<OutputEngine> engine;
    std::lock_guard lock(registry->mutex);
    engine = registry->running.lock();
    if (!engine)
        return Result::success();
    return static_cast<PortAudioOutput*>(engine.get())->move();
}

// The device the running stream plays on; name "" when none runs.
OutputInUse portAudioOutputInUse()
{
    const std::shared_ptr<Registry> registry = shared();
    std::shared_ptr<OutputEngine> engine;
    std::lock_guard lock(registry->mutex);
    engine = registry->running.lock();
    if (!engine)
        return {};
    return static_cast<PortAudioOutput*>(engine.get())->inUse();
}

class PortAudioBackend final : public SoundBackend {
public:
    Result acquireEngine(std::shared_ptr<OutputEngine>& engine) const override
    {
        return acquirePortAudioOutput(engine);
    }
    QStringList devices() const override { return portAudioOutputNames(); }
    OutputInUse inUse() const override { return portAudioOutputInUse(); }
    void followChoice() const override { movePortAudioOutput(); }
};

}  // namespace

std::shared_ptr<const SoundBackend> makePortAudioBackend()
{
    return std::make_shared<const PortAudioBackend>();
}

}  // namespace WaveOut
