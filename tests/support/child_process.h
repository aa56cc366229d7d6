#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

/// One of the project's programs, running beside the test. It is killed if it outlives this.
class ChildProcess {
public:
    /// `settings` are "NAME=value" entries that come before the test's own environment.
    ChildProcess(std::string_view program, std::vector<std::string> arguments, std::vector<std::string> settings = {});
    ~ChildProcess();

    /// Both streams, as far as they have been written.
    std::string Output() const;
    /// False if the program ends, or takes too long, without printing the text.
    [[nodiscard]] bool WaitForOutput(std::string_view text);
    /// The exit status; -1 if a signal ended the program or it will not end.
    int Wait();
    void Send(int signal) const;
    /// The process's id; 0 once it has ended.
    pid_t Id() const { return _id; }

private:
    bool Running();

    TempFolder _folder;
    pid_t _id = 0;
    int _status = -1;
};
