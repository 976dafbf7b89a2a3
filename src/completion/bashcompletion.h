// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The bash completion script of planox-cli, made from its command table: the commands and the
// words of a command of several, each command's options, the choices of an option that takes
// them (one, or several separated by commas), and files of the kind an argument or an option
// names (project files where a project is expected). It uses Debian's bash-completion helpers.
QString bashCompletion();
