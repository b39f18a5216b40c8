/*
 * Drives a TCWSender against a fake wave device and checks which buffers it writes, when its
 * signals fire and which message boxes it asks for. Shared services supply the device factory and
 * the message box hook; device_ points to the device made when a sender opens. A test sets a text,
 * lets the device finish buffers through play, which also delivers the posted notifications, and
 * reads the written bytes back as rows of the character table. This works because initTestCase
 * renders the rows with the settings makeSender leaves in place. init clears the recorded state
 * before each test.
 */
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"
#include "sender/FakeWaveDevice.h"
#include "sender/TCWSender.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// One recorded message box request. The messageBox hook fills it by position, so the field order
// must match the braces in initTestCase.
struct Box {
    QString caption;
    QString text;
    bool errorIcon;
    bool applicationOwned;
};

// Shared by the reference renders and makeSender. If the two used different speeds, the byte
// comparison in rowOf would find no match.
constexpr int Speed = 20;

}  // namespace

class TestCWSender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void constructionValues();
    void sigStrengthTable_data();
    void sigStrengthTable();
    void noiseLevelIsClamped_data();
    void noiseLevelIsClamped();
    void textIsSentRowByRow_data();
    void textIsSentRowByRow();
    void withoutHandlerTheEndPauseRepeats();
    void emptyTextOnOpenSender_data();
    void emptyTextOnOpenSender();
    void emptyTextOnClosedSender();
    void openedWithoutTextStartsOnSetCodeString();
    void resetCodeStringKeepsPosition();
    void silenceAtS0_data();
    void silenceAtS0();
    void closeOnClosedSenderDoesNothing();
    void closeDropsLateNotifications_data();
    void closeDropsLateNotifications();
    void stopQueuesTwoEndPauses_data();
    void stopQueuesTwoEndPauses();
    void handlerMayCloseOrRestart_data();
    void handlerMayCloseOrRestart();
    void outOfRangeSpeed_data();
    void outOfRangeSpeed();
    void failuresAreReported_data();
    void failuresAreReported();
    void destructionClosesTheDevice();

private:
    std::unique_ptr<TCWSender> makeSender(bool callbacks = false);
    // Delivers what has been posted to this sender at once, without an event loop; event type 0
    // stands for all types. Until it runs, posted completions stay unhandled, which
    // closeDropsLateNotifications depends on.
    void pump(TCWSender& sender) { QCoreApplication::sendPostedEvents(&sender, 0); }
    bool play(TCWSender& sender, int buffers = 1);
    int rowOf(const QByteArray& data) const;
    QList<int> writtenRows(int from = 0) const;

    std::vector<Box> boxes_;
    // Handed to the device when the factory runs, so a test must set the failure flags before the
    // sender first opens.
    FakeWaveDevice::Options options_;
    // Not owned: the sender holds the device, so this pointer dangles once that sender is
    // destroyed. It follows the most recently made device and is null until a sender opens.
    FakeWaveDevice* device_ = nullptr;
    int devicesMade_ = 0;
    std::vector<QByteArray> rowRenders_;  // every row at 20 wpm, 550 Hz, level 16000
    TCWSender::Services services_;
};

void TestCWSender::initTestCase()
{
    services_.messageBox = [this](const QString& caption, const QString& text, bool errorIcon,
                                  bool owned) { boxes_.push_back({caption, text, errorIcon, owned}); };
    // Keeps a raw pointer for the test before ownership moves to the sender. The count lets tests
    // prove that a device is made late, and once per sender.
    services_.deviceFactory = [this] {
        auto device = std::make_unique<FakeWaveDevice>(options_);
        device_ = device.get();
        ++devicesMade_;
        return std::unique_ptr<WaveOut::Device>(std::move(device));
    };
    // One scratch block serves all rows, because the QByteArray constructor copies the
    // ByteLength() bytes before the next row overwrites them. BlockBytes is halved because a
    // sample takes two bytes.
    std::vector<std::int16_t> block(TCWSender::BlockBytes / 2);
    for (const CWCharacterRow& row : CWCharacterTable()) {
        // Pitch 550, level 16000 and the second pitch 575 are the values constructionValues
        // expects of a new sender, and noise stays off, so a row sent with default settings
        // matches its render byte for byte.
        CWMorseCode code(row, Speed, 0, 575, 0, block, 0, 16000, 550);
        rowRenders_.emplace_back(reinterpret_cast<const char*>(block.data()), code.ByteLength());
    }
}

