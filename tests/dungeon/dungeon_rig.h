// The game on the headless host with the dungeon open, as Start Game leaves it with the dagger
// bought and nothing else changed, driven by script lines.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "session/script_driver.h"

namespace dungeon_testing {

class DungeonRig {
  public:
    DungeonRig() : driver_(out_, err_) {
        vandrosk::Game& g = game();
        vandrosk::GameState& s = g.state;
        s.intStr = 5;
        s.intAtt = 5;
        s.intDef = 5;
        s.intMyMax = 15;
        s.intHerbs = 2;
        s.intCash = 1200;
        s.intSwords = 1;
        g.runtime.dispatch([&] {
            g.Form5.close();
            g.Form1.show();
        });
    }

    vandrosk::Game& game() { return driver_.game(); }
    vandrosk::GameState& state() { return driver_.game().state; }
    ui::ScriptedRandom& random() { return driver_.random(); }
    ui::HeadlessHost& host() { return driver_.host(); }
    std::string output() const { return out_.str(); }

    // What the kill of a boss (its intBoss: 1 the Hydra, 2 Captain Chaos) does to the dungeon,
    // from the boss's row as the fight monitor reads it: after the Hydra, level 2.
    void bossKilled(ui::Integer boss) {
        game().Form1.bossKilled(vandrosk::bossOf(boss)->opensLevel);
    }

    // Runs driver lines one by one; stops at the first that fails. Besides the driver's own
    // commands, a case may set its starting point:
    //   given NAME VALUE          sets a number of the game (given IntX 62, given intMonDef 0.5)
    //   given Form1.client W H    the player resizes the dungeon window's client area
    testing::AssertionResult run(const std::string& script) {
        std::istringstream in(script);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (text.rfind("given ", 0) == 0) {
                if (!given(text.substr(6)))
                    return testing::AssertionFailure() << "line " << number << ": bad " << text;
                continue;
            }
            err_.str("");
            const int status = driver_.line(text, number);
            if (status >= 0)
                return testing::AssertionFailure() << "status " << status << ": " << err_.str();
        }
        return testing::AssertionSuccess();
    }

  private:
    bool given(const std::string& rest) {
        std::istringstream in(rest);
        std::string name;
        in >> name;
        if (name == "Form1.client") {
            ui::Single w = 0, h = 0;
            if (!(in >> w >> h)) return false;
            game().Form1.hostResized(w, h);
            return true;
        }
        double value = 0;
        if (!(in >> value)) return false;
        for (const vandrosk::ValueRef& v : game().values()) {
            if (name != v.name) continue;
            if (auto* p = std::get_if<ui::Integer*>(&v.value)) {
                **p = ui::nearest(value);
                return true;
            }
            if (auto* p = std::get_if<ui::Single*>(&v.value)) {
                **p = ui::single(value);
                return true;
            }
        }
        return false;
    }

    std::ostringstream out_, err_;
    vandrosk::ScriptDriver driver_;
};

// One named driver-script case of a table, named in the test's output.
struct ScriptCase {
    const char* name;
    const char* script;
};

inline void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace dungeon_testing
