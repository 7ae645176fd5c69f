#include "app/FormMDIControllo.h"
#include "venue/VenueFeed.h"
#include "inputs/VenueRules.h"
#include "mechanics/RiggingEngine.h"

#include "shell/AppInfo.h"
#include "shell/Artwork.h"
#include "app/FormInfo.h"
#include "app/FormProjectInfo.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/ShellWidgets.h"
#include "pages/FormProcessor.h"
#include "pages/FormSpl.h"
#include "controls/Venue.h"
#include "presets/ProcessorGuard.h"
#include "app/SplSubSwitches.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "rigging/FormArrayConfig.h"
#include "rigging/FormMeccanica.h"
#include "venue/FormVenue.h"
#include "venue/VenueInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace qlx {

namespace {

constexpr int kStripTwips = 870;
constexpr int kButtonTopTwips = 240;
constexpr int kButtonHeightTwips = 375;
// What a page placed control by control keeps beyond its last control.
constexpr int kMarginePagina = 6;

// The toolbar strip: a dark band with the logo at its left end.
class ToolbarStrip : public QWidget {
public:
    explicit ToolbarStrip(QWidget *parent) : QWidget(parent)
    {
        m_tile = artwork(QStringLiteral("toolbar_tile.png"));
        m_logo = artwork(QStringLiteral("toolbar_logo.png"));
        setFixedHeight(twipsToPx(kStripTwips));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawTiledPixmap(rect(), m_tile);
        p.drawPixmap(QPoint(0, 0), m_logo);
    }

private:
    QPixmap m_tile;
    QPixmap m_logo;
};

struct VoceMenu {
    int index;
    const char *caption;
    const char *keys;
};

} // namespace

FormMDIControllo::FormMDIControllo(QWidget *parent) : QMainWindow(parent)
{
    initArtwork();
    setObjectName(QStringLiteral("FormMDIControllo"));
    setMessageOwner(this);
    m_anteprime = std::make_unique<AnteprimaStampa>(m_state, this);
    {
        // What the preview takes from the venue page besides the state.
        FormStampa::Fonti f;
        f.sezione = [this] {
            return ingressiSezione(qobject_cast<const FormVenue *>(page(QStringLiteral("FormVenue"))));
        };
        f.campoLontano = [this](double metri) {
            if (auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue"))))
                venue->mostraCampoLontano(metri);
        };
        f.indoor = [this] { return m_state.venue.subIndoor; };
        m_anteprime->impostaFonti(f);
    }
    m_tag = QStringLiteral("  ") + kProductTitle;
    m_caption = captionIniziale();
    setWindowTitle(m_caption);
    setProperty("Tag", m_tag);
    resize(twipsToPx(15240), twipsToPx(8040));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new ToolbarStrip(central);
    m_strip->setObjectName(QStringLiteral("Picture1"));
    layout->addWidget(m_strip);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // The system's application-workspace grey.
    m_mdi->setBackground(winColor(winRgb(171, 171, 171)));
    layout->addWidget(m_mdi, 1);
    // The window may be as small as its design size and smaller: the area
    // scrolls to a page larger than it, and the page prints whole at its
    // own size. The area's smallest size is taken before its bars are
    // asked for and before it holds a page, so that the window's does not
    // hang on them (nor on whether its first page was readied ahead).
    m_mdi->setMinimumSize(m_mdi->minimumSizeHint());
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(central);

    buildToolbar();
    buildMenus();
    registraSwitchBase();
    registraSwitchSplSub(*this);
    aggiornaPulsanti();
    registraSwitch(nav::Pagina::Report, [this](const QString &) {
        // The report reads the array page's pins, loads and positions.
        arrayPage();
        allineaMeccanica();
        // Its grid was filled when the SPL page last opened, maybe for another design.
        reportPage()->allineaGriglia();
        nascondiForm();
        showPageMaximized(reportPage());
        applicaAbilitazioni(nav::Pagina::Report);
        m_state.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Report);
    });
}

FormReport *FormMDIControllo::reportPage()
{
    if (!m_reportPage) {
        m_reportPage = new FormReport(m_state, this, nullptr, m_anteprime.get());
        // The preview prints the throws' corrections too: the logo may have
        // let the design change since the processor page worked them out.
        m_reportPage->allineaProgetto = [this] {
            allineaMeccanica();
            if (!passaProcessor())
                return false;
            allineaLanci();
            return true;
        };
        adoptPage(m_reportPage);
        hidePage(m_reportPage);
        m_reportPage->applicaNotizia(m_notizie.report);
    }
    return m_reportPage;
}

FormStampa *FormMDIControllo::anteprima()
{
    return m_anteprime->carica();
}

FormStampa *FormMDIControllo::anteprimaCaricata() const
{
    return m_anteprime->caricata();
}

