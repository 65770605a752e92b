// Vandrosk: the game in real windows.
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>

#include "shell/game.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/recorder.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace {

// For the start-up benchmark only (bench/run_all.sh sets VANDROSK_BENCH_FIRST_PAINT): prints the
// wall-clock time of the first paint of a window, so the script can measure exec to first paint.
class FirstPaintStamp : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->isVisible()) {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                std::fprintf(stderr, "first-paint %lld\n", static_cast<long long>(ns));
                std::fflush(stderr);
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    // The game puts its windows at places of its own (the status panel beside the dungeon),
    // which Wayland does not allow clients to do; under a Wayland session, X11 does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrosk"));
    QApplication::setApplicationVersion(QStringLiteral("1.31"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vandrosk"));
    FirstPaintStamp stamp;
    if (!qEnvironmentVariableIsEmpty("VANDROSK_BENCH_FIRST_PAINT")) app.installEventFilter(&stamp);
    ui::loadGameFonts();
    QApplication::setWindowIcon(ui::SvgCache::instance().icon("icon"));

    // A developer's switch: the session written as a driver script that replays it on virtual
    // time, so that a fault seen in play becomes a test.
    QCommandLineParser parser;
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Writes the session to FILE as a script for vandrosk-sim script."),
        QStringLiteral("FILE"));
    parser.addOption(record);
    parser.process(app);
    std::unique_ptr<ui::Recorder> recorder;
    if (parser.isSet(record)) {
        recorder = std::make_unique<ui::Recorder>(parser.value(record).toStdString());
        if (!recorder->ok()) {
            std::fprintf(stderr, "vandrosk: cannot write %s\n",
                         parser.value(record).toLocal8Bit().constData());
            return 2;
        }
    }

    ui::ClockRandom clock;
    std::unique_ptr<ui::RecordedRandom> recorded;
    if (recorder) recorded = std::make_unique<ui::RecordedRandom>(clock, *recorder);
    ui::Random& random = recorded ? static_cast<ui::Random&>(*recorded) : clock;
    ui::Runtime runtime(random);
    ui::QtHost host(runtime);
    if (recorder) {
        recorder->attach(runtime);
        host.setObserver(recorder.get());
    }
    vandrosk::Game game(runtime);
    game.start();
    host.sync();
    if (runtime.ended()) {
        if (recorder) recorder->finish();
        return 0;
    }
    const int status = QApplication::exec();
    if (recorder) recorder->finish();
    // The game's own ends all leave with status 0.
    return runtime.ended() ? 0 : status;
}
