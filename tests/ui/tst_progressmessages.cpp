#include "controls.h"
#include "modalanswer.h"
#include "progress/progresswindow.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace pluvex;

// A message raised while the progress window shows opens above it, where the user sees it:
// the progress window stays on top of every other window.
class TstProgressMessages : public WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir temp;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(temp.isValid());
        qputenv("TMPDIR", temp.path().toUtf8());
    }

    // No word processor for the report: its message is a transient of the progress window,
    // active and in front of it; once the progress window has gone, messages belong to the
    // main window again.
    void messageDuringTheProgressWindow()
    {
        MainWindow window(progress);
        window.setDocumentShell({[](const QString &) { return false; }, [](const QString &) { return true; }});
        QVERIFY(showAndWait(window));
        onNextModal([](QWidget *input) {
            child<QLineEdit>(*input, "EditInput")->setText("300");
            child<QPushButton>(*input, "ButtonOK")->click();
        });
        child<QPushButton>(window, "ButtonMakeRandomData")->click();
        child<QCheckBox>(window, "CheckBoxOutputDetail")->setChecked(true);

        bool checked = false;
        onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), "打开WORD出错，WORD没有安装或没有正确安装");
            QVERIFY(progress.window()->isVisible());
            QCOMPARE(box->windowHandle()->transientParent(), progress.window()->windowHandle());
            QCOMPARE(QApplication::activeWindow(), box);
            QCOMPARE(QGuiApplication::focusWindow(), box->windowHandle());
            checked = true;
            // The report, written all the same, is offered at the end; here it is let go.
            onNextModal([](QWidget *offer) {
                QCOMPARE(offer->objectName(), QString("FormReportSaving"));
                qobject_cast<QMessageBox *>(offer)->buttons().constLast()->click();
            });
            box->button(QMessageBox::Ok)->click();
        });
        calculate(window);
        QVERIFY(checked);
        QVERIFY(window.document().isCalculated());
        QVERIFY(!progress.window()->isVisible());

        // The same kind of box after the run, from the read-off bar.
        checked = false;
        onNextModal([&](QWidget *modal) {
            QCOMPARE(modal->windowHandle()->transientParent(), window.windowHandle());
            checked = true;
            static_cast<QDialog *>(modal)->accept();
        });
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *edit = child<QLineEdit>(window, "EditReadOff");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "abc");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(checked);
    }
};

QTEST_MAIN(TstProgressMessages)
#include "tst_progressmessages.moc"