void TestCWSender::init()
{
    boxes_.clear();
    options_ = {};
    device_ = nullptr;
    devicesMade_ = 0;
}

std::unique_ptr<TCWSender> TestCWSender::makeSender(bool callbacks)
{
    // No device exists yet after this; it appears on the first opening. The speed is set here,
    // before a text can be queued, so that the first buffers already match rowRenders_.
    auto sender = std::make_unique<TCWSender>(services_);
    sender->SetSpeed(Speed);
    sender->SetUseCallbacks(callbacks);
    return sender;
}

// Finishes the buffers one at a time and pumps after each, so the sender can refill the queue
// before the next one ends. Returns false when there is no device or it has nothing to complete,
// which also ends loops that wait for a signal.
bool TestCWSender::play(TCWSender& sender, int buffers)
{
    for (int i = 0; i < buffers; ++i) {
        if (!device_ || !device_->completeOne())
            return false;
        pump(sender);
    }
    return true;
}

// Finds the row by exact comparison and returns the first match. A buffer rendered at another
// speed, level or noise gives -1, so a wrong rendering shows up as a wrong row.
int TestCWSender::rowOf(const QByteArray& data) const
{
    for (size_t i = 0; i < rowRenders_.size(); ++i) {
        if (rowRenders_[i] == data)
            return int(i);
    }
    return -1;
}

// Needs a device. The list of writes goes on growing when a sender is closed and opened again, so
// a test notes its size first and passes it as from to see the later buffers alone.
QList<int> TestCWSender::writtenRows(int from) const
{
    QList<int> rows;
    for (size_t i = size_t(from); i < device_->written.size(); ++i)
        rows << rowOf(device_->written[i].data);
    return rows;
}

// Takes the expected row from CWRowForCharacter itself. The literal rows 0, 1, 2 and 25 in the
// tests pin a, b, c and Z without that function.
static int rowFor(char c)
{
    return CWRowForCharacter(QChar::fromLatin1(c));
}

void TestCWSender::constructionValues()
{
    TCWSender sender(services_);
    QCOMPARE(sender.SampleRate(), TCWSender::sr44100);
    QCOMPARE(sender.UseCallbacks(), false);
    QCOMPARE(sender.TextToSend(), QString());
    QCOMPARE(sender.Pitch(), 550);
    QCOMPARE(sender.Speed(), 15);
    QCOMPARE(sender.Connected(), false);
    // The signal strength starts at S0 while the tone level starts at 16000, not at the 0 that S0
    // sets. The table applies only once SetSigStrength has been called.
    QCOMPARE(sender.Amplitude(), TCWSender::S0);
    QCOMPARE(sender.ToneLevel(), 16000);
    QCOMPARE(sender.Noise(), 0);
    QCOMPARE(sender.QRMToneAmplitude(), 0);
    QCOMPARE(sender.QRMTonePitch(), 575);
    QVERIFY(!sender.Buzz() && !sender.Staccato() && !sender.Chirp());
    // Constructing a sender must not touch the audio device.
    QCOMPARE(devicesMade_, 0);
}

void TestCWSender::sigStrengthTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("toneLevel");
    const int levels[] = {0, 117, 234, 468, 937, 1875, 3750, 7500, 10000, 20000};
    for (int s = 0; s <= 9; ++s)
        QTest::addRow("S%d", s) << s << levels[s];
    QTest::newRow("beyond S9 keeps the level") << 10 << 3750;
}

void TestCWSender::sigStrengthTable()
{
    QFETCH(int, level);
    QFETCH(int, toneLevel);
    TCWSender sender(services_);
    // Starting from S6 gives the out-of-range case a known level to keep: 10 has no table entry,
    // so the tone level stays at 3750 while Amplitude still reports 10.
    sender.SetSigStrength(TCWSender::S6);
    sender.SetSigStrength(TCWSender::SigStrength(level));
    QCOMPARE(sender.ToneLevel(), toneLevel);
    QCOMPARE(int(sender.Amplitude()), level);
}

