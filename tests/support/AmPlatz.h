// What a user put in place stays there: a choice clicked leaves its control where it was on the screen
// (the part of the window the user scrolled to stays in view), and a window of the work area the user
// resized keeps the frame he gave it when the command that drew it is given again (a window the program
// puts beside the window its command came from keeps the size, its place is the program's). Each check acts
// as a user does and gives what a user meets, one line each, or nothing. Nothing here names a window or a
// control: the sweeps hand in the windows of the crawl's maps (support/Erkundung.h).
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>
#include <optional>

#include "support/FensterBedienen.h"
#include "support/Grundlagenwechsel.h"
#include "support/Schirmpruefung.h"
#include "support/erkundung/Gang.h"

namespace mixtherm::test::schirm {

// The windows and questions that come up while it lives (the work area's frames among them; menus, lists
// and tips aside), also those a visit ended at once.
class NeueFenster : public QObject {
  public:
    NeueFenster() { qApp->installEventFilter(this); }
    ~NeueFenster() override { qApp->removeEventFilter(this); }
    NeueFenster(const NeueFenster&) = delete;
    NeueFenster& operator=(const NeueFenster&) = delete;

    QList<QPointer<QWidget>> fenster;

    // Leaves each of them still open, as a user leaves it without its take.
    void Verlassen() {
        for (const QPointer<QWidget>& w : fenster) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w.data());
            QWidget* form = sub ? sub->widget() : w.data();
            if (form && form->isVisible()) (void)VerlasseIrgendwie(form);
        }
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const Qt::WindowType typ = w->windowType();
        if (qobject_cast<QMdiSubWindow*>(w) ||
            (w->isWindow() && typ != Qt::Popup && typ != Qt::ToolTip && !qobject_cast<QMenu*>(w)))
            fenster << w;
        return false;
    }
};

