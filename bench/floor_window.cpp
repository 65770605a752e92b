// The floor of any Qt program, for bench/run_all.sh to measure the game against: one window the
// size of the title screen's client area with one bold 12 point label and one button, started
// the way the game starts. With VANDROSK_BENCH_FIRST_PAINT set it prints the wall-clock time of
// its first paint and the processor time used by then, through the game's own stamp.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/qt/first_paint_stamp.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ui::FirstPaintStamp stamp(app);

    // The title screen's client area: 7695 x 6540 twips, 15 to a pixel.
    QWidget window;
    window.resize(513, 436);
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* label = new QLabel(QStringLiteral("Vandrosk"), &window);
    QFont bold = label->font();
    bold.setPointSize(12);
    bold.setBold(true);
    label->setFont(bold);
    label->move(104, 8);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(200, 380);
    window.show();
    return QApplication::exec();
}
