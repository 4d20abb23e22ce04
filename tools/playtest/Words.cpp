/*
 * Splits a command line into words once, then hands them out from front to back. The readers of
 * numbers and choices take their word through text, so a missing word is reported in one place. A
 * word that is refused has been used up all the same. Callers finish with end, which names the
 * first word left over.
 */
#include "playtest/Words.h"

#include "platform/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace brontar::playtest {

Words::Words(std::string_view line) {
    char quote = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // Only at the start of a word, so a#b stays whole.
        if (!inWord && letter == '#') break;
        // Opens a word at its first character, even a quote, so "" gives an empty word.
        if (!std::exchange(inWord, true)) words_.emplace_back();

        if (letter == '\\' && quote != '\'' && i + 1 < line.size()) words_.back() += line[++i];
        else if (quote && letter == quote) quote = 0;
        else if (!quote && (letter == '"' || letter == '\'')) quote = letter;
        else words_.back() += letter;
    }
    if (quote) throw std::runtime_error("a quote is not closed");
}

std::string Words::text(std::string_view what) {
    if (empty()) throw std::runtime_error(fmt::format("expected {}", what));
    return words_[next_++];
}

double Words::number(std::string_view what, double low, double high) {
    const std::string word = text(what);
    const auto value = parseNumber(word);
    if (!value || *value < low || *value > high)
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}, not '{}'", what, low, high, word));
    return *value;
}

int Words::whole(std::string_view what, int low, int high) {
    const std::string word = text(what);
    const auto value = parseInt(word);
    if (!value || *value < low || *value > high)
        throw std::runtime_error(
            fmt::format("{} must be a whole number from {} to {}, not '{}'", what, low, high, word));
    return *value;
}

int Words::choice(std::initializer_list<std::string_view> choices) {
    const std::string wanted = fmt::format("one of {}", fmt::join(choices, ", "));
    const std::string word = text(wanted);
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw std::runtime_error(fmt::format("expected {}, not '{}'", wanted, word));
    // Counts from 0 in the order given, so reordering the choices at a call changes what it
    // returns.
    return int(found - choices.begin());
}

void Words::end() const {
    if (!empty()) throw std::runtime_error(fmt::format("unexpected '{}'", words_[next_]));
}

} // namespace brontar::playtest
