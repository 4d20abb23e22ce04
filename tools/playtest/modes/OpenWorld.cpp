#include "playtest/modes/OpenWorld.h"

#include "content/scenes/openworld/OpenWorldScene.h"

namespace brontar::playtest {

Mode openWorldMode() {
    return {"world", [](Session&, Words&) { return std::string(openworld::kSceneName); },
            [](World&) -> std::unique_ptr<Bot> { return nullptr; }};
}

} // namespace brontar::playtest