FormMDIControllo::~FormMDIControllo()
{
    // The dialog is a child window; make sure it does not outlive the state it edits.
    delete m_projectInfo.data();
    // The pages go after this window's members: no more news from them.
    if (auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue"))))
        venue->collegamenti.dopoRicalcolo = nullptr;
}

PictureButton *FormMDIControllo::addButton(const char *name, const char *picture, int left, int width)
{
    const QString base = QStringLiteral("btn_") + QLatin1String(picture);
    auto *b = new PictureButton(
        [base](PictureButton::Aspetto a) {
            static const char *const suffissi[] = {"_normal.png", "_disabled.png", "_pressed.png"};
            return artwork(base + QLatin1String(suffissi[a]));
        },
        m_strip);
    b->setObjectName(QLatin1String(name));
    placeTwips(b, left, kButtonTopTwips, width, kButtonHeightTwips);
    m_buttons.insert(b->objectName(), b);
    return b;
}

void FormMDIControllo::buildToolbar()
{
    m_logoLabel = new ClickLabel(QString(), m_strip);
    m_logoLabel->setObjectName(QStringLiteral("Label3"));
    m_logoLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_logoLabel->setCursor(Qt::PointingHandCursor);
    placeTwips(m_logoLabel, 780, 120, 1335, 495);
    connect(m_logoLabel, &ClickLabel::clicked, this, &FormMDIControllo::label3Click);

    addButton("Command1", "geometry", 3525, 1125)->setEnabled(false);
    addButton("Command2", "array", 4650, 1125);
    addButton("Command5", "mechanics", 5775, 1665);
    addButton("Command4", "processor", 7425, 1665);
    addButton("Command3", "spl", 9090, 1020);
    addButton("CommandSub", "sub", 10095, 1050)->hide();
    addButton("Command7", "report", 10095, 1455);
    for (nav::Pagina p : nav::kPagine) {
        PictureButton *b = m_buttons.value(nav::pulsante(p));
        m_pulsantiTabella.insert(b->objectName(), b->isEnabled());
        connect(b, &QAbstractButton::clicked, this, [this, p] { commandSwitch(p); });
    }
    PictureButton *info = addButton("Command6", "projectinfo", 13005, 1995);
    connect(info, &QAbstractButton::clicked, this, &FormMDIControllo::command6Click);

    // Decorative pictures at the strip's right end.
    for (int i = 0; i < 3; ++i) {
        auto *deco = new QLabel(m_strip);
        deco->setObjectName(QStringLiteral("Picture2_%1").arg(i));
        deco->setPixmap(artwork(QStringLiteral("deco_%1.png").arg(i)));
        placeTwips(deco, 15300 + i * 555, 180, 495, 495);
    }
}

QAction *FormMDIControllo::addItem(QMenu *menu, const QString &prefix, int index, const QString &caption,
                                   const QKeySequence &shortcut)
{
    auto *a = menu->addAction(caption);
    a->setObjectName(prefix + QLatin1Char('_') + QString::number(index));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    m_items.insert(a->objectName(), a);
    return a;
}

void FormMDIControllo::buildMenus()
{
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("primoF_10"));
    const VoceMenu fileItems[] = {
        {20, "New Project", "Ctrl+N"},  {30, "Open Project", "Ctrl+O"}, {40, "Save Project", "Ctrl+S"},
        {45, "Save Project As", "Ctrl+A"}, {50, "Print Setup", ""},      {60, "Print Screen", "Ctrl+P"},
        {70, "Exit Program", ""},
    };
    for (const auto &it : fileItems) {
        QAction *a = addItem(file, QStringLiteral("secondoF"), it.index, QLatin1String(it.caption),
                             QKeySequence(QLatin1String(it.keys)));
        const int index = it.index;
        connect(a, &QAction::triggered, this, [this, index] { secondoF_Click(index); });
    }
    m_items.value(QStringLiteral("secondoF_40"))->setEnabled(false);
    connect(file, &QMenu::aboutToShow, this, &FormMDIControllo::aggiornaStampaSchermo);

    QMenu *design = bar->addMenu(QStringLiteral("&Design"));
    design->setObjectName(QStringLiteral("primoD_80"));
    const VoceMenu designItems[] = {
        {90, "Geometry Specification", "F2"}, {100, "Array Configuration", "F3"},
        {110, "Detailed Mechanics", "F4"},    {120, "Processor Setting", "F5"},
        {130, "SPL", "F6"},                   {131, "SUB", "F7"},
        {132, "Report", "F8"},
    };
    for (const auto &it : designItems) {
        QAction *a = addItem(design, QStringLiteral("secondoD"), it.index, QLatin1String(it.caption),
                             QKeySequence(QLatin1String(it.keys)));
        a->setEnabled(it.index == 100);
        const int index = it.index;
        connect(a, &QAction::triggered, this, [this, index] { secondoD_Click(index); });
    }

    QMenu *option = bar->addMenu(QStringLiteral("&Option"));
    option->setObjectName(QStringLiteral("primoO_140"));
    QAction *unit =
        addItem(option, QStringLiteral("secondoO"), 150, QStringLiteral("Unit"), QKeySequence(QStringLiteral("Ctrl+U")));
    connect(unit, &QAction::triggered, this, &FormMDIControllo::secondoO_Click);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("primoH_160"));
    QAction *helpItem = addItem(help, QStringLiteral("secondoH"), 170, QStringLiteral("Help"),
                                QKeySequence(QStringLiteral("F1")));
    connect(helpItem, &QAction::triggered, this, [this] { secondoH_Click(170); });
    QAction *aboutItem = addItem(help, QStringLiteral("secondoH"), 180, QStringLiteral("About"));
    connect(aboutItem, &QAction::triggered, this, [this] { secondoH_Click(180); });
}

