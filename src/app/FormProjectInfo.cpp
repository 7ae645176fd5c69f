/*
 * A fixed-size dialog, painted over a background pixmap, that edits the project's name and author
 * in an InfoProgetto it holds by reference, together with a run-wide hint marker string that the
 * caller owns. A bordered frame holds caption and value rows placed in twips: the date as a label,
 * name and author as line edits, the notes disabled, and an Insert button. carica copies
 * InfoProgetto into the widgets and centres the dialog. Insert, the close box and activating
 * another window of the program all write name and author back, and then emit scaricato. Only the
 * deactivation path also raises the one-time hint.
 */
#include "app/FormProjectInfo.h"

#include "shell/Artwork.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

namespace qlx {

// The value m_hintShown takes once the hint has appeared; formDeactivate compares against it.
const QString FormProjectInfo::kHintDone = QStringLiteral("fatto");
// Names the window by its title and the toolbar button by its caption, as the user sees them.
const QString FormProjectInfo::kHintText =
    QStringLiteral("Project's Info hidden. Press the PROJECT INFO button to show it again");

// Also fills the hidden OggiData label on each carica, and replaces a project date entry that
// reads "init".
QString todayShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

namespace {

// Style sheets would bring the whole style-sheet machinery into the first
// paint of the window (tens of milliseconds at start-up): the frame's border
// and the button's colours are painted here instead.
class BorderFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // The rectangle is shrunk by one pixel on the right and bottom, because a 1-pixel pen on the
    // full rect() would draw those two edges just outside the widget.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(0x8a, 0x8f, 0x99));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

class ColourButton : public QPushButton {
public:
    ColourButton(const QString &text, const QColor &colour, QWidget *parent)
        : QPushButton(text, parent), m_colour(colour)
    {
        // The widget's own font is copied so that family and size stay, and only the weight
        // changes.
        QFont f = font();
        f.setBold(true);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x40, 0x20, 0x0a));
        // While pressed, the button shows a fixed orange; otherwise it shows the colour given at
        // construction. The half-pixel inset keeps the antialiased outline inside the widget.
        p.setBrush(isDown() ? QColor(0xcc, 0x66, 0x00) : m_colour);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor m_colour;
};

// autoFillBackground is needed for a QLabel to paint the palette's Window colour behind its text.
QLabel *rowCaption(QWidget *parent, const char *name, const QString &text, double top)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(sansFamily());
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, winColor(0x333333));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(l, 120, top, 1215, 330);
    return l;
}

// Value boxes start at 1455 twips: the caption ends at 120 + 1215 = 1335, which leaves a 120-twip
// gap.
QLineEdit *rowBox(QWidget *parent, const char *name, double top)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    placeTwips(e, 1455, top, 4560, 330);
    return e;
}

} // namespace