void TestCWSender::noiseLevelIsClamped_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative") << -3 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("9") << 9 << 9;
    QTest::newRow("above 9") << 12 << 9;
}

void TestCWSender::noiseLevelIsClamped()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    TCWSender sender(services_);
    sender.SetNoiseLevel(given);
    QCOMPARE(sender.Noise(), stored);
}

void TestCWSender::textIsSentRowByRow_data()
{
    QTest::addColumn<bool>("callbacks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rows");

    // The capital H is expected on the row of h, so case does not matter.
    const QList<int> hi5 = {rowFor('h'), rowFor('i'), CWSpaceRow, rowFor('5')};
    QTest::newRow("Hi 5, window") << false << "Hi 5" << hi5;
    QTest::newRow("Hi 5, callback") << true << "Hi 5" << hi5;
    QTest::newRow("comma and full stop as spaces")
        << false << "a,b.c" << QList<int>{0, CWSpaceRow, 1, CWSpaceRow, 2};
    QTest::newRow("slash and question mark")
        << false << "/?" << QList<int>{CWSlashRow, CWQuestionRow};
    QTest::newRow("at sign and accented letter as spaces")
        << false << QString::fromUtf8("@\u00e9Z") << QList<int>{CWSpaceRow, CWSpaceRow, 25};
}

void TestCWSender::textIsSentRowByRow()
{
    QFETCH(bool, callbacks);
    QFETCH(QString, text);
    QFETCH(QList<int>, rows);

    auto sender = makeSender(callbacks);
    QList<int> rowsAtMorseSent;
    QList<std::uintptr_t> usersAtMorseSent;
    // Takes the snapshot inside the signal, because further pauses are queued after it. A QCOMPARE
    // that fails in here leaves just the lambda, not the test.
    connect(sender.get(), &TCWSender::MorseSent, this, [&](TCWSender* s) {
        QCOMPARE(s, sender.get());
        rowsAtMorseSent = writtenRows();
        for (const auto& w : device_->written)
            usersAtMorseSent << w.user;
    });
    QSignalSpy started(sender.get(), &TCWSender::OnStart);
    sender->SetCodeString(text);
    QCOMPARE(started.count(), 1);
    QVERIFY(sender->Connected());
    QCOMPARE(int(device_->queue.size()), 2);

    // With two buffers always in flight, a text of n rows signals after n + 1 completions: for the
    // two rows of "/?" the marked pause is the third buffer and ends on the third call. The limit
    // of 20 stops a sender that never signals.
    for (int i = 0; i < 20 && rowsAtMorseSent.isEmpty(); ++i) {
        QVERIFY(play(*sender));
        QCOMPARE(int(device_->queue.size()), 2);
    }
    // The text, the marked end pause, and the second end pause queued
    // after the text was emptied; MorseSent once the marked pause played.
    QCOMPARE(rowsAtMorseSent, rows + (QList<int>{CWEndRow, CWEndRow}));
    QCOMPARE(usersAtMorseSent.at(rows.size()), TCWSender::HeaderEndOfText);
    QCOMPARE(usersAtMorseSent.at(rows.size() + 1), TCWSender::HeaderQueued);
    QCOMPARE(sender->TextToSend(), QString());
}

void TestCWSender::withoutHandlerTheEndPauseRepeats()
{
    auto sender = makeSender();
    sender->SetCodeString("e");
    // Two buffers go out at the start and one more for each of the six completions, which makes
    // eight: the e and seven pauses. With nothing connected to MorseSent no pause is marked, and
    // the text is kept.
    QVERIFY(play(*sender, 6));
    QCOMPARE(writtenRows(), (QList<int>{rowFor('e'), CWEndRow, CWEndRow, CWEndRow, CWEndRow,
                                        CWEndRow, CWEndRow, CWEndRow}));
    for (const auto& w : device_->written)
        QCOMPARE(w.user, TCWSender::HeaderQueued);
    QCOMPARE(sender->TextToSend(), QString("e"));
}

void TestCWSender::emptyTextOnOpenSender_data()
{
    QTest::addColumn<bool>("callbacks");
    QTest::newRow("window") << false;
    QTest::newRow("callback") << true;
}

