#pragma once

#include "ui/plain_controls.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

// Form2: the encounter notice, up for 1.5 seconds after a meeting or a find.
class EncounterNotice : public ui::Form<ui::NoControls> {
public:
    explicit EncounterNotice(Game& game);

protected:
    void wire(ui::NoControls&) override {}

private:
    Game& game_;
};

}  // namespace vandrosk
