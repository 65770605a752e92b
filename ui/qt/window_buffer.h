// The pixels of a hidden window: nobody sees them, so the window gives its buffer back while
// hidden (the dungeon during a fight, the outfitting screen for the whole game after Start Game).
#pragma once

class QWidget;

namespace ui {

// Shrinks the window's buffer to nothing; Qt draws the whole window afresh into a buffer of its
// size when it shows again. Call as a top-level window hides.
void dropHiddenBuffer(QWidget& window);

}  // namespace ui
