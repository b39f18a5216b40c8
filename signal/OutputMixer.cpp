#include "signal/OutputMixer.h"

#include "signal/MixKernel.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace WaveOut {

namespace {

// Whole frames of a buffer: a trailing part-frame is not played, so that the
// channels of the next buffer stay in place.
std::uint32_t playableBytes(const Header* header)
{
    // Integer division drops the part-frame: with 4-byte frames, 4098 bytes give 1024 * 4 = 4096.
    // A header without data counts as 0 bytes, so fetch() returns it unplayed and its pointer is
    // never read.
    return header->data ? header->bufferLength / BytesPerFrame * BytesPerFrame : 0;
}

}  // namespace

namespace {
// Read at every buffer's end, on the sound card's thread too. Kept in each
// thread's static TLS block also when this code is in the window's module,
// where a variable of the default model is allocated by a thread's first
// read of it.
#if defined(__GNUC__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local bool tellsReturned = false;
}  // namespace

OutputMixer::OutputMixer() = default;

bool OutputMixer::idle() const
{
    return !hasLive() && voicesIdle();
}

bool OutputMixer::resting() const
{
    for (const std::atomic<LiveSource*>& slot : live_) {
        const LiveSource* source = slot.load(std::memory_order_acquire);
        if (source && !source->resting())
            return false;
    }
    return voicesIdle();
}

void OutputMixer::restLive()
{
    for (std::atomic<LiveSource*>& slot : live_) {
        if (LiveSource* source = slot.load(std::memory_order_acquire))
            source->rested();
    }
}

bool OutputMixer::voicesIdle() const
{
    for (const MixerVoice& voice : voices_) {
        const int state = voice.state.load(std::memory_order_acquire);
        if (state == MixerVoice::Free)
            continue;
        // A Closing voice becomes Free, and a reset gets its answer, only through service(). Both
        // therefore count as work, or an output that stops mixing when idle would leave them
        // waiting.
        if (state != MixerVoice::Active || voice.queued.load(std::memory_order_acquire) > 0
            || voice.resetRequests.load(std::memory_order_acquire)
                   != voice.resetsDone.load(std::memory_order_acquire))
            return false;
    }
    return true;
}

void OutputMixer::setTellsReturned(bool on)
{
    tellsReturned = on;
}

void OutputMixer::tellReturned()
{
    for (MixerVoice& voice : voices_) {
        // The plain load spares the exchange for voices with nothing to tell. The mark is cleared
        // before the telling, so a buffer returned after this point sets it again and is told of
        // next time.
        if (!voice.untold.load(std::memory_order_acquire) || !voice.untold.exchange(false))
            continue;
        std::unique_lock lock(voice.handOnMutex);
        if (voice.handOn) {
            voice.handOn(voice.handOnContext);
        } else {
            // The notifier may take this same mutex to deliver, so it is given up before the wake.
            lock.unlock();
            voice.wakeNotifier();
        }
    }
}

MixerVoice* OutputMixer::bind()
{
    for (MixerVoice& voice : voices_) {
        int expected = MixerVoice::Free;
        // The exchange lets one of several concurrent callers win the slot. Its acquire pairs with
        // the release store of Free in service(), so the audio side's last writes to the voice are
        // seen before the fields are cleared.
        if (!voice.state.compare_exchange_strong(expected, MixerVoice::Binding,
                                                 std::memory_order_acquire))
            continue;
        // The audio side leaves a voice alone while it is binding.
        voice.submitted.clear();
        voice.returned.clear();
        voice.queued.store(0, std::memory_order_relaxed);
        voice.returnedTotal.store(0, std::memory_order_relaxed);
        voice.resetRequests.store(0, std::memory_order_relaxed);
        voice.resetsDone.store(0, std::memory_order_relaxed);
        voice.lapsed.store(false, std::memory_order_relaxed);
        voice.untold.store(false, std::memory_order_relaxed);
        voice.shortestFrames.store(0, std::memory_order_relaxed);
        voice.current = nullptr;
        voice.offset = 0;
        // The release store publishes the relaxed stores above: a thread that reads Active also
        // sees the cleared fields. The voice's `signal` is not reset, so a new notifier has to
        // start from its present value rather than from 0.
        voice.state.store(MixerVoice::Active, std::memory_order_release);
        return &voice;
    }
    return nullptr;
}

void OutputMixer::release(MixerVoice* voice)
{
    // Requires that nothing is queued, because service() drops `current` for a closing voice
    // without returning it. The slot cannot be bound again until service() has run.
    voice->state.store(MixerVoice::Closing, std::memory_order_release);
}

