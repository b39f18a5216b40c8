/*
 * Builds the trainer's working parts around one lesson session and joins them with signals and
 * callbacks, so that they run without knowing the window. Control values go into Lesson, and
 * passParameters hands the session what follows from them, unless a shared lesson supplies its
 * own. The lesson player and the text sources share one idle test, which also fails once closing
 * has begun. The window plugs in later through View_, and an empty callback there gets an answer
 * that starts nothing. At the end beginClosing comes first, then shutDown; the destructor closes
 * the port and the device itself if shutDown never ran.
 */
#include "app/Trainer.h"

#include "about/AboutText.h"
#include "guide/FirstSessionsGuide.h"
#include "help/HelpPageOpener.h"
#include "platform/SerialKeyInput.h"
#include "platform/WaveOut.h"
#include "progress/ResultsAnnouncer.h"
#include "progress/SessionJournal.h"
#include "recorder/SessionRecorder.h"
#include "rig/RigKeying.h"
#include "sender/TCWSender.h"
#include "session/CharacterPreview.h"
#include "session/LessonSession.h"
#include "signal/RandomNumber.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/PlainTextFile.h"
#include "sources/ProgramFolder.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

namespace {

// A word list larger than this is not read for a drill (the 1000 common words are 6 kB).
constexpr qint64 RecognitionWordListBytes = 4 * 1024 * 1024;

// The session's clock: the one the maker was given, else the played audio on
// an output that plays unpaced, else the wall clock.
SessionClock clockFor(const TrainerServices& services)
{
    if (services.millisecondClock)
        return SessionClock::wall(services.millisecondClock);
    // The backend's pacing matters only when the real output is used: a wave device given in the
    // services gets the wall clock, whatever the backend would say.
    if (!services.waveDevice && !WaveOut::backendIsPaced())
        return SessionClock::audio();
    return SessionClock::wall();
}

// The interfering stations' devices and boxes.
LessonSession::Services sessionServices(const TrainerServices& services)
{
    TCWSender::Services stationServices;
    stationServices.deviceFactory = services.stationDevice
                                        ? services.stationDevice
                                        : std::function<std::unique_ptr<WaveOut::Device>()>(
                                              [] { return WaveOut::createDevice(); });
    if (services.messageBox) {
        // Copied, so that the callback owns its box and does not refer to the services passed in
        // here. The icon and ownership flags are dropped, as this box takes a caption and a text
        // only.
        auto box = services.messageBox;
        stationServices.messageBox = [box](const QString& caption, const QString& text, bool, bool) {
            box(caption, text);
        };
    } else {
        // A station's failure is told in a modal box, over the active window
        // when the station asks for it.
        stationServices.messageBox = [](const QString& caption, const QString& text, bool errorIcon,
                                        bool applicationOwned) {
            // Looked up when the failure is told, not when the services are made, so it is the
            // window active at that moment. With no owner the box stands by itself.
            QWidget* owner = applicationOwned ? QApplication::activeWindow() : nullptr;
            QMessageBox box(errorIcon ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                            owner);
            box.exec();
        };
    }
    LessonSession::Services made;
    made.stations = stationServices;
    return made;
}

// Every refusal reads alike on the client's terminal ("Refused: cannot open
// file ..."): a clause, not a sentence of a box. A leading word in capitals
// ("MP3") or a quoted name keeps its case.
QString asRefusal(QString reason)
{
    reason = reason.trimmed();
    // Trimmed first, so that a blank after the last full stop does not hide it; the loop takes a
    // whole row of them, "Cannot open..." becoming "Cannot open".
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    const QString firstWord = reason.section(QLatin1Char(' '), 0, 0);
    // A single capital is no acronym: "A file is missing." ends as "a file is missing", while "MP3
    // encoder not found" stays as it is.
    const bool acronym = firstWord.size() > 1 && firstWord == firstWord.toUpper();
    // The empty test must come first, since at(0) needs a character. An empty reason stays empty,
    // which remoteRequest's caller reads as accepted.
    if (!reason.isEmpty() && reason.at(0).isUpper() && !acronym)
        reason[0] = reason.at(0).toLower();
    return reason;
}

}  // namespace

