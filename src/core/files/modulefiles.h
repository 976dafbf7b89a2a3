// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Loads a module that a program loads on demand and gives the addresses of `symbols`, in their
// order; the module stays loaded. It is looked for beside the program (the build tree), then in
// the program's library folder once installed, given as a path from the program's folder; the
// first that holds every symbol serves. Empty when none does, with the loader's reasons in
// `problem`, or "`description` NAME is not installed" when there was no module to load.
QList<QFunctionPointer> loadModuleSymbols(const QString& moduleName, const QString& moduleFolderFromProgram,
                                          const QString& description, const QList<const char*>& symbols,
                                          QString* problem);
