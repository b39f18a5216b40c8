#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pardune Morse Trainer");
    QMainWindow window;
    window.setWindowTitle("Dorvane Method CW Trainer - Pardune");
    window.resize(668, 535);
    window.show();
    return app.exec();
}
