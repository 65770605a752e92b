#include "shell/game.h"

namespace vandrosk {

Game::Game(ui::Runtime& rt)
    : runtime(rt),
      Form1(*this),
      Form2(*this),
      Form3(*this),
      Form4(*this),
      Form5(*this),
      Form6(*this),
      Form7(*this),
      Form8(*this),
      Form9(*this) {
    runtime.valuesChanged = [this] {
        if (state == seen_) return false;
        seen_ = state;
        return true;
    };
}

void Game::start() {
    runtime.dispatch([this] { Form5.show(); });
}

std::vector<ValueRef> Game::values() {
    auto all = vandrosk::values(state);
    for (const auto& v : Form1.values())
        all.push_back(v);
    for (const auto& v : Form6.values())
        all.push_back(v);
    return all;
}

}  // namespace vandrosk
