/*
 * Computes FNV-1a: each byte is XORed into the value, which is then multiplied by the prime,
 * starting from the offset basis set in the header. hex prints the value as sixteen zero-padded
 * lowercase digits.
 */
#include "ContentHash.h"

#include <cstdio>

namespace course {

namespace {

constexpr std::uint64_t kPrime = 0x100000001b3ULL;
constexpr std::uint8_t kSeparator = 0xff;  // never a byte of UTF-8 text

}  // namespace

void ContentHash::addByte(std::uint8_t byte) {
    _value ^= byte;
    _value *= kPrime;
}

ContentHash& ContentHash::add(std::string_view bytes) {
    for (const char c : bytes) addByte(static_cast<std::uint8_t>(c));
    addByte(kSeparator);
    return *this;
}

std::string ContentHash::hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_value));
    return text;
}

}  // namespace course
