#include "platform/VirtualOutput.h"

#include "recording/WavHeader.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WaveOut {

namespace {

using Clock = std::chrono::steady_clock;

// 10 ms of output per step of the paced clock.
constexpr int PacedBlockFrames = SampleRate / 100;
// An empty device holds the unpaced clock back this long before it is given way to.
constexpr auto LapseAfter = std::chrono::milliseconds(200);
// Most frames an unpaced output mixes in one go, straight into its capture.
constexpr int MaxDirectFrames = 16384;
// An unpaced output idle this long writes out what its capture has gathered.
constexpr auto IdleFlushAfter = std::chrono::milliseconds(50);
constexpr int WavHeaderBytes = WavHeader::Size;

std::mutex failureMutex;
QString failurePath;  // the capture the failure below belongs to
CaptureFailure lastFailure;
std::int64_t lastWritten = 0;  // bytes of audio that capture has written

void publishFailure(const QString& path, const CaptureFailure& failure)
{
    std::lock_guard lock(failureMutex);
    failurePath = path;
    lastFailure = failure;
    if (!failure.failed)
        lastWritten = 0;
}

void publishWritten(const QString& path, std::int64_t bytes)
{
    std::lock_guard lock(failureMutex);
    if (failurePath == path)
        lastWritten = bytes;
}

// The mixed output as a 16-bit stereo WAV file. Frames are gathered in memory
// and written in large blocks, the header brought up to date after each block
// and whenever the output falls idle, so that a finished session can be read
// while the program runs. A paced output writes every step at once.
class WaveCapture {
public:
    // Unpaced output: ~6 s of audio per write.
    static constexpr qint64 BlockBytes = 1 << 20;

    Result open(const QString& path, bool writeEveryStep)
    {
        path_ = path;
        file_.setFileName(path);
        if (QString reason = openEmpty(path); !reason.isEmpty())
            return Result::failure(QStringLiteral("cannot write %1: %2").arg(path, reason));
        dataBytes_ = 0;
        writeEveryStep_ = writeEveryStep;
        failed_ = false;
        allocatedTo_ = 0;
        // Blocks taken ahead of the writes: a long capture costs less to
        // write (the file system no longer accounts for every page as it
        // comes) and lies in one piece on the disk.
        allocateAhead_ = !writeEveryStep;
        publishFailure(path, CaptureFailure{});
        pending_.clear();
        pending_.reserve(std::size_t(BlockBytes + MaxDirectFrames * BytesPerFrame));
        if (!writeHeader())
            return Result::failure(QStringLiteral("cannot write %1: %2").arg(path, file_.errorString()));
        return Result::success();
    }

    bool isOpen() const { return file_.isOpen(); }

    void append(const std::int16_t* values, int frames)
    {
        if (!file_.isOpen())
            return;
        std::memcpy(reserve(frames), values, std::size_t(frames) * BytesPerFrame);
        commit(frames);
    }

    void appendSilence(std::int64_t frames)
    {
        while (file_.isOpen() && frames > 0) {
            const int now = int(std::min<std::int64_t>(frames, SampleRate));
            std::memset(reserve(now), 0, std::size_t(now) * BytesPerFrame);
            commit(now);
            frames -= now;
        }
    }

    // Room for `frames` frames at the end of what is gathered, for the mixer
    // to write straight into; commit() then takes them.
    std::int16_t* reserve(int frames)
    {
        return reinterpret_cast<std::int16_t*>(pending_.grow(std::size_t(frames) * BytesPerFrame));
    }
    void commit(int /*frames*/)
    {
        if (writeEveryStep_ || qint64(pending_.size()) >= BlockBytes)
            writeOut();
    }

    // Writes what is gathered and brings the header up to date.
    void writeOut()
    {
        if (!file_.isOpen() || pending_.empty())
            return;
        const std::uint64_t bytes = pending_.size();
        if (failed_) {
            // Once a block is lost nothing after it is written: the file
            // never holds audio with a gap in it.
            pending_.clear();
            return;
        }
        // The sizes are 32-bit: a capture stops growing before it would overflow them.
        if (dataBytes_ + bytes + WavHeaderBytes > std::numeric_limits<std::uint32_t>::max()) {
            pending_.clear();
            fail(CaptureFailure{true, true, QStringLiteral("longer than a WAV file can hold")});
            return;
        }
        const qint64 at = WavHeaderBytes + qint64(dataBytes_);
        allocate(at + qint64(bytes));
        errno = 0;
        const bool written = file_.seek(at) && file_.write(pending_.data(), qint64(bytes)) == qint64(bytes);
        pending_.clear();
        if (!written) {
            fail(CaptureFailure{true, false, writeError()});
            return;
        }
        dataBytes_ += bytes;
        publishWritten(path_, std::int64_t(dataBytes_));
        errno = 0;
        if (!writeHeader())
            fail(CaptureFailure{true, false, writeError()});
    }

