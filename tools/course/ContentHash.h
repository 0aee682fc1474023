#pragma once
// A 64-bit fingerprint of bytes (FNV-1a): tells whether a lesson's inputs changed since the
// build that recorded it. Not for security; two different inputs colliding is not a concern here.

#include <cstdint>
#include <string>
#include <string_view>

namespace course {

class ContentHash {
public:
    /// Adds `bytes` and a separator, so that ("ab", "c") and ("a", "bc") differ.
    ContentHash& add(std::string_view bytes);
    /// Sixteen hexadecimal digits.
    std::string hex() const;

private:
    void addByte(std::uint8_t byte);

    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

}  // namespace course
