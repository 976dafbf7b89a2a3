// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "dxfwriter.h"
#include "floordrawing.h"
#include "options.h"
#include "stderrprompter.h"
#include "workshopinput.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/standardstreams.h"
#include "floor/floorfile.h"
#include "model/application.h"
#include "tables/spantableexport.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// What the drawing's title names: the floor's own name (its file's when it gives none), or the
// project's file.
QString titleOf(const Options& options) {
    const QString base = QFileInfo(options.project).completeBaseName();
    if (!options.project.endsWith(u".plxf"_s, Qt::CaseInsensitive))
        return u"PROJECT "_s + base;
    QString message;
    const std::optional<FloorDocument> floor = readFloorFile(options.project, &message);
    return u"FLOOR "_s + (floor ? floor->settings.value(u"name").value_or(base) : base);
}

bool writeDrawing(const QString& path, const QByteArray& bytes) {
    QString message;
    if (spantableexport::write(path, bytes, &message))
        return true;
    StderrPrompter().showMessage(message, kAppTitle);
    return false;
}

} // namespace

// planox-cli dxf PROJECT.plx|FLOOR.plxf --output FILE | --directory DIR: each mark's shop
// drawing. Exit codes as the cut list's: 0 every mark drawn and passing, 1 a mark that does not
// pass or was refused and left out, each named on standard error.
int dxfCommand(const Options& options) {
    const bool toFile = options.values.contains(u"--output"_s);
    const bool toDirectory = options.values.contains(u"--directory"_s);
    if (!toFile && !toDirectory)
        return usageError(u"dxf needs --output FILE or --directory DIR"_s);
    const QString directory = options.value(u"--directory"_s);
    const std::optional<WorkshopFloor> floor =
        workshopFloorWriting(options, toFile ? options.value(u"--output"_s) : u"-"_s);
    if (!floor)
        return kExitUsage;
    const FloorDrawings drawings = floorDrawingsOf(*floor, titleOf(options));
    if (toFile) {
        if (!writeDrawing(options.value(u"--output"_s), dxfwriter::write(stacked(drawings.drawings))))
            return kExitUsage;
    } else {
        if (!QDir().mkpath(directory)) {
            standardstreams::writeErr("planox-cli: the folder " + filemessage::shownPath(directory).toUtf8() +
                                      " cannot be made\n");
            return kExitUsage;
        }
        for (const ShopDrawing& drawing : drawings.drawings) {
            const QString path = QDir(directory).filePath(drawing.mark + u".dxf"_s);
            if (isSameFile(path, options.project)) {
                standardstreams::writeErr("planox-cli: " + filemessage::shownPath(path).toUtf8() +
                                          " is the input itself; it is kept as it is and nothing is written\n");
                return kExitUsage;
            }
            if (!writeDrawing(path, dxfwriter::write({drawing})))
                return kExitUsage;
        }
    }
    return reportMarks(drawings.cutList) ? kExitAcceptable : kExitNotAcceptable;
}

static const HandlerEntry kDxf("dxf", dxfCommand);
