#pragma once
// The Venue drawing control: the venue section with the array, its aiming
// rays and the level colouring, and the SPL prediction's two plot pictures.
// Hosts reach it by name through the meta-object system: every public
// variable and property is a Q_PROPERTY and every method Q_INVOKABLE under
// its interface name. Property writes only store; Draw and SPLNEW draw.
//
// Failures (subscript out of range, overflow, invalid argument) leave the
// state untouched and are reported in lastError(): the host decides what to
// show, the control shows no message of its own.
#include "controls/ControlLibrary.h"
#include "controls/PictureBox.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class QPushButton;

namespace qlx {

struct SplRunSummary;

class PropertyBag;
struct SectionInput;
struct SectionFrame;

class QLX_CONTROLS_EXPORT Venue : public QWidget {
    Q_OBJECT

    // ---- Public variables (plain fields; a write has no other effect) ----
    Q_PROPERTY(short NType1 MEMBER NType1)
    Q_PROPERTY(QString CabsType MEMBER CabsType)
    Q_PROPERTY(bool hideCopertura MEMBER hideCopertura)
    Q_PROPERTY(bool hideSPL MEMBER hideSPL)
    Q_PROPERTY(bool userColor MEMBER userColor)
    Q_PROPERTY(double fattFTm MEMBER fattFTm)
    Q_PROPERTY(double fattLBkg MEMBER fattLBkg)
    Q_PROPERTY(double deltaScala MEMBER deltaScala)
    Q_PROPERTY(double covAreaEnd MEMBER covAreaEnd)
    Q_PROPERTY(double Ymax MEMBER Ymax)
    Q_PROPERTY(double Xmax MEMBER Xmax)
    Q_PROPERTY(short textColorMode MEMBER textColorMode)
    Q_PROPERTY(bool SPLdrawOFF MEMBER SPLdrawOFF)
    Q_PROPERTY(bool SITEdrawOFF MEMBER SITEdrawOFF)
    Q_PROPERTY(short ScoreBoardActive MEMBER ScoreBoardActive)
    Q_PROPERTY(bool venueMode MEMBER venueMode)
    Q_PROPERTY(QVariant Xorigine MEMBER Xorigine)
    Q_PROPERTY(QVariant Xfine MEMBER Xfine)
    Q_PROPERTY(double Xstep MEMBER Xstep)
    Q_PROPERTY(double P1on MEMBER P1on)
    Q_PROPERTY(double P1inx MEMBER P1inx)
    Q_PROPERTY(double P1inz MEMBER P1inz)
    Q_PROPERTY(double P1endx MEMBER P1endx)
    Q_PROPERTY(double P1endz MEMBER P1endz)
    Q_PROPERTY(double P2on MEMBER P2on)
    Q_PROPERTY(double P2inx MEMBER P2inx)
    Q_PROPERTY(double P2inz MEMBER P2inz)
    Q_PROPERTY(double P2endx MEMBER P2endx)
    Q_PROPERTY(double P2endz MEMBER P2endz)
    Q_PROPERTY(double P3on MEMBER P3on)
    Q_PROPERTY(double P3inx MEMBER P3inx)
    Q_PROPERTY(double P3inz MEMBER P3inz)
    Q_PROPERTY(double P3endx MEMBER P3endx)
    Q_PROPERTY(double P3endz MEMBER P3endz)
    Q_PROPERTY(short Flyon MEMBER Flyon)
    Q_PROPERTY(short Stackedon MEMBER Stackedon)
    Q_PROPERTY(double TopBoxSplayAngle MEMBER TopBoxSplayAngle)
    Q_PROPERTY(double TopClusterHeight MEMBER TopClusterHeight)
    Q_PROPERTY(double BottomBoxSplayAngle MEMBER BottomBoxSplayAngle)
    Q_PROPERTY(double BottomStakedHeight MEMBER BottomStakedHeight)
    Q_PROPERTY(double Delta MEMBER Delta)
    Q_PROPERTY(double HFlyBar MEMBER HFlyBar)
    Q_PROPERTY(double nPointsBox MEMBER nPointsBox)
    Q_PROPERTY(double Tc MEMBER Tc)
    Q_PROPERTY(double P MEMBER P)
    Q_PROPERTY(double Hr MEMBER Hr)
    Q_PROPERTY(float extHwnd MEMBER extHwnd)

