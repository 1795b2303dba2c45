#include "platform/FensterImBild.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace mixtherm {

namespace {

bool IstSubFenster(const QWidget* w) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(w);
    return sub && sub->mdiArea();
}

// While the window manager frames a top-level window, the window system reports the places it passes
// through: the inside at the corner of a frame not yet placed, a frame smaller than the inside. A frame
// that does not lie around the inside is such a passing state.
bool RahmenImWerden(const QWidget* w) {
    if (!w->isWindow() || IstSubFenster(w)) return false;
    const QRect innen = w->geometry(), aussen = w->frameGeometry();
    return aussen != innen && !aussen.contains(innen);
}

// A top-level window shown but not yet on the screen: the window manager frames it first, and reports
// the places it passes through on the way.
bool NochNichtGezeigt(const QWidget* w) {
    if (!w->isWindow() || !w->isVisible()) return false;
    const QWindow* h = w->windowHandle();
    return h && !h->isExposed();
}

bool ImWerden(const QWidget* w) {
    return NochNichtGezeigt(w) || RahmenImWerden(w);
}

// The margins a window manager adds around a top-level window. Before the window is framed its frame
// is not known yet; a title bar of the style's height and thin borders stand in for it.
QMargins Rahmen(const QWidget* w) {
    const QRect innen = w->geometry(), aussen = w->frameGeometry();
    if (aussen != innen && !RahmenImWerden(w))
        return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                aussen.bottom() - innen.bottom()};
    const int rand = 4;
    return {rand, w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + rand, rand, rand};
}

bool IstEigenesFenster(const QWidget* w) {
    if (!w->isWindow() || qobject_cast<const QMainWindow*>(w)) return false;
    const Qt::WindowType typ = w->windowType();
    return typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Tool;
}

// A change of a top-level window's size sends the place the window system last reported with it, and
// the window manager keeps the window there: a place passed through while it framed the window would
// become the window's place, its title bar above the screen. So `tun` runs once the window is on the
// screen with its frame around the inside (looked at every 20 ms; after 10 s it runs as things are).
void NachDemRahmen(QWidget* fenster, std::function<void()> tun, int versuche = 500) {
    if (versuche <= 0 || !ImWerden(fenster)) {
        tun();
        return;
    }
    QTimer::singleShot(20, fenster, [fenster, tun = std::move(tun), versuche]() mutable {
        NachDemRahmen(fenster, std::move(tun), versuche - 1);
    });
}

QSize Mindestens(const QWidget* w) {
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}

// `soll` made no larger than the window's room allows (never below its minimum). A window resized
// past its room and back would lose where its content was scrolled to.
QSize ImRaum(const QWidget* fenster, QSize soll) {
    const QRect bereich = SchirmBereich(fenster);
    if (bereich.isEmpty()) return soll;
    const QMargins m = IstSubFenster(fenster) ? QMargins() : Rahmen(fenster);
    return soll.boundedTo(bereich.size().shrunkBy(m)).expandedTo(Mindestens(fenster));
}

// A scroll area that asks for its whole content and can be made as small as a few lines.
class InhaltsRolle : public QScrollArea {
  public:
    explicit InhaltsRolle(QWidget* parent) : QScrollArea(parent) {
        // The content keeps its width whether the vertical scroll bar is shown or not: where it is not, its
        // room stays free, so that rows shown or hidden never move the controls sideways.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Rand(); });
        Rand();
    }
    QSize sizeHint() const override {
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        // Room for the vertical scroll bar too, so that a window made lower need not scroll sideways.
        const int rand = 2 * frameWidth();
        return w->sizeHint().expandedTo(w->minimumSize()) +
               QSize(rand + verticalScrollBar()->sizeHint().width(), rand);
    }
    QSize minimumSizeHint() const override {
        const int zeile = fontMetrics().height();
        return {12 * zeile, 6 * zeile};
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        Rand();
    }

  private:
    // Where the content would have to be squeezed or scrolled sideways to keep that room, it takes it.
    void Rand() {
        const int balken = verticalScrollBar()->sizeHint().width();
        const int breite = viewport()->width() + viewportMargins().right();
        const bool frei = widget() && breite - balken >= widget()->minimumSizeHint().width();
        const int rechts = verticalScrollBar()->maximum() == 0 && frei ? balken : 0;
        if (viewportMargins().right() != rechts) setViewportMargins(0, 0, rechts, 0);
    }
};

