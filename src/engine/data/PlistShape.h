#pragma once
// The shape of a property list, measured before libplist parses it: libplist parses by
// recursion, so a file nested deeply enough overflows the stack, and it copies each shared
// object of a binary file wherever it is referred to, so a small file can expand without end.

#include <string>
#include <string_view>

namespace engine {

/// Why `bytes` nest arrays and dictionaries deeper than `maxDepth` levels or, for a binary
/// file, expand to more than `maxValues` values (or refer to themselves, or cannot be
/// followed); empty when neither.
std::string plistShapeProblem(std::string_view bytes, int maxDepth, std::size_t maxValues);

}  // namespace engine
