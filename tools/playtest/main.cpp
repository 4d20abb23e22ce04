/*
 * Reads commands from standard input, one a line, and writes the answers as JSON lines to standard
 * output, with faults and usage on standard error. A failed command does not stop the loop. The
 * exit code is 0 for a clean run, 1 after a failed command or a fault, and 2 for bad options.
 */
#include "playtest/Playtest.h"

#include "platform/core/NumberText.h"

#include <iostream>

using namespace brontar;
using namespace brontar::playtest;

namespace {

constexpr int kLargestSide = 8192;

int wholeNumber(std::string_view text, int low, int high) {
    const auto value = parseInt(text);
    if (!value || *value < low || *value > high) throw std::runtime_error("bad number: " + std::string(text));
    return *value;
}

Options readOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; i += 2) {
        const std::string name = arguments[i];
        if (i + 1 == count) throw std::runtime_error(name + " needs a value");
        const std::string value = arguments[i + 1];
        if (name == "--data") options.data = value;
        else if (name == "--assets") options.assets = value;
        else if (name == "--seed") options.seed = std::stoull(value);
        else if (const auto by = value.find('x'); name == "--size" && by != std::string::npos) {
            // 1280x720 has its x at index 4, which gives 1280 and 720.
            options.width = wholeNumber(value.substr(0, by), 1, kLargestSide);
            options.height = wholeNumber(value.substr(by + 1), 1, kLargestSide);
        } else throw std::runtime_error("cannot use " + name + " " + value);
    }
    return options;
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    try {
        options = readOptions(count, arguments);
    } catch (const std::exception& failure) {
        std::cerr << failure.what()
                  << "\nusage: playtest [--data DIR] [--assets DIR] [--seed N] [--size WxH] < commands\n";
        return 2;
    }

    Playtest playtest(options);
    // Each answer is flushed, so a program at the other end of a pipe can wait for it before it
    // sends more. Bytes that are not UTF-8 are replaced, as dump would otherwise throw.
    for (std::string line; std::getline(std::cin, line);)
        if (const Json answer = playtest.run(line); !answer.is_null())
            std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // Quits before the faults are read, so that those raised while quitting are listed and count
    // in the exit code.
    playtest.session.world().quit();
    for (const std::string& fault : playtest.session.journal().entries(Channel::Faults))
        std::cerr << "fault: " << fault << '\n';
    return playtest.clean() ? 0 : 1;
}
