#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("年径流总量控制率计算"));
    window.resize(774, 472);
    window.show();
    return app.exec();
}
