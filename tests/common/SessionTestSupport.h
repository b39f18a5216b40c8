#pragma once
// A lesson session without a window, for testing the objects that follow a
// session (rig keying, the recorder): the stored settings, a seeded random
// source, a clock the test sets, the device the test gives, and what a window
// would have shown of it.

#include "common/MainWindowTestSupport.h"
#include "platform/WaveOut.h"
#include "session/LessonSession.h"
#include "signal/RandomNumber.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <memory>

namespace SessionTest {

// Runs what is posted and what that posts in turn: a device's notification,
// the send step it causes and the copy display's step after it.
inline void settle()
{
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents();
}

struct Session {
    enum class Stations { None, Played };

    TrainerSettings settings;
    RandomNumber random{7};
    std::int64_t now = 0;  // the session's clock, in milliseconds
    LessonSession session;
    QString copy;          // the copy display: what was appended since it was last cleared
    QStringList captions;  // boxes the session and its stations asked for
    QStringList texts;

    explicit Session(Stations stations = Stations::None)
        : session(settings, random, SessionClock::wall([this] { return now; }), services(stations))
    {
        QObject::connect(&session, &LessonSession::CopyAppended, [this](const QString& text) { copy += text; });
        QObject::connect(&session, &LessonSession::CopyCleared, [this] { copy.clear(); });
        QObject::connect(&session, &LessonSession::MessageDue, [this](const QString& caption, const QString& text) {
            captions << caption;
            texts << text;
        });
    }

    void open(std::unique_ptr<WaveOut::Device> device, bool callbacks = false)
    {
        QVERIFY(session.OpenDevice(std::move(device), callbacks));
    }
    // The lesson's first `count` characters with the stored inclusion bits;
    // the whole table when count is 0.
    void lesson(int count = 0)
    {
        session.LoadCharacterTable(false);
        const int maximum = session.characterTable().count() - 1;
        session.BuildCharacterList(count > 0 ? count : maximum, maximum);
    }

private:
    // The interfering stations play on devices of their own, as the window's do.
    LessonSession::Services services(Stations stations)
    {
        LessonSession::Services given;
        if (stations == Stations::None)
            return given;
        TCWSender::Services station;
        station.deviceFactory = [] { return WaveOut::createDevice(); };
        station.messageBox = [this](const QString& caption, const QString& text, bool, bool) {
            captions << caption;
            texts << text;
        };
        given.stations = station;
        return given;
    }
};

}  // namespace SessionTest
