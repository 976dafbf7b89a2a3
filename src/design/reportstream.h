#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

// The current report sink: the text file every design step appends its lines to, in the Windows
// Arabic code page with CR LF after each line. A file is replaced whole when the stream closes, so
// an interrupted or failed run leaves the previous file as it was. A stream may also collect its
// bytes in memory, for callers that want the text without a file.
class ReportStream {
public:
    ReportStream();
    ~ReportStream();

    // Points the stream at `path`, closing (and keeping) whatever it held before.
    bool openFile(const QString& path);
    void openInMemory();

    void writeLine(const QString& line);

    // Makes every line written so far the file's content. False when the file could not be
    // written, or a line held a character the code page lacks.
    bool close();
    // Drops what was written; the file on disk stays as it was before the stream was opened.
    void discard();

    bool isOpen() const { return file_ != nullptr || inMemory_; }
    const QString& path() const { return path_; }
    // What went wrong with the last open, write or close, in the file system's words.
    const QString& errorText() const { return error_; }
    // The bytes written in memory since openInMemory.
    const QByteArray& memoryContents() const { return memory_; }

private:
    std::unique_ptr<QSaveFile> file_;
    bool inMemory_ = false;
    bool failed_ = false;
    QString path_;
    QString error_;
    QByteArray memory_;
};
