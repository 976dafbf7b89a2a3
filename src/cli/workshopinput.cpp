// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshopinput.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "files/standardstreams.h"
#include "floor/floorfile.h"
#include "model/application.h"
#include "tables/spantableexport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

// The extension alone, in either case, decides how the input is read: a .plxf file as a floor,
// anything else as a single project wrapped into a floor of one mark.
std::optional<WorkshopFloor> workshopFloorWriting(const Options& options, const QString& output) {
    StderrPrompter prompter;
    if (options.project.endsWith(u".plxf"_s, Qt::CaseInsensitive)) {
        // Checked before the floor is read, so that an output path naming the input cannot
        // overwrite it. Standard output is ruled out first, as it is no file to compare.
        if (!OutputFile::namesStandardOutput(output) && isSameFile(output, options.project)) {
            standardstreams::writeErr("planox-cli: " + filemessage::shownPath(output).toUtf8() +
                                      " is the floor file itself; it is kept as it is and nothing is written\n");
            return std::nullopt;
        }
        QString message;
        const std::optional<FloorDocument> floor = readFloorFile(options.project, &message);
        // Reading and converting share one message, so whichever step fails leaves `workshop`
        // empty and its own reason to show.
        std::optional<WorkshopFloor> workshop;
        if (floor)
            workshop = workshopFloorOf(*floor, &message);
        if (!workshop)
            prompter.showMessage(message, kAppTitle);
        return workshop;
    }
    std::optional<FormState> project = projectWriting(options, output, prompter);
    if (!project)
        return std::nullopt;
    WorkshopFloor floor;
    // The mark is named after the file without its last suffix only: B1.new.plx gives B1.new.
    floor.marks << WorkshopMark{QFileInfo(options.project).completeBaseName(), 1, *project};
    return floor;
}

bool reportMarks(const FloorCutList& list) {
    for (const RefusedMark& refused : list.refused) {
        QString line = u"planox-cli: mark "_s + refused.mark + u" is refused and left out";
        if (!refused.messages.isEmpty())
            line += u": " + refused.messages.join(u"; "_s);
        standardstreams::writeErr(line.toUtf8() + '\n');
    }
    // Only these two verdicts get a line; a mark with another verdict is passed over in silence.
    for (const MarkCutList& mark : list.marks) {
        if (mark.verdict == MarkVerdict::Fails)
            standardstreams::writeErr("planox-cli: mark " + mark.mark.toUtf8() + " does not pass its design\n");
        else if (mark.verdict == MarkVerdict::OutOfScope)
            standardstreams::writeErr("planox-cli: mark " + mark.mark.toUtf8() +
                                      " is outside what the design covers (node spacing of 60 cm or more)\n");
    }
    return list.allPass();
}

// With neither option the form is plain text. The exit code from usageError is dropped here, so a
// caller that receives nothing must return its own.
std::optional<ExportForm> exportFormOf(const Options& options) {
    const bool csv = options.has(u"--csv"_s);
    const bool json = options.has(u"--json"_s);
    if (csv && json) {
        usageError(u"--csv and --json cannot both be given"_s);
        return std::nullopt;
    }
    return csv ? ExportForm::Csv : json ? ExportForm::Json : ExportForm::Text;
}

bool writeExport(const Options& options, const QByteArray& bytes) {
    QString message;
    // Without --output the bytes go to "-", the same default as the table command's.
    if (spantableexport::write(options.value(u"--output"_s, u"-"_s), bytes, &message))
        return true;
    StderrPrompter().showMessage(message, kAppTitle);
    return false;
}
