#include "reportprinter.h"

#include <QPrinter>

namespace reportprinter {

void preparePrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFontEmbeddingEnabled(true);
}

} // namespace reportprinter
