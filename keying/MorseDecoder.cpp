#include "keying/MorseDecoder.h"

#include "keying/KeyEdge.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How much of a new length goes into the followed one.
constexpr double Follow = 0.25;

}  // namespace

MorseDecoder::MorseDecoder(MorseCodebook codebook, int startingWpm)
    : codebook_(std::move(codebook)),
      dot_(double(Keying::unitAt(startingWpm))),
      dash_(3.0 * double(Keying::unitAt(startingWpm)))
{
}

double MorseDecoder::unit() const
{
    return (dot_ + dash_ / 3.0) / 2.0;
}

bool MorseDecoder::isDash(double mark) const
{
    return mark * mark > dot_ * dash_;
}

// A mark far off both lengths means the sender is at another speed
// altogether: start again from that mark instead of creeping towards it.
void MorseDecoder::follow(double mark)
{
    if (mark > 2.0 * dash_) {
        dash_ = mark;
        dot_ = mark / 3.0;
    } else if (mark < 0.6 * dot_) {
        dot_ = mark;
        dash_ = 3.0 * mark;
    } else if (isDash(mark)) {
        dash_ += Follow * (mark - dash_);
    } else {
        dot_ += Follow * (mark - dot_);
    }
    // Dots and dashes never meet: a ratio below 1.5 reads as nothing.
    dash_ = std::max(dash_, 1.5 * dot_);
}

double MorseDecoder::characterThreshold() const
{
    return std::sqrt(elementSpace_ * characterSpace_);
}

double MorseDecoder::wordThreshold() const
{
    return std::sqrt(characterSpace_ * wordSpace_);
}

void MorseDecoder::keyDown(std::int64_t time)
{
    if (down_)
        return;
    if (lastEdge_ >= 0)
        endSpace(time);
    down_ = true;
    lastEdge_ = time;
}

void MorseDecoder::keyUp(std::int64_t time)
{
    if (!down_)
        return;
    down_ = false;
    const double mark = double(std::max<std::int64_t>(time - lastEdge_, 1));
    lastEdge_ = time;
    follow(mark);
    markIntervals_.push_back(intervals_.size());
    intervals_.push_back({isDash(mark) ? KeyedInterval::Kind::Dash : KeyedInterval::Kind::Dot,
                          std::int64_t(mark)});
    marks_.push_back(mark);
    inCharacter_ = true;
    wordEnded_ = false;
}

// A space ended by a key-down: classified by its whole length.
void MorseDecoder::endSpace(std::int64_t time)
{
    const double length = double(time - lastEdge_);
    const double units = length / unit();
    using Kind = KeyedInterval::Kind;
    Kind kind;
    if (units >= wordThreshold()) {
        kind = Kind::WordSpace;
    } else if (units >= characterThreshold()) {
        kind = Kind::CharacterSpace;
    } else {
        kind = Kind::ElementSpace;
    }
    if (kind != Kind::ElementSpace && inCharacter_)
        endCharacter();
    if (kind == Kind::WordSpace && !wordEnded_) {
        text_ += u' ';
        fresh_ += u' ';
        wordEnded_ = true;
    }
    double& followed = kind == Kind::WordSpace ? wordSpace_
                       : kind == Kind::CharacterSpace ? characterSpace_ : elementSpace_;
    if (units <= MaxSpaceUnits) {
        followed += Follow * (units - followed);
        intervals_.push_back({kind, time - lastEdge_});
    }
    // Keep the three apart whatever the sender does.
    characterSpace_ = std::max(characterSpace_, 1.3 * elementSpace_);
    wordSpace_ = std::max(wordSpace_, 1.5 * characterSpace_);
}

void MorseDecoder::poll(std::int64_t time)
{
    if (down_ || lastEdge_ < 0)
        return;
    const double units = double(time - lastEdge_) / unit();
    if (inCharacter_ && units >= characterThreshold())
        endCharacter();
    if (!wordEnded_ && units >= wordThreshold()) {
        text_ += u' ';
        fresh_ += u' ';
        wordEnded_ = true;
    }
}

std::int64_t MorseDecoder::nextDeadline() const
{
    if (down_ || lastEdge_ < 0)
        return -1;
    if (inCharacter_)
        return lastEdge_ + std::int64_t(std::ceil(characterThreshold() * unit())) + 1;
    if (!wordEnded_)
        return lastEdge_ + std::int64_t(std::ceil(wordThreshold() * unit())) + 1;
    return -1;
}

void MorseDecoder::endCharacter()
{
    // The marks once more with the lengths as they stand now, so the first
    // marks of a changed speed read as the rest do.
    QString code;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const bool dash = isDash(marks_[i]);
        code += dash ? u'-' : u'.';
        intervals_[markIntervals_[i]].kind = dash ? KeyedInterval::Kind::Dash : KeyedInterval::Kind::Dot;
    }
    marks_.clear();
    markIntervals_.clear();
    inCharacter_ = false;
    QString shown = codebook_.lookUp(code);
    if (shown.isEmpty())
        shown = u'[' + code + u']';
    text_ += shown;
    fresh_ += shown;
}

QString MorseDecoder::takeText()
{
    return std::exchange(fresh_, QString());
}

std::vector<KeyedInterval> MorseDecoder::takeIntervals()
{
    // Marks of the character being keyed stay until it ends.
    const std::size_t keep = markIntervals_.empty() ? intervals_.size() : markIntervals_.front();
    std::vector<KeyedInterval> taken(intervals_.begin(), intervals_.begin() + std::ptrdiff_t(keep));
    intervals_.erase(intervals_.begin(), intervals_.begin() + std::ptrdiff_t(keep));
    for (std::size_t& place : markIntervals_)
        place -= keep;
    return taken;
}

QString MorseDecoder::pendingCode() const
{
    QString code;
    for (const double mark : marks_)
        code += isDash(mark) ? u'-' : u'.';
    return code;
}
