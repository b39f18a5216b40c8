// The text sources of the window: word lists, sample contacts and text files
// chosen in a dialog, dropped on the window or named on the command line.
#include "app/TDorvaneMainForm.h"

void TDorvaneMainForm::SendFileClick() {}

void TDorvaneMainForm::ToolButton7Click() {}

void TDorvaneMainForm::ToolButton8Click() {}
