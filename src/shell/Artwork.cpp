/*
 * Registers the compiled-in resources once, on first use, then loads pictures from them by name.
 */
#include "shell/Artwork.h"

static void registerArtResources()
{
    Q_INIT_RESOURCE(qlx_art);
}

namespace qlx {

void initArtwork()
{
    static const bool done = (registerArtResources(), true);
    (void)done;
}

QPixmap artwork(const QString &name)
{
    initArtwork();
    return QPixmap(QStringLiteral(":/qlx/") + name);
}

} // namespace qlx
