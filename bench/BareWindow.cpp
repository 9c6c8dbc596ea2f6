// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up and memory: a bare Qt window of the same size with a
// menu bar and one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("Game");
    auto* label = new QLabel("(^^ )");
    label->setFixedSize(265, 264);
    window.setCentralWidget(label);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
