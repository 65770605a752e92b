// The controls of a screen that has none yet.
#pragma once

namespace ui {
class Screen;
struct NoControls {
    explicit NoControls(Screen&) {}
};
}  // namespace ui
