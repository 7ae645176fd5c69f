/*
 * Creates the Qt application and exits with whatever qlx::runProgram returns.
 */
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return qlx::runProgram(app);
}
