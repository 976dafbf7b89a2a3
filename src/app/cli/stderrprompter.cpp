/*
 * Prints messages and questions to standard error without their titles and answers every question
 * with no, never waiting for input.
 */
#include "stderrprompter.h"

#include <cstdio>

void StderrPrompter::showMessage(const QString& text, const QString&) {
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
}

bool StderrPrompter::askYesNo(const QString& text, const QString& title) {
    showMessage(text, title);
    return false;
}
