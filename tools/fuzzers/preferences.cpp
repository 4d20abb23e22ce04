// The input is the preferences file.
#include "platform/storage/Preferences.h"

#include "Fuzzer.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/TemporaryFolder.h"

#include <nlohmann/json.hpp>

void brontar::fuzz(const std::string& input) {
    // One folder serves the whole process; each input overwrites the file in it.
    static const TemporaryFolder folder;
    const auto file = folder.path() / "preferences.json";
    writeFileSafely(file, input);

    Preferences first(file);
    const int coins = first.addInt("Coins", 1000);
    first.setString("Any bytes", input);
    require(first.save(), "any state can be saved");

    // Reads the file anew, so it sees only what was really saved.
    const Preferences second(file);
    require(second.getInt("Coins") == coins && second.has("Any bytes"), "changes are kept");
    // Parsing without exceptions turns malformed text into a value that is no object, so the
    // comparison below covers only inputs with entries. "Any bytes" is exempt there because it was
    // overwritten above.
    const auto stored = nlohmann::json::parse(input, nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& entry : stored.items())
        require(entry.key() == "Any bytes" || first.raw(entry.key()) == second.raw(entry.key()),
                "saving changes no value and no type");
}
