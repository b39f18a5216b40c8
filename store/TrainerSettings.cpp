/*
 * Maps named, typed accessors onto section and key strings in an IniFile and converts between the
 * program's types and what is stored. Most lesson and option values go through readSetup and
 * writeSetup, with readCheck and writeCheck layered on them for tick boxes; text values, window
 * placement, character slots, sending practice and the guide call ini_ directly with their own
 * section. Defaults are supplied at the moment of reading, so an absent value is not written back
 * by being read. Setters report nothing, so a failed save shows up in the result of flush. A few
 * getters do more than pass a value on: they saturate, range-check, trim or reassemble bits.
 */
#include "store/TrainerSettings.h"

#include "store/IniFile.h"

#include <limits>

namespace {

// These strings are the stored format itself: changing one makes values saved under the old
// spelling unreachable, and they read as defaults from then on.
const QString Setup = QStringLiteral("Setup");
const QString FormState = QStringLiteral("FormState");

const QString Pitch = QStringLiteral("Pitch");
const QString Letters = QStringLiteral("Letters");
const QString Speed = QStringLiteral("Speed");
const QString Delay = QStringLiteral("Delay");
const QString Display = QStringLiteral("Display");
const QString DisplayDelay = QStringLiteral("Display Delay");
const QString NoiseLevel = QStringLiteral("Noise Level");
const QString Chirp = QStringLiteral("Chirp");
const QString StraightKey = QStringLiteral("Straight Key");
const QString Qrm = QStringLiteral("QRM");
const QString SignalLevel = QStringLiteral("Signal Level");
const QString Qsb = QStringLiteral("QSB");
const QString QsbMode = QStringLiteral("QSB Mode");
const QString QsbType = QStringLiteral("QSB Type");
const QString SpeedStep = QStringLiteral("Speed Step");
const QString PitchDither = QStringLiteral("Pitch Dither");
const QString VariableWeighting = QStringLiteral("Variable Weighting");
const QString SingleWordOnly = QStringLiteral("Single Word Only");
// Stored without a space, unlike "Font Name" below; the spelling has to stay as it is for saved
// sizes to be found.
const QString FontSize = QStringLiteral("FontSize");
const QString FontName = QStringLiteral("Font Name");
const QString CommonWordFile = QStringLiteral("Common Word File");
const QString QsoFile = QStringLiteral("QSO File");
const QString Session = QStringLiteral("Session");
const QString Pause = QStringLiteral("Pause");
const QString Callback = QStringLiteral("Callback");
const QString Port = QStringLiteral("Port");
const QString UseMfj = QStringLiteral("Use MFJ");
const QString FavourRecent = QStringLiteral("Favour Recent");
const QString WeakCharactersFirst = QStringLiteral("Weak Characters First");
const QString RecognitionLimit = QStringLiteral("Recognition Limit");
const QString SpeakResults = QStringLiteral("Speak Results");
const QString SendResultsInMorse = QStringLiteral("Send Results in Morse");
const QString SpeedDitherSize = QStringLiteral("Speed Dither Size");
const QString StraightKeyFist = QStringLiteral("Straight Key Fist");
const QString WordFilter = QStringLiteral("Word Filter");
const QString CommonWordsSize = QStringLiteral("Common Words Size");
const QString MaxWordLength = QStringLiteral("Max Word Length");
// Despite their spelling, these two have nothing to do with the "Session" length in minutes: they
// hold the low and high halves of the inclusion bits.
const QString InclusionLow = QStringLiteral("Session1");
const QString InclusionHigh = QStringLiteral("Session2");
const QString SoundOutput = QStringLiteral("Sound Output");
const QString Language = QStringLiteral("Language");
const QString LessonFolder = QStringLiteral("Lesson Folder");

const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString Right = QStringLiteral("Right");
const QString Bottom = QStringLiteral("Bottom");
const QString Maximized = QStringLiteral("Maximized");
const QString Saved = QStringLiteral("Saved");

const QString Content = QStringLiteral("Content");
// The same key text as Display above, but used in the "MorseLetter" sections, so the two values do
// not collide.
const QString DisplayText = QStringLiteral("Display");

// Builds a separate key for each port number, with no space before it: port 2 gives "Port
// Device2".
QString portDeviceName(int port)
{
    return QStringLiteral("Port Device%1").arg(port);
}

}  // namespace

