// The changes a user makes to what a result was computed from while its window is open, each acted out
// through the program's own windows as a user makes it: another model in the Models window, a
// parameter in the GE-parameter window, a k(ij) of the virial equation, the temperature unit of the
// options, 1<=>2 and the pressure in the diagram window, a number typed into the window's own inputs.
// Each answers with an empty text when it was made, "n/a: ..." when the user cannot make it now (no
// diagram window is open), else what went wrong.
#pragma once
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>
#include <functional>

#include "support/DiagrammBedienung.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"

namespace mixtherm::test::wechsel {

inline QString NichtMoeglich(const QString& warum) {
    return QStringLiteral("n/a: ") + warum;
}

template <typename W>
W* Teil(QWidget* f, const char* name) {
    return f ? f->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// A window of its own that covers the control is put aside, as a user drags it out of the way.
inline void Freilegen(QWidget* control) {
    if (!control || !control->isVisible()) return;
    QWidget* oben = QApplication::widgetAt(control->mapToGlobal(control->rect().center()));
    if (!oben || oben->window() == control->window() || oben->window()->windowType() == Qt::Popup) return;
    QWidget* fenster = oben->window();
    const QRect schirm = fenster->screen()->availableGeometry();
    fenster->move(schirm.right() - 40, schirm.bottom() - 40);
}

inline bool Druecke(QWidget* w) {
    Freilegen(w);
    return w && InSicht(w) && Klick(w);
}

// The window a control lies in: the form in the work area's frame, else the window of its own.
inline QWidget* FormVon(QWidget* c) {
    for (QWidget* w = c; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    return c ? c->window() : nullptr;
}

// A spot of the window a click lands on without acting: the window itself, a label or a frame, in
// sight; null when the window shows none.
inline QPoint FreieStelle(QWidget* fenster) {
    const QRect r = fenster->rect();
    for (int y = r.top() + 4; y < r.bottom(); y += 8)
        for (int x = r.left() + 4; x < r.right(); x += 8) {
            QWidget* oben = QApplication::widgetAt(fenster->mapToGlobal(QPoint(x, y)));
            if (!oben || oben->window() != fenster->window() ||
                (oben != fenster && !fenster->isAncestorOf(oben)))
                continue;
            if (oben == fenster || qobject_cast<QLabel*>(oben) || qobject_cast<QGroupBox*>(oben) ||
                QLatin1String(oben->metaObject()->className()) == QLatin1String("QWidget"))
                return QPoint(x, y);
        }
    return {};
}

// The title bar of a window's frame in the work area, at a third of its width (away from its buttons).
inline QPoint Titelleiste(QMdiSubWindow* rahmen) {
    QStyleOptionTitleBar opt;
    opt.initFrom(rahmen);
    const int hoehe = rahmen->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, rahmen);
    return QPoint(rahmen->width() / 3, hoehe / 2);
}

// The window of the control brought to the front as a user does: one in the work area by a click on
// its frame's title bar, or through the Windows menu when another window covers it; a window of its
// own by a click on a free spot of it. The window system makes the window clicked the active one.
inline void Vorne(HauptFenster& h, QWidget* control) {
    QWidget* form = FormVon(control);
    if (!form) return;
    QWidget* fenster = form->window();
    // A window put aside comes back, as a user drags it back into view.
    const QRect schirm = fenster->screen()->availableGeometry();
    if (!schirm.contains(fenster->frameGeometry())) fenster->move(schirm.topLeft());
    auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    const bool vorne = fenster->isActiveWindow() &&
                       (!rahmen || !rahmen->mdiArea() || rahmen->mdiArea()->activeSubWindow() == rahmen);
    if (vorne) return;
    if (rahmen && rahmen->mdiArea()) {
        const QPoint titel = Titelleiste(rahmen);
        if (Unerreichbar(rahmen, titel).isEmpty()) {
            if (!Klick(rahmen, titel))
                qWarning("cannot click the title bar of %s", qPrintable(form->objectName()));
        } else {
            NachVorne(*h.main, form);
        }
    } else {
        const QPoint frei = FreieStelle(form);
        if (frei.isNull() || !Klick(form, frei))
            qWarning("no free spot of %s in sight to click", qPrintable(form->objectName()));
    }
    if (!fenster->isActiveWindow() && !(Aktiviere(fenster) && WarteBisAktiv(fenster)))
        qWarning("%s is not active", qPrintable(form->objectName()));
}

// The Models window from the main menu, brought forward.
inline QWidget* Modelle(HauptFenster& h) {
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuModell"))))) return nullptr;
    Aufraeumen();
    QWidget* m = h.main->Form(QStringLiteral("frmVModell"));
    if (m) Vorne(h, m);
    return m;
}

// The Models window left as a user leaves it when done: its own button.
inline QString ModelleSchliessen(HauptFenster& h) {
    QWidget* m = h.main->Form(QStringLiteral("frmVModell"));
    if (m && m->isVisible() && !Druecke(Teil<QPushButton>(m, "cmdEsc")))
        return QStringLiteral("cannot close the Models window");
    Aufraeumen();
    return {};
}

// The activity-coefficient model: the ideal mixture (first in the list), or the second entry when the
// ideal mixture is in force.
inline QString Modell(HauptFenster& h) {
    QWidget* m = Modelle(h);
    auto* kombi = Teil<QComboBox>(m, "GEKombi");
    if (!kombi) return QStringLiteral("no Models window with its model list");
    if (!InSicht(kombi) || !Waehle(kombi, kombi->currentIndex() == 0 ? 1 : 0))
        return QStringLiteral("cannot choose another model");
    return ModelleSchliessen(h);
}

// A parameter of the pair typed in the GE-parameter window, taken with its button back to the models.
inline QString Parameter(HauptFenster& h) {
    QWidget* m = Modelle(h);
    if (!Druecke(Teil<QPushButton>(m, "GEParButton"))) return QStringLiteral("no GE-parameter button");
    Aufraeumen();
    QWidget* ge = h.main->Form(QStringLiteral("frmGEInput"));
    auto* box = Teil<QLineEdit>(ge, "par_4");
    if (!box || !InSicht(box)) return QStringLiteral("no parameter box in the GE-parameter window");
    const double alt = box->text().toDouble();
    if (!TippeIn(box, QString::number(alt + 150)) || !TasteImFokus(Qt::Key_Tab))
        return QStringLiteral("cannot type the parameter");
    if (!Druecke(Teil<QPushButton>(ge, "OK_GE"))) return QStringLiteral("no way back to the models");
    Aufraeumen();
    return ModelleSchliessen(h);
}

// The virial equation for the vapour and a k(ij) typed in its window, taken with O.K.
inline QString Kij(HauptFenster& h) {
    QWidget* m = Modelle(h);
    auto* dampf = Teil<QComboBox>(m, "DampfKombi");
    if (!dampf || !InSicht(dampf) || !Waehle(dampf, 2))
        return QStringLiteral("cannot choose the virial equation");
    auto* knopf = Teil<QPushButton>(m, "kParButton");
    if (!knopf) return QStringLiteral("no k(ij) button");
    Freilegen(knopf);
    // The k(ij) window runs its own loop: typed into while it waits.
    QString fehlt = QStringLiteral("no k(ij) window");
    Besuch besuch(*h.main, [&fehlt](QWidget* k) {
        auto* box = Teil<QLineEdit>(k, "k_1");
        if (!box || !InSicht(box)) return;
        if (!TippeIn(box, QStringLiteral("0.08")) || !TasteImFokus(Qt::Key_Tab)) {
            fehlt = QStringLiteral("cannot type k(ij)");
            return;
        }
        fehlt =
            Druecke(Teil<QPushButton>(k, "OK")) ? QString() : QStringLiteral("no O.K. in the k(ij) window");
    });
    if (!besuch.Laufe(KnopfBefehl(knopf)))
        return QStringLiteral("cannot click the k(ij) button: ") + Unerreichbar(knopf);
    Aufraeumen();
    if (!fehlt.isEmpty()) return fehlt;
    return ModelleSchliessen(h);
}

// The other temperature unit in the options (K <=> degC), taken with O.K.
inline QString Einheit(HauptFenster& h) {
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuOptions")))))
        return QStringLiteral("no Options in the menu");
    QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
    if (!o) return QStringLiteral("the options did not open");
    Vorne(h, o);
    auto* kelvin = Teil<QRadioButton>(o, "OptTOut_0");
    auto* celsius = Teil<QRadioButton>(o, "OptTOut_1");
    if (!kelvin || !celsius) return QStringLiteral("no temperature unit in the options");
    const double vorher = h.s().opt.dTAnzeigeOffset;
    if (!Druecke(kelvin->isChecked() ? celsius : kelvin) || !Druecke(Teil<QPushButton>(o, "cmdOK")))
        return QStringLiteral("cannot choose the unit");
    Aufraeumen();
    if (h.s().opt.dTAnzeigeOffset == vorher) return QStringLiteral("the unit did not change");
    return {};
}

inline frmGraph2D* Diagramm(HauptFenster& h) {
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    return f && f->isVisible() ? f : nullptr;
}

// 1<=>2 in the diagram window.
inline QString Tausch(HauptFenster& h) {
    frmGraph2D* f = Diagramm(h);
    if (!f) return NichtMoeglich(QStringLiteral("no diagram window is open"));
    Vorne(h, f);
    if (!Druecke(f->cmdTausch12)) return QStringLiteral("cannot click 1<=>2");
    Aufraeumen();
    return {};
}

// Another pressure in the diagram window's parameter dialog, taken with O.K.
inline QString Druck(HauptFenster& h) {
    frmGraph2D* f = Diagramm(h);
    if (!f) return NichtMoeglich(QStringLiteral("no diagram window is open"));
    Vorne(h, f);
    bool gesehen = false;
    QString fehlt;
    Antworten(h, gesehen, [&fehlt](frmTpxInput& d) {
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtpT"));
        if (!box || !Tippen(box, QString::number(box->text().toDouble() * 0.9, 'g', 6)) ||
            !Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOK"))))
            fehlt = QStringLiteral("cannot type the pressure");
    });
    if (!f->cmdZInput->isVisible() || !f->cmdZInput->isEnabled())
        return NichtMoeglich(QStringLiteral("the diagram window offers no parameter dialog now"));
    if (!Druecke(f->cmdZInput)) return QStringLiteral("no parameter button in the diagram window");
    Aufraeumen();
    if (!gesehen) return QStringLiteral("the parameter dialog did not come up");
    return fehlt;
}

// The first number box of the window a result is computed in, typed a little smaller and left with Tab.
inline QString EigeneEingabe(HauptFenster& h, QWidget* fenster) {
    if (!fenster) return QStringLiteral("the window that computes is gone");
    Vorne(h, fenster);
    for (QLineEdit* box : fenster->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !EigeneBox(box)) continue;
        bool zahl = false;
        const double v = box->text().trimmed().toDouble(&zahl);
        if (!zahl || v == 0) continue;
        if (!InSicht(box) || !TippeIn(box, QString::number(v * 0.97, 'g', 6)) || !TasteImFokus(Qt::Key_Tab))
            return QStringLiteral("cannot type into ") + box->objectName();
        Aufraeumen();
        return {};
    }
    return QStringLiteral("no number box in ") + FensterName(fenster);
}

}  // namespace mixtherm::test::wechsel
