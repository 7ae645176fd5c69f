#pragma once
// The one printer every print path of the program uses. What a print leaves
// out, and the room a page needs on paper: OnPaper.h.
#include "platform/OnPaper.h"
#include <QRegion>
#include <QString>
#include <functional>

class QPainter;
class QPoint;
class QPrinter;
class QSize;
class QWidget;

namespace qlx {

// Created on first use. With no system printer it prints to a PDF file
// (printerPdfPath()), so every print path works on any machine.
QPrinter &appPrinter();

// Makes `printer` the application's printer until nullptr gives the own one
// back: a test prints to a PDF printer of its own, so every print path is
// checked on a machine with a system printer too. The caller keeps ownership.
void setAppPrinter(QPrinter *printer);

// Where the PDF that stands in for a printer goes: "qlx-print.pdf" in the
// first of the Documents folder, the home folder and the temporary folder
// that can be written (never the root of the file system), looked for
// afresh before each print. setPrinterPdfPath fixes the file instead; an
// empty path goes back to looking.
QString printerPdfPath();
void setPrinterPdfPath(const QString &path);
bool hasSystemPrinter();

// Where the next print goes when the PDF stands in for a printer: the PDF
// path itself while no file is there, otherwise the first free "name (n).pdf"
// beside it, so a print never writes over an earlier one.
QString nextPrintPdfPath();

struct PrintOutcome {
    bool printed = false; // false: the printer could not be opened or failed
    QString pdfFile;      // the file written when the PDF stands in for a printer
    QString failure;      // when not printed: what went wrong, naming the file or folder
    QString note;         // folders passed over for the stand-in PDF, and why
};

// Prints through `paint`, called with the printer's painter between begin
// and end, with a busy cursor. Where the PDF stands in for a printer the
// page goes to a file of its own (a file picked in Print Setup is written
// over, as the user chose). A PDF is drawn aside first and then written in
// one checked piece, so a PDF that did not reach the disk whole is a failure
// and a file picked in Print Setup keeps its old content.
PrintOutcome printWithPainter(const std::function<void(QPainter &, QPrinter &)> &paint);

// Tells the user which file a print went to, when it went to a PDF.
void tellPrintedFile(const PrintOutcome &outcome);

// Tells the user why a print failed (outcome.failure).
void tellPrintFailure(const PrintOutcome &outcome);

// The size a page of the main window is laid out for: the window's page area
// on the screen the program is made for, or more where the page's layout
// needs more. A page prints at this size whatever the window leaves it, so
// a small window neither cuts its panels off the paper nor a large one
// spreads them apart.
QSize pageLayoutSize(const QWidget &page);

// Prints a page on the application's printer, with a busy cursor: laid out
// at pageLayoutSize, its parts' print minimums in force, for the time it is
// recorded (its size on screen is given back before anything is painted
// there), drawn through the printer's painter, so text stays text and lines
// stay lines, the whole page scaled to
// the printable area with its proportions kept and centred, on a landscape
// page when it is wider than tall (the printer's own orientation is restored
// afterwards).
PrintOutcome printWidget(QWidget &w);

// A page's print button: prints the page with printWidget and tells the user
// where the PDF went or why the page could not be printed.
void printPage(QWidget &page);

} // namespace qlx
