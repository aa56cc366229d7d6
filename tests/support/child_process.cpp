/*
 * Runs a program as a child process whose two output streams go to one file in a temporary folder,
 * so a test reads what was printed by reading that file. The child is polled: a waitpid that does
 * not block tells whether it still runs, and in the same call reaps it and yields its exit status.
 * Waits are loops over that check with a deadline, so a program that hangs cannot hang the test.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"

namespace {

// The pointers lead into the strings of `words`, which must stay alive and unchanged while they
// are used. The null at the end marks where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// In real time, and generous: a busy machine must not fail a test.
void SleepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
}

} // namespace

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments,
                           std::vector<std::string> settings) {
    const std::string path = engine::ProgramFolder() / program;
    arguments.insert(arguments.begin(), path);
    for (char** entry = environ; *entry; ++entry) settings.emplace_back(*entry);

    const std::string output = _folder.Path() / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after the open, as the actions run in order. Sharing one open file, the streams also
    // share its write position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawn(&_id, path.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(settings).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + path);
}

ChildProcess::~ChildProcess() {
    Send(SIGKILL);
    Wait();
}

std::string ChildProcess::Output() const {
    return engine::ReadFile(_folder.Path() / "output");
}

bool ChildProcess::WaitForOutput(std::string_view text) {
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    SleepUntil([&] { return !Running() || printed(); });
    // Looks once more, since the program may have printed the text just before it ended.
    return printed();
}

int ChildProcess::Wait() {
    SleepUntil([this] { return !Running(); });
    return _status;
}

void ChildProcess::Send(int signal) const {
    if (_id != 0) kill(_id, signal);
}

bool ChildProcess::Running() {
    if (int status = 0; _id != 0 && waitpid(_id, &status, WNOHANG) == _id) {
        // Once reaped, the id may go to another process, so it is cleared and Send does nothing
        // from then on.
        _id = 0;
        if (WIFEXITED(status)) _status = WEXITSTATUS(status);
    }
    return _id != 0;
}
