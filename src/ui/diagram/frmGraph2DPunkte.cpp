/*
 * Completes the Insert and Delete menus with markers and point sets and carries out what other
 * windows ask of the diagram through the hidden buttons. Nearly all handlers take the same path: a
 * new context, the repaint lock, a free function that changes the chart, and the release of the
 * lock. The marker entries are driven by two tables that pair an entry's name with its Marker
 * value. BuildPunkteMenus needs the menu bar, its Insert and Delete menus and the hidden buttons
 * to exist.
 */
#include <QMenu>

#include "app/diagram/DestZeichnen.h"
#include "app/diagram/Markierungen.h"
#include "app/diagram/PunktSets.h"
#include "ui/diagram/frmGraph2D.h"

namespace mixtherm {

void frmGraph2D::BuildPunkteMenus() {
    // Serves entries that BuildMenus has made as well as new ones. mnuDely1 already has a caption
    // and a menu and keeps both; mnuDelPnd is new, gets its caption and goes to the end of the
    // menu.
    auto item = [this](const char* menu, const char* name, const char* caption) {
        QAction* a = Aktion(QString::fromLatin1(name));
        if (a->text().isEmpty()) a->setText(QString::fromUtf8(caption));
        // An action that already sits in a menu is left there, since adding it again would move it
        // to the end. If the menu isn't found, the action stays unattached but can still be
        // connected.
        if (auto* m = menuBar->findChild<QMenu*>(QString::fromLatin1(menu));
            m && a->associatedObjects().isEmpty())
            m->addAction(a);
        return a;
    };
    // Every chart change of a handler is drawn once, when it ends.
    auto mitSperre = [this](auto f) {
        // The handler is copied into the slot, while the context is built anew at each click.
        return [this, f] {
            Graph2DKontext k = Kontext();
            Chart2D1->RepaintLockOn();
            f(k);
            Chart2D1->RepaintLockOff();
        };
    };
    // The first three entries are in the menu since BuildMenus; the four item calls below add the
    // others.
    const std::pair<const char*, Marker> einfuegen[] = {{"mnuAddDiagonale", Marker::Diagonale},
                                                        {"mnuMarky1", Marker::Y1},
                                                        {"mnuMarky0", Marker::Y0},
                                                        {"mnuMarkPnp", Marker::NormalP},
                                                        {"mnuMarkPcr", Marker::PKrit},
                                                        {"mnuMarkTcr", Marker::TKrit},
                                                        {"mnuMarkTSL", Marker::TSL}};
    item("mnuInsert", "mnuMarkPnp", "Marker normal-p");
    item("mnuInsert", "mnuMarkPcr", "Marker p(crit)");
    item("mnuInsert", "mnuMarkTcr", "Marker T(crit)");
    item("mnuInsert", "mnuMarkTSL", "Markers for the melting temperatures");
    for (const auto& [name, m] : einfuegen)
        connect(Aktion(QString::fromLatin1(name)), &QAction::triggered, this,
                mitSperre([m = m](Graph2DKontext& k) { MarkerEinfuegen(k, m); }));
    connect(item("mnuInsert", "mnuMarkML", "Marker Mixing gap (+ calculation)"), &QAction::triggered, this,
            mitSperre([](Graph2DKontext& k) { mnuMarkML_Click(k); }));
    connect(item("mnuInsert", "mnuAddKonnode", "Tie line L-L"), &QAction::triggered, this,
            mitSperre([](Graph2DKontext& k) { mnuAddKonnode_Click(k); }));
    connect(item("mnuInsert", "mnuMark3PhasePoint", "3-phase point VLL (+ calculation)"), &QAction::triggered,
            this, mitSperre([](Graph2DKontext& k) { MarkThreePhasePoint(k); }));
    // Connected without mitSperre, since mnuAddPunkte_Click sets the repaint lock itself.
    connect(item("mnuInsert", "mnuAddPunkte", "Experimental Point set from Editor for exp. Data (with test)"),
            &QAction::triggered, this, [this] { mnuAddPunkte_Click(); });

    if (auto* del = menuBar->findChild<QMenu*>(QStringLiteral("mnuDelete"))) {
        QMenu* punkte = del->addMenu(QStringLiteral("point set"));
        punkte->setObjectName(QStringLiteral("mnuDelPoints"));
        punkte->menuAction()->setObjectName(QStringLiteral("mnuDelPoints"));
        aktionen_.insert(QStringLiteral("mnuDelPoints"), punkte->menuAction());
        // Entry 0 deletes all sets, entry i the set i, which makes kPunktSets + 1 entries. They
        // and the submenu start greyed, and both have to be enabled before a set can be chosen.
        for (int i = 0; i <= kPunktSets; ++i) {
            QAction* a = Aktion(QStringLiteral("mnusubDelPoints_%1").arg(i));
            a->setText(i == 0 ? QStringLiteral("all") : QStringLiteral("Point Set %1").arg(i));
            a->setEnabled(false);
            punkte->addAction(a);
            connect(a, &QAction::triggered, this, [this, i] { mnuSubDelPoints_Click(i); });
        }
        punkte->menuAction()->setEnabled(false);
    }
    // For the first three rows the caption is not used, because those entries already have one.
    // The last three markers are missing from the insert table, as they are inserted by handlers
    // of their own.
    const std::tuple<const char*, const char*, Marker> loeschen[] = {
        {"mnuDelDiagonale", "Diagonal", Marker::Diagonale},
        {"mnuDely1", "Marker (Y = 1)", Marker::Y1},
        {"mnuDely0", "Marker (Y = 0)", Marker::Y0},
        {"mnuDelPnd", "Marker normal-p", Marker::NormalP},
        {"mnuDelpCr", "Marker p(crit)", Marker::PKrit},
        {"mnuDelTcr", "Marker T(crit)", Marker::TKrit},
        {"mnuDelTSL", "mark the melting temperatures", Marker::TSL},
        {"mnuDel3PhasePoint", "3-phase point", Marker::DreiPhasen},
        {"mnuDelML", "Marker Mixing gap", Marker::Mischungsluecke},
        {"mnuDelTangente", "Tangent", Marker::Tangente}};
    for (const auto& [name, caption, m] : loeschen)
        connect(item("mnuDelete", name, caption), &QAction::triggered, this,
                mitSperre([m = m](Graph2DKontext& k) { MarkerLoeschen(k, m); }));

    connect(cmdExternPoints, &QPushButton::clicked, this, [this] { cmdExternPoints_Click(); });
    connect(cmdExternKurve, &QPushButton::clicked, this, [this] { cmdExternKurve_Click(); });
    connect(cmdDest, &QPushButton::clicked, this, [this] { cmdDest_Click(); });
    connect(cmdBatchDist, &QPushButton::clicked, this, [this] { cmdBatchDist_Click(); });
}

void frmGraph2D::cmdExternPoints_Click() {
    Anordnen();
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    const int n = ::mixtherm::cmdExternPoints_Click(k);
    Chart2D1->RepaintLockOff();
    // The names go into the footer only when the call returned more than 0 and the points belong
    // to a consistency test.
    if (n > 0 && s_.exp.bKonsistenzTest != kFalse) SetFooterKompNames();
    // Told of the result in every case, so a 0 arrives here as well.
    konsistenz_->PunkteGezeichnet(n);
}

void frmGraph2D::cmdExternKurve_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::cmdExternKurve_Click(k);
    Chart2D1->RepaintLockOff();
}

