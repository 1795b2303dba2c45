// What makes a window usable on a small screen, read off the window as it is shown: it lies on the
// screen with its title bar, in front of the window it was opened from, its buttons in view or in a part
// that scrolls, a diagram's plot at least half its window high, no text of a label cut or covered. Each
// check gives what a user meets, one line each, or nothing.
//
// Stacking is read as the window system sees it: a window of its own is kept in front of the window it
// belongs to (its transient parent), within its layer (kept above the others or not); a window of the
// work area in front of the windows of the work area below it, and behind every window of its own.
#pragma once
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "platform/chart/Chart2D.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"
#include "support/Stapelfolge.h"

namespace mixtherm::test::schirm {

inline QString Name(const QWidget* w) {
    return w ? FensterName(w) : QStringLiteral("nothing");
}

inline QString Lage(const QWidget* w, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(Name(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

using test::AufDemSchirm;

inline QRect Schirm() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window itself: a sub-window's frame in the work area, else the window of its own.
inline QWidget* Rahmen(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form->window();
}

// ---- on the screen ----

// Why the window does not lie on the screen with its title bar (a sub-window: inside its work area,
// which lies on the screen), or an empty text.
inline QString NichtAufDemSchirm(QWidget* form) {
    QWidget* rahmen = Rahmen(form);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen)) {
        QWidget* vp = sub->mdiArea()->viewport();
        if (!QRect(QPoint(0, 0), vp->size()).contains(sub->geometry()))
            return Lage(sub, sub->geometry()) +
                   QStringLiteral(" past its work area of %1x%2").arg(vp->width()).arg(vp->height());
        // At a display scale of 150 % a logical pixel at the edge may round either way.
        const QRect sichtbar = (Schirm() & AufDemSchirm(vp->window())).adjusted(0, 0, 1, 1);
        if (!sichtbar.contains(AufDemSchirm(sub)))
            return Lage(sub, AufDemSchirm(sub)) + QStringLiteral(" past the main window on the screen, ") +
                   Lage(vp->window(), sichtbar);
        return {};
    }
    const QRect r = rahmen->frameGeometry();
    if (Schirm().contains(r) && rahmen->geometry().top() >= Schirm().top()) return {};
    return QStringLiteral("%1 (frame) past the screen of %2x%3, the title bar at %4")
        .arg(Lage(rahmen, r))
        .arg(Schirm().width())
        .arg(Schirm().height())
        .arg(r.top());
}

// ---- in front ----

using stapel::ObenGehaltenImSystem;

// Why `geoeffnet` does not lie in front of the window `oeffner` it was opened from (the main window:
// `haupt`), or an empty text.
inline QString NichtVorne(QWidget* geoeffnet, QWidget* oeffner, QWidget* haupt) {
    QWidget* g = Rahmen(geoeffnet);
    QWidget* o = oeffner && oeffner->isVisible() ? Rahmen(oeffner) : haupt;
    auto* gs = qobject_cast<QMdiSubWindow*>(g);
    auto* os = qobject_cast<QMdiSubWindow*>(o);
    if (!gs) return stapel::NichtImSystemVor(g, o);
    if (o == haupt) return {};
    if (os && os->mdiArea() == gs->mdiArea()) {
        const QList<QMdiSubWindow*> stapel = gs->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        if (stapel.indexOf(gs) > stapel.indexOf(os)) return {};
        return Name(geoeffnet) + QStringLiteral(" lies behind ") + Name(oeffner) +
               QStringLiteral(" in the work area");
    }
    // A window of the work area lies in the main window, behind every window of its own: where such a
    // window it was opened from covers it, the user does not see it.
    const QRect deckt = AufDemSchirm(gs) & o->frameGeometry();
    if (deckt.isEmpty()) return {};
    return Name(geoeffnet) + QStringLiteral(" opens in the work area behind ") + Name(oeffner) +
           QStringLiteral(", which covers %1x%2 of its %3x%4")
               .arg(deckt.width())
               .arg(deckt.height())
               .arg(gs->width())
               .arg(gs->height());
}

// Why the window of its own, opened while `oben` (kept above the others) is up, would lie behind it.
inline QString HinterOben(QWidget* geoeffnet, QWidget* oben) {
    QWidget* g = Rahmen(geoeffnet);
    // A window kept above that the command closed covers nothing any more.
    if (!oben->isVisible() || qobject_cast<QMdiSubWindow*>(g) || g == oben->window()) return {};
    if (ObenGehaltenImSystem(g) || stapel::NichtImSystemVor(g, oben).isEmpty()) return {};
    const QRect deckt = g->frameGeometry() & oben->window()->frameGeometry();
    if (deckt.isEmpty()) return {};
    return Name(geoeffnet) + QStringLiteral(" opens behind ") + Name(oben) +
           QStringLiteral(", kept above the others, which covers %1x%2 of it")
               .arg(deckt.width())
               .arg(deckt.height());
}

// ---- buttons in reach ----

// Why a user could not see the control, or an empty text: it lies inside every widget around it up to
// the screen; inside a part that scrolls, the part shows at least a piece of the control's size and
// lies on the screen itself (scrolling brings any part of its content into view).
inline QString NichtInSicht(QWidget* c, QRect r) {
    for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
        auto* rolle = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (rolle && rolle->viewport() == p && !qobject_cast<QMdiArea*>(rolle)) {
            if (p->height() < std::min(c->height(), 40) || p->width() < std::min(c->width(), 60))
                return Name(c) + QStringLiteral(" in a scrolling part too small to show it");
            r = AufDemSchirm(p);
            continue;
        }
        if (!AufDemSchirm(p).contains(r)) return Name(c) + QStringLiteral(" cut off by ") + Name(p);
        if (p->isWindow()) break;
    }
    return Schirm().contains(r) ? QString() : Name(c) + QStringLiteral(" past the screen");
}

inline bool IstKnopf(const QWidget* c) {
    return qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c) ||
           qobject_cast<const QRadioButton*>(c) || qobject_cast<const QCheckBox*>(c);
}