inline QString Kasten(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every option and tick of the window a user can reach, on each of its tab pages, clicked as a user clicks
// it, scrolled into view first: once the window has followed the choice, the control lies where it lay on
// the screen, and it took the click (whether the choice is kept is the window's rule: an option of a mode
// that needs rows stays unchosen while there are none). A click that opens a window or asks a question
// ends the clicks: what it opened is left. `geklickt` counts the clicks.
inline QStringList WahlenBleiben(QWidget* form, int* geklickt = nullptr) {
    QStringList out;
    QPointer<QWidget> fenster(form);
    JedesInReichweite(form, [&](QWidget* c) {
        auto* option = qobject_cast<QRadioButton*>(c);
        if (!option && !qobject_cast<QCheckBox*>(c)) return Getan::Nichts;
        if (!InSicht(c) || !Unerreichbar(c).isEmpty()) return Getan::Nichts;
        QPointer<QAbstractButton> knopf(static_cast<QAbstractButton*>(c));
        bool genommen = false;
        NeueFenster neu;
        QObject::connect(knopf, &QAbstractButton::clicked, &neu, [&genommen] { genommen = true; });
        // Where the user saw it as he clicked: a window still settling takes the pointer along.
        QRect da;
        if (!Klick(c, QPoint(), &da)) return Getan::Versucht;
        const QPoint vorher = da.topLeft();
        if (geklickt) ++*geklickt;
        WarteBisRuhig(knopf, 5, 2);  // the window follows the choice as its layout settles
        if (!neu.fenster.isEmpty()) {
            neu.Verlassen();
            return Getan::Ende;
        }
        if (!fenster || !fenster->isVisible()) return Getan::Ende;
        if (!knopf || !knopf->isVisible()) return Getan::Etwas;  // the choice took it away with its part
        const QString wer = Name(form) + QStringLiteral(": ") + Name(knopf);
        const QPoint jetzt = knopf->mapToGlobal(QPoint(0, 0));
        if (jetzt != vorher)
            out << wer + QStringLiteral(" clicked moves from %1,%2 to %3,%4 on the screen")
                             .arg(vorher.x())
                             .arg(vorher.y())
                             .arg(jetzt.x())
                             .arg(jetzt.y());
        if (!genommen) out << wer + QStringLiteral(" does not take the click");
        return Getan::Etwas;
    });
    return out;
}

// The frame dragged by a corner in reach through the window system, inwards, or outwards where it does not
// get smaller: the frame as the user left it; none, with the reason, where no corner is in reach or the
// frame takes no other size.
inline std::optional<QRect> MitEckeGezogen(QMdiSubWindow* rahmen, QString& warum) {
    const QRect vorher = rahmen->geometry();
    QPoint ecke, nach;
    for (const QPoint& e : {QPoint(rahmen->width() - 2, rahmen->height() - 2),
                            QPoint(1, rahmen->height() - 2), QPoint(rahmen->width() - 2, 1), QPoint(1, 1)})
        if (Unerreichbar(rahmen, e).isEmpty()) {
            ecke = e;
            nach = QPoint(e.x() < 10 ? 40 : -40, e.y() < 10 ? 32 : -32);
            break;
        }
    if (ecke.isNull()) {
        warum = QStringLiteral("no corner of its frame in reach: ") + Lage(rahmen, vorher);
        return std::nullopt;
    }
    QWindow* fenster = rahmen->window()->windowHandle();
    for (const QPoint& weg : {nach, -nach}) {
        // Where the frame's corner lies now: the frame follows the pointer while the button is down.
        const QPoint start = rahmen->mapToGlobal(ecke);
        auto punkt = [&](QPoint p) { return fenster->mapFromGlobal(p); };
        QTest::mouseMove(fenster, punkt(start));
        QTest::mousePress(fenster, Qt::LeftButton, {}, punkt(start));
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(fenster, punkt(start + weg * k / 4));
        QTest::mouseRelease(fenster, Qt::LeftButton, {}, punkt(start + weg));
        WarteBisRuhig(rahmen, 5, 2);
        if (rahmen->geometry().size() != vorher.size()) return rahmen->geometry();
    }
    warum = QStringLiteral("its frame's corner does not resize it: %1, at least %2x%3")
                .arg(Lage(rahmen, rahmen->geometry()))
                .arg(rahmen->minimumSizeHint().width())
                .arg(rahmen->minimumSizeHint().height());
    return std::nullopt;
}

// The window `ziel` of the work area, opened by the command `befehl` of the window `von` that stays open:
// the user resizes its frame by a corner, then gives the command again (`von` brought to the front first,
// as a user does); the window drawn again, or brought back, keeps the frame the user gave it. A command that
// closes the window and opens a new one in its place makes a window anew, at the place and size a new one
// has: `wieder` tells whether the window came back. Empty where the window kept its frame.
inline QStringList RahmenBleibt(Lauf& l, QWidget* ziel, QWidget* von, const Schritt& befehl, bool& wieder) {
    wieder = false;
    auto* rahmen = qobject_cast<QMdiSubWindow*>(Rahmen(ziel));
    const QString name = Name(ziel);
    QString warum;
    const std::optional<QRect> vomNutzer = MitEckeGezogen(rahmen, warum);
    if (!vomNutzer) return {name + QStringLiteral(": ") + warum};
    if (von != l.h.main.get()) wechsel::Vorne(l.h, von);
    const std::optional<Befehl> b = FindeBefehl(*l.h.main, von, befehl.befehl);
    if (!b) return {QStringLiteral("%1 is not offered again while %2 is up").arg(befehl.text, name)};
    QPointer<QMdiSubWindow> alt(rahmen);
    Befund befund;
    const bool gegeben = WaehleAmZiel(l, *b, befehl.antworten, befund, [](QWidget*) {});
    l.spaet = nullptr;
    Aufraeumen();
    QStringList out;
    if (!gegeben) out << befehl.text + QStringLiteral(" cannot be given again");
    wieder = gegeben && alt && alt->isVisible();
    if (wieder) {
        WarteBisRuhig(alt, 5, 2);
        // A window the program puts level with the window its command came from (beside it) is placed
        // anew by that rule; its size stays the user's.
        const QWidget* oeffner = von ? Rahmen(von) : nullptr;
        const bool daneben =
            alt && oeffner && oeffner != l.h.main.get() && alt->geometry().top() == oeffner->geometry().top();
        if (alt && (daneben ? alt->geometry().size() != vomNutzer->size() : alt->geometry() != *vomNutzer))
            out << QStringLiteral("%1, given again, draws %2 at %3 where the user put it at %4")
                       .arg(befehl.text, name, Kasten(alt->geometry()), Kasten(*vomNutzer));
    }
    return out;
}

}  // namespace mixtherm::test::schirm
