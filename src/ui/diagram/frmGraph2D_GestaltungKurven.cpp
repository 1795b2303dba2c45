// Pages 2 and 3 of the design window: one tab per curve slot and per point set, the style, colour,
// width, size, label and legend of each, and the curve data handed out to the clipboard or an X-Y file.
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <optional>
#include <utility>
#include <vector>

#include "app/diagram/GestaltungKurven.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "core/expdata/XYDatei.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraph2D_GestaltungHilfe.h"

namespace mixtherm {

// Builds the curve and point pages and keeps their widgets in step with the chart model. Most
// edits go to the chart at once through Aendere or a colour callback, while line widths and point
// sizes wait for Close, which reads them together and stays on the page if one is refused. The
// refresh methods copy the other way, from the chart into the widgets, with signals blocked so
// that nothing is written back. Slots count from 1 and tabs from 0, and the tab title carries the
// slot number that the buttons read back.
void frmGraph2D_Gestaltung::BaueSeiteKurven() {
    fraKurven = Named(new QGroupBox(QStringLiteral(" Curves "), this), "fraKurven");
    auto* l = new QGridLayout(fraKurven);
    tabKurven = Named(new QTabWidget(fraKurven), "tabKurven");
    tabKurven->setUsesScrollButtons(true);
    // Every slot gets its tab up front and hidden. Tabs are later shown or hidden but not removed,
    // so slot n stays at tab n - 1; slot 5 is tab 4.
    for (int n = 1; n <= kKurvenSlots; ++n) {
        tabKurven->addTab(BaueKurvenTab(n), QString());
        tabKurven->setTabVisible(n - 1, false);
    }
    l->addWidget(tabKurven, 0, 0, 1, 3);
    cmdDelKurv = gestaltung::Knopf(fraKurven, "cmdDelKurv", "delete curve");
    cmdMsgDelPoint = gestaltung::Knopf(fraKurven, "cmdMsgDelPoint", "Delete single curve points");
    cmdClipboard = gestaltung::Knopf(fraKurven, "cmdClipboard", "x-y curve data into clipboard");
    cmdSaveCurveAsXY = gestaltung::Knopf(fraKurven, "cmdSaveCurveAsXY", "save curve to file *.XY");
    cmdKurven_OK = gestaltung::Knopf(fraKurven, "cmdKurven_OK", "Close");
    l->addWidget(cmdDelKurv, 1, 0);
    l->addWidget(cmdMsgDelPoint, 1, 1);
    l->addWidget(cmdClipboard, 2, 0);
    l->addWidget(cmdSaveCurveAsXY, 2, 1);
    l->addWidget(cmdKurven_OK, 2, 2);
    connect(tabKurven, &QTabWidget::currentChanged, this, [this] { TabKurven_Click(); });
    connect(cmdDelKurv, &QPushButton::clicked, this, [this] {
        // The slot comes from the title: with "C.3" in front the menu action mnuSubDelKurv_3 is
        // triggered, so the button deletes by the same path as the menu. A title without a slot
        // number does nothing.
        const int n = SlotAusTitel(FromQ(tabKurven->tabText(tabKurven->currentIndex())));
        if (n > 0) graph_.Aktion(QStringLiteral("mnuSubDelKurv_%1").arg(n))->trigger();
    });
    connect(cmdMsgDelPoint, &QPushButton::clicked, this, [this] {
        // The hint holds the title first and the text second, while Box wants the text first,
        // hence the swapped indices.
        const auto h = HinweisKurvenpunkt();
        s_.ui.msg->Box(h[1], h[0], MsgIcon::Information, MsgButtons::Ok);
    });
    connect(cmdClipboard, &QPushButton::clicked, this, [this] { cmdClipboard_Click(); });
    connect(cmdSaveCurveAsXY, &QPushButton::clicked, this, [this] { cmdSaveCurveAsXY_Click(); });
    connect(cmdKurven_OK, &QPushButton::clicked, this, [this] { KurvenSeiteNehmen(); });
}

// Builds the widgets of slot n and connects them. The lambdas capture n and i by value because
// they run long after this call has returned. Style, colour, label and legend act on the chart at
// once; the line width has no connection here and is taken by KurvenSeiteNehmen.
QWidget* frmGraph2D_Gestaltung::BaueKurvenTab(int n) {
    const size_t i = static_cast<size_t>(n);
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    cmbKStil[i] = Named(new QComboBox(w), Idx("cmbKStil", n));
    // The rows follow the order of kKurvenStile, and the chosen row number is what
    // KurvenStilSetzen receives below.
    for (const KurvenStil& k : kKurvenStile) cmbKStil[i]->addItem(QString::fromUtf8(k.text));
    cmdKurvenFarbe[i] = gestaltung::Knopf(w, qPrintable(Idx("cmdKurvenFarbe", n)), "");
    cmdKurvenFarbe[i]->setFixedWidth(40);
    UpDown1_KBreite[i] = Named(new QLineEdit(QStringLiteral("1"), w), Idx("UpDown1_KBreite", n));
    ZahlBoxErklaeren(UpDown1_KBreite[i], LinienbreiteBox(n));
    UpDown1_KBreite[i]->setMaximumWidth(60);
    txtLabel[i] = Named(new QLineEdit(w), Idx("txtLabel", n));
    TextBoxErklaeren(txtLabel[i]);
    chkEinzelLabelSichtbar[i] =
        gestaltung::Kasten(w, qPrintable(Idx("chkEinzelLabelSichtbar", n)), "visible");
    // This range is a placeholder, as the curve has no known length yet. The valueChanged handler
    // and KurvenSeiteAuffrischen set it to the points of the curve.
    scrShiftLab[i] = gestaltung::Balken(w, qPrintable(Idx("scrShiftLab", n)), Qt::Vertical, 0, 32767, 1);
    txtLegend[i] = Named(new QLineEdit(w), Idx("txtLegend", n));
    TextBoxErklaeren(txtLegend[i]);
    txtLegend[i]->setMinimumWidth(260);
    // chkLegend1 serves both pages: curve n uses n - 1 and point set n uses 23 + n. Curve 1 is
    // entry 0 and point set 1 is entry 24, so more than 24 curve slots would run into the entries
    // of the point sets.
    QCheckBox*& leg = chkLegend1[i - 1];
    leg = gestaltung::Kasten(w, qPrintable(Idx("chkLegend1", n - 1)), "legend visible");
    l->addWidget(gestaltung::Text(w, "curve style"), 0, 0);
    l->addWidget(cmbKStil[i], 0, 1);
    l->addWidget(gestaltung::Text(w, "color"), 1, 0);
    l->addWidget(cmdKurvenFarbe[i], 1, 1);
    l->addWidget(gestaltung::Text(w, "line width"), 2, 0);
    l->addWidget(UpDown1_KBreite[i], 2, 1);
    l->addWidget(gestaltung::Text(w, "curve label:"), 0, 2);
    l->addWidget(gestaltung::Text(w, "Text"), 1, 2);
    l->addWidget(txtLabel[i], 1, 3);
    l->addWidget(chkEinzelLabelSichtbar[i], 2, 3);
    l->addWidget(gestaltung::Text(w, "Position"), 0, 4);
    l->addWidget(scrShiftLab[i], 1, 4, 2, 1);
    l->addWidget(gestaltung::Text(w, "legend text"), 3, 0);
    l->addWidget(txtLegend[i], 3, 1, 1, 3);
    l->addWidget(leg, 4, 1);

    connect(cmbKStil[i], &QComboBox::activated, this,
            [this, n](int e) { Aendere([n, e](ChartModel& c) { KurvenStilSetzen(c.Series(1, n), e); }); });
    connect(cmdKurvenFarbe[i], &QPushButton::clicked, this, [this, n, i] {
        FarbKnopf(cmdKurvenFarbe[i], Chart().Series(1, n).lineColor, [this, n](int32_t c) {
            ChartSeries& s = Chart().Series(1, n);
            // Line and symbols of a curve get the same colour from this one button.
            s.lineColor = s.symbolColor = c;
            // aKurvenFarbe is indexed by the slot number, aKurveFrei by the slot number minus one:
            // slot 3 is aKurvenFarbe[3] but aKurveFrei[2].
            s_.diag.aKurvenFarbe[static_cast<size_t>(n)] = c;
            graph_.SetStatusColor(c);
            // A free slot's colour is the colour of the next curves drawn.
            if (s_.diag.aKurveFrei[static_cast<size_t>(n - 1)] != kFalse) {
                s_.diag.iFarbVorwahl = c;
                // The buttons of all free slots are repainted so that they agree on the
                // preselected colour. Taken slots keep theirs.
                for (int k = 1; k <= kKurvenSlots; ++k)
                    if (s_.diag.aKurveFrei[static_cast<size_t>(k - 1)] != kFalse)
                        Malen(cmdKurvenFarbe[static_cast<size_t>(k)], c);
            }
        });
    });
    // textChanged also fires for setText, so code that fills this box has to block its signals.
    // The inner lambda holds t by reference and therefore has to run before this handler returns.
    connect(txtLabel[i], &QLineEdit::textChanged, this,
            [this, n](const QString& t) { Aendere([n, &t](ChartModel& c) { c.Label(n).text = FromQ(t); }); });
    connect(chkEinzelLabelSichtbar[i], &QCheckBox::toggled, this, [this, n](bool an) {
        Aendere([n, an](ChartModel& c) { c.Label(n).visible = an; });
        // Switching a label on enables the menu entry for deleting labels. Switching one off
        // leaves the entry alone, since labels of other curves may still be shown.
        if (an) graph_.SetEnabled("mnuDelLabels", true);
    });
    connect(scrShiftLab[i], &QScrollBar::valueChanged, this, [this, n, i](int v) {
        // The bar does not move the label freely: its value is the number of the curve point the
        // label hangs on.
        Aendere([n, v](ChartModel& c) {
            ChartLabel& lb = c.Label(n);
            lb.attachedToPoint = true;
            lb.series = n;
            lb.point = v;
        });
        // setRange can change the bar's value and would then call this handler again, so signals
        // are blocked. A curve of 50 points gives the range 1 to 50; an empty one gives 1 to 1, as
        // max keeps the upper end from falling below the lower.
        const QSignalBlocker b(scrShiftLab[i]);
        scrShiftLab[i]->setRange(1, std::max(1, Chart().Series(1, n).Count()));
        scrShiftLab[i]->setSingleStep(3);
    });
    connect(txtLegend[i], &QLineEdit::textChanged, this, [this, n](const QString& t) {
        Aendere([n, &t](ChartModel& c) { c.SetSeriesLabel(1, n, FromQ(t)); });
    });
    // clicked reports the user's own clicks and not setChecked. The handler passes the state
    // without the slot, so the same call is made from whichever tab was clicked.
    connect(leg, &QCheckBox::clicked, this, [this](bool an) { LegendeSchalten(an); });
    return w;
}

// Sets the title along with the visibility because the title is the source of the slot number for
// the delete, clipboard and save buttons. Numbers outside the slots are ignored.
void frmGraph2D_Gestaltung::KurvenTabZeigen(int n) {
    if (n < 1 || n > kKurvenSlots) return;
    tabKurven->setTabText(n - 1, QStringLiteral("C.%1").arg(n));
    tabKurven->setTabVisible(n - 1, true);
}

// The title and the contents of the boxes stay behind in the hidden tab, which is why
// TabKurven_Click and SeiteNehmen test for visibility before using a tab.
void frmGraph2D_Gestaltung::KurvenTabVerbergen(int n) {
    if (n < 1 || n > kKurvenSlots) return;
    tabKurven->setTabVisible(n - 1, false);
}

// Copies the state of the taken slots from the chart into their tabs, hides the free ones and
// brings the first taken slot to the front.
void frmGraph2D_Gestaltung::KurvenSeiteAuffrischen() {
    int erste = 0;
    for (int n = 1; n <= kKurvenSlots; ++n) {
        const size_t i = static_cast<size_t>(n);
        // Only taken slots have a tab: a freed one would show a deleted curve's texts.
        if (s_.diag.aKurveFrei[i - 1] != kFalse) {
            KurvenTabVerbergen(n);
            continue;
        }
        KurvenTabZeigen(n);
        if (erste == 0) erste = n;
        const ChartSeries& s = Chart().Series(1, n);
        const ChartLabel& lb = Chart().Label(n);
        // Without the blockers the text and check box handlers would write each value straight
        // back to the chart, and a visible label would also enable its menu entry. They last until
        // the end of this pass of the loop.
        const QSignalBlocker b1(cmbKStil[i]), b2(UpDown1_KBreite[i]), b3(txtLegend[i]), b4(txtLabel[i]),
            b5(chkEinzelLabelSichtbar[i]);
        Malen(cmdKurvenFarbe[i], s.lineColor);
        cmbKStil[i]->setCurrentIndex(KurvenStilEintrag(s.linePattern));
        // setText clears the modified flag of the box, so a width shown here is not taken at Close
        // unless the user types into the box.
        UpDown1_KBreite[i]->setText(QString::number(s.lineWidth));
        txtLegend[i]->setText(ToQ(Chart().SeriesLabel(1, n)));
        txtLabel[i]->setText(ToQ(lb.text));
        chkEinzelLabelSichtbar[i]->setChecked(lb.visible);
        // The label bar stands on the label's point, over the points of the curve.
        const QSignalBlocker b6(scrShiftLab[i]);
        // A label that hangs on no point leaves the bar as it is.
        if (lb.attachedToPoint && lb.point > 0) {
            // The range has to come before the value. With an old range of 1 to 10, setting point
            // 40 first would be cut down to 10.
            scrShiftLab[i]->setRange(1, std::max(1, s.Count()));
            scrShiftLab[i]->setSingleStep(3);
            scrShiftLab[i]->setValue(lb.point);
        }
    }
    // This may emit currentChanged and so run TabKurven_Click, which brings the status bar in
    // line. With no slot taken the selection stays as it is.
    if (erste > 0) tabKurven->setCurrentIndex(erste - 1);
}

// Shows the two info texts and the colour of the selected curve in the status bar. Qt reports
// index -1 if there is no current tab, and the slot is checked against its range because it
// indexes the arrays below.
void frmGraph2D_Gestaltung::TabKurven_Click() {
    const int i = tabKurven->currentIndex();
    if (i < 0 || !tabKurven->isTabVisible(i)) return;
    const int n = SlotAusTitel(FromQ(tabKurven->tabText(i)));
    if (n < 1 || n > kKurvenSlots) return;
    graph_.SetStatusText(1, s_.diag.aKurvenInfo1[static_cast<size_t>(n)]);
    graph_.SetStatusText(2, s_.diag.aKurvenInfo2[static_cast<size_t>(n)]);
    graph_.SetStatusColor(s_.diag.aKurvenFarbe[static_cast<size_t>(n)]);
    graph_.ClearStatusColorText();
}

// Builds the page of the point sets, with set n at tab n - 1. The titles stay empty until
// PunktTabZeigen or PunktSeiteAuffrischen sets them.
void frmGraph2D_Gestaltung::BaueSeitePunkte() {
    fraPunkte = Named(new QGroupBox(QStringLiteral(" Point sets "), this), "fraPunkte");
    auto* l = new QGridLayout(fraPunkte);
    tabPunkte = Named(new QTabWidget(fraPunkte), "tabPunkte");
    for (int n = 1; n <= kPunktSets; ++n) tabPunkte->addTab(BauePunktTab(n), QString());
    l->addWidget(tabPunkte, 0, 0, 1, 3);
    cmdDelPointSet = gestaltung::Knopf(fraPunkte, "cmdDelPointSet", "delete point set ");
    cmdDelSinglePoint = gestaltung::Knopf(fraPunkte, "cmdDelSinglePoint", "delete single measuring point");
    cmdPunkte_OK = gestaltung::Knopf(fraPunkte, "cmdPunkte_OK", "Close");
    l->addWidget(cmdDelPointSet, 1, 0);
    l->addWidget(cmdDelSinglePoint, 1, 1);
    l->addWidget(cmdPunkte_OK, 1, 2);
    connect(cmdDelPointSet, &QPushButton::clicked, this, [this] {
        // As on the curve page, the title gives the number: "P. 2" leads to the menu action
        // mnusubDelPoints_2.
        const int n = SlotAusTitel(FromQ(tabPunkte->tabText(tabPunkte->currentIndex())));
        if (n > 0) graph_.Aktion(QStringLiteral("mnusubDelPoints_%1").arg(n))->trigger();
    });
    connect(cmdDelSinglePoint, &QPushButton::clicked, this, [this] {
        const auto h = HinweisMesspunkt();
        s_.ui.msg->Box(h[1], h[0], MsgIcon::Information, MsgButtons::Ok);
    });
    connect(cmdPunkte_OK, &QPushButton::clicked, this, [this] { PunktSeiteNehmen(); });
}

// Builds the widgets of point set n, which is series n in chart group 2, where the curves are in
// group 1. Shape, colour and legend act at once; the size waits for PunktSeiteNehmen.
QWidget* frmGraph2D_Gestaltung::BauePunktTab(int n) {
    const size_t i = static_cast<size_t>(n);
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    cmbPunktStil[i] = Named(new QComboBox(w), Idx("cmbPunktStil", n));
    for (const SymbolForm& f : kSymbolFormen) cmbPunktStil[i]->addItem(QString::fromUtf8(f.text));
    // Each set starts on a different row of the shape list, set 3 on the third. The chart is not
    // touched by this, as activated is not emitted for a change made in code.
    cmbPunktStil[i]->setCurrentIndex(n - 1);
    cmdPunktFarbe[i] = gestaltung::Knopf(w, qPrintable(Idx("cmdPunktFarbe", n)), "");
    cmdPunktFarbe[i]->setFixedWidth(40);
    UpDown1_PointSize[i] = Named(new QLineEdit(QStringLiteral("6"), w), Idx("UpDown1_PointSize", n));
    ZahlBoxErklaeren(UpDown1_PointSize[i], PunktgroesseBox(n));
    UpDown1_PointSize[i]->setMaximumWidth(60);
    txtLegPoints[i] = Named(new QLineEdit(w), Idx("txtLegPoints", n));
    TextBoxErklaeren(txtLegPoints[i]);
    txtLegPoints[i]->setMinimumWidth(260);
    lblNumPoints[i] = Named(new QLabel(w), Idx("lblNumPoints", n));
    // The point sets follow the curves in the shared array, so set 2 has entry 25.
    QCheckBox*& leg = chkLegend1[static_cast<size_t>(23 + n)];
    leg = gestaltung::Kasten(w, qPrintable(Idx("chkLegend1", 23 + n)), "legend visible");
    l->addWidget(gestaltung::Text(w, "style"), 0, 0);
    l->addWidget(cmbPunktStil[i], 0, 1);
    l->addWidget(gestaltung::Text(w, "color"), 1, 0);
    l->addWidget(cmdPunktFarbe[i], 1, 1);
    l->addWidget(gestaltung::Text(w, "size"), 2, 0);
    l->addWidget(UpDown1_PointSize[i], 2, 1);
    l->addWidget(gestaltung::Text(w, "legend text"), 3, 0);
    l->addWidget(txtLegPoints[i], 3, 1, 1, 2);
    l->addWidget(lblNumPoints[i], 4, 0);
    l->addWidget(gestaltung::Text(w, "single points in this point set"), 4, 1);
    l->addWidget(leg, 5, 1);
    // The row can index kSymbolFormen directly because the list was filled from that table in the
    // same order.
    connect(cmbPunktStil[i], &QComboBox::activated, this, [this, n](int e) {
        Aendere([n, e](ChartModel& c) {
            c.Series(2, n).symbolShape = kSymbolFormen[static_cast<size_t>(e)].code;
        });
    });
    connect(cmdPunktFarbe[i], &QPushButton::clicked, this, [this, n, i] {
        // The starting colour comes from the button's property rather than from the series. A
        // property that was not set reads as 0.
        FarbKnopf(cmdPunktFarbe[i], cmdPunktFarbe[i]->property("farbe").toInt(), [this, n](int32_t c) {
            Chart().Series(2, n).symbolColor = c;
            s_.diag.aPunktSetFarbe[static_cast<size_t>(n)] = c;
        });
    });
    connect(txtLegPoints[i], &QLineEdit::textChanged, this, [this, n](const QString& t) {
        Aendere([n, &t](ChartModel& c) { c.SetSeriesLabel(2, n, FromQ(t)); });
    });
    connect(leg, &QCheckBox::clicked, this, [this](bool an) { LegendeSchalten(an); });
    return w;
}

namespace {

// The boxes the user typed into on the tabs shown, read together; the first refused stops the take.
// A box as the page filled it is not taken: it holds what the chart draws, whatever a chart file put
// there. The slots taken are returned with their values.
template <size_t N>
std::optional<std::vector<std::pair<int, int>>> SeiteNehmen(const QTabWidget* tabs,
                                                            const std::array<QLineEdit*, N>& boxen,
                                                            Messages& msg) {
    // The entries of ziele point into this array, so it must keep its place until ZahlenNehmen has
    // filled it. Element 0 is unused, matching slots that count from 1.
    std::array<int, N> werte{};
    std::vector<ZahlZiel> ziele;
    std::vector<std::pair<int, int>> genommen;
    for (size_t n = 1; n < N; ++n)
        if (tabs->isTabVisible(static_cast<int>(n) - 1) && boxen[n]->isModified())
            ziele.push_back({boxen[n], &werte[n]});
    // An empty optional means a refused number, an empty list that nothing was typed. Returning
    // here leaves the modified flags set, so the same boxes are read again at the next Close.
    if (!ZahlenNehmen(ziele, msg)) return std::nullopt;
    for (size_t n = 1; n < N; ++n)
        if (tabs->isTabVisible(static_cast<int>(n) - 1) && boxen[n]->isModified()) {
            genommen.emplace_back(static_cast<int>(n), werte[n]);
            // Cleared once the value is accepted, so a later Close does not take it a second time.
            // Widths 2 and 4 typed on tabs 1 and 3 come back as the pairs (1, 2) and (3, 4).
            boxen[n]->setModified(false);
        }
    return genommen;
}

}  // namespace

// Close on the curve page. A refused width changes no curve and keeps the page open; otherwise the
// widths are set in one Aendere call and the page is hidden.
void frmGraph2D_Gestaltung::KurvenSeiteNehmen() {
    const auto breiten = SeiteNehmen(tabKurven, UpDown1_KBreite, *s_.ui.msg);
    if (!breiten) return;
    Aendere([&breiten](ChartModel& c) {
        for (const auto& [n, breite] : *breiten) c.Series(1, n).lineWidth = breite;
    });
    FormGST_Hide(true);
}

// Close on the point page, with the same rule: either the sizes are taken together or none is and
// the page stays.
void frmGraph2D_Gestaltung::PunktSeiteNehmen() {
    const auto groessen = SeiteNehmen(tabPunkte, UpDown1_PointSize, *s_.ui.msg);
    if (!groessen) return;
    Aendere([&groessen](ChartModel& c) {
        // The lookup goes through the const view first, so a size typed for a set the chart does
        // not hold is dropped instead of being written through Series.
        for (const auto& [n, groesse] : *groessen)
            if (std::as_const(c).FindSeries(2, n)) c.Series(2, n).symbolSize = groesse;
    });
    FormGST_Hide(true);
}

// The title has a space after the dot, unlike that of the curves, and SlotAusTitel is given both
// forms.
void frmGraph2D_Gestaltung::PunktTabZeigen(int n) {
    if (n < 1 || n > kPunktSets) return;
    tabPunkte->setTabText(n - 1, QStringLiteral("P. %1").arg(n));
    tabPunkte->setTabVisible(n - 1, true);
}

void frmGraph2D_Gestaltung::PunktFarbknopf(int n, int32_t rgb) {
    if (n >= 1 && n <= kPunktSets) Malen(cmdPunktFarbe[static_cast<size_t>(n)], rgb);
}

// A set without a series in the chart shows 0.
void frmGraph2D_Gestaltung::PunktAnzahlZeigen(int n) {
    if (n < 1 || n > kPunktSets) return;
    const ChartSeries* s = Chart().FindSeries(2, n);
    lblNumPoints[static_cast<size_t>(n)]->setText(QString::number(s ? s->Count() : 0));
}

// Hides the tab but keeps its title and boxes; SeiteNehmen passes over hidden tabs.
void frmGraph2D_Gestaltung::PunktTabVerbergen(int n) {
    if (n >= 1 && n <= kPunktSets) tabPunkte->setTabVisible(n - 1, false);
}

// Refreshes the sets that have points and shows their tabs. A missing or empty set is skipped with
// its tab left as it was; hiding is the task of PunktTabVerbergen.
void frmGraph2D_Gestaltung::PunktSeiteAuffrischen() {
    for (int n = 1; n <= kPunktSets; ++n) {
        const size_t i = static_cast<size_t>(n);
        const ChartSeries* s = Chart().FindSeries(2, n);
        if (!s || s->Count() == 0) continue;
        tabPunkte->setTabText(n - 1, QStringLiteral("P. %1").arg(n));
        tabPunkte->setTabVisible(n - 1, true);
        // The legend box would otherwise write its text back to the chart through textChanged.
        const QSignalBlocker b1(cmbPunktStil[i]), b2(UpDown1_PointSize[i]), b3(txtLegPoints[i]);
        cmbPunktStil[i]->setCurrentIndex(SymbolEintrag(s->symbolShape));
        // Setting the text also clears the modified flag, so Close leaves this size alone until
        // the user types.
        UpDown1_PointSize[i]->setText(QString::number(s->symbolSize));
        txtLegPoints[i]->setText(ToQ(Chart().SeriesLabel(2, n)));
        lblNumPoints[i]->setText(QString::number(s->Count()));
        Malen(cmdPunktFarbe[i], s->symbolColor);
    }
}

// Copies the points of the selected curve as text with the decimal sign of the user's locale, a
// comma in a German one. A sign outside Latin-1 turns into 0, and the point is used instead.
void frmGraph2D_Gestaltung::cmdClipboard_Click() {
    const int n = SlotAusTitel(FromQ(tabKurven->tabText(tabKurven->currentIndex())));
    if (n < 1) return;
    const char dezimal = QLocale().decimalPoint().at(0).toLatin1();
    QGuiApplication::clipboard()->setText(
        ToQ(KurvenZwischenablage(Chart().Series(1, n), dezimal ? dezimal : '.')));
}

// Writes the selected curve to an X-Y file, with the current X-Y file name and folder offered in
// the dialog. Without a slot number in the tab title nothing happens.
void frmGraph2D_Gestaltung::cmdSaveCurveAsXY_Click() {
    const int n = SlotAusTitel(FromQ(tabKurven->tabText(tabKurven->currentIndex())));
    if (n < 1) return;
    FileDialogRequest r;
    r.fileName = s_.xy.sXYDatei;
    r.folder = s_.proj.sXYVerz;
    r.title = "save curve as *.XY";
    r.helpTopic = 40610;
    r.defaultExt = ".XY";
    r.filter = "X-Y data (*.XY)|*.XY";
    r.save = true;
    r.confirmOverwrite = false;  // the question below is the only one
    std::string path;
    if (!s_.ui.files->Choose(r, path) || path.empty()) return;
    // This runs before the overwrite question, so the chosen path is passed on even if the answer
    // is then No.
    MerkeXYDatei(s_, path);
    // Any answer but Yes leaves the existing file untouched.
    if (FileExists(s_, path) != kFalse &&
        s_.ui.msg->Box("such a file already exists\r\nOverwright?", kTitleWarning, MsgIcon::Question,
                       MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // A failed write is reported with the path, so the user does not take the curve for saved.
    if (!WriteTextFileAtomic(path, KurvenXYText(s_, Chart().Series(1, n))))
        s_.ui.msg->SubError("cmdSaveCurveAsXY_Click", "The file could not be written: " + path);
}

}  // namespace mixtherm
