/*
 * Runs the background stations that play random Morse beside a lesson. Start derives pitches and a
 * speed from the lesson, then hands each sender a random text, which opens it if it is closed.
 * From then on the senders run themselves, and TextSent refills one whenever its text has run out.
 */
#include "sender/InterferingStations.h"

#include "alphabet/CharacterTable.h"
#include "signal/RandomNumber.h"

QrmSetup QrmSetupFor(int pitch, int characterWpm)
{
    QrmSetup setup;
    for (int i = 0; i < InterferingStationCount; ++i) {
        const int offset = InterferingStationSettings[size_t(i)].pitchOffset;
        // A lesson at 600 Hz gives 750 and 700; one at 700 Hz gives 550 and 600.
        setup.pitches[size_t(i)] = pitch < 700 ? pitch + offset : pitch - offset;
    }
    // The speed steps down at the boundaries: 19 wpm gives 29, 20 gives 15, 30 gives 25 and 31
    // gives 30.
    if (characterWpm < 20)
        setup.Speed = characterWpm + 10;
    else if (characterWpm <= 30)
        setup.Speed = characterWpm - 5;
    else
        setup.Speed = 30;
    return setup;
}

QString MakeQrmText(const CharacterTable& table, const RandomNumber& random)
{
    QString text;
    // Drawn before the empty check, so an empty table still uses up one random number.
    const int n = random.Next(8) + 1;
    if (table.count() == 0)
        return text;
    for (int i = 0; i < n; ++i)
        text += QChar::fromLatin1(table.at(random.Next(table.count())).display[0]);
    return text;
}

std::unique_ptr<TCWSender> InterferingStations::Construct(TCWSender::Services services)
{
    // No parent: the owner's member order, not a child list, decides when a
    // station is destroyed.
    auto sender = std::make_unique<TCWSender>(std::move(services));
    sender->SetSampleRate(TCWSender::sr44100);
    sender->SetUseCallbacks(true);
    sender->SetSigStrength(TCWSender::S6);
    sender->SetQRMTonePitch(575);
    return sender;
}

InterferingStations::InterferingStations(const TCWSender::Services& services)
{
    senders_.reserve(InterferingStationSettings.size());
    for (size_t i = 0; i < InterferingStationSettings.size(); ++i)
        senders_.push_back(Construct(services));
}

InterferingStations::~InterferingStations()
{
    // A vector does not specify the order in which it destroys its elements, so they are popped
    // explicitly.
    while (!senders_.empty())
        senders_.pop_back();
}

void InterferingStations::SetUseCallbacks(bool on)
{
    for (const std::unique_ptr<TCWSender>& sender : senders_)
        sender->SetUseCallbacks(on);
}

void InterferingStations::Start(int pitch, int characterWpm, const CharacterTable& table,
                                const RandomNumber& random)
{
    const QrmSetup setup = QrmSetupFor(pitch, characterWpm);
    // Pitch and speed must precede the texts, because SetCodeString on a closed sender renders its
    // first two buffers at once.
    for (size_t i = 0; i < senders_.size(); ++i)
        senders_[i]->SetPitch(setup.pitches[i]);
    for (const std::unique_ptr<TCWSender>& sender : senders_)
        sender->SetSpeed(setup.Speed);
    // Each text is drawn just before its station starts: the draws and the
    // starts alternate, station by station.
    for (const std::unique_ptr<TCWSender>& sender : senders_)
        sender->SetCodeString(MakeQrmText(table, random));
}

void InterferingStations::TextSent(TCWSender& sender, int sessionPhase, const CharacterTable& table,
                                   const RandomNumber& random)
{
    // During MorseSent the finished buffer is not yet free, so SetCodeString only stores the text
    // and DoCallback then sends its first character.
    if (sessionPhase == 0)
        sender.SetCodeString(MakeQrmText(table, random));
}

void InterferingStations::Close()
{
    for (const std::unique_ptr<TCWSender>& sender : senders_)
        sender->Close();
}