void FormMDIControllo::runLoad()
{
    loadVenuePage();
    m_state.info.fonicoProgetto = QStringLiteral("- insert author's name - ");
    m_state.info.nomeProgetto = QStringLiteral("- insert Project's name -");
    m_state.info.dataProgetto = todayShortDate();
    m_state.info.noteProgetto = QStringLiteral("--");
    // The untouched start-up project, information included, is the one to
    // compare with: nothing is there to save yet.
    m_vociRiferimento = raccogliVoci();
    openProjectInfo();
}

void FormMDIControllo::loadVenuePage()
{
    auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue")));
    if (venue) {
        showPageMaximized(venue);
        return;
    }
    venue = new FormVenue(m_state, programDir());
    venue->shell = this;
    venue->collegamenti.hideArrayPage = [this] { hidePage(page(QStringLiteral("FormArrayConfig"))); };
    // The array page is built when first needed, not at start-up: until then
    // the venue page's news for it waits here.
    venue->collegamenti.arrayAngleRows = [this](const QStringList &righe) {
        if (m_arrayPage) {
            m_arrayPage->scriviAngoliCalcolati(righe);
        } else {
            FormArrayConfig::registraAngoliCalcolati(m_state, righe);
            m_attesaArray.righe = true;
        }
    };
    venue->collegamenti.impostaEtichetteImperiali = [this] {
        if (m_arrayPage)
            m_arrayPage->impostaEtichetteImperiali();
        else
            m_attesaArray.imperiali = true;
    };
    venue->collegamenti.consiglioSub = [this](const mira::ConsiglioSub &c) {
        if (m_arrayPage) {
            m_arrayPage->scriviConsiglioSub(c.modello, c.numero, c.posizione);
            return;
        }
        unisciNotizia(m_attesaArray.subModello, c.modello);
        unisciNotizia(m_attesaArray.subNumero, c.numero);
        unisciNotizia(m_attesaArray.subPosizione, c.posizione);
    };
    venue->collegamenti.dopoRicalcolo = [this] {
        aggiornaPulsanti();
        // A preview left open (the logo leaves it) shows the design it was
        // filled with: once the venue page holds another, it goes, and
        // "view report" fills it again.
        if (FormStampa *p = anteprimaCaricata(); p && p->isVisible() && !p->mostraIlProgetto())
            p->hide();
    };
    showPageMaximized(venue);
    // Loading the page runs its start-up, which also sets formAttivo.
    venue->Form_Load();
    // The start-up hid what the page shows only in some designs. The page's
    // layouts are done again now, inner first: their requests to be done
    // again came while the page was being maximised and were passed over,
    // and a layout not done again asks no more, so the page would go on
    // asking for the room of what it showed before its start-up.
    const QList<QWidget *> parti = venue->findChildren<QWidget *>();
    for (auto parte = parti.crbegin(); parte != parti.crend(); ++parte)
        if (QLayout *l = (*parte)->layout())
            l->activate();
    if (QLayout *l = venue->layout())
        l->activate();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(venue->parentWidget()))
        adattaPagina(sub);
    aggiornaPulsanti();
    // What the page shows now is the start-up project.
    m_vociDefault = raccogliVoci();
    m_vociRiferimento = m_vociDefault;
}

FormProjectInfo *FormMDIControllo::openProjectInfo()
{
    if (!m_projectInfo) {
        if (m_projectInfoPronto) {
            // Built ahead, before the information it shows was set.
            m_projectInfo = m_projectInfoPronto;
            m_projectInfoPronto.clear();
            m_projectInfo->carica();
        } else {
            m_projectInfo = new FormProjectInfo(m_state.info, m_projectHintShown, this);
        }
    } else if (m_projectInfo->isHidden()) {
        // Unloaded: loaded afresh.
        m_projectInfo->carica();
    }
    m_projectInfo->show();
    m_projectInfo->raise();
    m_projectInfo->activateWindow();
    return m_projectInfo;
}

FormProjectInfo *FormMDIControllo::prepareProjectInfo()
{
    if (!m_projectInfo && !m_projectInfoPronto)
        m_projectInfoPronto = new FormProjectInfo(m_state.info, m_projectHintShown, this);
    return m_projectInfo ? m_projectInfo.data() : m_projectInfoPronto.data();
}

