// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/calculationbook.h"

class QIODevice;

// The calculation book of a floor as one PDF document on the PDF report's page frame (A4, margins
// of 15 mm): a cover, the contents with each mark's first page, the schedule with its totals, then
// each mark's pages as one project's PDF report shows them, and at its end the order list of the
// steel to buy with its cutting plan. Every page, the cover among them, ends
// with a footer naming the floor (and the mark, on a mark's pages), the date and "صفحه n از N"
// counted across the whole book.
bool paintCalculationBook(const CalculationBook& book, QIODevice& out);
