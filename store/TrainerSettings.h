#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class IniFile;

// Every value the trainer keeps between runs, by name: the "Setup" section,
// the main window's "FormState" placement and the "MorseLetter1".."MorseLetter24"
// character definitions. Each value's name, default, range and stored
// encoding is known here and nowhere else.
//
// Nothing is cached: a getter reads the store when it is called and a setter
// writes at once, so every caller reads and writes at exactly its own moment.
// Ranges are given for the controls that show a value; the accessors neither
// clamp nor fall back, since each caller treats an out-of-range value its own way.
class TrainerSettings {
public:
    // A store of its own.
    TrainerSettings();
    // Works on ini, which must outlive this object.
    explicit TrainerSettings(IniFile& ini);
    ~TrainerSettings();
    TrainerSettings(const TrainerSettings&) = delete;
    TrainerSettings& operator=(const TrainerSettings&) = delete;

    IniFile& ini() const { return *ini_; }
    // Pushes pending writes to the store; false when it cannot be written.
    bool flush();

    // Lesson and signal controls of the main window (list choices are 0-based items).
    static constexpr int PitchDefault = 750;  // hertz
    static constexpr int PitchMinimum = 350;
    static constexpr int PitchMaximum = 1500;
    int pitch() const;
    void setPitch(int hertz);

    static constexpr int LettersDefault = 2;  // characters in the lesson
    static constexpr int LettersMinimum = 2;
    static constexpr int LettersMaximum = 64;
    int letters() const;
    void setLetters(int count);

    static constexpr int SpeedDefault = 2;  // item: 15 + 5 * item words per minute
    static constexpr int SpeedItems = 14;  // items in its list
    int speed() const;
    void setSpeed(int item);

    static constexpr int DelayDefault = 0;  // effective-speed item, 0 full speed
    static constexpr int DelayItems = 8;  // items in its list
    int delay() const;
    void setDelay(int item);

    static constexpr int DisplayDefault = 1;  // kept beside "Display Delay", never applied after it
    int display() const;
    void setDisplay(int item);

    static constexpr int DisplayDelayDefault = 1;  // item: 0 hide, 1..11 for 0..10 characters, 12 for 20
    static constexpr int DisplayDelayItems = 13;  // items in its list
    int displayDelay() const;
    void setDisplayDelay(int item);

    static constexpr int NoiseLevelDefault = 0;  // item: off, S3, S5, S7, S9
    static constexpr int NoiseLevelItems = 5;  // items in its list
    int noiseLevel() const;
    void setNoiseLevel(int item);

    bool chirp() const;
    void setChirp(bool on);
    bool straightKey() const;
    void setStraightKey(bool on);
    bool qrm() const;
    void setQrm(bool on);

    static constexpr int SignalLevelDefault = 7;  // item: S1..S7, S9
    static constexpr int SignalLevelItems = 8;  // items in its list
    int signalLevel() const;
    void setSignalLevel(int item);

    bool qsb() const;
    void setQsb(bool on);
    static constexpr int QsbModeDefault = 0;  // 0 fast, 1 slow
    static constexpr int QsbModeItems = 2;  // items in its list
    int qsbMode() const;
    void setQsbMode(int item);
    static constexpr int QsbTypeDefault = 0;  // 0 shallow, 1 deep
    static constexpr int QsbTypeItems = 2;  // items in its list
    int qsbType() const;
    void setQsbType(int item);

    bool speedStep() const;
    void setSpeedStep(bool on);
    bool pitchDither() const;
    void setPitchDither(bool on);
    bool variableWeighting() const;
    void setVariableWeighting(bool on);
    bool singleWordOnly() const;
    void setSingleWordOnly(bool on);

    // The copy area's font.
    static constexpr int FontSizeDefault = 10;  // points
    int fontSize() const;
    void setFontSize(int points);
    static QString fontNameDefault();
    QString fontName() const;
    void setFontName(const QString& family);

    // Word lists and sample contacts: paths relative to the program's folder.
    static QString commonWordFileDefault();
    QString commonWordFile() const;
    void setCommonWordFile(const QString& path);
    static QString qsoFileDefault();
    QString qsoFile() const;
    void setQsoFile(const QString& path);

    // Options of the setup dialog.
    static constexpr int SessionDefault = 5;  // minutes
    static constexpr int SessionMinimum = 1;
    static constexpr int SessionMaximum = 60;
    int session() const;
    void setSession(int minutes);

    static constexpr int PauseDefault = 1;  // seconds before a random-group session sends
    static constexpr int PauseMinimum = 1;
    static constexpr int PauseMaximum = 60;
    int pause() const;
    void setPause(int seconds);

    // The stored number: the window takes any non-zero as on, the dialog's
    // box is ticked only by exactly 1. Written as 1 or 0.
    static constexpr int CallbackDefault = 0;
    int callback() const;
    void setCallback(bool on);

    static constexpr int PortDefault = 0;  // 0 none, 1..4 for COM1..COM4
    static constexpr int PortMaximum = 4;
    int port() const;
    void setPort(int port);

    // The device behind item "COMn" of the rig port, port 1..PortMaximum.
    static QString portDeviceDefault(int port);
    QString portDevice(int port) const;
    void setPortDevice(int port, const QString& device);

