#pragma once

#include "about/window/TAboutForm.h"
#include "keying/window/TSendingPracticeForm.h"
#include "audio/WaveDevice.h"
#include "progress/ProgressModule.h"
#include "practice/window/TRecognitionForm.h"
#include "recording/Mp3Encoder.h"
#include "settings/window/TConfigureForm.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;
class SerialLines;

// What the trainer and its window ask of the world outside them, handed to
// the Trainer when it is made. An empty member is the real thing (a message
// box, the platform's sound device, the open dialog …); tests pass their own.
struct TrainerServices {
    // A box with a caption; the real one is modal.
    std::function<void(const QString& caption, const QString& text)> messageBox;
    // The lesson's and the interfering stations' wave devices.
    std::function<std::unique_ptr<WaveOut::Device>()> waveDevice;
    std::function<std::unique_ptr<WaveOut::Device>()> stationDevice;
    // The device a character is played on between sessions, to be heard.
    std::function<std::unique_ptr<WaveOut::Device>()> characterDevice;
    // The session's time in milliseconds of a steady clock. Empty: the
    // played audio when the output plays unpaced ("virtual-fast"), else the
    // wall clock.
    std::function<std::int64_t()> millisecondClock;
    // The serial port that keys the rig.
    std::function<std::unique_ptr<SerialLines>()> serialLines;
    // The open dialog of "Text File": the chosen file's full name, empty when cancelled.
    std::function<QString(QWidget* parent)> openFile;
    // The save dialog of "Record Audio File": accepted, the full name and the 0-based filter.
    struct SaveChoice {
        bool accepted = false;
        QString fileName;
        int filterIndex = 0;
    };
    std::function<SaveChoice(QFileDialog& dialog)> saveDialog;
    // Save Lesson's and Open Lesson's dialogs: the chosen file, empty when
    // cancelled; Save Lesson's starts at the path suggested.
    std::function<QString(QWidget* parent, const QString& suggested)> saveLessonFile;
    std::function<QString(QWidget* parent)> openLessonFile;
    // The MP3 encoder's entry points; empty: the library is looked for.
    std::function<Mp3Encoder::EntryPoints()> encoderLookup;
    // The setup dialog's serial ports and sound output devices, the about
    // box's web link, the progress window's export dialog and boxes.
    TConfigureForm::Services setup;
    TAboutForm::Services about;
    // Opens the help page in the desktop's browser; false when none opened
    // it, and the program shows it. Empty: the desktop's default action.
    std::function<bool(const QUrl& url)> openHelpPage;
    ProgressWindow::Services progress;
    TRecognitionForm::Services recognition;
    // The sending practice window's sidetone device, serial key lines and clock.
    TSendingPracticeForm::Services sending;
    // The module with the history and the progress window, asked for the
    // first time either is needed; empty: the one beside the program
    // (ProgressModule::load). Tests give the one linked in.
    ProgressModuleSource progressModule;
    // speech-dispatcher's client library, a file name or path; empty: the system's.
    QString speechLibrary;
    // The random source's seed; none: the clock.
    std::optional<std::uint32_t> randomSeed;
};
