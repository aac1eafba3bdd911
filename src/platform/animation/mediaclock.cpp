#include "platform/animation/mediaclock.h"

#include <chrono>

namespace MediaClock {

double currentMediaTime()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace MediaClock