FormProjectInfo::FormProjectInfo(InfoProgetto &info, QString &hintShown, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_info(info), m_hintShown(hintShown)
{
    setObjectName(QStringLiteral("FormProjectInfo"));
    setWindowTitle(QStringLiteral("Project's Info"));
    // Rows below are 600 twips apart (360, 960, 1560), and a rule at 2190 separates the author row
    // from the notes row at 2490.
    setFixedSize(twipsToPx(6750), twipsToPx(4950));
    m_background = artwork(QStringLiteral("dialog_bg.png"));

    auto *frame = new BorderFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeTwips(frame, 240, 240, 6270, 4230);

    rowCaption(frame, "VenueLabel_2", QStringLiteral(" Date"), 360);
    // The date is shown but never edited, so it is never written back.
    m_date = new QLabel(QStringLiteral("--"), frame);
    m_date->setObjectName(QStringLiteral("PData"));
    {
        QFont f(sansFamily());
        f.setPointSizeF(9.75);
        f.setBold(true);
        m_date->setFont(f);
        QPalette pal = m_date->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_date->setPalette(pal);
    }
    placeTwips(m_date, 1455, 360, 4560, 330);

    rowCaption(frame, "VenueLabel_7", QStringLiteral(" Name"), 960);
    m_name = rowBox(frame, "TextName", 960);
    m_name->setText(QStringLiteral("- insert Project's name -"));

    rowCaption(frame, "VenueLabel_0", QStringLiteral(" Author"), 1560);
    m_author = rowBox(frame, "TextAuthor", 1560);
    m_author->setText(QStringLiteral("- insert Author's name -"));

    auto *line = new QFrame(frame);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::WindowText, QColor(0xc8, 0xcc, 0xd4));
    line->setPalette(linePalette);
    placeTwips(line, 120, 2190, 5895, 60);

    rowCaption(frame, "VenueLabel_1", QStringLiteral(" Notes"), 2490);
    m_notes = rowBox(frame, "PNote", 2490);
    m_notes->setEnabled(false); // notes come from defaults or a project file only

    auto *insert = new ColourButton(QStringLiteral("Insert"), winColor(0x0080FF), frame);
    insert->setObjectName(QStringLiteral("Command4_3"));
    placeTwips(insert, 4560, 3450, 1455, 450);
    connect(insert, &QPushButton::clicked, this, &FormProjectInfo::insertClicked);

    m_today = new QLabel(this);
    m_today->setObjectName(QStringLiteral("OggiData"));
    m_today->hide();

    // Runs last because it writes into every widget created above.
    carica();
}

void FormProjectInfo::carica()
{
    m_name->setText(m_info.nomeProgetto);
    m_author->setText(m_info.fonicoProgetto);
    m_today->setText(todayShortDate());
    m_date->setText(m_info.dataProgetto);
    m_notes->setText(m_info.noteProgetto);

    // Without a parent, the dialog keeps its position. Example: a 450×330 px dialog has its QRect
    // centre at (224,164), so on a window centred at (800,450) it moves to (576,286).
    if (QWidget *parent = parentWidget()) {
        QRect r(QPoint(), size());
        r.moveCenter(parent->window()->geometry().center());
        move(r.topLeft());
    }
}

// The date and notes are not written back here; of the two, only the notes are stored, and only by
// insertClicked.
void FormProjectInfo::keepNameAndAuthor()
{
    m_info.nomeProgetto = m_name->text();
    m_info.fonicoProgetto = m_author->text();
}

void FormProjectInfo::insertClicked()
{
    keepNameAndAuthor();
    m_info.noteProgetto = m_notes->text();
    // close() runs closeEvent while the dialog is still visible, so that is where scaricato is
    // emitted for Insert.
    close();
}

void FormProjectInfo::formDeactivate()
{
    if (isHidden())
        return; // already unloaded
    keepNameAndAuthor();
    // The dialog is hidden before the signal and the message box, so a later activation change,
    // even one from inside the box's event loop, stops at the isHidden test.
    hide();
    emit scaricato();
    if (m_hintShown != kHintDone) {
        // The marker is set before the modal box opens, so the hint appears at most once per run.
        m_hintShown = kHintDone;
        messageBox(kHintText, MsgButtons::Ok);
    }
}

void FormProjectInfo::closeEvent(QCloseEvent *e)
{
    e->accept(); // hides it
    // An unloaded dialog's fields are stale: the project may have changed since.
    if (isHidden())
        return;
    // Reached from the close box and from insertClicked, so each of those exits emits scaricato
    // once.
    keepNameAndAuthor();
    emit scaricato();
}

void FormProjectInfo::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Only a loss of activation while the dialog is on screen goes on to the check below.
    if (e->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // Only another window of this program counts, not another application.
    QWidget *now = QApplication::activeWindow();
    if (now && now != this && !isAncestorOf(now))
        formDeactivate();
}

void FormProjectInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The pixmap is stretched over the whole dialog, and the child widgets paint on top of it.
    p.drawPixmap(rect(), m_background);
}

} // namespace qlx
