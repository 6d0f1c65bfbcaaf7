#pragma once

#include "engine/platform/Files.h"
#include "support/TempDirectory.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace Orbek {

/// Polls in real time. False when `done` does not hold within the time allowed.
inline bool Eventually(const std::function<bool()>& done, std::chrono::seconds allowed = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

#ifdef __SANITIZE_ADDRESS__
/// The sanitizers reserve terabytes of address space for themselves.
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif

/// A program run beside the test, with its output kept. It is stopped when the object goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command) {
        // A child that has died must not take the test with it.
        std::signal(SIGPIPE, SIG_IGN);
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for " + command.front());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        const int failure = posix_spawnp(&pid, arguments.front(), &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(ends[0]);
        input = ends[1];
        if (failure != 0)
            throw std::runtime_error("cannot start " + command.front());
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(SIGTERM); }

    /// One of the programs of this build.
    static std::string Built(const char* program) { return Files::ExecutableDirectory() / program; }
    /// `command` in `bytes` of address space, where a reader that builds whatever it is fed runs out well before the
    /// machine does; but for the sanitizers' build, which could not start in it.
    static std::vector<std::string> InLittleMemory(std::vector<std::string> command,
                                                   std::int64_t bytes = 2'000'000'000) {
        if (!SanitizedBuild)
            command.insert(command.begin(), {"prlimit", "--as=" + std::to_string(bytes)});
        return command;
    }

    bool Send(std::string_view text) const { return write(input, text.data(), text.size()) == std::ssize(text); }
    std::string Output() const { return Files::Read(folder / "out").value_or(""); }
    std::string Errors() const { return Files::Read(folder / "err").value_or(""); }

    /// Without waiting.
    bool HasEnded() {
        if (pid != 0 && waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            close(input);
        }
        return pid == 0;
    }

    /// Ends its input and waits. Gives the exit code, or minus the signal that killed it.
    int Finish() { return Stop(0); }
    int Stop(int signal) {
        if (pid != 0) {
            kill(pid, signal);
            close(input);
            waitpid(std::exchange(pid, 0), &status, 0);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    TempDirectory folder;
    pid_t pid = 0;
    int input = -1;
    int status = 0;
};

} // namespace Orbek
