#pragma once

#include "checking/AccuracyFigure.h"

#include <QList>
#include <QPair>
#include <QMap>
#include <QString>

#include <cstdint>

// Scores a learner's typed copy against the text that was sent, by the
// cheapest character alignment (edit distance): a missed, an extra and a
// wrong character each cost one, and a word space is a character like any
// other. A copy whose length is off by more than a tenth of the sent text
// (below 90 % in any case) gets a near-cheapest alignment instead, at most
// a few errors more. Both texts are compared without regard to case, with every run of
// blanks or line ends taken as one word space and the join marker "^"
// left out.
class CopyScore {
public:
    enum class Mark : char { Right, Wrong, Missed };

    struct SentCharacter {
        QChar sent;       // normalised, lower case
        Mark mark = Mark::Right;
        QChar copied;     // what was written instead, for Wrong
    };

    struct CharacterCounts {
        int sent = 0;
        int right = 0;
        int wrong = 0;
        int missed = 0;
    };

    // The texts as they are compared.
    static QString normalised(const QString& text);

    // Cells of alignment table held at once; beyond it the texts are halved.
    static constexpr std::int64_t DefaultCellLimit = 64 * 1024 * 1024;
    static CopyScore score(const QString& sent, const QString& copy,
                           std::int64_t cellLimit = DefaultCellLimit);

    int sentLength() const { return int(sentCharacters_.size()); }
    int errors() const { return wrong_ + missed_ + extra_; }
    // Sent characters copied right; extras cost accuracy but take none of these away.
    int rightCount() const { return sentLength() - wrong_ - missed_; }
    int wrongCount() const { return wrong_; }
    int missedCount() const { return missed_; }
    int extraCount() const { return extra_; }
    // Per cent right: (sent - errors) / sent, never below 0; 0 when nothing was sent.
    double accuracy() const;
    // The accuracy as files take it (accuracyFigure): "40.9".
    QString accuracyText() const { return accuracyFigure(accuracy()); }
    // The same figure as the screen shows it (shownAccuracyFigure): "40,9" in German.
    QString shownAccuracyText() const { return shownAccuracyFigure(accuracy()); }
    // The lesson rule: 90 % or better, in whole characters (10 x right >= 9 x sent).
    bool passes() const;

    // The sent text with each character's mark; extra characters are kept
    // apart, as the position in the sent text they came before.
    const QList<SentCharacter>& sentCharacters() const { return sentCharacters_; }
    const QList<QPair<int, QChar>>& extras() const { return extras_; }
    // Counts per sent character (word space included as ' ').
    const QMap<QChar, CharacterCounts>& counts() const { return counts_; }
    // (sent, copied) pairs of wrong characters with how often each happened.
    const QMap<QPair<QChar, QChar>, int>& confusions() const { return confusions_; }

private:
    QList<SentCharacter> sentCharacters_;
    QList<QPair<int, QChar>> extras_;
    QMap<QChar, CharacterCounts> counts_;
    QMap<QPair<QChar, QChar>, int> confusions_;
    int wrong_ = 0;
    int missed_ = 0;
    int extra_ = 0;
};
