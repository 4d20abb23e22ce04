/*
 * Keeps typed values in memory and mirrors them to a JSON file. The constructor loads what it can,
 * the setters mark a change only when a value differs, and `save` writes the whole map when
 * something is marked.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/SafeFile.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>

namespace brontar {
namespace {

using Json = nlohmann::json;

// The JSON type decides the result: 3 becomes an int and 3.0 a float. Numbers that do not fit are
// refused, such as 3000000000 for an int.
std::optional<Preferences::Value> valueFrom(const Json& stored) {
    if (stored.is_string()) return stored.get<std::string>();
    if (!stored.is_number()) return std::nullopt;
    const double number = stored.get<double>();
    if (stored.is_number_float() && std::abs(number) <= FLT_MAX) return float(number);
    if (stored.is_number_integer() && number >= INT_MIN && number <= INT_MAX) return int(number);
    return std::nullopt;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    // Parsing without exceptions yields a discarded value for bad text, which is no object and so
    // is set aside below.
    const Json stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        setAsideCorrupt(file_);
        return;
    }
    for (const auto& [key, each] : stored.items()) {
        // An ignored key is not kept in memory, so the next save that writes leaves it out.
        if (auto value = valueFrom(each)) values_[key] = std::move(*value);
        else logWarning("The preference " + key + " has no usable value, and is ignored");
    }
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // The type must match exactly; an int is not read as a float.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const { return get(key, fallback); }
float Preferences::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

int Preferences::addInt(std::string_view key, long long amount, int fallback) {
    // Added as `long long` and then clamped, so 2147483600 plus 100 gives 2147483647 instead of
    // wrapping round.
    const int sum = int(std::clamp<long long>(getInt(key, fallback) + amount, INT_MIN, INT_MAX));
    setInt(key, sum);
    return sum;
}

std::optional<Preferences::Value> Preferences::raw(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::set(std::string_view key, Value value) {
    // Must come before the move below. An unset key or another type counts as a change.
    changed_ |= raw(key) != value;
    values_[std::string(key)] = std::move(value);
}

bool Preferences::save() {
    if (!changed_) return true;
    Json stored = Json::object();
    for (const auto& entry : values_) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    // The mark is cleared only by a successful write. Invalid UTF-8 is replaced, where `dump`
    // would otherwise throw.
    changed_ = !writeFileSafely(file_, stored.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    return !changed_;
}

} // namespace brontar