void FormMDIControllo::prepareArrayPage()
{
    if (!m_arrayPage && !m_arrayPronta)
        m_arrayPronta = std::make_unique<FormArrayConfig>(m_state);
}

FormStampa *FormMDIControllo::preparePreview()
{
    return m_anteprime->prepara();
}

FormInfo *FormMDIControllo::openAbout()
{
    if (!m_formInfo)
        m_formInfo = new FormInfo(this);
    m_formInfo->openCounting();
    return m_formInfo;
}

QMdiSubWindow *FormMDIControllo::adoptPage(QWidget *page)
{
    if (!page)
        return nullptr;
    if (auto *existing = qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        return existing;
    QMdiSubWindow *sub = m_mdi->addSubWindow(page, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setObjectName(page->objectName() + QStringLiteral("_window"));
    // A page window is never smaller than its page, maximised or sized by
    // hand: squeezed, a page's boxes would shrink past typing into and its
    // captions past reading. The area scrolls to what lies past its edge.
    sub->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    page->installEventFilter(this);
    sub->setWindowTitle(page->windowTitle());
    m_pages.insert(page->objectName(), page);
    return sub;
}

QWidget *FormMDIControllo::page(const QString &formName) const
{
    return m_pages.value(formName).data();
}

void FormMDIControllo::showPageMaximized(QWidget *page)
{
    QMdiSubWindow *sub = adoptPage(page);
    if (!sub)
        return;
    const bool entra = !isPageVisible(page);
    if (!page->layout()) {
        // A page placed control by control has no layout to give its size:
        // it reaches as far as its controls do.
        const QPoint fine = page->childrenRect().bottomRight() + QPoint(1 + kMarginePagina, 1 + kMarginePagina);
        page->setMinimumSize(page->minimumSize().expandedTo(QSize(fine.x(), fine.y())));
    }
    sub->showMaximized();
    page->show();
    m_mdi->setActiveSubWindow(sub);
    if (entra) {
        // A page comes in at its top-left corner, whatever the page before
        // it was scrolled to, and as large as the area shows now (a hidden
        // page keeps the size it had when the bars last came or went). The
        // bars go back first, so that they and the page agree on where it
        // stands.
        m_mdi->horizontalScrollBar()->setValue(0);
        m_mdi->verticalScrollBar()->setValue(0);
        sub->move(0, 0);
        adattaPagina(sub);
    }
}

void FormMDIControllo::adattaPagina(QMdiSubWindow *sub)
{
    // A hidden page's window is laid out again as it is shown.
    if (sub->isHidden())
        return;
    // The window's least size is its page's as the page is now; asked to
    // lay itself out again, the window also takes the frame of the state it
    // is in (a page window hidden while the bars came and went can come
    // back with a restored window's frame around its page).
    if (QLayout *l = sub->layout()) {
        l->invalidate();
        l->activate();
    }
    if (sub->isMaximized())
        sub->resize(m_mdi->viewport()->size().expandedTo(sub->minimumSize()));
}

bool FormMDIControllo::eventFilter(QObject *watched, QEvent *event)
{
    // A page's contents changed what it needs: its window follows.
    if (event->type() == QEvent::LayoutRequest)
        if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QWidget *>(watched)->parentWidget()))
            adattaPagina(sub);
    return QMainWindow::eventFilter(watched, event);
}

void FormMDIControllo::hidePage(QWidget *page)
{
    if (!page)
        return;
    QWidget *finestra = qobject_cast<QMdiSubWindow *>(page->parentWidget());
    if (!finestra)
        finestra = page;
    // Hidden with the focus inside, a page would pass it to its next field,
    // so that every visit would find the focus one field further on.
    if (QWidget *fuoco = QApplication::focusWidget(); fuoco && finestra->isAncestorOf(fuoco))
        setFocus(Qt::OtherFocusReason);
    finestra->hide();
}

bool FormMDIControllo::isPageVisible(const QWidget *page) const
{
    if (!page)
        return false;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(page->parentWidget()))
        return !sub->isHidden() && !page->isHidden();
    return !page->isHidden();
}

PictureButton *FormMDIControllo::toolbarButton(const QString &name) const
{
    return m_buttons.value(name);
}

QAction *FormMDIControllo::menuItem(const QString &name) const
{
    return m_items.value(name);
}

void FormMDIControllo::registraSwitch(nav::Pagina target, CorpoSwitch corpo)
{
    m_switch[target] = std::move(corpo);
}

void FormMDIControllo::secondoD_Click(int index)
{
    for (nav::Pagina p : nav::kPagine)
        if (nav::voceDesign(p) == index)
            commandSwitch(p);
}

bool FormMDIControllo::venueWarningBlinking() const
{
    const auto *venue = qobject_cast<const FormVenue *>(page(QStringLiteral("FormVenue")));
    return venue && venue->warningBlinking();
}