// ini_ takes its pointer from owned_, which works because the header declares owned_ first and
// members are initialised in declaration order. Swapping the two declarations would read owned_
// before it exists.
TrainerSettings::TrainerSettings() : owned_(std::make_unique<IniFile>()), ini_(owned_.get()) {}

// owned_ stays null here, so destroying this object leaves the caller's IniFile alone.
TrainerSettings::TrainerSettings(IniFile& ini) : ini_(&ini) {}

// Defaulted here and not in the header because unique_ptr needs the complete IniFile to delete it,
// and the header has just a forward declaration.
TrainerSettings::~TrainerSettings() = default;

bool TrainerSettings::flush()
{
    return ini_->Flush();
}

// Can be const although IniFile's read methods are not: ini_ is a pointer, and constness of this
// object does not extend to what it points at.
int TrainerSettings::readSetup(const QString& name, int defaultValue) const
{
    return ini_->ReadInteger(Setup, name, defaultValue);
}

void TrainerSettings::writeSetup(const QString& name, int value)
{
    ini_->WriteInteger(Setup, name, value);
}

// A check state: an integer, any non-zero ticked; written as 1 or 0.
bool TrainerSettings::readCheck(const QString& name) const
{
    return readSetup(name, 0) != 0;
}

// Goes through the integer write, so the box is stored as a number that readCheck can compare with
// zero. An absent box reads as off; a flag that should default to on needs ReadBool with its own
// default, as sidetone does.
void TrainerSettings::writeCheck(const QString& name, bool on)
{
    writeSetup(name, on ? 1 : 0);
}

// The getters from here on return the stored number as it comes, even outside the header's limits:
// a stored pitch of 2000 is returned although PitchMaximum is 1500. Callers must check before
// using a value as an index or a frequency.
int TrainerSettings::pitch() const { return readSetup(Pitch, PitchDefault); }
void TrainerSettings::setPitch(int hertz) { writeSetup(Pitch, hertz); }
int TrainerSettings::letters() const { return readSetup(Letters, LettersDefault); }
void TrainerSettings::setLetters(int count) { writeSetup(Letters, count); }
// The list item, not a speed: the default 2 stands for 15 + 5 * 2 = 25 words per minute.
int TrainerSettings::speed() const { return readSetup(Speed, SpeedDefault); }
void TrainerSettings::setSpeed(int item) { writeSetup(Speed, item); }
int TrainerSettings::delay() const { return readSetup(Delay, DelayDefault); }
void TrainerSettings::setDelay(int item) { writeSetup(Delay, item); }
int TrainerSettings::display() const { return readSetup(Display, DisplayDefault); }
void TrainerSettings::setDisplay(int item) { writeSetup(Display, item); }
// Items are offset by one from the character count because 0 means hide: the default 1 is a delay
// of 0 characters, and 11 is 10.
int TrainerSettings::displayDelay() const { return readSetup(DisplayDelay, DisplayDelayDefault); }
void TrainerSettings::setDisplayDelay(int item) { writeSetup(DisplayDelay, item); }
int TrainerSettings::noiseLevel() const { return readSetup(NoiseLevel, NoiseLevelDefault); }
void TrainerSettings::setNoiseLevel(int item) { writeSetup(NoiseLevel, item); }
bool TrainerSettings::chirp() const { return readCheck(Chirp); }
void TrainerSettings::setChirp(bool on) { writeCheck(Chirp, on); }
bool TrainerSettings::straightKey() const { return readCheck(StraightKey); }
void TrainerSettings::setStraightKey(bool on) { writeCheck(StraightKey, on); }
bool TrainerSettings::qrm() const { return readCheck(Qrm); }
void TrainerSettings::setQrm(bool on) { writeCheck(Qrm, on); }
int TrainerSettings::signalLevel() const { return readSetup(SignalLevel, SignalLevelDefault); }
void TrainerSettings::setSignalLevel(int item) { writeSetup(SignalLevel, item); }
bool TrainerSettings::qsb() const { return readCheck(Qsb); }
void TrainerSettings::setQsb(bool on) { writeCheck(Qsb, on); }
int TrainerSettings::qsbMode() const { return readSetup(QsbMode, QsbModeDefault); }
void TrainerSettings::setQsbMode(int item) { writeSetup(QsbMode, item); }
int TrainerSettings::qsbType() const { return readSetup(QsbType, QsbTypeDefault); }
void TrainerSettings::setQsbType(int item) { writeSetup(QsbType, item); }
bool TrainerSettings::speedStep() const { return readCheck(SpeedStep); }
void TrainerSettings::setSpeedStep(bool on) { writeCheck(SpeedStep, on); }
bool TrainerSettings::pitchDither() const { return readCheck(PitchDither); }
void TrainerSettings::setPitchDither(bool on) { writeCheck(PitchDither, on); }
bool TrainerSettings::variableWeighting() const { return readCheck(VariableWeighting); }
void TrainerSettings::setVariableWeighting(bool on) { writeCheck(VariableWeighting, on); }
bool TrainerSettings::singleWordOnly() const { return readCheck(SingleWordOnly); }
void TrainerSettings::setSingleWordOnly(bool on) { writeCheck(SingleWordOnly, on); }

