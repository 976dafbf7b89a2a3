#include "design/design.h"

#include <cmath>

bool openReportStream(Design& design, const QString& fileName) { return design.report.openFile(fileName); }

void writeReportLine(Design& design, const QString& line) { design.report.writeLine(line); }

bool reportable(Design& design, std::initializer_list<double> values) {
    for (double value : values) {
        if (!std::isfinite(value)) {
            design.state.notComputable = true;
            return false;
        }
    }
    return true;
}
