/*
 * Gives the main window its starting title and nothing else.
 */
#include "mainwindow.h"

Form1::Form1(QWidget* parent) : QMainWindow(parent) { setWindowTitle(u"PLANOX......UNTITLED"_qs); }
