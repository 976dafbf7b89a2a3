// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/summary.h"

#include <QList>
#include <QString>

// The utilisation of every check as a plain-text table, one line per check after a header line:
// ratio, demand, capacity, verdict and the check's Persian label, each line ending in "\n". The
// columns widen for wide numbers, so that they never run into each other. Estimates follow the
// checks after a line of their own, their values to four decimals and their verdicts in
// parentheses: "(pass)", "(FAIL)". An estimate that could not be made is said instead, by
// `estimateMissing`, under the same line.
QString utilisationTable(const QList<UtilisationItem>& items, const QString& estimateMissing = {});
