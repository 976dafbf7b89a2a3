// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/reportline.h"

class QTextEdit;

// Shows a report's lines in a read-only view as the windows show reports: each line in the
// direction in which it reads, aligned right, never wrapped.
void showReportText(QTextEdit& view, const ReportLines& lines);
