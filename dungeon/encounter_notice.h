#pragma once

#include <array>
#include <string_view>

#include "dungeon/encounter_table.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

struct NoticeControls {
    explicit NoticeControls(ui::Screen& s);
    ui::Control Label1, monsterpic, Timer1;
    // The hidden picture stores, one per picture a notice can show, from the roster and the
    // finds.
    std::array<ui::Control, kNoticeStores.count> stores;

    // The store of that name, or null.
    ui::Control* store(std::string_view name);
};

// Form2: the encounter notice, up for 1.5 seconds after a meeting or a find.
class EncounterNotice : public ui::Form<NoticeControls> {
  public:
    explicit EncounterNotice(Game& game);

    // Ends the notice: back to the dungeon after a find, on to the fight after a monster.
    void Timer1Tick();

  protected:
    void wire(NoticeControls& c) override;
    void load() override;

  private:
    Game& game_;
};

}  // namespace vandrosk
