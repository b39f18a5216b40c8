/*
 * Marks widgets with dynamic properties and gives Qt its own accessible interfaces for the marked
 * ones. nameComboBox, makeNotice and makeLink follow one order: install the factory, set the mark,
 * then drop an interface of another class that Qt already holds, so that the next query reads the
 * mark and builds the right one. The describing functions need no factory, as they only write
 * names and descriptions onto the widgets.
 */
#include "widgets/AccessibleRoles.h"

#include "widgets/TRadioGroup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>

namespace {

// The marks sit on the widgets themselves, so the factory keeps no table and a mark goes when its
// widget does.
constexpr const char* NamedProperty = "accessibleLabelled";
constexpr const char* LinkProperty = "accessibleLinkHref";
constexpr const char* NoticeProperty = "accessibleNotice";

// A drop-down list whose name is its accessible name; its value and its one
// child (the pop-up list) are what Qt gives a combo box.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !box()->accessibleName().isEmpty())
            return box()->accessibleName();
        // Reached for Name only when the accessible name is empty; such a box is then named by its
        // current text, which is its value too.
        if (t == QAccessible::Name || t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Must agree with child(): the view is index 0, and null or another object's interface
        // gives -1.
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            // Queued: the pop-up's own event handling must not run inside the call.
            QMetaObject::invokeMethod(box(), [box = box()] {
                // Visibility is read when the queued call runs, not when the action was asked for,
                // so a second action sees what the first one did. With the box as context, the
                // call is dropped if the box is destroyed first.
                if (box->view()->isVisible())
                    box->hidePopup();
                else
                    box->showPopup();
            }, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Reports a label as a link, named by its text unless it has an accessible name. The target is not
// kept here but read from the label's property.
class LinkLabel : public QAccessibleWidget {
public:
    explicit LinkLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Read at each press, so an href set later is followed; the queued call then carries its
        // own copy.
        const QString href = label()->property(LinkProperty).toString();
        QMetaObject::invokeMethod(label(), [l = label(), href] { emit l->linkActivated(href); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A notice: its name is its text.
class NoticeLabel : public QAccessibleWidget {
public:
    explicit NoticeLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        // The text wins even over an accessible name set on the label, so a reader gets what
        // announce() last put there.
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this with the object's class name and then its bases' names, so a subclass of QLabel
// also arrives here as "QLabel". Null leaves the object to the other factories and to Qt's own
// interfaces. The notice mark is tested before the link mark, so a label with both is a notice.
QAccessibleInterface* factory(const QString& key, QObject* object)
{
    if (key == QLatin1String("QLabel") && object->property(NoticeProperty).toBool())
        return new NoticeLabel(static_cast<QLabel*>(object));
    if (key == QLatin1String("QComboBox") && object->property(NamedProperty).toBool())
        return new NamedComboBox(static_cast<QComboBox*>(object));
    // Tested for presence, not content: a label given an empty href still counts as a link.
    if (key == QLatin1String("QLabel") && object->property(LinkProperty).isValid())
        return new LinkLabel(static_cast<QLabel*>(object));
    return nullptr;
}

// An interface Qt made before the object was marked (while it was being
// built) is dropped, so the next query makes ours.
template <typename Ours>
void replaceCached(QObject* object)
{
    // The query itself makes an interface when none is cached. The mark must therefore be set
    // already: the one made is then ours, passes the cast and stays.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(object);
    if (existing && !dynamic_cast<Ours*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

void installFactory()
{
    // A static initialiser runs once, however many widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

namespace AccessibleRoles {

void nameComboBox(QComboBox* box, const QString& name)
{
    installFactory();
    box->setProperty(NamedProperty, true);
    box->setAccessibleName(name);
    box->view()->setAccessibleName(QCoreApplication::translate("AccessibleRoles", "%1 choices").arg(name));
    // A description the view already has is kept. Otherwise the box's description is copied, or
    // its tooltip when that is empty, as they stand now; later changes to them do not reach the
    // view.
    if (box->view()->accessibleDescription().isEmpty())
        box->view()->setAccessibleDescription(box->accessibleDescription().isEmpty() ? box->toolTip()
                                                                                     : box->accessibleDescription());
    replaceCached<NamedComboBox>(box);
}

void makeNotice(QLabel* label)
{
    installFactory();
    label->setProperty(NoticeProperty, true);
    replaceCached<NoticeLabel>(label);
}

void announce(QLabel* notice, const QString& text)
{
    // Qt 6.4 has no announcement event and its AT-SPI bridge drops Alert:
    // a notice that appears is what screen readers speak, so the notice is
    // hidden and shown again with its new text, and its name change sent too.
    notice->hide();
    notice->setText(text);
    notice->setToolTip(text);
    // Sent after setText, so that a reader asking for the name in answer gets the new text.
    QAccessibleEvent named(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    notice->show();
}

// Calling it again only changes the href, since the cached interface is then already a LinkLabel.
void makeLink(QLabel* label, const QString& href)
{
    installFactory();
    label->setProperty(LinkProperty, href);
    replaceCached<LinkLabel>(label);
}

void describe(QWidget* widget, const QString& name, const QString& description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

void describeGroupOf(QWidget* control, const QString& name)
{
    describe(control, name, control->toolTip());
    // Only the direct parent counts; when it is no group box, or there is none, the control alone
    // is described. The tooltip has to be set before the call.
    if (auto* group = qobject_cast<QGroupBox*>(control->parentWidget()))
        describe(group, group->title(), control->toolTip());
}

void describeRadioGroup(TRadioGroup* group)
{
    describe(group, group->title(), group->toolTip());
    // A second call keeps the names the first one set, even if the captions have changed since. A
    // caption "&Slow" gives the name "Slow".
    for (int i = 0; i < group->Count(); ++i) {
        QRadioButton* button = group->Button(i);
        // An item that names itself (the effective speeds) keeps its name.
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(QString(button->text()).remove(QLatin1Char('&')));
        // Unlike the name, the description is overwritten on each call.
        button->setAccessibleDescription(group->toolTip());
    }
}

}  // namespace AccessibleRoles
