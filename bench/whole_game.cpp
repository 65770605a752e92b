// A whole game on the real window, the same every run, and the game's memory at each point of
// it: the title, outfitting, the dungeon (the status panel opened and closed), a fight, the
// game-over screen, the Hydra, level 2, and the dungeon after ten fights.
//
// The game starts as the game's own main() starts it and is played through the player's
// clicks and keys on the Qt host. Its random numbers are given: each action queues the draws
// it makes (a step that meets nothing, a step that meets a chosen monster, a hit of the hero
// that the monster answers with a miss), so the run meets the same monsters and finds, in the
// same order, whatever the timing. The hero dies once in his first fight (skipping his turns)
// and continues; he then walks to the door, kills the Hydra, and fights five monsters of level 2.
//
// Prints two lines per point: `point NAME PEAK_KB RSS_KB`, the peak resident memory since the
// previous point (the high-water mark is reset at each point through /proc/self/clear_refs) and
// the resident memory at the point; and `holds NAME ...`, what that resident memory is (kB), with
// the pictures' pixels kept (part of the heap; kB and how many). Exit
// status 1 when the game does not reach a point in time.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "bench/proc_self.h"
#include "session/game_session.h"
#include "ui/qt/game_fonts.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/svg_cache.h"
#include "ui/random.h"
#include "ui/runtime.h"

namespace {

// The draws each action makes, given before it; anything else from a fixed sequence that no
// reseed disturbs (the fight monitor reseeds on every tick, and ticks follow real time).
class GivenRandom : public ui::Random {
  public:
    void give(std::initializer_list<double> values) { queue_.assign(values); }
    bool drawn() const { return queue_.empty(); }
    double next() override {
        if (queue_.empty()) return rest_.next();
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    void reseed() override {}

  private:
    std::deque<double> queue_;
    ui::SeededRandom rest_{17};
};

// Runs the event loop until `done` holds; gives up on the whole run after `seconds`.
void until(const std::function<bool()>& done, const char* what, int seconds = 60) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
        if (clock.elapsed() > seconds * 1000) {
            std::printf("whole game: no %s after %d s\n", what, seconds);
            std::exit(1);
        }
    });
    poll.start(5);
    if (!done()) loop.exec();
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the resident memory is, in kB: the heap and other private memory, the window buffers
// shared with the X server, the fonts, the libraries and the game's own binary.
void holds(const char* name) {
    std::ifstream in("/proc/self/smaps");
    std::string line, mapping;
    long heap = 0, buffers = 0, fonts = 0, libraries = 0, game = 0;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    while (std::getline(in, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < line.find(' ')) {
            // "start-end perms offset dev inode   path"
            std::istringstream fields(line);
            std::string skip;
            fields >> skip >> skip >> skip >> skip >> skip;
            std::getline(fields >> std::ws, mapping);
            continue;
        }
        if (line.rfind("Rss:", 0) != 0) continue;
        const long kb = std::atol(line.c_str() + 4);
        if (mapping.find("memfd:") != std::string::npos ||
            mapping.find("SYSV") != std::string::npos)
            buffers += kb;
        else if (mapping.find("/fonts/") != std::string::npos)
            fonts += kb;
        else if (mapping.find(".so") != std::string::npos)
            libraries += kb;
        else if (mapping == self)
            game += kb;
        else
            heap += kb;
    }
    std::printf(
        "holds %s heap %ld buffers %ld fonts %ld libraries %ld binary %ld pictures %zu %zu\n", name,
        heap, buffers, fonts, libraries, game, ui::SvgCache::instance().bytes() / 1024,
        ui::SvgCache::instance().size());
}