// As in the other handlers, the lock must be released on every path; an early return put between
// the two calls would skip that.
void frmGraph2D::cmdDest_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::cmdDest_Click(k);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::KonstruktionEntfernen() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::KonstruktionEntfernen(k);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::GleichgewichtNeu() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::GleichgewichtNeu(k);
    Chart2D1->RepaintLockOff();
    // The component names are written again after the new curve is in the chart, outside the
    // repaint lock.
    SetFooterKompNames();
}

void frmGraph2D::cmdBatchDist_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::cmdBatchDist_Click(k);
    Chart2D1->RepaintLockOff();
}

void frmGraph2D::mnuAddPunkte_Click() {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuAddPunkte_Click(k);
    Chart2D1->RepaintLockOff();
}

// Index 0 comes from the entry "all", a higher one from the entry of that point set.
void frmGraph2D::mnuSubDelPoints_Click(int index) {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::mnuSubDelPoints_Click(k, index);
    Chart2D1->RepaintLockOff();
}

// Not the handler of the menu entry with this name, which goes to MarkerEinfuegen with Marker::Y0.
// This one serves callers such as the consistency test.
void frmGraph2D::mnuMarky0_Click() {
    Graph2DKontext k = Kontext();
    ::mixtherm::mnuMarky0_Click(k);
    Chart2D1->update();
}

void frmGraph2D::Marky_Konsistenz() {
    Graph2DKontext k = Kontext();
    ::mixtherm::Marky_Konsistenz(k);
    // A request for a repaint is enough here: Qt merges several of them into one drawing once
    // control is back in the event loop.
    Chart2D1->update();
}

void frmGraph2D::DeleteSingleMeasuringPoint(int set, int punkt) {
    Graph2DKontext k = Kontext();
    Chart2D1->RepaintLockOn();
    ::mixtherm::DeleteSingleMeasuringPoint(k, set, punkt);
    Chart2D1->RepaintLockOff();
}

}  // namespace mixtherm
