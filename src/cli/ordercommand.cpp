// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordercommand.h"

#include "commands.h"
#include "options.h"
#include "workshopinput.h"

#include "files/standardstreams.h"
#include "model/numberreader.h"
#include "text/visibletext.h"
#include "workshop/workshopexport.h"
#include "workshop/workshoplength.h"

using namespace Qt::StringLiterals;

namespace {

// Ties an option to the setting it changes. The rule is only the wording of the message;
// isStockValueAccepted and refusedSetting decide, so the text has to be kept in step with them.
struct StockOption {
    const char16_t* option;
    StockSetting setting;
    const char16_t* rule;
};
constexpr StockOption kStockOptions[] = {
    {u"--stock-angle", StockSetting::Angle, u"a length from 1 to 24 m, such as 6"},
    {u"--stock-plate", StockSetting::Plate, u"0 (cut to length from coil or sheet) or a length from 1 to 24 m"},
    {u"--stock-bar", StockSetting::Bar, u"a length from 1 to 24 m, such as 12"},
    {u"--kerf", StockSetting::Kerf, u"a width from 0 to 20 mm, such as 3"},
    {u"--reuse", StockSetting::Reuse, u"a length from 0 m to the shortest stock length, such as 1"},
};

// The floor's settings with the options over them; false, with the problem named, for a value
// that a setting does not take or settings that do not hold together.
bool applyOptions(const Options& options, StockSettings& settings, QString* problem) {
    // Goes in the table's order, so of several bad values the one listed first is named. A setting
    // whose option is absent keeps the value it came with.
    for (const StockOption& known : kStockOptions) {
        const QString option = QString::fromUtf16(known.option);
        if (!options.values.contains(option))
            continue;
        // Read as every numeric option is, with the fields' syntax; the setting's own rule then
        // judges it.
        const QString text = options.value(option);
        const std::optional<double> value = readWholeNumber(text);
        if (!value || !isStockValueAccepted(known.setting, *value)) {
            *problem = option + u" needs " + QString::fromUtf16(known.rule) + u", not \"" +
                       withVisibleControls(text.trimmed()) + u"\"";
            return false;
        }
        // Written at once, so settings may be partly changed when a later option fails; callers
        // must drop them on false.
        valueOf(settings, known.setting) = *value;
    }
    // Checked once all options are in, because values accepted one by one may still not fit
    // together.
    if (const std::optional<StockSetting> refused = refusedSetting(settings)) {
        for (const StockOption& known : kStockOptions)
            if (known.setting == *refused)
                *problem = QString::fromUtf16(known.option) + u" needs " + QString::fromUtf16(known.rule);
        return false;
    }
    return true;
}

// Each text completes the sentence "the joint at ... cm". A fault without a case here would yield
// an empty string.
QString faultText(SpliceFault fault) {
    switch (fault) {
    case SpliceFault::None:
        break;
    case SpliceFault::OutsideOuterQuarter:
        return u"lies outside the outer quarters of the span, where the chord force is not small"_s;
    case SpliceFault::NearOtherChord:
        return u"lies less than 50 cm from a joint of the other chord"_s;
    case SpliceFault::OffNode:
        return u"lies off the web's nodes"_s;
    }
    return {};
}

// Each joint placed where it must rather than where it should, named.
void warnOfSplices(const OrderList& order) {
    // The faults run parallel to the positions, one index for both. The warnings go to standard
    // error, apart from an export on standard output.
    for (const ProfileOrder& p : order.profiles)
        for (const OrderSplice& s : p.splices)
            for (qsizetype i = 0; i < s.plan.at.size(); ++i)
                if (s.plan.faults[i] != SpliceFault::None)
                    standardstreams::writeErr((u"planox-cli: warning: mark "_s + s.mark + u", " + memberName(s.member) +
                                               u" " + p.profile + u": the joint at " +
                                               workshopexport::centimetresText(s.plan.at[i]) + u" cm " +
                                               faultText(s.plan.faults[i]) + u'\n')
                                                  .toUtf8());
}

} // namespace

int orderCommand(const Options& options) {
    const std::optional<ExportForm> form = exportFormOf(options);
    if (!form)
        return kExitUsage;
    // The options are read before the floor, so that a value no setting takes is a usage error
    // whatever the floor.
    StockSettings checked;
    QString problem;
    // A trial on default settings, whose result is thrown away; only the refusal matters.
    if (!applyOptions(options, checked, &problem))
        return usageError(problem);
    const std::optional<WorkshopFloor> floor = workshopFloorWriting(options, options.value(u"--output"_s, u"-"_s));
    if (!floor)
        return kExitUsage;
    StockSettings settings = floor->stock;
    // The second pass can still refuse: options that agree with the defaults may not agree with
    // the floor's own settings.
    if (!applyOptions(options, settings, &problem))
        return usageError(problem);

    const FloorCutList list = cutListOf(*floor);
    const OrderList order = orderListOf(list, settings);
    // Text is the form when neither CSV nor JSON was chosen.
    const QByteArray bytes = *form == ExportForm::Csv    ? workshopexport::orderCsv(order)
                             : *form == ExportForm::Json ? workshopexport::orderJson(order)
                                                         : workshopexport::orderText(order);
    if (!writeExport(options, bytes))
        return kExitUsage;
    // Joints with faults are only warned of, after the export is written; the exit code comes from
    // reportMarks alone.
    warnOfSplices(order);
    return reportMarks(list) ? kExitAcceptable : kExitNotAcceptable;
}

// Constructed before main runs, pairing the handler with the word "order", which must match the
// command's name in the table.
static const HandlerEntry kOrder("order", orderCommand);
