/*
 * Builds a fixed-size dialog from one table of translatable paragraphs, which is rendered twice:
 * as plain text by ExplanationText and as HTML in the text browser. The constructor fills the
 * status line through SetEncoderFound with the "not found" wording, so it has text before a caller
 * reports a look-up. ExecOver keeps the window to centre on in Over while exec() runs, and
 * showEvent reads it during that call.
 */
#include "recording/window/TMP3RecordingForm.h"

#include <QLabel>
#include <QShowEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The macro only marks the strings for extraction; tr() translates them at each use. Its context
// must stay equal to the class name, or tr() finds no translation.
const char* const Paragraphs[] = {
    QT_TRANSLATE_NOOP("TMP3RecordingForm",
                      "The trainer records sessions to WAV files at all times. To record MP3 files it uses the "
                      "LAME MP3 encoder, a separate library that is not part of the trainer. When the library is "
                      "installed, the trainer finds it when it starts and offers MP3 in the \"Record Audio File\" "
                      "dialog, with MP3 chosen first."),
    QT_TRANSLATE_NOOP("TMP3RecordingForm",
                      "On Debian and Ubuntu, install the package libmp3lame0, for example with "
                      "\"sudo apt install libmp3lame0\", then start the trainer again. Other Linux systems ship "
                      "the same library in their LAME package."),
    QT_TRANSLATE_NOOP("TMP3RecordingForm",
                      "On Windows, place the encoder library lame_enc.dll in the trainer's own folder, beside "
                      "the program, then start the trainer again."),
    QT_TRANSLATE_NOOP("TMP3RecordingForm",
                      "The LAME project and its source are found at https://lame.sourceforge.io."),
    QT_TRANSLATE_NOOP("TMP3RecordingForm",
                      "MP3 recording in this trainer is made with the LAME encoder. Our thanks to the LAME "
                      "developers for their work."),
};

}  // namespace

QString TMP3RecordingForm::ExplanationText()
{
    QStringList lines;
    for (const char* paragraph : Paragraphs)
        lines << tr(paragraph);
    return lines.join(QLatin1Char('\n'));
}

TMP3RecordingForm::TMP3RecordingForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("MP3 Recording Support"));
    // A fixed dialog: no resizing, no help button.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    Label1 = new QLabel(tr("MP3 Support"), this);
    QFont heading = Label1->font();
    heading.setPointSize(heading.pointSize() + 6);
    heading.setBold(true);
    Label1->setFont(heading);

    FoundLabel = new QLabel(this);
    FoundLabel->setWordWrap(true);
    QFont found = FoundLabel->font();
    found.setBold(true);
    FoundLabel->setFont(found);
    SetEncoderFound(false, QString());

    Memo1 = new QTextBrowser(this);
    // Without this the browser would try to load a clicked link as its own document.
    Memo1->setOpenExternalLinks(true);
    QString html;
    for (const char* paragraph : Paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(tr(paragraph).toHtmlEscaped());
    // Done after the escaping, which would otherwise turn the anchor's markup into visible text.
    // The address must match the one in Paragraphs exactly, or it stays unlinked.
    html.replace(QStringLiteral("https://lame.sourceforge.io"),
                 QStringLiteral("<a href=\"https://lame.sourceforge.io\">https://lame.sourceforge.io</a>"));
    Memo1->setHtml(html);
    Memo1->setMinimumSize(460, 340);
    Memo1->setAccessibleName(tr("MP3 recording help"));
    Memo1->setAccessibleDescription(tr("Where the MP3 encoder library comes from and how to install it"));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setDefault(true);
    OKButton->setToolTip(tr("Close this window"));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(FoundLabel);
    layout->addWidget(Memo1, 1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Ties the window to the layout's size hint, so it also follows a status text that wraps to
    // more lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// found wins over problem: with found false and a problem given, the line shows the problem and
// leaves out the library's name.
void TMP3RecordingForm::SetEncoderFound(bool found, const QString& libraryName, const QString& problem)
{
    const QString library = libraryName.isEmpty() ? tr("the LAME encoder library") : libraryName;
    FoundLabel->setText(found ? tr("The encoder library (%1) was found: MP3 recording is offered.")
                                    .arg(library)
                        : !problem.isEmpty()
                            ? tr("The encoder library cannot be used: %1. Only WAV recording is offered.")
                                  .arg(problem)
                            : tr("The encoder library (%1) was not found: only WAV recording is "
                                 "offered.")
                                  .arg(library));
    FoundLabel->setAccessibleName(FoundLabel->text());
}

void TMP3RecordingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for example on restoring a minimised window; the
    // dialog then stays where the user moved it.
    if (event->spontaneous())
        return;
    QWidget* over = Over ? Over : parentWidget() ? parentWidget()->window() : nullptr;
    if (!over || !over->isVisible())
        return;
    // Settles the fixed size first, since the centring below depends on it.
    if (layout())
        layout()->activate();
    // The frame is not known before the first showing; the client size stands for it.
    const QSize frame = frameGeometry().size().expandedTo(size());
    const QRect owner = over->frameGeometry();
    // An owner at x 100, 1000 wide, puts a 500 wide dialog at 100 + 250 = 350; a dialog wider than
    // its owner sticks out equally on both sides.
    move(owner.x() + (owner.width() - frame.width()) / 2, owner.y() + (owner.height() - frame.height()) / 2);
}

int TMP3RecordingForm::ExecOver(QWidget* over)
{
    Over = over;
    const int result = exec();
    // Cleared so that a later plain showing centres on the owner and never reads a window that may
    // be gone.
    Over = nullptr;
    return result;
}
