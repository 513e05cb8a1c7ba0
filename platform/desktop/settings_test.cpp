/*
 * Checks the settings against a real INI file in a temporary directory: what a read gives when
 * nothing usable is stored, and what a second object reads after the first is gone.
 */
#include "platform/desktop/qtsettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Settings : public testing::Test {
protected:
    std::filesystem::path File() const {
        return std::filesystem::path(m_dir.path().toStdString()) / "SX.ini";
    }
    // A new fixture is made for each test, so each starts without a file.
    QTemporaryDir m_dir;
};

TEST_F(Settings, MissingValuesGiveTheFallback) {
    SX_QtSettings settings(File());
    EXPECT_EQ(settings.GetString("dirs", "lastGFNr", "none"), "none");
    EXPECT_EQ(settings.GetInt("Settings", "lfx", -10000), -10000);
    settings.SetString("Settings", "lfx", "left");
    EXPECT_EQ(settings.GetInt("Settings", "lfx", -10000), -10000) << "text that is no integer";
}

TEST_F(Settings, ValuesOutliveTheObjectAndKeepTheirBytes) {
    // 8-bit text: a byte of the 0x80 block and one of Latin-1.
    const std::string folder = "letters/caf\xE9 \x80";
    {
        // The inner scope destroys the writer, so the reads below must come from the file.
        SX_QtSettings settings(File());
        settings.SetString("dirs", "lastGFNw", folder);
        settings.SetInt("Settings", "lfy", -42);
    }
    SX_QtSettings again(File());
    // The fallbacks here differ from the stored values, so a lost value fails the test.
    EXPECT_EQ(again.GetString("dirs", "lastGFNw", {}), folder);
    EXPECT_EQ(again.GetInt("Settings", "lfy", 0), -42);
    EXPECT_EQ(again.GetString("dirs", "lastGFNr", {}), "") << "the other direction is apart";
}

} // namespace