    // Writes what is gathered and closes the file, giving back the blocks
    // taken ahead and not written.
    void close()
    {
        writeOut();
        if (!file_.isOpen())
            return;
#ifdef Q_OS_LINUX
        if (allocatedTo_ > 0 && ::ftruncate(file_.handle(), WavHeaderBytes + qint64(dataBytes_)) != 0 && !failed_)
            fail(CaptureFailure{true, false, QString::fromLocal8Bit(std::strerror(errno))});
#endif
        file_.close();
    }

private:
    // Takes the file's blocks up to `end` and some way beyond, keeping its
    // size; where the file system cannot, the writes take them as they go.
    void allocate(qint64 end)
    {
#ifdef Q_OS_LINUX
        constexpr qint64 Ahead = qint64(32) << 20;
        if (!allocateAhead_ || end <= allocatedTo_)
            return;
        const qint64 to = std::max(end, allocatedTo_ + Ahead);
        if (::fallocate(file_.handle(), FALLOC_FL_KEEP_SIZE, off_t(allocatedTo_), off_t(to - allocatedTo_)) == 0)
            allocatedTo_ = to;
        else
            allocateAhead_ = false;  // not on this file system, or not that much room: the writes will tell
#else
        Q_UNUSED(end);
#endif
    }

    QString writeError() const
    {
        // A short write leaves errno at what stopped it; a refused one sets
        // the file's own error.
        const QString reason = file_.errorString();
        return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : reason;
    }

    void fail(const CaptureFailure& failure)
    {
        failed_ = true;
        publishFailure(path_, failure);
    }

    // Opens the file for writing, emptied; the reason when it cannot be.
    QString openEmpty(const QString& path)
    {
#ifdef Q_OS_UNIX
        // Only a file that holds something is truncated: on ext4, truncating
        // an empty file (the renderer's fresh temporary one) makes its close
        // write every page of it out at once, on the closing thread.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        struct stat status {};
        if (::fstat(fd, &status) != 0 || (status.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
            const int error = errno;
            ::close(fd);
            return QString::fromLocal8Bit(std::strerror(error));
        }
        if (!file_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return file_.errorString();
        }
        return QString();
#else
        return file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ? QString()
                                                                                               : file_.errorString();
#endif
    }

    // The header at the current data size, at the start of the file.
    bool writeHeader()
    {
        std::array<std::uint8_t, WavHeaderBytes> header;
        WavHeader::write(header, std::uint32_t(dataBytes_));
        return file_.seek(0)
            && file_.write(reinterpret_cast<const char*>(header.data()), WavHeaderBytes) == WavHeaderBytes;
    }

    // Bytes gathered for the next write, grown without being filled first.
    class Pending {
    public:
        void reserve(std::size_t bytes)
        {
            if (bytes <= capacity_)
                return;
            auto larger = std::make_unique_for_overwrite<char[]>(bytes);
            if (size_ > 0)
                std::memcpy(larger.get(), data_.get(), size_);
            data_ = std::move(larger);
            capacity_ = bytes;
        }
        char* grow(std::size_t bytes)
        {
            if (size_ + bytes > capacity_)
                reserve(std::max(size_ + bytes, 2 * capacity_));
            char* at = data_.get() + size_;
            size_ += bytes;
            return at;
        }
        const char* data() const { return data_.get(); }
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        void clear() { size_ = 0; }

    private:
        std::unique_ptr<char[]> data_;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };

    QString path_;
    QFile file_;
    Pending pending_;
    std::uint64_t dataBytes_ = 0;
    bool writeEveryStep_ = true;
    bool failed_ = false;
    bool allocateAhead_ = false;
    qint64 allocatedTo_ = 0;  // bytes of the file taken ahead of the writes
};

class VirtualOutput final : public OutputEngine {
public:
    explicit VirtualOutput(const VirtualOutputConfig& config) : config_(config) {}

    ~VirtualOutput() override
    {
        stop_.store(true);
        wake();
        if (thread_.joinable())
            thread_.join();
        capture_.close();
    }

    Result start()
    {
        if (!config_.capturePath.isEmpty()) {
            if (Result opened = capture_.open(config_.capturePath, config_.paced); !opened)
                return opened;
        }
        thread_ = std::thread([this] { config_.paced ? runPaced() : runUnpaced(); });
        return Result::success();
    }

