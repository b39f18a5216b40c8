#pragma once

#include <QString>

// The user's own folder of the trainer's data, one name on every system:
// $XDG_DATA_HOME/dorvane-trainer (~/.local/share/dorvane-trainer) on Linux,
// %LOCALAPPDATA%\dorvane-trainer on Windows. It holds the user's word lists
// and sample contacts and the session history; the settings are kept apart,
// under the name other programs know them by. Empty when there is no home.
namespace UserDataFolder {

inline const QString Name = QStringLiteral("dorvane-trainer");

QString path();

}  // namespace UserDataFolder
