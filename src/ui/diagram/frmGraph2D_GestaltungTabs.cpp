// Page 1 of the design window: the tab control and its tabs for grid, frame, colour patterns, borders,
// legend and curve labels (the range, scaling, origin, numbering, log and text tabs are in
// frmGraph2D_GestaltungBereich.cpp).
#include <QFontDialog>
#include <QHBoxLayout>

#include "app/diagram/GestaltungRahmen.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraph2D_GestaltungHilfe.h"

namespace mixtherm {

// Builds the page of tabs on which the user sets a chart's look, and passes each choice on to the
// chart as it is made. BaueSeiteTabs calls one builder per tab, hands the widgets they return to
// the tab control and adds the Close button. The builders create the controls and connect them to
// lambdas that edit the ChartModel, largely through Aendere or FarbKnopf; several choices are also
// kept in s_.diag, and the two must stay in step. Muster and LegendeSchalten set controls of other
// tabs too, so the controls they touch must exist before either runs.
void frmGraph2D_Gestaltung::BaueSeiteTabs() {
    fraTabs = Named(new QGroupBox(this), "fraTabs");
    auto* l = new QVBoxLayout(fraTabs);
    tabDesign = Named(new QTabWidget(fraTabs), "tabDesign");
    // The order here is the order of the tabs on screen. Calls inside a braced list run from left
    // to right, so the pages are also built in that order.
    const std::pair<QWidget*, const char*> tabs[] = {{BaueTabGitter(), "Grid"},
                                                     {BaueTabRahmen(), "Frame"},
                                                     {BaueTabMuster(), "Design-patterns"},
                                                     {BaueTabRaender(), "Borders"},
                                                     {BaueTabLegende(), "Legend"},
                                                     {BaueTabBereich(), "Coord. range"},
                                                     {BaueTabSkalierung(), "Scaling"},
                                                     {BaueTabUrsprung(), "Origin of axes"},
                                                     {BaueTabZiffern(), "Numbering of axes"},
                                                     {BaueTabLabel(), "Curve label"},
                                                     {BaueTabLog(), "log <=> linear"},
                                                     {BaueTabKopfFuss(), "Header / Footer"}};
    // The builders shown here return widgets without a parent; addTab() makes the tab control
    // their owner, which then deletes them.
    for (const auto& [w, caption] : tabs) tabDesign->addTab(w, QString::fromUtf8(caption));
    l->addWidget(tabDesign);
    cmdTabs_OK = gestaltung::Knopf(fraTabs, "cmdTabs_OK", "Close");
    l->addWidget(cmdTabs_OK, 0, Qt::AlignRight);
    connect(cmdTabs_OK, &QPushButton::clicked, this, [this] { FormGST_Hide(true); });
}

// Puts the four grid choices in column 0 and the line style beside them. Both groups of buttons
// feed one number, s_.diag.iGitterStil, from which GitterAnwenden sets the chart.
QWidget* frmGraph2D_Gestaltung::BaueTabGitter() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    const char* wahl[] = {"without grid", "Y-Grid only", "X-Grid only", "Full grid"};
    for (int i = 0; i < 4; ++i) {
        opt1Gitter[static_cast<size_t>(i)] = gestaltung::Option(w, "opt1Gitter", i, wahl[i]);
        l->addWidget(opt1Gitter[static_cast<size_t>(i)], i, 0);
        // clicked() comes from the user and not from setChecked(), so showing a stored style in
        // the buttons does not change the chart.
        connect(opt1Gitter[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // The new style is worked out from the old one and the index clicked, because the line
            // style shares the same number. It must be stored before Aendere, whose lambda reads
            // it back from s_.diag.
            s_.diag.iGitterStil = GitterStilMitWahl(s_.diag.iGitterStil, i);
            Aendere([this](ChartModel& c) { GitterAnwenden(c, s_.diag.iGitterStil); });
        });
    }
    auto* linien = new QGroupBox(w);
    auto* ll = new QVBoxLayout(linien);
    const char* linie[] = {"curve dotted", "solid line"};
    for (int i = 0; i < 2; ++i) {
        opt2Gitter[static_cast<size_t>(i)] = gestaltung::Option(linien, "opt2Gitter", i, linie[i]);
        ll->addWidget(opt2Gitter[static_cast<size_t>(i)]);
        connect(opt2Gitter[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            s_.diag.iGitterStil = GitterStilMitLinie(s_.diag.iGitterStil, i);
            Aendere([this](ChartModel& c) { GitterAnwenden(c, s_.diag.iGitterStil); });
        });
    }
    // Spans rows 0 to 2 and so leaves row 3 of column 1 free for the colour button.
    l->addWidget(linien, 0, 1, 3, 1);
    gestaltung::Gruppe(this, opt1Gitter);
    gestaltung::Gruppe(this, opt2Gitter);
    cmdGitterFarbe = gestaltung::Knopf(w, "cmdGitterFarbe", "");
    cmdGitterFarbe->setFixedWidth(40);
    l->addWidget(cmdGitterFarbe, 3, 1);
    l->addWidget(gestaltung::Text(w, "Grid Color"), 3, 2);
    connect(cmdGitterFarbe, &QPushButton::clicked, this, [this] {
        // The X axis supplies the present colour for both axes, which works because the callback
        // gives both the same one and keeps it in s_.diag as well.
        FarbKnopf(cmdGitterFarbe, Chart().xAxis.gridColor, [this](int32_t c) {
            Chart().xAxis.gridColor = Chart().yAxis.gridColor = c;
            s_.diag.iGitterFarbe = c;
        });
    });
    return w;
}

