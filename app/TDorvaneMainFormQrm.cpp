// The two interfering stations: started with the session when QRM is on,
// given a new text after each one while the session sends, closed at the end.
#include "app/TDorvaneMainForm.h"

void TDorvaneMainForm::StartInterferingStationsHook() {}

void TDorvaneMainForm::CloseInterferingStationsHook() {}

void TDorvaneMainForm::SetSenderCallbacksHook(bool useCallbacks)
{
    Q_UNUSED(useCallbacks);
}
