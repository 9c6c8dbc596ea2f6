/*
 * Words a confusion for display, such as "0101 read as A (3x)": the intended value in binary, the
 * typed one in hex.
 */
#include "Summary.h"

#include <bitset>

namespace learning {

std::string Nibble(std::int32_t value) {
    // Only the low four bits count: 21 gives "0101", as 5 does.
    return std::bitset<4>(static_cast<unsigned long>(value & 15)).to_string();
}

std::string DescribeConfusion(const Confusion& confusion) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The range check keeps the index inside kHex; other numbers are written in decimal.
    const std::string typed = confusion.typed >= 0 && confusion.typed < 16
                                  ? std::string(1, kHex[confusion.typed])
                                  : std::to_string(confusion.typed);
    return Nibble(confusion.intended) + " read as " + typed + " (" +
           std::to_string(confusion.count) + "x)";
}

}  // namespace learning
