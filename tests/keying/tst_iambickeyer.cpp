/*
 * Paddle presses go into an IambicKeyer at chosen times, and the dots and dashes it keys are
 * compared with the expected ones, by kind and by start. Time is nothing but numbers handed in:
 * advance() runs the keyer up to a given time, and nextChange() says when it next has something to
 * do, or is negative when it has not. The key changes come back through the callback given to the
 * constructor. Edges therefore have to be played in time order, with the wake-ups due before an
 * edge run first.
 */
#include "keying/IambicKeyer.h"

#include <QTest>

#include <vector>

namespace {

// In microseconds: a unit is 1.2 s divided by the speed, so 1200000 / 20 = 60000.
constexpr std::int64_t Unit = 60000;  // 20 wpm

struct PaddleEdge {
    char paddle;  // '.' or '-'
    bool down;
    double at;  // units
};

}  // namespace

// Lets the edge lists travel through QTest's data columns; it has to stand at global scope, after
// PaddleEdge is complete.
Q_DECLARE_METATYPE(std::vector<PaddleEdge>)

// The keyed elements as written, "." and "-", and where each started, in units.
class TestIambicKeyer : public QObject {
    Q_OBJECT
private slots:
    void elements_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::vector<PaddleEdge>>("edges");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("starts");
        const int A = int(IambicKeyer::Mode::A), B = int(IambicKeyer::Mode::B);
        // The dot fills 0 to 1 and the dash 2 to 5, so the release at 5.5 comes before the next
        // element is due at 6. Mode A stops there; mode B adds the opposite element, a dot at 6.
        const std::vector<PaddleEdge> squeezeDotFirst{{'.', true, 0}, {'-', true, 0.5}, {'.', false, 5.5}, {'-', false, 5.5}};
        QTest::newRow("A squeeze let go in the dash") << A << squeezeDotFirst << ".-" << "0 2";
        QTest::newRow("B squeeze let go in the dash") << B << squeezeDotFirst << ".-." << "0 2 6";
        // Let go at 9.5, inside the dash from 8 to 11: mode B adds a dot at 12, one unit after
        // that dash ends.
        const std::vector<PaddleEdge> longSqueeze{{'.', true, 0}, {'-', true, 0.5}, {'-', false, 9.5}, {'.', false, 9.5}};
        QTest::newRow("A long squeeze") << A << longSqueeze << ".-.-" << "0 2 6 8";
        QTest::newRow("B long squeeze") << B << longSqueeze << ".-.-." << "0 2 6 8 12";
        const std::vector<PaddleEdge> squeezeDashFirst{{'-', true, 0}, {'.', true, 1}, {'-', false, 4.5}, {'.', false, 4.5}};
        QTest::newRow("A squeeze let go in the dot") << A << squeezeDashFirst << "-." << "0 4";
        QTest::newRow("B squeeze let go in the dot") << B << squeezeDashFirst << "-.-" << "0 4 6";
        // A tap of the other paddle during an element is remembered in both modes.
        const std::vector<PaddleEdge> dotMemory{{'-', true, 0}, {'-', false, 1}, {'.', true, 1.5}, {'.', false, 1.8}};
        QTest::newRow("A dot memory") << A << dotMemory << "-." << "0 4";
        QTest::newRow("B dot memory") << B << dotMemory << "-." << "0 4";
        const std::vector<PaddleEdge> dashMemory{{'.', true, 0}, {'.', false, 0.5}, {'-', true, 1.2}, {'-', false, 1.4}};
        QTest::newRow("A dash memory in the space") << A << dashMemory << ".-" << "0 2";
        // A paddle held repeats its element; let go, the element in hand ends.
        QTest::newRow("held dash") << A << std::vector<PaddleEdge>{{'-', true, 0}, {'-', false, 7.5}} << "--" << "0 4";
        // Dots start every two units, so letting go at 5.9 just prevents a fourth one at 6.
        QTest::newRow("held dot") << B << std::vector<PaddleEdge>{{'.', true, 0}, {'.', false, 5.9}} << "..." << "0 2 4";
        // After a rest the next press starts at once, not on the keyer's beat.
        QTest::newRow("rest then press") << B
            << std::vector<PaddleEdge>{{'.', true, 0}, {'.', false, 0.5}, {'-', true, 10.3}, {'-', false, 11}}
            << ".-" << "0 10.3";
    }

    void elements()
    {
        QFETCH(int, mode);
        QFETCH(std::vector<PaddleEdge>, edges);
        QFETCH(QString, sent);
        QFETCH(QString, starts);
        struct Keyed {
            std::int64_t down, up;
        };
        std::vector<Keyed> keyed;
        IambicKeyer keyer(IambicKeyer::Mode(mode), 20, [&](bool down, std::int64_t t) {
            // Down and up have to alternate, since an up fills in the latest entry. An element not
            // yet ended keeps -1, which gives a negative length and fails the length check below.
            if (down)
                keyed.push_back({t, -1});
            else
                keyed.back().up = t;
        });
        QCOMPARE(keyer.unit(), Unit);
        for (const PaddleEdge& e : edges) {
            const std::int64_t t = std::int64_t(e.at * Unit);
            // Wake-ups as a timer would give them, then the edge.
            for (std::int64_t next = keyer.nextChange(); next >= 0 && next <= t; next = keyer.nextChange())
                keyer.advance(next);
            keyer.paddle(e.paddle == '.' ? IambicKeyer::Element::Dot : IambicKeyer::Element::Dash, e.down, t);
        }
        // Runs out what is still due after the last edge. The loop can end because each row
        // releases the paddles it pressed.
        while (keyer.nextChange() >= 0)
            keyer.advance(keyer.nextChange());
        QString gotSent;
        QStringList gotStarts;
        for (const Keyed& k : keyed) {
            const std::int64_t length = k.up - k.down;
            QVERIFY2(length == Unit || length == 3 * Unit, qPrintable(QString::number(length)));
            gotSent += length == Unit ? u'.' : u'-';
            // Six significant digits hide a microsecond lost when the edge time was cut to an
            // integer: 617999 / 60000 still prints as 10.3.
            gotStarts << QString::number(double(k.down) / Unit);
        }
        QCOMPARE(gotSent, sent);
        QCOMPARE(gotStarts.join(u' '), starts);
        QVERIFY(keyer.idle());
        QVERIFY(!keyer.keyed());
    }

    // One late wake-up for a whole squeeze gives the same elements at the
    // same times as a wake-up at every change.
    void lateAdvanceKeepsTheTimes()
    {
        std::vector<std::int64_t> onTime, late;
        auto run = [](std::vector<std::int64_t>& out, bool everyChange) {
            IambicKeyer keyer(IambicKeyer::Mode::B, 20, [&](bool, std::int64_t t) { out.push_back(t); });
            keyer.paddle(IambicKeyer::Element::Dot, true, 0);
            keyer.paddle(IambicKeyer::Element::Dash, true, Unit / 2);
            // The on-time run stops short of 7 units, where the second dot ends, and leaves that
            // change to the calls both runs share. The late run has had no advance at all by then,
            // so the changes since time 0 must be worked out afterwards with their own times.
            if (everyChange) {
                while (keyer.nextChange() >= 0 && keyer.nextChange() < 7 * Unit)
                    keyer.advance(keyer.nextChange());
            }
            keyer.paddle(IambicKeyer::Element::Dot, false, 7 * Unit);
            keyer.paddle(IambicKeyer::Element::Dash, false, 7 * Unit);
            keyer.advance(100 * Unit);
        };
        run(onTime, true);
        run(late, false);
        QCOMPARE(late, onTime);
        // Four elements with a down and an up each. Without this count two equally empty lists
        // would pass the comparison above.
        QCOMPARE(late.size(), std::size_t(8));  // dot, dash, dot, dash (mode B)
    }
};

QTEST_APPLESS_MAIN(TestIambicKeyer)
#include "tst_iambickeyer.moc"
