// Runs a program with pipes on its standard input and output, for tests of the command line.
// Reads time out, so that a program that stops answering fails the test instead of hanging it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

class ChildProcess {
public:
    // Standard error goes to `stderrPath` (or is dropped).
    explicit ChildProcess(std::vector<std::string> args,
                          const std::string& stderrPath = "/dev/null") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, stderrPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) m_Pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(in[0]);
        close(out[1]);
        m_In = in[1];
        m_Out = out[0];
    }
    ~ChildProcess() {
        CloseInput();
        if (m_Out >= 0) close(m_Out);
        if (m_Pid > 0 && !m_Exit) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_Pid > 0; }
    pid_t pid() const { return m_Pid; }

    void WriteLine(const std::string& line) {
        const std::string data = line + "\n";
        size_t done = 0;
        while (m_In >= 0 && done < data.size()) {
            const ssize_t n = write(m_In, data.data() + done, data.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    void CloseInput() {
        if (m_In >= 0) close(m_In);
        m_In = -1;
    }

    // The next line of output, or nothing when the program ends or stays silent too long.
    std::optional<std::string> ReadLine(int timeoutMs = 20000) {
        for (;;) {
            if (const auto nl = m_Buffer.find('\n'); nl != std::string::npos) {
                std::string line = m_Buffer.substr(0, nl);
                m_Buffer.erase(0, nl + 1);
                return line;
            }
            pollfd p{m_Out, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(m_Out, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            m_Buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    // Waits for the program to end; its exit code, or -1 when it was killed or is still
    // running after `timeoutMs`.
    int Wait(int timeoutMs = 20000) {
        if (m_Exit) return *m_Exit;
        for (int waited = 0; waited <= timeoutMs; waited += 10) {
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
                m_Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return *m_Exit;
            }
            usleep(10000);
        }
        return -1;
    }

private:
    pid_t m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    std::string m_Buffer;
    std::optional<int> m_Exit;
};

}  // namespace testing_support
