// The ways out of the game: store and web pages, and the store's own review dialog.
#pragma once

#include <functional>
#include <string>

namespace brontar {

class Links {
public:
    virtual ~Links() = default;
    virtual void open(const std::string& address) = 0;
};

inline std::string storePageOf(const std::string& package) { return "market://details?id=" + package; }
inline std::string storeSearchFor(const std::string& publisher) { return "market://search?q=pub:" + publisher; }

/// Answers come in a later frame. An error of 0 is none.
class Review {
public:
    enum class Ticket : int {};

    virtual ~Review() = default;
    virtual void request(std::function<void(Ticket ticket, int error)> done) = 0;
    virtual void launch(Ticket ticket, std::function<void(int error)> done) = 0;
};

} // namespace brontar
