// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportprinter.h"

#include <QPrinter>

namespace reportprinter {

// Changes the caller's printer in place, replacing the paper size it had before.
void preparePrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFontEmbeddingEnabled(true);
}

} // namespace reportprinter