// When the content asks for more room (a result shown, a row made visible), its window grows to it as
// far as its room allows, rather than scrolling while there is room to spare. A top-level window is
// given its size as it is shown, before the window system maps it: later, the window manager would be
// framing it.
class WachsMit : public QObject {
  public:
    WachsMit(QWidget* form, QWidget* innen, QWidget* rolle) : QObject(innen), form_(form), rolle_(rolle) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == form_ && rolle_ && e->type() == QEvent::Show && !e->spontaneous() && form_->isWindow())
            Passe(form_);
        else if (o != form_ && e->type() == QEvent::LayoutRequest && !geplant_) {
            geplant_ = true;
            QTimer::singleShot(0, this, [this] {
                geplant_ = false;
                Wachse();
            });
        }
        return QObject::eventFilter(o, e);
    }

  private:
    void Wachse() {
        if (!form_ || !rolle_ || !form_->isVisible()) return;
        QWidget* fenster = IstSubFenster(form_->parentWidget()) ? form_->parentWidget() : form_.data();
        NachDemRahmen(fenster, [this, fenster] {
            if (!form_ || !rolle_ || !form_->isVisible()) return;
            Passe(fenster);
            InsBild(fenster);
        });
    }

    void Passe(QWidget* fenster) {
        // A scroll area does not pass its content's new size on by itself.
        rolle_->updateGeometry();
        if (form_->layout()) form_->layout()->activate();
        const QSize hint = fenster->sizeHint();
        if (hint == zuletzt_ && form_->isVisible()) return;
        zuletzt_ = hint;
        const QSize soll = ImRaum(fenster, fenster->size().expandedTo(hint));
        if (soll != fenster->size()) fenster->resize(soll);
    }

    QPointer<QWidget> form_, rolle_;
    QSize zuletzt_;
    bool geplant_ = false;
};

}  // namespace

void InhaltRollbar(QWidget* form, QLayout* befehle) {
    QLayout* inhalt = form->layout();
    if (!inhalt) return;
    // The command buttons leave the content before it moves, and so stay children of the form.
    if (befehle && inhalt->indexOf(befehle) >= 0) {
        inhalt->removeItem(befehle);
        befehle->setParent(nullptr);
    } else {
        befehle = nullptr;
    }
    auto* innen = new QWidget;
    innen->setObjectName(form->objectName() + QStringLiteral("_Inhalt"));
    innen->setLayout(inhalt);  // takes the layout and the controls in it from the form
    auto* rolle = new InhaltsRolle(form);
    rolle->setObjectName(form->objectName() + QStringLiteral("_Rolle"));
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setWidgetResizable(true);
    rolle->setWidget(innen);
    auto* wachs = new WachsMit(form, innen, rolle);
    innen->installEventFilter(wachs);
    form->installEventFilter(wachs);
    auto* l = new QVBoxLayout(form);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rolle);
    if (befehle) {
        const QMargins m = inhalt->contentsMargins();
        befehle->setContentsMargins(m.left(), 0, m.right(), m.bottom());
        l->addLayout(befehle);
    }
}

QRect InnerhalbVon(const QRect& fenster, const QSize& minimum, const QRect& bereich) {
    QRect r = fenster;
    r.setWidth(std::max(std::min(r.width(), bereich.width()), minimum.width()));
    r.setHeight(std::max(std::min(r.height(), bereich.height()), minimum.height()));
    r.moveLeft(std::max(bereich.left(), std::min(r.left(), bereich.right() + 1 - r.width())));
    r.moveTop(std::max(bereich.top(), std::min(r.top(), bereich.bottom() + 1 - r.height())));
    return r;
}

QRect SchirmBereich(const QWidget* window) {
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window); sub && sub->mdiArea())
        return QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void InsBild(QWidget* window) {
    const QRect bereich = SchirmBereich(window);
    if (bereich.isEmpty()) return;
    if (RahmenImWerden(window)) {
        NachDemRahmen(window, [window] { InsBild(window); });
        return;
    }
    if (IstSubFenster(window)) {
        const QRect r = InnerhalbVon(window->geometry(), Mindestens(window), bereich);
        if (r != window->geometry()) window->setGeometry(r);
        return;
    }
    const QMargins m = Rahmen(window);
    if (!window->testAttribute(Qt::WA_Moved)) {
        // Not placed by the program: Qt (a dialog over its parent) or the window manager places it once
        // it is shown. Only a size larger than the room is mended here, and a place it already has.
        const QRect aussen(window->pos(), window->size().grownBy(m));
        const QRect r = InnerhalbVon(aussen, Mindestens(window).grownBy(m), bereich);
        if (r.size() != aussen.size()) window->resize(r.size().shrunkBy(m));
        if (r.topLeft() != aussen.topLeft()) window->move(r.topLeft());
        return;
    }
    // Placed by the program: the frame lies around the inside, the real one where the window system has
    // told of it, else one as large as a frame is, still to come around the inside when the window is
    // first shown. The inside is placed (not the frame), which the window system does the same way
    // before and after framing.
    const QRect aussen = window->geometry().marginsAdded(m);
    const QRect r = InnerhalbVon(aussen, Mindestens(window).grownBy(m), bereich);
    if (r == aussen) return;
    window->setGeometry(r.marginsRemoved(m));
}

