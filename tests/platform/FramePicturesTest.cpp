// Group box frames drawn from a kept picture give the pixels of a fresh
// drawing, for every kind of box, on the first drawing and on the ones that
// reuse the picture; where the painting is not onto plain pixels the frame is
// drawn afresh.
#include "platform/Display.h"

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

QImage suPicture(QWidget &w, double scala)
{
    QPicture picture;
    {
        QPainter p(&picture);
        p.scale(scala, scala);
        w.render(&p);
    }
    QImage out(w.size() * scala, QImage::Format_RGB32);
    out.fill(Qt::magenta);
    QPainter p(&out);
    picture.play(&p);
    return out;
}

} // namespace

TEST(FramePictures, KeptFramesGiveTheFreshDrawingsPixels)
{
    const std::vector<Scatola> scatole = {
        {"Venue - Planes", false, true, {460, 180}},  {"", false, true, {300, 140}},
        {"Coverage Area", true, true, {460, 70}},     {"Subwoofers", false, false, {460, 90}},
        {"Splay angles", false, true, {190, 330}},    {"Venue - Planes", false, true, {460, 180}},
        {"Venue - Planes", false, true, {460, 120}},
    };
    const QString base = QApplication::style()->name();
    auto pagina = costruisci(scatole);
    const QImage fresca = immagine(*pagina);
    const QImage fresca2 = suPicture(*pagina, 2.0);

    qlx::installFramePictures();
    ASSERT_NE(qobject_cast<QProxyStyle *>(QApplication::style()), nullptr);
    auto dopo = costruisci(scatole);
    const QImage prima = immagine(*dopo);  // the pictures made
    const QImage seconda = immagine(*dopo); // the pictures reused
    const QImage scalata = suPicture(*dopo, 2.0);
    QApplication::setStyle(QStyleFactory::create(base));

    EXPECT_TRUE(prima == fresca);
    EXPECT_TRUE(seconda == fresca);
    EXPECT_TRUE(scalata == fresca2);
}
