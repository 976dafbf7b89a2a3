// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/pdfreport.h"

class QIODevice;

// The PDF report's pages: page 1 holds a heading, the joist drawn to scale and the utilisation of
// every check; the print file's lines follow from page 2, laid out as the printer lays them, on
// A4 with margins of 15 mm; every page ends with a footer naming the project, the date and
// the page.
bool paintPdfReport(const PdfReport& report, QIODevice& out);
