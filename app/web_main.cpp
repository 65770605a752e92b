// Vandrosk in a web page: the game on the web host, and the script driver on a headless runtime
// of its own, both called from the page (ui/web/page/vandrosk.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "session/script_driver.h"
#include "shell/game.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/web/web_host.h"

// The page's side of the host, in JavaScript (window.vandroskPage, set up by vandrosk.js).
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

struct Session {
    ui::ClockRandom random;
    ui::Runtime runtime{random};
    BrowserPage page;
    ui::WebHost host{runtime, page};
    vandrosk::Game game{runtime};
};

Session* session = nullptr;

struct ScriptRun {
    std::string out, err;
    int status = 0;
} script;

}  // namespace

extern "C" {

// The game: the title screen appears.
EMSCRIPTEN_KEEPALIVE void webStart() {
    if (session) return;
    session = new Session;
    session->game.start();
    session->host.sync();
    session->host.pump();
}

EMSCRIPTEN_KEEPALIVE void webPump() {
    if (session) session->host.pump();
}

EMSCRIPTEN_KEEPALIVE void webClick(int screen, unsigned opening, int control) {
    if (session) session->host.click(screen, opening, control);
}

EMSCRIPTEN_KEEPALIVE void webHover(int screen, unsigned opening, int control) {
    if (session) session->host.mouseMove(screen, opening, control);
}

EMSCRIPTEN_KEEPALIVE void webHoverScreen(int screen) {
    if (session) session->host.mouseMove(screen);
}

EMSCRIPTEN_KEEPALIVE void webKey(int screen, int ch) {
    if (session) session->host.keyPress(screen, ch);
}

EMSCRIPTEN_KEEPALIVE void webClose(int screen) {
    if (session) session->host.closeRequested(screen);
}

EMSCRIPTEN_KEEPALIVE void webMoved(int screen, int left, int top) {
    if (session) session->host.moved(screen, left, top);
}

EMSCRIPTEN_KEEPALIVE void webResized(int screen, int width, int height) {
    if (session) session->host.resized(screen, width, height);
}

EMSCRIPTEN_KEEPALIVE double webPumps() {
    return session ? static_cast<double>(session->host.pumps()) : 0;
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
