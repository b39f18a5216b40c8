#pragma once

#include <QString>
#include <QtGlobal>

// What the about box says: the version from the program's file version, the
// help text on the method and where reports go.
namespace AboutText {

// The four 16-bit numbers of a file version, most significant first.
struct FileVersion {
    quint32 mostSignificant = 0;   // major << 16 | minor
    quint32 leastSignificant = 0;  // release << 16 | build
};

// The program's own file version (9.1.8.0). On Windows it is read from the
// version information of the program file (dorvane-trainer.exe), the build's
// numbers standing in when the file has none (a test program); elsewhere it
// is the build's numbers.
FileVersion programFileVersion();

#ifdef Q_OS_WIN
// The fixed file version of a Windows program or DLL's version information;
// false when the file cannot be read or carries none.
bool readFileVersion(const QString& path, FileVersion* version);
#endif

// "Version major.minor.release", each taken as a signed 16-bit number; the
// build number is not shown. "Version" is translated, the numbers are not.
QString versionText(const FileVersion& version);

// About ninety lines of plain prose on learning with the method.
QString helpText();

// Where comments and reports go, as the build was configured.
QString reportAddress();

// The trainer's own help page inside its data folder, in the interface's
// language: help/index.LANG.html for the language whose translation is
// loaded, help/index.html (English) when there is none or it is not there.
QString helpPagePath(const QString& dataFolder);
// The same for language ("de", "es"; "" for English).
QString helpPagePath(const QString& dataFolder, const QString& language);

}  // namespace AboutText
