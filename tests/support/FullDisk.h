#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Orbek {

/// While it lives, no file of this process takes another byte: a write fails as on a full disk, with `EFBIG`.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &former);
        const rlimit none{0, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former); }

private:
    rlimit former{};
};

} // namespace Orbek
