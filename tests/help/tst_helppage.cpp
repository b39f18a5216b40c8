// The help page: in the desktop's browser when it opens one, else in the
// program's own window, which says why (or that the page is missing); from
// the Help menu, F1 and the about box's link alike.
#include "about/AboutText.h"
#include "about/window/TAboutForm.h"
#include "common/MainWindowTestSupport.h"
#include "help/HelpPageOpener.h"
#include "help/window/THelpForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// The page the build copies beside the program.
QString shippedPage()
{
    return AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR));
}

}  // namespace

class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        wipeConfig();
        recordMessageBoxes();
    }
    void shownInTheProgramWhenNoBrowserOpensIt_data();
    void shownInTheProgramWhenNoBrowserOpensIt();
    void windowShowsThePageOrSaysItIsMissing();
    void helpMenuF1AndTheAboutLinkReachIt();
};

void HelpPageTest::shownInTheProgramWhenNoBrowserOpensIt_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<bool>("browserOpens");
    QTest::addColumn<int>("asked");  // how often the desktop was asked
    QTest::addColumn<bool>("inProgram");
    QTest::newRow("a browser opens it") << true << true << 1 << false;
    QTest::newRow("no browser or launcher") << true << false << 1 << true;
    QTest::newRow("the page is missing") << false << true << 0 << true;
}

void HelpPageTest::shownInTheProgramWhenNoBrowserOpensIt()
{
    QFETCH(bool, pageThere);
    QFETCH(bool, browserOpens);
    QFETCH(int, asked);
    QFETCH(bool, inProgram);
    const QString page = pageThere ? shippedPage() : QStringLiteral(DORVANE_BINARY_DIR "/no-such-folder/index.html");
    QVERIFY(QFile::exists(page) == pageThere);
    QList<QUrl> opened;
    HelpPageOpener opener(page, [&](const QUrl& url) {
        opened << url;
        return browserOpens;
    });
    QSignalSpy shown(&opener, &HelpPageOpener::ShowInProgram);
    opener.open();
    QCOMPARE(opened.size(), asked);
    if (asked)
        QCOMPARE(opened.first(), QUrl::fromLocalFile(page));
    QCOMPARE(shown.size(), inProgram ? 1 : 0);
    if (inProgram)
        QCOMPARE(shown.first().first().toString(), page);
}

void HelpPageTest::windowShowsThePageOrSaysItIsMissing()
{
    QWidget owner;
    THelpForm* form = THelpForm::ShowFor(&owner, shippedPage());
    QVERIFY(form->isVisible());
    QVERIFY(!form->isModal());
    QCOMPARE(form->windowTitle(), QString("Dorvane Method Trainer Help"));
    QVERIFY(form->NoteLabel->text().startsWith("No web browser opened the help page"));
    const QString shown = form->Browser->toPlainText();
    for (const char* words : {"Your first session", "90", "Hide", "Check Copy", "Keys"})
        QVERIFY2(shown.contains(QLatin1String(words)), words);
    // It fits a 1024x768 screen with room for its frame.
    QVERIFY(form->frameGeometry().width() <= 1024 && form->frameGeometry().height() <= 740);
    // Asked again, the same window comes back; Esc closes it.
    QCOMPARE(THelpForm::ShowFor(&owner, shippedPage()), form);
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());

    THelpForm::ShowFor(&owner, QStringLiteral("/no/such/help/index.html"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->NoteLabel->text(), QString("The help page is not installed: /no/such/help/index.html is missing."));
    QVERIFY(form->Browser->toPlainText().isEmpty());
    form->CloseButton->click();
    QVERIFY(!form->isVisible());
}

void HelpPageTest::helpMenuF1AndTheAboutLinkReachIt()
{
    int asked = 0;
    services().openHelpPage = [&](const QUrl&) {
        ++asked;
        return true;
    };
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    const QString page = w.trainer->helpPage().page();
    QCOMPARE(page, AboutText::helpPagePath(QCoreApplication::applicationDirPath()));
    QCOMPARE(w->HelpAction->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(w->HelpMenu->actions().contains(w->About1));
    QTest::keyClick(w.form.get(), Qt::Key_F1);
    auto* form = w->findChild<THelpForm*>();
    QVERIFY(form && form->isVisible());
    // The tests' folder holds no help page: the window names the file it looked for.
    QVERIFY2(form->NoteLabel->text().contains(QDir::toNativeSeparators(page)), qPrintable(form->NoteLabel->text()));
    form->close();

    // The about box's link goes the same way.
    TAboutForm* about = w->aboutForm();
    about->Label4Click();
    QVERIFY(form->isVisible());
    QCOMPARE(w->findChildren<THelpForm*>().size(), 1);
    // A missing page is not handed to the desktop.
    QCOMPARE(asked, 0);
    services().openHelpPage = {};
}

QTEST_MAIN(HelpPageTest)
#include "tst_helppage.moc"
