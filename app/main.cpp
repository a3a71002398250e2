#include "core/qtchinese.h"
#include "core/savefile.h"
#include "progress/progresswindow.h"
#include "ui/mainwindow.h"
#include "ui/uitexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Start-up: Qt's own texts in Chinese, the progress window, hidden, then
// the main window; a file named on the command line is loaded once the window is up.
// Closing the main window ends the program; the progress window goes after the main window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pluvex"));
    pluvex::installQtChineseTexts(app);
    pluvex::ProgressWindow progress;
    pluvex::MainWindow window(progress);
    window.show();
    // Rewrites in place that a kill cut short: the user learns where the old contents are, in
    // one message.
    QTimer::singleShot(0, &window, [&window] {
        const QList<pluvex::InterruptedRewrite> rewrites = pluvex::interruptedRewrites();
        if (!rewrites.isEmpty())
            QMessageBox::information(&window, pluvex::texts::infoCaption,
                                     pluvex::interruptedRewritesMessage(rewrites));
    });
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openDataFile(path); });
    }
    return app.exec();
}