// The controls of the window shown now (the page of a tab widget shown).
template <typename W>
QList<W*> Gezeigte(QWidget* form) {
    QList<W*> out;
    for (W* c : form->findChildren<W*>())
        if (!c->isWindow() && c->isVisible() && c->width() > 0 && c->height() > 0) out << c;
    return out;
}

// What of the window a user cannot use as it is shown now: off the screen, or a shown button out of
// reach. Empty when all is usable.
inline QStringList KnoepfeAusserSicht(QWidget* form) {
    QStringList out;
    for (QWidget* c : Gezeigte<QWidget>(form)) {
        // The arrows a tab bar or a scroll bar shows for itself are reached where they are.
        if (!IstKnopf(c) || qobject_cast<QTabBar*>(c->parentWidget())) continue;
        if (const QString w = NichtInSicht(c, AufDemSchirm(c)); !w.isEmpty()) out << w;
    }
    return out;
}

// The entries of a menu row of the window that do not fit it and fold behind its "»": a user sees only the
// entries the row shows. One line per row that folds, or nothing.
inline QStringList MenuesGefaltet(QWidget* form) {
    QStringList out;
    for (QMenuBar* bar : Gezeigte<QMenuBar>(form)) {
        // The row ends where its "»" begins, when it shows one.
        QRect zeile = bar->rect();
        for (const QToolButton* mehr :
             bar->findChildren<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
            if (mehr->isVisible()) zeile.setRight(mehr->geometry().left() - 1);
        QStringList weg;
        for (QAction* a : bar->actions())
            if (a->isVisible() && !a->isSeparator() && !zeile.contains(bar->actionGeometry(a)))
                weg << a->text().remove(QLatin1Char('&')).simplified();
        if (!weg.isEmpty())
            out << QStringLiteral("its menu row folds %1 behind \u00bb, %2 px wide for %3 px")
                       .arg(weg.join(QStringLiteral(", ")))
                       .arg(bar->width())
                       .arg(bar->sizeHint().width());
    }
    return out;
}

// ---- texts ----

inline QString SichtbarerText(const QLabel* l) {
    QString text = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setHtml(text);
        text = d.toPlainText();
    }
    if (l->buddy()) text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

// The box the label's text takes inside it (its own coordinates); empty without a text.
inline QRect TextKasten(const QLabel* l) {
    const QString text = SichtbarerText(l);
    if (text.trimmed().isEmpty()) return {};
    const int m = l->margin();
    const QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->wordWrap()) return cr;
    const QSize braucht = l->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text).size();
    return QStyle::alignedRect(l->layoutDirection(),
                               QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                               braucht.boundedTo(cr.size()), cr);
}

