#pragma once
// What a page shows, as a flat list of figures to compare with another
// window's: every named control's texts, its shown and enabled state, the
// colours of its box, the pictures it draws and the drawing controls' bound
// properties. Two windows that show the same design give the same figures.
//
//   const test::Figures a = test::figuresOf(page, QStringLiteral("ARRAY"));
//   const QStringList d = test::differences(a, b);   // "ARRAY/TextTotLoad.text: 219 | 184"
#include "controls/Cluster.h"
#include "controls/Venue.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMetaProperty>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <typeinfo>

namespace qlx::test {

// "page/control.what" -> value.
using Figures = QMap<QString, QString>;

// The colours of the box holding the focus: compared with nothing.
inline const QString kFocus = QStringLiteral("(focus)");

inline QString colourText(const QColor &c) { return c.name(QColor::HexArgb); }

inline QString imageDigest(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("none");
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(QByteArrayView(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes()));
    return QStringLiteral("%1x%2 %3").arg(i.width()).arg(i.height()).arg(QString::fromLatin1(h.result().toHex().left(12)));
}

// A drawing control's own bound properties (not QWidget's), in declaration
// order. Not the number naming its picture, which counts the pictures made,
// nor the venue drawing's Delta, a slot its drawing and its prediction both
// write (a cabinet height or a sagitta, whichever ran last): what they draw
// is compared as a picture.
inline QString boundProperties(const QObject *o)
{
    QStringList out;
    const QMetaObject *mo = o->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (qstrcmp(p.name(), "extHwnd") == 0 || qstrcmp(p.name(), "Delta") == 0)
            continue;
        const QVariant v = p.read(o);
        out << QLatin1String(p.name()) + QLatin1Char('=') +
                   (v.canConvert<QString>() ? v.toString() : QString::fromLatin1(v.typeName()));
    }
    return out.join(QLatin1Char(' '));
}

// A widget painted by its own code (no standard control, no named parts):
// its picture is one of the page's figures.
inline bool ownDrawing(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w) ||
        qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
        qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QGroupBox *>(w) ||
        qobject_cast<const QScrollBar *>(w))
        return false;
    if (typeid(*w) == typeid(QWidget) || typeid(*w) == typeid(QFrame))
        return false;
    for (const QObject *c : w->children())
        if (c->isWidgetType() && !c->objectName().isEmpty())
            return false;
    return true;
}