QWidget* frmGraph2D_Gestaltung::BaueTabRahmen() {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    chkDiaFrame = gestaltung::Kasten(w, "chkDiaFrame", "diagram framed");
    l->addWidget(chkDiaFrame);
    l->addStretch();
    // toggled() also fires when code changes the tick, so loading a different state into this box
    // runs the handler and writes plotFramed.
    connect(chkDiaFrame, &QCheckBox::toggled, this,
            [this](bool an) { Aendere([an](ChartModel& c) { c.plotFramed = an; }); });
    return w;
}

QWidget* frmGraph2D_Gestaltung::BaueTabMuster() {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* einzeln = new QGroupBox(QStringLiteral("individual design"), w);
    auto* el = new QGridLayout(einzeln);
    cmdRandCol_out = gestaltung::Knopf(einzeln, "cmdRandCol_out", "");
    cmdRandCol_in = gestaltung::Knopf(einzeln, "cmdRandCol_in", "");
    cmdColorPlotArea = gestaltung::Knopf(einzeln, "cmdColorPlotArea", "");
    const std::pair<QPushButton*, const char*> knoepfe[] = {
        {cmdRandCol_out, "Outer Border"}, {cmdRandCol_in, "Inner Border"}, {cmdColorPlotArea, "Plot Area"}};
    int zeile = 0;
    for (const auto& [b, text] : knoepfe) {
        b->setFixedWidth(40);
        el->addWidget(b, zeile, 0);
        el->addWidget(gestaltung::Text(einzeln, text), zeile++, 1);
    }
    el->addWidget(
        gestaltung::Text(einzeln, "legend and curve label colours:\n=> tabs \"Legend\", \"Curve label\""),
        zeile, 0, 1, 2);
    // The present colour is read from the button's own "farbe" property, not from the chart, so
    // the button has to be repainted whenever the colour changes by another route, as Muster does.
    // A button without the property yields 0, which is black.
    connect(cmdRandCol_out, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdRandCol_out, cmdRandCol_out->property("farbe").toInt(),
                  [this](int32_t c) { Chart().sheetColor = s_.diag.iRandColOut = c; });
    });
    connect(cmdRandCol_in, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdRandCol_in, cmdRandCol_in->property("farbe").toInt(), [this](int32_t c) {
            Chart().chartAreaColor = s_.diag.iRandColIn = c;
            // The picker leaves the foreground colour alone; it is copied from the chart so that
            // s_.diag holds the pair that belongs together.
            s_.diag.iRandColInF = Chart().chartAreaForeColor;
        });
    });
    connect(cmdColorPlotArea, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdColorPlotArea, cmdColorPlotArea->property("farbe").toInt(),
                  [this](int32_t c) { Chart().plotAreaColor = s_.diag.iColorPlotArea = c; });
    });
    auto* fertig = new QGroupBox(QStringLiteral("ready made patterns"), w);
    auto* fl = new QGridLayout(fertig);
    cmdFullBlack = gestaltung::Knopf(fertig, "cmdFullBlack", "PA");
    cmdFullWhite = gestaltung::Knopf(fertig, "cmdFullWhite", "PA");
    cmdRandColGrau = gestaltung::Knopf(fertig, "cmdRandColGrau", "PA");
    cmdPlotAreaColGrey = gestaltung::Knopf(fertig, "cmdPlotAreaColGrey", "PA");
    // The row is also the pattern number: Muster casts it to FarbMuster, so a row moved here
    // without the same move in the enum would apply the wrong pattern. Row 2, for example, calls
    // Muster(2).
    const std::pair<QPushButton*, const char*> muster[] = {
        {cmdFullBlack, "Sheet = Black"},
        {cmdFullWhite, "Sheet = White"},
        {cmdRandColGrau, "Chart Border = Gray "},
        {cmdPlotAreaColGrey, "PA light grey standard setting"}};
    zeile = 0;
    for (const auto& [b, text] : muster) {
        b->setFixedWidth(40);
        fl->addWidget(b, zeile, 0);
        fl->addWidget(gestaltung::Text(fertig, text), zeile, 1);
        // Each lambda needs its own copy of the row, since zeile goes on counting and is gone once
        // the builder returns. After the loop zeile is 4, the free row for the note on PA.
        const int m = zeile++;
        connect(b, &QPushButton::clicked, this, [this, m] { Muster(m); });
    }
    fl->addWidget(gestaltung::Text(fertig, "(PA = Plot Area)"), zeile, 1);
    Malen(cmdPlotAreaColGrey, Rgb(240, 240, 240));
    Malen(cmdFullWhite, Rgb(255, 255, 255));
    Malen(cmdFullBlack, 0);
    Malen(cmdRandColGrau, Rgb(255, 255, 255));
    l->addWidget(einzeln);
    l->addWidget(fertig);
    return w;
}

