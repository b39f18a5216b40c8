/*
 * Builds the modal dialog in which the learner's own Morse characters are edited, and carries
 * every change between its widgets and Editor. Showing the dialog loads the definitions from the
 * settings and fills the selector; hiding it saves them. In between, typed text goes straight into
 * Editor, while adding, deleting or selecting goes through Editor first and then redraws the
 * fields from its current definition. The selector's item order has to match Editor's, because
 * combo box indexes are passed to it unchanged.
 */
#include "alphabet/window/TDefineMorseForm.h"

#include "store/TrainerSettings.h"
#include "widgets/AccessibleRoles.h"
#include "widgets/BoldLabel.h"
#include "widgets/TWindowPlacement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The field arrives without a parent and is owned by the new group from here on. Only a combo box
// gets the extra naming call.
QGroupBox* step(const QString& title, const QString& text, const QString& caption, QWidget* field,
                QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    auto* explanation = new QLabel(text, group);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addWidget(boldLabel(caption, group));
    field->setParent(group);
    layout->addWidget(field);
    // The field named by its caption, the step described by the field's hint.
    AccessibleRoles::describeGroupOf(field, caption);
    if (auto* list = qobject_cast<QComboBox*>(field))
        AccessibleRoles::nameComboBox(list, caption);
    return group;
}

QLineEdit* bigEdit(const QString& hint)
{
    auto* edit = new QLineEdit;
    QFont f = edit->font();
    f.setBold(true);
    f.setPixelSize(16);
    edit->setFont(f);
    edit->setToolTip(hint);
    return edit;
}

}  // namespace

TDefineMorseForm::TDefineMorseForm(QWidget* parent)
    : QDialog(parent), Settings_(std::make_unique<TrainerSettings>())
{
    setWindowTitle(tr("Define New Morse Characters"));
    setModal(true);

    // The selector shows a display text as it is typed, before any item bears it.
    DefinedComboBox = new QComboBox;
    DefinedComboBox->setEditable(true);
    // The line edit only displays: its text changes through the selection or setEditText, never by
    // typing.
    DefinedComboBox->lineEdit()->setReadOnly(true);
    DefinedComboBox->setInsertPolicy(QComboBox::NoInsert);
    DefinedComboBox->setToolTip(tr("Select the Morse definition to work on"));
    DisplayEdit = bigEdit(tr("Enter the visual representation of the Morse Character here"));
    DisplayEdit->setMaxLength(MorseDefinitionEditor::MaxDisplayLength);
    ContentEdit = bigEdit(tr("Enter the dots and dashes here to sound out the character here"));

    auto* steps = new QVBoxLayout;
    steps->addWidget(step(tr("Step One"),
                          tr("Select the character you wish to modfy or delete from the dropdown list. "
                             "To create a new character click on the 'New' button"),
                          tr("Select"), DefinedComboBox, this));
    steps->addWidget(step(tr("Step Two"),
                          tr("In the box below type in the characters(s) that you want to see when the "
                             "Morse is generated"),
                          tr("Displayed Character"), DisplayEdit, this));
    steps->addWidget(step(tr("Step Three"),
                          tr("In the box below enter the Morse code for the new character, use minus for "
                             "a dash and full stop (period) for a dot"),
                          tr("Code To Generate (use . and - only)"), ContentEdit, this));
    steps->addStretch();

    NewButton = new QPushButton(tr("New"), this);
    NewButton->setToolTip(tr("Define a new Morse character"));
    // Stays off until FormShow has loaded the definitions and can ask Editor whether another one
    // may be added.
    NewButton->setEnabled(false);
    DeleteButton = new QPushButton(tr("Delete"), this);
    DeleteButton->setToolTip(tr("Delete currently displayed Morse definition"));
    PlayButton = new QPushButton(tr("&Play"), this);
    PlayButton->setToolTip(tr("Listen to the code as it stands"));
    PlayButton->setEnabled(false);
    DoneButton = new QPushButton(tr("Finish"), this);
    DoneButton->setToolTip(tr("Finished defining Morse characters"));
    DoneButton->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(NewButton);
    buttons->addWidget(DeleteButton);
    buttons->addWidget(PlayButton);
    buttons->addStretch();
    buttons->addWidget(DoneButton);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(steps, 1);
    layout->addLayout(buttons);
    // Fixed size: at least the design size, more when the texts need it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // This finds the groups because step() made them children of the dialog.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setMinimumWidth(280);

    // activated and textEdited fire for the user's actions only, so filling the widgets from code
    // does not write back into Editor.
    connect(DefinedComboBox, &QComboBox::activated, this, &TDefineMorseForm::DefinedComboBoxChange);
    connect(DisplayEdit, &QLineEdit::textEdited, this, &TDefineMorseForm::DisplayEditChange);
    connect(ContentEdit, &QLineEdit::textEdited, this, &TDefineMorseForm::ContentEditChange);
    connect(NewButton, &QPushButton::clicked, this, &TDefineMorseForm::NewButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TDefineMorseForm::DeleteButtonClick);
    connect(DoneButton, &QPushButton::clicked, this, &TDefineMorseForm::DoneButtonClick);
    // Sends the text as it stands in the fields; the playing is left to whoever is connected.
    connect(PlayButton, &QPushButton::clicked, this,
            [this] { emit PlayRequested(DisplayEdit->text(), ContentEdit->text()); });
    // textChanged, unlike textEdited, also fires on setText, so Play follows text set by code too.
    connect(ContentEdit, &QLineEdit::textChanged, this, &TDefineMorseForm::ShowPlayable);
}

