// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;

// The printer of PRINT TABLES: report lines on Letter paper, laid out as reportpages lays them.
namespace reportprinter {

// Sets the font-independent parts of the job: paper, and the switch that embeds the fonts, so that
// a PDF shows the Persian glyphs on any machine.
void preparePrinter(QPrinter& printer);

} // namespace reportprinter
