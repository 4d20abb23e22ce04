// The app's keys and addresses, from "settings.json" among its assets. The keys must never be logged.
#pragma once

#include <filesystem>
#include <string>

namespace brontar {

struct AppSettings {
    /// What is missing from the file, or the file itself, is logged and left empty.
    static AppSettings read(const std::filesystem::path& assetsFolder);

    /// The pass phrase of the ad configuration documents.
    std::string encryption_password;
    /// For a configuration that names none.
    std::string mediation_key;
    std::string attribution_key;
    /// The app's package in the store.
    std::string application_id;
    std::string studio_page;
    std::string privacy_page;
};

} // namespace brontar
