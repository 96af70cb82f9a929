// Runs the benchmark program again in a child process, so that what the child measures (its peak above
// all) is its own: the child is `<self> <switch> <argument> <fd>` and writes its result as text to the
// descriptor it is given.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The child's text and its wait status; false with *error set when the child could not be started.
inline bool zen_bench_run_child(const std::string& self, const char* switch_word, const std::string& argument,
                                std::string* text, int* status, std::string* error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd_text = std::to_string(fds[1]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const char* args[] = {self.c_str(), switch_word, argument.c_str(), fd_text.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        *error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    text->clear();
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text->append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    *status = 0;
    while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

// The peak resident memory of this process in bytes (VmHWM), 0 when it cannot be read.
inline double zen_bench_peak_rss_bytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024;
    return 0;
}

// The CPU time this process has taken so far (user and system), in seconds.
inline double zen_bench_cpu_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
