#pragma once
class QApplication;

namespace qlx {

class FormMDIControllo;
class FormSplash;

// Opens the splash; entering it shows the main window maximised, runs the
// main window's load and disposes of the splash. The main window deletes
// itself when closed.
FormSplash *startProgram();

// startProgram, then the event loop. Returns the loop's exit code.
int runProgram(QApplication &app);

} // namespace qlx