// The initialisers run in the order the members are declared: Services is filled first and read
// from there on, as the parameter has been moved from. The session takes references to the
// settings and the random source, so both must exist before it and outlive it.
Trainer::Trainer(TrainerServices services, QObject* parent)
    : QObject(parent),
      Services(std::move(services)),
      IniFile_(std::make_unique<IniFile>()),
      Settings(std::make_unique<TrainerSettings>(*IniFile_)),
      Random(Services.randomSeed ? std::make_unique<RandomNumber>(*Services.randomSeed)
                                 : std::make_unique<RandomNumber>()),
      Session(std::make_unique<LessonSession>(*Settings, *Random, clockFor(Services), sessionServices(Services))),
      Lesson(*Settings)
{
    // Loaded before anything below reads it; the guide, for one, is made from its display delay
    // and character count.
    Lesson.load();
    // The device opens once the window is up, or earlier when something asks
    // for sound (SoundOutputState::ready).
    WaveOut::chooseOutputDevice(Settings->soundOutput());

    // The lambda looks at Services when the preview asks for a device, so nothing is opened here.
    Preview = std::make_unique<CharacterPreview>(
        [this] { return Services.characterDevice ? Services.characterDevice() : WaveOut::createDevice(); });
    // Qt calls directly connected slots in the order they were connected. The window is made from
    // a finished Trainer, so whatever it connects to Ended comes after the journal's slot below.
    Journal = std::make_unique<SessionJournal>(Services.progressModule);
    // Kept by the journal before the window offers it to be checked.
    connect(Session.get(), &LessonSession::Ended, Journal.get(), &SessionJournal::keepSession);

    // A result in Morse sounds as the lesson in the window does, and never beside a session.
    const auto morseLesson = [this]() -> ResultsAnnouncer::MorseLesson {
        // The empty answer carries no character table, so the announcer must check for that before
        // it sounds anything. A file being loaded counts as not idle here too.
        if (!isIdle())
            return {};
        return {&Session->characterTable(), Lesson.characterWpm(), Lesson.values().pitch};
    };
    Announcer = std::make_unique<ResultsAnnouncer>(*Settings, *Preview, morseLesson, Services.speechLibrary);
    connect(Session.get(), &LessonSession::RunningChanged, Announcer.get(), &ResultsAnnouncer::sessionRunningChanged);

    // These callbacks use parts made further down: isIdle reads Sources and soundReady reads
    // SoundOutput, both still null here. They may be stored now but must not be called until the
    // constructor is past those lines.
    const auto idle = [this] { return isIdle() && !Closing; };
    const auto shown = [this] { return View_.shown && View_.shown(); };
    const auto soundReady = [this](QString* reason) { return SoundOutput->ready(reason); };
    SharedLessonPlayer::Window player;
    player.idle = idle;
    player.shown = shown;
    player.soundReady = soundReady;
    // Only `player` is moved away. It holds copies of idle, shown and soundReady, so the text
    // sources below can be given the same three.
    Lessons = std::make_unique<SharedLessonPlayer>(*Session, std::move(player));

    TextSources::Window window;
    window.idle = idle;
    window.shown = shown;
    // Without a window no lesson is whole, and nothing of it starts.
    window.characterCount = [this] { return View_.characterCount ? View_.characterCount() : 0; };
    // The fallback -1 differs from the count's fallback 0, so the two are never equal while no
    // view is set.
    window.characterCountMaximum = [this] { return View_.characterCountMaximum ? View_.characterCountMaximum() : -1; };
    window.soundReady = soundReady;
    // Collected anew at each call, so a word list is filtered by the controls and settings as they
    // stand then, not as they were at start.
    window.wordSettings = [this] {
        WordList::Settings settings;
        settings.wordFilter = Lesson.values().wordFilter;
        settings.maxWordLength = Lesson.values().maxWordLength;
        settings.commonWordsSize = Settings->commonWordsSize();
        return settings;
    };
    window.heldCharacters = [this] { return EightBitText::Held(Session->characterTable()); };
    // False is also the answer while no view is set: the caller learns that no session began, just
    // as when the window declines.
    window.beginWordList = [this](const QStringList& entries, bool oneEntryOnly) {
        return View_.beginWordList && View_.beginWordList(entries, oneEntryOnly);
    };
    window.beginTextFile = [this](const QStringList& lines) {
        return View_.beginTextFile && View_.beginTextFile(lines);
    };
    Sources = std::make_unique<TextSources>(*Settings, *Random, *Lessons, std::move(window));

    Recorder = std::make_unique<SessionRecorder>(*Session,
                                                 [this] { return View_.copyText ? View_.copyText() : QString(); });

    // The rig port named in the settings, opened once for the whole run.
    Rig = std::make_unique<RigKeying>(*Session, Services.serialLines);
    Rig->openStored(*Settings);

    // The first callback opens the device, the second tells whether it is open. Both go through
    // the session, which holds the device, and the callback mode is read from the lesson at the
    // moment of opening.
    SoundOutput = std::make_unique<SoundOutputState>(
        [this] {
            return Session->OpenDevice(Services.waveDevice ? Services.waveDevice() : WaveOut::createDevice(),
                                       Lesson.values().useCallbacks);
        },
        [this] { return Session->deviceOpen(); });

    Guide = std::make_unique<FirstSessionsGuide>(*Settings, Lesson.values().displayDelayItem,
                                                 Lesson.values().characterCount);
    connect(Session.get(), &LessonSession::RunningChanged, Guide.get(), &FirstSessionsGuide::sessionRunningChanged);
    connect(Session.get(), &LessonSession::Ended, Guide.get(), &FirstSessionsGuide::sessionEnded);
    Help = std::make_unique<HelpPageOpener>(
        AboutText::helpPagePath(ProgramFolder::dataFolder()),
        Services.openHelpPage ? Services.openHelpPage : [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

Trainer::~Trainer()
{
    // Reached without shutDown when, for instance, making the window throws after the trainer was
    // built. The closing is done in the body, while all the members still exist.
    if (!ShutDown) {
        Rig->close();
        Session->CloseDevice();
    }
}

QString Trainer::settingsSetAside() const
{
    // The first case that applies is told and the others are passed over, so a refused store hides
    // any message about a file set aside.
    if (!IniFile_->StoreRefusal().isEmpty())
        return tr("%1. The settings start from their defaults and are kept for this run only.")
            .arg(IniFile_->StoreRefusal());
    if (!IniFile_->SetAsideFile().isEmpty())
        return tr("The settings could not be read and start from their defaults. "
                  "The unreadable file was kept as %1.").arg(IniFile_->SetAsideFile());
    if (!IniFile_->SetAsideError().isEmpty())
        return tr("%1. The settings start from their defaults.").arg(IniFile_->SetAsideError());
    return {};
}

bool Trainer::isIdle() const
{
    return Session->isIdle() && !Sources->isLoading();
}

void Trainer::controlChanged(LessonSettings::Control control, int value)
{
    // The lesson takes the value first, because passParameters below builds the session's
    // parameters from it; the other way round the session would get the previous value.
    Lesson.controlChanged(control, value);
    if (control == LessonSettings::Control::DisplayDelay)
        Guide->displayDelayChanged(value);
    else if (control == LessonSettings::Control::CharacterCount)
        Guide->characterCountChanged(value);
    if (control != LessonSettings::Control::CharacterCount && control != LessonSettings::Control::DisplayDelay)
        passParameters();
}

void Trainer::passParameters()
{
    // Asked at each call. A control moved during a shared lesson still changes Lesson, but the
    // session goes on receiving the shared lesson's parameters until the player no longer plays
    // it.
    Session->SetParameters(Lessons->playsLesson() ? Lessons->lessonParameters() : Lesson.parameters());
}

void Trainer::includeWholeLesson(int count)
{
    Settings->setInclusionBits(InclusionBits::forCount(count));
    // Written out at once, unlike the values of storeControls, which wait for a later flush.
    Settings->flush();
}

bool Trainer::startRandomGroups()
{
    passParameters();
    const int pause = Lesson.countdownSeconds();
    // Worked out before the start, so that the session has the weights when its first characters
    // are chosen. The history is read only when weak characters are to come first.
    if (Lesson.values().weakFirst)
        Session->SetCharacterWeights(weakCharacterWeights());
    // The player adds what the last session played to a saved lesson, so it is given an empty
    // value here, before a session of random groups.
    Lessons->notePlayed({});
    return Session->Start(pause);
}

void Trainer::stop()
{
    // Loading is looked at first and ends the call: only the load is dropped, and the session is
    // neither given parameters nor stopped.
    if (Sources->isLoading()) {
        Sources->EndLoading();
        return;
    }
    passParameters();
    Session->Stop();
}

CharacterWeights Trainer::weakCharacterWeights()
{
    PracticeEvidence evidence = Journal->practiceEvidence(CharacterWeights::RecentSessions);
    // The journal supplies the history, the settings the time limit. progressLesson and
    // drillLesson take the same stored limit, so all three judge by one value.
    evidence.recognitionLimitMilliseconds = Settings->recognitionLimit();
    return CharacterWeights::compute(LessonCharacters(Session->characterList()), Lesson.values().favourRecent, evidence);
}

ProgressWindow::Lesson Trainer::progressLesson() const
{
    // Filled by position: reordering or inserting fields in ProgressWindow::Lesson changes which
    // value lands where.
    return {LessonCharacters(Session->characterList()), Lesson.values().favourRecent, Lesson.values().weakFirst,
            Settings->recognitionLimit()};
}

TRecognitionForm::Lesson Trainer::drillLesson() const
{
    TRecognitionForm::Lesson lesson;
    const CharacterList& list = Session->characterList();
    // Starts at 1, leaving out entry 0 of the list: a count of 4 gives three characters, and a
    // count of 0 or 1 gives none. The table below is taken whole, from 0.
    for (int i = 1; i < list.count(); ++i)
        lesson.characters.push_back(list.at(i));
    const CharacterTable& table = Session->characterTable();
    for (int i = 0; i < table.count(); ++i)
        lesson.alphabet.push_back(table.at(i));
    // Words come from the word list chosen for word sessions.
    const QString wordFile = Sources->resolvedChoice(TextSources::List::Words);
    const EightBitText::Held held(table);
    // The path and the held characters are captured by value and stay as they were when the
    // drill's lesson was made, whatever list is chosen later. The file itself is read only when
    // the drill calls this.
    lesson.wordLines = [wordFile, held](QString* problem) {
        const PlainTextFile::ReadResult read = PlainTextFile::read(wordFile, RecognitionWordListBytes, nullptr, held);
        // The problem is written on failure only, so the caller must pass a valid pointer to a
        // string that starts out empty.
        if (!read.ok())
            *problem = tr("The word list cannot be used for the drill: %1").arg(read.reason);
        return read.lines;
    };
    lesson.characterWpm = Lesson.characterWpm();
    lesson.pitch = Lesson.values().pitch;
    lesson.limitMilliseconds = Settings->recognitionLimit();
    return lesson;
}

void Trainer::setRecognitionLimit(int milliseconds)
{
    Settings->setRecognitionLimit(milliseconds);
    Settings->flush();
}

SharedLesson Trainer::lessonToSave(QString* problem)
{
    // The lesson as the controls and settings make it; the player adds what
    // the last session played and the characters.
    const LessonSettings::Values values = Lesson.values();
    SharedLesson settings;
    settings.useMfjOrder = values.useMfjOrder;
    settings.characterCount = values.characterCount;
    settings.inclusionBits = Settings->inclusionBits();
    settings.parameters = Lesson.parameters();
    settings.chirp = values.chirp;
    // The stored pause is brought into range before it goes into a lesson: -3 becomes 0, and
    // anything above PauseMaximum becomes PauseMaximum.
    settings.pause = qBound(0, Settings->pause(), TrainerSettings::PauseMaximum);
    settings.wordFilter = values.wordFilter;
    settings.maxWordLength = values.maxWordLength;
    settings.commonWordsSize = Settings->commonWordsSize();
    // Left empty when weak characters are not favoured, which the player can test for. Otherwise
    // the weights are computed only if the player calls it, so the history is not read needlessly.
    std::function<CharacterWeights()> weakWeights;
    if (values.weakFirst)
        weakWeights = [this] { return weakCharacterWeights(); };
    return Lessons->CurrentLesson(settings, weakWeights, problem);
}

TAboutForm::Services Trainer::aboutServices() const
{
    TAboutForm::Services services = Services.about;
    // Only a missing service is filled in, so a given one is kept. The fallback ignores the
    // address it is passed and opens the help page. It holds a plain pointer to Help, so the about
    // box must not outlive the trainer.
    if (!services.openUrl)
        services.openUrl = [help = Help.get()](const QUrl&) { help->open(); };
    return services;
}

TSendingPracticeForm::Services Trainer::sendingPracticeServices() const
{
    TSendingPracticeForm::Services services = Services.sending;
    if (!services.practiceEnded)
        services.practiceEnded = [journal = Journal.get()](const TSendingPracticeForm::PracticeSummary& p) {
            journal->keepSendingPractice(p);
        };
    if (!services.serialKeys) {
        // The key is read on the rig port, opened at start.
        services.serialKeys = [rig = Rig.get()]() -> std::unique_ptr<Keying::KeyEdgeSource> {
            // The port is looked up at each call, not when the services are made, so a port closed
            // or changed since then is noticed. Null tells the form that there is no key to read.
            // The port object stays with the rig; only its native handle is passed on.
            RigPort* port = rig->port();
            if (!port || !port->IsValid())
                return nullptr;
            return std::make_unique<SerialKeyInput>(port->NativeHandle());
        };
    }
    return services;
}

QString Trainer::remoteRequest(const QString& command, const QString& argument)
{
    // The lambda is called on the spot, so that each return inside it, including reasons from the
    // sources and the recorder, passes through asRefusal. Commands are matched exactly: "Play" is
    // not supported.
    return asRefusal([&]() -> QString {
        if (command == QLatin1String("start")) {
            // Must come before the isIdle test, which also fails during a load and would report a
            // running session instead.
            if (Sources->isLoading())
                return QT_TRANSLATE_NOOP("Refusal", "a file is loading");
            if (!isIdle())
                return QT_TRANSLATE_NOOP("Refusal", "a session is already running");
            QString reason;
            // This may open the sound device, so a device that fails is refused here, before the
            // window tries to start.
            if (!SoundOutput->ready(&reason))
                return reason;
            return {};
        }
        if (command == QLatin1String("stop"))
            return {};
        if (command == QLatin1String("play")) {
            // Our working folder is not the sender's: a relative name could
            // play some other file.
            if (!QDir::isAbsolutePath(argument))
                return QStringLiteral("not an absolute path: %1").arg(argument);
            return Sources->PlayNamedFile(argument);
        }
        // Closing is tested here because the recorder is given no idle callback; "play" and
        // "lesson" go through the text sources, whose idle test already includes it. A file being
        // loaded counts as not idle for the recorder as well.
        if (command == QLatin1String("record"))
            return Closing ? QStringLiteral(QT_TRANSLATE_NOOP("Refusal", "the trainer is closing")) : Recorder->armNamed(argument, !isIdle());
        if (command == QLatin1String("lesson")) {
            if (!QDir::isAbsolutePath(argument))
                return QStringLiteral("not an absolute path: %1").arg(argument);
            return Sources->PlayLessonFile(argument);
        }
        return QT_TRANSLATE_NOOP("Refusal", "not supported");
    }());
}

void Trainer::storeControls()
{
    // Lesson is the source here, not the window's controls. Values that lessonToSave takes
    // straight from the settings, such as the pause and the inclusion bits, are not touched.
    const LessonSettings::Values values = Lesson.values();
    TrainerSettings& settings = *Settings;
    settings.setLetters(values.characterCount);
    settings.setSpeed(values.speedItem);
    settings.setDelay(values.delayItem);
    settings.setPitch(values.pitch);
    settings.setDisplay(values.displayDelayItem);
    settings.setDisplayDelay(values.displayDelayItem);
    settings.setNoiseLevel(values.noiseItem);
    settings.setChirp(values.chirp);
    settings.setStraightKey(values.straightKey);
    settings.setQrm(values.qrm);
    settings.setSignalLevel(values.signalItem);
    settings.setQsb(values.qsb);
    settings.setQsbMode(values.qsbModeItem);
    settings.setQsbType(values.qsbTypeItem);
    settings.setSpeedStep(values.speedStep);
    settings.setPitchDither(values.pitchDither);
    settings.setVariableWeighting(values.weighting);
    settings.setSingleWordOnly(values.singleWordOnly);
}

void Trainer::beginClosing()
{
    // Set before the load is ended: from then on isIdle may be true again, and this flag alone
    // keeps the player and the sources from starting something new.
    Closing = true;
    SoundOutput->cancelOpeningAtStart();
    Sources->EndLoading();
}

void Trainer::shutDown()
{
    // Tells the destructor that the port and the device have been dealt with, so that it does not
    // close them again.
    ShutDown = true;
    Rig->close();
    Session->ShutDown();
    Recorder->finishAtClose();
}
