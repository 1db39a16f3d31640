#pragma once
// Where a byte of a saved game belongs: the table, slot and word the layout writes there.

#include <cstddef>
#include <string>
#include <string_view>

namespace brn::sim {

// For example "horses[12].words[24] at offset 37208"; the leading words and any offset
// past the end are named too.
std::string SavedGameFieldAt(std::size_t offset);

// The first byte at which two saved games differ, named; empty when they are equal.
std::string FirstDifference(std::string_view actual, std::string_view expected);

}  // namespace brn::sim