void OutputMixer::finish(MixerVoice& voice, Header* header)
{
    std::atomic_ref<std::uint32_t> flags(header->flags);
    // HeaderDone may let the owner reuse or free the buffer as soon as it is seen, so the header's
    // fields are not touched after this store; only the pointer is passed on.
    flags.store((flags.load(std::memory_order_relaxed) & ~HeaderInQueue) | HeaderDone,
                std::memory_order_release);
    // Never full: a device keeps fewer than MaxQueuedBuffers unreturned.
    voice.returned.push(header);
    // Counted after the push, so whoever reads the new total or sees `queued` at 0 can rely on the
    // header being in `returned`. The notifier is woken last and so finds it there.
    voice.returnedTotal.fetch_add(1, std::memory_order_release);
    voice.queued.fetch_sub(1, std::memory_order_release);
    if (tellsReturned)
        voice.untold.store(true, std::memory_order_release);
    else
        voice.wakeNotifier();
}

void OutputMixer::returnAll(MixerVoice& voice)
{
    // The buffer being played was written before those still in the ring, so it goes first and the
    // device gets its buffers back in the order written.
    if (voice.current) {
        Header* header = voice.current;
        voice.current = nullptr;
        voice.offset = 0;
        finish(voice, header);
    }
    Header* header = nullptr;
    while (voice.submitted.pop(header))
        finish(voice, header);
}

// Makes `current` a buffer with frames left, returning empty ones on the way.
bool OutputMixer::fetch(MixerVoice& voice)
{
    for (;;) {
        // Buffers with 0 playable bytes fail this test at offset 0 and are returned by the next
        // step, so several empty ones in a row are passed in one call. After a false result
        // `current` is null.
        if (voice.current && voice.offset < playableBytes(voice.current))
            return true;
        if (voice.current) {
            Header* done = voice.current;
            voice.current = nullptr;
            voice.offset = 0;
            finish(voice, done);
        }
        Header* next = nullptr;
        if (!voice.submitted.pop(next))
            return false;
        voice.current = next;
        voice.offset = 0;
    }
}

void OutputMixer::service()
{
    for (MixerVoice& voice : voices_) {
        const int state = voice.state.load(std::memory_order_acquire);
        if (state == MixerVoice::Closing) {
            voice.current = nullptr;
            voice.state.store(MixerVoice::Free, std::memory_order_release);
            continue;
        }
        if (state != MixerVoice::Active)
            continue;
        // The count is read before the buffers are returned, and that same value is stored as the
        // answer. If 3 is read and a fourth request arrives during returnAll(), resetsDone becomes
        // 3 and the next service() still sees a difference.
        const std::uint32_t requested = voice.resetRequests.load(std::memory_order_acquire);
        if (requested != voice.resetsDone.load(std::memory_order_relaxed)) {
            returnAll(voice);
            voice.resetsDone.store(requested, std::memory_order_release);
        }
    }
}

bool OutputMixer::enterAudioSide(int who)
{
    int idle = 0;
    // Tries once and never waits, so a real-time caller is not held up. The acquire pairs with the
    // release in leaveAudioSide(), handing over the plain fields `current` and `offset`.
    return busy_.compare_exchange_strong(idle, who, std::memory_order_acquire);
}

void OutputMixer::leaveAudioSide()
{
    busy_.store(0, std::memory_order_release);
}

