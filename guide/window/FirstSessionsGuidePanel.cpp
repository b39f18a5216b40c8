/*
 * Shows the state of a FirstSessionsGuide in a framed panel and passes the learner's choices back
 * to it. The constructor builds the widgets once and wires them; showGuide() then copies the
 * texts, the visibility and the menu tick from the guide. The buttons and the menu action do not
 * change the panel themselves: they call the guide, and the panel follows when the guide emits
 * Changed. The panel keeps no copy of the guide's state, so the guide is the one place to change
 * it.
 */
#include "guide/window/FirstSessionsGuidePanel.h"

#include "guide/FirstSessionsGuide.h"
#include "widgets/AccessibleRoles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wrapped to the window's width, never widening it.
QLabel* paragraph(QWidget* parent)
{
    // The Ignored width policy lets the layout squeeze the label below its text's natural width,
    // and the height-for-width flag then makes it ask for the height the wrapped lines need. Plain
    // text keeps a text from being read as markup.
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

}  // namespace

FirstSessionsGuidePanel::FirstSessionsGuidePanel(FirstSessionsGuide& guide, QWidget* parent)
    : QFrame(parent),
      Guide(guide),
      Heading(paragraph(this)),
      Now(paragraph(this)),
      HideText(paragraph(this)),
      HideButton(new QPushButton(tr("Hide the Text"), this)),
      KeepButton(new QPushButton(tr("Keep Showing It"), this)),
      DismissButton(new QToolButton(this)),
      MenuAction(new QAction(tr("First Sessions &Guide"), this))
{
    setObjectName(QStringLiteral("FirstSessionsGuide"));
    setFrameShape(QFrame::StyledPanel);
    // A shade of the window's own palette, dark or light.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    QFont bold = Heading->font();
    bold.setBold(true);
    Heading->setFont(bold);
    DismissButton->setText(tr("Dismiss"));
    DismissButton->setAutoRaise(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 3, 3, 4);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->addWidget(Heading, 1);
    top->addWidget(DismissButton, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(Now);
    auto* offer = new QHBoxLayout;
    offer->addWidget(HideText, 1);
    offer->addWidget(HideButton, 0, Qt::AlignVCenter);
    offer->addWidget(KeepButton, 0, Qt::AlignVCenter);
    column->addLayout(offer);

    AccessibleRoles::describe(this, tr("First sessions guide"),
                              tr("What to do now in your first sessions, and why"));
    AccessibleRoles::describe(DismissButton, tr("Dismiss the guide"),
                              tr("Puts the guide away; the Help menu shows it again"));
    AccessibleRoles::describe(HideButton, HideButton->text(),
                              tr("Sets Display Delay to Hide: the text shows when the session is over"));
    AccessibleRoles::describe(KeepButton, KeepButton->text(),
                              tr("Keeps the Display Delay chosen; the text shows while it is sent"));
    DismissButton->setToolTip(DismissButton->accessibleDescription());
    HideButton->setToolTip(HideButton->accessibleDescription());
    KeepButton->setToolTip(KeepButton->accessibleDescription());

    MenuAction->setObjectName(QStringLiteral("guideAction"));
    MenuAction->setCheckable(true);
    MenuAction->setToolTip(tr("What to do in your first sessions, above the copy area, while the "
                                  "lesson holds up to %1 characters")
                               .arg(FirstSessionsGuide::GuidedCharacters));
    // The guide is the context object of these connections, so Qt drops them when it is destroyed.
    // The lambdas may use this because the senders are children of the panel.
    connect(MenuAction, &QAction::toggled, &Guide, [this](bool shown) { Guide.setDismissed(!shown); });
    connect(DismissButton, &QToolButton::clicked, &Guide, [this] { Guide.setDismissed(true); });
    connect(HideButton, &QPushButton::clicked, &Guide, &FirstSessionsGuide::chooseHide);
    connect(KeepButton, &QPushButton::clicked, &Guide, &FirstSessionsGuide::keepDisplayDelay);
    connect(&Guide, &FirstSessionsGuide::Changed, this, &FirstSessionsGuidePanel::showGuide);
    // Changed reports later changes only, so the first state is fetched here, once all the widgets
    // exist.
    showGuide();
}

void FirstSessionsGuidePanel::showGuide()
{
    Heading->setText(Guide.heading());
    Now->setText(Guide.text());
    const QString hidden = Guide.hideText();
    HideText->setText(hidden);
    HideText->setVisible(!hidden.isEmpty());
    const bool offered = Guide.offersHide();
    HideButton->setVisible(offered);
    KeepButton->setVisible(offered);
    setVisible(Guide.shown());
    // Without the blocker, setChecked() would emit toggled, and a guide that is merely not shown
    // at the moment would be sent setDismissed(true) as if the learner had unticked it. It lasts
    // to the end of the method.
    const QSignalBlocker quiet(MenuAction);
    MenuAction->setChecked(Guide.shown());
    MenuAction->setEnabled(Guide.guidedLesson());
}