    // ---- Properties (a write stores and gives its change notice) ----
    Q_PROPERTY(float nSub READ nSub WRITE setNSub)
    Q_PROPERTY(float CTRhwnd READ CTRhwnd WRITE setCTRhwnd)
    Q_PROPERTY(float ArrayScaleX READ ArrayScaleX WRITE setArrayScaleX)
    Q_PROPERTY(QString ClusterType READ ClusterType WRITE setClusterType)
    Q_PROPERTY(bool SPL READ SPL WRITE setSPL)
    Q_PROPERTY(int MaxdB READ MaxdB WRITE setMaxdB)
    Q_PROPERTY(int Idx READ Idx WRITE setIdx)
    Q_PROPERTY(float Angle READ Angle WRITE setAngle)
    Q_PROPERTY(QString UM READ UM WRITE setUM)
    Q_PROPERTY(float LRX READ LRX WRITE setLRX)
    Q_PROPERTY(float LRY READ LRY WRITE setLRY)
    Q_PROPERTY(float HRX READ HRX WRITE setHRX)
    Q_PROPERTY(float HRY READ HRY WRITE setHRY)
    Q_PROPERTY(int NCluster READ NCluster WRITE setNCluster)
    Q_PROPERTY(double HCe READ HCe WRITE setHCe)
    Q_PROPERTY(double HCs READ HCs WRITE setHCs)
    Q_PROPERTY(int TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(int ScaleColor READ ScaleColor WRITE setScaleColor)
    Q_PROPERTY(int OutLineColor READ OutLineColor WRITE setOutLineColor)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled)
    Q_PROPERTY(float Lenght1 READ Lenght1 WRITE setLenght1)
    Q_PROPERTY(float Lenght2 READ Lenght2 WRITE setLenght2)
    Q_PROPERTY(float Lenght3 READ Lenght3 WRITE setLenght3)
    Q_PROPERTY(float Dist2 READ Dist2 WRITE setDist2)
    Q_PROPERTY(float Dist3 READ Dist3 WRITE setDist3)
    Q_PROPERTY(float Height1 READ Height1 WRITE setHeight1)
    Q_PROPERTY(float Height2 READ Height2 WRITE setHeight2)
    Q_PROPERTY(float Height3 READ Height3 WRITE setHeight3)
    Q_PROPERTY(float CLenght READ CLenght WRITE setCLenght)
    Q_PROPERTY(float CDist READ CDist WRITE setCDist)
    Q_PROPERTY(float LongField READ LongField WRITE setLongField)
    Q_PROPERTY(float Elev1 READ Elev1 WRITE setElev1)
    Q_PROPERTY(float Elev2 READ Elev2 WRITE setElev2)
    Q_PROPERTY(float Elev3 READ Elev3 WRITE setElev3)
    Q_PROPERTY(float c2 READ c2 WRITE setC2)
    Q_PROPERTY(float c3 READ c3 WRITE setC3)
    Q_PROPERTY(int S10freeN READ S10freeN WRITE setS10freeN)
    Q_PROPERTY(QString SUBfreeType READ SUBfreeType WRITE setSUBfreeType)
    Q_PROPERTY(int SubStkN READ SubStkN WRITE setSubStkN)
    Q_PROPERTY(int SubStkTYP READ SubStkTYP WRITE setSubStkTYP)
    Q_PROPERTY(int ArrModel READ ArrModel WRITE setArrModel)
    Q_PROPERTY(bool ArrSusp READ ArrSusp WRITE setArrSusp)
    Q_PROPERTY(int inclinazione READ inclinazione WRITE setInclinazione)

public:
    explicit Venue(QWidget *parent = nullptr);
    ~Venue() override;

    // The size the control's pictures are laid out for. Its texts keep their
    // size when it is drawn smaller: in a narrower control the scales and
    // captions at its right run past the picture.
    static constexpr QSize designSize() { return {673, 400}; }
    // As narrow as a layout may make it: its widest caption, the free-standing
    // subwoofers' warning, still stands whole inside the picture.
    QSize minimumSizeHint() const override;
    // The SPL chart's level range, dB: the axis and the title's room both read it.
    static constexpr double kSplMinimo = 80, kSplMassimo = 140;

