#include "summarytable.h"

#include <algorithm>

namespace {

// Numbers are written with a fixed number of decimals and "." as the point whatever the locale.
QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

QString utilisationTable(const QList<UtilisationItem>& items) {
    // Each number column is as wide as its widest entry needs with two spaces before it, and never
    // narrower than its usual width, so that wide numbers cannot run into each other.
    qsizetype ratioWidth = 5, demandWidth = 12, capacityWidth = 12;
    for (const UtilisationItem& item : items) {
        ratioWidth = std::max(ratioWidth, number(item.ratio, 3).size());
        demandWidth = std::max(demandWidth, number(item.demand, 2).size() + 2);
        capacityWidth = std::max(capacityWidth, number(item.capacity, 2).size() + 2);
    }
    // The label, the one right-to-left column, comes last so that it cannot shift the others.
    QString table = u"ratio"_qs.leftJustified(ratioWidth) + u"  " + u"demand"_qs.rightJustified(demandWidth) +
                    u"capacity"_qs.rightJustified(capacityWidth) + u"  verdict  check\n";
    for (const UtilisationItem& item : items) {
        table += number(item.ratio, 3).rightJustified(ratioWidth) + u"  " +
                 number(item.demand, 2).rightJustified(demandWidth) +
                 number(item.capacity, 2).rightJustified(capacityWidth) + u"  " +
                 (item.passes ? u"pass   "_qs : u"FAIL   "_qs) + u"  " + item.label + u"\n";
    }
    return table;
}
