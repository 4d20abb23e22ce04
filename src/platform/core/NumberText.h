// Numbers as text and back, the same in every locale.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace brontar {

/// The shortest text that reads back as the same number.
std::string toText(float value);
std::string toText(double value);
template <std::integral T>
std::string toText(T value) {
    if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
    else return std::to_string(value);
}
/// With a fixed number of decimals; halves round away from zero.
std::string toText(double value, int decimals);

/// These read the whole text, apart from white space around it, or give nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

std::string_view trimmed(std::string_view text);
std::string lowerCase(std::string_view text);

} // namespace brontar
