// Page 6 and the axis tabs of page 1: coordinate range, scaling, origin, numbering, log axes, the
// header/footer buttons, and the state the diagram window's load leaves the design window in.
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "app/diagram/GestaltungRahmen.h"
#include "base/TextForms.h"
#include "platform/BoxAblehnung.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraph2D_GestaltungHilfe.h"

namespace mixtherm {

namespace {

const char* const kBereichNamen[] = {"x(min)", "x(max)", "y(min)", "y(max)"};

// Four range boxes with their labels in a grid.
void BereichBoxen(QWidget* p, QGridLayout* l, std::array<QLineEdit*, 4>& boxen, const char* name,
                  QObject* filter) {
    for (int i = 0; i < 4; ++i) {
        QLineEdit*& b = boxen[static_cast<size_t>(i)];
        b = Named(new QLineEdit(p), Idx(name, i + 1));
        // Enter and the selection on entry; the value is checked when it is taken, by OK or Apply.
        b->installEventFilter(filter);
        l->addWidget(gestaltung::Text(p, kBereichNamen[i]), i / 2, (i % 2) * 2);
        l->addWidget(b, i / 2, (i % 2) * 2 + 1);
    }
}

}  // namespace

void frmGraph2D_Gestaltung::BaueSeiteBereich() {
    fraCoordInput = Named(new QGroupBox(QStringLiteral("Coordinate range"), this), "fraCoordInput");
    auto* l = new QGridLayout(fraCoordInput);
    BereichBoxen(fraCoordInput, l, coord, "coord", this);
    cmdCoord_OK = gestaltung::Knopf(fraCoordInput, "cmdCoord_OK", "OK");
    cmdCoord_Esc = gestaltung::Knopf(fraCoordInput, "cmdCoord_Esc", "Cancel");
    l->addWidget(cmdCoord_OK, 2, 1);
    l->addWidget(cmdCoord_Esc, 2, 3);
    BereichErklaeren();
    connect(cmdCoord_OK, &QPushButton::clicked, this, [this] { cmdCoord_OK_Click(); });
    connect(cmdCoord_Esc, &QPushButton::clicked, this, [this] { FormGST_Hide(true); });
}

QWidget* frmGraph2D_Gestaltung::BaueTabBereich() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    BereichBoxen(w, l, Tabcoord, "Tabcoord", this);
    cmdTabCoord_OK = gestaltung::Knopf(w, "cmdTabCoord_OK", "Apply");
    l->addWidget(cmdTabCoord_OK, 2, 3);
    auto* hinweis =
        gestaltung::Text(w,
                         "Repeat curve drawing after increasing the coordinate range, if necessary "
                         "(Button \"Draw curve\")");
    hinweis->setWordWrap(true);
    l->addWidget(hinweis, 3, 0, 1, 4);
    connect(cmdTabCoord_OK, &QPushButton::clicked, this, [this] { cmdTabCoord_OK_Click(); });
    BereichErklaeren();
    return w;
}

// Which axis shows a temperature, and in which unit, can change between two showings of the range.
void frmGraph2D_Gestaltung::BereichErklaeren() {
    const std::array<ZahlBox, 4> d = BereichBoxen(s_);
    for (const auto* gruppe : {&coord, &Tabcoord})
        for (size_t i = 0; i < 4; ++i)
            if ((*gruppe)[i]) ZahlBoxErklaeren((*gruppe)[i], d[i]);
}

void frmGraph2D_Gestaltung::BereichInBoxen(bool seite6, bool tab) {
    BereichErklaeren();
    const std::array<std::string, 4> t = BereichTexte(s_.diag);
    for (size_t i = 0; i < 4; ++i) {
        if (seite6) coord[i]->setText(ToQ(t[i]));
        if (tab) Tabcoord[i]->setText(ToQ(t[i]));
    }
}

