// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The one way the program writes to its standard output and standard error, byte for byte and
// unbuffered, so that a failed write is known at once rather than lost in a buffer at exit.
namespace standardstreams {

// Writes every byte to standard output. False once a write has failed; later writes are dropped.
bool writeOut(const QByteArray& bytes);
// Standard error: nothing can be done when it fails, so nothing is reported.
void writeErr(const QByteArray& bytes);

// Why a write to standard output failed, in the system's words; empty while none has.
QString outputError();
// The reader of standard output went away (a closed pipe): the usual quiet end, no message.
bool outputPipeClosed();

// A standard stream that the program was started without (closed by its caller) is reserved
// before any file is opened, so that no file can take its place and receive what was meant for
// the stream; every write to it then fails.
// A standard output closed at start-up is remembered: every write to it then fails.
void reserveClosedStreams();

// True when `path` is standard output: "-", or a name of the very file standard output is (a
// link such as /dev/stdout included), so that what goes there is written through the stream and
// its failures are seen. A standard output closed at start-up is named only by "-" and the links
// that lead through the stream's own descriptor.
bool namesStandardOutput(const QString& path);

// Closes standard output at the end of a command, so that a failure the system reports only on
// closing is known; false when any write or the close failed.
bool closeOut();

} // namespace standardstreams