void TestCWSender::emptyTextOnOpenSender()
{
    QFETCH(bool, callbacks);
    auto sender = makeSender(callbacks);
    int sent = 0;
    connect(sender.get(), &TCWSender::MorseSent, this, [&] { ++sent; });
    sender->SetCodeString("e");
    while (sent == 0)
        QVERIFY(play(*sender));
    QVERIFY(play(*sender, 3));  // idling on end pauses
    const int from = int(device_->written.size());

    sender->SetCodeString(QString());
    // An empty text on an open sender is replaced by one space, so it still runs through to a
    // marked pause and a second MorseSent. On a closed sender it idles instead, as the next test
    // shows.
    QCOMPARE(sender->TextToSend(), QString(" "));
    while (sent == 1)
        QVERIFY(play(*sender));
    // Two idle pauses were in flight; then one word space and the marked pause.
    const QList<int> after = writtenRows(from);
    QCOMPARE(after.mid(0, 2), (QList<int>{CWSpaceRow, CWEndRow}));
    QCOMPARE(device_->written[size_t(from)].user, TCWSender::HeaderQueued);
    QCOMPARE(device_->written[size_t(from + 1)].user, TCWSender::HeaderEndOfText);
}

void TestCWSender::emptyTextOnClosedSender()
{
    auto sender = makeSender();
    QSignalSpy sent(sender.get(), &TCWSender::MorseSent);
    sender->SetCodeString(QString());
    QVERIFY(sender->Connected());
    QVERIFY(play(*sender, 6));
    // Two buffers at the opening plus six refills, all of them end pauses. None is marked, so
    // MorseSent stays silent although the spy is connected.
    QCOMPARE(writtenRows(), (QList<int>(8, CWEndRow)));
    QCOMPARE(sent.count(), 0);
}

void TestCWSender::openedWithoutTextStartsOnSetCodeString()
{
    auto sender = makeSender();
    sender->SetConnected(true);
    QVERIFY(sender->Connected());
    // Opening alone queues nothing; the first two buffers are written when a text arrives.
    QCOMPARE(device_->written.size(), size_t(0));
    sender->SetCodeString("ab");
    QCOMPARE(writtenRows(), (QList<int>{0, 1}));
    sender->SetConnected(false);
    QVERIFY(!sender->Connected());
    QCOMPARE(device_->closes, 1);
}

void TestCWSender::resetCodeStringKeepsPosition()
{
    auto sender = makeSender();
    sender->SetCodeString("abcdef");
    QVERIFY(play(*sender));
    // Two characters are taken at the start and a third when the first buffer returns. The index
    // therefore runs ahead of what has been heard.
    QCOMPARE(sender->CharIndex(), 3);  // a, b, c taken
    sender->ResetCodeString("uvwxyz");
    QCOMPARE(sender->CharIndex(), 3);
    QVERIFY(play(*sender));
    // The index stays at 3 across the change of text, so the next character is x, the fourth of
    // the new text, and not u.
    QCOMPARE(writtenRows(), (QList<int>{0, 1, 2, rowFor('x')}));

    // On an empty text it starts the new text like SetCodeString.
    auto idle = makeSender();
    QSignalSpy started(idle.get(), &TCWSender::OnStart);
    // Opening this second sender moves device_ to its own device, so writtenRows below no longer
    // lists the buffers of the first.
    idle->ResetCodeString("k");
    QCOMPARE(started.count(), 1);
    QCOMPARE(writtenRows(), (QList<int>{rowFor('k'), CWEndRow}));
}

void TestCWSender::silenceAtS0_data()
{
    QTest::addColumn<int>("noise");
    QTest::newRow("no noise") << 0;
    QTest::newRow("noise 2") << 2;
}

