// Watches the window system for windows of the game that another program destroyed (under X,
// `xdotool windowclose` destroys a window outright; it is not a close request the game could
// answer). Qt itself takes no notice and goes on as if the window were still shown.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <functional>

namespace ui {

class WindowLossWatch : public QAbstractNativeEventFilter {
  public:
    // `lost` hears the native id of each window destroyed behind Qt's back; it is called from
    // the window system's event handling, so it should only queue work.
    explicit WindowLossWatch(std::function<void(WId)> lost);
    ~WindowLossWatch() override;
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void(WId)> lost_;
};

}  // namespace ui
