// The Rijndael cipher with a 256-bit block and a 256-bit key. Libraries offer only its 128-bit block, as AES.
// It works by table look-ups, so it is not for secrets that must withstand timing attacks.
#pragma once

#include <array>
#include <cstdint>

namespace brontar {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockBytes = 32;
    /// Eight columns of four bytes, column by column.
    using Block = std::array<std::uint8_t, kBlockBytes>;

    explicit Rijndael256(const Block& key);

    Block encrypt(Block state) const;
    Block decrypt(Block state) const;

    static Block exclusiveOr(Block left, const Block& right);

private:
    static constexpr std::size_t kRounds = 14;
    std::array<Block, kRounds + 1> roundKeys_;
};

} // namespace brontar
