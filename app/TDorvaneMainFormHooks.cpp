// Steps of parts of the window not built yet. Each is called at its place
// and does nothing until its part fills it in.
#include "app/TDorvaneMainForm.h"

void TDorvaneMainForm::About1Click() {}
