/*
 * Encrypts and decrypts single 32-byte blocks. The substitution tables are worked out at compile
 * time, and the constructor expands the key into fifteen round keys. Encrypting adds the first key
 * and then runs fourteen rounds of substituting, shifting, mixing and adding a key; decrypting
 * undoes those steps in the opposite order.
 */
#include "platform/storage/Rijndael256.h"

#include <bit>

namespace brontar {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Table = std::array<Byte, 256>;

// Byte i of a block is in row i % 4 and column i / 4. The product of the two must equal
// `kBlockBytes`.
constexpr std::size_t kRows = 4, kColumns = 8;
/// How many columns each row moves left, and what undoes that.
constexpr std::array<std::size_t, kRows> kShifts{0, 1, 3, 4}, kInverseShifts{0, 7, 5, 4};
/// The first row of the matrix that mixes a column, and of its inverse.
constexpr std::array<Byte, kRows> kMix{2, 3, 1, 1}, kInverseMix{14, 11, 13, 9};

/// In GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1, a = Byte(a << 1 ^ (a & 0x80 ? 0x1B : 0)))
        if (b & 1) product ^= a;
    return product;
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Table kSubstitution = [] {
    constexpr Byte kGenerator = 3, kGeneratorInverse = 0xF6, kAffineConstant = 0x63;
    // Zero has no inverse, so its entry is just the constant. The loop below never reaches it.
    Table table{kAffineConstant};
    Byte value = 1, inverse = 1;
    // The powers of 3 pass through all 255 non-zero bytes before returning to 1, while `inverse`
    // keeps step as the inverse of `value`. For 1 the rotations combine to 0x1F, and with 0x63
    // give 0x7C.
    do {
        table[value] = kAffineConstant;
        for (int turn = 0; turn <= 4; ++turn) table[value] ^= std::rotl(inverse, turn);
        value = multiply(value, kGenerator);
        inverse = multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    return table;
}();

constexpr Table kInverseSubstitution = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = Byte(i);
    return table;
}();

// Byte 1 is in row 1, which moves by one column, so it is taken from byte 5; byte 29 wraps round
// to byte 1. Substitution works on single bytes, so its order with the shift does not matter, and
// the inverse tables undo both at once.
Block substituteAndShift(const Block& state, const Table& table, const std::array<std::size_t, kRows>& shifts) {
    Block result;
    for (std::size_t i = 0; i < state.size(); ++i)
        result[i] = table[state[(i + shifts[i % kRows] * kRows) % (kRows * kColumns)]];
    return result;
}

Block mixColumns(const Block& state, const std::array<Byte, kRows>& factors) {
    Block result{};
    for (std::size_t i = 0; i < state.size(); ++i)
        for (std::size_t k = 0; k < kRows; ++k)
            result[i] ^= multiply(state[i - i % kRows + (i + k) % kRows], factors[k]);
    return result;
}

/// The key is as long as the block, so each round's key is one full step of the schedule.
Block nextRoundKey(Block key, Byte roundConstant) {
    constexpr std::size_t kLastColumn = (kColumns - 1) * kRows;
    // The last column enters turned by one byte: row 0 uses byte 29 and row 3 uses byte 28.
    for (std::size_t row = 0; row < kRows; ++row) key[row] ^= kSubstitution[key[kLastColumn + (row + 1) % kRows]];
    key[0] ^= roundConstant;
    // Works in place from left to right, as each column needs the already updated one before it.
    // Column 4 takes its neighbour through the substitution table.
    for (std::size_t i = kRows; i < key.size(); ++i)
        key[i] ^= i / kRows == kColumns / 2 ? kSubstitution[key[i - kRows]] : key[i - kRows];
    return key;
}

} // namespace

Rijndael256::Rijndael256(const Block& key) : roundKeys_{key} {
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round, roundConstant = multiply(roundConstant, 2))
        roundKeys_[round] = nextRoundKey(roundKeys_[round - 1], roundConstant);
}

Block Rijndael256::encrypt(Block state) const {
    state = exclusiveOr(state, roundKeys_[0]);
    for (std::size_t round = 1; round <= kRounds; ++round) {
        state = substituteAndShift(state, kSubstitution, kShifts);
        // The last round does not mix, so `decrypt` skips the unmixing in the round it undoes
        // first.
        if (round < kRounds) state = mixColumns(state, kMix);
        state = exclusiveOr(state, roundKeys_[round]);
    }
    return state;
}

Block Rijndael256::decrypt(Block state) const {
    for (std::size_t round = kRounds; round >= 1; --round) {
        state = exclusiveOr(state, roundKeys_[round]);
        if (round < kRounds) state = mixColumns(state, kInverseMix);
        state = substituteAndShift(state, kInverseSubstitution, kInverseShifts);
    }
    return exclusiveOr(state, roundKeys_[0]);
}

Block Rijndael256::exclusiveOr(Block left, const Block& right) {
    for (std::size_t i = 0; i < left.size(); ++i) left[i] ^= right[i];
    return left;
}

} // namespace brontar
