/*
 * Turns text into Base64 and back with a key derived from a pass phrase. The bytes are a 32-byte
 * salt, a 32-byte starting block and then the cipher blocks, each chained to the one before.
 * `Encrypt` draws a new salt and starting block each time, so equal texts give different results;
 * `Decrypt` reads both from the front.
 */
#include "platform/storage/StringCipher.h"

#include "platform/storage/Rijndael256.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace brontar {
namespace {

using Block = Rijndael256::Block;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlockBytes = Rijndael256::kBlockBytes;
// Part of the stored format: with another count the same pass phrase gives another key, and
// existing texts no longer decrypt.
constexpr int kDerivationRounds = 1000;

Block Generate256BitsOfRandomEntropy() {
    Block bytes;
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) throw std::runtime_error("there is no source of entropy");
    return bytes;
}

Rijndael256 cipherFor(std::string_view passPhrase, const Block& salt) {
    Block key{};
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), int(passPhrase.size()), salt.data(), int(salt.size()), kDerivationRounds,
                           int(key.size()), key.data());
    return Rijndael256(key);
}

// The caller must make sure that 32 bytes remain from `offset`.
template <class Sequence>
Block blockAt(const Sequence& bytes, std::size_t offset) {
    Block block;
    std::copy_n(bytes.begin() + std::ptrdiff_t(offset), kBlockBytes, block.begin());
    return block;
}

std::string toBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun, and one for the zero that `EVP_EncodeBlock`
    // adds and does not count.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size()))};
}

/// Empty if it is not Base64. White space and a byte-order mark are passed over.
Bytes fromBase64(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF", kWhiteSpace = " \t\r\n";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Bytes digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [&](char c) { return kWhiteSpace.find(c) == text.npos; });

    Bytes bytes(digits.size());
    const int count = digits.empty() ? 0 : EVP_DecodeBlock(bytes.data(), digits.data(), int(digits.size()));
    // The library decodes each "=" as a zero.
    bytes.resize(std::size_t(std::max<std::ptrdiff_t>(count - std::ranges::count(digits, '='), 0)));
    return bytes;
}

} // namespace

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    std::string padded(plainText);
    // From 1 to 32, never 0, so the last byte always tells how much to remove. Five bytes get 27
    // more, each of value 27; a full 32 get another whole block. The five-byte text ends as 96
    // bytes, or 128 characters.
    const std::size_t padding = kBlockBytes - padded.size() % kBlockBytes;
    padded.append(padding, char(padding));

    const Block salt = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher = cipherFor(passPhrase, salt);
    Block previous = Generate256BitsOfRandomEntropy();
    Bytes bytes(salt.begin(), salt.end());
    bytes.insert(bytes.end(), previous.begin(), previous.end());
    for (std::size_t offset = 0; offset < padded.size(); offset += kBlockBytes) {
        previous = cipher.encrypt(Rijndael256::exclusiveOr(blockAt(padded, offset), previous));
        bytes.insert(bytes.end(), previous.begin(), previous.end());
    }
    return toBase64(bytes);
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    constexpr std::size_t kHeaderBytes = 2 * kBlockBytes;
    const Bytes bytes = fromBase64(cipherText);
    // At least one whole block must follow the header, so `plain` below is not empty when its last
    // byte is read.
    if (bytes.size() <= kHeaderBytes || bytes.size() % kBlockBytes != 0) return {};

    const Rijndael256 cipher = cipherFor(passPhrase, blockAt(bytes, 0));
    std::string plain;
    for (std::size_t offset = kHeaderBytes; offset < bytes.size(); offset += kBlockBytes) {
        // Each block is combined with the cipher block before it. For the first, at offset 64,
        // that is the starting block at 32.
        const Block block =
            Rijndael256::exclusiveOr(cipher.decrypt(blockAt(bytes, offset)), blockAt(bytes, offset - kBlockBytes));
        plain.append(block.begin(), block.end());
    }

    const std::size_t padding = std::uint8_t(plain.back());
    // All the padding bytes must agree: a last byte of 27 needs 27 of them. Otherwise the result
    // is empty, as it also is for an encrypted empty text.
    if (padding == 0 || padding > kBlockBytes || !plain.ends_with(std::string(padding, plain.back()))) return {};
    plain.resize(plain.size() - padding);
    return plain;
}

} // namespace brontar
