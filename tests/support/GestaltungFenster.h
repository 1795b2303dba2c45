// What the design window's tests share: a drawn diagram in its window and the check that the design
// window shows exactly one page.
#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>

#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm::test {

inline QByteArray Anfang(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

// The window is shown with exactly page `seite`.
inline bool Zeigt(frmGraph2D_Gestaltung* g, int seite) {
    if (!g->isVisible() || g->AktSeite() != seite) return false;
    const QWidget* seiten[] = {g->fraTabs,    g->fraKurven,  g->fraPunkte,
                               g->fraSchrift, g->fraPrintIt, g->fraCoordInput};
    for (int n = 1; n <= 6; ++n)
        if (seiten[n - 1]->isVisible() != (n == seite)) return false;
    return true;
}

// A drawn diagram in its window at a fixed size; type 1 is the ethanol/water p-x diagram.
struct Diagramm {
    explicit Diagramm(HauptFenster& h, int16_t typ = 1) {
        ProgramState& s = h.s();
        if (typ == 1) EthanolWasserPxDiagramm(s, 100);
        s.diag.bDrawCurveNow = kTrue;
        OpenDiagramFromMenu(*h.main, s, typ);
        f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
        if (!f) qFatal("no diagram window");
        if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget())) frame->resize(1000, 640);
        QCoreApplication::processEvents();
        g = f->Gestaltung();
    }
    frmGraph2D* f = nullptr;
    frmGraph2D_Gestaltung* g = nullptr;
};

}  // namespace mixtherm::test
