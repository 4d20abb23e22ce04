// Whether the player's privacy consent is needed, and given. The service shows its own form.
#pragma once

namespace brontar {

class Consent {
public:
    enum class Status { NotRequired, Required, Obtained };

    virtual ~Consent() = default;
    virtual Status status() const = 0;
};

} // namespace brontar