int TrainerSettings::fontSize() const { return readSetup(FontSize, FontSizeDefault); }
void TrainerSettings::setFontSize(int points) { writeSetup(FontSize, points); }
QString TrainerSettings::fontNameDefault() { return QStringLiteral("Arial"); }
QString TrainerSettings::fontName() const { return ini_->ReadString(Setup, FontName, fontNameDefault()); }
void TrainerSettings::setFontName(const QString& family) { ini_->WriteString(Setup, FontName, family); }

// The defaults start without a separator; chosen files are stored with one.
QString TrainerSettings::commonWordFileDefault() { return QStringLiteral("Word Files\\1000 Common Words.txt"); }
// The path is handed back exactly as stored or defaulted, backslash included; turning it into a
// usable file path is left to the caller.
QString TrainerSettings::commonWordFile() const
{
    return ini_->ReadString(Setup, CommonWordFile, commonWordFileDefault());
}
void TrainerSettings::setCommonWordFile(const QString& path) { ini_->WriteString(Setup, CommonWordFile, path); }
QString TrainerSettings::qsoFileDefault() { return QStringLiteral("QSO Files\\QSO.txt"); }
QString TrainerSettings::qsoFile() const { return ini_->ReadString(Setup, QsoFile, qsoFileDefault()); }
void TrainerSettings::setQsoFile(const QString& path) { ini_->WriteString(Setup, QsoFile, path); }

int TrainerSettings::session() const { return readSetup(Session, SessionDefault); }
void TrainerSettings::setSession(int minutes) { writeSetup(Session, minutes); }
// Reads the value as text first, since an integer read alone could not tell a number that is too
// large from text that is no number.
int TrainerSettings::pause() const
{
    // Digits beyond what an int holds are still a pause of many seconds (or,
    // negative, none): they saturate instead of falling back to the default.
    const QString text = ini_->ReadString(Setup, Pause, QString()).trimmed();
    // One leading sign is skipped, so the digit test below starts at index 1 for "-5" and at 0 for
    // "5".
    const qsizetype signs = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    // At least one character must follow the sign: an empty text, a lone "-" or a lone "+" does
    // not count as a number.
    bool digits = text.size() > signs;
    // Stops at the first character outside ASCII 0 to 9, so "10s" or "1.5" is not treated as an
    // overflowing number.
    for (qsizetype i = signs; i < text.size() && digits; ++i)
        digits = text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    // The converted number is discarded; what matters is the flag, which is false when the text
    // does not fit an int.
    bool fits = false;
    text.toInt(&fits);
    // All digits and yet no fit can only mean overflow: "99999999999" gives the largest int and
    // "-99999999999" the smallest. "12" fits and moves on to the ordinary read.
    if (digits && !fits)
        return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // Ordinary numbers, an absent value and text that is not a plain number all end here, with the
    // usual default.
    return readSetup(Pause, PauseDefault);
}
void TrainerSettings::setPause(int seconds) { writeSetup(Pause, seconds); }
// Returns the raw number instead of a bool, because callers differ on values other than 0 and 1; a
// stored 2 must reach them as 2.
int TrainerSettings::callback() const { return readSetup(Callback, CallbackDefault); }
void TrainerSettings::setCallback(bool on) { writeCheck(Callback, on); }
int TrainerSettings::port() const { return readSetup(Port, PortDefault); }
void TrainerSettings::setPort(int port) { writeSetup(Port, port); }

