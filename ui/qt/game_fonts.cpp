#include "ui/qt/game_fonts.h"

#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace ui {

namespace {

// Liberation Sans has the metrics of the classic UI sans; where it is missing, the first of the
// others the desktop has. Qt tries the families in this order when a font is first drawn, one
// family at a time, so choosing costs nothing at start: listing the font database's families
// before the first window would delay its first paint.
const QStringList& families() {
    static const QStringList f = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                  QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
    return f;
}

}  // namespace

void loadGameFonts() {
    // Menus and message boxes in the game's 8.25 point UI font too.
    QGuiApplication::setFont(gameFont(Font{}));
}

int gamePixelSize(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont gameFont(const Font& font) {
    QFont f;
    f.setFamilies(families());
    f.setPixelSize(gamePixelSize(font.size));
    f.setBold(font.bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace ui