bool FormMDIControllo::arrayWarningBlinking() const
{
    return m_arrayPage && m_arrayPage->warningBlinking();
}

FormArrayConfig *FormMDIControllo::arrayPage()
{
    if (m_arrayPage)
        return m_arrayPage;
    m_arrayPage = m_arrayPronta ? m_arrayPronta.release() : new FormArrayConfig(m_state);
    m_arrayPage->collegamenti.nascondiAnteprima = [this] {
        if (FormStampa *p = anteprimaCaricata())
            p->hide();
    };
    m_arrayPage->collegamenti.riggingCambiato = [this] {
        if (FormStampa *p = anteprimaCaricata()) {
            p->mostraMassa();
            p->mostraSubwoofer();
        }
    };
    m_arrayPage->collegamenti.mostraStackAnteprima = [this] {
        FormStampa *p = anteprima();
        p->mostraStack();
        p->hide();
    };
    m_arrayPage->collegamenti.mostraStabilitaMeccanica = [this](const rig::EsitoStack &e) {
        mostraStabilitaMeccanica(e);
    };
    adoptPage(m_arrayPage);
    hidePage(m_arrayPage);
    m_arrayPage->Form_Load();
    // A page built after a project was opened shows that project.
    m_arrayPage->disponiIngressi();
    m_arrayPage->applicaNotizia(m_notizie.paginaArray);
    applicaDisegni();
    const AttesaArray attesa = std::exchange(m_attesaArray, AttesaArray{});
    if (attesa.righe)
        m_arrayPage->mostraAngoliCalcolati();
    if (attesa.imperiali)
        m_arrayPage->impostaEtichetteImperiali();
    m_arrayPage->scriviConsiglioSub(attesa.subModello, attesa.subNumero, attesa.subPosizione);
    return m_arrayPage;
}

FormMeccanica *FormMDIControllo::mechanicsPage()
{
    if (m_mechanicsPage)
        return m_mechanicsPage;
    m_mechanicsPage = new FormMeccanica(m_state);
    m_mechanicsPage->autoH = [this] { return m_state.venue.flagAutoH; };
    adoptPage(m_mechanicsPage);
    hidePage(m_mechanicsPage);
    return m_mechanicsPage;
}

void FormMDIControllo::mostraStabilitaMeccanica(const rig::EsitoStack &e)
{
    // The design as the venue page accepted it, not what its boxes show; a
    // stack without subwoofers is named by its model alone.
    QString modelli = catalogo::nomeModello(m_state.venue.codiceModello);
    QString quanti = QString::number(m_state.venue.numeroCasse);
    if (m_state.sub.numSubStack != 0) {
        modelli += QLatin1Char('+') + m_state.ingressiVenue.subModello;
        quanti += QLatin1Char('+') + QString::number(m_state.sub.numSubStack);
    }
    mechanicsPage()->mostraStabilita(e, modelli, quanti);
}

void FormMDIControllo::switchMeccanica(const QString &)
{
    FormMeccanica *mec = mechanicsPage();
    hidePage(page(QStringLiteral("FormArrayConfig")));
    hidePage(page(QStringLiteral("FormProcessor")));
    // The logo may have left the venue page over the page this switch acts
    // from. Covered by the sheet it would still count as the page the user
    // is on, laid out as a restored window no one sees.
    hidePage(page(QStringLiteral("FormVenue")));
    showPageMaximized(mec);
    mec->warningMecKAR705->setVisible(m_state.venue.codiceModello == catalogo::Kar705);
    applicaAbilitazioni(nav::Pagina::Meccanica);
    m_state.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Meccanica);
    mec->riempiCampi();
}

void FormMDIControllo::commandSwitch(nav::Pagina target)
{
    const QString attenzione = QStringLiteral("Warning status active, please check the configuration before proceeding");
    // A venue box typed into and not left yet is checked before the switch
    // reads the design, as leaving it by Tab would: the page past it shows
    // the design the box confirms, or the box's refusal.
    auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue")));
    const bool sullaVenue = venue && isPageVisible(venue);
    if (sullaVenue && venue->inputs)
        venue->inputs->confermaInCorso();
    // From the venue page (the logo leads there from any page) no page past
    // it opens while its banner blinks.
    if (sullaVenue && target != nav::Pagina::Venue && venueWarningBlinking()) {
        messageBox(attenzione);
        return;
    }
    // The array page's banner speaks for the design it was worked out for:
    // one worked out for another design is worked out again before it counts.
    if (target == nav::Pagina::Meccanica && arrayWarningBlinking())
        allineaMeccanica();
    // A blinking banner refuses even from a page the switch would not act
    // from, so these come before the source rule.
    if ((target == nav::Pagina::Array && venueWarningBlinking())
        || (target == nav::Pagina::Meccanica && arrayWarningBlinking())) {
        messageBox(attenzione);
        return;
    }
    if (!nav::agisceDa(target, contesto()))
        return;
    // Every page past the array page shows the design now: results the array
    // page worked out for another design are worked out again first.
    if (target != nav::Pagina::Venue && target != nav::Pagina::Array)
        allineaMeccanica();
    const bool oltreProcessor =
        target == nav::Pagina::Spl || target == nav::Pagina::Sub || target == nav::Pagina::Report;
    if (oltreProcessor && !passaProcessor())
        return;
    if (oltreProcessor)
        allineaLanci();
    const QString sorgente = m_state.pagine.formAttivo;
    if (target == nav::Pagina::Meccanica && rig::foroFuoriRange(m_state)) {
        messageBox(QStringLiteral("Pin out of max range, try other configuration!"));
        return;
    }
    // The flown KAR701-A goes on from the array page past the mechanics
    // page; a stack's verdict stops it whichever page it comes from.
    if (target == nav::Pagina::Processor
        && !(sorgente == QLatin1String("ARRAY") && m_state.venue.codiceModello == catalogo::Kar701
             && m_state.venue.flagSospeso)) {
        if (meccanicaRifiuta())
            return;
    }
    const auto corpo = m_switch.find(target);
    if (corpo != m_switch.end() && corpo->second)
        corpo->second(sorgente);
    aggiornaPulsanti();
}