void TestCWSender::silenceAtS0()
{
    QFETCH(int, noise);
    auto sender = makeSender();
    sender->SetQRMToneAmplitude(4000);
    sender->SetNoiseLevel(noise);
    sender->SetCodeString("mmmm");
    sender->SetSigStrength(TCWSender::S0);
    // Reads the live headers in the queue, because S0 has to silence buffers that were already
    // handed over. Their samples must be zero throughout, noise included.
    for (WaveOut::Header* queued : device_->queue) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(queued->data);
        for (std::uint32_t i = 0; i < queued->bufferLength / 2; ++i)
            QCOMPARE(samples[i], std::int16_t(0));
    }
    // Later characters: no tone, no carrier, the noise bed only.
    QVERIFY(play(*sender));
    const QByteArray& next = device_->written.back().data;
    // Same length as an audible m: silence must not change the timing.
    QCOMPARE(next.size(), rowRenders_[size_t(rowFor('m'))].size());
    const auto* samples = reinterpret_cast<const std::int16_t*>(next.constData());
    for (int i = 0; i < next.size() / 2; ++i) {
        const int v = samples[i];
        // With noise 0 both limits are 0, so the samples must be exactly zero. With noise 2 they
        // may run from -1536 to 1600, which leaves no room for the carrier of amplitude 4000 set
        // above.
        QVERIFY(v >= -800 * noise + 64 * (noise > 0) && v <= 800 * noise);
    }
}

void TestCWSender::closeOnClosedSenderDoesNothing()
{
    auto sender = makeSender();
    QSignalSpy stopped(sender.get(), &TCWSender::OnStop);
    sender->Close();
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(devicesMade_, 0);

    sender->SetCodeString("e");
    sender->Close();
    // The second Close must be a no-op: the stop signal, the reset and the close are each counted
    // once.
    sender->Close();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(device_->resets, 1);
    QCOMPARE(device_->closes, 1);
    QCOMPARE(sender->TextToSend(), QString("e"));  // the text is kept
    for (int i = 0; i < TCWSender::HeaderCount; ++i)
        QVERIFY(!sender->SenderHeader(i).data);
}

void TestCWSender::closeDropsLateNotifications_data()
{
    // Qt Test adds the columns and rows to the table of the test now being prepared, so another
    // test's data function can be called directly.
    emptyTextOnOpenSender_data();
}

void TestCWSender::closeDropsLateNotifications()
{
    QFETCH(bool, callbacks);
    auto sender = makeSender(callbacks);
    sender->SetCodeString("paris");
    // The reset's two returns are posted but not yet handled when Close ends;
    // they must not reach the next opening.
    sender->Close();
    sender->SetCodeString("ee");
    // SetCodeString has just written two buffers, so this is the index of the first. A late return
    // taken for a new one would queue a third and change the size checked after the pump.
    const int from = int(device_->written.size()) - 2;
    pump(*sender);
    QCOMPARE(int(device_->written.size()), from + 2);
    QCOMPARE(writtenRows(from), (QList<int>{rowFor('e'), rowFor('e')}));
    QCOMPARE(int(device_->queue.size()), 2);
}

void TestCWSender::stopQueuesTwoEndPauses_data()
{
    emptyTextOnOpenSender_data();
}

void TestCWSender::stopQueuesTwoEndPauses()
{
    QFETCH(bool, callbacks);
    auto sender = makeSender(callbacks);
    QSignalSpy stopped(sender.get(), &TCWSender::OnStop);
    QSignalSpy sent(sender.get(), &TCWSender::MorseSent);
    sender->SetCodeString("paris");
    QVERIFY(play(*sender));  // p has played; a and r are in flight
    const int before = int(device_->written.size());

    sender->Stop();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(device_->resets, 1);
    QVERIFY(sender->Connected());
    QCOMPARE(sender->TextToSend(), QString());
    // Both pauses are written before the returns of a and r are handled, so Stop cannot wait for
    // those headers to become free.
    QCOMPARE(writtenRows(before), (QList<int>{CWEndRow, CWEndRow}));

    // The buffers the reset handed back are freed and queue nothing.
    pump(*sender);
    QCOMPARE(int(device_->written.size()), before + 2);
    QCOMPARE(int(device_->queue.size()), 2);
    int free = 0;
    for (int i = 0; i < TCWSender::HeaderCount; ++i)
        free += sender->SenderHeader(i).user == TCWSender::HeaderFree;
    QCOMPARE(free, 2);

    // Idle: each returned pause queues the next one.
    QVERIFY(play(*sender, 3));
    // The two pauses from Stop plus one for each of the three completions. The text is empty, so
    // none of them leads to MorseSent.
    QCOMPARE(writtenRows(before), (QList<int>(5, CWEndRow)));
    QCOMPARE(int(device_->queue.size()), 2);
    QCOMPARE(sent.count(), 0);

    sender->Stop();  // empty text: nothing
    QCOMPARE(stopped.count(), 1);
}