// Applies a ready-made pattern to the chart and to s_.diag, then repaints the colour buttons,
// including those on the legend and grid tabs, so that they show the new colours.
void frmGraph2D_Gestaltung::Muster(int m) {
    MusterFarben f;
    // f is filled inside the lambda and read right after the call, so this relies on Aendere
    // running the function before it returns.
    Aendere([&](ChartModel& c) { f = MusterAnwenden(c, s_.diag, static_cast<FarbMuster>(m)); });
    const std::pair<QPushButton*, int32_t> swatches[] = {
        {cmdColorPlotArea, f.plotArea},  {cmdRandCol_out, f.randAussen}, {cmdRandCol_in, f.randInnen},
        {cmdLegBColor, f.legendeHinten}, {cmdLegFColor, f.legendeText},  {cmdGitterFarbe, f.gitter}};
    // A negative entry leaves its button as it is. The test has to let 0 through, because 0 is
    // black: entries of 0, -1 and 255 paint the first and third button and skip the second.
    for (const auto& [b, farbe] : swatches)
        if (farbe >= 0) Malen(b, farbe);
}

// Offers automatic margins or four bars, one per side. A margin of -1 in the chart stands for
// automatic, and a bar writes its value over it.
QWidget* frmGraph2D_Gestaltung::BaueTabRaender() {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    chkAutoRand = gestaltung::Kasten(w, "chkAutoRand", "Borders automatically");
    l->addWidget(chkAutoRand);
    frRandBreite = Named(new QGroupBox(QStringLiteral("Change Width"), w), "frRandBreite");
    auto* gl = new QGridLayout(frRandBreite);
    scrHL = gestaltung::Balken(frRandBreite, "scrHL", Qt::Horizontal, 0, 200, 3);
    scrHR = gestaltung::Balken(frRandBreite, "scrHR", Qt::Horizontal, 0, 200, 3);
    scrHO = gestaltung::Balken(frRandBreite, "scrHO", Qt::Horizontal, 0, 100, 3);
    // The bottom bar starts at 30 where the others start at 0, so the user cannot drag the lower
    // margin below 30.
    scrHU = gestaltung::Balken(frRandBreite, "scrHU", Qt::Horizontal, 30, 120, 3);
    const std::pair<QScrollBar*, const char*> balken[] = {{scrHL, "left border width"},
                                                          {scrHR, "right border width"},
                                                          {scrHO, "top border width"},
                                                          {scrHU, "bottom border width"}};
    int zeile = 0;
    for (const auto& [b, text] : balken) {
        gl->addWidget(gestaltung::Text(frRandBreite, text), zeile, 0);
        gl->addWidget(b, zeile++, 1);
    }
    gl->addWidget(gestaltung::Text(frRandBreite, " -   +"), zeile, 1);
    l->addWidget(frRandBreite);
    connect(chkAutoRand, &QCheckBox::toggled, this, [this](bool an) {
        // Disabling the group box disables the bars inside it, which keeps the user from replacing
        // the -1 values while the automatic setting is on.
        frRandBreite->setEnabled(!an);
        // Clearing the tick writes nothing: the margins stay at -1 until a bar is moved. Moving
        // the top bar to 45 then sets marginTop to 45 and leaves the other three automatic.
        if (an)
            Aendere([](ChartModel& c) { c.marginLeft = c.marginRight = c.marginTop = c.marginBottom = -1; });
    });
    connect(scrHL, &QScrollBar::valueChanged, this,
            [this](int v) { Aendere([v](ChartModel& c) { c.marginLeft = v; }); });
    connect(scrHR, &QScrollBar::valueChanged, this,
            [this](int v) { Aendere([v](ChartModel& c) { c.marginRight = v; }); });
    connect(scrHO, &QScrollBar::valueChanged, this,
            [this](int v) { Aendere([v](ChartModel& c) { c.marginTop = v; }); });
    connect(scrHU, &QScrollBar::valueChanged, this,
            [this](int v) { Aendere([v](ChartModel& c) { c.marginBottom = v; }); });
    return w;
}

