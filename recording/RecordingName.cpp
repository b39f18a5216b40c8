/*
 * Builds and reads recording names by string work alone, without touching the disk.
 */
#include "recording/RecordingName.h"

#include <QFileInfo>

QString RecordingName::defaultName(int characterCount, int characterWpm, int effectiveWpm)
{
    // Two digits are a minimum: 5, 20 and 8 give "DorvaneMorse_05_20_08", while 100 keeps its
    // three.
    return QString::asprintf("DorvaneMorse_%02d_%02d_%02d", characterCount, characterWpm, effectiveWpm);
}

RecordingName::Names RecordingName::resolve(const QString& chosenName, Kind kind)
{
    const QString extension = kind == Kind::Wav ? QStringLiteral(".wav") : QStringLiteral(".mp3");
    // For Kind::Wav, "a.WAV" gives "a.WAV" and "a.txt", but "a.mp3" gives "a.mp3.wav" and
    // "a.mp3.txt".
    Names names{chosenName, chosenName};
    // Only the end of the name counts: a folder called "x.wav files" must not
    // cost the file name four characters.
    if (chosenName.endsWith(extension, Qt::CaseInsensitive))
        names.copyTextFile.chop(4);
    else
        names.audioFile += extension;
    names.copyTextFile += QStringLiteral(".txt");
    return names;
}

bool RecordingName::kindFromExtension(const QString& fileName, Kind* kind)
{
    // Only the text after the last dot counts; *kind is left untouched on false.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        *kind = Kind::Wav;
    else if (suffix == QLatin1String("mp3"))
        *kind = Kind::Mp3;
    else
        return false;
    return true;
}