    // ---- Public variables ----
    short NType1 = 0;
    QString CabsType;
    bool hideCopertura = false;
    bool hideSPL = false;
    bool userColor = false;
    double fattFTm = 0;
    double fattLBkg = 0;
    double deltaScala = 0;
    double covAreaEnd = 0;
    double Ymax = 0;
    double Xmax = 0;
    short textColorMode = 0;
    bool SPLdrawOFF = false;
    bool SITEdrawOFF = false;
    short ScoreBoardActive = 0;
    bool venueMode = false;
    QVariant Xorigine;
    QVariant Xfine;
    double Xstep = 0;
    double P1on = 0, P1inx = 0, P1inz = 0, P1endx = 0, P1endz = 0;
    double P2on = 0, P2inx = 0, P2inz = 0, P2endx = 0, P2endz = 0;
    double P3on = 0, P3inx = 0, P3inz = 0, P3endx = 0, P3endz = 0;
    short Flyon = 0;
    short Stackedon = 0;
    double TopBoxSplayAngle = 0;
    double TopClusterHeight = 0;
    double BottomBoxSplayAngle = 0;
    double BottomStakedHeight = 0;
    double Delta = 0;
    double HFlyBar = 0;
    double nPointsBox = 0;
    double Tc = 0;
    double P = 0;
    double Hr = 0;
    // A handle the print preview turns back into the site picture with
    // widgetForHandle(); set at the end of every Draw.
    float extHwnd = 0;

    // ---- Property accessors ----
    float nSub() const { return m_nSub; }
    void setNSub(float v);
    float CTRhwnd() const { return float(m_CTRhwnd); }
    void setCTRhwnd(float v);
    float ArrayScaleX() const { return m_ArrayScaleX; }
    void setArrayScaleX(float v);
    QString ClusterType() const { return m_ClusterType; }
    void setClusterType(const QString &v);
    bool SPL() const { return m_SPL; }
    void setSPL(bool v);
    int MaxdB() const { return m_MaxdB; }
    void setMaxdB(int v);
    int Idx() const { return m_Idx; }
    void setIdx(int v);
    float Angle() const;
    void setAngle(float v);
    QString UM() const { return m_UM; }
    void setUM(const QString &v);
    float LRX() const { return m_LRX; }
    void setLRX(float v);
    float LRY() const { return m_LRY; }
    void setLRY(float v);
    float HRX() const { return m_HRX; }
    void setHRX(float v);
    float HRY() const { return m_HRY; }
    void setHRY(float v);
    int NCluster() const { return m_NCluster; }
    void setNCluster(int v);
    double HCe() const { return m_HCe; }
    void setHCe(double v);
    double HCs() const { return m_HCs; }
    void setHCs(double v);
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
    bool Enabled() const { return isEnabled(); }
    float Lenght1() const { return m_Lenght1; }
    void setLenght1(float v);
    float Lenght2() const { return m_Lenght2; }
    void setLenght2(float v);
    float Lenght3() const { return m_Lenght3; }
    void setLenght3(float v);
    float Dist2() const { return m_Dist2; }
    void setDist2(float v);
    float Dist3() const { return m_Dist3; }
    void setDist3(float v);
    float Height1() const { return m_Height1; }
    void setHeight1(float v);
    float Height2() const { return m_Height2; }
    void setHeight2(float v);
    float Height3() const { return m_Height3; }
    void setHeight3(float v);
    float CLenght() const { return m_CLenght; }
    void setCLenght(float v);
    float CDist() const { return m_CDist; }
    void setCDist(float v);
    float LongField() const { return m_LongField; }
    void setLongField(float v);
    float Elev1() const { return m_Elev1; }
    void setElev1(float v);
    float Elev2() const { return m_Elev2; }
    void setElev2(float v);
    float Elev3() const { return m_Elev3; }
    void setElev3(float v);
    float c2() const { return m_c2; }
    void setC2(float v);
    float c3() const { return m_c3; }
    void setC3(float v);
    int S10freeN() const { return m_S10freeN; }
    void setS10freeN(int v);
    QString SUBfreeType() const { return m_SUBfreeType; }
    void setSUBfreeType(const QString &v);
    int SubStkN() const { return m_SubStkN; }
    void setSubStkN(int v);
    int SubStkTYP() const { return m_SubStkTYP; }
    void setSubStkTYP(int v);
    int ArrModel() const { return m_ArrModel; }
    void setArrModel(int v);
    bool ArrSusp() const { return m_ArrSusp; }
    void setArrSusp(bool v);
    int inclinazione() const { return m_inclinazione; }
    void setInclinazione(int v);