void frmGraph2D_Gestaltung::BereichAnwenden(const std::array<QLineEdit*, 4>& boxen, const char* meldung,
                                            bool tab) {
    Bereich b;
    if (!ZahlenNehmen({{boxen[0], &b.xMin}, {boxen[1], &b.xMax}, {boxen[2], &b.yMin}, {boxen[3], &b.yMax}},
                      *s_.ui.msg))
        return;
    const int feld = BereichGrenzeFalsch(b);
    if (feld >= 0) {
        // The lower limit of the axis is the box at fault: the one the user corrects. The page stays as
        // the user left it.
        QLineEdit* box = boxen[static_cast<size_t>(feld)];
        FeldVerweigert(box, *s_.ui.msg, ZahlBoxName(box) + ": " + meldung, kTitelEingabeFehler);
        return;
    }
    BereichUebernehmen(s_.diag, b);
    if (!tab) graph_.ZoomBereichMerken(b.xMin, b.xMax, b.yMin, b.yMax);
    FormGST_Hide(true);
    graph_.ApplyCoordinateRange();
    // A log axis over 0 or less has no picture: it goes back to linear, and the user is told.
    std::string log;
    Aendere([&log](ChartModel& c) { log = LogNachBereich(c); });
    if (!log.empty()) Melde(log);
    for (int i : {1, 0, 1, 0}) optScaling_Click(i);
}

void frmGraph2D_Gestaltung::cmdCoord_OK_Click() {
    BereichAnwenden(coord, kBereichFehlerSeite, false);
}

void frmGraph2D_Gestaltung::cmdTabCoord_OK_Click() {
    BereichAnwenden(Tabcoord, kBereichFehlerTab, true);
}

QWidget* frmGraph2D_Gestaltung::BaueTabSkalierung() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    optScaling[0] = gestaltung::Option(w, "optScaling", 0, "automat.");
    optScaling[1] = gestaltung::Option(w, "optScaling", 1, "manual");
    l->addWidget(optScaling[0], 0, 0);
    l->addWidget(optScaling[1], 1, 0);
    const char* kopf[] = {"GridSpacing value", "TickSpacing value", "NumSpacing value"};
    for (int k = 0; k < 3; ++k) l->addWidget(gestaltung::Text(w, kopf[k]), 2, k + 1);
    l->addWidget(gestaltung::Text(w, " X-axis"), 3, 0);
    l->addWidget(gestaltung::Text(w, " Y-axis "), 4, 0);
    const char* namen[] = {"txtXGridValue", "txtXTickValue", "txtXZiffValue",
                           "txtYGridValue", "txtYTickValue", "txtYZiffValue"};
    const std::array<ZahlBox, 6> d = AbstandBoxen();
    for (size_t i = 0; i < 6; ++i) {
        QLineEdit*& b = txtSpacing[i];
        b = Named(new QLineEdit(w), QString::fromLatin1(namen[i]));
        l->addWidget(b, 3 + static_cast<int>(i) / 3, 1 + static_cast<int>(i) % 3);
        ZahlBoxErklaeren(b, d[i]);
    }
    // What is typed reaches the chart here, all six at once, not while it is typed.
    cmdScaling_OK = gestaltung::Knopf(w, "cmdScaling_OK", "Apply");
    l->addWidget(cmdScaling_OK, 5, 3);
    connect(cmdScaling_OK, &QPushButton::clicked, this, [this] { cmdScaling_OK_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optScaling[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optScaling_Click(i); });
    return w;
}

void frmGraph2D_Gestaltung::optScaling_Click(int index) {
    const bool manuell = index != 0;
    for (QLineEdit* b : txtSpacing) b->setEnabled(manuell);
    cmdScaling_OK->setEnabled(manuell);
    Aendere([this, manuell](ChartModel& c) {
        const Abstaende a = AktuelleAbstaende(c);
        if (manuell) {
            // The grid and tick steps the chart draws now are pinned (the boxes show them); typed steps
            // wait for "Apply".
            SkalierungManuell(c, a[0], a[1]);
            AbstandSetzen(c.xAxis, AbstandArt::Strich, a[2]);
            AbstandSetzen(c.yAxis, AbstandArt::Strich, a[3]);
            return;
        }
        SkalierungAutomatisch(c);
        const Abstaende neu = AktuelleAbstaende(c);
        // The chart's own choice, in the order X grid, Y grid, X tick, Y tick, X number, Y number.
        QLineEdit* const ziel[] = {txtXGridValue, txtYGridValue, txtXTickValue,
                                   txtYTickValue, txtXZiffValue, txtYZiffValue};
        for (size_t i = 0; i < 6; ++i) ziel[i]->setText(ToQ(GenDouble(neu[i])));
    });
}