bool FormMDIControllo::passaProcessor()
{
    // The pages past the processor page are for a design its guard let
    // through: one changed behind the logo since (the venue page still over
    // the page the switch acts from) is judged again.
    const QWidget *venue = page(QStringLiteral("FormVenue"));
    return !m_lanciPer || !venue || !isPageVisible(venue)
           || *m_lanciPer == std::pair(m_state.venue, rig::progettoMeccanico(m_state)) || !meccanicaRifiuta();
}

bool FormMDIControllo::meccanicaRifiuta()
{
    // Judged on the design as it is now: the tag an earlier run left may
    // belong to another stack or hang (the venue page changes the stack
    // without re-running the test).
    const proc::GiudizioMeccanica g = proc::giudicaMeccanica(m_state, geo::righeDaEditore(m_state.editor));
    // The stack's sheet shows the verdict this refusal or passage went by.
    if (g.stack)
        mostraStabilitaMeccanica(*g.stack);
    if (g.messaggio.isEmpty())
        return false;
    messageBox(g.messaggio, MsgButtons::Ok, MsgIcon::Critical);
    return true;
}

nav::Contesto FormMDIControllo::contesto() const
{
    // Before the venue page has loaded, the program is on its way there.
    const QString &attivo = m_state.pagine.formAttivo;
    return {attivo.isEmpty() ? nav::nomeAttivo(nav::Pagina::Venue) : attivo, m_state.venue.codiceModello,
            m_state.venue.flagSospeso, commandSubVisibile(), venueWarningBlinking()};
}

void FormMDIControllo::aggiornaPulsanti()
{
    const nav::Contesto c = contesto();
    for (nav::Pagina p : nav::kPagine) {
        const QString nome = nav::pulsante(p);
        if (PictureButton *b = toolbarButton(nome))
            b->setEnabled(m_pulsantiTabella.value(nome) && nav::agisceDa(p, c));
    }
}

void FormMDIControllo::applicaAbilitazioni(nav::Pagina target)
{
    const bool subVisibile = !toolbarButton(QStringLiteral("CommandSub"))->isHidden();
    const nav::Abilitazioni a = nav::abilitazioni(target, subVisibile);
    for (const QString &b : a.pulsantiOn)
        m_pulsantiTabella[b] = true;
    for (const QString &b : a.pulsantiOff)
        m_pulsantiTabella[b] = false;
    aggiornaPulsanti();
    for (int v : a.vociOn)
        menuItem(QStringLiteral("secondoD_%1").arg(v))->setEnabled(true);
    for (int v : a.vociOff)
        menuItem(QStringLiteral("secondoD_%1").arg(v))->setEnabled(false);
}

void FormMDIControllo::nascondiForm()
{
    static const char *const pagine[] = {"FormVenue", "FormArrayConfig", "FormProcessor", "FormSpl",
                                         "FormMeccanica", "FormStampa", "FormSubForm", "FormReport"};
    for (const char *nome : pagine) {
        QWidget *w = page(QLatin1String(nome));
        if (isPageVisible(w))
            hidePage(w);
    }
    // The print preview is a top-level window, not an MDI page.
    if (FormStampa *p = anteprimaCaricata())
        p->hide();
}

void FormMDIControllo::registraSwitchBase()
{
    registraSwitch(nav::Pagina::Venue, [this](const QString &sorgente) { switchVenue(sorgente); });
    registraSwitch(nav::Pagina::Array, [this](const QString &sorgente) { switchArray(sorgente); });
    registraSwitch(nav::Pagina::Meccanica, [this](const QString &sorgente) { switchMeccanica(sorgente); });
    registraSwitch(nav::Pagina::Processor, [this](const QString &sorgente) { switchProcessor(sorgente); });
}

