// The title screen as the page first shows it, written when the site is built: the web host's
// first batch of changes for a game that has just started (the title's window and its
// controls), as a JSON array. page.js draws the title from it at build time (draw_title.js), and
// make_site.py puts what it drew into index.html, so a player sees the title with the page's
// first frame, while the game's program is still on its way, and not a blank page.
//
// usage: vandrosk-title-page OUT.json
#include <cstdio>
#include <string>
#include <vector>

#include "session/game_session.h"
#include "ui/web/web_host.h"

namespace {

// A page that only keeps what the host sends it; the title needs no clock and no box.
struct Recording : ui::Page {
    std::vector<std::string> applied;
    void apply(const std::string& changes) override { applied.push_back(changes); }
    void schedule(double) override {}
    void openBox(int, const std::string&, const std::string&, ui::Buttons) override {}
    bool waitBox(int, double, ui::Answer&) override { return false; }
    void closeBox(int) override {}
    double clock() override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vandrosk-title-page OUT.json\n");
        return 2;
    }
    Recording page;
    vandrosk::Session<ui::WebHost> session{1, page};
    session.game.start();
    session.host.sync();
    if (page.applied.empty()) {
        std::fprintf(stderr, "vandrosk-title-page: the game showed no window\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string& title = page.applied.front();
    const bool written = std::fwrite(title.data(), 1, title.size(), out) == title.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
