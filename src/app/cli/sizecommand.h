#pragma once

#include <QStringList>

// planox-cli size PROJECT.plx [--top N] [--json]: the N lightest sections of the member lists
// that pass every check for the project's typed fields and grades, as a table or as JSON on
// standard output. `arguments` begins with the command's name.
int sizeCommand(const QStringList& arguments);
