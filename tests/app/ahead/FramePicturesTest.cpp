// Group box frames drawn from a kept picture give the pixels of a fresh
// drawing, for every kind of box, on the paint out of sight that keeps the
// picture and on the ones that reuse it; where the painting is not onto
// plain pixels the frame is drawn afresh.
#include "app/ahead/FramePictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Scatola {
    const char *titolo;
    bool spuntabile;
    bool attiva;
    QSize misura;
};

std::unique_ptr<QWidget> costruisci(const std::vector<Scatola> &scatole)
{
    auto pagina = std::make_unique<QWidget>();
    pagina->resize(480, 1200);
    int y = 4;
    for (const Scatola &s : scatole) {
        auto *box = new QGroupBox(QString::fromLatin1(s.titolo), pagina.get());
        box->setCheckable(s.spuntabile);
        box->setEnabled(s.attiva);
        box->setGeometry(QRect(QPoint(6, y), s.misura));
        new QCheckBox(QStringLiteral("Seated"), box);
        y += s.misura.height() + 6;
    }
    return pagina;
}

QImage immagine(QWidget &w)
{
    QImage out(w.size(), QImage::Format_RGB32);
    out.fill(Qt::magenta);
    w.render(&out);
    return out;
}

// What a print records: the page through a recording painter, moved or scaled.
QPicture registrata(QWidget &w, double scala)
{
    QPicture picture;
    QPainter p(&picture);
    p.translate(20, 30);
    p.scale(scala, scala);
    w.render(&p);
    p.end();
    return picture;
}

QImage rivista(QPicture picture, QSize misura)
{
    QImage out(misura, QImage::Format_RGB32);
    out.fill(Qt::magenta);
    QPainter p(&out);
    picture.play(&p);
    return out;
}

// Puts the application's style back however the test ends.
class StileRipristinato {
public:
    StileRipristinato() : m_nome(QApplication::style()->name()) {}
    ~StileRipristinato() { QApplication::setStyle(QStyleFactory::create(m_nome)); }

private:
    QString m_nome;
};

} // namespace

TEST(FramePictures, KeptFramesGiveTheFreshDrawingsPixels)
{
    const std::vector<Scatola> scatole = {
        {"Venue - Planes", false, true, {460, 180}},  {"", false, true, {300, 140}},
        {"Coverage Area", true, true, {460, 70}},     {"Subwoofers", false, false, {460, 90}},
        {"Splay angles", false, true, {190, 330}},    {"Venue - Planes", false, true, {460, 180}},
        {"Venue - Planes", false, true, {460, 120}},
    };
    StileRipristinato ripristino;
    auto pagina = costruisci(scatole);
    const QImage fresca = immagine(*pagina);
    const QPicture stampaFresca = registrata(*pagina, 1.0);
    const QPicture scalataFresca = registrata(*pagina, 2.0);

    qlx::installFramePictures();
    ASSERT_NE(qobject_cast<QProxyStyle *>(QApplication::style()), nullptr);
    auto dopo = costruisci(scatole);
    EXPECT_TRUE(immagine(*dopo) == fresca); // on screen with nothing kept: drawn afresh
    {
        const qlx::FramePicturesFilled outOfSight;
        EXPECT_TRUE(immagine(*dopo) == fresca); // the pictures made
    }
    EXPECT_TRUE(immagine(*dopo) == fresca); // the pictures reused
    // A print draws the frames afresh, as it always did.
    const QPicture stampa = registrata(*dopo, 1.0);
    EXPECT_TRUE(QByteArray(stampa.data(), stampa.size()) == QByteArray(stampaFresca.data(), stampaFresca.size()));
    const QSize doppia = pagina->size() * 2 + QSize(20, 30);
    EXPECT_TRUE(rivista(registrata(*dopo, 2.0), doppia) == rivista(scalataFresca, doppia));
}