void frmGraph2D_Gestaltung::cmdScaling_OK_Click() {
    std::array<double, 6> v{};
    std::vector<ZahlZiel> ziele;
    for (size_t i = 0; i < 6; ++i) ziele.push_back({txtSpacing[i], &v[i]});
    if (!ZahlenNehmen(ziele, *s_.ui.msg)) return;
    Aendere([&v](ChartModel& c) {
        // Grid, tick, number: the number step comes after the tick step of its axis, as it always has.
        for (size_t i = 0; i < 6; ++i)
            AbstandSetzen(i < 3 ? c.xAxis : c.yAxis, static_cast<AbstandArt>(i % 3), v[i]);
    });
}

QWidget* frmGraph2D_Gestaltung::BaueTabUrsprung() {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    optStandardOrigin[0] = gestaltung::Option(w, "optStandardOrigin", 0, "autom. in the minimum of axes");
    optStandardOrigin[1] = gestaltung::Option(w, "optStandardOrigin", 1, "manual");
    l->addWidget(optStandardOrigin[0]);
    l->addWidget(optStandardOrigin[1]);
    fraOrigin = Named(new QGroupBox(w), "fraOrigin");
    auto* ol = new QHBoxLayout(fraOrigin);
    auto* fy = new QGroupBox(QStringLiteral("  Y-axis "), fraOrigin);
    auto* fx = new QGroupBox(QStringLiteral("  X-axis"), fraOrigin);
    auto* fyl = new QVBoxLayout(fy);
    auto* fxl = new QVBoxLayout(fx);
    const char* xt[] = {"in X-minimum", "at X = 0", "in X-maximum"};
    const char* yt[] = {"in Y-minimum", "at Y = 0", "in Y-maximum"};
    for (int i = 0; i < 3; ++i) {
        optXOrigin[static_cast<size_t>(i)] = gestaltung::Option(fy, "optXOrigin", i, xt[i]);
        optYOrigin[static_cast<size_t>(i)] = gestaltung::Option(fx, "optYOrigin", i, yt[i]);
        fyl->addWidget(optXOrigin[static_cast<size_t>(i)]);
        fxl->addWidget(optYOrigin[static_cast<size_t>(i)]);
        connect(optXOrigin[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Aendere([i](ChartModel& c) { c.xAxis.originPlacement = PositionsCode(i); });
        });
        connect(optYOrigin[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Aendere([i](ChartModel& c) { c.yAxis.originPlacement = PositionsCode(i); });
        });
    }
    ol->addWidget(fy);
    ol->addWidget(fx);
    gestaltung::Gruppe(this, optStandardOrigin);
    gestaltung::Gruppe(this, optXOrigin);
    gestaltung::Gruppe(this, optYOrigin);
    l->addWidget(fraOrigin);
    l->addWidget(gestaltung::Text(w, "! Zoom is reset to default setting"));
    connect(optStandardOrigin[0], &QRadioButton::clicked, this, [this] {
        fraOrigin->hide();
        Aendere(
            [](ChartModel& c) { c.xAxis.originPlacement = c.yAxis.originPlacement = kUrsprungImMinimum; });
    });
    connect(optStandardOrigin[1], &QRadioButton::clicked, this, [this] {
        fraOrigin->show();
        optXOrigin[0]->setChecked(true);
        optYOrigin[0]->setChecked(true);
        Aendere(
            [](ChartModel& c) { c.xAxis.originPlacement = c.yAxis.originPlacement = kUrsprungImMinimum; });
    });
    return w;
}

