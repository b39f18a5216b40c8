// Sending practice: the menu item and toolbar button, and the window.
#include "app/TDorvaneMainForm.h"

#include "app/TSendingPracticeForm.h"
#include "keying/MorseCodebook.h"
#include "platform/SerialKeyInput.h"
#include "progress/SessionJournal.h"
#include "rig/RigKeying.h"
#include "session/LessonSession.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

// A key lever over its base.
QIcon keyIcon()
{
    QPixmap pixmap(32, 32);
    // A new pixmap starts with undefined pixels, so it is cleared before the shapes are drawn,
    // which leaves the icon see-through around them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(150, 110, 60));
    painter.drawRoundedRect(3, 22, 26, 7, 2, 2);
    painter.setBrush(QColor(90, 90, 100));
    painter.drawRect(6, 15, 20, 4);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(QPointF(24, 12), 5, 4);
    return QIcon(pixmap);
}

}  // namespace

// Runs once the toolbar and the Check Copy action exist: the first gets a button here, the second
// decides whether Send It Back can be chosen.
void TDorvaneMainForm::ConnectSending()
{
    QMenu* menu = menuBar()->findChild<QMenu*>(QStringLiteral("ProgressMenu"));
    if (!menu)
        menu = menuBar()->addMenu(QStringLiteral("&Progress"));
    SendingPractice1 = menu->addAction(keyIcon(), QStringLiteral("Sending Practice"));
    SendingPractice1->setObjectName(QStringLiteral("SendingPractice1"));
    SendingPractice1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    SendingPractice1->setShortcutContext(Qt::WindowShortcut);
    SendingPractice1->setToolTip(QStringLiteral("Key with a straight key, a paddle or the keyboard and see how you send"));
    ToolBar1->addAction(SendingPractice1);
    // The toolbar hands back a plain widget, so the button is sized and named only if the cast
    // succeeds. The shortcut is added to the description because the tooltip text leaves it out.
    if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(SendingPractice1))) {
        button->setMinimumSize(48, 52);
        button->setAccessibleName(QStringLiteral("Sending Practice"));
        button->setAccessibleDescription(SendingPractice1->toolTip() + QStringLiteral(" (Ctrl+K)"));
    }
    connect(SendingPractice1, &QAction::triggered, this, &TDorvaneMainForm::SendingPractice1Click);

    SendItBack1 = menu->addAction(QStringLiteral("Send It Back"));
    SendItBack1->setObjectName(QStringLiteral("SendItBack1"));
    SendItBack1->setToolTip(QStringLiteral("Key the session's text back and have it scored as a copy is"));
    // Without a Check Copy action this stays disabled, as nothing below would enable it later.
    SendItBack1->setEnabled(CheckCopy1 && CheckCopy1->isEnabled());
    // The signal comes for any change to the action, its text or icon included, so the state is
    // read afresh each time.
    if (CheckCopy1)
        connect(CheckCopy1, &QAction::changed, this, [this] { SendItBack1->setEnabled(CheckCopy1->isEnabled()); });
    connect(SendItBack1, &QAction::triggered, this, &TDorvaneMainForm::SendItBack1Click);
    // Sending practice reads and keys the rig port: it goes before the port
    // closes, its reading thread stopped and its lines dropped.
    connect(&trainer_.rigKeying(), &RigKeying::PortClosing, this, [this] {
        delete SendingPracticeForm;
        SendingPracticeForm = nullptr;
    });
}

void TDorvaneMainForm::SendItBack1Click()
{
    const std::optional<SessionRecord>& ended = trainer_.journal().lastSession();
    if (!ended)
        return;
    // Called for its effect on the pointer too: the window exists afterwards, so the next line can
    // use it.
    SendingPractice1Click();
    SendingPracticeForm->SendBack(ended->sentText);
}

// The window is built on the first click and kept. Table, port and services are handed over only
// then; later clicks just bring it forward, until the port closes and the pointer is cleared.
void TDorvaneMainForm::SendingPractice1Click()
{
    if (!SendingPracticeForm) {
        // A copy, so the defaults filled in below stay out of the trainer's own services; a
        // service already set there is kept.
        TSendingPracticeForm::Services services = trainer_.services().sending;
        if (!services.practiceEnded)
            services.practiceEnded = [journal = &trainer_.journal()](const TSendingPracticeForm::PracticeSummary& p) {
                journal->keepSendingPractice(p);
            };
        if (!services.serialKeys) {
            // The key is read on the rig port, opened at start.
            services.serialKeys = [this]() -> std::unique_ptr<Keying::KeyEdgeSource> {
                // The port is asked for at each call rather than captured, since it may have
                // closed since; null means there is no key to read.
                RigPort* port = trainer_.rigKeying().port();
                if (!port || !port->IsValid())
                    return nullptr;
                return std::make_unique<SerialKeyInput>(port->NativeHandle());
            };
        }
        SendingPracticeForm =
            new TSendingPracticeForm(trainer_.settings(), MorseCodebook::forTable(trainer_.session().characterTable()),
                                     trainer_.rigKeying().port(), services, this);
    }
    SendingPracticeForm->show();
    // Showing a window that is already visible does not lift it above others or give it the
    // keyboard, hence the two further calls.
    SendingPracticeForm->raise();
    SendingPracticeForm->activateWindow();
}
