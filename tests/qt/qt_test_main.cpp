// Runs the Qt-layer tests with a real QApplication, headless by default.
#include "qt/platform_services.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --scale-factor=N: as QT_SCALE_FACTOR, for runs under Wine, which drops
    // the variables named QT_ on the way in.
    constexpr const char* ScaleOption = "--scale-factor=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], ScaleOption, std::strlen(ScaleOption)) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + std::strlen(ScaleOption));
    vrex::qt::prepareOffscreenFonts();
    QApplication app(argc, argv);
    // The folders the dialogs remember go to a test folder, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
