// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printmodule.h"

// The desktop program's printouts, through the print module: it lives beside the program and is
// loaded the first time something is printed, so that the program starts without Qt Print
// Support.
namespace printing {

// Prints `job`; without the module, the outcome says so with the reason.
PrintResult print(const PrintJob& job);

// "بخش چاپ برنامه بار نشد", then the reason on a line of its own.
QString noModuleMessage(const QString& reason);

} // namespace printing
