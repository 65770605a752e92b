#include "ui/qt/window_loss_watch.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

// The X11 protocol's DestroyNotify event as the xcb platform hands it over: its code, then the
// window that was told (with StructureNotify, the window itself) and the window destroyed. The
// layout is the protocol's own, so no X header is needed for it.
constexpr std::uint8_t kDestroyNotify = 17;
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

}  // namespace

WindowLossWatch::WindowLossWatch(std::function<void(WId)> lost) : lost_(std::move(lost)) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
}

WindowLossWatch::~WindowLossWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool WindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    // Only the server's own word counts: an event that another client sent has the top bit set.
    const auto* code = static_cast<const std::uint8_t*>(message);
    if (*code != kDestroyNotify) return false;
    DestroyNotify e;
    std::memcpy(&e, message, sizeof e);
    if (lost_) lost_(static_cast<WId>(e.window));
    return false;  // Qt sees it too
}

}  // namespace ui
