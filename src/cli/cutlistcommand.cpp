// SPDX-License-Identifier: GPL-3.0-or-later
#include "cutlistcommand.h"

#include "commands.h"
#include "options.h"
#include "workshopinput.h"

#include "workshop/workshopexport.h"

using namespace Qt::StringLiterals;

int cutListCommand(const Options& options) {
    const std::optional<ExportForm> form = exportFormOf(options);
    if (!form)
        return kExitUsage;
    // Without --output the path is "-", the same default that the floor's schedule command uses.
    const std::optional<WorkshopFloor> floor = workshopFloorWriting(options, options.value(u"--output"_s, u"-"_s));
    if (!floor)
        return kExitUsage;
    const FloorCutList list = cutListOf(*floor);
    const QByteArray bytes = *form == ExportForm::Csv    ? workshopexport::cutListCsv(list)
                             : *form == ExportForm::Json ? workshopexport::cutListJson(list)
                                                         : workshopexport::cutListText(list);
    if (!writeExport(options, bytes))
        return kExitUsage;
    // The marks are reported only after the export has been written, so a failed write returns 2
    // whatever the marks' state, and a mark that does not pass changes the exit code but not the
    // output.
    return reportMarks(list) ? kExitAcceptable : kExitNotAcceptable;
}

// Constructing this object at program start is what makes the command reachable through handlerOf.
static const HandlerEntry kCutlist("cutlist", cutListCommand);
