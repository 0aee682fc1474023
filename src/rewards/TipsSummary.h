#pragma once
// The sentence at the bottom of the tips scene: how many of all the tips have been collected.

#include <cstddef>
#include <string>

namespace rewards {

/// `collected` padded with zeros to three digits, a slash and `total`: 7 of 120 is "007/120".
std::string tipCountText(int collected, std::size_t total);
/// The encouragement with the count while tips are left to collect, else the congratulation.
std::string tipsSummaryText(int collected, std::size_t total, bool english);

}  // namespace rewards
