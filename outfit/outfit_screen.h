#pragma once

#include <array>
#include <vector>

#include "shell/game_state.h"
#include "ui/screen.h"

namespace vandrosk {

class Game;

struct OutfitControls {
    explicit OutfitControls(ui::Screen& s);
    // The stat block.
    ui::Control Label1, Label3, minusstr, strenght, plusstr, Label4, minusatt, attack, plusatt,
        Label5, minusdef, defense, plusdef, Label9, minushp, hits, plushp;
    // Its frame and the short lines beside the value labels.
    ui::Control Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11,
        Line12;
    // The description, with the two hidden hot spots in front of its right corners.
    ui::Control description, Label6;
    // The five weapons in the frame, and the sixth in the panel on the right.
    ui::Control Line13, Line14, Line15, Line16;
    ui::Control Image5, Image2, sword1, Image1, Image6, Image7;
    std::array<ui::Control, 6> Option1;
    ui::Control Line19, Line20, Line21, Line22;
    // Supplies.
    ui::Control Label11, Image3, minusherbs, herbs, plusherbs;
    ui::Control Label13, Image4, minuskingas, kingas, pluskingas;
    // Start, cash, the bonus hot spot and the panel's button.
    ui::Control sendinginfo, Label2, cash, Label7, opennew;
    ui::Control Timer1, Timer2;
};

// The outfitting screen's own values: they live outside the controls and last the whole run.
// The stats being bought; the weapon whose price is paid (0 none, 1 to 6); 1 once Start Game has
// succeeded; the weapon panel (0 closed, 1 open).
#define VANDROSK_OUTFIT_VALUES(X) \
    X(Integer, intShopStr)        \
    X(Integer, intShopAtt)        \
    X(Integer, intShopDef)        \
    X(Integer, intShopHp)         \
    X(Integer, intBought)         \
    X(Integer, intStarted)        \
    X(Integer, intPanel)

struct OutfitValues {
    VANDROSK_OUTFIT_VALUES(UI_VALUE_FIELD)
    bool operator==(const OutfitValues&) const = default;
};
UI_VALUE_LIST(OutfitValues, VANDROSK_OUTFIT_VALUES)

// Form6: the outfitting screen, where the hero is bought a weapon, stats and supplies.
class OutfitScreen : public ui::Form<OutfitControls>, public OutfitValues {
  public:
    explicit OutfitScreen(Game& game);

    // Handlers.
    void plusstrClick();
    void plusattClick();
    void plusdefClick();
    void plushpClick();
    void minusstrClick();
    void minusattClick();
    void minusdefClick();
    void minushpClick();
    void plusherbsClick();
    void minusherbsClick();
    void pluskingasClick();
    void minuskingasClick();
    void Option1Click();
    void sendinginfoClick();
    void Timer1Tick();
    void Timer2Tick();
    void Label6Click();
    void Label7Click();
    void opennewClick();
    // The screen's own background clears the description.
    void mouseMove() override;

  protected:
    void wire(OutfitControls& c) override;
    void load() override;

  private:
    // Buys one unit of `count` for `price`, refused when the cash cannot pay.
    void buy(Integer& count, Integer price);
    // Sells one unit of `count` for `price`, refused below `floor`.
    void sell(Integer& count, Integer price, Integer floor);
    void placeOpennew();

    Game& game_;
};

}  // namespace vandrosk