    // ---- Methods, in the interface's order ----
    Q_INVOKABLE void bckcolorSetting();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void Draw();
    Q_INVOKABLE void Resize();
    Q_INVOKABLE QVariant Log10(const QVariant &X);
    Q_INVOKABLE void SPLNEW(bool ini);
    Q_INVOKABLE void plotta(double X1, double Y1, double X2, double Y2, int flag);
    Q_INVOKABLE void iniSPL(double xmin, double Xmax, double ymin, double Ymax, int Red, int Green, int Blue,
                            bool flagX, bool flagY, int stile, int mode, bool ini);
    Q_INVOKABLE void settacolori(const QString &tipo);
    Q_INVOKABLE void settaLayer();
    Q_INVOKABLE void hideLayer(int I);
    Q_INVOKABLE void activateLayer(int I);
    // Arrays cross with their element 0 (never copied) included.
    Q_INVOKABLE void valorizzaRelativeBoxInclination(const QList<double> &m);
    Q_INVOKABLE void valorizzaBoxType(const QStringList &m);
    Q_INVOKABLE void valorizzaF(const QList<int> &m);
    Q_INVOKABLE int leggicolore(int I);
    Q_INVOKABLE QVariant impostadBcolor(int Index, int C);
    Q_INVOKABLE void buttonOn();
    Q_INVOKABLE void buttonOff();

    // ---- Persistence (the host's saved layout) ----
    // Restore: every key read with its default; a value of the wrong type
    // fails the whole restore (false, lastError) and changes nothing.
    bool readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // ---- Errors reported to the caller ----
    QString lastError() const { return m_lastError; }
    void clearError() { m_lastError.clear(); }

