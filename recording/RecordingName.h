#pragma once

#include <QString>

// The names a recording is made under, from the name chosen in the save dialog.
namespace RecordingName {

enum class Kind { Wav, Mp3 };

struct Names {
    QString audioFile;     // the recording
    QString copyTextFile;  // the copy display, saved beside it at session end
};

// "DorvaneMorse_NN_SS_EE": characters in the lesson, character speed and
// effective speed in words per minute.
QString defaultName(int characterCount, int characterWpm, int effectiveWpm);

// A name already ending in the kind's extension (any case) is kept;
// otherwise the extension is appended. The copy text takes the same name
// with ".txt" for the extension.
Names resolve(const QString& chosenName, Kind kind);

// The kind a name asks for by its extension, for names given without the
// dialog; false when it ends in neither.
bool kindFromExtension(const QString& fileName, Kind* kind);

}  // namespace RecordingName