    void wake() override
    {
        // Unpaced, what can play is played here and now, on the caller's
        // thread, and only there: no hand-over to the output's thread and
        // back for every buffer, and the buffers come back, and are told of,
        // at the same points of the callers' work every time, so that a
        // seeded lesson is the same each time. The thread only hears of it
        // when it sleeps for good, so that it keeps watch again: it writes
        // the capture out after a lull and gives way past a device that
        // stays empty.
        if (!config_.paced && !stop_.load()) {
            playHere();
            work_.fetch_add(1);
            if (sleeping_.load())
                work_.notify_all();
            return;
        }
        work_.fetch_add(1);
        work_.notify_all();
        if (idleWaiting_.load()) {
            std::lock_guard lock(idleMutex_);
            idle_.notify_all();
        }
    }

    // Paced only: times the clock fell so far behind that it skipped ahead.
    std::uint64_t underruns() const override { return underruns_.load(std::memory_order_relaxed); }
    bool paced() const override { return config_.paced; }

private:
    // Plays while every device has data, after another caller or the
    // output's thread has done with the mix. Whatever was returned is told
    // of here too, on the caller's thread.
    void playHere()
    {
        std::unique_lock lock(produceMutex_);
        OutputMixer::setTellsReturned(true);
        bool anyQueued = false;
        for (;;) {
            const int ready = mixer().readyFrames(anyQueued, mostFrames());
            if (ready <= 0)
                break;
            produce(ready);
        }
        OutputMixer::setTellsReturned(false);
        lock.unlock();
        mixer().tellReturned();
    }

    // Unpaced with a capture, the mix goes straight into it.
    int mostFrames() const
    {
        return !config_.paced && capture_.isOpen() ? MaxDirectFrames : OutputMixer::ChunkFrames;
    }

    void produce(int frames)
    {
        produced_.fetch_add(std::uint64_t(frames), std::memory_order_relaxed);
        if (!config_.paced && capture_.isOpen()) {
            mixer().mix(capture_.reserve(frames), frames);
            capture_.commit(frames);
            return;
        }
        mixer().mix(block_.data(), frames);
        capture_.append(block_.data(), frames);
    }

    void runPaced()
    {
        auto next = Clock::now();
        const auto step = std::chrono::microseconds(1000000LL * PacedBlockFrames / SampleRate);
        while (!stop_.load(std::memory_order_acquire)) {
            const std::uint32_t seen = work_.load(std::memory_order_acquire);
            produce(PacedBlockFrames);
            next += step;
            if (mixer().idle()) {
                // Nothing to play: sleep until a device wants the output. The
                // clock keeps its steps, and the capture gets the silence
                // that played meanwhile.
                sleeping_.store(true);
                work_.wait(seen, std::memory_order_acquire);
                sleeping_.store(false);
                const auto now = Clock::now();
                if (now > next) {
                    const auto missed = (now - next) / step;
                    capture_.appendSilence(std::int64_t(missed) * PacedBlockFrames);
                    next += missed * step;
                }
            }
            const auto now = Clock::now();
            // After a stall (a suspended machine, a debugger) go on from now
            // instead of racing to catch up.
            if (now - next > std::chrono::milliseconds(200)) {
                next = now;
                underruns_.fetch_add(1, std::memory_order_relaxed);
            }
            std::this_thread::sleep_until(next);
        }
    }

    void runUnpaced()
    {
        OutputMixer::setTellsReturned(true);
        // A device waited for since stalledSince, with producedAtStall frames
        // mixed then and workAtStall calls made: given way to once nothing
        // has played and no device has been written to (or closed, or reset)
        // for LapseAfter. A caller that is still working through what it
        // was told keeps the others waiting for its refill, so that a busy
        // machine does not change what is mixed with what.
        bool stalled = false;
        Clock::time_point stalledSince{};
        std::uint64_t producedAtStall = 0;
        std::uint32_t workAtStall = 0;
        while (!stop_.load(std::memory_order_acquire)) {
            const std::uint32_t seen = work_.load(std::memory_order_acquire);
            // Only looked at: the callers mix what can be mixed, each as it
            // writes or closes.
            bool anyQueued = mixer().anyQueued();
            if (!anyQueued) {
                stalled = false;
                waitIdle(seen);
                continue;
            }
            // Some device has data while another has none. Its owner
            // refills it in a moment, playing on its own thread; past
            // LapseAfter without a frame played the output plays on without
            // it, here. (With data everywhere a caller is between its write
            // and its mix, which it does itself.)
            const auto now = Clock::now();
            const std::uint64_t produced = produced_.load(std::memory_order_relaxed);
            if (!stalled || produced != producedAtStall || seen != workAtStall) {
                stalled = true;
                stalledSince = now;
                producedAtStall = produced;
                workAtStall = seen;
            } else if (now - stalledSince >= LapseAfter) {
                {
                    std::lock_guard lock(produceMutex_);
                    mixer().lapseEmptyVoices();
                    for (;;) {
                        const int ready = mixer().readyFrames(anyQueued, mostFrames());
                        if (ready <= 0)
                            break;
                        produce(ready);
                    }
                }
                mixer().tellReturned();
                stalled = false;
                continue;
            }
            waitFor(seen, stalledSince + LapseAfter - now);
        }
    }

