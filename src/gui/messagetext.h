// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A message as a message box shows it: a Persian sentence reads right to left, and a path, a
// number or a text in another script inside it would be reordered by the bidirectional algorithm
// ("tmp/a/short.plx/", "1-"). Each such stretch is wrapped in a left-to-right isolate, so that it
// reads in order within the sentence; a bracket stays outside when its partner does, so that the
// pair encloses its words, and a line with no Persian in it (the system's own reason for a
// failure) is isolated whole. The marks are for the screen only: the message texts
// themselves, standard error and the command line carry none.
QString isolatedForDisplay(const QString& message);

// A caption of Persian words around a Latin one ("ذخيره CSV..."), isolated right to left: a widget
// lays out its caption in the application's direction, left to right, which would put the Persian
// word first on the left.
QString rightToLeftCaption(const QString& caption);

inline constexpr char16_t kLeftToRightIsolate = u'\u2066';
inline constexpr char16_t kRightToLeftIsolate = u'\u2067';
inline constexpr char16_t kPopDirectionalIsolate = u'\u2069';
