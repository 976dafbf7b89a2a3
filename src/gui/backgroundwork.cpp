// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgroundwork.h"

#include <QThread>
#include <QTimer>

// Runs one piece of work at a time on a thread, calling look_ every 50 ms meanwhile. A non-null
// thread_ means running; join() resets it, whether the work ended by itself or through stop().
BackgroundWork::BackgroundWork(std::function<void()> look, std::function<void()> ended, QObject* parent)
    : QObject(parent), look_(std::move(look)), ended_(std::move(ended)) {
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] { look_(); });
}

BackgroundWork::~BackgroundWork() { stop(); }

bool BackgroundWork::start(std::function<void()> work) {
    if (running())
        return false;
    cancelRequested_ = false;
    thread_ = QThread::create(std::move(work));
    connect(thread_, &QThread::finished, this, [this] {
        // Work stopped on request has been joined already.
        if (!running())
            return;
        join();
        ended_();
    });
    thread_->start();
    poll_->start();
    return true;
}

bool BackgroundWork::stop() {
    if (!running())
        return false;
    // Set before join(), which blocks the caller until the work returns; work that ignores the
    // flag holds it there.
    cancelRequested_ = true;
    join();
    return true;
}

void BackgroundWork::join() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    poll_->stop();
}
