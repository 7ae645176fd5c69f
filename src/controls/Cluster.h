#pragma once
// The Cluster drawing control: a close-up side view of the array with its
// flown or stacked subwoofers, "Box" labels, the model picture, the clustered
// subwoofer caption and the stage/floor angle badge. Bound by name like Venue.
#include "controls/ControlLibrary.h"
#include "controls/PictureBox.h"

#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

namespace qlx {

class PropertyBag;

class QLX_CONTROLS_EXPORT Cluster : public QWidget {
    Q_OBJECT
    Q_PROPERTY(float extHwnd MEMBER extHwnd)
    Q_PROPERTY(short sbType MEMBER sbType)

    Q_PROPERTY(float nSub READ nSub WRITE setNSub)
    Q_PROPERTY(float ArrayScaleX READ ArrayScaleX WRITE setArrayScaleX)
    Q_PROPERTY(float ArrayXn READ ArrayXn WRITE setArrayXn)
    Q_PROPERTY(float ArrayScaleY READ ArrayScaleY WRITE setArrayScaleY)
    Q_PROPERTY(int Idx READ Idx WRITE setIdx)
    Q_PROPERTY(float Angle READ Angle WRITE setAngle)
    Q_PROPERTY(QString ClusterType READ ClusterType WRITE setClusterType)
    Q_PROPERTY(int NCluster READ NCluster WRITE setNCluster)
    Q_PROPERTY(int TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(int ScaleColor READ ScaleColor WRITE setScaleColor)
    Q_PROPERTY(int OutLineColor READ OutLineColor WRITE setOutLineColor)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int ArrModel READ ArrModel WRITE setArrModel)
    Q_PROPERTY(int SubStkTYP READ SubStkTYP WRITE setSubStkTYP)
    Q_PROPERTY(int inclinazione READ inclinazione WRITE setInclinazione)
    Q_PROPERTY(int SubStkN READ SubStkN WRITE setSubStkN)

public:
    explicit Cluster(QWidget *parent = nullptr);
    ~Cluster() override;

    // Handle of the drawing board (widgetForHandle), set at the end of Draw.
    float extHwnd = 0;
    // Profile type used for subwoofers; Draw leaves it at 1.
    short sbType = 0;

    float nSub() const { return m_nSub; }
    void setNSub(float v);
    float ArrayScaleX() const { return m_ArrayScaleX; }
    void setArrayScaleX(float v);
    float ArrayXn() const { return m_ArrayXn; }
    void setArrayXn(float v);
    float ArrayScaleY() const { return m_ArrayScaleY; }
    void setArrayScaleY(float v);
    int Idx() const { return m_Idx; }
    void setIdx(int v);
    float Angle() const;
    void setAngle(float v);
    QString ClusterType() const { return m_ClusterType; }
    void setClusterType(const QString &v);
    int NCluster() const { return m_NCluster; }
    void setNCluster(int v);
    int TextColor() const { return m_TextColor; }
    void setTextColor(int v);
    int ScaleColor() const { return m_ScaleColor; }
    void setScaleColor(int v);
    int OutLineColor() const { return m_OutLineColor; }
    void setOutLineColor(int v);
    int BackColor() const { return m_BackColor; }
    void setBackColor(int v);
    int ForeColor() const { return m_ForeColor; }
    void setForeColor(int v);
    int ArrModel() const { return m_ArrModel; }
    void setArrModel(int v);
    int SubStkTYP() const { return m_SubStkTYP; }
    void setSubStkTYP(int v);
    int inclinazione() const { return m_inclinazione; }
    void setInclinazione(int v);
    int SubStkN() const { return m_SubStkN; }
    void setSubStkN(int v);

    Q_INVOKABLE void Draw();

    bool readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    QString lastError() const { return m_lastError; }
    void clearError() { m_lastError.clear(); }

    PictureBox *clusterBoard() const { return m_board; }

