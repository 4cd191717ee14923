/*
 * Runs the save loop as a separate process whose standard output comes back through a pipe. The
 * constructor starts it, Line blocks for one line at a time and keeps what it reads, and Rest
 * drains the remainder. What the child wrote before Kill stays in the pipe and can still be read
 * afterwards.
 */
#pragma once
// The save-loop child process (tests/saveloop): started on a data folder, read line by line, killed.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace crashtest {

class SaveLoopChild {
public:
    SaveLoopChild(const std::filesystem::path& folder, const std::string& kinds, long saves, int pause = 0,
                  const std::string& claim = "24000098")
        : SaveLoopChild({folder.string(), kinds, std::to_string(saves), std::to_string(pause), claim}) {}
    // The save loop with its arguments as tests/saveloop/SaveLoop.cpp lists them.
    explicit SaveLoopChild(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::vector<char*> argv{const_cast<char*>(SAVE_LOOP)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execv(SAVE_LOOP, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now, so the child's death gives end of file instead
        // of an endless wait.
        out_ = ::fdopen(fds[0], "r");
    }
    ~SaveLoopChild() {
        Kill();
        if (out_) std::fclose(out_);
    }
    SaveLoopChild(const SaveLoopChild&) = delete;
    SaveLoopChild& operator=(const SaveLoopChild&) = delete;

    // The next line the child printed ("" at its end).
    std::string Line() {
        std::string line;
        if (!out_) return line;
        int c;
        while ((c = std::fgetc(out_)) != EOF && c != '\n')
            line += static_cast<char>(c);
        // A blank line is kept, though the caller gets the same "" as at the end; so is a last
        // line the kill cut short.
        if (!line.empty() || c == '\n') lines_.push_back(line);
        return line;
    }
    // Every line until the child's end.
    const std::vector<std::string>& Rest() {
        // Blocks while the child runs; the result includes lines Line already returned.
        while (out_ && !std::feof(out_))
            Line();
        return lines_;
    }
    void Kill() {
        // With pid_ at -1, kill would signal every process it may.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        Wait();
    }
    int Wait() {
        int status = 0;
        if (pid_ > 0) ::waitpid(pid_, &status, 0);
        // Once reaped, the process number may be reused, so a second Kill must do nothing.
        pid_ = -1;
        return status;
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
    std::vector<std::string> lines_;
};

} // namespace crashtest
