#include "progress/unitprogress.h"
#include "ui/unitpluvex.h"

#include <QApplication>

// Start-up: the progress controller with its hidden window, then the main window. Closing the
// main window ends the program; the controller goes after the main window.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pluvex::TMyProgress progress;
    pluvex::TFormPluvex FormPluvex(progress);
    FormPluvex.show();
    return app.exec();
}
