// The script driver: runs the real game on the headless host, one command a line.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "session/game_session.h"

namespace vandrosk {

class ScriptDriver {
  public:
    ScriptDriver(std::ostream& out, std::ostream& err);

    // Runs a whole script. Returns the exit status: 0 done, 1 a failed expect, 2 bad input.
    int run(std::istream& in);
    // Runs one line (numbered for messages). Returns -1 to go on, or the exit status.
    int line(const std::string& text, int number);

    // The game the script plays; the simulated player plays it by its own hands.
    GameSession& session() { return session_; }
    Game& game() { return game_; }
    ui::HeadlessHost& host() { return host_; }
    ui::ScriptedRandom& random() { return random_; }

    // The value of X as `print` shows it; false with a reason when X names nothing known.
    bool valueOf(const std::string& x, std::string& out, std::string& why);

    // The commands, one a line with their arguments and what they do.
    static void help(std::ostream& out);

  private:
    using Words = std::vector<std::string>;
    struct Command;
    static const std::vector<Command>& commands();
    static const Command& command(const std::string& name);
    int pointAt(const std::string& target, bool click, int number);
    int reshape(const Words& w, bool resize, int number);
    int advance(const Words& w, bool step, int number);
    int fail(int number, const std::string& what);
    ui::Screen* screenNamed(const std::string& name);
    // Resolves "Form6.Option1(3)"; returns false with a reason when nothing of that name exists.
    bool controlOf(const std::string& target, ui::Screen*& screen, std::string& name, int& index,
                   std::string& why);
    void reportEnd();

    std::ostream& out_;
    std::ostream& err_;
    GameSession session_{0};
    ui::ScriptedRandom& random_{session_.random};
    ui::Runtime& runtime_{session_.runtime};
    ui::HeadlessHost& host_{session_.host};
    Game& game_{session_.game};
    bool endReported_ = false;
};

}  // namespace vandrosk