std::pair<QRect, QRect> Nebeneinander(const QRect& haupt, int hauptMinBreite, const QRect& neben,
                                      const QRect& bereich) {
    QRect h = InnerhalbVon(haupt, QSize(std::min(hauptMinBreite, haupt.width()), 0), bereich);
    QRect n = neben;
    n.moveTop(h.top());
    if (h.right() + n.width() <= bereich.right()) {
        n.moveLeft(h.right() + 1);
    } else if (h.left() - n.width() >= bereich.left()) {
        n.moveRight(h.left() - 1);
    } else {
        const int breite = std::max(hauptMinBreite, bereich.width() - n.width());
        h.setWidth(std::min(h.width(), breite));
        h.moveLeft(bereich.left());
        n.moveLeft(std::min(h.right() + 1, bereich.right() + 1 - n.width()));
    }
    return {h, InnerhalbVon(n, n.size(), bereich)};
}

QRect FreierTeil(const QRect& bereich, const QList<QRect>& belegt) {
    QRect frei = bereich;
    for (const QRect& b : belegt) {
        if (frei.isEmpty()) break;
        if (!frei.intersects(b)) continue;
        const QRect streifen[] = {QRect(frei.topLeft(), QPoint(b.left() - 1, frei.bottom())),
                                  QRect(QPoint(b.right() + 1, frei.top()), frei.bottomRight()),
                                  QRect(frei.topLeft(), QPoint(frei.right(), b.top() - 1)),
                                  QRect(QPoint(frei.left(), b.bottom() + 1), frei.bottomRight())};
        QRect bester;
        for (const QRect& s : streifen)
            if (s.isValid() &&
                (!bester.isValid() || s.width() * s.height() > bester.width() * bester.height()))
                bester = s;
        frei = bester;
    }
    return frei.isValid() ? frei : QRect();
}

int BreiteMitRollbalken(const QWidget* form) {
    const auto* rolle = form->findChild<QScrollArea*>(form->objectName() + QStringLiteral("_Rolle"));
    if (!rolle || !rolle->widget()) return 0;
    return rolle->widget()->minimumSizeHint().width() +
           form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void Vermessen(QWidget* form) {
    form->ensurePolished();
    for (QWidget* c : form->findChildren<QWidget*>()) c->ensurePolished();
    if (form->layout()) form->layout()->activate();
}

bool ImSichtbarenTeil(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        const auto* rolle = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (!rolle || rolle->viewport() != p || qobject_cast<const QMdiArea*>(rolle)) continue;
        if (!p->rect().intersects(QRect(w->mapTo(p, QPoint(0, 0)), w->size()))) return false;
    }
    return true;
}

namespace {

const char* const kGepasst = "mixtherm.gepasst";

// The window's content laid out anew, so that its size hint is what it asks for now; false without one.
bool InhaltVermessen(QWidget* fenster) {
    QWidget* form = IstSubFenster(fenster) ? static_cast<QMdiSubWindow*>(fenster)->widget() : fenster;
    if (!form) return false;
    // A scroll area does not pass its content's new size on by itself.
    for (auto* rolle : form->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
        if (rolle->objectName().endsWith(QLatin1String("_Rolle"))) rolle->updateGeometry();
    if (form->layout()) form->layout()->activate();
    return true;
}

}  // namespace

void InhaltAnpassenWennNeu(QWidget* fenster) {
    if (!InhaltVermessen(fenster)) return;
    const QSize soll = fenster->sizeHint();
    if (fenster->property(kGepasst).toSize() == soll && !ImWerden(fenster)) {
        InsBild(fenster);
        return;
    }
    fenster->setProperty(kGepasst, soll);
    InhaltAnpassen(fenster);
}

void InhaltAnpassen(QWidget* fenster) {
    if (!InhaltVermessen(fenster)) return;
    if (ImWerden(fenster)) {
        NachDemRahmen(fenster, [fenster] { InhaltAnpassen(fenster); });
        return;
    }
    fenster->resize(fenster->sizeHint());
    InsBild(fenster);
}

void DanebenStellen(QWidget* haupt, QWidget* neben) {
    const QRect bereich = SchirmBereich(neben);
    if (bereich.isEmpty() || !IstSubFenster(haupt) || !IstSubFenster(neben)) return;
    const auto [h, n] =
        Nebeneinander(haupt->geometry(), Mindestens(haupt).width(), neben->geometry(), bereich);
    if (h != haupt->geometry()) haupt->setGeometry(h);
    neben->setGeometry(n);
}

namespace {
const char* const kLage = "mixtherm.gemerkteLage";
}

QPoint GemerkteLage(const QWidget* window) {
    return window->geometry().topLeft();
}

void AnGemerkteLage(QWidget* window, QPoint lage) {
    window->move(lage);
    window->setProperty(kLage, lage);
}

bool FensterImBild::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // Its size is settled now: the inside goes where it was, before the window system shows it.
        const QVariant lage = w->property(kLage);
        if (lage.isValid() && w->isWindow() && !e->spontaneous()) {
            w->setProperty(kLage, QVariant());
            w->setGeometry(QRect(lage.toPoint(), w->size()));
        }
        if (IstSubFenster(w) || IstEigenesFenster(w)) InsBild(w);
    }
    return QObject::eventFilter(o, e);
}

}  // namespace mixtherm
