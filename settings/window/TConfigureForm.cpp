/*
 * Builds the three-page configuration dialog and moves values between its controls and
 * TrainerSettings. The constructor creates the controls once; each showing that the program starts
 * reloads them through FormShow, OK writes them back and flushes, and Cancel or Escape puts stored
 * values back before closing. The owner can read controls through the getters while the dialog is
 * hidden, so they have to be right after either way out. Character and letter boxes stand for bits
 * by their tag; WordFilter follows the letter boxes as they change.
 */
#include "settings/window/TConfigureForm.h"

#include "alphabet/LearningOrder.h"
#include "store/TrainerSettings.h"
#include "widgets/BoldLabel.h"
#include "widgets/FittingScrollArea.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TWindowPlacement.h"
#include "widgets/WrappingCheckBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* wrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The pages are built before FormCreate because it writes to a control they create. Their order is
// the tab order, and SetCommonWordsPageVisible counts on the character page being index 0. The
// body uses Services_, as the parameter has been moved from.
TConfigureForm::TConfigureForm(QWidget* parent, Services services)
    : QDialog(parent), Services_(std::move(services)), Settings_(std::make_unique<TrainerSettings>())
{
    setWindowTitle(tr("Configure Codes"));
    // No title-bar buttons: OK keeps the changes, Cancel and Escape drop them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    resize(696, 398);

    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl);
    buildCharacterPage();
    buildGeneralPage(Services_.rigPort);
    buildWordsPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkayButton = new QPushButton(tr("OK"), this);
    OkayButton->setToolTip(tr("Finished!"));
    OkayButton->setDefault(true);
    buttons->addWidget(OkayButton);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setToolTip(tr("Close without keeping any change (Esc)"));
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OkayButton, &QPushButton::clicked, this, &TConfigureForm::OkayButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TConfigureForm::reject);
    DescribeControls();

    // Loads the session length now, so that sessionLength() gives the stored value before the
    // dialog is first shown. The other stored values wait for FormShow.
    FormCreate();
}

// Defined here, where TrainerSettings is a complete type, as the unique_ptr needs when it deletes
// the object.
TConfigureForm::~TConfigureForm() = default;

// This getter and those below read the control, not the store. While the dialog is open they give
// choices not yet saved; after Cancel they give stored values again, because reject reloads the
// controls before it closes.
bool TConfigureForm::mfjOrder() const
{
    return MFJOrderCheckBox->isChecked();
}

bool TConfigureForm::favourRecent() const
{
    return RecentAdditionsCheckBox->isChecked();
}

bool TConfigureForm::speakResults() const
{
    return SpeakResultsCheckBox->isChecked();
}

bool TConfigureForm::sendResultsInMorse() const
{
    return MorseResultsCheckBox->isChecked();
}

bool TConfigureForm::weakCharactersFirst() const
{
    return WeakCharactersCheckBox->isChecked();
}

int TConfigureForm::maxWordLength() const
{
    return WordLengthSpinEdit->value();
}

int TConfigureForm::sessionLength() const
{
    return SessionLengthSpinEdit->value();
}

