// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/spantable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// A span table as one printed page, in plain texts and numbers only, so that whatever paints it
// needs nothing of the core's code: a heading, the project's other inputs (right-to-left lines),
// the date, a legend, and the grid of spans (rows) by live loads (columns), each cell its lines
// of text and a shade from 0 (the lightest section of the table) to 1 (the heaviest), or -1 for a
// cell without a section.
struct SpanTablePage {
    QString heading;
    QString projectName; // empty for a project without a file name
    QDate madeOn;
    QStringList inputs;
    QString date;
    QStringList legend;
    QStringList corner; // above the row headings, beside the column headings
    QStringList columnHeadings;
    QStringList rowHeadings;
    QList<QList<QStringList>> cells; // by row, then by column
    QList<QList<double>> shades;
    QStringList messages; // why some cells have no section
};

// The page of a completed table of `project`, headed by the project's name when it has one, dated
// `date` (the Persian calendar's date first, then the Gregorian).
SpanTablePage spanTablePageOf(const SpanTable& table, const FormState& project, const QString& projectName,
                              const QDate& date);

// The texts of one cell, as the page and the window show them: steel per m² of floor (and cost),
// the joist height with the minimum height, the plate and angle, the top, diagonal and bottom
// bars; "—" alone without a section.
QStringList cellLines(const SpanTableCell& cell, bool priced);

// Paints a page as a PDF document into `out`; false when it could not be made.
using SpanTablePainter = bool (*)(const SpanTablePage& page, QIODevice& out);

// The page as a PDF file, written whole or not at all; false, with the message naming the file in
// `message`, when it cannot be written.
bool writeSpanTablePdf(const SpanTablePage& page, const QString& path, SpanTablePainter painter, QString* message);
