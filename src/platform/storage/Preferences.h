// Whole numbers, floats and texts by key, kept from run to run. Saved on request, at scene changes, on pause and on
// quit.
#pragma once

#include "platform/scene/System.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace brontar {

class Preferences : public System {
public:
    using Value = std::variant<int, float, std::string>;

    /// Reads the file if there is one. A broken file is set aside, and a broken key is skipped.
    explicit Preferences(std::filesystem::path file);

    // A key that is unset, or holds another type, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    /// Adds to a whole number, stopping at the type's limits, and gives the new value.
    int addInt(std::string_view key, long long amount, int fallback = 0);

    bool has(std::string_view key) const { return values_.contains(key); }
    std::optional<Value> raw(std::string_view key) const;

    /// False if there were changes that could not be written; they are tried again at the next save.
    bool save();

    void sceneChanged() override { save(); }
    void appPaused(bool) override { save(); }
    void appQuit() override { save(); }

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

} // namespace brontar