// Creates the full set of CharacterBoxTotal boxes up front; later calls only show, hide and
// caption them. A box's tag is its bit in the inclusion bits and also its place in the grid: tag
// 23 sits in row 2, column 3.
void TConfigureForm::buildCharacterPage()
{
    TabSheet1 = new QWidget;
    PageControl->addTab(TabSheet1, tr("Morse Character Setup"));
    auto* page = new QVBoxLayout(TabSheet1);
    auto* group = new QGroupBox(tr("Morse Characters"), TabSheet1);
    group->setToolTip(tr("Uncheck a character to exclude it from a training session."));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(
        boldLabel(tr("Uncheck characters here to remove them from a training session."), group));
    auto* grid = new QGridLayout;
    const auto& standard = LearningOrder::standard();
    for (int tag = 0; tag < CharacterBoxTotal; ++tag) {
        auto* box = new QCheckBox(group);
        box->setProperty("tag", tag);
        // A hidden box keeps its cell: the shown ones stay in their rows of ten.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        // Tag 0 shows entry 1 of the learning order, since entry 0 gets no box; the last built-in
        // tag is therefore BuiltInEntryCount - 2. Higher tags stay hidden until ShowCharacterBoxes
        // counts them in.
        if (tag < BuiltInEntryCount - 1)
            box->setText(QString::fromLatin1(standard[size_t(tag + 1)].display).toUpper());
        else
            box->hide();
        grid->addWidget(box, tag / 10, tag % 10);
        characterBoxes_[size_t(tag)] = box;
    }
    groupLayout->addLayout(grid);
    // The instruction line and the rows stay at the top, whatever the count.
    groupLayout->addStretch(1);
    page->addWidget(group);

    auto* row = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Define"), TabSheet1);
    BitBtn2->setToolTip(tr("Define new Morse Characters"));
    UncheckButton = new QPushButton(tr("Uncheck All"), TabSheet1);
    UncheckButton->setToolTip(tr("Turn off all characters from the session"));
    CheckButton = new QPushButton(tr("Check All"), TabSheet1);
    CheckButton->setToolTip(tr("Turn on all characters in the session"));
    row->addWidget(BitBtn2);
    row->addStretch();
    row->addWidget(UncheckButton);
    row->addWidget(CheckButton);
    page->addLayout(row);
    connect(BitBtn2, &QPushButton::clicked, this, &TConfigureForm::BitBtn2Click);
    connect(UncheckButton, &QPushButton::clicked, this, &TConfigureForm::UncheckButtonClick);
    connect(CheckButton, &QPushButton::clicked, this, &TConfigureForm::CheckButtonClick);
}