bool OutputMixer::hold()
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(20);
    for (;;) {
        // Must be set to 0 on each round, since a failed exchange overwrites it with the present
        // owner, which the check below reads.
        int idle = 0;
        if (busy_.compare_exchange_strong(idle, 2, std::memory_order_acquire))
            return true;
        // Taken over by another caller, or an audio side stuck in a call.
        if (idle == 2 || steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
}

std::uint32_t OutputMixer::shortestBuffer() const
{
    std::uint32_t shortest = UINT32_MAX;
    for (const MixerVoice& voice : voices_) {
        const int state = voice.state.load(std::memory_order_acquire);
        if (state == MixerVoice::Free || state == MixerVoice::Closing)
            continue;
        // An unknown length is 0 and wins the minimum: 480 and 0 give 0, whereas 480 and 256 give
        // 256. UINT32_MAX is left standing only if no voice supplied a smaller value.
        shortest = std::min(shortest, voice.shortestFrames.load(std::memory_order_acquire));
    }
    return shortest == UINT32_MAX ? 0 : shortest;
}

bool OutputMixer::takeOver()
{
    if (!enterAudioSide(2))
        return false;
    service();
    leaveAudioSide();
    return true;
}

void OutputMixer::mix(std::int16_t* out, int frames, std::int64_t playoutMicroseconds)
{
    if (!enterAudioSide(1)) {
        // A caller is standing in for a stalled audio side: silence this once.
        std::fill_n(out, std::size_t(frames) * Channels, std::int16_t(0));
        return;
    }
    bool sounded = mixLocked(out, frames);
    // Voices come first because they overwrite `out`, while live sources add to what is there. An
    // attached source counts as sound even if it is resting.
    if (liveCount_.load(std::memory_order_acquire) > 0) {
        addLive(out, frames, playoutMicroseconds);
        sounded = true;
    }
    // Done before leaveAudioSide(), since resting() looks into the live sources and detachLive()
    // waits for this mix to end.
    restingAtLastMix_.store(resting(), std::memory_order_release);
    const std::uint32_t quiet = quietFrames_.load(std::memory_order_relaxed);
    // Two silent mixes of 480 frames after a sounding one give 960. The sum cannot wrap, as the
    // old count is at most 0x7fffffff and a non-negative int adds no more than that; the cap then
    // keeps it there.
    quietFrames_.store(sounded ? 0 : std::min(quiet + std::uint32_t(frames), QuietForever),
                       std::memory_order_relaxed);
    mixesDone_.fetch_add(1, std::memory_order_release);
    leaveAudioSide();
}

void OutputMixer::addLive(std::int16_t* out, int frames, std::int64_t playoutMicroseconds)
{
    using namespace std::chrono;
    const std::int64_t now = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    for (std::atomic<LiveSource*>& slot : live_) {
        if (LiveSource* source = slot.load(std::memory_order_acquire)) {
            // One clock reading serves all sources, so they share a time base. With `now` at
            // 5000000 and 20000 microseconds to go, each is told 5020000 before it adds its
            // samples; a negative value means unknown and is not passed on.
            if (playoutMicroseconds >= 0)
                source->heardAt(now + playoutMicroseconds);
            source->addInto(out, frames, now);
        }
    }
}

bool OutputMixer::attachLive(LiveSource* source)
{
    for (std::atomic<LiveSource*>& slot : live_) {
        LiveSource* expected = nullptr;
        if (slot.compare_exchange_strong(expected, source, std::memory_order_acq_rel)) {
            liveCount_.fetch_add(1, std::memory_order_acq_rel);
            return true;
        }
    }
    return false;
}

void OutputMixer::detachLive(LiveSource* source)
{
    bool found = false;
    for (std::atomic<LiveSource*>& slot : live_) {
        LiveSource* expected = source;
        if (slot.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel))
            found = true;
    }
    if (!found)
        return;
    liveCount_.fetch_sub(1, std::memory_order_acq_rel);
    // A mix that started before the slot was emptied may still hold it:
    // wait for that one to finish, never for later ones; and for a holder,
    // who may be looking at the sources (resting(), restLive()).
    const std::uint64_t seen = mixesDone_.load(std::memory_order_acquire);
    for (;;) {
        // A changed count with busy at 1 means the mix that could hold the source is over and a
        // later call is inside. A holder is waited for whatever the count says, so a thread that
        // detaches an attached source while itself holding, or from inside a mix, would wait
        // forever.
        const int busy = busy_.load(std::memory_order_acquire);
        if (busy == 0 || (busy == 1 && mixesDone_.load(std::memory_order_acquire) != seen))
            break;
        std::this_thread::yield();
    }
}

