// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* property, const char* file, int line, const QString& detail) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  with: %s\n", detail.toUtf8().constData());
    // abort does not promise to flush open streams, so the message is pushed out before the
    // process ends.
    std::fflush(stderr);
    std::abort();
}
