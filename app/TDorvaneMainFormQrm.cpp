// The two interfering stations: started with the session when QRM is on,
// given a new text after each one while the session sends, closed at the end.
#include "app/TDorvaneMainForm.h"

#include "sender/TQrmStations.h"

#include <QSpinBox>

std::unique_ptr<TCWSender> TDorvaneMainForm::CreateInterferingStation(
    void (TDorvaneMainForm::*morseSent)(TCWSender*))
{
    // No parent: the window's member order, not its child list, decides
    // when a station is destroyed.
    auto station = std::make_unique<TCWSender>();
    TQrmStations::Construct(*station);
    connect(station.get(), &TCWSender::MorseSent, this, morseSent);
    return station;
}

void TDorvaneMainForm::StartInterferingStationsHook()
{
    if (Closing || !Random)
        return;
    TQrmStations::Start(*CWSender1, *CWSender2, PitchSpinner->value(), CharacterWpm, CharacterTable_,
                        *Random);
}

void TDorvaneMainForm::CloseInterferingStationsHook()
{
    TQrmStations::Close(*CWSender1, *CWSender2);
}

void TDorvaneMainForm::SetSenderCallbacksHook(bool useCallbacks)
{
    CWSender1->SetUseCallbacks(useCallbacks);
    CWSender2->SetUseCallbacks(useCallbacks);
}

void TDorvaneMainForm::CWSender1MorseSent(TCWSender* sender)
{
    Q_UNUSED(sender);
    if (!Closing && Random)
        TQrmStations::TextSent(*CWSender1, SessionPhase, CharacterTable_, *Random);
}

void TDorvaneMainForm::CWSender2MorseSent(TCWSender* sender)
{
    Q_UNUSED(sender);
    if (!Closing && Random)
        TQrmStations::TextSent(*CWSender2, SessionPhase, CharacterTable_, *Random);
}
