// The input is a downloaded ad configuration. Mutation never gets through a cipher, so it is tried both as the
// enciphered text and as the document inside.
#include "ADstuff/AdIDs.h"
#include "ADstuff/AppSettings.h"
#include "ADstuff/configuration/ReaderXMLController.h"
#include "ADstuff/promotion/PromotedPictures.h"
#include "Fuzzer.h"
#include "platform/services/local/Devices.h"
#include "platform/storage/StringCipher.h"

namespace brontar {
namespace {

constexpr const char* kPassPhrase = "k3y9Qz";

void readAsStage(const std::string& document, ReaderXMLController::XMLType stage) {
    World world;
    auto& circumstances = world.install<Circumstances>();
    // Ends the chain after this one document.
    circumstances.online = false;
    world.install<Device, SimulatedDevice>(circumstances, world.clock());
    world.install<AppSettings>();
    auto& reader = world.create("Reader").add<ReaderXMLController>();
    reader.type_xml = stage;
    reader.is_Available_adscallerobj = true;
    try {
        reader.Parsing_Xml(document);
    } catch (const std::runtime_error& refusal) {
        require(std::string_view(refusal.what()).starts_with("malformed XML"), "only malformed XML is refused");
    }
    for (const auto* list : {&AdIDs::Iconlist, &AdIDs::FullInst_list})
        for (const std::string& entry : *list) {
            const auto package = promotion::packageOf(entry);
            require(package && package->find_first_of("/&?#% ") == std::string::npos,
                    "a listed package is safe in a file name and in a link");
            require(entry.starts_with(promotion::addressOf(entry)), "the address is taken from its entry");
        }
}

} // namespace

void fuzz(const std::string& input) {
    using enum ReaderXMLController::XMLType;
    readAsStage(StringCipher::Decrypt(input, kPassPhrase), Global);
    // Deriving a key is slow by design, so only inputs that ask for it go both ways.
    if (input.starts_with("round trip"))
        require(StringCipher::Decrypt(StringCipher::Encrypt(input, kPassPhrase), kPassPhrase) == input,
                "deciphering undoes enciphering");
    for (const auto stage : {local, Acount, ANR, Global}) readAsStage(input, stage);
}

} // namespace brontar
