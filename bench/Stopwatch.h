#pragma once

#include <ctime>

namespace Orbek {

/// The processor time of all the program's threads, or by another of the system's clocks. Unlike the wall clock it
/// stands still while other programs run. Asking takes a microsecond or more, so time a batch of ticks and not each.
template <class Work>
double ProcessorSecondsFor(Work work, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace Orbek
