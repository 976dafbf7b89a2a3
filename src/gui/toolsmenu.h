// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshopdialog.h"

#include "sizing/sizing.h"

#include <QString>

#include <functional>

class Form1;
class QWidget;
class SizingDialog;
class SpanTableDialog;
class VibrationDialog;
struct SpanTableOptions;

// The TOOLS menu of the main window, beside FILE: sizing the joist from the member lists, span
// tables, exporting the report as a PDF file, the floor-vibration estimate, and the workshop's cut
// list and order list.
void addToolsMenu(Form1& window);

// Opens the sizing dialog over the window and starts the search on the window's inputs; the
// section chosen from it goes into the six member lists.
SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options = {});

// Opens the span table dialog over the window, prefilled from its inputs, and starts the table;
// a double-clicked cell's span, live load, joist height, floor thickness and section go into the
// window.
SpanTableDialog* openSpanTableDialog(Form1& window, const SpanTableOptions& options);
SpanTableDialog* openSpanTableDialog(Form1& window);

// Validates the window's inputs as RUN does and opens the floor-vibration dialog over it for them
// and the project's settings; the settings it is left with on OK go into the project. None, after
// the message, when the inputs are refused.
VibrationDialog* openVibrationDialog(Form1& window);

// Validates the window's inputs as RUN does and opens the cut list or the order list of its joist,
// a floor of one mark named after the project's file; none, after the message, when the inputs are
// refused.
WorkshopDialog* openWorkshopDialog(Form1& window, WorkshopDialog::List list);

// Writes the PDF report of the window's inputs (input data and both designs) to `path` and says
// so; false, after a message, when the inputs are refused or the file cannot be written.
bool exportPdfReport(Form1& window, const QString& path);

// Asks where the PDF goes, offering `proposedPath`; an empty answer is a cancel.
using PdfPathChooser = std::function<QString(QWidget* parent, const QString& proposedPath)>;
QString choosePdfPathInDialog(QWidget* parent, const QString& proposedPath);

// EXPORT PDF REPORT: refused inputs are said before any file name is asked; the name offered is
// the project's with ".pdf", in the project's folder.
void askAndExportPdfReport(Form1& window, const PdfPathChooser& choose = choosePdfPathInDialog);
QString proposedPdfPath(const Form1& window);

// FILE › EXPORT DXF: the shop drawing of the window's joist, a floor of one mark named after the
// project's file, written to `path` and said so; false, after a message, when the inputs are
// refused or the file cannot be written. The drawing of a joist that does not pass is written too,
// and the message says it does not pass.
bool exportDxf(Form1& window, const QString& path);
QString proposedDxfPath(const Form1& window);
QString chooseDxfPathInDialog(QWidget* parent, const QString& proposedPath);
void askAndExportDxf(Form1& window, const PdfPathChooser& choose = chooseDxfPathInDialog);
