#pragma once

#include "keying/KeyEdge.h"
#include "keying/MorseCodebook.h"
#include "keying/SendingPractice.h"
#include "alphabet/LearningOrder.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// A fake key line: the edges a straight key makes for a text at a speed, each
// mark and space a chosen number of units times a jitter factor, the factors
// taken in turn from a fixed list (one list per kind, so each kind's mean
// stays what was asked for when the list's mean is 1).
struct FakeStraightKey {
    double dot = 1.0, dash = 3.0, elementSpace = 1.0, characterSpace = 3.0, wordSpace = 7.0;  // units
    std::vector<double> jitter{1.0};
    unsigned jitteredKinds = 0x1f;  // bit 0 dots, 1 dashes, 2 element, 3 character, 4 word spaces
    std::int64_t start = 1000000;

    std::vector<Keying::KeyEdge> edges(const QString& text, int wpm) const
    {
        QHash<QString, QString> codes;
        for (const MorseEntry& entry : LearningOrder::of(false))
            codes.insert(QString::fromLatin1(entry.display), QString::fromLatin1(entry.code));
        for (const auto& prosign : MorseCodebook::Prosigns)
            codes.insert(QString::fromLatin1(prosign[0]), QString::fromLatin1(prosign[1]));
        const double unit = double(Keying::unitAt(wpm));
        std::vector<Keying::KeyEdge> out;
        std::int64_t t = start;
        int turn[5] = {0, 0, 0, 0, 0};
        auto length = [&](int kind, double units) {
            const double factor =
                jitteredKinds & (1u << kind) ? jitter[std::size_t(turn[kind]++) % jitter.size()] : 1.0;
            return std::int64_t(units * factor * unit + 0.5);
        };
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        for (int w = 0; w < words.size(); ++w) {
            if (w > 0)
                t += length(4, wordSpace);
            // A word is its characters, or a bracketed code keyed as written.
            QStringList characters;
            const QString& word = words[w];
            for (int i = 0; i < word.size(); ++i) {
                if (word[i] == u'<' || word[i] == u'[') {
                    const int end = word.indexOf(word[i] == u'<' ? u'>' : u']', i);
                    characters << word.mid(i, end - i + 1);
                    i = end;
                } else {
                    characters << word.mid(i, 1);
                }
            }
            for (int c = 0; c < characters.size(); ++c) {
                if (c > 0)
                    t += length(3, characterSpace);
                QString code = characters[c].startsWith(u'[') ? characters[c].mid(1, characters[c].size() - 2)
                                                               : codes.value(characters[c]);
                for (int e = 0; e < code.size(); ++e) {
                    if (e > 0)
                        t += length(2, elementSpace);
                    out.push_back({Keying::KeyLine::Straight, true, t});
                    t += code[e] == u'.' ? length(0, dot) : length(1, dash);
                    out.push_back({Keying::KeyLine::Straight, false, t});
                }
            }
        }
        return out;
    }
};

// A fake clock that the driver moves: to each wake-up the practice asks for,
// then to each edge, and on well past the last one.
struct FakeClock : Keying::MonotonicClock {
    std::int64_t time = 0;
    std::int64_t now() const override { return time; }
};

inline void feed(SendingPractice& practice, const std::vector<Keying::KeyEdge>& edges, FakeClock& clock,
                 std::int64_t tail = 5000000)
{
    auto runTo = [&](std::int64_t until) {
        for (std::int64_t wake = practice.nextWake(); wake >= 0 && wake <= until; wake = practice.nextWake()) {
            clock.time = std::max(clock.time, wake);
            practice.advance(clock.time);
            if (practice.nextWake() == wake)
                break;
        }
        clock.time = std::max(clock.time, until);
    };
    for (const Keying::KeyEdge& edge : edges) {
        runTo(edge.time);
        practice.edge(edge);
    }
    runTo(clock.time + tail);
    practice.advance(clock.time);
}
