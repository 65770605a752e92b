// The game's design font "MS Sans Serif" drawn with a metric look-alike at fixed pixel sizes, so
// that captions fit their controls the same way on every desktop, whatever its DPI.
#pragma once

#include <QFont>

#include "ui/control.h"

namespace ui {

// Makes the 8.25 point design font the application font (menus, message boxes); call once after
// the QApplication exists.
void loadGameFonts();

// The Qt font for a design font of the game: the look-alike at round(points * 96 / 72) pixels
// (the first of its families that the desktop has, chosen by Qt when the font is first drawn).
QFont gameFont(const Font& font);

// Pixel size of a design point size.
int gamePixelSize(double points);

}  // namespace ui
