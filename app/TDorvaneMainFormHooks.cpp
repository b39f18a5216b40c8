// Steps that belong to the rig keying, interfering-station and
// text-source parts of the window. Each is called at its place in the session
// and does nothing until its part fills it in.
#include "app/TDorvaneMainForm.h"

void TDorvaneMainForm::OpenRigPortHook() {}

void TDorvaneMainForm::RaiseRigLineHook() {}

void TDorvaneMainForm::ReleaseRigLineHook() {}

void TDorvaneMainForm::CloseRigPortHook() {}

void TDorvaneMainForm::About1Click() {}
