#include "platform/Platform.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundOutput.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/local/Devices.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/CanvasSystem.h"

#include <malloc.h>

namespace brontar {
namespace {

/// A scene leaves thousands of small holes in the heap, which the allocator would keep for good.
struct HeapTrimmer : System {
    void sceneChanged() override { malloc_trim(0); }
};

} // namespace

void installPlatform(World& world, const PlatformSettings& settings) {
    // The order matters: systems are called, and drawn, in the order they are installed.
    world.install<Folders>(settings.folders);
    world.install<HeapTrimmer>();

    // Storage.
    world.install<Preferences>(settings.folders.data / "preferences.json");

    // The device and the web.
    auto& circumstances = world.install<Circumstances>();
    circumstances.read(settings.folders.data / "device.json");
    if (settings.desktop) world.install<Device, DesktopDevice>(circumstances, world.clock());
    else world.install<Device, SimulatedDevice>(circumstances, world.clock());
    world.install<Web, CurlWeb>(world.use<Device>());

    // Input.
    world.install<Input>();

    // Physics and navigation.
    world.install<Physics>();
    world.install<Navigation>(world);

    // Animation.
    world.install<Animators>();
    world.install<Tweens>(world.clock());

    // The 3D picture.
    world.install<Renderer>(world);

    // The canvas, over it.
    world.install<ui::CanvasSystem>(world);

    // Sound.
    world.install<Audio>(world, settings.desktop ? openSoundDevice() : nullptr);
}

std::filesystem::path shippedAssetsFolder() {
    std::error_code ignored;
    auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (; folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "assets", ignored)) return folder / "assets";
    return "assets";
}

} // namespace brontar