void FormMDIControllo::switchVenue(const QString &sorgente)
{
    if (m_state.editor.manuale && !isPageVisible(page(QStringLiteral("FormVenue")))) {
        messageBox(QStringLiteral("Now switching to Auto mode!"));
        arrayPage()->passaAdAuto();
    }
    if (sorgente == nav::nomeAttivo(nav::Pagina::Array)) {
        hidePage(page(QStringLiteral("FormSpl")));
        hidePage(page(QStringLiteral("FormArrayConfig")));
        mostraVenue();
    } else {
        // The way back past a blinking venue warning leaves no page behind.
        mostraPaginaVenue();
    }
}

void FormMDIControllo::mostraVenue()
{
    showPageMaximized(page(QStringLiteral("FormVenue")));
    applicaAbilitazioni(nav::Pagina::Venue);
    m_state.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Venue);
    aggiornaPulsanti();
}

void FormMDIControllo::mostraPaginaVenue()
{
    nascondiForm();
    mostraVenue();
}

void FormMDIControllo::switchArray(const QString &sorgente)
{
    entraArray(sorgente, true);
}

void FormMDIControllo::entraArray(const QString &sorgente, bool mostra)
{
    auto *venue = qobject_cast<FormVenue *>(page(QStringLiteral("FormVenue")));
    FormArrayConfig *arr = arrayPage();
    // The logo shows the venue page without a switch, so the page recorded as
    // the last one may lie under it: a venue page on screen is where this
    // entry comes from, and the design may have changed there. So it may
    // have on any road the page last worked out another design than the
    // venue page's now: that entry starts afresh as well.
    const bool daVenue = isPageVisible(venue) || !arr->mostraIlProgetto() || !rig::risultatiDelProgetto(m_state);
    const bool daMeccanica = !daVenue && sorgente == QLatin1String("FormMeccanica");
    const bool daProcessor701 = !daVenue && sorgente == QLatin1String("FormProcessor")
                                && m_state.venue.codiceModello == catalogo::Kar701;
    if (!daProcessor701) {
        if (!daMeccanica) {
            // Rows just read are kept for a manual design only; an automatic
            // one takes the angles of the design as computed now.
            if (m_state.pagine.flagApertura != QLatin1String("apertura") || !m_state.editor.manuale)
                arr->setComboValue();
            if (venue)
                venue->subcalc();
        }
        if (mostra) {
            hidePage(venue);
            hidePage(page(QStringLiteral("FormMeccanica")));
        }
    }
    if (mostra) {
        showPageMaximized(arr);
        applicaAbilitazioni(nav::Pagina::Array);
    }
    arr->aggiornaGeometria();
    if (!daMeccanica && m_state.editor.manuale)
        arr->aggiornaCluster2();
    else
        arr->aggiornaCluster();
    if (!daMeccanica)
        arr->calcolaRigging();
    arr->aggiornaGeometria();
    if (mostra) {
        showPageMaximized(arr);
        m_state.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Array);
    }
    m_state.pagine.flagApertura.clear();
    arr->stackOPTIONS();
    if (!m_state.venue.flagSospeso)
        arr->verificaStabilitaStack();
    arr->applicaModello();
}

void FormMDIControllo::allineaMeccanica()
{
    if (m_arrayPage) {
        if (!m_arrayPage->mostraIlProgetto() || !rig::risultatiDelProgetto(m_state))
            entraArray(QString(), false);
        return;
    }
    // No array page yet (a stack goes to Processor Setting straight from the
    // venue page): the state alone is brought up to date, the page is not built.
    if (rig::risultatiDelProgetto(m_state))
        return;
    const FormArrayConfig::Risultati r = FormArrayConfig::risultatiSenzaPagina(m_state);
    if (r.stack)
        mostraStabilitaMeccanica(*r.stack);
    if (FormStampa *p = anteprimaCaricata()) {
        p->mostraMassa();
        p->mostraStack();
    }
    if (r.messaggioNegativo)
        messageBox(QLatin1String(rig::kNegativo));
}

void FormMDIControllo::allineaLanci()
{
    // The logo lets the design change behind the processor page: its throws
    // (and so the report's corrections) are worked out again for the design now.
    if (!m_processorPage || !m_lanciPer)
        return;
    auto ora = std::pair(m_state.venue, rig::progettoMeccanico(m_state));
    if (*m_lanciPer == ora)
        return;
    m_processorPage->preparaPagina();
    m_lanciPer = std::move(ora);
}

FormProcessor *FormMDIControllo::processorPage()
{
    if (m_processorPage)
        return m_processorPage;
    m_processorPage = new FormProcessor(m_state);
    // The array page works out its own cluster positions from the state
    // whenever it is shown; the processor's run leaves its boxes alone.
    FormProcessor::Fonti f;
    f.indoor = [this] { return m_state.venue.subIndoor; };
    m_processorPage->setFonti(std::move(f));
    adoptPage(m_processorPage);
    hidePage(m_processorPage);
    return m_processorPage;
}

