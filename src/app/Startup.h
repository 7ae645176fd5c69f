#pragma once
class QApplication;

namespace qlx {

class FormMDIControllo;
class FormSplash;

// The main window built, its venue page loaded, laid out and painted once,
// all out of sight: what the splash's countdown prepares, so
// that entering the program only shows it. Hidden; the caller shows it.
FormMDIControllo *prepareMainWindow();

// Opens the splash; entering it shows the main window maximised, runs the
// main window's load and disposes of the splash. The main window deletes
// itself when closed.
FormSplash *startProgram();

// startProgram, then the event loop. Returns the loop's exit code.
int runProgram(QApplication &app);

} // namespace qlx
