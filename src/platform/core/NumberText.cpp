/*
 * Numbers become text through fmt and come back through std::from_chars, neither of which consults
 * the locale. Both numeric parsers share one template that must use up the whole trimmed text, so
 * "12px" gives nothing rather than 12.
 */
#include "platform/core/NumberText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace brontar {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string toText(float value) { return fmt::format("{}", value); }
std::string toText(double value) { return fmt::format("{}", value); }

std::string toText(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Rounding comes before formatting because fmt takes exact ties to even: 0.125 at two decimals
    // goes 12.5, 13, 0.13, where fmt alone would print 0.12.
    const double rounded = std::round(value * unit) / unit;
    // A value such as -0.004 rounds to negative zero, which equals 0 and is replaced so that no
    // "-0.00" appears.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = lowerCase(trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // The result is a view into the caller's text, valid only as long as that text is.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = char(letter - 'A' + 'a');
    return lower;
}

} // namespace brontar
