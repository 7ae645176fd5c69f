#pragma once
// The one printer every print path of the program uses.
#include <QString>

class QPrinter;

namespace qlx {

// Created on first use. With no system printer it prints to a PDF file
// (printerPdfPath()), so every print path works on any machine.
QPrinter &appPrinter();

QString printerPdfPath();
void setPrinterPdfPath(const QString &path);
bool hasSystemPrinter();

} // namespace qlx
