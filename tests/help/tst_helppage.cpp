// The help page: in the desktop's browser when it opens one, else in the
// program's own window, which says why (or that the page is missing); from
// the Help menu, F1 and the about box's link alike. It is the page of the
// interface's language, the English one when that language has none.
#include "about/AboutText.h"
#include "about/window/TAboutForm.h"
#include "common/MainWindowTestSupport.h"
#include "common/TranslatorTestSupport.h"
#include "help/HelpPageOpener.h"
#include "help/window/THelpForm.h"
#include "language/InterfaceLanguage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

using namespace MainWindowTest;

namespace {

// The page the build copies beside the program.
QString shippedPage()
{
    return AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR));
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
    void pageOfTheInterfaceLanguage_data();
    void pageOfTheInterfaceLanguage();
    void translatedPagesHoldEverySection_data();
    void translatedPagesHoldEverySection();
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

void HelpPageTest::pageOfTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("choice");  // the stored language choice
    QTest::addColumn<QString>("page");    // the file chosen in the shipped data folder
    QTest::addColumn<QString>("title");   // the help window's, as shown
    QTest::addColumn<QString>("heading");  // one of the page's, as shown
    QTest::newRow("German") << "de" << "index.de.html" << "Hilfe zu Dorvane Method Trainer" << "Ihre erste Übung";
    QTest::newRow("Spanish") << "es" << "index.es.html" << "Ayuda de Dorvane Method Trainer" << "Su primera sesión";
    QTest::newRow("English") << "en" << "index.html" << "Dorvane Method Trainer Help" << "Your first session";
    QTest::newRow("no page of its own: English") << "pseudo" << "index.html" << "" << "Your first session";
}

void HelpPageTest::pageOfTheInterfaceLanguage()
{
    QFETCH(QString, choice);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    InterfaceLanguage::install(*QCoreApplication::instance(), choice,
                               QStringLiteral(DORVANE_BINARY_DIR "/translations"));
    const QString chosen = shippedPage();
    QCOMPARE(QFileInfo(chosen).fileName(), page);
    QVERIFY2(QFile::exists(chosen), qPrintable(chosen));
    {
        QWidget owner;
        THelpForm* form = THelpForm::ShowFor(&owner, chosen);
        if (!title.isEmpty())
            QCOMPARE(form->windowTitle(), title);
        QVERIFY2(form->Browser->toPlainText().contains(heading), qPrintable(heading));
    }
    // A data folder with the English page only: that one is shown.
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath("help"));
    const QString english = data.filePath("help/index.html");
    QVERIFY(QFile::copy(QStringLiteral(DORVANE_BINARY_DIR "/help/index.html"), english));
    QCOMPARE(AboutText::helpPagePath(data.path()), english);

    TranslatorTest::removeTranslators();
    QLocale::setDefault(QLocale::system());
}

void HelpPageTest::translatedPagesHoldEverySection_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

void HelpPageTest::translatedPagesHoldEverySection()
{
    // A section added to the English page and not to a translation shows up
    // here: the pages have the same elements, in the same numbers.
    QFETCH(QString, language);
    const QString english = readAll(AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR), QString()));
    const QString translated = readAll(AboutText::helpPagePath(QStringLiteral(DORVANE_BINARY_DIR), language));
    QVERIFY(!english.isEmpty() && !translated.isEmpty());
    QVERIFY(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    for (const char* tag : {"h1", "h2", "p", "ol", "li", "dl", "dt", "dd", "table", "tr", "b", "code"}) {
        const QRegularExpression element(QStringLiteral("<%1[ >]").arg(QLatin1String(tag)));
        QVERIFY2(translated.count(element) == english.count(element), tag);
    }
}

QTEST_MAIN(HelpPageTest)
#include "tst_helppage.moc"
