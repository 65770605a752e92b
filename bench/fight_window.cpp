// The fight screen on the real window: what a boss fight costs while nobody acts but the boss's
// idle animation, and the memory the game holds after a whole fight. The fight opens as the
// encounter notice opens it; the hero then plays through the same clicks a player makes.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "bench/proc_self.h"
#include "combat/fight_screen.h"
#include "session/game_session.h"
#include "shell/version.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/random.h"
#include "ui/runtime.h"

using bench::cpuSeconds;
using bench::procStatus;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::loadGameFonts();
    ui::ClockRandom random;
    vandrosk::Session<ui::QtHost, ui::Random&> session(random);
    ui::Runtime& runtime = session.runtime;
    ui::QtHost& host = session.host;
    vandrosk::Game& game = session.game;
    vandrosk::GameState& s = game.state;

    // The hero of a new game with the Darkness Sword, at the door of level 2: Captain Chaos. He
    // is given hit points enough to outlast the measurement, then those of a new game.
    s.intVersion = vandrosk::kVersion;
    s.intStr = s.intAtt = s.intDef = 5;
    s.intMyMax = 1000;
    s.intHerbs = 2;
    s.intSwords = 3;
    runtime.dispatch([&] {
        game.Form1.show();
        s.intLevel = 2;
        s.intFighter = 600;
        game.Form1.setEnabled(false);
        game.Form1.hide();
        game.Form3.show();
        s.intBoss = 2;
    });
    host.sync();
    vandrosk::FightControls& c = *game.Form3.peek();

    const int seconds = 10;
    double cpu0 = 0;
    long switches0 = 0;
    auto wall0 = std::chrono::steady_clock::now();
    // One Skip Turn sets the boss's idle animation going; then nobody acts.
    QTimer::singleShot(500, [&] { host.click(c.skip); });
    QTimer::singleShot(1000, [&] {
        cpu0 = cpuSeconds();
        switches0 = procStatus("voluntary_ctxt_switches:");
        wall0 = std::chrono::steady_clock::now();
    });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        std::printf("boss fight, nobody acting: %.2f %% of one core, %.1f wake-ups a second\n",
                    100.0 * (cpuSeconds() - cpu0) / wall,
                    (procStatus("voluntary_ctxt_switches:") - switches0) / wall);
        std::fflush(stdout);
        // Now the hero fights on to the end: attack whenever neither fighter is busy.
        runtime.dispatch([&] { s.intMyCur = s.intMyMax = 15; });
        auto* player = new QTimer(&app);
        QObject::connect(player, &QTimer::timeout, [&] {
            if (runtime.ended()) return;
            // The player reads the death's box and closes it.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!box->buttons().isEmpty()) box->buttons().front()->click();
                return;
            }
            if (game.Form8.visible() || (game.Form3.peek() && c.Command1.visible())) {
                std::printf("fight over (%s); peak RSS after it: %.1f MB\n",
                            game.Form8.visible() ? "the hero died" : "Captain Chaos died",
                            procStatus("VmHWM:") / 1024.0);
                std::fflush(stdout);
                app.quit();
                return;
            }
            if (c.Timer1.enabled() || c.Timer2.enabled() || c.Timer5.enabled()) return;
            host.click(s.intPara == 1 ? c.skip : c.attack);
        });
        player->start(100);
    });
    QTimer::singleShot(600'000, [&] { app.exit(1); });
    const int rc = QApplication::exec();
    return rc;
}
