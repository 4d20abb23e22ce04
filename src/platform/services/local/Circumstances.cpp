/*
 * Holds the settings that stand in for the outside world, and reads them from text. read() turns a
 * JSON file into key and value strings and passes them to set(), which picks the parser for the
 * key. A parser returns nothing for bad text; set() makes that an exception, and read() makes the
 * exception a warning.
 */
#include "platform/services/local/Circumstances.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

namespace brontar {
namespace {

/// A century either way keeps the date well within what the calendar can hold.
constexpr double kLongestClockShiftSeconds = 100 * 365.25 * 24 * 3600;

std::optional<Consent::Status> parseConsent(const std::string& text) {
    if (text == "required") return Consent::Status::Required;
    if (text == "obtained") return Consent::Status::Obtained;
    if (text == "none") return Consent::Status::NotRequired;
    return std::nullopt;
}

std::optional<int> parseMemory(const std::string& text) {
    const auto megabytes = parseInt(text);
    // An empty optional compares as less than 0, so text that is no number is turned down along
    // with zero and negative amounts.
    return megabytes > 0 ? megabytes : std::nullopt;
}

std::optional<double> parseClockShift(const std::string& text) {
    const auto seconds = parseNumber(text);
    // The shift may be negative, to set the date back. The limit is 3,155,760,000 seconds either
    // way.
    return seconds && std::abs(*seconds) <= kLongestClockShiftSeconds ? seconds : std::nullopt;
}

} // namespace

int Circumstances::failureOf(const std::string& request) const {
    const auto found = failures.find(request);
    // 0 stands for no failure, so a request listed with code 0 counts as one that succeeds.
    return found == failures.end() ? 0 : found->second;
}

void Circumstances::set(const std::string& key, const std::string& value) {
    // Throws before anything is assigned, so a bad value leaves the earlier setting as it was.
    const auto checked = [&](const auto& parsed, const char* expected) {
        if (!parsed) throw std::invalid_argument(key + " must be " + expected + ", not '" + value + "'");
        return *parsed;
    };
    const auto flag = [&] { return checked(parseBool(value), "true or false"); };

    if (key == "online") online = flag();
    else if (key == "consent") consent = checked(parseConsent(value), "required, obtained or none");
    else if (key == "memory") memoryMb = checked(parseMemory(value), "a whole number of megabytes");
    else if (key == "chip") chip = value;
    else if (key == "model") model = value;
    else if (key == "clock") clockSeconds = checked(parseClockShift(value), "a number of seconds, at most a century");
    else if (key == "Check_XML") remoteFlags[key] = flag();
    else if (key == "fill") fill = flag();
    else throw std::invalid_argument("there is no device key named " + key);
}

void Circumstances::read(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) return;
    const std::string name = file.filename().string();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the warning below.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) return logWarning(name + " is ignored: it is not a JSON object");
    for (const auto& [key, value] : document.items()) {
        // Caught key by key, so one bad entry does not keep the rest from being set. A value that
        // is not a string goes in as its JSON text: 3072 becomes "3072" and true becomes "true".
        try {
            set(key, value.is_string() ? value.get<std::string>() : value.dump());
        } catch (const std::invalid_argument& problem) {
            logWarning(name + ": " + problem.what());
        }
    }
}

} // namespace brontar
