// The venue page driven by a long run of random user events with a fixed
// seed: every kind of text into every field, confirmed or not, pastes, clicks
// and picks. It must end with the page still answering and a state made only
// of finite, accepted values.
#include "VenueFixture.h"

#include "state/VenueFields.h"
#include "venue/VenueInputs.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <random>

namespace qlx::testing {
namespace {

class VenueRandomUse : public VenuePage {
protected:
    std::mt19937 rng{20261214};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <class T> T *any(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list[below(int(list.size()))];
    }

    // Texts of every kind: plain, decimal, huge, tiny, signed, exponent,
    // the other separator, letters, empty.
    QString text()
    {
        static const char *const kinds[] = {"0", "1", "5", "12", "45", "60", "150", "151", "999", "4.5", "4,5",
                                            "0.0001", "1e2", "-5", "99999999999999", "1..2", ".", "abc", "",
                                            "3.25", "80", "17", "2", "40"};
        if (below(4) == 0) {
            QString s;
            const int n = 1 + below(12);
            static const QString chars = QStringLiteral("0123456789.,-e x");
            for (int i = 0; i < n; ++i)
                s += chars[below(int(chars.size()))];
            return s;
        }
        return QString::fromLatin1(kinds[below(int(std::size(kinds)))]);
    }

    template <class T> QList<T *> usable()
    {
        QList<T *> out;
        for (T *w : page->findChildren<T *>())
            if (w->isEnabled() && w->isVisibleTo(page.get()) && !w->objectName().isEmpty())
                out << w;
        return out;
    }

    void step()
    {
        switch (below(6)) {
        case 0:
        case 1: { // type into a field, then Enter, Tab or nothing
            QList<QLineEdit *> fields;
            for (QLineEdit *f : usable<QLineEdit>())
                if (!f->isReadOnly() && campoVenue(f->objectName().toLatin1().constData()))
                    fields << f;
            QLineEdit *f = any(fields);
            if (!f)
                return;
            f->setFocus(Qt::MouseFocusReason);
            f->selectAll();
            QTest::keyClick(f, Qt::Key_Backspace);
            QTest::keyClicks(f, text());
            const int how = below(3);
            if (how == 0)
                QTest::keyClick(f, Qt::Key_Return);
            else if (how == 1)
                QTest::keyClick(f, Qt::Key_Tab);
            return;
        }
        case 2: { // paste
            QList<QLineEdit *> fields;
            for (QLineEdit *f : usable<QLineEdit>())
                if (!f->isReadOnly())
                    fields << f;
            QLineEdit *f = any(fields);
            if (!f)
                return;
            f->setFocus(Qt::MouseFocusReason);
            if (below(2))
                f->selectAll();
            QApplication::clipboard()->setText(text());
            QTest::keySequence(f, QKeySequence::Paste);
            if (below(2))
                QTest::keyClick(f, Qt::Key_Return);
            return;
        }
        case 3: { // click a check box
            if (QCheckBox *b = any(usable<QCheckBox>()))
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            return;
        }
        case 4: { // pick from a list
            QComboBox *c = any(usable<QComboBox>());
            if (!c || c->count() == 0)
                return;
            const int i = below(c->count());
            c->setCurrentIndex(i);
            emit c->activated(i);
            return;
        }
        default: { // leave for another control
            if (QWidget *w = any(usable<QWidget>()))
                w->setFocus(Qt::MouseFocusReason);
            return;
        }
        }
    }
};

TEST_F(VenueRandomUse, ThousandsOfRandomEventsLeaveAFiniteAcceptedState)
{
    writeFile("unit.ini", "1\r\n");
    load();
    page->resize(1400, 900);
    page->show();
    QApplication::setActiveWindow(page.get());
    for (int i = 0; i < 4000; ++i)
        step();

    const DatiVenue &v = state.venue;
    for (const CampoVenue &c : campiVenue())
        if (c.lunghezza) {
            EXPECT_TRUE(std::isfinite(v.*c.lunghezza)) << c.nome;
        }
    EXPECT_GE(v.numeroCasse, 1);
    EXPECT_LE(v.numeroCasse, 20);
    EXPECT_GE(v.floorLunghezza, 10.0);
    EXPECT_LE(v.angoloStage, 15.0);
    EXPECT_GE(v.angoloStage, -15.0);
    for (double a : state.angoli.angoliCalc)
        EXPECT_TRUE(std::isfinite(a));

    // Still answering: a plain entry recomputes.
    QSignalSpy recomputed(page.get(), &FormVenue::ricalcolato);
    QLineEdit *f = page->TextFL_lenght;
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, "100");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_GE(recomputed.count(), 1);
}

} // namespace
} // namespace qlx::testing
