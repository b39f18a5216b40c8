#pragma once

#include "recording/EncoderConfig.h"
#include "recording/Mp3Encoder.h"

#include <QByteArray>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A long stretch of 16-bit stereo audio encoded on several threads at once
// into one MP3 stream, frame for frame where one encoder would have put it.
//
// The audio is cut into stretches at frame boundaries of the stream, each cut
// where the audio is quietest near its ideal place (the silence between two
// characters). Each stretch is encoded by an encoder of its own that starts
// two frames early and runs two frames on, and of its output only the frames
// that cover the stretch are kept: with no bit reservoir every frame stands
// alone, so the joined frames are one valid stream of the same length as a
// single encoder's, with no gap or extra silence at a cut. Constant bit rate,
// MPEG-1 layer III, no VBR header (the recordings' settings).
//
// Digital silence is not encoded where it is long: a frame that hears only
// zeros always encodes to the same bytes (one set for a padded frame, one for
// a plain one), and the encoder carries nothing across such frames but the
// padding of its frames to come. So an encoder is handed a long silence
// shortened by whole frames, and copies of the silent frame fill the place:
// the stream keeps its length and decodes to the same zeros. Shortened by a
// whole padding cycle (49 frames at 32 kbit/s and 44100 Hz) the stream is the
// very one encoded without the shortcut; shortened by less, the frames after
// the silence are padded one step apart from it, each as valid.
namespace Mp3Stretches {

// Frames before a cut that an encoder is given ahead of its stretch.
constexpr int LeadFrames = 2;
// Encoders opened at a time for each thread: opening one sets up tables the
// library shares between its encoders, so they are opened while nothing
// encodes, a batch at a time.
constexpr int StretchesPerThread = 4;
// Samples (per channel) by which a decoder's output lags the encoder's input.
constexpr int DecodedDelay = 576 + 529;
constexpr int FrameSamples = 1152;

// How long silences are treated.
enum class Silence {
    Encoded,       // every frame encoded
    Copied,        // frames of a long silence copied, as many as it holds
    CopiedCycles,  // copied in whole padding cycles only: the stream of Encoded, byte for byte
};

struct Result {
    QByteArray frames;  // the stream, without any tag
    int stretches = 0;
    int redone = 0;  // stretches encoded again because their audio changed after it was first read
    std::int64_t copied = 0;  // silent frames copied instead of encoded
    bool ok = false;
};

// Takes the next bytes of the stream, in order; false when they could not be kept.
using Writer = std::function<bool(const char* data, qsizetype size)>;

// Gives `frames` stereo frames of the audio from frame `first` on: a pointer
// into the audio itself, or `scratch` (room for that many) filled; null when
// they cannot be read.
using Reader = std::function<const std::int16_t*(std::int64_t first, std::int64_t frames, std::int16_t* scratch)>;

// Encodes audio that is still being written: each stretch starts on the
// threads as soon as the audio it needs (and the quiet place of its cut) is
// there, and the rest once the audio is complete. The cuts depend on the
// audio and the stretch length only, never on the threads: any number of
// threads gives the same bytes. What grow() is told is a hint unless it is
// said to be settled: a stretch read from unsettled audio before finish() is
// read again at the end and, if its audio changed in the meantime, encoded
// again, so the stream is always that of the complete audio.
class Pipeline {
public:
    // stretchFrames: the length of a stretch, in frames; expectedFrames: how
    // long the audio is likely to be (0: not known), for the encoders opened
    // ahead. stop, when given, is asked between chunks on every thread; true
    // ends the encoding with a failure.
    Pipeline(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, Reader read, int threads,
             std::int64_t stretchFrames, std::int64_t expectedFrames = 0, bool (*stop)() = nullptr,
             Silence silence = Silence::Copied);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // From now on (before any grow()) the stream goes to `write` as each
    // stretch of it is final, in order, and is not kept: finish() gives no
    // frames. Called on the thread that calls grow() and finish().
    void writeTo(Writer write);
    // The audio holds at least `frames` frames now; settled: and they will
    // not change any more. Hands what is final to the writer.
    void grow(std::int64_t frames, bool settled = false);
    // The audio is complete with `frames` frames: encodes what is left and
    // joins the stream. `complete`, when given, reads the complete audio from
    // then on (say, mapped, where the growing audio could only be copied).
    Result finish(std::int64_t frames, Reader complete = {});

private:
    struct Stretch;
    struct Encoder;
    struct SilentFrames;
    void plan(std::int64_t available, bool complete);
    std::int64_t cutNear(std::int64_t ideal, std::int64_t after, std::int64_t available);
    void run(std::function<void()> job);
    void waitIdle();
    void work(bool opensAhead);
    void encodeStretch(Stretch& s, Encoder& e);
    void learnSilentFrames();
    const Reader& reader();
    // Under the mutex: the stretches waiting for an encoder given one each,
    // and a batch of encoders opened once nothing encodes and none is left.
    void dispatchLocked();
    void openBatch(std::size_t count);
    bool keptFrames(const Stretch& s, QByteArray& into) const;
    bool writeFinal();

    Mp3Encoder::EntryPoints encoder_;
    EncoderConfig config_;
    Reader read_;
    Reader completeRead_;  // set once, by finish(), under the mutex
    bool (*stop_)();
    Silence silence_;
    std::unique_ptr<SilentFrames> silent_;  // set before any encoding; null: silence is encoded
    std::int64_t stretchStreamFrames_;
    std::vector<std::unique_ptr<Stretch>> stretches_;
    std::vector<std::int64_t> cuts_{0};
    std::int64_t settled_ = 0;  // frames of the audio that no longer change
    bool planned_ = false;  // every stretch is planned
    std::vector<std::int16_t> cutScratch_;
    Writer write_;
    std::size_t written_ = 0;  // stretches handed to the writer
    bool writeFailed_ = false;
    std::int64_t copied_ = 0;  // silent frames copied in the stretches joined so far

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    // Encoders are opened in batches of batch_, one after the other, while
    // nothing encodes; each encodes one stretch and is closed.
    std::size_t batch_ = 1;
    std::size_t firstBatch_ = 1;
    std::vector<std::unique_ptr<Encoder>> encoders_;  // every one opened, closed once used
    std::vector<Encoder*> free_;  // opened, not yet used
    std::deque<Stretch*> ready_;  // planned, waiting for an encoder
    int busy_ = 0;
    int retried_ = 0;
    std::uint64_t finished_ = 0;  // stretches done so far
    bool opening_ = false;
    bool aheadOpened_ = false;
    bool quitting_ = false;
    std::vector<std::thread> threads_;
};

// All of the audio at once: frames: stereo frames at `samples`; threads: at
// most this many at once (0: one per core); stretches of at least
// minimumSeconds each, cut alike whatever the threads.
Result encode(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, const std::int16_t* samples,
              std::int64_t frames, int threads = 0, int minimumSeconds = 20, bool (*stop)() = nullptr,
              Silence silence = Silence::Copied);

// Byte lengths of the MPEG-1 layer III frames the bytes hold, in order;
// empty when they are not whole frames from the first byte on.
std::vector<int> frameLengths(const QByteArray& bytes);

}  // namespace Mp3Stretches