void TConfigureForm::buildGeneralPage(TRigPortPicker::Services rigPortServices)
{
    // A page that scrolls when its texts, wrapped, make it taller than the screen allows.
    auto* scroller = new FittingScrollArea;
    // showEvent casts this pointer back to FittingScrollArea with static_cast, so the page has to
    // remain that type.
    GeneralSetupPage = scroller;
    PageControl->addTab(GeneralSetupPage, tr("General Setup"));
    auto* content = new QWidget(scroller);
    // The groups below are created with GeneralSetupPage as parent, but adding them to this layout
    // moves them under content, the widget that scrolls.
    auto* page = new QGridLayout(content);

    auto* sessionGroup = new QGroupBox(tr("Session Length"), GeneralSetupPage);
    auto* sessionLayout = new QGridLayout(sessionGroup);
    SessionLengthSpinEdit = new QSpinBox(sessionGroup);
    SessionLengthSpinEdit->setRange(TrainerSettings::SessionMinimum, TrainerSettings::SessionMaximum);
    SessionLengthSpinEdit->setValue(5);
    SessionLengthSpinEdit->setToolTip(tr("Set the length of the training sessions"));
    sessionLayout->addWidget(SessionLengthSpinEdit, 0, 0);
    sessionLayout->addWidget(new QLabel(tr("Minutes"), sessionGroup), 0, 1);
    sessionLayout->addWidget(wrappingLabel(tr("5 Minutes is the recommended study interval"), sessionGroup),
                             1, 0, 1, 2);
    page->addWidget(sessionGroup, 0, 0);
    // Connected after the initial value is set, so building the page reports no change. Later
    // setValue calls, in FormCreate and reject, do report one when the value differs.
    connect(SessionLengthSpinEdit, &QSpinBox::valueChanged, this, &TConfigureForm::SessionLengthChanged);

    auto* pauseGroup = new QGroupBox(tr("Starting Delay"), GeneralSetupPage);
    auto* pauseLayout = new QGridLayout(pauseGroup);
    StartingPauseSpinEdit = new QSpinBox(pauseGroup);
    StartingPauseSpinEdit->setRange(TrainerSettings::PauseMinimum, TrainerSettings::PauseMaximum);
    StartingPauseSpinEdit->setValue(5);
    StartingPauseSpinEdit->setToolTip(tr("Set the time you need to get ready before the Morse starts."));
    pauseLayout->addWidget(StartingPauseSpinEdit, 0, 0);
    pauseLayout->addWidget(new QLabel(tr("Seconds"), pauseGroup), 0, 1);
    pauseLayout->addWidget(wrappingLabel(tr("Delay after Clicking Start before Morse Starts"), pauseGroup),
                           1, 0, 1, 2);
    page->addWidget(pauseGroup, 1, 0);

    auto* soundGroup = new QGroupBox(tr("Sound Card Setup"), GeneralSetupPage);
    auto* soundLayout = new QVBoxLayout(soundGroup);
    CallbackCheckBox = new WrappingCheckBox(tr("Use Windows Callbacks"), soundGroup);
    CallbackCheckBox->setProperty("tag", CallbackTag);
    CallbackCheckBox->setToolTip(
        tr("Change this setting if you cannot hear Morse or there are clicks in the audio."));
    soundLayout->addWidget(CallbackCheckBox);
    auto* warning = boldLabel(
        tr("Change the setting of this box and restart the application if you only hear a couple of "
           "Morse characters after pressing the Start button or you get clicks on the audio or you "
           "get an error in RichEdit.DLL."),
        soundGroup);
    warning->setStyleSheet("color: red;");
    soundLayout->addWidget(warning);
    page->addWidget(soundGroup, 0, 1, 2, 1);

    RigPortPicker = new TRigPortPicker(GeneralSetupPage, std::move(rigPortServices));
    // Another pointer to the picker's own radio group, not a second control; LoadStoredValues and
    // OkayButtonClick reach the port choice through it.
    ComPortRadioGroup = RigPortPicker->ComPortRadioGroup;
    page->addWidget(RigPortPicker, 2, 0);

    auto* orderGroup = new QGroupBox(tr("Learning Order"), GeneralSetupPage);
    auto* orderLayout = new QVBoxLayout(orderGroup);
    MFJOrderCheckBox = new WrappingCheckBox(tr("Use MFJ 418 Learning Order"), orderGroup);
    MFJOrderCheckBox->setProperty("tag", MfjOrderTag);
    RecentAdditionsCheckBox = new WrappingCheckBox(tr("Favour Recent Additions"), orderGroup);
    RecentAdditionsCheckBox->setProperty("tag", RecentAdditionsTag);
    orderLayout->addWidget(MFJOrderCheckBox);
    orderLayout->addWidget(RecentAdditionsCheckBox);
    WeakCharactersCheckBox = new WrappingCheckBox(tr("Practise weak characters more"), orderGroup);
    WeakCharactersCheckBox->setObjectName("WeakCharactersCheckBox");
    WeakCharactersCheckBox->setToolTip(
        tr("Random groups send the characters you miss or recognise slowly more often, by your history."));
    WeakCharactersCheckBox->setAccessibleDescription(WeakCharactersCheckBox->toolTip());
    orderLayout->addWidget(WeakCharactersCheckBox);
    page->addWidget(orderGroup, 2, 1);

    SpeedDitherSize = new TRadioGroup(tr("Speed Dither"), {tr("5 WPM"), tr("10 WPM")}, 1, GeneralSetupPage);
    SpeedDitherSize->SetItemIndex(0);
    page->addWidget(SpeedDitherSize, 3, 0);
    StraightKeyFistRadioGroup = new TRadioGroup(tr("Straight key Fist"), {tr("Good"), tr("Bad")}, 1, GeneralSetupPage);
    StraightKeyFistRadioGroup->SetItemIndex(0);
    page->addWidget(StraightKeyFistRadioGroup, 3, 1);
    buildSoundOutputGroup(page, 4);
    buildResultsGroup(page, 5);
    buildLanguageGroup(page, 6);
    // The content is handed over once its layout is in place; a scroll area does not show a widget
    // whose layout is added afterwards.
    scroller->setWidget(content);
}