    // Layout numbers of the last Draw (pixels per cm, start point, label
    // offsets, label font) for hosts and tests.
    // The numbers of the scale rule, and the scale and start point the
    // chain is drawn with: the same unless a flown chain had to be drawn
    // smaller or moved in to stay on the board.
    struct Layout {
        float scale = 0;
        double x0 = 0;
        int px = 0, py = 0, d1 = 0, d2 = 0, font = 14;
        float cabinetSize = 0;
        float drawnScale = 0;
        int drawnPx = 0, drawnPy = 0;
        // Where each "Box" label was printed, top to bottom, where its
        // cabinet asked for it, and the bounds of that cabinet (or
        // subwoofer) on the board.
        QVector<QRectF> labels;
        QVector<QPointF> labelAnchors;
        QVector<QRectF> labelCabinets;
    };
    const Layout &lastLayout() const { return m_layout; }

signals:
    void propertyChanged(const QString &key);

private:
    bool store16(int v, short &target, const QString &key);
    // Bounds of a flown chain drawn from (x, y) at `scale`, and the scale
    // and start point that keep it on a W x H board.
    QRectF flownChainBounds(int x, int y, int nSubs, float scale) const;
    // Bounds of a stack drawn from (x, y), its subwoofers under it.
    QRectF stackBounds(int x, int y, float stackSize) const;
    struct Pezzo {
        float angle, size;
        int type;
    };
    static QRectF chainBounds(int x, int y, const QVector<Pezzo> &pezzi);
    // The size a stack's cabinets are drawn at from (.., py) at `scale`.
    float grandezzaStack(double H, int py, float scale) const;
    void fitFlownChain(double W, double H, int nSubs, float &scale, int &px0, int &py0) const;
    // What sits over the top of the board: the model badge, the clustered
    // subwoofers' caption and the stage badge, where shown.
    QVector<QRect> figureSopra() const;
    float angleAt(int i) const { return (i >= 0 && i <= 32) ? m_Angle[size_t(i)] : 0.0f; }
    // Draw's steps: the model badge and subwoofer caption, the scale and
    // start point (m_layout), then the chain one cabinet at a time.
    void mostraModelloESub();
    void impaginaCatena(double W, double H, double spanX);
    // How far apart the first and the last cabinet's front middles stand,
    // top to bottom, in a chain drawn at size 1.
    double altezzaCentri() const;
    void disegnaCatena(double H);
    // Asks for a label at (x, y) beside the outline `cassa` it names.
    void etichettaCassa(const QString &text, double x, double y, qint64 colour, const std::array<QPointF, 4> &cassa);
    // Prints the labels the chain asked for, each level with its own
    // cabinet, none over another or the model badge and caption above.
    void scriviEtichette(double H);
    struct Etichetta {
        QString text;
        double x, y;
        qint64 colour;
        double alto, basso;      // the outline's top and bottom
        double sinistra, destra; // and its left and right
        bool fuori;         // the outline's middle lies off the board
        // The top of a label `h` high where it was asked for, moved no
        // further than keeps its middle on the outline.
        double cima(int h) const
        {
            if (fuori)
                return y;
            const double su = alto - h / 2.0;
            return std::clamp(y, su, std::max(su, basso - h / 2.0));
        }
    };
    // Lays the labels out in `h`-pixel faces over `colonne` columns; when
    // `stretta`, none if a label would leave its cabinet or the board.
    std::optional<QVector<QRectF>> posaEtichette(int h, int colonne, bool stretta, const QVector<QRect> &sopra,
                                                 double H) const;
    // Its passes: how far apart the columns stand, where a label's columns
    // stand, the first column where it covers nothing, stepping it past what
    // it covers, raising labels pushed below their cabinets, and whether
    // every label ended level with its cabinet, on the board and clear.
    double passoColonne(int h) const;
    QVector<double> colonneEtichetta(const Etichetta &e, double w, int colonne, double passo) const;
    QRectF primoPostoLibero(const Etichetta &e, double w, int h, const QVector<double> &colonneX,
                            const QVector<QRectF> &posti, const QVector<QRect> &sopra) const;
    void scansaIngombri(QRectF &qui, const QVector<QRectF> &posti, const QVector<QRect> &sopra) const;
    void risaliCatena(QVector<QRectF> &posti, int h, double H) const;
    bool ognunaAlSuoPosto(const QVector<QRectF> &posti, const QVector<QRect> &sopra, double H) const;
    QVector<Etichetta> m_etichette;
    QPoint cassaAppesa(QPoint p, int i, int nSubs);
    QPoint cassaAppoggiata(QPoint p, int i, float stackSize);

    float m_nSub = 0, m_ArrayScaleX = 0, m_ArrayXn = 0, m_ArrayScaleY = 0;
    short m_Idx = 0;
    std::array<float, 33> m_Angle{};
    QString m_ClusterType = QStringLiteral("Flown");
    short m_NCluster = 8;
    int m_TextColor = 0, m_ScaleColor = 0, m_OutLineColor = 0;
    int m_BackColor = 0xFFFFFF, m_ForeColor = 0xFFFFFF;
    short m_ArrModel = 0, m_SubStkTYP = 0, m_inclinazione = 0, m_SubStkN = 0;
    QString m_lastError;
    Layout m_layout;

    PictureBox *m_board = nullptr;
    QLabel *m_MZR502Pic = nullptr, *m_KAR701Pic = nullptr, *m_KAR703Pic = nullptr, *m_KAR705Pic = nullptr;
    QLabel *m_StageAngle = nullptr, *m_LabelAngle = nullptr, *m_LabelPiu = nullptr, *m_SUBClustered = nullptr;
};

} // namespace qlx