    // ---- Drawing state shared with the SPL prediction (VenueSpl.cpp) ----
    PictureBox *scoreboard() const { return m_Scoreboard; }
    PictureBox *scoreboard2() const { return m_Scoreboard2; }
    QWidget *splStackedWarning() const { return m_SPLstackedWarning; }
    QWidget *venueStackedWarning() const { return m_VENUEstackedWarning; }
    QLabel *titoloSPL() const { return m_titoloSPL; }
    // Palettes (Windows RGB) and layer switches; empty until filled.
    QList<qint64> &colSite() { return m_colSite; }
    QList<qint64> &colSPL() { return m_colSPL; }
    QList<bool> &layerOn() { return m_layerOn; }
    const QStringList &boxType() const { return m_boxType; }
    const QList<double> &relativeBoxInclination() const { return m_relativeBoxInclination; }
    struct PlotTransform {
        double plotYmax = 0, scaleX = 0, scaleY = 0, originX = 0, originY = 0;
    };
    const PlotTransform &plotTransform() const { return m_plot; }
    float livelloMinScala() const { return m_livelloMinScala; }
    // The picture selected by ScoreBoardActive (1 or 2), else null.
    PictureBox *activeBoard() const;

signals:
    // The host's saved copy of the layout changed under this key.
    void propertyChanged(const QString &key);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void notice(const QString &key);
    bool store16(int v, short &target, const QString &key);
    void setNewDefaults();
    void selectBackground(int i, bool click);
    void showModelPicture();
    void headerBlock();
    // The header's badges kept inside the picture, clear of its height scale.
    void impaginaIntestazione(const SectionFrame &fr);
    void arrayBlock(const SectionFrame &fr);
    void freeSubMarkers(const SectionFrame &fr);
    // The free-standing marker stands beside a stacked array.
    bool marcatoreAccantoStack() const;
    // The free-standing subwoofers' captions written and sized.
    void testiDidascalieSub();
    // Their row does not fit a picture W pixels wide and takes two.
    bool didascalieSubSuDueRighe(int W) const;
    // Pixels the free-standing subwoofers' captions take below the marks'
    // row, kept free of the section; 0 without them.
    int bandaDidascalieSub() const;
    // Pixels left of distance 0 where the free-standing marker begins (0
    // under a flown array that leaves it clear).
    double scostamentoMarcatore(const SectionFrame &fr) const;
    // The array as Draw hangs it from its top, in drawing order: the tilt
    // slot each element reads (-1: none), its turn, size and profile type.
    struct ElementoArray {
        int idx;
        float angle, size;
        int type;
    };
    double altezzaCassaDisegno() const; // the cabinet height drawn, m
    std::vector<ElementoArray> elementiArray(double sy) const;
    // Pixels left of distance 0 that the array and the free-standing
    // subwoofer marker beside a stack take.
    double ingombroSinistro(const SectionFrame &fr) const;
    void disegnaPiano(PictureBox &pic, int x1, int y1, int x2, int y2, float thickness, float dStart, float dEnd,
                      int legend, int drawColours);
    void tracciaColore(PictureBox &pic, float ratio, int xa, int ya, int xb, int yb, int drawColours);
    QWidget *hiddenChild(QWidget *parent, const QString &name, const QString &text = QString());
    void nascondiSceltaSfondo(); // the background picker's buttons and preview
    // activeBoard(); with none selected, the error a script would see is recorded.
    PictureBox *tavolaAttiva();
    // Floor-line positions where both plots mark the balconies' edges (those within the covered area).
    std::vector<double> marcheBalconate() const;
    // iniSPL's steps: the pictures laid out, the frame measured, the axes
    // drawn and the transform stored, then each scale and the balcony marks.
    struct RiquadroSPL;
    bool preparaTavoleSPL(bool flagX);
    void misuraRiquadroSPL(RiquadroSPL &r);
    void tracciaAssiSPL(RiquadroSPL &r);
    void scalaDistanzeSPL(const RiquadroSPL &r);
    void marcheBalconateSPL(const RiquadroSPL &r);
    void scalaLivelliSPL(const RiquadroSPL &r, double b);
    void scalaDecibelSPL(const RiquadroSPL &r, double b, bool flagX);
    // Left edge of the level labels' column on a picture W pixels wide.
    double colonnaLivelliSPL(int W, double basso, double alto, bool striscia) const;
    // Places the plot's title clear of the level labels; SPLNEW runs it
    // before the layout so that the grid can keep out of its box.
    void disponiTitoloSPL();
    // Places the warning that stands in for a stacked array's prediction
    // under the title, narrowed and its words wrapped where the strip is
    // narrower than its picture.
    void disponiAvvisoStackSPL();
    // The title lies over the plot and would show every line beneath it:
    // the grid and the markers keep out of its box (empty on other pictures
    // or with no title shown).
    QRectF riquadroTitoloSPL(const PictureBox &pic) const;
    // A vertical line from yBasso up to yAlto, stopping under the title.
    void verticaleSPL(PictureBox &pic, double X, double yBasso, double yAlto) const;
    // A horizontal line from x1 to x2, broken where it would cross the title.
    void orizzontaleSPL(PictureBox &pic, double x1, double Y, double x2) const;
    // Draw's steps: the pictures laid out, the section read and checked,
    // then the floor, the planes, the level legend or height scale, the
    // distance axis.
    void disponiTavoleSezione();
    SectionInput ingressoSezione() const;
    bool sezioneDisegnabile(const SectionInput &in);
    void disegnaPavimento(const SectionFrame &fr);
    void segnoFine(const SectionFrame &fr, double dist);
    // Draws the planes with their end ticks; returns the marked distances.
    std::vector<double> disegnaPiani(const SectionInput &in, const SectionFrame &fr);
    void scalaAltezze(const SectionFrame &fr);
    // The height scale's step, whole metres.
    static int passoScalaAltezze(const SectionFrame &fr);
    // The room the numbers of the scale at the right (the height scale, or
    // the level legend) need: the pixels right of the point the given metres
    // past the section's end; 0 pixels where the legend's fit as they stand.
    std::pair<double, double> ingombroScalaDestra(const SectionFrame &fr) const;
    void asseDistanze(const SectionFrame &fr, const std::vector<double> &marche);
    void rigaMarche(const SectionFrame &fr, const std::vector<double> &marche, bool conUnita);

