/*
 * Builds one modeless help window and fills it with a page from disk, or with a note that the page
 * is missing. ShowFor() finds or makes the window under its owner and hands over to ShowPage(),
 * which loads the page, then shows, places and raises the window. Closing hides the window without
 * deleting it, so the next call uses it again.
 */
#include "help/window/THelpForm.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/TWindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpForm::THelpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(tr("Dorvane Method Trainer Help"));
    setModal(false);
    NoteLabel = new QLabel(this);
    NoteLabel->setWordWrap(true);
    NoteLabel->setTextFormat(Qt::PlainText);
    NoteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Browser = new QTextBrowser(this);
    // Addresses outside the page go to the desktop; the page's own anchors stay here.
    Browser->setOpenExternalLinks(true);
    AccessibleRoles::describe(Browser, tr("Help page"),
                              tr("How to learn with this trainer and what each control does"));
    AccessibleRoles::describe(Browser->verticalScrollBar(), tr("Help page scroll bar"),
                              tr("Scrolls the help page"));
    AccessibleRoles::describe(Browser->horizontalScrollBar(), tr("Help page side scroll bar"),
                              tr("Scrolls the help page sideways"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setAccessibleDescription(tr("Close the help window"));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoteLabel);
    layout->addWidget(Browser, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    // Room for the page's lines at a reading width, well inside a 1024x768 screen.
    resize(640, 600);
}

void THelpForm::ShowPage(const QString& page)
{
    // Native separators are for the note alone; the file check and the URL take the path as given.
    const QString shown = QDir::toNativeSeparators(page);
    if (QFileInfo(page).isFile()) {
        NoteLabel->setText(tr("No web browser opened the help page, so it is shown here (%1).").arg(shown));
        Browser->setSource(QUrl::fromLocalFile(page));
    } else {
        NoteLabel->setText(tr("The help page is not installed: %1 is missing.").arg(shown));
        Browser->clear();
    }
    // Read before show(), which makes it true. A window that is already open keeps the place the
    // user gave it; one that was closed is centred again.
    const bool placed = isVisible();
    show();
    if (!placed)
        TWindowPlacement::centreOnScreen(this);
    raise();
    activateWindow();
}

THelpForm* THelpForm::ShowFor(QWidget* owner, const QString& page)
{
    // The owner is dereferenced, so it must not be null. It becomes the parent of a new form and
    // deletes it; searching direct children only keeps a form that belongs to a nested window from
    // being taken.
    auto* form = owner->findChild<THelpForm*>(QString(), Qt::FindDirectChildrenOnly);
    if (!form)
        form = new THelpForm(owner);
    form->ShowPage(page);
    return form;
}
