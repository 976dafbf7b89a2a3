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
void reserveClosedStreams();

} // namespace standardstreams
