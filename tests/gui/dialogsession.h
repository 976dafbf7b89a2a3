// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window with its print dialog and save-and-open dialog, in a fresh temporary working
// folder, so that "printfile", "natayej" and every project file land where nothing else looks.
// Every message and question goes to a recording prompter and never blocks.

#include "filedialog.h"
#include "mainwindow.h"
#include "printdialog.h"
#include "windowcontrols.h"

#include "support/recordingprompter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

class DialogSession {
public:
    DialogSession() : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir.path());
        window = std::make_unique<Form1>(prompter);
        window->show();
    }
    ~DialogSession() {
        window.reset();
        QDir::setCurrent(previous_);
    }
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;

    bool ready() const { return dir.isValid() && QDir::currentPath() == QDir(dir.path()).canonicalPath(); }

    // A path inside the working folder, in this platform's notation.
    QString path(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }
    QString folder() const { return QDir::toNativeSeparators(dir.path()); }

    // The print dialog, and the save-and-open dialog once a command has opened it.
    Form3& print() const { return *printDialogOf(*window); }
    Form4& files() const { return *fileDialogOf(*window); }

    QTemporaryDir dir;
    RecordingPrompter prompter;
    std::unique_ptr<Form1> window;

private:
    QString previous_;
};

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lines in the files' own form, built without the program's code: Windows-1256, CR LF after each
// line, the last one too.
inline QByteArray fileFormOf(const QStringList& lines) {
    QStringEncoder encoder("windows-1256");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += QByteArray(encoder(line)) + "\r\n";
    return bytes;
}

inline QStringList linesOfFile(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1256");
    QStringList lines = QString(decoder(bytes)).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