void TestCWSender::handlerMayCloseOrRestart_data()
{
    QTest::addColumn<bool>("callbacks");
    QTest::addColumn<bool>("reopen");
    QTest::newRow("close, window") << false << false;
    QTest::newRow("close, callback") << true << false;
    QTest::newRow("close and start again, window") << false << true;
    QTest::newRow("close and start again, callback") << true << true;
}

void TestCWSender::handlerMayCloseOrRestart()
{
    QFETCH(bool, callbacks);
    QFETCH(bool, reopen);
    auto sender = makeSender(callbacks);
    int sent = 0;
    connect(sender.get(), &TCWSender::MorseSent, this, [&](TCWSender* s) {
        ++sent;
        // Re-enters the sender from its own signal. After the handler returns, the sender must not
        // refill the buffer whose end raised the signal, or the closed device would receive data
        // and the restarted one a third buffer.
        s->Close();
        if (reopen)
            s->SetCodeString("t");
    });
    sender->SetCodeString("e");
    while (sent == 0)
        QVERIFY(play(*sender));
    QCOMPARE(sender->Connected(), reopen);
    if (!reopen) {
        QVERIFY(device_->queue.empty());
        return;
    }
    // Exactly the new text's two buffers, on headers of their own.
    QCOMPARE(int(device_->queue.size()), 2);
    QVERIFY(device_->queue[0] != device_->queue[1]);
    QCOMPARE(rowOf(device_->written[device_->written.size() - 2].data), rowFor('t'));
    int queued = 0;
    for (int i = 0; i < TCWSender::HeaderCount; ++i)
        queued += sender->SenderHeader(i).user != TCWSender::HeaderFree;
    QCOMPARE(queued, 2);
}

void TestCWSender::outOfRangeSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("dot");
    // Dot length in sample frames. At 44100 frames a second 17640 is 0.4 s, which by the usual
    // rule of 1.2 s divided by the speed is 3 words per minute, so 0, -5 and 2 all land on that
    // lower limit.
    QTest::newRow("0") << 0 << 17640;
    QTest::newRow("-5") << -5 << 17640;
    QTest::newRow("2") << 2 << 17640;
    QTest::newRow("1000") << 1000 << 75;
}

void TestCWSender::outOfRangeSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, dot);
    auto sender = makeSender();
    sender->SetCodeString("0000");
    sender->SetSpeed(speed);
    // The property returns the number as given; the limits act on the rendering alone.
    QCOMPARE(sender->Speed(), speed);
    QVERIFY(play(*sender, 2));
    // Rendered afresh at the nearest allowed speed, never the old block again.
    for (size_t i = 2; i < device_->written.size(); ++i) {
        // A zero is five dashes of 3 dots, four gaps of 1 and a closing gap of 3, together 22
        // dots. Each frame takes 4 bytes, so a dot of 75 gives 6600 bytes. Two starting buffers
        // and two refills use up just the four zeros, so no pause is measured.
        QCOMPARE(device_->written[i].data.size(), 22 * dot * 4);
        QVERIFY(device_->written[i].data != device_->written[0].data);
    }
}

void TestCWSender::failuresAreReported_data()
{
    QTest::addColumn<int>("failure");  // 0 open, 1 prepare, 2 write, 3 unprepare, 4 no device
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("texts");
    // -1 means that no buffer reached the device, so nothing can be played.
    QTest::addColumn<int>("inFlightAfterOnePlayed");

    // After a failed open the sender still tries to prepare and write both starting buffers, hence
    // one box for the open and then two pairs.
    QTest::newRow("open")
        << 0
        << QStringList{"waveOutOpen", "Information", "waveOutWrite", "Information", "waveOutWrite"}
        << QStringList{"The device is busy.", "waveOutPrepareHeader Failed", "The write failed.",
                       "waveOutPrepareHeader Failed", "The write failed."}
        << -1;
    // The write is still tried, and here the device takes the buffer.
    QTest::newRow("prepare") << 1 << QStringList{"Information", "Information", "Information"}
                             << QStringList{"waveOutPrepareHeader Failed",
                                            "waveOutPrepareHeader Failed",
                                            "waveOutPrepareHeader Failed"}
                             << 2;
    QTest::newRow("write") << 2 << QStringList{"waveOutWrite", "waveOutWrite"}
                           << QStringList{"The write failed.", "The write failed."} << -1;
    // One box, because a single buffer is played and so unprepared once; the refill still goes out
    // and keeps two in flight.
    QTest::newRow("unprepare") << 3 << QStringList{"Information"}
                               << QStringList{"waveOutUnprepareHeader Failed"} << 2;
    // An empty device factory: the same boxes as a device that will not open.
    QTest::newRow("no device factory")
        << 4
        << QStringList{"waveOutOpen", "Information", "waveOutWrite", "Information", "waveOutWrite"}
        << QStringList{"No wave output device.", "waveOutPrepareHeader Failed",
                       "No wave output device is open.", "waveOutPrepareHeader Failed",
                       "No wave output device is open."}
        << -1;
}