// Lays out the legend's visibility, orientation, position, frame, colours and font. The first
// three are connected here; LegendeVerbinden connects the rest.
QWidget* frmGraph2D_Gestaltung::BaueTabLegende() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    chkLegend = gestaltung::Kasten(w, "chkLegend", "visible");
    chkLegend->setToolTip(
        QStringLiteral(" The legend is only visible if a legend text exists for at least one curve "));
    l->addWidget(chkLegend, 0, 0);
    // clicked() rather than toggled(), as LegendeSchalten sets this same box itself and must not
    // be called again by doing so.
    connect(chkLegend, &QCheckBox::clicked, this, [this](bool an) { LegendeSchalten(an); });
    auto* orient = new QGroupBox(QStringLiteral("Orientation"), w);
    auto* ol = new QVBoxLayout(orient);
    optLegOrient[0] = gestaltung::Option(orient, "optLegOrient", 0, "horizontal");
    optLegOrient[1] = gestaltung::Option(orient, "optLegOrient", 1, "vertical");
    for (int i = 0; i < 2; ++i) {
        ol->addWidget(optLegOrient[static_cast<size_t>(i)]);
        connect(optLegOrient[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Aendere([i](ChartModel& c) { c.legend.vertical = i == 1; }); });
    }
    l->addWidget(orient, 1, 0);
    gestaltung::Gruppe(this, optLegOrient);
    auto* lage = new QGroupBox(QStringLiteral("Position"), w);
    auto* ll = new QHBoxLayout(lage);
    scrLegH = gestaltung::Balken(lage, "scrLegH", Qt::Horizontal, 0, 1000, 5);
    scrlegV = gestaltung::Balken(lage, "scrlegV", Qt::Vertical, 0, 1000, 5);
    ll->addWidget(scrLegH);
    ll->addWidget(scrlegV);
    l->addWidget(lage, 0, 1, 2, 1);
    connect(scrLegH, &QScrollBar::valueChanged, this, [this](int v) {
        // The range 0 to 1000 given at creation is a first guess; each move fits the upper end to
        // the present width of the chart area. A width of 640 gives 740.
        scrLegH->setMaximum(static_cast<int>(Chart().chartArea.width) + 100);
        Aendere([v](ChartModel& c) {
            // The comparison must come before the assignment, or the two would always be equal.
            // With left at 120, a bar value of 125 marks the position as set, while a value of 120
            // leaves gesetzt as it was.
            if (c.legend.left != v) c.legend.gesetzt = true;
            c.legend.left = v;
        });
    });
    connect(scrlegV, &QScrollBar::valueChanged, this, [this](int v) {
        // The upper end leaves room for the legend itself: an area 600 high and a legend 150 high
        // give 450. max() keeps the limit from going negative when the legend is taller than the
        // area.
        scrlegV->setMaximum(
            std::max(0, static_cast<int>(Chart().chartArea.height - Chart().legendRect.height)));
        Aendere([v](ChartModel& c) {
            if (c.legend.top != v) c.legend.gesetzt = true;
            c.legend.top = v;
        });
    });
    chkLegFrame = gestaltung::Kasten(w, "chkLegFrame", "with frame");
    chkLegTransparent = gestaltung::Kasten(w, "chkLegTransparent", "transparent");
    cmdLegFont = gestaltung::Knopf(w, "cmdLegFont", "Font");
    cmdLegFColor = gestaltung::Knopf(w, "cmdLegFColor", "");
    cmdLegBColor = gestaltung::Knopf(w, "cmdLegBColor", "");
    cmdLegendInfo = gestaltung::Knopf(w, "cmdLegendInfo", "Delete a legend line");
    auto* farben = new QGroupBox(QStringLiteral("Color"), w);
    auto* fl = new QGridLayout(farben);
    fl->addWidget(cmdLegFColor, 0, 0);
    fl->addWidget(gestaltung::Text(farben, "font"), 0, 1);
    fl->addWidget(cmdLegBColor, 1, 0);
    fl->addWidget(gestaltung::Text(farben, "background"), 1, 1);
    fl->addWidget(chkLegTransparent, 2, 0, 1, 2);
    l->addWidget(chkLegFrame, 2, 0);
    l->addWidget(cmdLegFont, 3, 0);
    l->addWidget(farben, 2, 1, 2, 1);
    l->addWidget(cmdLegendInfo, 4, 0);
    auto* hinweis = new QGroupBox(QStringLiteral(" Change legend text "), w);
    auto* hl = new QVBoxLayout(hinweis);
    hl->addWidget(gestaltung::Text(hinweis, "=> design curve"));
    hl->addWidget(gestaltung::Text(hinweis, "=> design points"));
    l->addWidget(hinweis, 4, 1);
    // Has to come after the buttons and boxes are created, since it connects through their member
    // pointers.
    LegendeVerbinden();
    return w;
}