// The figures of one page (a page widget or the print preview window),
// each named "<name>/<control>.<what>". A control hidden within the page
// gives only its shown state. The field holding the focus gives no colours:
// it wears the focus highlight. A blinking warning arrow gives its blink,
// not the phase it happens to be in.
inline Figures figuresOf(const QWidget *page, const QString &name)
{
    Figures f;
    bool blinking = false;
    for (const QTimer *t : page->findChildren<QTimer *>())
        if (!t->objectName().isEmpty()) {
            f.insert(name + QLatin1Char('/') + t->objectName() + QStringLiteral(".active"),
                     t->isActive() ? QStringLiteral("1") : QStringLiteral("0"));
            blinking = blinking || t->isActive();
        }
    // The window's own focus: a window left inactive (a preview just closed)
    // still shows the highlight on the box that will take the focus back.
    const QWidget *focus = page->window()->focusWidget();
    QHash<QString, int> seen; // a name given twice on a page: "#2" for the second
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        const QString on = w->objectName();
        if (on.isEmpty() || on.startsWith(QLatin1String("qt_")))
            continue;
        // The blinking arrow: its timer tells that it blinks.
        if (blinking && on == QLatin1String("freccia"))
            continue;
        const int n = ++seen[on];
        const QString k = name + QLatin1Char('/') + on + (n > 1 ? QStringLiteral("#%1").arg(n) : QString()) +
                          QLatin1Char('.');
        const bool shown = w->isVisibleTo(page);
        f.insert(k + QStringLiteral("shown"), shown ? QStringLiteral("1") : QStringLiteral("0"));
        if (!shown)
            continue;
        f.insert(k + QStringLiteral("enabled"), w->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
        const QPalette &pal = w->palette();
        const bool colours = w != focus;
        if (!colours)
            f.insert(k + QStringLiteral("paper"), kFocus);
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            f.insert(k + QStringLiteral("text"), l->text());
            if (colours) {
                f.insert(k + QStringLiteral("ink"), colourText(pal.color(QPalette::WindowText)));
                if (l->autoFillBackground())
                    f.insert(k + QStringLiteral("paper"), colourText(pal.color(QPalette::Window)));
            }
            const QPixmap px = l->pixmap();
            if (!px.isNull())
                f.insert(k + QStringLiteral("picture"), imageDigest(px.toImage()));
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            f.insert(k + QStringLiteral("text"), e->text());
            if (colours) {
                f.insert(k + QStringLiteral("ink"), colourText(pal.color(QPalette::Text)));
                f.insert(k + QStringLiteral("paper"), colourText(pal.color(QPalette::Base)));
            }
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            f.insert(k + QStringLiteral("text"), c->currentText());
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            f.insert(k + QStringLiteral("items"), items.join(QLatin1Char('|')));
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            f.insert(k + QStringLiteral("text"), b->text());
            if (b->isCheckable())
                f.insert(k + QStringLiteral("checked"), b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (const auto *t = qobject_cast<const QTableWidget *>(w)) {
            QStringList rows;
            for (int r = 0; r < t->rowCount(); ++r) {
                QStringList cells;
                for (int c2 = 0; c2 < t->columnCount(); ++c2)
                    cells << (t->item(r, c2) ? t->item(r, c2)->text() : QString());
                rows << cells.join(QLatin1Char('|'));
            }
            f.insert(k + QStringLiteral("cells"), rows.join(QStringLiteral(" / ")));
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            f.insert(k + QStringLiteral("text"), g->title());
        }
        if (qobject_cast<const Venue *>(w) || qobject_cast<const Cluster *>(w)) {
            f.insert(k + QStringLiteral("bound"), boundProperties(w));
            f.insert(k + QStringLiteral("picture"), imageDigest(const_cast<QWidget *>(w)->grab().toImage()));
        } else if (ownDrawing(w) && w->width() > 0 && w->height() > 0) {
            f.insert(k + QStringLiteral("picture"), imageDigest(const_cast<QWidget *>(w)->grab().toImage()));
        }
    }
    return f;
}

// Of two lists "name=value name=value ...", the pairs that differ.
inline QString differingPairs(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char(' '));
    const QStringList pb = b.split(QLatin1Char(' '));
    if (pa.size() != pb.size())
        return a + QStringLiteral(" | ") + b;
    QStringList x, y;
    for (qsizetype i = 0; i < pa.size(); ++i)
        if (pa[i] != pb[i]) {
            x << pa[i];
            y << pb[i];
        }
    return x.join(QLatin1Char(' ')) + QStringLiteral(" | ") + y.join(QLatin1Char(' '));
}

// Where two lists of figures differ: "key: a | b", a figure one list lacks
// as "(none)". The box holding the focus in either window has its colours
// left out of both.
inline QStringList differences(const Figures &a, const Figures &b)
{
    QSet<QString> focused;
    for (const Figures *f : {&a, &b})
        for (auto k = f->cbegin(); k != f->cend(); ++k)
            if (k.value() == kFocus)
                focused << k.key().chopped(int(qstrlen("paper")));
    const auto colourOfFocus = [&focused](const QString &key) {
        for (const char *c : {"ink", "paper"})
            if (key.endsWith(QLatin1String(c)) && focused.contains(key.chopped(int(qstrlen(c)))))
                return true;
        return false;
    };
    QStringList keys = a.keys() + b.keys();
    keys.sort();
    keys.removeDuplicates();
    QStringList out;
    const QString none = QStringLiteral("(none)");
    for (const QString &k : keys) {
        if (colourOfFocus(k))
            continue;
        // A drawing control's properties tell why its picture differs; with
        // the same picture they are what the control was last handed, unseen.
        if (k.endsWith(QLatin1String(".bound"))) {
            const QString picture = k.chopped(int(qstrlen("bound"))) + QStringLiteral("picture");
            if (a.value(picture) == b.value(picture))
                continue;
        }
        const QString x = a.value(k, none);
        const QString y = b.value(k, none);
        if (x == y)
            continue;
        out << k + QStringLiteral(": ") +
                   (k.endsWith(QLatin1String(".bound")) && x != none && y != none ? differingPairs(x, y)
                                                                                : x + QStringLiteral(" | ") + y);
    }
    return out;
}

} // namespace qlx::test
