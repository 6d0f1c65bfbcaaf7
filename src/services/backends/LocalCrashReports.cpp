/*
 * Collects a preamble of log lines and, once handlers are installed, writes it with the cause and
 * a stack trace when the process dies. Lines reach the preamble through PrintLog, which Init uses
 * too, and the handlers read it by reference at the moment of the crash. Both ways in, a fatal
 * signal and std::terminate, meet in Report, which hands the signals back to their former actions
 * before it writes.
 */
#include "services/backends/LocalCrashReports.h"

#include "engine/platform/Clock.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Version.h"

#include <execinfo.h>
#include <fcntl.h>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>

namespace Orbek {

/// Owns the process's fatal-signal and terminate handlers while it lives. All that a report needs is prepared
/// beforehand, because a crashed process must not allocate.
class LocalCrashReports::Handlers {
public:
    explicit Handlers(const std::string& preamble) : preamble(preamble) {
        // Set before a handler is installed, since the static handlers reach the object only
        // through it.
        current = this;
        // The first call loads the unwinder, which allocates.
        backtrace(frames.data(), 1);

        // A stack overflow leaves no room on the usual stack.
        const stack_t spare{.ss_sp = spareStack.data(), .ss_flags = 0, .ss_size = spareStack.size()};
        sigaltstack(&spare, &formerStack);
        struct sigaction action {};
        action.sa_handler = OnSignal;
        action.sa_flags = SA_ONSTACK;
        for (std::size_t i = 0; i < FatalSignals.size(); ++i)
            sigaction(FatalSignals[i], &action, &formerActions[i]);
        formerTerminate = std::set_terminate(OnTerminate);
    }

    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    // Signals are handed back before the spare stack, which is part of this object and goes with
    // it. The pointer is cleared last, because a handler still installed would use it.
    ~Handlers() {
        std::set_terminate(formerTerminate);
        RestoreSignals();
        sigaltstack(&formerStack, nullptr);
        current = nullptr;
    }

private:
    static constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

    static void OnSignal(int signal) {
        current->Report("Fatal signal: ", sigdescr_np(signal));
        // The signal is blocked while its handler runs, so this one stays pending until the return
        // and then meets the former action.
        std::raise(signal);
    }

    [[noreturn]] static void OnTerminate() {
        try {
            if (const std::exception_ptr exception = std::current_exception())
                std::rethrow_exception(exception);
            // Reached only with no exception in flight, since rethrowing leaves the block.
            current->Report("Terminated: ", "no exception was thrown");
        } catch (const std::exception& error) {
            current->Report("Unhandled exception: ", error.what());
        } catch (...) {
            current->Report("Unhandled exception: ", "of an unknown type");
        }
        // Report has restored SIGABRT's former action, so this does not enter OnSignal and push
        // the new report aside with a second one.
        std::abort();
    }

    // Uses plain write calls, since buffered output might allocate.
    static void Write(int file, std::initializer_list<std::string_view> pieces) {
        for (const std::string_view piece : pieces)
            if (write(file, piece.data(), piece.size()) < 0)
                return;
    }

    void RestoreSignals() const {
        for (std::size_t i = 0; i < FatalSignals.size(); ++i)
            sigaction(FatalSignals[i], &formerActions[i], nullptr);
    }

    void Report(std::string_view kind, std::string_view detail) {
        RestoreSignals();
        Write(STDERR_FILENO, {"orbek: ", kind, detail, ". There is a report in ", path, "\n"});
        // Whatever stands under the name, a link above all, is not written through.
        if (std::rename(path.c_str(), formerPath.c_str()) != 0)
            unlink(path.c_str());
        const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        Write(file.Get(), {preamble, kind, detail, "\nStack trace:\n"});
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), file.Get());
    }

    static inline Handlers* current = nullptr;

    const std::string& preamble;
    const std::string path = DataDirectory::File(ReportFile);
    const std::string formerPath = path + ".old";
    std::array<void*, 64> frames{};
    std::array<char, 1 << 16> spareStack;
    stack_t formerStack{};
    std::array<struct sigaction, FatalSignals.size()> formerActions{};
    std::terminate_handler formerTerminate = nullptr;
};

LocalCrashReports::LocalCrashReports() = default;

// Defined here, where Handlers is complete, as unique_ptr needs to delete it.
LocalCrashReports::~LocalCrashReports() = default;

void LocalCrashReports::Init(std::string_view) {
    PrintLog(fmt::format("Orbek {} on {}, started {}", ApplicationVersion(), Device::OperatingSystem(),
                         FormatDateTime(Clock::Now())));
}

void LocalCrashReports::EnableExceptionHandler() {
    // A second object would take the first one's handlers for the former ones, and the first,
    // destroyed after the second was built, would clear the shared pointer.
    if (!handlers)
        handlers = std::make_unique<Handlers>(preamble);
}

void LocalCrashReports::PrintLog(std::string_view line) {
    preamble.append(line) += '\n';
    if (debugMode)
        Log::Write(LogLevel::Info, line);
}

void LocalCrashReports::OnDestroy() {
    handlers.reset();
}

} // namespace Orbek