    bool useMfj() const;
    void setUseMfj(bool on);
    bool favourRecent() const;
    void setFavourRecent(bool on);
    // Random groups draw the characters the history shows weak more often.
    bool weakCharactersFirst() const;
    void setWeakCharactersFirst(bool on);
    // At the end of a checked session or a drill: the result spoken, and sent in Morse.
    bool speakResults() const;
    void setSpeakResults(bool on);
    bool sendResultsInMorse() const;
    void setSendResultsInMorse(bool on);
    // A character counts as known when recognised within this many milliseconds (median).
    static constexpr int RecognitionLimitDefault = 1000;
    static constexpr int RecognitionLimitMinimum = 200;
    static constexpr int RecognitionLimitMaximum = 5000;
    int recognitionLimit() const;  // the default when stored outside the range
    void setRecognitionLimit(int milliseconds);

    static constexpr int SpeedDitherSizeDefault = 0;  // 0 up to 5 words per minute, 1 up to 10
    int speedDitherSize() const;
    void setSpeedDitherSize(int item);
    static constexpr int StraightKeyFistDefault = 0;  // 0 good, 1 bad
    int straightKeyFist() const;
    void setStraightKeyFist(int item);

    // Bit n keeps the words starting with letter A + n; stored as a signed 32-bit word.
    static constexpr quint32 WordFilterDefault = 0x3FFFFFF;
    quint32 wordFilter() const;
    void setWordFilter(quint32 letters);

    static constexpr int CommonWordsSizeDefault = 0;  // 0 all, 1 500, 2 250, 3 100 words
    static constexpr int CommonWordsSizeMaximum = 3;
    int commonWordsSize() const;
    void setCommonWordsSize(int item);

    static constexpr int MaxWordLengthDefault = 20;  // letters
    static constexpr int MaxWordLengthMinimum = 2;
    static constexpr int MaxWordLengthMaximum = 100;
    int maxWordLength() const;
    void setMaxWordLength(int letters);

    // Lesson positions taking part: bits 0..31 in "Session1", 32..63 in
    // "Session2", each a signed 32-bit word; nothing stored means every bit.
    quint64 inclusionBits() const;
    void setInclusionBits(quint64 bits);  // "Session1" first

    // The sound card by name; empty for the system default.
    QString soundOutput() const;
    void setSoundOutput(const QString& name);

    // The interface's language: empty for the desktop's, else a language
    // code ("en", "de", "es"). Read when the program starts.
    QString language() const;
    void setLanguage(const QString& code);
    static const QString LanguageSection;  // where it is stored, for reading it before the store is opened
    static const QString LanguageKey;

    // The folder a lesson file was last saved in, where Save Lesson starts
    // ("Lesson Folder"); empty until one is saved.
    QString lessonFolder() const;
    void setLessonFolder(const QString& folder);

    // The main window's placement, in screen coordinates of its normal
    // rectangle. The edges have no fixed default: the caller gives the
    // window's current one. The flags are stored as the text "0" or "1".
    int formLeft(int fallback) const;
    void setFormLeft(int x);
    int formTop(int fallback) const;
    void setFormTop(int y);
    int formRight(int fallback) const;
    void setFormRight(int x);
    int formBottom(int fallback) const;
    void setFormBottom(int y);
    bool formMaximized() const;
    void setFormMaximized(bool maximized);
    bool formSaved() const;
    void setFormSaved(bool saved);

    // The learner's own characters, slots 1..MorseLetterCount. An empty
    // content means the slot holds none.
    static constexpr int MorseLetterCount = 24;
    static QString morseLetterSection(int slot);
    QString morseLetterContent(int slot) const;
    void setMorseLetterContent(int slot, const QString& code);
    QString morseLetterDisplay(int slot) const;
    void setMorseLetterDisplay(int slot, const QString& text);
    void eraseMorseLetter(int slot);

    // Sending practice, section "Sending".
    static constexpr int SendingInputDefault = 0;  // 0 keyboard key, 1 keyboard paddle, 2 serial key, 3 serial paddle
    static constexpr int SendingInputItems = 4;
    int sendingInput() const;
    void setSendingInput(int item);
    static constexpr int KeyerModeDefault = 1;  // 0 mode A, 1 mode B
    int keyerMode() const;
    void setKeyerMode(int item);
    static constexpr int KeyerSpeedDefault = 15;  // words per minute
    static constexpr int KeyerSpeedMinimum = 5;
    static constexpr int KeyerSpeedMaximum = 50;
    int keyerSpeed() const;
    void setKeyerSpeed(int wpm);
    bool sidetone() const;  // default on
    void setSidetone(bool on);
    bool keyRigWhileSending() const;  // default off
    void setKeyRigWhileSending(bool on);

    // The main window's guide for the first sessions, section "Guide": put
    // away by the learner, and its one offer of "Hide" as the display delay
    // answered (or let pass). Both default off, stored as "0" or "1".
    bool guideDismissed() const;
    void setGuideDismissed(bool dismissed);
    bool hideChoiceMade() const;
    void setHideChoiceMade(bool made);

private:
    int readSetup(const QString& name, int defaultValue) const;
    void writeSetup(const QString& name, int value);
    bool readCheck(const QString& name) const;
    void writeCheck(const QString& name, bool on);

    std::unique_ptr<IniFile> owned_;
    IniFile* ini_;
};
