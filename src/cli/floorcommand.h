// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// planox-cli floor add|remove|extract|schedule|size: a floor of joist marks in one file. The
// arguments follow the word "floor"; the exit code is the command line's own.
int floorCommand(const QStringList& arguments);
