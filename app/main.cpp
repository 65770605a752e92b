// Vandrosk: the game in real windows.
#include <QApplication>

#include "shell/game.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"
#include "ui/runtime.h"

int main(int argc, char* argv[]) {
    // The game puts its windows at places of its own (the status panel beside the dungeon),
    // which Wayland does not allow clients to do; under a Wayland session, X11 does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrosk"));
    QApplication::setApplicationVersion(QStringLiteral("1.31"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vandrosk"));
    ui::loadGameFonts();
    QApplication::setWindowIcon(ui::SvgCache::instance().icon("icon"));

    ui::ClockRandom random;
    ui::Runtime runtime(random);
    ui::QtHost host(runtime);
    vandrosk::Game game(runtime);
    game.start();
    host.sync();
    if (runtime.ended()) return 0;
    const int status = QApplication::exec();
    // The game's own ends all leave with status 0.
    return runtime.ended() ? 0 : status;
}
