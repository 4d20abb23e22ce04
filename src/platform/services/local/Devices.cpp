/*
 * Answers for the simulated and the desktop device. Both let the circumstances override memory and
 * shift the date. The simulated one otherwise gives fixed figures and counts time from a fixed
 * launch date, while the desktop asks the system and OpenGL.
 */
#include "platform/services/local/Devices.h"

#include <GLES3/gl3.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace brontar {
namespace {

using namespace std::chrono;

constexpr Date kSimulatedLaunch = sys_days(2025y / January / 1) + 12h;
constexpr int kSimulatedMemoryMb = 8192;
/// Memory counts as low when less than this share of it is free.
constexpr double kLowMemoryShare = 0.05;

Date after(Date date, double elapsedSeconds) { return date + round<microseconds>(duration<double>(elapsedSeconds)); }

// Widened to 64 bits before multiplying: 2,097,152 pages of 4,096 bytes make 8,192 MB. If sysconf
// fails with -1 for the page count, the result is negative, which memoryReport() checks for.
int megabytesOf(int pageCountName) { return int(std::int64_t(sysconf(pageCountName)) * sysconf(_SC_PAGESIZE) >> 20); }

} // namespace

Date SimulatedDevice::now() const {
    return after(kSimulatedLaunch, clock_.exactRealTime() + circumstances_.clockSeconds);
}

int SimulatedDevice::memoryMb() const { return circumstances_.memoryMb.value_or(kSimulatedMemoryMb); }

std::optional<Device::MemoryReport> SimulatedDevice::memoryReport() const {
    if (circumstances_.failureOf("memory")) return std::nullopt;
    return MemoryReport{.totalMb = memoryMb(), .availableMb = memoryMb() / 2};
}

Date DesktopDevice::now() const { return after(system_clock::now(), circumstances_.clockSeconds); }

std::string DesktopDevice::model() const {
    utsname system{};
    uname(&system);
    return circumstances_.model.value_or(std::string(system.sysname) + " " + system.machine);
}

std::string DesktopDevice::graphicsChip() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The fallback is built even when a chip is set, and a string can't be made from null, which
    // glGetString returns on failure.
    return circumstances_.chip.value_or(renderer ? renderer : "");
}

int DesktopDevice::memoryMb() const { return circumstances_.memoryMb.value_or(megabytesOf(_SC_PHYS_PAGES)); }

std::optional<Device::MemoryReport> DesktopDevice::memoryReport() const {
    const int availableMb = megabytesOf(_SC_AVPHYS_PAGES);
    if (availableMb < 0) return std::nullopt;
    // The share is taken of memoryMb(), which may be overridden: with 8,192 MB, 409 free is low
    // and 410 is not.
    return MemoryReport{memoryMb(), availableMb, availableMb < memoryMb() * kLowMemoryShare};
}

} // namespace brontar
