// SPDX-License-Identifier: GPL-3.0-or-later
// For the kill test: saves without end, until it is killed, the project file, the report and the
// print file of two joists in turn, each over the other.
#include "savedjoists.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "project/projectfile.h"
#include "report/printfile.h"
#include "support/recordingprompter.h"

#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: savehelper FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const FormState joists[2] = {savedJoist(0), savedJoist(1)};
    RecordingPrompter prompter;
    Design design(prompter);
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        FormState form = joists[round % 2];
        saveProjectFile(folder.filePath(kSavedProjectName), form, nullptr);
        runDesign(design, form, folder.filePath(kReportFileName));
        writePrintFile(design, form, folder.filePath(kPrintFileName), {true, true, true});
    }
}
