// The machine that the game runs on: its connection, its hardware and its calendar.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace brontar {

/// A moment of the calendar, in UTC.
using Date = std::chrono::system_clock::time_point;
/// Such as "2025-01-01 12:00:00 UTC".
std::string dateText(Date date);

class Device {
public:
    struct MemoryReport {
        int totalMb = 0;
        int availableMb = 0;
        bool low = false;
    };

    virtual ~Device() = default;

    /// The internet can be reached, through a local network or a carrier's.
    virtual bool online() const = 0;
    virtual Date now() const = 0;

    virtual std::string name() const = 0;
    virtual std::string model() const = 0;
    virtual std::string graphicsChip() const = 0;
    virtual int memoryMb() const = 0;
    /// Nothing where the system will not tell.
    virtual std::optional<MemoryReport> memoryReport() const = 0;
    virtual bool hasApp(const std::string& package) const = 0;
};

} // namespace brontar