// Connects the legend's frame, transparency, colours, font and line deletion. The colours are kept
// in s_.diag as well as in the chart, so that transparency can be undone.
void frmGraph2D_Gestaltung::LegendeVerbinden() {
    connect(chkLegFrame, &QCheckBox::toggled, this,
            [this](bool an) { Aendere([an](ChartModel& c) { c.legend.borderWidth = an ? 1 : 0; }); });
    connect(chkLegTransparent, &QCheckBox::toggled, this, [this](bool an) {
        // A back colour of -1 means transparent. The real colour survives in s_.diag.iLegBColor:
        // if that is 255, ticking the box writes -1 to the chart and clearing it brings back 255.
        Aendere([this, an](ChartModel& c) { c.legend.backColor = an ? -1 : s_.diag.iLegBColor; });
    });
    connect(cmdLegFColor, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdLegFColor, s_.diag.iLegFColor,
                  [this](int32_t c) { Chart().legend.foreColor = s_.diag.iLegFColor = c; });
    });
    connect(cmdLegBColor, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdLegBColor, s_.diag.iLegBColor,
                  [this](int32_t c) { Chart().legend.backColor = s_.diag.iLegBColor = c; });
    });
    connect(cmdLegFont, &QPushButton::clicked, this, [this] {
        QFont f(QStringLiteral("Arial"), Chart().legend.fontSize);
        int32_t farbe = Chart().legend.foreColor;
        // An empty schriftWahl or a false result ends the handler before anything is changed. f
        // and farbe go in with the present values and are read back afterwards.
        if (!schriftWahl || !schriftWahl(f, farbe)) return;
        Aendere([&](ChartModel& c) {
            // QFont::pointSize() is -1 for a font sized in pixels; the old size is then kept.
            c.legend.fontSize = f.pointSize() > 0 ? f.pointSize() : c.legend.fontSize;
            c.legend.foreColor = s_.diag.iLegFColor = farbe;
        });
        Malen(cmdLegFColor, farbe);
    });
    connect(cmdLegendInfo, &QPushButton::clicked, this, [this] {
        // Deleting runs through the menu action, so button and menu share one piece of code. If
        // there is no action of that name, the click does nothing.
        if (QAction* a = graph_.Aktion(QStringLiteral("mnuDelLegendZeile"))) a->trigger();
    });
}

// Switches the legend on or off everywhere it shows: in the chart, in two menu entries, in the
// boxes of chkLegend1 and in the box on the legend tab.
void frmGraph2D_Gestaltung::LegendeSchalten(bool an) {
    Aendere([an](ChartModel& c) { c.legend.visible = an; });
    graph_.SetEnabled("mnuDelLegend", an);
    graph_.SetEnabled("mnuDelLegendZeile", an);
    // All 37 boxes are one switch: each ends in the state clicked.
    for (QCheckBox* b : chkLegend1) {
        // Blocked for the length of one pass, so that setting the box does not run handlers that
        // listen to its toggled() signal.
        const QSignalBlocker block(b);
        b->setChecked(an);
    }
    const QSignalBlocker block(chkLegend);
    chkLegend->setChecked(an);
}

