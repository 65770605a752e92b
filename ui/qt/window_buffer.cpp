#include "ui/qt/window_buffer.h"

#include <QBackingStore>
#include <QWidget>

namespace ui {

void dropHiddenBuffer(QWidget& window) {
    if (!window.isWindow()) return;
    // The repaint manager resizes the buffer to the window and repaints all of it before the
    // window is shown again, as for a window shown the first time.
    if (QBackingStore* store = window.backingStore()) store->resize(QSize(1, 1));
}

}  // namespace ui