// Item "COMn" opens /dev/ttyS(n-1) until another device is chosen for it.
QString TrainerSettings::portDeviceDefault(int port) { return QStringLiteral("/dev/ttyS%1").arg(port - 1); }
// The default depends on the port, so it is worked out per call: port 1 gives "/dev/ttyS0" and
// port 4 "/dev/ttyS3". The port is not checked, and 0, which means no port, would give
// "/dev/ttyS-1", so callers must pass 1 or more.
QString TrainerSettings::portDevice(int port) const
{
    return ini_->ReadString(Setup, portDeviceName(port), portDeviceDefault(port));
}
void TrainerSettings::setPortDevice(int port, const QString& device)
{
    ini_->WriteString(Setup, portDeviceName(port), device);
}

bool TrainerSettings::useMfj() const { return readCheck(UseMfj); }
void TrainerSettings::setUseMfj(bool on) { writeCheck(UseMfj, on); }
bool TrainerSettings::favourRecent() const { return readCheck(FavourRecent); }
void TrainerSettings::setFavourRecent(bool on) { writeCheck(FavourRecent, on); }
bool TrainerSettings::weakCharactersFirst() const { return readCheck(WeakCharactersFirst); }
void TrainerSettings::setWeakCharactersFirst(bool on) { writeCheck(WeakCharactersFirst, on); }
bool TrainerSettings::speakResults() const { return readCheck(SpeakResults); }
void TrainerSettings::setSpeakResults(bool on) { writeCheck(SpeakResults, on); }
bool TrainerSettings::sendResultsInMorse() const { return readCheck(SendResultsInMorse); }
void TrainerSettings::setSendResultsInMorse(bool on) { writeCheck(SendResultsInMorse, on); }
// Unlike the plain getters, this one replaces a value outside the range, and with the default, not
// the nearest limit: 100 and 6000 both give 1000, while 200 and 5000 are kept. The setter stores
// whatever it is given, so the check takes effect on reading.
int TrainerSettings::recognitionLimit() const
{
    const int limit = readSetup(RecognitionLimit, RecognitionLimitDefault);
    return limit >= RecognitionLimitMinimum && limit <= RecognitionLimitMaximum ? limit : RecognitionLimitDefault;
}
void TrainerSettings::setRecognitionLimit(int milliseconds) { writeSetup(RecognitionLimit, milliseconds); }
int TrainerSettings::speedDitherSize() const { return readSetup(SpeedDitherSize, SpeedDitherSizeDefault); }
void TrainerSettings::setSpeedDitherSize(int item) { writeSetup(SpeedDitherSize, item); }
int TrainerSettings::straightKeyFist() const { return readSetup(StraightKeyFist, StraightKeyFistDefault); }
void TrainerSettings::setStraightKeyFist(int item) { writeSetup(StraightKeyFist, item); }

