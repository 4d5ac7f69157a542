// The floor of a start: a bare main window with two tree widgets, ended at its first paint.
#include "FirstPaint.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QTreeWidget>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    auto* layout = new QHBoxLayout(client);
    layout->addWidget(new QTreeWidget(client), 1);
    layout->addWidget(new QTreeWidget(client), 3);
    window.setCentralWidget(client);
    window.resize(433, 433);
    FirstPaint probe(window, sinceMain);
    window.show();
    return QApplication::exec();
}