    // Stored property values.
    float m_nSub = 0;
    short m_CTRhwnd = 0;
    float m_ArrayScaleX = 0.018f;
    QString m_ClusterType;
    bool m_SPL = false;
    short m_MaxdB = 128;
    short m_Idx = 0;
    std::array<float, 33> m_Angle{};
    QString m_UM;
    float m_LRX = 0, m_LRY = 0, m_HRX = 0, m_HRY = 0;
    short m_NCluster = 8;
    double m_HCe = 10, m_HCs = 20;
    int m_TextColor = 0, m_ScaleColor = 0, m_OutLineColor = 0;
    int m_BackColor = 0xFFFFFF, m_ForeColor = 0xFFFFFF;
    float m_Lenght1 = 0, m_Lenght2 = 0, m_Lenght3 = 0;
    float m_Dist2 = 0, m_Dist3 = 0;
    float m_Height1 = 0, m_Height2 = 0, m_Height3 = 0;
    float m_CLenght = 0, m_CDist = 0, m_LongField = 0;
    float m_Elev1 = 0, m_Elev2 = 0, m_Elev3 = 0;
    float m_c2 = 0, m_c3 = 0;
    short m_S10freeN = 0;
    QString m_SUBfreeType;
    short m_SubStkN = 0, m_SubStkTYP = 0, m_ArrModel = 0;
    bool m_ArrSusp = false;
    short m_inclinazione = 0;

    // Private state.
    QStringList m_boxType;
    QList<double> m_relativeBoxInclination;
    QList<qint64> m_colSPL;
    QList<qint64> m_colSite;
    QList<bool> m_layerOn;
    PlotTransform m_plot;
    float m_livelloMinScala = 0;
    QString m_lastError;
    QSize m_drawnSize;
    // The sagitta the last prediction was given (Delta, before a Draw
    // replaced it with the cabinet height).
    double m_deltaPredizione = 0;
    // SPLNEW's steps: the prediction computed (VenueSpl.cpp), kept where a
    // resize must draw it again, and drawn.
    struct PredizioneDisegnata;
    void predici(bool ini);
    PredizioneDisegnata calcolaPredizione(bool ini);
    void disegnaPredizione(const PredizioneDisegnata &d);
    // The SPL page's plot as last drawn, which a resize lays out again at
    // the new size without computing; none once the control draws a section
    // (or the venue page's strip, which follows its section).
    std::shared_ptr<const PredizioneDisegnata> m_predizioneTenuta;
    // What the last SPLNEW computed, for lastSplRun; none before the first.
    std::shared_ptr<const SplRunSummary> m_ultimaEsecuzione;
    friend SplRunSummary lastSplRun(const Venue *venue);

    // Child controls.
    PictureBox *m_Scoreboard = nullptr;
    PictureBox *m_Scoreboard2 = nullptr;
    QLabel *m_SPLstackedWarning = nullptr;
    QWidget *m_VENUEstackedWarning = nullptr;
    QWidget *m_KAR705Pic = nullptr, *m_MZR502Pic = nullptr, *m_KAR701Pic = nullptr, *m_KAR703Pic = nullptr;
    QWidget *m_StageAngle = nullptr;
    QLabel *m_LabelAngle = nullptr;
    PictureBox *m_bckcolorShape = nullptr;
    std::array<QPushButton *, 3> m_bckcolor{};
    std::array<QLabel *, 3> m_Picture1{};
    QLabel *m_WarningSub = nullptr;
    QLabel *m_titoloSPL = nullptr;
    QLabel *m_SUBClustered = nullptr;
    QLabel *m_LabelPiu = nullptr;
    QWidget *m_ShapeS10 = nullptr, *m_LineS10 = nullptr, *m_ShapeS20 = nullptr, *m_LineS20 = nullptr;
    QLabel *m_LabelS10 = nullptr, *m_LabelS10N = nullptr, *m_LabelS10N2 = nullptr;
    QLabel *m_LabelS20 = nullptr, *m_LabelS20N = nullptr, *m_LabelS20N2 = nullptr;
    QLabel *m_LabelFreeSUB = nullptr;
    QList<QWidget *> m_neverShown; // stack shapes, stage line, ghost switches, ...
};

} // namespace qlx
