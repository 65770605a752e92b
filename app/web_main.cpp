// Vandrosk in a web page: the game on the web host, and the script driver on a headless runtime
// of its own, both called from the page (ui/web/page/page.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "session/game_session.h"
#include "session/script_driver.h"
#include "shell/keyboard_ways.h"
#include "ui/random.h"
#include "ui/web/web_host.h"

// The page's side of the host, in JavaScript (window.vandroskPage, set up by page.js).
EM_JS(void, pageApply, (const char* changes), { vandroskPage.apply(UTF8ToString(changes)); });
EM_JS(void, pageSchedule, (double ms), { vandroskPage.schedule(ms); });
EM_JS(void, pageOpenBox, (int id, const char* text, const char* title, int yesNo),
      { vandroskPage.openBox(id, UTF8ToString(text), UTF8ToString(title), yesNo != 0); });
EM_JS(void, pageCloseBox, (int id), { vandroskPage.closeBox(id); });
EM_JS(double, pageClock, (), { return performance.now(); });
// Resolves with the answer (1 OK, 2 Yes, 3 No) once the box is answered, or 0 after `ms`.
EM_ASYNC_JS(int, pageWaitBox, (int id, double ms), { return await vandroskPage.waitBox(id, ms); });

namespace {

class BrowserPage : public ui::Page {
  public:
    void apply(const std::string& changes) override { pageApply(changes.c_str()); }
    void schedule(double ms) override { pageSchedule(ms); }
    void openBox(int id, const std::string& text, const std::string& title,
                 ui::Buttons buttons) override {
        pageOpenBox(id, text.c_str(), title.c_str(), buttons == ui::Buttons::YesNo);
    }
    bool waitBox(int id, double ms, ui::Answer& answer) override {
        switch (pageWaitBox(id, ms)) {
            case 1:
                answer = ui::Answer::Ok;
                return true;
            case 2:
                answer = ui::Answer::Yes;
                return true;
            case 3:
                answer = ui::Answer::No;
                return true;
            default:
                return false;
        }
    }
    void closeBox(int id) override { pageCloseBox(id); }
    double clock() override { return pageClock(); }
};

// The real game's clock generator, or, for a page opened with a seed (the browser tests), the
// seeded one: the same seed deals the same dungeon.
struct PageRandom : ui::Random {
    ui::ClockRandom clock;
    ui::SeededRandom seeded;
    bool useSeed = false;
    double next() override { return useSeed ? seeded.next() : clock.next(); }
    void reseed() override { useSeed ? seeded.reseed() : clock.reseed(); }
};

// The game in the page: random numbers from the clock (or a seed), and the session on the web
// host.
struct WebGame {
    PageRandom random;
    BrowserPage page;
    vandrosk::Session<ui::WebHost, ui::Random&> session{random, page};
};

WebGame* web = nullptr;
std::string keyTable;

struct ScriptRun {
    std::string out, err;
    int status = 0;
} script;

}  // namespace

extern "C" {

// The game: the title screen appears. A seed of 0 or less: the real game's clock generator.
EMSCRIPTEN_KEEPALIVE void webStart(double seed) {
    if (web) return;
    web = new WebGame;
    if (seed > 0) {
        web->random.useSeed = true;
        web->random.seeded.seed(static_cast<std::uint64_t>(seed));
    }
    web->session.game.start();
    web->session.host.sync();
    web->session.host.pump();
}

EMSCRIPTEN_KEEPALIVE void webPump() {
    if (web) web->session.host.pump();
}

EMSCRIPTEN_KEEPALIVE void webClick(int screen, unsigned opening, int control) {
    if (web) web->session.host.click(screen, opening, control);
}

EMSCRIPTEN_KEEPALIVE void webHover(int screen, unsigned opening, int control) {
    if (web) web->session.host.mouseMove(screen, opening, control);
}

EMSCRIPTEN_KEEPALIVE void webHoverScreen(int screen) {
    if (web) web->session.host.mouseMove(screen);
}

EMSCRIPTEN_KEEPALIVE void webKey(int screen, int ch) {
    if (web) web->session.host.keyPress(screen, ch);
}

EMSCRIPTEN_KEEPALIVE void webAccessKey(int screen, int letter) {
    if (web) web->session.host.accessKey(screen, letter);
}

// The keys the page reads: the hosts' table and the game's (ui/keys.cpp, shell/keyboard_ways.h).
EMSCRIPTEN_KEEPALIVE const char* webKeyTable() {
    if (keyTable.empty()) {
        std::vector<ui::WebHost::GameKey> game;
        for (const vandrosk::GameKey& k : vandrosk::kGameKeys)
            game.push_back({std::string(k.meaning), k.code});
        keyTable = ui::WebHost::keyTableJson(game, std::string(vandrosk::kWalkScreen));
    }
    return keyTable.c_str();
}

EMSCRIPTEN_KEEPALIVE void webClose(int screen) {
    if (web) web->session.host.closeRequested(screen);
}

EMSCRIPTEN_KEEPALIVE void webMoved(int screen, int left, int top) {
    if (web) web->session.host.moved(screen, left, top);
}

EMSCRIPTEN_KEEPALIVE void webResized(int screen, int width, int height) {
    if (web) web->session.host.resized(screen, width, height);
}

EMSCRIPTEN_KEEPALIVE double webPumps() {
    return web ? static_cast<double>(web->session.host.pumps()) : 0;
}

// The script driver, as `vandrosk-sim script` runs it, on a game of its own: the standard output,
// the standard error and the exit status are read with the three functions after it.
EMSCRIPTEN_KEEPALIVE int webRunScript(const char* text) {
    std::ostringstream out, err;
    std::istringstream in(text);
    {
        vandrosk::ScriptDriver driver(out, err);
        script.status = driver.run(in);
    }
    script.out = out.str();
    script.err = err.str();
    return script.status;
}

EMSCRIPTEN_KEEPALIVE const char* webScriptOut() {
    return script.out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* webScriptErr() {
    return script.err.c_str();
}
}
