// The progress window's list of the sessions kept, and the history's tidying:
// chosen sessions deleted, or the whole history started afresh, each asked
// first and each after a copy of the history has been kept beside it.
#include "progress/window/TProgressForm.h"

#include "history/HistoryStore.h"
#include "history/HistoryTidying.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

// The sessions as the chart has them, newest first: a model over the list
// Reload() reads anyway, so thousands of sessions cost no item each.
class SessionListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the points oldest first and turns them round: ids 4, 7, 9 become rows 9, 7, 4. The
    // list is shared until std::reverse() makes rows_ detach, so the caller's order is untouched.
    // The reset also drops the view's selection, which ReloadSessions() has to allow for.
    void setSessions(const QList<HistoryStore::ProgressPoint>& points)
    {
        beginResetModel();
        rows_ = points;
        std::reverse(rows_.begin(), rows_.end());
        endResetModel();
    }
    // value() returns a default point for a row outside the list, where operator[] would be out of
    // bounds.
    qint64 id(int row) const { return rows_.value(row).id; }

    // A valid parent is a cell, and cells have no children in a flat table; hence 0 here and in
    // columnCount().
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The macro marks the titles for translation and leaves them in English; tr() looks them
        // up at each call, so they follow a change of language. The context is TProgressForm's
        // because this class has no Q_OBJECT and so no context of its own. Titles, columnCount()
        // and the switch in data() must agree on the four columns.
        static const char* const Titles[] = {QT_TRANSLATE_NOOP("TProgressForm", "Date"),
                                             QT_TRANSLATE_NOOP("TProgressForm", "Type"),
                                             QT_TRANSLATE_NOOP("TProgressForm", "Characters"),
                                             QT_TRANSLATE_NOOP("TProgressForm", "Accuracy")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return TProgressForm::tr(Titles[section]);
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const HistoryStore::ProgressPoint& p = rows_[index.row()];
        // The two number columns, 2 and 3, are aligned right like their figures; an empty QVariant
        // leaves the others to the view.
        if (role == Qt::TextAlignmentRole)
            return index.column() >= 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return QLocale().toString(p.startedAt, QLocale::ShortFormat);
        case 1:
            return shownMode(p.mode);
        case 2:
            return p.characterCount;
        case 3:
            // The stored accuracy is shown just for a checked session, so an unchecked one cannot
            // be taken for a poor result.
            return p.checked ? TProgressForm::tr("%1 %").arg(QLocale().toString(p.accuracy, 'f', 1))
                             : TProgressForm::tr("not checked");
        }
        return {};
    }

private:
    // The type as the history keeps it ("Random groups"), in the interface's language.
    static QString shownMode(const QString& mode)
    {
        // These are compared with the stored text, so they must stay exactly as the history writes
        // them; the translation is for display alone. A type not listed here is shown as it was
        // stored.
        static const char* const Modes[] = {QT_TRANSLATE_NOOP("TProgressForm", "Random groups"),
                                            QT_TRANSLATE_NOOP("TProgressForm", "Word list"),
                                            QT_TRANSLATE_NOOP("TProgressForm", "Text file")};
        for (const char* known : Modes)
            if (mode == QLatin1String(known))
                return TProgressForm::tr(known);
        return mode;
    }

    QList<HistoryStore::ProgressPoint> rows_;
};

