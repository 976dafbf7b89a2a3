// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way tests start the real planox-cli: arguments, a working folder, and what the child
// is started with (a file-size limit with SIGXFSZ ignored, so that a full disk can be made
// without root; a closed standard output; standard output into a file; bytes on standard input).

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

struct CliRun {
    QStringList arguments;
#ifdef PLANOX_CLI
    QString program = QStringLiteral(PLANOX_CLI); // another of the build's programs, started the same way
#else
    QString program;
#endif
    QString workingDirectory;
    qint64 fileSizeLimit = -1; // bytes; -1 for none
    bool closeStandardOutput = false;
    QString standardOutputFile;          // empty: captured
    bool brokenPipe = false;             // standard output is a pipe whose reader has gone away
    QHash<QString, QString> environment; // set on top of the test's own
    int timeoutMs = 120000;
};

struct CliResult {
    int exitCode = -1;
    bool crashed = false; // ended by a signal (or did not end in time)
    QByteArray out;
    QString err;
    // Standard error, one message a line.
    QStringList messages() const { return err.split(u'\n', Qt::SkipEmptyParts); }
};

inline CliResult runCli(const CliRun& run) {
    QProcess process;
    // Without a runtime folder a graphical application warns on standard error, which a test
    // reads as the program's messages.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"XDG_RUNTIME_DIR"_s)) {
        static const QTemporaryDir runtime; // made with the owner's rights alone, as the folder must be
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    }
    for (auto it = run.environment.begin(); it != run.environment.end(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    if (!run.workingDirectory.isEmpty())
        process.setWorkingDirectory(run.workingDirectory);
    if (!run.standardOutputFile.isEmpty())
        process.setStandardOutputFile(run.standardOutputFile);
    const qint64 limit = run.fileSizeLimit;
    const bool closeOut = run.closeStandardOutput;
    const bool brokenPipe = run.brokenPipe;
    process.setChildProcessModifier([limit, closeOut, brokenPipe] {
        if (limit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (closeOut)
            ::close(STDOUT_FILENO);
        int ends[2];
        if (brokenPipe && ::pipe(ends) == 0) {
            ::close(ends[0]);
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[1]);
        }
    });
    process.start(run.program, run.arguments);
    CliResult result;
    if (!process.waitForStarted())
        return result;
    process.closeWriteChannel();
    if (!process.waitForFinished(run.timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.crashed = true;
        return result;
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    if (run.standardOutputFile.isEmpty())
        result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline CliResult runCli(const QStringList& arguments, const QString& workingDirectory = {}) {
    CliRun run;
    run.arguments = arguments;
    run.workingDirectory = workingDirectory;
    return runCli(run);
}
