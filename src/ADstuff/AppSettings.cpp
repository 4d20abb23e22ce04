/*
 * Reads the settings document and looks up each text by name, so that one missing entry costs only
 * its own field.
 */
#include "ADstuff/AppSettings.h"

#include "ADstuff/AdLog.h"
#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

namespace brontar {

AppSettings AppSettings::read(const std::filesystem::path& assetsFolder) {
    nlohmann::ordered_json document;
    if (!attempt([&] { document = readJsonFile(assetsFolder / "settings.json"); })) return {};

    const auto text = [&](const std::string& name) -> std::string {
        if (document.contains(name) && document[name].is_string()) return document[name];
        logError("settings.json has no text named " + name);
        return {};
    };
    // Filled by position: this order must match the fields' order, and a swap would still compile,
    // since all are strings.
    return {text("encryption_password"), text("mediation_key"), text("attribution_key"),
            text("application_id"),      text("studio_page"),   text("privacy_page")};
}

} // namespace brontar