void TProgressForm::BuildSessionsArea(QBoxLayout* column)
{
    SessionsLabel = new QLabel(this);
    SessionsLabel->setObjectName("SessionsLabel");
    SessionsLabel->setWordWrap(true);
    column->addWidget(SessionsLabel);
    SessionModel = new SessionListModel(this);
    SessionTable = new QTableView(this);
    SessionTable->setObjectName("SessionTable");
    SessionTable->setModel(SessionModel);
    SessionTable->verticalHeader()->hide();
    SessionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SessionTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    SessionTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SessionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SessionTable->setTabKeyNavigation(false);
    SessionTable->setAccessibleName(tr("Sessions kept"));
    SessionTable->setAccessibleDescription(tr("Every session kept, newest first; choose rows to delete them"));
    SessionsLabel->setBuddy(SessionTable);
    column->addWidget(SessionTable, 1);

    auto* buttons = new QHBoxLayout;
    DeleteSessionsButton = new QPushButton(tr("&Delete Chosen Sessions..."), this);
    DeleteSessionsButton->setAccessibleDescription(
        tr("Delete the sessions chosen in the list, after a copy of the history is kept (Delete)"));
    StartAfreshButton = new QPushButton(tr("Start History &Afresh..."), this);
    StartAfreshButton->setAccessibleDescription(
        tr("Take every session, drill and sending practice out of the history, after a copy of it is kept"));
    buttons->addWidget(DeleteSessionsButton);
    buttons->addStretch();
    buttons->addWidget(StartAfreshButton);
    column->addLayout(buttons);
    connect(DeleteSessionsButton, &QPushButton::clicked, this, &TProgressForm::DeleteSessionsClick);
    connect(StartAfreshButton, &QPushButton::clicked, this, &TProgressForm::StartAfreshClick);
    // Connected after setModel(), because setModel() gives the view a new selection model and a
    // connection to the earlier one would no longer be heard.
    connect(SessionTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { DeleteSessionsButton->setEnabled(History && History->isOpen() && !chosenSessions().isEmpty()); });
    // The Delete key in the list does what the button does.
    auto* deleteKey = new QAction(SessionTable);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Limits the key to the time when the list itself has the focus, so Delete pressed elsewhere
    // in the window does not reach the sessions.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    SessionTable->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, [this] {
        // The button's state carries the conditions, an open history and a chosen row, so the key
        // follows the same rule as the button.
        if (DeleteSessionsButton->isEnabled())
            DeleteSessionsClick();
    });
}

void TProgressForm::ReloadSessions(const QList<HistoryStore::ProgressPoint>& points)
{
    const bool open = History && History->isOpen();
    SessionModel->setSessions(points);
    SessionsLabel->setText(
        points.isEmpty()
            ? tr("No sessions kept.")
            : tr("The sessions kept, newest first. Choose one or more (Shift and Ctrl choose several) to "
                 "delete them; a copy of the history is kept beside it first."));
    // Set by hand because the model's reset clears the selection without a selectionChanged
    // signal; the handler from BuildSessionsArea() does not run and the button would stay enabled
    // with nothing chosen.
    DeleteSessionsButton->setEnabled(false);
    // Depends on the history being open and not on the list: drills and sending practices can be
    // there to take out even when no session is.
    StartAfreshButton->setEnabled(open);
}

// Gives ids and not rows, since a row's number changes with each new session. selectedRows()
// follows the order of selection; sorting makes the result the same however the rows were picked.
QList<qint64> TProgressForm::chosenSessions() const
{
    QList<qint64> ids;
    for (const QModelIndex& row : SessionTable->selectionModel()->selectedRows())
        ids << SessionModel->id(row.row());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A confirm function given in Services_ answers instead of the message box. In the box No is the
// default button, so pressing Enter at once declines.
bool TProgressForm::confirm(const QString& caption, const QString& text)
{
    if (Services_.confirm)
        return Services_.confirm(this, caption, text);
    return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The ids are taken before the question, so what is deleted is what the question counted. The
// conditions are tested here as well as at the button, because the slot is public and can be
// called without it.
void TProgressForm::DeleteSessionsClick()
{
    const QList<qint64> ids = chosenSessions();
    if (!History || !History->isOpen() || ids.isEmpty())
        return;
    if (!confirm(tr("Delete Sessions"), HistoryTidying::deleteQuestion(int(ids.size()))))
        return;
    const HistoryTidying::Outcome outcome = HistoryTidying(*History).deleteSessions(ids);
    // The window is brought up to date before the message, so the list behind it already shows the
    // outcome.
    Reload();
    showMessage(tr("Delete Sessions"), outcome.text());
}

void TProgressForm::StartAfreshClick()
{
    if (!History || !History->isOpen())
        return;
    // The question names both counts. The sessions come from the model, which already holds them
    // all, and the sending practices from the history, as no list of them is kept here.
    if (!confirm(tr("Start History Afresh"),
                 HistoryTidying::afreshQuestion(SessionModel->rowCount(), int(History->sendingPractices().size()))))
        return;
    const HistoryTidying::Outcome outcome = HistoryTidying(*History).startAfresh();
    Reload();
    showMessage(tr("Start History Afresh"), outcome.text());
}