void TestCWSender::failuresAreReported()
{
    QFETCH(int, failure);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, texts);
    QFETCH(int, inFlightAfterOnePlayed);

    options_.failOpen = failure == 0;
    options_.failPrepare = failure == 1;
    options_.failWrite = failure == 2;
    options_.failUnprepare = failure == 3;
    // The empty braces leave the device factory unset and keep the message box hook, so the
    // failure is still recorded.
    auto sender = failure == 4 ? std::make_unique<TCWSender>(TCWSender::Services{{}, services_.messageBox})
                               : makeSender();
    sender->SetCodeString("abc");
    // Connected reports true even when the device could not be opened.
    QVERIFY(sender->Connected());
    if (inFlightAfterOnePlayed < 0) {
        // Nothing reached the device: both headers stay marked as queued.
        int queued = 0;
        for (int i = 0; i < TCWSender::HeaderCount; ++i)
            queued += sender->SenderHeader(i).user != TCWSender::HeaderFree;
        QCOMPARE(queued, 2);
        QCOMPARE(devicesMade_, failure == 4 ? 0 : 1);
        if (device_) {
            QVERIFY(device_->queue.empty());
            QCOMPARE(device_->writeAttempts, 2);
        }
    } else {
        QVERIFY(play(*sender));
        QCOMPARE(int(device_->queue.size()), inFlightAfterOnePlayed);
    }

    QStringList gotCaptions;
    QStringList gotTexts;
    for (const Box& box : boxes_) {
        gotCaptions << box.caption;
        gotTexts << box.text;
        QVERIFY(!box.errorIcon);
        // Boxes captioned Information must be application-owned, and those named after a wave
        // function must not be.
        QCOMPARE(box.applicationOwned, box.caption == "Information");
    }
    QCOMPARE(gotCaptions, captions);
    QCOMPARE(gotTexts, texts);
}

void TestCWSender::destructionClosesTheDevice()
{
    auto sender = makeSender(true);
    QSignalSpy stopped(sender.get(), &TCWSender::OnStop);
    sender->SetCodeString("abc");
    FakeWaveDevice* device = device_;
    QCOMPARE(int(device->queue.size()), 2);
    sender->Close();
    QCOMPARE(stopped.count(), 1);
    sender->SetCodeString("abc");
    QCOMPARE(devicesMade_, 1);  // one device for the sender's life
    QCOMPARE(device->resets, 1);
    QCOMPARE(int(device->queue.size()), 2);
    // The device cannot be inspected after its destruction, so it leaves its final state in this
    // static record. Clearing it first keeps the result of an earlier test from passing for this
    // one.
    FakeWaveDevice::lastDestroyed = {};
    sender.reset();
    // The device went with the sender, reset and closed first.
    QCOMPARE(stopped.count(), 2);
    QCOMPARE(FakeWaveDevice::lastDestroyed.resets, 2);
    QCOMPARE(FakeWaveDevice::lastDestroyed.closes, 2);
    QCOMPARE(FakeWaveDevice::lastDestroyed.open, false);
    QCOMPARE(FakeWaveDevice::lastDestroyed.queued, 0);
}

// A core application is enough, since pump delivers the events by hand and message boxes go to
// boxes_. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCWSender)
#include "tst_cwsender.moc"
