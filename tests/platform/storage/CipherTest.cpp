/*
 * Pins the text cipher to fixed enciphered texts, so that data stored earlier stays readable, and
 * then checks round trips and bad input. Decrypt reports failure as an empty text, whereas
 * parseXml throws.
 */
#include "platform/storage/StringCipher.h"
#include "platform/storage/Xml.h"

#include <gtest/gtest.h>

namespace brontar {
namespace {

const std::string kPassPhrase = "k3y9Qz";
const std::string kDocument = R"(<r><ADDIDs Tm_IntAd="20"/></r>)";
const std::string kEnciphered = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P+"
                                "Gh9QPGDsXWvfKJzhhTYszV2rUVdx++xC+IZXhfhJDm";

TEST(CipherTest, DeciphersKnownTexts) {
    EXPECT_EQ(StringCipher::Decrypt(kEnciphered, kPassPhrase), kDocument);
    // A byte order mark in front and a line end behind, as text files often have, must not disturb
    // the deciphering.
    EXPECT_EQ(StringCipher::Decrypt("\xEF\xBB\xBF" + kEnciphered + "\r\n", kPassPhrase), kDocument);
    EXPECT_EQ(StringCipher::Decrypt("ZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXp7fH1+f4CBgoOEhYaHiImKi4yNjo+"
                                    "QkZKTlJWWl5iZmpucnZ6foKGioxiB4xJTvmOA1Xjr2VHsrrwMoMYFu+"
                                    "SeckTQyu0XdJlYLU8dRAx5j6HEB7zWvg/iBGE89fAUftyqFiS0pW/+NSQ=",
                                    kPassPhrase),
              "0123456789abcdef0123456789abcdef");
}

TEST(CipherTest, EveryLengthComesBackAndNoTwoEncipheringsAreAlike) {
    // Lengths around 32 and its multiples cover empty, partly filled and exactly full blocks. The
    // byte E9 repeated is not valid UTF-8, so the text has to be treated as plain bytes.
    for (const std::size_t length : {0, 1, 31, 32, 33, 64, 100}) {
        const std::string text(length, '\xE9');
        const std::string enciphered = StringCipher::Encrypt(text, kPassPhrase);
        EXPECT_EQ(StringCipher::Decrypt(enciphered, kPassPhrase), text);
        EXPECT_NE(StringCipher::Encrypt(text, kPassPhrase), enciphered);
    }
}

TEST(CipherTest, AnyFailureGivesTheEmptyText) {
    EXPECT_EQ(StringCipher::Decrypt(kEnciphered, "other1"), "");
    // 88 characters are still whole groups of four, as base64 needs, while 127 are not; four more
    // characters lengthen the data without breaking the encoding.
    for (const std::string& bad : {std::string(), std::string("===="), kDocument, kEnciphered.substr(0, 88),
                                   kEnciphered.substr(0, 127), kEnciphered + "AAAA"})
        EXPECT_EQ(StringCipher::Decrypt(bad, kPassPhrase), "") << bad;
}

TEST(XmlTest, RefusesWhatIsMalformedOrBottomless) {
    std::string deep;
    // The tags match, but lie 100,000 deep; a parser that recursed without a limit would run out
    // of stack instead of throwing.
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100'000; ++i) deep += tag;
    for (const std::string& bad : {std::string(), std::string("words"), std::string("<r><a></r>"), deep})
        EXPECT_THROW(parseXml(bad), std::runtime_error) << bad.substr(0, 20);
}

} // namespace
} // namespace brontar