void TConfigureForm::buildResultsGroup(QGridLayout* page, int row)
{
    auto* group = new QGroupBox(tr("Results"), GeneralSetupPage);
    auto* layout = new QVBoxLayout(group);
    SpeakResultsCheckBox = new WrappingCheckBox(tr("Speak results"), group);
    SpeakResultsCheckBox->setObjectName("SpeakResultsCheckBox");
    SpeakResultsCheckBox->setToolTip(
        tr("After Check Copy and after a drill, the accuracy, the characters missed most and the advice are spoken "
           "by speech-dispatcher."));
    SpeakResultsCheckBox->setAccessibleDescription(SpeakResultsCheckBox->toolTip());
    SpeechStatusLabel = new QLabel(group);
    SpeechStatusLabel->setObjectName("SpeechStatusLabel");
    SpeechStatusLabel->setWordWrap(true);
    SpeechStatusLabel->setAccessibleDescription(tr("Whether results can be spoken"));
    MorseResultsCheckBox = new WrappingCheckBox(tr("Send results in Morse"), group);
    MorseResultsCheckBox->setObjectName("MorseResultsCheckBox");
    MorseResultsCheckBox->setToolTip(
        tr("After Check Copy and after a drill, the result is sent in Morse at your character speed with wide "
           "spacing (10 WPM effective): for example \"92 PCT MISSED Q Y REPEAT\"."));
    MorseResultsCheckBox->setAccessibleDescription(MorseResultsCheckBox->toolTip());
    layout->addWidget(SpeakResultsCheckBox);
    layout->addWidget(SpeechStatusLabel);
    layout->addWidget(MorseResultsCheckBox);
    page->addWidget(group, row, 0, 1, 2);
}

void TConfigureForm::SetSpeechStatus(const QString& text)
{
    SpeechStatusLabel->setText(text);
    SpeechStatusLabel->setAccessibleName(text);
}

void TConfigureForm::buildWordsPage()
{
    TabSheet3 = new QWidget;
    PageControl->addTab(TabSheet3, tr("Common Words"));
    auto* page = new QVBoxLayout(TabSheet3);
    auto* group = new QGroupBox(tr("Starting Letter of Words"), TabSheet3);
    group->setToolTip(tr("Uncheck a character to exclude it from a training session."));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(
        boldLabel(tr("Uncheck the starting letter of words you do not want in the lesson"), group));
    auto* grid = new QGridLayout;
    // The tag is both the letter and its bit in WordFilter. Rows hold nine: tag 10 is K, in row 1,
    // column 1.
    for (int tag = 0; tag < LetterBoxTotal; ++tag) {
        auto* box = new QCheckBox(QString(QChar('A' + tag)), group);
        box->setProperty("tag", tag);
        grid->addWidget(box, tag / 9, tag % 9);
        // toggled also fires when code changes a box, unlike clicked, so loading and the two
        // buttons below keep WordFilter in step as well.
        connect(box, &QCheckBox::toggled, this, [this, tag] { RzCheckBox1Click(tag); });
        letterBoxes_[size_t(tag)] = box;
    }
    groupLayout->addLayout(grid);
    groupLayout->addStretch(1);
    auto* letterButtons = new QHBoxLayout;
    CommonWordsUncheckAllButton = new QPushButton(tr("Uncheck All"), group);
    CommonWordsUncheckAllButton->setToolTip(tr("Turn off all characters from the session"));
    Button2 = new QPushButton(tr("Check All"), group);
    Button2->setToolTip(tr("Turn on all characters in the session"));
    letterButtons->addStretch();
    letterButtons->addWidget(CommonWordsUncheckAllButton);
    letterButtons->addWidget(Button2);
    groupLayout->addLayout(letterButtons);
    page->addWidget(group);
    connect(CommonWordsUncheckAllButton, &QPushButton::clicked, this,
            &TConfigureForm::CommonWordsUncheckAllButtonClick);
    connect(Button2, &QPushButton::clicked, this, &TConfigureForm::Button2Click);

    auto* row = new QHBoxLayout;
    // The item's index is what is stored: 0 for "All", 1 for 500, 2 for 250 and 3 for 100 words.
    CommonWordsGroupBox = new TRadioGroup(tr("Number of Words"), {tr("All"), "500", "250", "100"}, 4, TabSheet3);
    CommonWordsGroupBox->SetItemIndex(0);
    row->addWidget(CommonWordsGroupBox);
    row->addWidget(new QLabel(tr("Maximum Word Length"), TabSheet3));
    WordLengthSpinEdit = new QSpinBox(TabSheet3);
    WordLengthSpinEdit->setRange(TrainerSettings::MaxWordLengthMinimum, TrainerSettings::MaxWordLengthMaximum);
    WordLengthSpinEdit->setValue(20);
    row->addWidget(WordLengthSpinEdit);
    row->addStretch();
    page->addLayout(row);
}

