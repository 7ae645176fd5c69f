#include "platform/Fonts.h"

#include <QApplication>

namespace qlx {

namespace {
constexpr double kFormPointSize = 8.25;
} // namespace

QString sansFamily() { return QStringLiteral("Liberation Sans"); }
QString monoFamily() { return QStringLiteral("Liberation Mono"); }

void installFaces()
{
    // Substitutions only apply when the named face is missing, which is the
    // case they exist for; where a real Arial is installed it is used as is.
    for (const char *name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Helvetica", "Sans Serif"})
        QFont::insertSubstitution(QString::fromLatin1(name), sansFamily());
    QFont::insertSubstitution(QStringLiteral("Courier New"), monoFamily());
    QApplication::setFont(formFont());
}

QFont formFont() { return sansFont(kFormPointSize); }

QFont sansFont(double pointSize, bool bold)
{
    QFont f(sansFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont sansFontPixels(int pixelSize, bool bold)
{
    QFont f(sansFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace qlx
