#pragma once

#include "report/pdfreport.h"

class QIODevice;

// The PDF report's pages: page 1 holds a heading, the joist drawn to scale and the utilisation of
// every check; the print file's lines follow from page 2, laid out as the printer lays them, on
// the printer's page: Letter, margins of 10 points, 1200 dots an inch.
bool paintPdfReport(const PdfReport& report, QIODevice& out);
