// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a program as a child process and reads what the system counted for it alone: its CPU time
// (user and system) and its peak memory. Wall time is left to the caller: on a shared machine it
// says more about the neighbours than about the program.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ChildUsage {
    bool ran = false;
    int exitCode = -1;
    double cpuSeconds = 0; // user + system
    double peakMebibytes = 0;
};

// Starts `program` with `arguments`, its standard output and error discarded, and waits for it.
inline ChildUsage runChild(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ChildUsage usage;
    if (spawned != 0)
        return usage;
    int status = 0;
    rusage counted{};
    if (::wait4(pid, &status, 0, &counted) != pid || !WIFEXITED(status))
        return usage;
    usage.ran = true;
    usage.exitCode = WEXITSTATUS(status);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    usage.cpuSeconds = seconds(counted.ru_utime) + seconds(counted.ru_stime);
    usage.peakMebibytes = double(counted.ru_maxrss) / 1024; // kilobytes on Linux
    return usage;
}
