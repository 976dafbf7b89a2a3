// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floordocument.h"
#include "floor/floorschedule.h"
#include "report/pdfreport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Prompter;
class QIODevice;

// One mark in the calculation book: its name and count, how its design ended (in words, and
// whether it passes), why it was refused when it was, and its pages as one project's PDF report
// shows them (none for a mark whose inputs were refused).
struct BookMark {
    QString name;
    int count = 0;
    MarkVerdict verdict = MarkVerdict::Refused;
    QString verdictText;
    QStringList messages;
    std::optional<PdfReport> report;

    bool passes() const { return verdict == MarkVerdict::Passes; }
};

// A table of the book as texts, read from the right: its column headings, the direction in which
// each column's cells read, its rows (each row's cells in the headings' order), which rows are
// marked as not passing, and the lines below it.
struct BookTable {
    QString title;
    QStringList headings;
    QList<bool> rightToLeft;
    QList<QStringList> rows;
    QList<bool> marked;
    QStringList notes;
};

// One line of the book's cover: a label and its text, which reads left to right when it is a
// date or a code's number, else right to left.
struct BookCoverEntry {
    QString label;
    QString text;
    bool leftToRight = false;
};

// The calculation book of a floor, in plain values and texts, so that whatever paints its pages
// needs nothing of the design code: the name every footer shows, the cover's entries (label and
// text, in reading order), the date of the export, the schedule with its totals, each mark in the
// floor's order, and the tables that close the book: the order list of the steel to buy and its
// cutting plan.
struct CalculationBook {
    QString heading;
    QString title;
    QList<BookCoverEntry> cover;
    QDate date;
    BookTable schedule;
    QList<BookMark> marks;
    QList<BookTable> closing;

    bool allPass() const;
};

// The book of `floor`, headed `heading` (the floor's name, else its file's): every mark designed
// and printed whole (input data, elastic and ultimate design), with `price` of steel per kg for
// the schedule's cost when one is given.
CalculationBook prepareCalculationBook(const FloorDocument& floor, const QString& heading, std::optional<double> price,
                                       const QDate& date = QDate::currentDate());

// Paints a calculation book as a PDF document into `out`; false when a page could not be made.
using BookPainter = bool (*)(const CalculationBook& book, QIODevice& out);

// How writing a calculation book ended: whether the file was written, and the marks that do not
// pass (the book shows them), each with its verdict and, for a refused one, why.
struct BookOutcome {
    bool written = false;
    QList<BookMark> notPassing; // without their pages

    bool allPass() const { return notPassing.isEmpty(); }
};

// The calculation book of `floor` at `path`, painted by `painter`, written whole or not at all; a
// file that cannot be written is named in a message through `prompter`. What the FLOOR window's
// EXPORT CALCULATION BOOK and planox-cli floor book both call.
BookOutcome writeCalculationBook(const FloorDocument& floor, const QString& heading, std::optional<double> price,
                                 const QString& path, BookPainter painter, Prompter& prompter);
