/*
 * Builds a modal about box once in the constructor and refreshes its version line whenever the
 * program shows it. The guide and the report address are fetched during construction, so they keep
 * the language of that moment. Mouse, keyboard and link activation all lead to Label4Click, which
 * opens HelpPage; the owner must set that path before the link is used. The recording button only
 * emits a signal and leaves the response to whoever is connected.
 */
#include "about/window/TAboutForm.h"

#include "about/AboutText.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/TWindowPlacement.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Wrapped, so that a longer language's caption takes a line more, not more width.
QLabel* label(const QString& text, bool bold, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    // font() gives a copy, so the changes take effect only through setFont below. The size is in
    // pixels, in keeping with the dialog's fixed pixel size.
    QFont f = l->font();
    f.setBold(bold);
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

}  // namespace

// An empty services.openUrl is allowed and selects the desktop's own handler later, in
// Label4Click. The child widgets get this dialog as parent, which deletes them with it.
TAboutForm::TAboutForm(QWidget* parent, Services services)
    : QDialog(parent), Services_(std::move(services))
{
    setWindowTitle(tr("About Dorvane Method Trainer"));
    setModal(true);

    Label2 = label(tr("A Dorvane Method CW Trainer by Pardune"), true, this);
    Label2->setStyleSheet("color: red;");
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = label(tr("This trainer follows the Dorvane method: learning to copy Morse code by ear, one "
                      "character at a time, always at the full target speed."),
                   true, this);
    Label1->setAlignment(Qt::AlignCenter);
    Label4 = new QLabel(tr("Learning with the Dorvane method (help page)"), this);
    QFont linkFont = Label4->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    Label4->setStyleSheet("color: blue;");
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setToolTip(tr("Click here to see the Website"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    // A QLabel takes no keyboard focus by default; without this the key presses handled in
    // eventFilter would never reach it.
    Label4->setFocusPolicy(Qt::TabFocus);  // Space or Enter opens it too
    // A plain QLabel has no clicked signal, so its mouse and key events are caught in eventFilter.
    Label4->installEventFilter(this);
    // A screen reader is told it is a link, and its action opens it.
    Label4->setAccessibleDescription(tr("Opens the trainer's help page in your web browser"));
    AccessibleRoles::makeLink(Label4, QStringLiteral("help"));
    // linkActivated carries the link's text, which Label4Click does not take; the page opened is
    // HelpPage in every case.
    connect(Label4, &QLabel::linkActivated, this, &TAboutForm::Label4Click);
    // Left empty here; FormShow fills it in before the box appears.
    VersionLabel = label(QString(), true, this);
    VersionLabel->setAlignment(Qt::AlignCenter);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(AboutText::helpText());
    Memo1->setAccessibleName(tr("Guide to the method"));
    Memo1->setAccessibleDescription(tr("How to learn with this trainer, from the first session on"));
    Memo1->verticalScrollBar()->setAccessibleName(tr("Guide scroll bar"));
    Memo1->verticalScrollBar()->setAccessibleDescription(tr("Scrolls the guide"));
    Button1 = new QPushButton(tr("MP3 Recording"), this);
    Label5 = label(tr("Comments and Bug Reports to:"), false, this);
    Label5->setAlignment(Qt::AlignCenter);
    Image2 = new QLabel(AboutText::reportAddress(), this);
    Image2->setWordWrap(true);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Button1->setAccessibleDescription(tr("How to record sessions as MP3 files"));
    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setAccessibleDescription(tr("Close the about box"));
    // Enter presses OK from elsewhere in the box, but on the focused link eventFilter takes the
    // key first.
    BitBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addWidget(Label4);
    // The version label spans the whole client width, so its centred text stands in the middle.
    layout->addWidget(VersionLabel);
    // The only widget with a stretch factor, so the guide gets the height left over and gives it
    // up when wrapped captions need more lines.
    layout->addWidget(Memo1, 1);
    auto* mp3Row = new QHBoxLayout;
    mp3Row->addStretch();
    mp3Row->addWidget(Button1);
    mp3Row->addStretch();
    layout->addLayout(mp3Row);
    layout->addWidget(Label5);
    layout->addWidget(Image2);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(BitBtn1);
    okRow->addStretch();
    layout->addLayout(okRow);
    setFixedSize(404, 620);  // a dialog border: not resizable

    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Spontaneous show events come from the window system, as when a minimised window is restored.
// They are passed over, so the box is not moved back to the centre after the user has placed it
// elsewhere.
void TAboutForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        FormShow();
        TWindowPlacement::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TAboutForm::FormShow()
{
    VersionText = AboutText::versionText(AboutText::programFileVersion());
    VersionLabel->setText(VersionText);
}

// Acts on the release of the left button and on Space, Return or the keypad's Enter. Returning
// true ends the event there, so Enter on the link does not also go on to the default OK button.
// Everything else goes to QDialog.
bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4Click();
        return true;
    }
    if (watched == Label4 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Label4Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::Label4Click()
{
    // A failure to open the page shows nothing.
    const QUrl url = QUrl::fromLocalFile(HelpPage);
    // The replacement, when given, is called instead of the desktop service, not in addition to
    // it.
    if (Services_.openUrl)
        Services_.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TAboutForm::Button1Click()
{
    emit Mp3RecordingRequested();
}
