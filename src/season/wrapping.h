#pragma once
// The season changes ratings and form values by small steps. A damaged saved game may hold
// values at the edge of the 32-bit range; they move with wrap-around instead of overflowing.

#include <cstdint>

namespace brn {

inline int32_t WrappingAdd(int32_t value, int64_t change) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(change));
}

}  // namespace brn
