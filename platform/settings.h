#pragma once
// SX_Settings: the values the application keeps for the user between sessions, by section
// and key. The real store is the per-user profile of organisation "Brightloom", application
// "SX" (the back end keeps it); tests point the same implementation at an INI file of their own.

#include <cstdint>
#include <string>
#include <string_view>

class SX_Settings {
public:
    virtual ~SX_Settings() = default;
    // The text under [section]/[key], or [fallback] when none is saved.
    virtual std::string GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) = 0;
    virtual void SetString(std::string_view section, std::string_view key, std::string_view value) = 0;
    // The integer under [section]/[key], or [fallback] when none is saved or it is no integer.
    virtual int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) = 0;
    virtual void SetInt(std::string_view section, std::string_view key, int32_t value) = 0;
};
