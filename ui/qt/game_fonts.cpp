#include "ui/qt/game_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>

namespace ui {

namespace {

QString& family() {
    static QString f = QStringLiteral("Liberation Sans");
    return f;
}

}  // namespace

void loadGameFonts() {
    // Liberation Sans has the metrics of the classic UI sans; fall back to what the desktop has.
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"}) {
        if (families.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive)) {
            family() = QString::fromLatin1(candidate);
            break;
        }
    }
    // Menus and message boxes in the game's 8.25 point UI font too.
    QGuiApplication::setFont(gameFont(Font{}));
}

int gamePixelSize(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont gameFont(const Font& font) {
    QFont f(family());
    f.setPixelSize(gamePixelSize(font.size));
    f.setBold(font.bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace ui
