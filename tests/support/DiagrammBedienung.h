// The diagram window used as a user uses it: its menus opened and their entries chosen with the mouse,
// tabs clicked on their tab bar, and the mixtures and modal parameter dialog the hand-over tests share.
#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"

namespace mixtherm::test {

// Ethanol (1) + water (2) with NRTL, every datum the diagrams need.
inline void EthanolWasser(ProgramState& s) {
    NrtlBinaer(s, kEthanol, kWater, kNrtlEthanolWater);
    s.mix.aStoff[1].Name = "ethanol";
    s.mix.aStoff[2].Name = "water";
    WasserEthanolDiagrammBereit(s, 100);
}

// The texts of the boxes shown so far, to say what went wrong.
inline QString Meldungen(const HauptFenster& h) {
    QString t;
    for (const auto& b : h.msg.boxes) t += QString::fromStdString(b.text) + QStringLiteral(" | ");
    return t;
}

inline frmGraph2D* DiagrammVon(HauptFenster& h) {
    return qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
}

// Answers the parameter dialog once it is shown modally; `seen` tells whether it was.
inline void Antworten(HauptFenster& h, bool& seen, std::function<void(frmTpxInput&)> antwort) {
    // Looks until the dialog is up (a box before it runs its own loop); gives up after a while.
    auto* t = new QTimer(h.main.get());
    t->setInterval(10);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, t, [&h, &seen, antwort, t, versuche] {
        auto* d = qobject_cast<frmTpxInput*>(h.main->Form(QStringLiteral("frmTpxInput")));
        if (++*versuche > 300) t->deleteLater();
        if (!d || !d->isModal() || !d->isVisible()) return;
        t->stop();
        t->deleteLater();
        seen = true;
        antwort(*d);
        if (d->isVisible()) d->reject();  // a refused answer must not leave the test waiting
    });
    t->start();
}

inline void Druck(frmTpxInput& d, const char* kPa) {
    QVERIFY(Tippen(d.findChild<QLineEdit*>(QStringLiteral("txtpT")), QString::fromLatin1(kPa)));
    QVERIFY(Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw"))));
}

// A left click on a control a user can reach; the test fails when it cannot be reached.
inline void Druecke(QWidget* w) {
    QVERIFY2(Klick(w), qPrintable(w ? w->objectName() : QStringLiteral("no control")));
}

// Opens the menu `oben` of the diagram window's menu bar with the mouse and, through the entries of
// `pfad` (sub-menus on the way), chooses the last one. A top entry without a menu is just clicked.
inline void Menue(frmGraph2D* f, const QString& oben, const QStringList& pfad = {}) {
    const QString& ziel = pfad.isEmpty() ? oben : pfad.last();
    QVERIFY2(MenueMitMaus(f->Aktion(ziel)), qPrintable(ziel));
}

// Clicks tab `index` of a tab widget on its tab bar, scrolling the bar with its arrow buttons first when
// the tab lies beyond them.
inline void Reiter(QTabWidget* t, int index) {
    QTabBar* bar = t->findChild<QTabBar*>();
    QVERIFY(bar && bar->isVisible() && bar->isTabVisible(index));
    QList<QToolButton*> pfeile = bar->findChildren<QToolButton*>();
    auto pfeil = [&](Qt::ArrowType a) -> QToolButton* {
        for (QToolButton* b : pfeile)
            if (b->arrowType() == a && b->isVisible() && b->isEnabled()) return b;
        return nullptr;
    };
    // The arrows sit at the right end of the bar, over the tabs.
    auto frei = [&] {
        int rechts = bar->width();
        for (QToolButton* b : pfeile)
            if (b->isVisible()) rechts = std::min(rechts, b->geometry().left());
        const QRect r = bar->tabRect(index);
        return r.left() >= 0 && r.right() < rechts;
    };
    for (int n = 0; n < 30 && !frei(); ++n) {
        QToolButton* b = pfeil(bar->tabRect(index).left() < 0 ? Qt::LeftArrow : Qt::RightArrow);
        if (!b) break;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QVERIFY2(frei(), qPrintable(t->objectName()));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(t->currentIndex(), index);
}

// Types the four range boxes of the design window's coordinate page through the focus, as after clicking
// into each and marking what it holds (End, Shift+Home), and clicks OK.
inline void BereichEingeben(frmGraph2D_Gestaltung* g, const std::array<QString, 4>& werte) {
    for (size_t i = 0; i < 4; ++i) {
        QVERIFY(Taste(g->coord[i], Qt::Key_End));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), werte[i]);
        QCOMPARE(g->coord[i]->text(), werte[i]);
    }
    Druecke(g->cmdCoord_OK);
}

}  // namespace mixtherm::test
