// Text under a pass phrase: Base64 of a 32-byte salt, a 32-byte vector, and the text in Rijndael-256, CBC mode, padded
// as PKCS #7. The key is PBKDF2 (HMAC-SHA1, 1000 rounds) of the pass phrase and the salt.
#pragma once

#include <string>
#include <string_view>

namespace brontar {

struct StringCipher {
    /// Never the same twice. Throws if the system has no entropy to give.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    /// Empty after any failure.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
};

} // namespace brontar