// Why the label does not show its whole text, or an empty text: wider or higher than its box (a text
// that wraps: higher than the height its width needs), or cut off by a widget around it.
inline QString TextAbgeschnitten(QLabel* l) {
    const QString text = SichtbarerText(l);
    if (text.trimmed().isEmpty()) return {};
    const QString wer = QStringLiteral("the text \"%1\" of %2").arg(text.simplified().left(60), Name(l));
    const int m = l->margin();
    const QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics fm = l->fontMetrics();
    if (l->wordWrap()) {
        const int hoehe = l->heightForWidth(l->width());
        if (hoehe > l->height() + 1)
            return wer + QStringLiteral(" is cut: it needs %1 px of height, its label has %2")
                             .arg(hoehe)
                             .arg(l->height());
    } else {
        const QSize braucht = fm.boundingRect(QRect(), Qt::AlignLeft, text).size();
        if (braucht.width() > cr.width() + 1)
            return wer + QStringLiteral(" is cut: %1 px wide in a label of %2")
                             .arg(braucht.width())
                             .arg(cr.width());
        if (braucht.height() - fm.descent() > cr.height() + 1)
            return wer + QStringLiteral(" is cut: %1 px high in a label of %2")
                             .arg(braucht.height())
                             .arg(cr.height());
    }
    const QRect r(l->mapToGlobal(TextKasten(l).topLeft()), TextKasten(l).size());
    for (QWidget* p = l->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* rolle = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (rolle && rolle->viewport() == p) break;  // scrolling shows it
        if (!AufDemSchirm(p).adjusted(-1, -1, 1, 1).contains(r))
            return wer + QStringLiteral(" is cut off by ") + Name(p);
    }
    return {};
}

// Whether `oben` is drawn over `unten`: of the two widgets below their nearest common ancestor that hold
// them, `oben`'s comes later among the children (a widget raised moves to their end).
inline bool DarueberGezeichnet(const QWidget* oben, const QWidget* unten) {
    QList<const QWidget*> kette;
    for (const QWidget* w = unten; w; w = w->parentWidget()) kette << w;
    const QWidget* o = oben;
    for (; o->parentWidget() && !kette.contains(o->parentWidget()); o = o->parentWidget()) {
    }
    const QWidget* a = o->parentWidget();
    if (!a || kette.indexOf(a) < 1) return false;
    const QWidget* u = kette[kette.indexOf(a) - 1];
    return a->children().indexOf(const_cast<QWidget*>(o)) > a->children().indexOf(const_cast<QWidget*>(u));
}

// Whether the widget paints over what lies below it (a container without a background of its own lets
// its children do that).
inline bool Deckend(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const Chart2D*>(w);
}

// What of the widget its parents show, on the screen.
inline QRect SichtbarGlobal(const QWidget* w, QRect r) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= AufDemSchirm(p);
        if (p->isWindow()) break;
    }
    return r;
}

