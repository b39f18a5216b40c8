/*
 * Feeds each audio buffer to one armed recording and turns the way a recording ended into a
 * sentence for the user. Arming a kind finishes its earlier target first, record() sends audio to
 * the WAV writer or else to the MP3 stream, and end() closes both and joins their messages by line
 * breaks.
 */
#include "recording/RecordingTargets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

RecordingTargets::~RecordingTargets()
{
    // The messages end() returns are lost here, so a caller that wants to show them calls end()
    // before destruction.
    end();
}

void RecordingTargets::armWav(const QString& fileName)
{
    finishWav();
    wav_ = std::make_unique<WavFile>(fileName);
    wavName_ = fileName;
    // Kept because the finish must tell a file that was never made (silent) from one that failed
    // while being written (reported).
    wavCreated_ = wav_->isOpen();
}

void RecordingTargets::dropUncreatedWav()
{
    if (wav_ && !wavCreated_)
        wav_.reset();
}

Mp3Target::OpenResult RecordingTargets::armMp3(const QString& fileName, QString* error,
                                               std::unique_ptr<ByteSink> sink)
{
    finishMp3();
    // Read before the sink is moved from: afterwards it is null either way, and finishMp3() would
    // look on disk for a file nobody created.
    mp3ToFile_ = !sink;
    auto target = std::make_unique<Mp3Target>(encoder_);
    const Mp3Target::OpenResult result = target->open(fileName, std::move(sink));
    if (result == Mp3Target::OpenResult::Opened)
        mp3_ = std::move(target);
    else if (error)
        *error = target->errorString();
    return result;
}

void RecordingTargets::record(const void* data, std::uint32_t byteCount)
{
    // The pointer alone decides, so a WAV target whose file was not created still takes the audio
    // from the MP3 one until dropUncreatedWav() removes it.
    if (wav_)
        wav_->Write(data, byteCount);
    else if (mp3_)
        mp3_->encode(data, byteCount);
}

QString RecordingTargets::end()
{
    QStringList problems;
    const QString wav = finishWav();
    const QString mp3 = finishMp3();
    if (!wav.isEmpty())
        problems << wav;
    if (!mp3.isEmpty())
        problems << mp3;
    return problems.join(QLatin1Char('\n'));
}

QString RecordingTargets::finishWav()
{
    if (!wav_)
        return {};
    // An uncreatable file stays silent, as it always was; a failure after
    // the file was made is a recording cut short.
    const bool failed = wavCreated_ && wav_->failed();
    wav_.reset();
    if (failed)
        return QCoreApplication::translate("RecordingTargets", "The recording %1 is incomplete: writing to it failed.").arg(wavName_);
    if (wavCreated_ && !QFileInfo::exists(wavName_))
        return QCoreApplication::translate("RecordingTargets", "The recording %1 was removed while it was being made.").arg(wavName_);
    return {};
}

QString RecordingTargets::finishMp3()
{
    if (!mp3_)
        return {};
    // Finished before the failure is asked for, since the encoder's last bytes and the tag are
    // written here and may fail too; the answers are copied out before the target goes.
    mp3_->finish();
    const QString name = mp3_->fileName();
    const bool failed = mp3_->writeFailed();
    const QString reason = mp3_->errorString();
    mp3_.reset();
    if (failed)
        return QCoreApplication::translate("RecordingTargets", "The recording %1 is incomplete: %2.").arg(name, reason);
    if (mp3ToFile_ && !QFileInfo::exists(name))
        return QCoreApplication::translate("RecordingTargets", "The recording %1 was removed while it was being made.").arg(name);
    return {};
}