// True when some voice had data for this mix.
bool OutputMixer::mixLocked(std::int16_t* out, int frames)
{
    service();
    MixerVoice* only = nullptr;
    int active = 0;
    for (MixerVoice& voice : voices_) {
        if (voice.state.load(std::memory_order_acquire) == MixerVoice::Active) {
            only = &voice;
            ++active;
        }
    }
    // Open voices are counted, not sounding ones: a second voice that is active but empty already
    // sends the mix through the summing loop.
    if (active == 1)
        return copyVoice(*only, out, frames);
    // Stretches in which every voice with data stays within one buffer,
    // each summed in one pass over all of them.
    std::array<MixerVoice*, MaxVoices> playing{};
    std::array<const char*, MaxVoices> sources{};
    bool sounded = false;
    while (frames > 0) {
        int count = 0;
        int run = frames;
        for (MixerVoice& voice : voices_) {
            if (voice.state.load(std::memory_order_acquire) != MixerVoice::Active || !fetch(voice))
                continue;
            const std::uint32_t left = (playableBytes(voice.current) - voice.offset) / BytesPerFrame;
            // The shortest remainder limits the pass. For 1024 frames with 300 and 500 left and
            // nothing behind them, the passes are 300 frames of both, 200 of the second alone,
            // then 524 of silence.
            run = int(std::min<std::uint32_t>(left, std::uint32_t(run)));
            playing[std::size_t(count)] = &voice;
            sources[std::size_t(count)] = voice.current->data + voice.offset;
            ++count;
        }
        if (count == 0) {
            std::fill_n(out, std::size_t(frames) * Channels, std::int16_t(0));
            return sounded;
        }
        sounded = true;
        MixKernel::sumLimited(sources.data(), count, out, run * Channels);
        for (int k = 0; k < count; ++k) {
            MixerVoice& voice = *playing[std::size_t(k)];
            voice.offset += std::uint32_t(run) * BytesPerFrame;
            // A buffer that has just been mixed to its end goes back now.
            fetch(voice);
        }
        out += std::size_t(run) * Channels;
        frames -= run;
    }
    return sounded;
}

// One voice alone is the output as it stands: no sum, no limit.
bool OutputMixer::copyVoice(MixerVoice& voice, std::int16_t* out, int frames)
{
    auto* target = reinterpret_cast<char*>(out);
    int done = 0;
    // With 1024 frames wanted and buffers of 600 and 300, two rounds copy 900 frames and the fill
    // below silences the last 124.
    while (done < frames && fetch(voice)) {
        const std::uint32_t left = (playableBytes(voice.current) - voice.offset) / BytesPerFrame;
        const int n = int(std::min<std::uint32_t>(left, std::uint32_t(frames - done)));
        std::memcpy(target + std::size_t(done) * BytesPerFrame, voice.current->data + voice.offset,
                    std::size_t(n) * BytesPerFrame);
        voice.offset += std::uint32_t(n) * BytesPerFrame;
        done += n;
    }
    // Returns a buffer that ended exactly with this mix now, instead of one period later.
    fetch(voice);
    std::fill_n(out + std::size_t(done) * Channels, std::size_t(frames - done) * Channels, std::int16_t(0));
    return done > 0;
}

int OutputMixer::readyFrames(bool& anyQueued, int limit)
{
    anyQueued = true;  // try again soon
    if (!enterAudioSide(1))
        return 0;
    const int ready = readyFramesLocked(anyQueued, limit);
    leaveAudioSide();
    return ready;
}

int OutputMixer::readyFramesLocked(bool& anyQueued, int limit)
{
    service();
    anyQueued = false;
    int ready = limit;
    bool blocked = false;
    for (MixerVoice& voice : voices_) {
        if (voice.state.load(std::memory_order_acquire) != MixerVoice::Active)
            continue;
        if (fetch(voice)) {
            anyQueued = true;
            voice.lapsed.store(false, std::memory_order_relaxed);
            const std::uint32_t left = (playableBytes(voice.current) - voice.offset) / BytesPerFrame;
            // Only the current buffer counts, not those behind it: with a limit of 2048 and voices
            // holding 700 and 1500 frames, 700 are ready.
            ready = int(std::min<std::uint32_t>(std::uint32_t(ready), left));
        } else if (!voice.lapsed.load(std::memory_order_relaxed)) {
            // An empty voice that has not lapsed forces the result to 0 even if others have data,
            // giving its device time to write. `anyQueued` still reports that data, so the caller
            // can tell waiting from having nothing to play.
            blocked = true;
        }
    }
    return blocked || !anyQueued ? 0 : ready;
}

bool OutputMixer::anyQueued() const
{
    return std::any_of(voices_.cbegin(), voices_.cend(), [](const MixerVoice& voice) {
        return voice.state.load(std::memory_order_acquire) == MixerVoice::Active
            && voice.queued.load(std::memory_order_acquire) > 0;
    });
}

void OutputMixer::lapseEmptyVoices()
{
    if (!enterAudioSide(1))
        return;
    for (MixerVoice& voice : voices_) {
        if (voice.state.load(std::memory_order_acquire) != MixerVoice::Active)
            continue;
        // fetch() is asked rather than `queued`, so a voice holding only empty buffers gets them
        // back and lapses too. The mark lasts until the device's next write or until readyFrames()
        // finds data.
        if (!fetch(voice))
            voice.lapsed.store(true, std::memory_order_relaxed);
    }
    leaveAudioSide();
}

}  // namespace WaveOut
