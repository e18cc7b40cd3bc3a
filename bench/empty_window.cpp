// The yardstick: the least that a Qt program with Chinese text can cost.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application{argc, argv};
    QMainWindow window;
    window.menuBar()->addMenu("文件");
    window.show();
    return QApplication::exec();
}
