/*
 * Opens the input dialog and the unit dialog on their own, without a main window, and checks what
 * they hand back for each way of leaving them. Both block until they are closed, so each test
 * first registers its answer with onNextModal and then opens the dialog; the checks inside the
 * answer run while the dialog is up, those after the call see the result. A separate test installs
 * the Chinese texts and reads them back from a message box and a file dialog.
 */
#include "core/qtchinese.h"
#include "core/rainunit.h"
#include "modalanswer.h"
#include "ui/inputdialog.h"
#include "ui/unitdialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace pluvex;

class TstDialogs : public QObject
{
    Q_OBJECT

private slots:
    void inputDialog_data()
    {
        // The first column picks the way out of the dialog, the last is what the caller's variable
        // holds afterwards: the typed " 500 " with both blanks when confirmed, the untouched
        // preset 2000 otherwise.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK keeps blanks") << "ok" << true << " 500 ";
        QTest::newRow("Enter is OK") << "enter" << true << " 500 ";
        QTest::newRow("取消") << "cancel" << false << "2000";
        QTest::newRow("close box") << "close" << false << "2000";
    }

    void inputDialog()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        QFETCH(QString, text);
        onNextModal([how](QWidget *modal) {
            QCOMPARE(modal->windowTitle(), QString("标题"));
            QCOMPARE(modal->size(), QSize(259, 86));
            auto *edit = modal->findChild<QLineEdit *>("EditInput");
            QCOMPARE(edit->text(), QString("2000"));
            // The preset is selected, so typing replaces it.
            QTRY_VERIFY(edit->hasFocus());
            QCOMPARE(edit->selectedText(), QString("2000"));
            QTest::keyClicks(edit, " 500 ");
            // Esc does nothing.
            QTest::keyClick(edit, Qt::Key_Escape);
            QVERIFY(modal->isVisible());
            if (how == "ok")
                modal->findChild<QPushButton *>("ButtonOK")->click();
            else if (how == "enter")
                QTest::keyClick(edit, Qt::Key_Return);
            else if (how == "cancel")
                modal->findChild<QPushButton *>("ButtonCancle")->click();
            else
                modal->close();
        });
        // The variable is preset and result at once, so a cancelled dialog has to leave 2000 in
        // it.
        QString value = "2000";
        QCOMPARE(showInputDialog(nullptr, "标题", "提示", value), confirmed);
        QCOMPARE(value, text);
    }

    // Qt's own dialogs and buttons speak Chinese whatever the system's language.
    void qtTextsInChinese()
    {
        QVERIFY(installQtChineseTexts(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, "标题", "问题", QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("是(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QString("否(&N)"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));

        QFileDialog chooser;
        // The platform's own file dialog has no Qt child widgets; the lookups by object name below
        // need Qt's.
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        const QDialogButtonBox *buttons = chooser.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QString("保存(&S)"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("取消"));
        QCOMPARE(chooser.findChild<QLabel *>("lookInLabel")->text(), QString("查找范围："));
        QCOMPARE(chooser.findChild<QLabel *>("fileNameLabel")->text(), QString("文件名称(&N)："));
    }

    void loadOptionDialog()
    {
        UnitDialog dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(257, 136));
        QCOMPARE(dialog.selectedUnit(), std::optional<quint8>(RainUnitTenthMillimetre));
        onNextModal([](QWidget *modal) {
            // Without a name findChild gives a radio button of the dialog; clicking it has to move
            // the choice from the preset tenths to whole millimetres, which the last check reads
            // after exec().
            modal->findChild<QRadioButton *>()->click();
            // Enter on the radio group and Esc do nothing; Enter on "确定" confirms.
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            QTest::keyClick(modal, Qt::Key_Escape);
            QVERIFY(modal->isVisible());
            auto *ok = modal->findChild<QPushButton *>("Button1");
            // Enter confirms on this button but not on the radio group, so the focus has to move
            // here first.
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedUnit(), std::optional<quint8>(RainUnitMillimetre));
    }
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
