// Random venues entered as a user enters them: whatever the order of the
// entries, every run either leaves a coverage zone (end after begin) or says
// on the banner that it computed nothing for want of one.
#include "VenueFixture.h"

#include "aiming/AimingEngine.h"
#include "platform/NumberText.h"
#include "venue/VenueWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <random>

namespace qlx::testing {
namespace {

// The fixed seed makes every run replay the same 1500 steps, so a failing step number is
// reproducible.
class CoverageOrderSweep : public VenuePage {
protected:
    std::mt19937 rng{20261215};

    // Uniform integer from 0 to n − 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // A length of whole or tenth display units between lo and hi.
    QString number(double lo, double hi, bool tenths = true)
    {
        const double v = std::uniform_real_distribution<double>(lo, hi)(rng);
        // A coin flip chooses tenths or whole units. number(…, false) forces whole units.
        return numText(roundHalfEven(v, tenths && below(2) ? 1 : 0));
    }

    void type(QLineEdit *f, const QString &text)
    {
        // A disabled or hidden field is skipped, as a user could not type into it.
        if (!f->isEnabled() || !f->isVisibleTo(page.get()))
            return;
        f->setFocus(Qt::MouseFocusReason);
        // Select-all then Backspace clears the old text before typing. Return ends the entry as a
        // user would.
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Return);
    }
    void click(QCheckBox *b)
    {
        if (b->isEnabled() && b->isVisibleTo(page.get()))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void pick(QComboBox *c, int i)
    {
        if (!c->isEnabled() || !c->isVisibleTo(page.get()) || c->count() == 0)
            return;
        // The index wraps by the item count, so a pick of 19 in a 6-item combo selects item 1.
        i %= c->count();
        c->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, so it is emitted here to run the handlers
        // a user's pick would.
        emit c->activated(i);
    }

    // One entry of a venue, with the kinds of values the page takes.
    QString step()
    {
        FormVenue &p = *page;
        // Draws 0–13. Cases 3 and 4 both type the coverage end, giving it twice the weight of the
        // other entries.
        switch (below(14)) {
        case 0: type(p.TextFL_lenght, number(10, 150)); return "floor";
        case 1: type(p.TextFL_height, number(0, 6)); return "floor height";
        case 2: type(p.TextCOV_begin, number(3, 60)); return "begin";
        case 3: case 4: type(p.TextCOV_end, number(8, 110)); return "end";
        case 5: click(below(2) ? p.FlagPlane1 : p.FlagPlane2); return "plane switch";
        case 6: type(below(2) ? p.TextPL1_DIST : p.TextPL2_DIST, number(8, 80)); return "plane distance";
        case 7: type(below(2) ? p.TextPL1_lenght : p.TextPL2_lenght, number(1, 60)); return "plane length";
        case 8: type(below(2) ? p.TextPL1_ELEV : p.TextPL2_ELEV, number(0, 12)); return "plane elevation";
        case 9: pick(p.ComboArrayModel, below(4)); return "model";
        case 10: pick(p.ComboArrayNumber, below(20)); return "count";
        case 11: click(below(2) ? p.ArrayFLG_STACK : p.ArrayFLG_SUSP); return "installation";
        case 12: type(below(2) ? p.TextSP_H1 : p.TextMS_P, below(2) ? number(0.2, 4) : number(3, 30)); return "height";
        default:
            if (below(2))
                pick(p.ComboTextStageAngle, below(31));
            else
                click(p.FLOORFlgStanding->isChecked() ? p.FLOORFlgSeated : p.FLOORFlgStanding);
            return "stage angle or audience";
        }
    }
};

TEST_F(CoverageOrderSweep, EveryRunLeavesAZoneOrSaysSo)
{
    // Unit setting "1" for every run.
    writeFile("unit.ini", "1\r\n");
    load();
    page->resize(1400, 900);
    page->show();
    // The page is shown and made active so focus and key events reach the fields.
    QApplication::setActiveWindow(page.get());
    const QString nessunaZona = QString::fromLatin1(mira::testi::kInizioFine);
    int senzaZona = 0;
    for (int i = 0; i < 1500; ++i) {
        const QString passo = step();
        const DatiVenue &v = state.venue;
        const QString banner = page->WarningLabel->text();
        // Written as a negation so a begin or end that is NaN also counts as no zone.
        if (!(v.coperturaFine > v.coperturaInizio)) {
            ++senzaZona;
            ASSERT_TRUE(banner.contains(nessunaZona))
                << "step " << i << " (" << passo.toStdString() << "): begin " << v.coperturaInizio << ", end "
                << v.coperturaFine << ", banner \"" << banner.toStdString() << "\"";
        }
    }
    // The number of steps that left no zone goes into the test's recorded properties.
    RecordProperty("runsWithoutZone", senzaZona);
}

} // namespace
} // namespace qlx::testing
