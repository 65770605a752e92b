// Vandrosk: the game in real windows.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "session/game_session.h"
#include "shell/version.h"
#include "ui/qt/first_paint_stamp.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/quit_signals.h"
#include "ui/qt/recorder.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"

namespace {

// The game's name and version as the desktop and the command line show them.
void describeApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Vandrosk"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vandrosk::kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANDROSK_APP_ID));
}

// The dice of a test run: one sequence from the seed, whatever the clock says. The game reseeds
// "from the clock" on timer ticks whose number on the real window depends on its timing, so
// those reseeds are left out here: the draws then depend only on what the player does.
class SteadyRandom : public ui::SeededRandom {
  public:
    using SeededRandom::SeededRandom;
    void reseed() override {}
};

struct Options {
    QString recordFile;  // empty: no recording
    bool seeded = false;
    std::uint64_t seed = 0;
};

// --help and --version print and exit; anything else unknown is refused with a message.
Options parseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A single-player, turn-based dungeon fighting game. It takes no options "
                       "besides these and Qt's own (-platform, -style, ...)."));
    parser.addHelpOption();
    parser.addVersionOption();
    // A developer's switch: the session written as a driver script that replays it on virtual
    // time, so that a fault seen in play becomes a test.
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Writes the session to FILE as a script for vandrosk-sim script."),
        QStringLiteral("FILE"));
    parser.addOption(record);
    // A tester's switch: the same dice on every run, so a test on the real window can play a
    // known game.
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Rolls the dice from seed N, the same on every run (for tests)."),
        QStringLiteral("N"));
    parser.addOption(seed);
    parser.process(app);
    Options out;
    if (parser.isSet(record)) out.recordFile = parser.value(record);
    if (parser.isSet(seed)) {
        bool ok = false;
        out.seed = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "vandrosk: --seed takes a whole number\n");
            std::exit(2);
        }
        out.seeded = true;
    }
    return out;
}

// Whether the command line only asks for the help or the version text, which must print without
// a display (no window is opened for them).
bool asksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    describeApplication();
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication console(argc, argv);
        parseCommandLine(console);  // prints and exits
        return 0;
    }
    // The game puts its windows at places of its own (the status panel beside the dungeon),
    // which Wayland does not allow clients to do; under a Wayland session, X11 does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // After Qt took its own options (-platform, -style) out of the arguments.
    const Options options = parseCommandLine(app);
    const QString& recordFile = options.recordFile;
    ui::FirstPaintStamp stamp(app);
    ui::loadGameFonts();
    QApplication::setWindowIcon(ui::SvgCache::instance().icon("icon"));

    std::unique_ptr<ui::Recorder> recorder;
    if (!recordFile.isEmpty()) {
        recorder = std::make_unique<ui::Recorder>(recordFile.toStdString());
        if (!recorder->ok()) {
            std::fprintf(stderr, "vandrosk: cannot write %s\n",
                         recordFile.toLocal8Bit().constData());
            return 2;
        }
    }

    ui::ClockRandom clock;
    SteadyRandom steady(options.seed);
    ui::Random& dice = options.seeded ? static_cast<ui::Random&>(steady) : clock;
    std::unique_ptr<ui::RecordedRandom> recorded;
    if (recorder) recorded = std::make_unique<ui::RecordedRandom>(dice, *recorder);
    ui::Random& random = recorded ? static_cast<ui::Random&>(*recorded) : dice;
    vandrosk::Session<ui::QtHost, ui::Random&> session(random);
    ui::Runtime& runtime = session.runtime;
    ui::QtHost& host = session.host;
    if (recorder) {
        recorder->attach(runtime);
        host.setObserver(recorder.get());
    }
    // Ctrl+C, kill and a desktop logging out end the game as its quit does, so that a recording
    // closes with its checks.
    ui::QuitSignals quitSignals([&](int number) {
        host.endFromOutside([&] {
            if (recorder) recorder->endedBySignal(number);
        });
    });
    session.game.start();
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
