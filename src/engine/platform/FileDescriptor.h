/*
 * Owns one descriptor until the end of its scope; a negative one, as a failed open returns, is
 * held but not closed.
 */
#pragma once

#include <unistd.h>

namespace Orbek {

/// Closes a file descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen())
            close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace Orbek
