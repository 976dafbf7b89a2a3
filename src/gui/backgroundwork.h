// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QThread;
class QTimer;

// Work on a thread of its own beside a responsive window: the window looks in on it a few times
// a second, can ask it to stop, and hears when it has ended by itself. The work reads
// `cancelFlag()` and stops soon after it becomes true.
class BackgroundWork : public QObject {
public:
    // `look` is called on the window's thread while the work runs; `ended` once the work has
    // ended by itself and its thread is joined, never after stop().
    BackgroundWork(std::function<void()> look, std::function<void()> ended, QObject* parent);
    // The owner stops the work before the values the work writes go.
    ~BackgroundWork() override;

    // Starts `work`; false, starting nothing, while earlier work still runs.
    bool start(std::function<void()> work);
    bool running() const { return thread_ != nullptr; }
    const std::atomic<bool>* cancelFlag() const { return &cancelRequested_; }
    // Asks the work to stop and waits for it; false when none was running.
    bool stop();

private:
    void join();

    std::function<void()> look_;
    std::function<void()> ended_;
    std::atomic<bool> cancelRequested_{false};
    QThread* thread_ = nullptr;
    QTimer* poll_ = nullptr;
};
