// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

// The lock a change of a floor file holds from reading the floor to saving it, so that two changes
// at once each see the other's work: a file named as the floor with ".lock" added, beside it. A
// lock left by a program that has ended is taken over; a live one is waited for.
class FloorLock {
public:
    explicit FloorLock(const QString& floorPath);
    FloorLock(const FloorLock&) = delete;
    FloorLock& operator=(const FloorLock&) = delete;

    // Waits up to `waitMs` milliseconds; false, with the reason (Persian) in `message`, when the
    // lock cannot be had.
    bool acquire(QString* message, int waitMs = 60000);

    static QString lockPathOf(const QString& floorPath) { return floorPath + u".lock"; }

private:
    QString floorPath_;
    QLockFile lock_;
};
