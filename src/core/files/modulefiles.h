// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The places where a module that a program loads on demand may be, best first: beside the
// program (the build tree), then in the program's library folder once it is installed, given as
// a path from the program's folder.
QStringList moduleCandidates(const QString& moduleName, const QString& moduleFolderFromProgram);