void FormMDIControllo::switchProcessor(const QString &)
{
    // The guards before this body judged the mechanics; on the KAR701-A road
    // from the array page they did not.
    hidePage(page(QStringLiteral("FormMeccanica")));
    FormProcessor *proc = processorPage();
    nascondiForm();
    showPageMaximized(proc);
    applicaAbilitazioni(nav::Pagina::Processor);
    proc->preparaPagina();
    m_lanciPer = std::pair(m_state.venue, rig::progettoMeccanico(m_state));
    m_state.pagine.formAttivo = nav::nomeAttivo(nav::Pagina::Processor);
    // The model's artwork follows the design now, whichever page led here.
    proc->mostraMzr(m_state.venue.codiceModello == catalogo::Mzr502);
    proc->mostra705(m_state.venue.codiceModello == catalogo::Kar705);
}

void FormMDIControllo::secondoF_Click(int index)
{
    switch (index) {
    case 20:
        if (messageBox(QStringLiteral("Start a new project without saving?"), MsgButtons::YesNo) == MsgResult::Yes)
            newProject();
        else
            saveProjectAs();
        break;
    case 30:
        if (m_state.pagine.formAttivo == QLatin1String("FormVenue"))
            openProjectFile();
        else
            messageBox(QStringLiteral("Function available only in FormVenue screen!"));
        break;
    case 40:
        saveProjectFile(m_state.pagine.percorsoProgetto);
        break;
    case 45:
        saveProjectAs();
        break;
    case 50:
        printSetupDialog(this);
        break;
    case 60:
        // The SUB and Report pages have no screen print (the item is off there).
        aggiornaStampaSchermo();
        if (!menuItem(QStringLiteral("secondoF_60"))->isEnabled())
            break;
        if (messageBox(QStringLiteral("Do you want to print the screen?"), MsgButtons::YesNo) == MsgResult::Yes)
            stampaSchermo();
        break;
    case 70:
        if (messageBox(QStringLiteral("Are you sure you want to exit?"), MsgButtons::YesNo) == MsgResult::Yes)
            close();
        break;
    default:
        break;
    }
}

void FormMDIControllo::secondoH_Click(int index)
{
    // Help (170) has no content to show.
    if (index == 180)
        openAbout();
}

void FormMDIControllo::command6Click()
{
    openProjectInfo();
}

void FormMDIControllo::label3Click()
{
    hidePage(page(QStringLiteral("FormArrayConfig")));
    hidePage(page(QStringLiteral("FormSpl")));
    showPageMaximized(page(QStringLiteral("FormVenue")));
}

void FormMDIControllo::spostaButton()
{
    PictureButton *sub = toolbarButton(QStringLiteral("CommandSub"));
    PictureButton *report = toolbarButton(QStringLiteral("Command7"));
    if (m_state.sub.numSubFree != 0) {
        report->move(sub->x() + sub->width(), report->y());
        sub->show();
    } else {
        report->move(sub->x(), report->y());
        sub->hide();
    }
    aggiornaPulsanti();
}

QString FormMDIControllo::captionIniziale() const
{
    return m_tag + QStringLiteral(" - start.qlx ");
}

void FormMDIControllo::impostaCaption(const QString &path)
{
    // The start project is named as at start, not by the program's folder.
    m_caption = isSystemProject(path) ? captionIniziale() : m_tag + QStringLiteral(" - ") + path;
    setWindowTitle(m_caption);
}

void FormMDIControllo::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // A maximised page puts back the caption it found when it was first
    // maximised; the caption names the project open now.
    if (e->type() == QEvent::WindowTitleChange && windowTitle() != m_caption)
        setWindowTitle(m_caption);
}

void FormMDIControllo::applicaDisegni()
{
    const NotiziaDisegni &d = m_notizie.disegni;
    if (m_arrayPage)
        m_arrayPage->applicaDisegni(d);
    if (auto *spl = qobject_cast<FormSpl *>(page(QStringLiteral("FormSpl"))))
        spl->applicaDisegni(d);
}

bool FormMDIControllo::commandSubVisibile() const
{
    const PictureButton *sub = toolbarButton(QStringLiteral("CommandSub"));
    return sub && !sub->isHidden();
}

void FormMDIControllo::notiziaReport(const NotiziaReport &n)
{
    unisci(m_notizie.report, n);
    if (m_reportPage)
        m_reportPage->applicaNotizia(n);
    emit notizieCambiate();
}

void FormMDIControllo::notiziaPaginaArray(const NotiziaPaginaArray &n)
{
    unisci(m_notizie.paginaArray, n);
    if (m_arrayPage)
        m_arrayPage->applicaNotizia(n);
    emit notizieCambiate();
}

void FormMDIControllo::notiziaDisegni(const NotiziaDisegni &n)
{
    unisci(m_notizie.disegni, n);
    applicaDisegni();
    emit notizieCambiate();
}

} // namespace qlx
