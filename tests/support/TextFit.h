#pragma once
// Texts a widget shows that do not fit the room it gives them, measured with
// the widget's own font and style, the way the widget draws them.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace qlx::test {

struct CutText {
    QString widget; // objectName, or the class and the text when unnamed
    QString text;
    int need = 0, room = 0;
};

namespace detail {

inline QString plain(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument d;
        d.setHtml(text);
        return d.toPlainText();
    }
    return text;
}

inline QString trimmedRight(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The horizontal span [x, x + width) of a text of width `need` drawn in `room`.
inline QRect textSpan(const QRect &room, int need, Qt::Alignment align)
{
    int x = room.left();
    if (align & Qt::AlignRight)
        x = room.right() + 1 - need;
    else if (align & Qt::AlignHCenter)
        x = room.left() + (room.width() - need) / 2;
    return QRect(x, room.top(), need, room.height());
}

// The part of `w` its parents up to the page leave on screen.
inline QRect clipped(const QWidget *root, const QWidget *w)
{
    QRect r = w->rect();
    QPoint off(0, 0);
    for (const QWidget *c = w; c != root && c->parentWidget(); c = c->parentWidget()) {
        off += c->pos();
        r &= c->parentWidget()->rect().translated(-off);
    }
    return r;
}

// True when what lies at `pt` of `w` is `w` itself (or one of its children):
// nothing covers it there.
inline bool uncovered(const QWidget *root, const QWidget *w, QPoint pt)
{
    const QWidget *at = root->childAt(w->mapTo(root, pt));
    return at && (at == w || w->isAncestorOf(at));
}

// Adds a cut when the text's span leaves the room the widget gives it or the
// part of the widget its parents leave visible. A text whose start lies
// under another widget is hidden, not cut, and left to other checks.
inline void check(QList<CutText> &cuts, const QWidget *root, const QWidget *w, const QString &text, const QRect &room, Qt::Alignment align)
{
    const QFontMetrics fm = w->fontMetrics();
    const QRect seen = clipped(root, w);
    for (const QString &lineRaw : text.split(QLatin1Char('\n'))) {
        const QString line = trimmedRight(lineRaw);
        if (line.trimmed().isEmpty())
            continue;
        const int need = fm.horizontalAdvance(line);
        const QRect span = textSpan(room, need, align);
        if (seen.isEmpty() || !uncovered(root, w, QPoint(std::clamp(span.left() + 1, 0, w->width() - 1), w->height() / 2)))
            return;
        const int left = std::max(room.left(), seen.left()), right = std::min(room.right(), seen.right());
        if (span.left() < left || span.right() > right) {
            const QString name = w->objectName().isEmpty()
                                     ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
            cuts.append({name, line, need, right - left + 1});
        }
    }
}

} // namespace detail

// Every visible label, check box, combo and text box on the page `root`, at
// the page's own size (whatever the screen leaves of it).
inline QList<CutText> cutTexts(const QWidget *root)
{
    QList<CutText> cuts;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty() || l->wordWrap())
                continue;
            const QRect cr = l->contentsRect();
            int indent = l->indent();
            if (indent < 0)
                indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
            const Qt::Alignment a = l->alignment();
            QRect room = cr.adjusted(l->margin(), 0, -l->margin(), 0);
            if (a & Qt::AlignLeft || !(a & (Qt::AlignRight | Qt::AlignHCenter)))
                room.setLeft(room.left() + indent);
            else if (a & Qt::AlignRight)
                room.setRight(room.right() - indent);
            detail::check(cuts, root, l, detail::plain(l->text(), l->textFormat()), room, a);
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const auto *b = static_cast<const QAbstractButton *>(w);
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const bool radio = qobject_cast<const QRadioButton *>(w);
            const QRect room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                                : QStyle::SE_CheckBoxContents, &opt, b);
            QString t = b->text();
            t.remove(QLatin1Char('&'));
            detail::check(cuts, root, b, t, room, Qt::AlignLeft);
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            if (c->isEditable() || c->currentText().isEmpty())
                continue; // its line edit is checked on its own
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = false;
            opt.frame = c->hasFrame();
            const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                                   .adjusted(1, 0, -1, 0);
            detail::check(cuts, root, c, c->currentText(), room, Qt::AlignLeft);
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
                continue;
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
            QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
            room = room.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
            const Qt::Alignment a = e->alignment();
            detail::check(cuts, root, e, e->text(), room, a);
        }
    }
    return cuts;
}

inline QString describe(const QList<CutText> &cuts)
{
    QStringList out;
    for (const CutText &c : cuts)
        out << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(c.widget, c.text).arg(c.need).arg(c.room);
    return out.join(QLatin1Char('\n'));
}

// Visible line edits scrolled off at their start: a caption held in a box
// that shows the end of its text cuts its beginning.
inline QStringList scrolledOff(const QWidget *root)
{
    QStringList out;
    for (QLineEdit *e : root->findChildren<QLineEdit *>()) {
        if (!e->isVisible() || e->text().isEmpty())
            continue;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        if (e->cursorPositionAt(QPoint(r.left() + 1, e->height() / 2)) != 0)
            out << e->objectName() + QStringLiteral(" \"") + e->text() + QLatin1Char('"');
    }
    return out;
}

} // namespace qlx::test
