/*
 * Reads and writes text and integers through a QSettings object that lives for a single statement.
 * Each call joins section and key into one path and opens the INI file if one was given, otherwise
 * the user's profile. Between calls the object holds nothing but that optional file path.
 */
#include "platform/desktop/qtsettings.h"

#include "platform/desktop/textcodec.h"

#include <QSettings>

#include <memory>

namespace {

constexpr const char* kOrganisation = "Brightloom";
constexpr const char* kApplication = "SX";

// The slash is QSettings' group separator: "dirs" and "lastGFNr" give "dirs/lastGFNr".
QString KeyPath(std::string_view section, std::string_view key) {
    return TextToQString(section) + QLatin1Char('/') + TextToQString(key);
}

std::unique_ptr<QSettings> Open(const std::optional<std::filesystem::path>& file) {
    if (file)
        return std::make_unique<QSettings>(QString::fromStdString(file->string()), QSettings::IniFormat);
    return std::make_unique<QSettings>(kOrganisation, kApplication);
}

} // namespace

std::string SX_QtSettings::GetString(std::string_view section, std::string_view key,
                                     std::string_view fallback) {
    QVariant value = Open(m_file)->value(KeyPath(section, key));
    // Validity tells a missing key from a stored empty text, which is returned as it is.
    return value.isValid() ? TextFromQString(value.toString()) : std::string(fallback);
}

void SX_QtSettings::SetString(std::string_view section, std::string_view key, std::string_view value) {
    Open(m_file)->setValue(KeyPath(section, key), TextToQString(value));
}

int32_t SX_QtSettings::GetInt(std::string_view section, std::string_view key, int32_t fallback) {
    QVariant value = Open(m_file)->value(KeyPath(section, key));
    bool ok = false;
    int number = value.toInt(&ok);
    // An INI file hands numbers back as text, so "-42" parses to -42, while "left" clears ok and
    // gives the fallback.
    return value.isValid() && ok ? int32_t(number) : fallback;
}

void SX_QtSettings::SetInt(std::string_view section, std::string_view key, int32_t value) {
    Open(m_file)->setValue(KeyPath(section, key), int(value));
}
