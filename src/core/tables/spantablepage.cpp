// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/spantablepage.h"

#include "files/filemessage.h"
#include "files/outputfile.h"
#include "tables/sectionnames.h"
#include "tables/tableaxes.h"

#include <QCalendar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A value as the field keeps it, without the field's closing point, which a right-to-left line
// would show before the number.
QString value(const FormState& form, Field field) { return tableaxes::shownNumber(tableaxes::fieldValue(form, field)); }

// QString::number takes no notice of the locale, so the point is "." on every system.
QString twoDecimals(double x) { return QString::number(x, 'f', 2); }

} // namespace

// A cell with a section gives three lines, or four with a cost. The cost needs both the caller's
// `priced` and a value in the cell.
QStringList cellLines(const SpanTableCell& cell, bool priced) {
    if (!cell.section)
        return {u"—"_s};
    const SectionNames names = SectionNames::of(cell.section->choice);
    QString weight = twoDecimals(cell.weightPerArea) + u" kg/m²";
    QStringList lines{weight};
    if (priced && cell.costPerArea)
        lines << u"cost "_s + twoDecimals(*cell.costPerArea);
    lines << u"h "_s + tableaxes::shownNumber(cell.height) + u" (min " + tableaxes::shownNumber(cell.minHeight) + u")"
          << names.plate + u" " + names.angle << names.topBar + u"/" + names.diagonalBar + u"/" + names.bottomBar;
    return lines;
}

// Takes the grid from `table` and the input lines from `project`, so both must belong to the same
// run. The table needs a cell for every pair of span and live load, because cell() works out an
// index without checking it; a refused or cancelled table has none. The cells are gone through
// twice: first for the lightest and heaviest weights, then for the texts and the shades, which
// depend on both.
SpanTablePage spanTablePageOf(const SpanTable& table, const FormState& project, const QString& projectName,
                              const QDate& date) {
    SpanTablePage page;
    page.heading = u"PLANOX   SPAN TABLE"_s;
    page.projectName = projectName;
    page.madeOn = date;
    if (!projectName.isEmpty())
        page.heading += u"   "_s + projectName;

    // What lies above the angle is the same in every cell, because the search shifts the floor
    // thickness along with the height. A project with a 30 cm floor and a 25 cm joist shows 5
    // here, whatever heights the table tried.
    const double above =
        tableaxes::fieldValue(project, Field::FloorThickness) - tableaxes::fieldValue(project, Field::JoistHeight);
    // The heights come from the table, not from the project's joist height field, since they are
    // the ones searched.
    QStringList heights;
    for (double height : table.heights)
        heights << tableaxes::shownNumber(height);
    page.inputs = {
        u"فاصله محور تا محور تيرچه ها بر حسب سانتيمتر="_s + value(project, Field::Spacing),
        u"بار مرده بر حسب کيلوگرم بر متر مربع="_s + value(project, Field::DeadLoad),
        u"بار موقت قبل از گرفتن بتن بر حسب کيلوگرم بر متر مربع="_s + value(project, Field::ConstructionLoad),
        u"ضخامت دال بتني سقف بر حسب سانتيمتر="_s + value(project, Field::SlabThickness),
        u"ضخامت سقف بالاي نبشي بر حسب سانتيمتر="_s +
            tableaxes::shownNumber(tableaxes::asField(above, Field::FloorThickness)),
        u"زاويه ميلگرد قطري با افق بر حسب درجه="_s + value(project, Field::DiagonalAngle),
        u"مقاومت فشاري بتن بر حسب کيلوگرم بر سانتيمتر مربع="_s + value(project, Field::ConcreteStrength),
        u"نوع فولاد ميلگردها="_s + project.selectedText(List::BarSteel),
        u"نوع فولاد ورق و نبشي="_s + project.selectedText(List::PlateSteel),
        u"ارتفاع تيرچه بر حسب سانتيمتر="_s + heights.join(u", "),
    };
    if (table.pricePerKg)
        page.inputs << u"قيمت فولاد براي هر کيلوگرم="_s + tableaxes::shownNumber(*table.pricePerKg);
    page.date = u"تاريخ="_s + date.toString(u"yyyy/MM/dd", QCalendar(QCalendar::System::Jalali)) + u" (" +
                date.toString(u"yyyy/MM/dd") + u")";

    page.legend = {u"Each cell: the lightest section that passes every check"_s +
                       (table.vibration ? u" and the floor-vibration estimate"_s : QString()) +
                       u" at one of the heights; steel per m² of floor" +
                       (table.pricePerKg ? u" and its cost per m²;"_s : u";"_s),
                   u"joist height (minimum height) in cm; bottom plate and top angle; top/diagonal/bottom bar (mm); "
                   u"— where no section passes."_s};
    page.corner = {u"live kg/m² →"_s, u"span m ↓"_s};
    // The headings follow the order of the table's axes, as do the loops that fill the grid below;
    // sorting one without the other would put cells under the wrong heading.
    for (double live : table.liveLoads)
        page.columnHeadings << tableaxes::shownNumber(live);
    for (double span : table.spans)
        page.rowHeadings << tableaxes::shownNumber(span);

    // `any` marks that a first weight was taken. Without it the starting 0 would remain the
    // minimum and no section would get shade 0.
    double lightest = 0, heaviest = 0;
    bool any = false;
    for (const SpanTableCell& cell : table.cells) {
        if (!cell.section)
            continue;
        lightest = any ? std::min(lightest, cell.weightPerArea) : cell.weightPerArea;
        heaviest = any ? std::max(heaviest, cell.weightPerArea) : cell.weightPerArea;
        any = true;
    }
    for (qsizetype s = 0; s < table.spans.size(); ++s) {
        QList<QStringList> row;
        QList<double> shades;
        for (qsizetype l = 0; l < table.liveLoads.size(); ++l) {
            const SpanTableCell& cell = table.cell(s, l);
            row << cellLines(cell, table.pricePerKg.has_value());
            // The shade is the weight's place between the two extremes: with weights 10, 12 and 18
            // the shades are 0, 0.25 and 1. When all sections weigh the same, or there is just
            // one, the difference is 0 and the shade is set to 0 instead of dividing by it.
            shades << (!cell.section         ? -1.0
                       : heaviest > lightest ? (cell.weightPerArea - lightest) / (heaviest - lightest)
                                             : 0.0);
        }
        page.cells << row;
        page.shades << shades;
    }
    page.messages = table.messages;
    return page;
}

// The painter draws straight into the output file's device, and commit() comes after it has
// reported success, so a half-painted page is discarded and not kept. `message` is written on
// failure alone and must not be null.
bool writeSpanTablePdf(const SpanTablePage& page, const QString& path, SpanTablePainter painter, QString* message) {
    OutputFile file(path);
    if (!file.open()) {
        *message = filemessage::notWritten(path, file.errorText());
        return false;
    }
    // The painter answers just true or false, so the message is made without a reason.
    if (!painter(page, file.device())) {
        *message = filemessage::notWritten(path, QString());
        file.discard();
        return false;
    }
    // The error text is fetched before discard(), while it still belongs to the failed commit.
    if (!file.commit()) {
        *message = filemessage::notWritten(path, file.errorText());
        file.discard();
        return false;
    }
    return true;
}
