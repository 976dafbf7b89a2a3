// SPDX-License-Identifier: GPL-3.0-or-later
#include "summarytable.h"

#include "text/boundednumber.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Numbers are written with a fixed number of decimals and "." as the point whatever the locale,
// in scientific form beyond a width that any sensible joist stays within.
QString number(double value, int decimals) { return boundedNumber(value, decimals, 14); }

// An estimate's values are small fractions and frequencies, which want more decimals.
int decimalsOf(const UtilisationItem& item) { return item.estimate ? 4 : 2; }

QString verdictOf(const UtilisationItem& item) {
    if (item.estimate)
        return item.passes ? u"(pass) "_s : u"(FAIL) "_s;
    return item.passes ? u"pass   "_s : u"FAIL   "_s;
}

const QString kEstimatesLine = u"estimates beyond the code checks, which decide no verdict:\n"_s;

} // namespace

QString utilisationTable(const QList<UtilisationItem>& items, const QString& estimateMissing) {
    // Each number column is as wide as its widest entry needs with two spaces before it, and never
    // narrower than its usual width, so that wide numbers cannot run into each other.
    qsizetype ratioWidth = 5, demandWidth = 12, capacityWidth = 12;
    for (const UtilisationItem& item : items) {
        ratioWidth = std::max(ratioWidth, number(item.ratio, 3).size());
        demandWidth = std::max(demandWidth, number(item.demand, decimalsOf(item)).size() + 2);
        capacityWidth = std::max(capacityWidth, number(item.capacity, decimalsOf(item)).size() + 2);
    }
    // The label, the one right-to-left column, comes last so that it cannot shift the others.
    QString table = u"ratio"_s.leftJustified(ratioWidth) + u"  " + u"demand"_s.rightJustified(demandWidth) +
                    u"capacity"_s.rightJustified(capacityWidth) + u"  verdict  check\n";
    bool estimates = false;
    for (const UtilisationItem& item : items) {
        if (item.estimate && !estimates) {
            table += kEstimatesLine;
            estimates = true;
        }
        table += number(item.ratio, 3).rightJustified(ratioWidth) + u"  " +
                 number(item.demand, decimalsOf(item)).rightJustified(demandWidth) +
                 number(item.capacity, decimalsOf(item)).rightJustified(capacityWidth) + u"  " + verdictOf(item) +
                 u"  " + item.label + u"\n";
    }
    if (!estimateMissing.isEmpty()) {
        if (!estimates)
            table += kEstimatesLine;
        table += estimateMissing + u"\n";
    }
    return table;
}