// The widget shown over the label's text, or an empty text. Two texts that overlap cover each other,
// whichever is drawn later.
inline QString TextVerdeckt(QLabel* l, const QList<QWidget*>& gezeigt) {
    const QRect kasten = TextKasten(l);
    if (kasten.isEmpty()) return {};
    const QRect r = QRect(l->mapToGlobal(kasten.topLeft()), kasten.size()).adjusted(1, 1, -1, -1);
    for (QWidget* w : gezeigt) {
        if (w == l || w->isAncestorOf(l) || l->isAncestorOf(w)) continue;
        QRect wr;
        if (auto* andere = qobject_cast<QLabel*>(w)) {
            const QRect k = TextKasten(andere);
            if (k.isEmpty()) continue;
            wr = SichtbarGlobal(andere, QRect(andere->mapToGlobal(k.topLeft()), k.size()));
        } else {
            if (!Deckend(w) || !DarueberGezeichnet(w, l)) continue;
            wr = SichtbarGlobal(w, AufDemSchirm(w));
        }
        if (wr.intersects(r))
            return QStringLiteral("the text \"%1\" of %2 is covered by %3")
                .arg(SichtbarerText(l).simplified().left(60), Name(l), Name(w));
    }
    return {};
}

inline QStringList TexteAbgeschnitten(QWidget* form) {
    QStringList out;
    const QList<QWidget*> gezeigt = Gezeigte<QWidget>(form);
    for (QLabel* l : Gezeigte<QLabel>(form)) {
        if (const QString w = TextAbgeschnitten(l); !w.isEmpty()) out << w;
        if (const QString w = TextVerdeckt(l, gezeigt); !w.isEmpty()) out << w;
    }
    return out;
}

// ---- diagrams ----

inline QString Kasten(const PixelRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// What of a diagram in the window cannot be read: its plot less than half as high as its window, its
// title, footer, legend or a text in it past the diagram, or the legend or a text over the title or
// footer.
inline QStringList DiagrammUnlesbar(QWidget* form) {
    QStringList out;
    for (Chart2D* c : Gezeigte<Chart2D>(form)) {
        c->grab();  // the plot is laid out as it is drawn
        const ChartModel& m = c->Model();
        const QWidget* rahmen = Rahmen(form);
        if (m.plotRect.height < rahmen->height() / 2.0)
            out << QStringLiteral("%1: the plot is %2x%3 in a window of %4x%5")
                       .arg(Name(form))
                       .arg(m.plotRect.width)
                       .arg(m.plotRect.height)
                       .arg(rahmen->width())
                       .arg(rahmen->height());
        const PixelRect flaeche{0, 0, double(c->width()), double(c->height())};
        auto drin = [&](const PixelRect& r) {
            return r.left >= flaeche.left - 1 && r.top >= flaeche.top - 1 &&
                   r.Right() <= flaeche.Right() + 1 && r.Bottom() <= flaeche.Bottom() + 1;
        };
        std::vector<std::pair<QString, PixelRect>> texte;
        if (m.header.visible && m.headerRect.width > 0)
            texte.push_back({QStringLiteral("title"), m.headerRect});
        if (m.footer.visible && m.footerRect.width > 0)
            texte.push_back({QStringLiteral("footer"), m.footerRect});
        if (m.legend.visible && m.legendRect.width > 0)
            texte.push_back({QStringLiteral("legend"), m.legendRect});
        for (size_t i = 0; i < m.labelRects.size(); ++i)
            if (m.labelRects[i].width > 0)
                texte.push_back(
                    {QStringLiteral("text %1 (\"%2\")")
                         .arg(i + 1)
                         .arg(QString::fromStdString(m.Label(int(i) + 1).text).simplified().left(40)),
                     m.labelRects[i]});
        for (const auto& [was, r] : texte) {
            if (!drin(r))
                out << QStringLiteral("%1: the diagram's %2 at %3 is cut by its edge (%4x%5)")
                           .arg(Name(form), was, Kasten(r))
                           .arg(c->width())
                           .arg(c->height());
            for (const auto& [kopf, k] : texte)
                if ((kopf == QLatin1String("title") || kopf == QLatin1String("footer")) && kopf != was &&
                    r.Overlaps(k))
                    out << QStringLiteral("%1: the diagram's %2 at %3 lies over its %4 at %5")
                               .arg(Name(form), was, Kasten(r), kopf, Kasten(k));
        }
    }
    return out;
}

}  // namespace mixtherm::test::schirm