// The casts keep the bit pattern both ways, so a mask with bit 31 set is stored as a negative
// number and comes back unchanged. Keeping just A and C is binary 101, stored as 5; the default
// sets the 26 low bits, stored as 67108863.
quint32 TrainerSettings::wordFilter() const { return quint32(readSetup(WordFilter, int(WordFilterDefault))); }
void TrainerSettings::setWordFilter(quint32 letters) { writeSetup(WordFilter, int(letters)); }

int TrainerSettings::commonWordsSize() const { return readSetup(CommonWordsSize, CommonWordsSizeDefault); }
void TrainerSettings::setCommonWordsSize(int item) { writeSetup(CommonWordsSize, item); }
int TrainerSettings::maxWordLength() const { return readSetup(MaxWordLength, MaxWordLengthDefault); }
void TrainerSettings::setMaxWordLength(int letters) { writeSetup(MaxWordLength, letters); }

// Rebuilds the 64-bit set from two stored words. The halves default separately, so if one key is
// absent its 32 positions all count as included.
quint64 TrainerSettings::inclusionBits() const
{
    // -1 becomes 0xFFFFFFFF, all 32 bits set. Going through quint32 matters: widening a negative
    // int straight to 64 bits would fill the upper half with ones and switch on positions 32 to
    // 63.
    const auto low = quint32(readSetup(InclusionLow, -1));
    const auto high = quint32(readSetup(InclusionHigh, -1));
    // high is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return quint64(low) | (quint64(high) << 32);
}

// Splits the set so that inclusionBits can join it again. With just positions 0, 2 and 32 set,
// "Session1" gets 5 and "Session2" gets 1; with position 31 set, "Session1" is negative.
void TrainerSettings::setInclusionBits(quint64 bits)
{
    // The inner cast drops the upper 32 bits, and the outer one reinterprets the rest as signed to
    // suit the integer write.
    writeSetup(InclusionLow, qint32(quint32(bits)));
    writeSetup(InclusionHigh, qint32(quint32(bits >> 32)));
}

QString TrainerSettings::soundOutput() const { return ini_->ReadString(Setup, SoundOutput, QString()); }
void TrainerSettings::setSoundOutput(const QString& name) { ini_->WriteString(Setup, SoundOutput, name); }
// Copied from the constants at the top, which is sound because objects in one source file are
// initialised in order of definition. These lines must stay below them, and static initialisers in
// other source files cannot count on either being ready.
const QString TrainerSettings::LanguageSection = Setup;
const QString TrainerSettings::LanguageKey = Language;
// Trimmed, so a code stored as " de " still matches "de", and a value of blanks alone reads as
// empty, the desktop's language.
QString TrainerSettings::language() const { return ini_->ReadString(Setup, Language, QString()).trimmed(); }
void TrainerSettings::setLanguage(const QString& code) { ini_->WriteString(Setup, Language, code); }

QString TrainerSettings::lessonFolder() const { return ini_->ReadString(Setup, LessonFolder, QString()); }
void TrainerSettings::setLessonFolder(const QString& folder) { ini_->WriteString(Setup, LessonFolder, folder); }

// The edges are four independent values: if just some are stored, the others come from the
// caller's fallback, so the result may mix old and current placement.
int TrainerSettings::formLeft(int fallback) const { return ini_->ReadInteger(FormState, Left, fallback); }
void TrainerSettings::setFormLeft(int x) { ini_->WriteInteger(FormState, Left, x); }
int TrainerSettings::formTop(int fallback) const { return ini_->ReadInteger(FormState, Top, fallback); }
void TrainerSettings::setFormTop(int y) { ini_->WriteInteger(FormState, Top, y); }
int TrainerSettings::formRight(int fallback) const { return ini_->ReadInteger(FormState, Right, fallback); }
void TrainerSettings::setFormRight(int x) { ini_->WriteInteger(FormState, Right, x); }
int TrainerSettings::formBottom(int fallback) const { return ini_->ReadInteger(FormState, Bottom, fallback); }
void TrainerSettings::setFormBottom(int y) { ini_->WriteInteger(FormState, Bottom, y); }
bool TrainerSettings::formMaximized() const { return ini_->ReadBool(FormState, Maximized, false); }
void TrainerSettings::setFormMaximized(bool maximized) { ini_->WriteBool(FormState, Maximized, maximized); }
// Setting an edge does not touch this flag; a caller that saves a placement has to set it as well.
bool TrainerSettings::formSaved() const { return ini_->ReadBool(FormState, Saved, false); }
void TrainerSettings::setFormSaved(bool saved) { ini_->WriteBool(FormState, Saved, saved); }

