// Page 4 of the design window: the text of the header, the footer or an axis title, with its
// position, background, frame, font and colour, and the orientation of the Y axis's title and numbers.
#include <QHBoxLayout>

#include "app/diagram/GestaltungRahmen.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraph2D_GestaltungHilfe.h"

namespace mixtherm {

// Edits one text of the chart at a time: header, footer or an axis title, named by iSchriftZiel_.
// TextSeiteVorbereiten picks the target and loads its values into the controls that BaueSeiteText
// has built; from then on each handler writes to whatever iSchriftZiel_ names. The typed text goes
// through SchriftGeaendert, the font through SchriftFont. A target for which ZielText returns null
// has no position, background or frame of its own, and those handlers then change nothing.
void frmGraph2D_Gestaltung::BaueSeiteText() {
    fraSchrift = Named(new QGroupBox(QStringLiteral(" Header text"), this), "fraSchrift");
    auto* l = new QGridLayout(fraSchrift);
    schrift = Named(new QPlainTextEdit(fraSchrift), "schrift");
    // Room for three lines plus 12 pixels: a line spacing of 16 gives a height of 60.
    schrift->setFixedHeight(schrift->fontMetrics().lineSpacing() * 3 + 12);
    schrift->setMinimumWidth(420);
    // Sends the edit's events, key presses among them, through this window's eventFilter() before
    // the edit sees them.
    schrift->installEventFilter(this);
    l->addWidget(schrift, 0, 0, 1, 3);
    fraTextShift = Named(new QGroupBox(QStringLiteral("Text position"), fraSchrift), "fraTextShift");
    auto* tl = new QHBoxLayout(fraTextShift);
    HScroll1 = gestaltung::Balken(fraTextShift, "HScroll1", Qt::Horizontal, 0, 800, 3);
    VScroll1 = gestaltung::Balken(fraTextShift, "VScroll1", Qt::Vertical, 0, 800, 3);
    tl->addWidget(HScroll1);
    tl->addWidget(VScroll1);
    l->addWidget(fraTextShift, 1, 0, 2, 1);
    cmdSchriftHFarbe = gestaltung::Knopf(fraSchrift, "cmdSchriftHFarbe", "");
    cmdSchriftHFarbe->setFixedWidth(40);
    // The label has no member of its own; TextSeiteVorbereiten finds it by the name "Label60" and
    // uses the result without a null check, so the name must match there.
    auto* farbLabel = Named(gestaltung::Text(fraSchrift, "backgr. color"), "Label60");
    chkTextFrame = gestaltung::Kasten(fraSchrift, "chkTextFrame", "framed");
    cmdFont = gestaltung::Knopf(fraSchrift, "cmdFont", "Font/Color");
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(cmdSchriftHFarbe, 0, 0);
    knoepfe->addWidget(farbLabel, 0, 1);
    knoepfe->addWidget(chkTextFrame, 1, 0, 1, 2);
    knoepfe->addWidget(cmdFont, 2, 0, 1, 2);
    l->addLayout(knoepfe, 1, 1);
    fraYText = Named(new QGroupBox(QStringLiteral("Y-axis text"), fraSchrift), "fraYText");
    fraYZiff = Named(new QGroupBox(QStringLiteral("Y digits"), fraSchrift), "fraYZiff");
    auto* yl = new QVBoxLayout(fraYText);
    auto* zl = new QVBoxLayout(fraYZiff);
    optOrientYAxText[0] = gestaltung::Option(fraYText, "optOrientYAxText", 0, "horiz. top");
    optOrientYAxText[1] = gestaltung::Option(fraYText, "optOrientYAxText", 1, "vertical");
    optOrientYAxZiff[0] = gestaltung::Option(fraYZiff, "optOrientYAxZiff", 0, "horizontal");
    optOrientYAxZiff[1] = gestaltung::Option(fraYZiff, "optOrientYAxZiff", 1, "vertical");
    for (int i = 0; i < 2; ++i) {
        yl->addWidget(optOrientYAxText[static_cast<size_t>(i)]);
        zl->addWidget(optOrientYAxZiff[static_cast<size_t>(i)]);
        // Codes 1 horizontal, 2 vertical; they act on the Y axis whatever the text edited.
        connect(optOrientYAxText[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            // Choosing one button also toggles the other one off; the test on an drops that second
            // signal. Choosing "vertical" has i = 1 and stores 2.
            if (an) Aendere([i](ChartModel& c) { c.yAxis.titleOrientation = i + 1; });
        });
        connect(optOrientYAxZiff[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Aendere([i](ChartModel& c) { c.yAxis.numberOrientation = i + 1; });
        });
    }
    l->addWidget(fraYText, 1, 2);
    gestaltung::Gruppe(this, optOrientYAxText);
    gestaltung::Gruppe(this, optOrientYAxZiff);
    l->addWidget(fraYZiff, 2, 2);
    cmdSchriftFertig = gestaltung::Knopf(fraSchrift, "cmdSchriftFertig", "Close");
    l->addWidget(cmdSchriftFertig, 3, 2);

    connect(schrift, &QPlainTextEdit::textChanged, this, [this] { SchriftGeaendert(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Aendere([this, v](ChartModel& c) {
            // Moving the bar ends the automatic placing in this direction alone; autoTop keeps its
            // value until the vertical bar is moved.
            if (ChartText* t = ZielText(c, iSchriftZiel_)) t->autoLeft = false, t->left = v;
        });
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Aendere([this, v](ChartModel& c) {
            if (ChartText* t = ZielText(c, iSchriftZiel_)) t->autoTop = false, t->top = v;
        });
    });
    connect(cmdSchriftHFarbe, &QPushButton::clicked, this, [this] {
        FarbKnopf(cmdSchriftHFarbe, cmdSchriftHFarbe->property("farbe").toInt(), [this](int32_t c) {
            // The target is looked up when the colour arrives, not when the button is connected,
            // as one button serves several texts.
            if (ChartText* t = ZielText(Chart(), iSchriftZiel_)) t->backColor = c;
        });
    });
    connect(chkTextFrame, &QCheckBox::toggled, this, [this](bool an) {
        Aendere([this, an](ChartModel& c) {
            if (ChartText* t = ZielText(c, iSchriftZiel_)) t->borderWidth = an ? 1 : 0;
        });
    });
    connect(cmdFont, &QPushButton::clicked, this, [this] { SchriftFont(); });
    connect(cmdSchriftFertig, &QPushButton::clicked, this, [this] {
        FormGST_Hide(true);
        if (iSchriftZiel_ == kZielFuss)
            TextSetzen(Chart(), s_.diag, kZielFuss, FromQ(schrift->toPlainText()));
    });
}

// Runs at each change of the text, whether typed or set by TextSeiteVorbereiten, and stores it for
// the current target.
void frmGraph2D_Gestaltung::SchriftGeaendert() {
    // The text handed to the chart separates lines with '\r' and the edit with '\n', so "A\nB" is
    // passed on as "A\rB". TextSeiteVorbereiten converts the other way.
    const std::string text = FromQ(schrift->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('\r')));
    const bool titel = iSchriftZiel_ == kZielKopf || iSchriftZiel_ == kZielFuss;
    // The empty string removes the hint while an axis title is being edited.
    schrift->setToolTip(titel ? QStringLiteral("Add a new line => <Ctrl><Enter>") : QString());
    Aendere([&](ChartModel& c) { TextSetzen(c, s_.diag, iSchriftZiel_, text); });
}

// Lets the user choose size and colour for the target, which is either a ChartText with both of
// its own or an axis with just a font size.
void frmGraph2D_Gestaltung::SchriftFont() {
    ChartModel& c = Chart();
    ChartText* t = ZielText(c, iSchriftZiel_);
    ChartAxis* a = iSchriftZiel_ == kZielXTitel   ? &c.xAxis
                   : iSchriftZiel_ == kZielYTitel ? &c.yAxis
                                                  : nullptr;
    // Must precede the next lines, which read a whenever t is null.
    if (!t && !a) return;
    QFont f(QStringLiteral("Arial"), t ? t->fontSize : a->fontSize);
    // An axis title takes its colour from chartAreaForeColor, which the X and Y titles share; a
    // new colour for one therefore becomes the starting colour for the other.
    int32_t farbe = t ? t->foreColor : c.chartAreaForeColor;
    if (!schriftWahl || !schriftWahl(f, farbe)) return;
    Aendere([&](ChartModel& m) {
        // Falls back to the target's present size when the chosen font has no point size.
        const int groesse = f.pointSize() > 0 ? f.pointSize() : (t ? t->fontSize : a->fontSize);
        if (t) {
            t->fontSize = groesse;
            t->foreColor = farbe;
        } else {
            a->fontSize = groesse;
            m.chartAreaForeColor = farbe;
        }
    });
}

// Switches the page to the given target, enables the controls that apply to it and loads its
// values.
void frmGraph2D_Gestaltung::TextSeiteVorbereiten(int ziel) {
    // Has to be set first: filling the edit below fires textChanged(), and SchriftGeaendert would
    // otherwise write the new text into the previous target.
    iSchriftZiel_ = ziel;
    FormGST_Show(4);
    cmdSchriftFertig->setShortcut(Qt::Key_Escape);
    const bool titel = ziel == kZielKopf || ziel == kZielFuss;
    for (QWidget* w :
         std::initializer_list<QWidget*>{fraTextShift, HScroll1, VScroll1, cmdSchriftHFarbe,
                                         findChild<QLabel*>(QStringLiteral("Label60")), chkTextFrame})
        w->setEnabled(titel);
    // The orientation buttons act on the Y axis, so they are open just while its title is edited.
    fraYText->setEnabled(ziel == kZielYTitel);
    fraYZiff->setEnabled(ziel == kZielYTitel);
    fraSchrift->setTitle(ToQ(TextSeitenTitel(ziel)));
    if (const ChartText* t = ZielText(Chart(), ziel)) {
        // An automatic position stays automatic until the user moves the text.
        const QSignalBlocker bv(VScroll1), bh(HScroll1);
        // The blocked signals also protect the stored position from the bar's range: a top of 900
        // shows as 800 on the bar but stays 900 in the chart.
        VScroll1->setValue(t->top);
        HScroll1->setValue(t->left);
        Malen(cmdSchriftHFarbe, t->backColor);
        chkTextFrame->setChecked(t->borderWidth > 0);
    }
    // Setting the text writes it back to the chart through the change handler, as typing would.
    schrift->setPlainText(ToQ(TextDesZiels(Chart(), ziel)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // With the whole text selected and the focus in the edit, typing replaces the old text at
    // once.
    schrift->selectAll();
    schrift->setFocus();
}

}  // namespace mixtherm