void frmGraph2D_Gestaltung::UrsprungImMinimumZeigen() {
    for (QRadioButton* o : {optStandardOrigin[0], optXOrigin[0], optYOrigin[0]}) {
        const QSignalBlocker still(o);
        o->setChecked(true);
    }
    fraOrigin->hide();
}

QWidget* frmGraph2D_Gestaltung::BaueTabZiffern() {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* fx = new QGroupBox(QStringLiteral(" X-axis"), w);
    auto* fy = new QGroupBox(QStringLiteral(" Y-axis "), w);
    auto* fxl = new QVBoxLayout(fx);
    auto* fyl = new QVBoxLayout(fy);
    const char* t[] = {"in minimum (left)", "at axis", "in maximum (right)"};
    for (int i = 0; i < 3; ++i) {
        optXZiffern[static_cast<size_t>(i)] = gestaltung::Option(fx, "optXZiffern", i, t[i]);
        optYZiffern[static_cast<size_t>(i)] = gestaltung::Option(fy, "optYZiffern", i, t[i]);
        fxl->addWidget(optXZiffern[static_cast<size_t>(i)]);
        fyl->addWidget(optYZiffern[static_cast<size_t>(i)]);
        connect(optXZiffern[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Aendere([i](ChartModel& c) { c.xAxis.numberPosition = PositionsCode(i); }); });
        connect(optYZiffern[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Aendere([i](ChartModel& c) { c.yAxis.numberPosition = PositionsCode(i); }); });
    }
    gestaltung::Gruppe(this, optXZiffern);
    gestaltung::Gruppe(this, optYZiffern);
    auto* box = new QGroupBox(QStringLiteral("position of axis numbering"), w);
    auto* bl = new QHBoxLayout(box);
    bl->addWidget(fx);
    bl->addWidget(fy);
    l->addWidget(box);
    return w;
}

QWidget* frmGraph2D_Gestaltung::BaueTabLog() {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    cmdXLog = gestaltung::Knopf(w, "cmdXLog", "  X-axis  on /off");
    cmdYLog = gestaltung::Knopf(w, "cmdYLog", "  Y-axis  on /off");
    l->addWidget(cmdXLog);
    l->addWidget(cmdYLog);
    l->addStretch();
    connect(cmdXLog, &QPushButton::clicked, this, [this] { LogKnopf('X'); });
    connect(cmdYLog, &QPushButton::clicked, this, [this] { LogKnopf('Y'); });
    return w;
}

void frmGraph2D_Gestaltung::LogKnopf(char achse) {
    std::string meldung;
    Aendere([&](ChartModel& c) { meldung = LogUmschalten(c, achse); });
    if (!meldung.empty()) Melde(meldung);
    optScaling_Click(1);
    optScaling_Click(0);
}

QWidget* frmGraph2D_Gestaltung::BaueTabKopfFuss() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    cmdHeaderDesign = gestaltung::Knopf(w, "cmdHeaderDesign", "Design Header");
    cmdZusatzzeileDesign = gestaltung::Knopf(w, "cmdZusatzzeileDesign", "Design Footer");
    l->addWidget(cmdHeaderDesign, 0, 0);
    l->addWidget(gestaltung::Text(w, "= diagram header"), 0, 1);
    l->addWidget(cmdZusatzzeileDesign, 1, 0);
    l->addWidget(gestaltung::Text(w, "= component names"), 1, 1);
    auto* hinweis =
        gestaltung::Text(w,
                         "(By inserting or deleting spaces, the position of the right substance name in "
                         "the footer can be moved.)");
    hinweis->setWordWrap(true);
    l->addWidget(hinweis, 2, 0, 1, 2);
    connect(cmdHeaderDesign, &QPushButton::clicked, this, [this] { graph_.OeffneGestaltung(4, kZielKopf); });
    connect(cmdZusatzzeileDesign, &QPushButton::clicked, this,
            [this] { graph_.OeffneGestaltung(4, kZielFuss); });
    return w;
}

