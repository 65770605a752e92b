// The floor of any Qt program, for bench/run_all.sh to measure the game against: one window the
// size of the title screen's client area with one bold 12 point label and one button, started
// the way the game starts. With VANDROSK_BENCH_FIRST_PAINT set it prints the wall-clock time of
// its first paint and the processor time used by then, as the game does.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintStamp : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->isVisible()) {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::fprintf(stderr, "first-paint %lld %lld\n", static_cast<long long>(ns),
                             static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stderr);
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    FirstPaintStamp stamp;
    if (!qEnvironmentVariableIsEmpty("VANDROSK_BENCH_FIRST_PAINT")) app.installEventFilter(&stamp);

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