void TConfigureForm::FormCreate()
{
    SessionLengthSpinEdit->setValue(Settings_->session());
}

void TConfigureForm::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Reloading then would throw away changes not yet confirmed.
    if (!event->spontaneous()) {
        FormShow();
        auto* scroller = static_cast<FittingScrollArea*>(GeneralSetupPage);
        // The page gets its height limit before the dialog is fitted and centred, because both
        // depend on the size that results.
        scroller->setRoomHeight(FittingScrollArea::roomIn(this, scroller));
        // The page is hidden behind another: the dialog is to measure it afresh.
        PageControl->updateGeometry();
        TWindowPlacement::keepOnScreen(this);
        TWindowPlacement::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TConfigureForm::FormShow()
{
    LoadStoredValues();
    RigPortPicker->Load(*Settings_);
    LoadSoundOutput();
    LoadLanguage();
}

// Shared by FormShow and reject. The session length is not set here, so reject loads it
// separately. Stored choices outside a control's range fall back to item 0, so a damaged setting
// still leaves one item chosen.
void TConfigureForm::LoadStoredValues()
{
    const int callback = Settings_->callback();
    const int port = Settings_->port();
    ComPortRadioGroup->SetItemIndex(port >= 0 && port <= TrainerSettings::PortMaximum ? port : 0);
    CallbackCheckBox->setChecked(callback == 1);
    StartingPauseSpinEdit->setValue(Settings_->pause());
    MFJOrderCheckBox->setChecked(Settings_->useMfj());
    const int ditherSize = Settings_->speedDitherSize();
    SpeedDitherSize->SetItemIndex(ditherSize == 1 ? 1 : 0);
    const int fist = Settings_->straightKeyFist();
    StraightKeyFistRadioGroup->SetItemIndex(fist == 1 ? 1 : 0);
    RecentAdditionsCheckBox->setChecked(Settings_->favourRecent());
    WeakCharactersCheckBox->setChecked(Settings_->weakCharactersFirst());
    SpeakResultsCheckBox->setChecked(Settings_->speakResults());
    MorseResultsCheckBox->setChecked(Settings_->sendResultsInMorse());
    // Passes the current count again: the same boxes stay shown, and their ticks are taken from
    // the store afresh.
    ShowCharacterBoxes(CharacterBoxCount);
    const int wordsSize = Settings_->commonWordsSize();
    CommonWordsGroupBox->SetItemIndex(
        wordsSize >= 0 && wordsSize <= TrainerSettings::CommonWordsSizeMaximum ? wordsSize : 0);
    WordFilter = Settings_->wordFilter();
    WordLengthSpinEdit->setValue(Settings_->maxWordLength());
    // Each setChecked that changes a box runs RzCheckBox1Click, which writes to WordFilter during
    // the loop. Reading from a copy and assigning it at the end leaves the stored value in place,
    // including bits without a box. A filter of 5, bits 0 and 2, ticks A and C.
    const quint32 filter = WordFilter;
    for (int tag = 0; tag < LetterBoxTotal; ++tag) {
        letterBoxes_[size_t(tag)]->setText(QString(QChar('A' + tag)));
        letterBoxes_[size_t(tag)]->setChecked((filter >> tag) & 1u);
    }
    WordFilter = filter;
}

// Shows the first count boxes and ticks them from the stored bits, replacing ticks not yet saved.
// The 64 bits are read as two halves: tag 40 is bit 8 of the high one. Boxes past the count, or
// past bit 63, are hidden and cleared.
void TConfigureForm::ShowCharacterBoxes(int count)
{
    CharacterBoxCount = count;
    const quint64 bits = Settings_->inclusionBits();
    const auto low = quint32(bits);
    const auto high = quint32(bits >> 32);
    for (int tag = 0; tag < CharacterBoxTotal; ++tag) {
        QCheckBox* box = characterBoxes_[size_t(tag)];
        if (tag < count && tag < 64) {
            const bool included = tag < 32 ? ((low >> tag) & 1u) : ((high >> (tag - 32)) & 1u);
            box->setVisible(true);
            box->setChecked(included);
        } else {
            box->setVisible(false);
            box->setChecked(false);
        }
    }
}

void TConfigureForm::SetCharacterBoxCaption(int tag, const QString& text)
{
    if (tag >= 0 && tag < CharacterBoxTotal)
        characterBoxes_[size_t(tag)]->setText(text.toUpper());
}

void TConfigureForm::SetCommonWordsPageVisible(bool visible)
{
    // A page hidden while in front would leave the dialog showing no page at all.
    if (!visible && PageControl->currentWidget() == TabSheet3)
        PageControl->setCurrentIndex(0);
    // The page stays in the tab widget while its tab is hidden, so indexOf still finds it and its
    // controls are still loaded and stored.
    PageControl->setTabVisible(PageControl->indexOf(TabSheet3), visible);
}

void TConfigureForm::RzCheckBox1Click(int tag)
{
    // Changes one letter's bit and leaves the others: for C, tag 2, the bit is 4.
    const quint32 bit = 1u << tag;
    if (letterBoxes_[size_t(tag)]->isChecked())
        WordFilter |= bit;
    else
        WordFilter &= ~bit;
}

// Writes the controls to the settings and flushes before accept(), so whoever acts on the dialog's
// result finds the new values stored. A radio group without a chosen item, index below 0, is
// stored as item 0.
void TConfigureForm::OkayButtonClick()
{
    Settings_->setCallback(CallbackCheckBox->isChecked());
    Settings_->setSession(SessionLengthSpinEdit->value());
    Settings_->setPause(StartingPauseSpinEdit->value());
    Settings_->setPort(qMax(0, ComPortRadioGroup->ItemIndex()));
    Settings_->setUseMfj(MFJOrderCheckBox->isChecked());
    Settings_->setSpeedDitherSize(qMax(0, SpeedDitherSize->ItemIndex()));
    Settings_->setStraightKeyFist(qMax(0, StraightKeyFistRadioGroup->ItemIndex()));
    Settings_->setFavourRecent(RecentAdditionsCheckBox->isChecked());
    // Written only once it has been on, so an untouched store stays as it was.
    if (WeakCharactersCheckBox->isChecked() || Settings_->weakCharactersFirst())
        Settings_->setWeakCharactersFirst(WeakCharactersCheckBox->isChecked());
    if (SpeakResultsCheckBox->isChecked() || Settings_->speakResults())
        Settings_->setSpeakResults(SpeakResultsCheckBox->isChecked());
    if (MorseResultsCheckBox->isChecked() || Settings_->sendResultsInMorse())
        Settings_->setSendResultsInMorse(MorseResultsCheckBox->isChecked());
    quint32 low = 0;
    quint32 high = 0;
    // The reverse of ShowCharacterBoxes: tags 0, 2 and 33 give low 5 and high 2, stored as
    // 0x200000005. Bits of hidden boxes are written as 0.
    for (int tag = 0; tag < CharacterBoxTotal; ++tag) {
        const QCheckBox* box = characterBoxes_[size_t(tag)];
        // isHidden() and not !isVisible(): with another tab in front, the boxes on this page are
        // not visible, yet they were not hidden themselves and must be counted.
        if (box->isHidden() || !box->isChecked())
            continue;
        if (tag < 32)
            low |= 1u << tag;
        else if (tag < 64)
            high |= 1u << (tag - 32);
    }
    // high is widened before the shift, because shifting a 32-bit value by 32 is undefined.
    Settings_->setInclusionBits(quint64(low) | (quint64(high) << 32));
    Settings_->setWordFilter(WordFilter);
    Settings_->setCommonWordsSize(qMax(0, CommonWordsGroupBox->ItemIndex()));
    Settings_->setMaxWordLength(WordLengthSpinEdit->value());
    RigPortPicker->Store(*Settings_);
    StoreSoundOutput();
    StoreLanguage();
    Settings_->flush();
    // While this is set, closeEvent does not turn away a close of the still visible dialog.
    accepting_ = true;
    accept();
    accepting_ = false;
}

void TConfigureForm::BitBtn2Click()
{
    emit DefineRequested();
}

// Changes the ticks on screen; the store follows on OK. Hidden boxes are passed over, so
// CheckButtonClick, its counterpart, cannot tick a character that is not shown.
void TConfigureForm::UncheckButtonClick()
{
    for (QCheckBox* box : characterBoxes_)
        if (!box->isHidden())
            box->setChecked(false);
}

void TConfigureForm::CheckButtonClick()
{
    for (QCheckBox* box : characterBoxes_)
        if (!box->isHidden())
            box->setChecked(true);
}

// Each box that changes fires toggled, so RzCheckBox1Click clears its bit and WordFilter needs no
// update here. Button2Click sets the bits the same way.
void TConfigureForm::CommonWordsUncheckAllButtonClick()
{
    for (QCheckBox* box : letterBoxes_)
        if (!box->isHidden())
            box->setChecked(false);
}

void TConfigureForm::Button2Click()
{
    for (QCheckBox* box : letterBoxes_)
        if (!box->isHidden())
            box->setChecked(true);
}

void TConfigureForm::closeEvent(QCloseEvent* event)
{
    // Neither the system menu nor Alt+F4 closes the dialog; OK and Cancel do.
    if (!accepting_ && isVisible())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Brings the dialog back to its normal state when it is minimised, maximised or made full screen.
void TConfigureForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    // The reset below causes a state change of its own; that one has none of these flags and ends
    // here, so the handler does not keep triggering itself.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // After the window manager has finished its change, or it may apply it again.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have been closed between the state change and this call; show() below
        // would then open it again.
        if (!isVisible())
            return;
        // A minimised owner is restored first. Clearing just this one flag keeps an owner that was
        // maximised as it was.
        if (QWidget* owner = parentWidget(); owner && owner->isMinimized())
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
        setWindowState(Qt::WindowNoState);
        show();
        raise();
        activateWindow();
    });
}

void TConfigureForm::reject()
{
    // Cancel and Escape: nothing is stored, and every control the window
    // reads when the dialog returns, or live while it is hidden (the session
    // length, the character boxes), shows the stored value again. The rig
    // port's devices and the sound devices' list are read afresh at the next
    // showing; the choice of device goes back to the stored one now.
    if (!isVisible())
        return;
    // If the value differs, this fires valueChanged, so SessionLengthChanged hears of the return
    // to the stored length as it heard of the edit.
    SessionLengthSpinEdit->setValue(Settings_->session());
    LoadStoredValues();
    // findData gives -1 for a stored device that is not in the list, and the first item is chosen
    // then.
    SoundOutputComboBox->setCurrentIndex(qMax(0, SoundOutputComboBox->findData(Settings_->soundOutput())));
    // Called last, so the controls already hold stored values when the dialog closes and its
    // caller goes on.
    QDialog::reject();
}
