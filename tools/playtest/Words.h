// A command line, split as a shell would split it and read word by word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brontar::playtest {

/// Every reader takes the next word, and throws a message that names `what` if it is missing or unfit.
class Words {
public:
    /// Honours quotes and backslashes, and drops a comment. Throws on an unclosed quote.
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string text(std::string_view what);
    double number(std::string_view what, double low = -1e9, double high = 1e9);
    int whole(std::string_view what, int low = 0, int high = 1'000'000'000);
    /// The index of the word among `choices`.
    int choice(std::initializer_list<std::string_view> choices);
    /// Throws if words are left over.
    void end() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace brontar::playtest
