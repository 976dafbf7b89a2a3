#include "summarytable.h"

#include <cstdio>

namespace {

// Numbers are written with a fixed number of decimals and "." as the point whatever the locale.
QString number(double value, int decimals, int width) {
    return QString::number(value, 'f', decimals).rightJustified(width);
}

} // namespace

QString utilisationTable(const QList<UtilisationItem>& items) {
    // The label, the one right-to-left column, comes last so that it cannot shift the others.
    QString table = u"ratio  "_qs + u"demand"_qs.rightJustified(12) + u"capacity"_qs.rightJustified(12) +
                    u"  verdict  check\n";
    for (const UtilisationItem& item : items) {
        table += number(item.ratio, 3, 5) + u"  " + number(item.demand, 2, 12) + number(item.capacity, 2, 12) +
                 u"  " + (item.passes ? u"pass   "_qs : u"FAIL   "_qs) + u"  " + item.label + u"\n";
    }
    return table;
}

void printUtilisationTable(const QList<UtilisationItem>& items) {
    const QByteArray text = utilisationTable(items).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}