    // Until a caller wants the thread (or, with a small delay, until a
    // caller has played), at most `timeout`.
    bool waitFor(std::uint32_t seen, Clock::duration timeout)
    {
        idleWaiting_.store(true);
        bool woken = false;
        {
            std::unique_lock lock(idleMutex_);
            woken = idle_.wait_for(lock, timeout, [&] { return work_.load() != seen; });
        }
        idleWaiting_.store(false);
        return woken;
    }

    // Nothing queued: a session refills within moments; an output idle for
    // longer brings its capture up to date before it sleeps.
    void waitIdle(std::uint32_t seen)
    {
        if (!waitFor(seen, IdleFlushAfter)) {
            {
                std::lock_guard lock(produceMutex_);
                capture_.writeOut();
            }
            sleeping_.store(true);
            work_.wait(seen, std::memory_order_acquire);
            sleeping_.store(false);
        }
    }

    VirtualOutputConfig config_;
    WaveCapture capture_;
    std::mutex produceMutex_;  // the mixing and the capture: one caller at a time
    std::atomic<bool> idleWaiting_{false};
    std::atomic<bool> sleeping_{false};
    std::mutex idleMutex_;
    std::condition_variable idle_;
    std::array<std::int16_t, OutputMixer::ChunkFrames * Channels> block_{};
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> underruns_{0};
    std::atomic<std::uint32_t> work_{0};
    std::atomic<std::uint64_t> produced_{0};  // frames mixed since the start
    std::thread thread_;
};

std::mutex registryMutex;
std::weak_ptr<OutputEngine> running;

}  // namespace

CaptureFailure captureFailure(const QString& path)
{
    std::lock_guard lock(failureMutex);
    return failurePath == path ? lastFailure : CaptureFailure{};
}

std::int64_t captureWritten(const QString& path)
{
    std::lock_guard lock(failureMutex);
    return failurePath == path ? lastWritten : 0;
}

Result acquireVirtualOutput(const VirtualOutputConfig& config, std::shared_ptr<OutputEngine>& engine)
{
    std::shared_ptr<VirtualOutput> discarded;  // released after the lock
    std::lock_guard lock(registryMutex);
    engine = running.lock();
    if (engine)
        return Result::success();
    auto* output = new VirtualOutput(config);
    // Stopped under the registry lock, so that a new output never overlaps
    // the old one's last writes to the same file.
    std::shared_ptr<VirtualOutput> owned(output, [](VirtualOutput* o) {
        std::lock_guard lock(registryMutex);
        delete o;
    });
    if (Result started = output->start(); !started) {
        discarded = std::move(owned);
        return started;
    }
    running = owned;
    engine = std::move(owned);
    return Result::success();
}

namespace {

const QString VirtualDeviceName = QStringLiteral("Virtual output");

class VirtualBackend final : public SoundBackend {
public:
    explicit VirtualBackend(const VirtualOutputConfig& config) : config_(config) {}

    Result acquireEngine(std::shared_ptr<OutputEngine>& engine) const override
    {
        return acquireVirtualOutput(config_, engine);
    }
    bool paced() const override { return config_.paced; }
    QStringList devices() const override { return {VirtualDeviceName}; }
    // Its one device, whether an output runs or not; any other choice is
    // one that is not there.
    OutputInUse inUse() const override
    {
        const QString name = chosenOutputDevice();
        return {VirtualDeviceName, !name.isEmpty() && name != VirtualDeviceName};
    }

private:
    VirtualOutputConfig config_;
};

}  // namespace

std::shared_ptr<const SoundBackend> makeVirtualBackend(const VirtualOutputConfig& config)
{
    return std::make_shared<const VirtualBackend>(config);
}

std::unique_ptr<Device> createVirtualDevice(const VirtualOutputConfig& config)
{
    return createDevice(makeVirtualBackend(config));
}

}  // namespace WaveOut
