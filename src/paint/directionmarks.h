#pragma once

#include <QString>

// Report lines mix Persian text with numbers and formulas. In a right-to-left paragraph the
// bidirectional algorithm would move a minus sign behind its number, pull the last bracket of a
// formula to the far end and mirror "<"; so each stretch of numbers, Latin letters and operators is
// wrapped in a left-to-right isolate. The marks are for display only and never reach a file.
QString withDirectionMarks(const QString& line);

// The line without the marks withDirectionMarks adds.
QString withoutDirectionMarks(const QString& line);

inline constexpr char16_t kLeftToRightIsolate = u'\u2066';
inline constexpr char16_t kPopDirectionalIsolate = u'\u2069';