QWidget* frmGraph2D_Gestaltung::BaueTabLabel() {
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    l->addWidget(gestaltung::Text(w, "The label texts are entered on the curve page (Design => Curve)."), 0,
                 0, 1, 3);
    cmdFontLabel = gestaltung::Knopf(w, "cmdFontLabel", "Font/Size");
    chkLabelNotVisible = gestaltung::Kasten(w, "chkLabelNotVisible", "all invisible");
    chkLabelFrame = gestaltung::Kasten(w, "chkLabelFrame", "framed");
    cmdLabelFColor = gestaltung::Knopf(w, "cmdLabelFColor", "");
    cmdLabelBColor = gestaltung::Knopf(w, "cmdLabelBColor", "");
    l->addWidget(cmdFontLabel, 1, 0);
    l->addWidget(chkLabelNotVisible, 2, 0);
    l->addWidget(chkLabelFrame, 3, 0);
    l->addWidget(cmdLabelFColor, 1, 1);
    l->addWidget(gestaltung::Text(w, "text color"), 1, 2);
    l->addWidget(cmdLabelBColor, 2, 1);
    l->addWidget(gestaltung::Text(w, "background color"), 2, 2);
    // Runs one change over the labels 1 to kKurvenSlots within a single Aendere call. The lambdas
    // below hold a copy of alle, because this local is gone by the time a button is clicked. f is
    // captured by reference, so Aendere has to call the function before it returns.
    auto alle = [this](const std::function<void(ChartLabel&)>& f) {
        Aendere([&f](ChartModel& c) {
            for (int n = 1; n <= kKurvenSlots; ++n) f(c.Label(n));
        });
    };
    connect(chkLabelNotVisible, &QCheckBox::clicked, this, [this, alle](bool aus) {
        // The box says "invisible", so its state is inverted for the label and for the menu entry.
        alle([aus](ChartLabel& lb) { lb.visible = !aus; });
        graph_.SetEnabled("mnuDelLabels", !aus);
        // Slots count from 1 as the labels do, so element 0 is not touched. The boxes must have
        // been created before the first click here.
        if (aus)
            for (int n = 1; n <= kKurvenSlots; ++n)
                chkEinzelLabelSichtbar[static_cast<size_t>(n)]->setChecked(false);
    });
    // The chart frames a label from a border of 2 up.
    connect(chkLabelFrame, &QCheckBox::toggled, this,
            [alle](bool an) { alle([an](ChartLabel& lb) { lb.borderWidth = an ? 2 : 0; }); });
    connect(cmdLabelFColor, &QPushButton::clicked, this, [this, alle] {
        FarbKnopf(cmdLabelFColor, cmdLabelFColor->property("farbe").toInt(),
                  [alle](int32_t c) { alle([c](ChartLabel& lb) { lb.foreColor = c; }); });
    });
    connect(cmdLabelBColor, &QPushButton::clicked, this, [this, alle] {
        FarbKnopf(cmdLabelBColor, cmdLabelBColor->property("farbe").toInt(),
                  [alle](int32_t c) { alle([c](ChartLabel& lb) { lb.backColor = c; }); });
    });
    connect(cmdFontLabel, &QPushButton::clicked, this, [this, alle] {
        // Label 1 supplies the starting font and colour for the whole set. The result goes to
        // every slot, so differences between labels in size, bold, italic and text colour are
        // levelled.
        const ChartLabel& eins = Chart().Label(1);
        QFont f(QStringLiteral("Arial"), eins.fontSize);
        f.setBold(eins.bold);
        f.setItalic(eins.italic);
        int32_t farbe = eins.foreColor;
        if (!schriftWahl || !schriftWahl(f, farbe)) return;
        alle([&f, farbe](ChartLabel& lb) {
            // As with the legend font, a size that is not positive is ignored; the other
            // attributes are still taken over.
            if (f.pointSize() > 0) lb.fontSize = f.pointSize();
            lb.bold = f.bold();
            lb.italic = f.italic();
            lb.foreColor = farbe;
        });
    });
    return w;
}

}  // namespace mixtherm
