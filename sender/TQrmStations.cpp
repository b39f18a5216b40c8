/*
 * Stateless steps for a pair of stations the caller owns. Start gives each a text, and whenever a
 * text has been sent TextSent supplies the next, so a station keeps going until the session phase
 * leaves 0 or Close ends it.
 */
#include "sender/TQrmStations.h"

#include "sender/QrmStations.h"
#include "sender/TCWSender.h"

std::unique_ptr<TCWSender> TQrmStations::Construct(TCWSender::Services services)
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

void TQrmStations::Start(TCWSender& sender1, TCWSender& sender2, int pitch, int characterWpm,
                         const CharacterTable& table, const RandomNumber& random)
{
    const QrmSetup setup = QrmSetupFor(pitch, characterWpm);
    // Pitch and speed go in before the texts, because SetCodeString starts a closed sender, whose
    // first character should already use them.
    sender1.SetPitch(setup.Pitch1);
    sender2.SetPitch(setup.Pitch2);
    sender1.SetSpeed(setup.Speed);
    sender2.SetSpeed(setup.Speed);
    sender1.SetCodeString(MakeQrmText(table, random));
    sender2.SetCodeString(MakeQrmText(table, random));
}

void TQrmStations::TextSent(TCWSender& sender, int sessionPhase, const CharacterTable& table,
                            const RandomNumber& random)
{
    // In phases 1 and 2 the station gets no new text.
    if (sessionPhase == 0)
        sender.SetCodeString(MakeQrmText(table, random));
}

void TQrmStations::Close(TCWSender& sender1, TCWSender& sender2)
{
    sender1.Close();
    sender2.Close();
}
