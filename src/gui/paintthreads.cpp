// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintthreads.h"

#include <QThreadPool>

// Acts on the process-wide pool, so one call covers every window.
void limitPaintingThreads() { QThreadPool::globalInstance()->setMaxThreadCount(1); }
