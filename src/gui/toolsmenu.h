#pragma once

#include "sizing/sizing.h"

#include <QString>

class Form1;
class SizingDialog;
class SpanTableDialog;
struct SpanTableOptions;

// The TOOLS menu of the main window, beside FILE: sizing the joist from the member lists, span
// tables, and exporting the report as a PDF file.
void addToolsMenu(Form1& window);

// Opens the sizing dialog over the window and starts the search on the window's inputs; the
// section chosen from it goes into the six member lists.
SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options = {});

// Opens the span table dialog over the window, prefilled from its inputs, and starts the table;
// a double-clicked cell's span, live load, joist height, floor thickness and section go into the
// window.
SpanTableDialog* openSpanTableDialog(Form1& window, const SpanTableOptions& options);
SpanTableDialog* openSpanTableDialog(Form1& window);

// Writes the PDF report of the window's inputs (input data and both designs) to `path`; false,
// after a message, when the inputs are refused or the file cannot be written.
bool exportPdfReport(Form1& window, const QString& path);
