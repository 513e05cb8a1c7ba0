#pragma once
// The settings of the desktop, kept by Qt.

#include "platform/settings.h"

#include <filesystem>
#include <optional>

// Settings kept by QSettings. Each call works through a QSettings object of its own, which
// is the way Qt allows several threads to use the same settings; a change is written out
// before the call returns.
class SX_QtSettings final : public SX_Settings {
public:
    // The user's profile.
    SX_QtSettings() = default;
    // An INI file at [file] (tests).
    explicit SX_QtSettings(std::filesystem::path file) : m_file(std::move(file)) {}

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) override;
    void SetString(std::string_view section, std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) override;
    void SetInt(std::string_view section, std::string_view key, int32_t value) override;

private:
    std::optional<std::filesystem::path> m_file;
};