// Defined here because the header only forward-declares TrainerSettings, and unique_ptr needs the
// complete type to delete it.
TDefineMorseForm::~TDefineMorseForm() = default;

void TDefineMorseForm::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Loading again then would replace edits not yet saved.
    if (!event->spontaneous()) {
        FormShow();
        TWindowPlacement::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TDefineMorseForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        FormHide();
    QDialog::hideEvent(event);
}

void TDefineMorseForm::FormShow()
{
    Editor.Load(*Settings_);
    FillSelector(0);
    NewButton->setEnabled(Editor.NewEnabled());
}

void TDefineMorseForm::FormHide()
{
    // Runs however the dialog is closed, by Finish, Escape or the title bar, so there is no way to
    // leave and discard the edits.
    Editor.Save(*Settings_);
}

void TDefineMorseForm::FillSelector(int selected)
{
    // Keeps the combo box silent while it is emptied and refilled, up to the end of ShowCurrent.
    const QSignalBlocker blocker(DefinedComboBox);
    DefinedComboBox->clear();
    DefinedComboBox->addItems(Editor.DisplayTexts());
    // When Editor refuses the index, the selector shows no item (-1).
    DefinedComboBox->setCurrentIndex(Editor.Select(selected) ? selected : -1);
    ShowCurrent();
}

// The fields show the current definition; with none they are empty and greyed.
void TDefineMorseForm::ShowCurrent()
{
    const int current = Editor.Current();
    const bool any = current >= 0;
    DisplayEdit->setText(any ? Editor.At(current).Display : QString());
    ContentEdit->setText(any ? Editor.At(current).Content : QString());
    DisplayEdit->setEnabled(any);
    ContentEdit->setEnabled(any);
    if (!any)
        DefinedComboBox->setEditText(QString());
    // Needed although textChanged calls it too. Going from no definition to one with ".-", setText
    // fires while the field is still disabled and leaves Play off; only this call, after
    // setEnabled, turns it on.
    ShowPlayable();
}

void TDefineMorseForm::ShowPlayable()
{
    PlayButton->setEnabled(ContentEdit->isEnabled() && !ContentEdit->text().isEmpty());
}

void TDefineMorseForm::DefinedComboBoxChange()
{
    if (Editor.Select(DefinedComboBox->currentIndex()))
        ShowCurrent();
}

void TDefineMorseForm::DisplayEditChange()
{
    if (Editor.Current() < 0)
        return;
    Editor.SetDisplay(DisplayEdit->text());
    // Changes only the text shown in the selector; the items are rebuilt by the next FillSelector.
    DefinedComboBox->setEditText(DisplayEdit->text());
}

void TDefineMorseForm::ContentEditChange()
{
    Editor.SetContent(ContentEdit->text());
}

void TDefineMorseForm::NewButtonClick()
{
    if (!Editor.AddNew())
        return;
    // The new definition is taken to be the last: with three after the addition, index 2 is
    // selected.
    FillSelector(Editor.Count() - 1);
    NewButton->setEnabled(Editor.NewEnabled());
}

void TDefineMorseForm::DeleteButtonClick()
{
    Editor.Remove(DefinedComboBox->currentIndex());
    // Goes back to the first definition, whichever was deleted.
    FillSelector(0);
    NewButton->setEnabled(Editor.NewEnabled());
}

void TDefineMorseForm::DoneButtonClick()
{
    // Closing hides the dialog, and hideEvent then does the saving.
    accept();
}
