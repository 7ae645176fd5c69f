// A control coloured back and forth (a field's highlight) keeps one palette
// for each colouring: the style names its cached pictures of buttons and
// combo boxes after the palette's identity, and the picture cache keeps
// every name it was given, so a new identity at every turn is kept for good.
#include "platform/Palettes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

using namespace qlx;

TEST(Palettes, AColouringGivenAgainIsTheSamePaletteWithEveryColourAsAsked)
{
    QWidget finestra;
    auto *combo = new QComboBox(&finestra);
    combo->setEditable(true);
    auto *pulsante = new QPushButton(&finestra);
    finestra.show();
    for (QWidget *w : {static_cast<QWidget *>(combo), static_cast<QWidget *>(pulsante)}) {
        SCOPED_TRACE(w->metaObject()->className());
        std::map<QRgb, qint64> chiavi;
        for (int giro = 0; giro < 3; ++giro) {
            for (const QColor &c : {QColor(255, 255, 0), QColor(255, 255, 255)}) {
                QPalette voluta = w->palette();
                voluta.setColor(QPalette::Base, c);
                voluta.setColor(QPalette::Button, c);
                applicaPalette(w, voluta);
                EXPECT_TRUE(w->palette() == voluta) << "turn " << giro << ", " << c.name().toStdString();
                const qint64 chiave = w->palette().cacheKey();
                const auto [prima, nuova] = chiavi.emplace(c.rgb(), chiave);
                EXPECT_TRUE(nuova || prima->second == chiave)
                    << "turn " << giro << ", " << c.name().toStdString() << ": a new palette";
            }
        }
    }
    // The combo's own box takes the combo's palette as it is.
    EXPECT_EQ(combo->lineEdit()->palette().cacheKey(), combo->palette().cacheKey());
}
