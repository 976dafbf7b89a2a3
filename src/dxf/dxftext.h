// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// Texts as an AutoCAD 2000 drawing holds them: 7-bit ASCII, the diameter sign as "%%c", other
// letters (a Persian mark name) as \U+XXXX escapes of their code points.
namespace dxftext {

// A section's name in the drawing's letters: "L30×30×3" → "L30x30x3", "Φ8" → "%%c8".
QString sectionName(const QString& name);

// The text in ASCII, every character beyond it escaped as \U+XXXX (\U+1XXXX beyond the basic plane).
std::string escaped(const QString& text);

} // namespace dxftext
