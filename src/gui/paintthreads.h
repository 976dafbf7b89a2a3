// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's raster painting cuts a fill of more than about a hundred rows (the drawing's concrete, a
// scroll bar's groove) into pieces for Qt's global thread pool and waits for them; the pool starts
// a thread for each piece, up to one a core. For fills the size of these windows' the threads'
// start costs far more than the painting: nine threads, a tenth of the main window's start-up in
// CPU time. One worker keeps what Qt does, without the crowd. The pool holds no work of the
// program's own, which runs on threads of its own.
void limitPaintingThreads();
