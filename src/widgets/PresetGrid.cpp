/*
 * Builds display-only preset tables. The constructor fixes fonts, colours and row height once, and
 * riempi rebuilds every cell from rows of text and twip column widths, giving row 0 and column 0
 * the fixed-cell colour. PresetGridR places the report grid on its page and fills it from the
 * preset table sized to its current width.
 */
#include "widgets/PresetGrid.h"

#include "platform/Twips.h"
#include "platform/Fonts.h"

#include <QHeaderView>

namespace qlx {

PresetGrid::PresetGrid(QWidget *parent, const QString &name, int64_t coloreFisse, int64_t coloreVuoto)
    : QTableWidget(parent), m_fisse(winColor(coloreFisse))
{
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    QFont f(sansFamily());
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, winColor(coloreVuoto));
    pal.setColor(QPalette::Window, winColor(coloreVuoto));
    pal.setColor(QPalette::Highlight, winColor(winRgb(255, 255, 0)));
    pal.setColor(QPalette::HighlightedText, winColor(winRgb(0, 0, 255)));
    setPalette(pal);
    setAutoFillBackground(true);
    // Row height follows the font height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void PresetGrid::riempi(const QVector<QStringList> &righe, const QVector<int> &larghezzeTwips)
{
    clearContents();
    m_larghezze = larghezzeTwips;
    setColumnCount(int(larghezzeTwips.size()));
    setRowCount(int(righe.size()));
    for (int c = 0; c < larghezzeTwips.size(); ++c) {
        setColumnWidth(c, twipsToPx(larghezzeTwips[c]));
        // A width of 0 hides the column.
        setColumnHidden(c, larghezzeTwips[c] == 0);
    }
    const QColor blu = winColor(winRgb(0, 0, 255));
    for (int r = 0; r < righe.size(); ++r) {
        const QStringList &riga = righe[r];
        for (int c = 0; c < columnCount(); ++c) {
            // A row shorter than the column count gets empty cells, and texts past the last column
            // are dropped.
            auto *it = new QTableWidgetItem(c < riga.size() ? riga[c] : QString());
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            it->setForeground(blu);
            if (r == 0 || c == 0)
                it->setBackground(m_fisse);
            setItem(r, c, it);
        }
    }
}

double PresetGrid::larghezzaTwips() const
{
    return pxToTwips(width());
}

QString PresetGrid::testo(int riga, int colonna) const
{
    const QTableWidgetItem *it = item(riga, colonna);
    return it ? it->text() : QString();
}

PresetGridR::PresetGridR(QWidget *parent)
    : PresetGrid(parent, QStringLiteral("GRID_R"), winRgb(255, 255, 255), winRgb(255, 255, 255))
{
    placeTwips(this, 585, 1425, 13995, 6240);
}

void PresetGridR::caricaFlex2(const preset::IngressiPreset &in, const GeometriaCasse &geo)
{
    // The widths come from the grid's width at fill time, so a fill after a resize follows the new
    // size.
    const auto w = preset::larghezzeGridR(larghezzaTwips());
    riempi(preset::tabellaGridR(in, geo), QVector<int>(w.begin(), w.end()));
}

} // namespace qlx