void frmGraph2D_Gestaltung::Anfangszustand() {
    const QSignalBlocker b1(chkLegend), b2(chkDiaFrame), b3(chkAutoRand), b4(chkLegFrame);
    chkLegend->setChecked(Chart().legend.visible);
    for (QCheckBox* c : chkLegend1) {
        const QSignalBlocker b(c);
        c->setChecked(Chart().legend.visible);
    }
    chkLegFrame->setChecked(Chart().legend.borderWidth > 0);
    chkDiaFrame->setChecked(Chart().plotFramed);
    chkAutoRand->setChecked(true);
    frRandBreite->setEnabled(false);
    optLegOrient[Chart().legend.vertical ? 1 : 0]->setChecked(true);
    optOrientYAxText[1]->setChecked(true);
    optOrientYAxZiff[0]->setChecked(true);
    {
        const QSignalBlocker bo(scrHO), bu(scrHU), bl(scrHL), br(scrHR), bh(scrLegH), bv(scrlegV);
        scrHO->setValue(std::max(0, Chart().marginTop));
        scrHU->setValue(std::max(30, Chart().marginBottom));
        scrHL->setValue(std::max(0, Chart().marginLeft));
        scrHR->setValue(std::max(0, Chart().marginRight));
        scrLegH->setValue(Chart().legend.left);
        scrlegV->setValue(Chart().legend.top);
    }
    Malen(cmdLabelFColor, 0);
    Malen(cmdLabelBColor, Rgb(240, 240, 240));
    Malen(cmdSchriftHFarbe, Rgb(255, 255, 255));
    Malen(cmdGitterFarbe, s_.diag.iGitterFarbe);
    Malen(cmdRandCol_in, Chart().chartAreaColor);
    Malen(cmdRandCol_out, Chart().sheetColor);
    Malen(cmdColorPlotArea,
          Chart().plotAreaColor == Rgb(251, 251, 251) ? Rgb(240, 240, 240) : Chart().plotAreaColor);
    Malen(cmdLegBColor, s_.diag.iLegBColor);
    Malen(cmdLegFColor, s_.diag.iLegFColor);
    // "Full grid", "curve dotted".
    opt1Gitter[3]->setChecked(true);
    opt2Gitter[0]->setChecked(true);
    s_.diag.iGitterStil = GitterStilMitWahl(GitterStilMitLinie(s_.diag.iGitterStil, 0), 3);
    Aendere([this](ChartModel& c) {
        GitterAnwenden(c, s_.diag.iGitterStil);
        c.xAxis.numberPosition = c.yAxis.numberPosition = 2;
        c.xAxis.originPlacement = c.yAxis.originPlacement = kUrsprungImMinimum;
    });
    optXZiffern[0]->setChecked(true);
    optYZiffern[0]->setChecked(true);
    optStandardOrigin[0]->setChecked(true);
    fraOrigin->hide();
    BereichInBoxen(true, true);
    optScaling[0]->setChecked(true);
    optScaling_Click(0);
    tabDesign->setCurrentIndex(5);
    // Curves drawn while the window loaded.
    for (int n = 1; n <= kKurvenSlots; ++n)
        if (s_.diag.aKurveFrei[static_cast<size_t>(n - 1)] == kFalse) KurvenTabZeigen(n);
    for (int n = 1; n <= kKurvenSlots; ++n) {
        Malen(cmdKurvenFarbe[static_cast<size_t>(n)], s_.diag.iFarbVorwahl);
        cmbKStil[static_cast<size_t>(n)]->setCurrentIndex(1);
    }
    for (int n = 1; n <= kPunktSets; ++n) {
        Malen(cmdPunktFarbe[static_cast<size_t>(n)], s_.diag.iFarbVorwahl);
        tabPunkte->setTabVisible(n - 1, false);
    }
    optSM4->setChecked(true);
    optSM_Click(4);
}

}  // namespace mixtherm
