#pragma once
// The two preset grids as widgets: a display-only table whose row 0 and
// column 0 are the grid's fixed cells, the rest the cells the fills write.
// Cell (r, c) holds exactly the text the grid shows.
//
// Usage (report page hosting the report grid):
//     auto *grid = new qlx::PresetGridR(reportPage);    // objectName "GRID_R", design place
//     ...
//     // the SPL command, each time it opens the SPL page:
//     grid->caricaFlex2(qlx::preset::ingressi(state, indoor), state.geometria);
#include "presets/PresetClasses.h"

#include <QTableWidget>

namespace qlx {

class PresetGrid : public QTableWidget {
    Q_OBJECT
public:
    // Cell text colour, fixed-cell and empty-area colours as Windows RGB values.
    PresetGrid(QWidget *parent, const QString &name, int64_t coloreFisse, int64_t coloreVuoto);

    // Clears every cell and writes the table (row 0 first); column widths in
    // twips, one per column.
    void riempi(const QVector<QStringList> &righe, const QVector<int> &larghezzeTwips);
    // Width of the grid in twips, which the column widths follow.
    double larghezzaTwips() const;
    QString testo(int riga, int colonna) const;
    // A column's width in twips as the last fill set it.
    int larghezzaColonnaTwips(int colonna) const { return m_larghezze.value(colonna); }

private:
    QColor m_fisse;
    QVector<int> m_larghezze;
};

// The report page's grid: 13995 x 6240 twips at 585, 1425 on its page.
class PresetGridR : public PresetGrid {
    Q_OBJECT
public:
    explicit PresetGridR(QWidget *parent = nullptr);
    // Clears and refills the grid: one row per box with its relative angle,
    // the running sum or cluster-size class and the HF class.
    void caricaFlex2(const preset::IngressiPreset &in, const GeometriaCasse &geo);
};

} // namespace qlx
