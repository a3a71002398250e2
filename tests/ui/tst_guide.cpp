// The user guide: F1 opens it at the chapter of every window of the program, modal ones
// included; the link under the commands opens it; 关于 names the version, the licences and the
// guideline; every picture and chapter the guide names is there.
#include "controls.h"
#include "modalanswer.h"
#include "stationfiles.h"
#include "ui/guidewindow.h"
#include "ui/helpkey.h"
#include "ui/mainwindow.h"
#include "ui/yearstudydialog.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

using namespace pluvex;

namespace {

// Stops the whole test program when the resource is missing, so callers can rely on getting the
// real text and need no check of their own.
QString guideHtml()
{
    QFile file(QStringLiteral(":/guide/guide.html"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no guide in the resources");
    return QString::fromUtf8(file.readAll());
}

// Collects what the first pair of parentheses caught in each match, in text order and with
// duplicates kept. The pattern therefore needs such a pair: the anchor pattern turns <a
// name="files" into files.
QStringList matches(const QString &text, const char *pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QLatin1String(pattern)).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

} // namespace

// Presses F1 in the windows of the program and compares the fragment of the guide's address with
// the chapter expected there. The two static helpers cover the two cases: a window that does not
// block, where the key can be sent directly, and a modal dialog, where it has to be sent from
// inside the answer to that dialog.
class TstGuide : public WindowTest
{
    Q_OBJECT

    // F1 on `widget`, then the guide at `chapter`: shown, in front, and closed again.
    static void pressF1On(QWidget *widget, MainWindow &window, const QString &chapter)
    {
        QTest::keyClick(widget, Qt::Key_F1);
        GuideWindow *guide = window.help()->guide();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        // The fragment is the part of the address after '#', so the chapter "years" stands for an
        // address ending in #years, and an empty chapter for one without a fragment.
        QCOMPARE(guide->browser()->source().fragment(), chapter);
        // Closed so that the visibility check of the next call proves a new opening and not a
        // guide left over from this one.
        guide->close();
    }

    // F1 inside the next modal dialog: the guide opens modal over it, usable in front of it,
    // and is closed; then the dialog, in front again, is answered by `answer`.
    static void pressF1InModal(MainWindow &window, const QString &chapter, const std::function<void(QWidget *)> &answer)
    {
        // The answer runs after this function has returned, so chapter and answer are captured by
        // value; the window is captured by reference and has to outlive the dialog.
        onNextModal([&window, chapter, answer](QWidget *modal) {
            // A dialog without a focused child receives the key itself.
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_F1);
            GuideWindow *guide = window.help()->guide();
            QVERIFY(guide);
            QTRY_VERIFY(guide->isVisible());
            // While a modal dialog is up, a modeless guide would be shown but could not be used,
            // hence the application-wide modality here.
            QCOMPARE(guide->windowModality(), Qt::ApplicationModal);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(guide));
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(guide));
            QCOMPARE(guide->browser()->source().fragment(), chapter);
            guide->close();
            QTRY_COMPARE(QApplication::activeModalWidget(), modal);
            // The window manager gives the dialog its activation back; offscreen, the test does.
            modal->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), modal);
            answer(modal);
        });
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init() { forgetSettings(); }

    void everyPictureAndChapterIsThere()
    {
        const QString html = guideHtml();
        const QStringList pictures = matches(html, "<img src=\"([^\"]+)\"");
        // Guards the loop below: if the pattern no longer matched the guide's markup, the list
        // would be empty and the loop would pass without checking a picture.
        QVERIFY(pictures.size() >= 5);
        for (const QString &picture : pictures)
            QVERIFY2(!QImage(":/guide/" + picture).isNull(), qPrintable(picture));
        const QStringList anchors = matches(html, "<a name=\"([^\"]+)\"");
        // The '#' directly after the quote limits this to links within the guide; each needs an
        // anchor of the same name.
        for (const QString &link : matches(html, "<a href=\"#([^\"]+)\""))
            QVERIFY2(anchors.contains(link), qPrintable(link));
        // These are names of windows, not of chapters: guideChapter() translates them, and its
        // answer has to be an anchor in the guide, or F1 would lead nowhere.
        for (const char *window : {"FormPluvex", "FormLoadDataOption", "StationDialog", "FormInput", "FormProgress",
                                   "FormVolume", "FormYears", "FormAbout"}) {
            const QString chapter = guideChapter(window);
            QVERIFY2(anchors.contains(chapter), window);
        }
    }

    void f1OnEveryWindow()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        CHECKED(pressF1On(child<QWidget>(window, "StringGrid1"), window, "window"));

        // The unit question, the file chooser, and the random data's input.
        const QString rain = writeTestFile(dir, "rain.txt", "3\n5\n8\n12\n");
        // The answers nest in the order in which the dialogs appear. The chooser's answer
        // registers the one for the unit question before it accepts the file, because accepting is
        // what brings the question up.
        pressF1InModal(window, "files", [&window, rain](QWidget *chooser) {
            pressF1InModal(window, "plain-files",
                           [](QWidget *options) { child<QPushButton>(*options, "Button1")->click(); });
            acceptFile(chooser, rain);
        });
        child<QPushButton>(window, "buttonLoadData")->click();
        // The load may go on after the click has returned; the button being enabled again marks
        // its end.
        QTRY_VERIFY(child<QPushButton>(window, "buttonLoadData")->isEnabled());
        QVERIFY(!window.document().series().isEmpty());
        pressF1InModal(window, "test-data", [](QWidget *input) { static_cast<QDialog *>(input)->reject(); });
        child<QPushButton>(window, "ButtonMakeRandomData")->click();

        // The progress window, the error box and the chart's dialogs.
        progress.start(10);
        // The progress window is started by hand, without a calculation, so that it stays up long
        // enough to receive the key.
        CHECKED(pressF1On(progress.window(), window, "calculate"));
        progress.hide();
        calculate(window);
        child<QAction>(window, "MenuVolume")->trigger();
        auto *volume = child<QWidget>(window, "FormVolume");
        QVERIFY(QTest::qWaitForWindowExposed(volume));
        CHECKED(pressF1On(volume, window, "volume"));
        // The data came from a plain text file, so the years command answers with a message box
        // instead of its window. That box has no chapter, and the guide opens without a fragment.
        pressF1InModal(window, "", [](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click(); });
        child<QAction>(window, "MenuYears")->trigger();
        QVERIFY(!window.yearStudy());
    }

    void f1InTheStationDialogAndTheYears()
    {
        const QString stations = dir.filePath("stations");
        QDir().mkpath(stations);
        writeBytes(stations + "/SURF_CLI_CHN_MUL_DAY-PRE-13011-198101.TXT", generatedStationYears("54511", 1981, 2015, 5));
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        // The last argument registers the answer to the station dialog. Inside it the answer to
        // the quality summary is registered before accept(), since that message follows the
        // accepted dialog.
        loadRainfallFile(window, stations, 0, [&window] {
            pressF1InModal(window, "station-data", [](QWidget *modal) {
                onNextModal([](QWidget *quality) { qobject_cast<QMessageBox *>(quality)->button(QMessageBox::Ok)->click(); });
                static_cast<QDialog *>(modal)->accept();
            });
        });
        // The years window needs station data, so the test waits for them to reach the document
        // before it calculates.
        QTRY_VERIFY(window.document().stationData());
        calculate(window);
        child<QAction>(window, "MenuYears")->trigger();
        QVERIFY(window.yearStudy());
        QVERIFY(QTest::qWaitForWindowExposed(window.yearStudy()));
        CHECKED(pressF1On(window.yearStudy(), window, "years"));
    }

    void linkAndAbout()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *link = child<QLabel>(window, "LabelVIsitWebsite");
        QCOMPARE(link->text(), QString("使用说明（F1）"));
        QTest::mouseClick(link, Qt::LeftButton);
        GuideWindow *guide = window.help()->guide();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        // Opened from the main window with no dialog in the way, the guide leaves the program
        // usable, unlike the modal one of pressF1InModal().
        QVERIFY(!guide->isModal());
        QVERIFY(guide->browser()->toPlainText().contains("年径流总量控制率计算 使用说明"));

        QString about;
        onNextModal([&about](QWidget *box) {
            about = qobject_cast<QMessageBox *>(box)->text();
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
        child<QPushButton>(*guide, "ButtonAbout")->click();
        // The text was copied inside the answer, before the click that closes the box, and can be
        // searched here although the box is gone.
        for (const char *part : {"Ver:2.02", "GPL-3.0-or-later", "LGPL-3.0", "Qt Charts", "海绵城市建设技术指南", "附录2"})
            QVERIFY2(about.contains(QString::fromUtf8(part)), part);
        guide->close();

        // The version under the commands opens the same box.
        bool shown = false;
        // The object name tells the about box from another dialog; the flag carries the finding
        // out of the answer, to be checked after the click.
        onNextModal([&shown](QWidget *box) {
            shown = box->objectName() == "FormAbout";
            static_cast<QDialog *>(box)->accept();
        });
        QTest::mouseClick(child<QLabel>(window, "LabelVersion"), Qt::LeftButton);
        QVERIFY(shown);
    }
};

QTEST_MAIN(TstGuide)
#include "tst_guide.moc"
