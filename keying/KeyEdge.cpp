/*
 * Reads std::chrono::steady_clock in whole microseconds, either through the clock interface or by
 * the static call.
 */
#include "keying/KeyEdge.h"

#include <chrono>

namespace Keying {

std::int64_t SteadyClock::now() const
{
    return microseconds();
}

std::int64_t SteadyClock::microseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Keying
