// Enciphers an ad configuration document, or deciphers one, with the pass phrase in the game's settings.
#include "ADstuff/AppSettings.h"
#include "platform/Platform.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/StringCipher.h"
#include "platform/storage/Xml.h"

#include <cstdio>

namespace {

using namespace brontar;

std::string convert(bool encrypt, const std::string& text, const std::string& passPhrase) {
    const std::string plain = encrypt ? text : StringCipher::Decrypt(text, passPhrase);
    // Refuses what the game could not read, which is also how a wrong pass phrase shows.
    parseXml(plain);
    return encrypt ? StringCipher::Encrypt(plain, passPhrase) + "\n" : plain;
}

} // namespace

int main(int count, char** given) {
    const std::vector<std::string> words(given + 1, given + count);
    if (words.size() < 3 || words.size() > 4 || (words[0] != "encrypt" && words[0] != "decrypt")) {
        std::fputs("usage: adconfig encrypt|decrypt FROM TO [ASSETS_FOLDER]\n", stderr);
        return 2;
    }
    try {
        const auto assets = words.size() == 4 ? std::filesystem::path(words[3]) : shippedAssetsFolder();
        const std::string passPhrase = AppSettings::read(assets).encryption_password;
        if (passPhrase.empty()) throw std::runtime_error("the settings hold no pass phrase");
        const auto text = readFile(words[1]);
        if (!text) throw std::runtime_error("cannot read " + words[1]);
        const std::string result = convert(words[0] == "encrypt", *text, passPhrase);
        return writeFileSafely(std::filesystem::absolute(words[2]), result) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "adconfig: %s\n", failure.what());
        return 1;
    }
}
