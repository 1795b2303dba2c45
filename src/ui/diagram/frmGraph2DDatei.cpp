// The design menu and the chart files of the image menu.
#include <algorithm>

#include "app/diagram/ChartDatei.h"
#include "base/TextFile.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"

namespace mixtherm {

void frmGraph2D::BuildDateiMenues(QMenu* bild, QMenu* design) {
    auto item = [this](QMenu* m, const QString& name, const char* caption, auto handler) {
        QAction* a = Aktion(name);
        a->setText(QString::fromUtf8(caption));
        m->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    item(bild, QStringLiteral("mnuSaveOC2"), "... Save as *.OC2 file", [this] { mnuSaveOC2_Click(); });
    item(bild, QStringLiteral("mnuLoadOC2"), "... Import (*.OC2)", [this] { mnuLoadOC2_Click(); });

    connect(design, &QMenu::aboutToShow, this, [this] { mnuDesign_Click(); });
    item(design, QStringLiteral("mnuDesignMore"), "Diagram", [this] { mnuDesignMore_Click(); });
    QMenu* text = design->addMenu(QStringLiteral("Labeling"));
    text->setObjectName(QStringLiteral("mnuLabeling"));
    const char* texte[] = {"Header", "Additional text (footer)", "X-Axis labeling", "Y-Axis labeling",
                           "Curve Label/Legend"};
    for (int i = 1; i <= 5; ++i)
        item(text, QStringLiteral("mnuTextDesign_%1").arg(i), texte[i - 1],
             [this, i] { mnuTextDesign_Click(i); });
    item(design, QStringLiteral("mnuPunktDesign"), "point set", [this] { mnuPunktDesign_Click(); });
    item(design, QStringLiteral("mnuKurvenDesign"), "Curve", [this] { mnuKurvenDesign_Click(); });
}

void frmGraph2D::mnuDesign_Click() {
    SetEnabled("mnuPunktDesign", s_.diag.nPunktSets > 0);
    SetEnabled("mnuKurvenDesign", s_.diag.nKurven > 0);
}

// The diagram page opens at the tab last chosen (a right click may have chosen one).
void frmGraph2D::mnuDesignMore_Click() {
    OeffneGestaltung(1, -1);
}

void frmGraph2D::mnuPunktDesign_Click() {
    OeffneGestaltung(3, std::max(0, s_.diag.iAktPunktSet - 1));
}

// The curve page opens at the first drawn curve.
void frmGraph2D::mnuKurvenDesign_Click() {
    OeffneGestaltung(2, -1);
}

void frmGraph2D::mnuTextDesign_Click(int index) {
    if (index == 5) {
        mnuKurvenDesign_Click();
        return;
    }
    s_.diag.iSchriftZiel = static_cast<int16_t>(index);
    OeffneGestaltung(4, index);
}

void frmGraph2D::mnuSaveOC2_Click() {
    std::string pfad;
    if (!s_.ui.files->Choose(OC2SpeicherDialog(s_), pfad)) return;
    Chart2D1->RepaintLockOn();
    std::string fehler;
    if (SchreibeChartDatei(pfad, Chart(), fehler))
        s_.proj.sOc2Verz = OrdnerVon(pfad);
    else
        s_.ui.msg->Error(fehler);
    Chart2D1->RepaintLockOff();
}

// The file is read into a chart of its own: only a file read whole replaces the diagram, so a damaged
// one leaves the window as it was.
void frmGraph2D::mnuLoadOC2_Click() {
    DiagramData& d = s_.diag;
    if (d.bOC2Hinweis != kFalse) {
        s_.ui.msg->Box(kOC2Hinweis, "unique note", MsgIcon::Exclamation, MsgButtons::Ok);
        d.bOC2Hinweis = kFalse;
    }
    std::string pfad;
    if (!s_.ui.files->Choose(OC2LadeDialog(s_), pfad)) return;
    Laden<ChartModel>(
        *s_.ui.msg, "LeseChartDatei", "",
        [&pfad](ChartModel& neu) {
            Lesung l = ChartEinlesen(pfad, neu);
            if (const Lesefehler* f = l.Fehlerort()) {
                Lesefehler mit = *f;
                mit.nachsatz = "The diagram was left as it was.";
                return Lesung::Fehler(mit);
            }
            return l;
        },
        [this, &pfad, &d](ChartModel& neu) {
            // The folder of chart files is the one a chart was last read from or written to.
            s_.proj.sOc2Verz = OrdnerVon(pfad);
            Chart2D1->RepaintLockOn();
            Chart().Ersetzen(std::move(neu));
            Graph2DKontext k = Kontext();
            NachChartImport(k);
            ApplyCoordinateRange();
            coord_[0] = d.fXMin, coord_[1] = d.fXMax, coord_[2] = d.fYMin, coord_[3] = d.fYMax;
            Chart2D1->RepaintLockOff();
            if (const std::string hinweis = LogAchsenHinweis(Chart()); !hinweis.empty())
                s_.ui.msg->Box(hinweis, "NOTE", MsgIcon::Information, MsgButtons::Ok);
            return true;
        });
}

}  // namespace mixtherm