// A point of the game: its screens painted, the memory read, the high-water mark reset. With
// VANDROSK_BENCH_SHOTS=DIR the screen as the X server shows it is saved as DIR/NAME.png, to look
// at what each point shows, and the memory map as DIR/NAME.smaps (the figures of such a run count
// the screen grab too).
void point(const char* name) {
    settle(500);
    const QString shots = qEnvironmentVariable("VANDROSK_BENCH_SHOTS");
    if (!shots.isEmpty()) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') +
                                                             QLatin1String(name) + ".png");
        std::ifstream map("/proc/self/smaps");
        std::ofstream(shots.toStdString() + '/' + name + ".smaps") << map.rdbuf();
    }
    std::printf("point %s %ld %ld\n", name, bench::procStatus("VmHWM:"),
                bench::procStatus("VmRSS:"));
    holds(name);
    std::fflush(stdout);
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vandrosk"));
    // As the game's main() dresses the application.
    ui::loadGameFonts();
    QApplication::setWindowIcon(ui::SvgCache::instance().icon("icon"));

    GivenRandom random;
    vandrosk::Session<ui::QtHost, GivenRandom&> session(random);
    ui::QtHost& host = session.host;
    vandrosk::Game& game = session.game;
    vandrosk::GameState& s = game.state;

    // The player reads each message box ("O well, you died...") and closes it.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (!box->buttons().isEmpty()) box->buttons().front()->click();
    });
    reader.start(100);

    game.start();
    host.sync();
    until([&] { return game.Form5.visible(); }, "title screen");
    point("title");

    host.click(game.Form5.ui().mnuNew);
    until([&] { return game.Form6.visible(); }, "outfitting screen");
    point("outfitting");

    // The Colossus Blade ($1000) and five hit points ($250), then Start Game.
    vandrosk::OutfitControls& shop = game.Form6.ui();
    host.click(shop.Option1[3]);
    for (int i = 0; i < 5; ++i)
        host.click(shop.plushp);
    until([&] { return s.intCash == 0; }, "purchase");
    host.click(shop.sendinginfo);
    until([&] { return game.Form1.visible() && !game.Form6.visible(); }, "dungeon");
    // The status panel over the status icon, then away over the floor.
    host.mouseMove(game.Form1.ui().Image10);
    until([&] { return game.Form4.visible(); }, "status panel");
    settle(300);
    host.mouseMove(game.Form1);
    until([&] { return !game.Form4.isOpen(); }, "status panel closing");
    point("dungeon");

    auto walking = [&] {
        return game.Form1.visible() && game.Form1.enabled() && !game.Form2.isOpen() &&
               !game.Form1.ui().Timer6.enabled();
    };
    // A step that meets nothing: the reseed count and encounter number 2.
    auto step = [&](int key) {
        random.give({0, 0});
        host.keyPress(game.Form1, key);
        until([&] { return (random.drawn() && walking()) || game.Form2.isOpen(); }, "step");
    };
    // A step that meets the monster of encounter number `number` (its hit points from the middle
    // of their range); returns when the fight screen shows.
    auto meet = [&](int key, int number) {
        random.give({0, (number - 2.0) / s.intMonFin, 0.5});
        host.keyPress(game.Form1, key);
        until([&] { return game.Form3.visible(); }, "fight after an encounter");
    };
    int fights = 0;
    auto busy = [&] {
        vandrosk::FightControls* c = game.Form3.peek();
        return c && (c->Timer1.enabled() || c->Timer2.enabled() || c->Timer4.enabled() ||
                     c->Timer5.enabled() || c->Timer7.enabled());
    };
    // The hero hits with a roll of 1 for the most damage; the monster answers with a miss.
    auto win = [&] {
        vandrosk::FightControls& c = *game.Form3.peek();
        ++fights;
        while (!c.Command1.visible()) {
            random.give({0, 0.99, 0.99});
            host.click(c.attack);
            until([&] { return !busy() || c.Command1.visible(); }, "end of an exchange");
        }
    };
    auto leave = [&] {
        host.click(game.Form3.peek()->Command1);
        until([&] { return walking(); }, "dungeon after a fight");
    };

    // A green lizard; the hero only skips, and four blows of 4 and a fifth bring 20 to 0.
    step('s');
    meet('s', 3);
    ++fights;
    for (int turn = 0; !game.Form8.visible(); ++turn) {
        random.give({0, 0.99});
        host.click(game.Form3.peek()->skip);
        until([&] { return game.Form8.visible() || !busy(); }, "end of a monster's blow");
        if (turn == 0) point("fight");
    }
    point("game-over");
    host.click(game.Form8.ui().Command1);
    until([&] { return walking(); }, "dungeon after Continue");

    // To the door: three steps left, then up; a Demon Eagle, $500 on the ground, a Giant Slug
    // and a Poisoned Lizard on the way, and the Hydra at the door.
    for (int i = 0; i < 3; ++i)
        step('a');
    for (int i = 0; i < 100 && !game.Form2.isOpen(); ++i) {
        if (i == 4) {
            meet('w', 12);
            win();
            leave();
        } else if (i == 9) {
            random.give({0, (76 - 2.0) / s.intMonFin, (126 - 2.0) / 150});
            host.keyPress(game.Form1, 'w');
            until([&] { return game.Form2.isOpen(); }, "find");
            until([&] { return walking(); }, "end of a find");
        } else if (i == 14) {
            meet('w', 45);
            win();
            leave();
        } else if (i == 24) {
            meet('w', 92);
            win();
            leave();
        } else {
            step('w');
        }
    }
    until([&] { return game.Form3.visible() && s.intBoss == 1; }, "Hydra");
    win();
    point("hydra");
    leave();
    if (s.intLevel != 2) {
        std::printf("whole game: still on level %d after the Hydra\n", int(s.intLevel));
        return 1;
    }
    point("level-2");

    // Level 2, up and down by the start: a dark lizard, a Gray Demon Eagle, a Giant Slug, a
    // Poisoned Lizard and an Infested Beast.
    for (int number : {3, 12, 45, 92, 233}) {
        step('w');
        meet('s', number);
        win();
        leave();
    }
    if (fights != 10) {
        std::printf("whole game: %d fights, not 10\n", fights);
        return 1;
    }
    point("10-fights");
    return 0;
}
