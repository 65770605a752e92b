// The Qt host's tests share one QApplication on the offscreen platform. Listing the tests (as
// test discovery does, without the tests' environment) builds none.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/game_fonts.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time a window is raised or sized; nothing to see.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    ui::loadGameFonts();
    return RUN_ALL_TESTS();
}