// The section for a slot, such as "MorseLetter3" for 3. The slot is not checked here, so keeping
// it within 1..MorseLetterCount is up to the caller.
QString TrainerSettings::morseLetterSection(int slot) { return QStringLiteral("MorseLetter%1").arg(slot); }
QString TrainerSettings::morseLetterContent(int slot) const
{
    return ini_->ReadString(morseLetterSection(slot), Content, QString());
}
void TrainerSettings::setMorseLetterContent(int slot, const QString& code)
{
    ini_->WriteString(morseLetterSection(slot), Content, code);
}
QString TrainerSettings::morseLetterDisplay(int slot) const
{
    return ini_->ReadString(morseLetterSection(slot), DisplayText, QString());
}
void TrainerSettings::setMorseLetterDisplay(int slot, const QString& text)
{
    ini_->WriteString(morseLetterSection(slot), DisplayText, text);
}
// Removes the slot's whole section, so content and display text go together and no stale display
// text is left behind for an empty slot.
void TrainerSettings::eraseMorseLetter(int slot) { ini_->EraseSection(morseLetterSection(slot)); }

namespace {
const QString Sending = QStringLiteral("Sending");
}

// The key names in this section are written out in both getter and setter, so a change to one must
// be made in the other or the saved value is no longer found.
int TrainerSettings::sendingInput() const { return ini_->ReadInteger(Sending, QStringLiteral("Input"), SendingInputDefault); }
void TrainerSettings::setSendingInput(int item) { ini_->WriteInteger(Sending, QStringLiteral("Input"), item); }
int TrainerSettings::keyerMode() const { return ini_->ReadInteger(Sending, QStringLiteral("Keyer Mode"), KeyerModeDefault); }
void TrainerSettings::setKeyerMode(int item) { ini_->WriteInteger(Sending, QStringLiteral("Keyer Mode"), item); }
int TrainerSettings::keyerSpeed() const { return ini_->ReadInteger(Sending, QStringLiteral("Keyer Speed"), KeyerSpeedDefault); }
void TrainerSettings::setKeyerSpeed(int wpm) { ini_->WriteInteger(Sending, QStringLiteral("Keyer Speed"), wpm); }
// Uses ReadBool rather than readCheck because an absent value must mean on here.
bool TrainerSettings::sidetone() const { return ini_->ReadBool(Sending, QStringLiteral("Sidetone"), true); }
void TrainerSettings::setSidetone(bool on) { ini_->WriteBool(Sending, QStringLiteral("Sidetone"), on); }
bool TrainerSettings::keyRigWhileSending() const { return ini_->ReadBool(Sending, QStringLiteral("Key Rig"), false); }
void TrainerSettings::setKeyRigWhileSending(bool on) { ini_->WriteBool(Sending, QStringLiteral("Key Rig"), on); }

namespace {
const QString Guide = QStringLiteral("Guide");
}

bool TrainerSettings::guideDismissed() const { return ini_->ReadBool(Guide, QStringLiteral("Dismissed"), false); }
void TrainerSettings::setGuideDismissed(bool dismissed) { ini_->WriteBool(Guide, QStringLiteral("Dismissed"), dismissed); }
// Kept apart from "Dismissed": writing either flag leaves the other as it was.
bool TrainerSettings::hideChoiceMade() const { return ini_->ReadBool(Guide, QStringLiteral("Hide Choice Made"), false); }
void TrainerSettings::setHideChoiceMade(bool made) { ini_->WriteBool(Guide, QStringLiteral("Hide Choice Made"), made); }
