// Page 5 of the design window: the diagram to the clipboard, to an image file or to the printer. The
// image menu of the diagram window prepares the page for the way of output; "Execute" hands the
// values to the chart's output operations.
#include <QHBoxLayout>
#include <QPrinter>

#include "app/diagram/BildExport.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "platform/chart/ChartExport.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmGraph2D_GestaltungHilfe.h"

namespace mixtherm {

void frmGraph2D_Gestaltung::BaueSeiteBild() {
    fraPrintIt = Named(new QGroupBox(QStringLiteral("Image Print/Save"), this), "fraPrintIt");
    auto* seite = new QVBoxLayout(fraPrintIt);

    frHinweis = Named(new QGroupBox(QStringLiteral(" Tip "), fraPrintIt), "frHinweis");
    Label33 = Named(new QLabel(frHinweis), "Label33");
    Label33->setWordWrap(true);
    (new QVBoxLayout(frHinweis))->addWidget(Label33);
    seite->addWidget(frHinweis);

    frGraphFormat = Named(new QGroupBox(fraPrintIt), "frGraphFormat");
    auto* fl = new QHBoxLayout(frGraphFormat);
    fl->addWidget(gestaltung::Text(frGraphFormat, "Image Format "));
    cmbGraphFormat = Named(new QComboBox(frGraphFormat), "cmbGraphFormat");
    fl->addWidget(cmbGraphFormat);
    seite->addWidget(frGraphFormat);
    connect(cmbGraphFormat, &QComboBox::activated, this, [this] { cmbGraphFormat_Click(); });

    frPrintScaling = Named(new QGroupBox(QStringLiteral("Scaling methods   "), fraPrintIt), "frPrintScaling");
    auto* sl = new QGridLayout(frPrintScaling);
    optSM3 = Named(new QRadioButton(QStringLiteral("Given height"), frPrintScaling), "optSM_3");
    optSM4 = Named(new QRadioButton(QStringLiteral("Given width"), frPrintScaling), "optSM_4");
    lblHeight = gestaltung::Text(frPrintScaling, "height =");
    lblWidth = gestaltung::Text(frPrintScaling, "width =");
    txtHeight_in_cm = Named(new QLineEdit(QStringLiteral("10"), frPrintScaling), "txtHeight_in_cm");
    txtWidth_in_cm = Named(new QLineEdit(QStringLiteral("15"), frPrintScaling), "txtWidth_in_cm");
    sl->addWidget(optSM3, 0, 0);
    sl->addWidget(lblHeight, 0, 1);
    sl->addWidget(txtHeight_in_cm, 0, 2);
    sl->addWidget(gestaltung::Text(frPrintScaling, "cm"), 0, 3);
    sl->addWidget(optSM4, 1, 0);
    sl->addWidget(lblWidth, 1, 1);
    sl->addWidget(txtWidth_in_cm, 1, 2);
    sl->addWidget(gestaltung::Text(frPrintScaling, "cm"), 1, 3);
    seite->addWidget(frPrintScaling);
    // The pair is made exclusive by a button group of its own, owned by the window.
    gestaltung::Gruppe(this, std::array<QRadioButton*, 2>{optSM3, optSM4});
    // Qt does not emit clicked for setChecked, so code that checks one of these buttons has to
    // call optSM_Click itself to set the scaling and the enabled boxes.
    connect(optSM3, &QRadioButton::clicked, this, [this] { optSM_Click(3); });
    connect(optSM4, &QRadioButton::clicked, this, [this] { optSM_Click(4); });

    frPrintPos = Named(new QGroupBox(QStringLiteral("Position"), fraPrintIt), "frPrintPos");
    auto* pl = new QGridLayout(frPrintPos);
    txtTop_in_cm = Named(new QLineEdit(QStringLiteral("3"), frPrintPos), "txtTop_in_cm");
    txtLeft_in_cm = Named(new QLineEdit(QStringLiteral("3.5"), frPrintPos), "txtLeft_in_cm");
    pl->addWidget(gestaltung::Text(frPrintPos, "border bop ="), 0, 0);
    pl->addWidget(txtTop_in_cm, 0, 1);
    pl->addWidget(gestaltung::Text(frPrintPos, "cm"), 0, 2);
    pl->addWidget(gestaltung::Text(frPrintPos, "left border ="), 1, 0);
    pl->addWidget(txtLeft_in_cm, 1, 1);
    pl->addWidget(gestaltung::Text(frPrintPos, "cm"), 1, 2);
    seite->addWidget(frPrintPos);
    // Taken by "Execute" on the way to the printer.
    const std::array<ZahlBox, 4> masse = DruckMassBoxen();
    // The loop pairs boxes and declarations by index, so this order has to stay that of
    // DruckMassBoxen: swapping two entries here would give a box the declaration of another.
    QLineEdit* const boxen[] = {txtTop_in_cm, txtLeft_in_cm, txtHeight_in_cm, txtWidth_in_cm};
    for (size_t i = 0; i < 4; ++i) ZahlBoxErklaeren(boxen[i], masse[i]);

    auto* knoepfe = new QHBoxLayout;
    cmdPrint = Named(new QPushButton(QStringLiteral("Execute"), fraPrintIt), "cmdPrint");
    cmdPrint_Esc = gestaltung::Knopf(fraPrintIt, "cmdPrint_Esc", "Cancel");
    knoepfe->addWidget(cmdPrint);
    knoepfe->addWidget(cmdPrint_Esc);
    seite->addLayout(knoepfe);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // Cancel hides the page without copying bild_ into s_.diag. The format and scaling chosen so
    // far stay in bild_.
    connect(cmdPrint_Esc, &QPushButton::clicked, this, [this] { FormGST_Hide(true); });
}

// Sets the page up for one target and shows it. BildSeiteFuer supplies the texts, the format list
// and which frames are visible, so the three targets share one set of widgets. The target waits in
// bild_.ziel and reaches s_.diag at Execute.
void frmGraph2D_Gestaltung::BildSeiteVorbereiten(int16_t iBildZiel) {
    const BildSeite seite = BildSeiteFuer(iBildZiel);
    bild_.ziel = iBildZiel;
    fraPrintIt->setTitle(ToQ(seite.caption));
    // The list is emptied first because its length counts later: cmbGraphFormat_Click hands the
    // number of entries to BildFormatAusListe together with the chosen row.
    cmbGraphFormat->clear();
    for (const std::string& f : seite.formate) cmbGraphFormat->addItem(ToQ(f));
    Label33->setText(ToQ(seite.hinweis));
    frHinweis->setVisible(seite.formatSichtbar);
    frGraphFormat->setVisible(seite.formatSichtbar);
    frPrintScaling->setVisible(seite.druckSichtbar);
    frPrintPos->setVisible(seite.druckSichtbar);
    cmdPrint->setText(ToQ(seite.ausfuehren));
    // A negative preselection skips this block, and bild_.format then keeps its earlier value. The
    // direct call below is needed because activated is emitted for a user's choice and not for
    // setCurrentIndex.
    if (seite.vorwahl >= 0) {
        cmbGraphFormat->setCurrentIndex(seite.vorwahl);
        cmbGraphFormat_Click();  // the preselection sets the format as a choice does
    }
    // The printer gets a fixed format. This stands after the preselection so that it wins over
    // whatever the list has set.
    if (iBildZiel == kBildZielDrucker) bild_.format = kBildFormatBitmap;
    FormGST_Show(5);
    cmdPrint_Esc->setShortcut(Qt::Key_Escape);
    // As the default button of a dialog, Execute answers Enter, while the shortcut above lets
    // Escape press Cancel.
    cmdPrint->setDefault(true);
}

// Turns the row of the list into a format code. The row alone is not enough, since the list
// differs by target, so the entry count goes along. A result of 0 means no format, and the last
// valid one stays in bild_.format.
void frmGraph2D_Gestaltung::cmbGraphFormat_Click() {
    const int16_t f = BildFormatAusListe(cmbGraphFormat->count(), cmbGraphFormat->currentIndex());
    if (f != 0) bild_.format = f;
}

// Index 3 means a given height, and any other index a given width. The label and box of the other
// side are disabled, in step with cmdPrint_Click, which reads the box that belongs to
// bild_.skalierung.
void frmGraph2D_Gestaltung::optSM_Click(int index) {
    const bool hoehe = index == 3;
    bild_.skalierung = hoehe ? kDruckHoeheVorgabe : kDruckBreiteVorgabe;
    lblHeight->setEnabled(hoehe);
    txtHeight_in_cm->setEnabled(hoehe);
    lblWidth->setEnabled(!hoehe);
    txtWidth_in_cm->setEnabled(!hoehe);
}

void frmGraph2D_Gestaltung::cmdPrint_Click() {
    // The borders and the side the scaling method gives; the page stays open on a refusal. The printout
    // uses the values taken, the disabled side none.
    double oben = 0, links = 0, mass = 0;
    // The boxes are read for the printer alone, so a bad number in them cannot hold up the
    // clipboard or a file.
    if (bild_.ziel == kBildZielDrucker) {
        // One side is enough for the printout. With "Given height" the height box is read, and an
        // unreadable width does not matter.
        QLineEdit* seite = bild_.skalierung == kDruckHoeheVorgabe ? txtHeight_in_cm : txtWidth_in_cm;
        if (!ZahlenNehmen({{txtTop_in_cm, &oben}, {txtLeft_in_cm, &links}, {seite, &mass}}, *s_.ui.msg))
            return;
    }
    // The page's way, format and scaling are taken now.
    s_.diag.iBildZiel = bild_.ziel;
    s_.diag.iBildFormat = bild_.format;
    s_.diag.iDruckSkalierung = bild_.skalierung;
    // The page is hidden before the output starts, so a cancelled file or printer dialog does not
    // bring it back.
    FormGST_Hide(true);
    // The output operations get the on-screen size of the chart widget along with the model.
    const QSize groesse = graph_.Chart2D1->size();
    const ChartModel& chart = Chart();
    switch (s_.diag.iBildZiel) {
        case kBildZielZwischenablage:
            ChartZwischenablage(chart, groesse, s_.diag.iBildFormat);
            break;
        case kBildZielDatei: {
            std::string path;
            // A cancelled dialog and an empty path both end here without a message.
            if (!s_.ui.files->Choose(BildDateiDialog(s_.diag.iBildFormat), path) || path.empty()) return;
            // Unlike the printer, a file that was not written is worth a word: the user would look for it.
            if (!ChartBildDatei(chart, groesse, path, s_.diag.iBildFormat))
                s_.ui.msg->Error(BildSchreibFehler(path));
            break;
        }
        case kBildZielDrucker: {
            QPrinter printer(QPrinter::HighResolution);
            // The choice is a callable set from outside; if none is set or it returns false,
            // nothing is printed. It has to come before the resolution is read, because choosing
            // another printer can change the dots per inch.
            if (!druckerWahl || !druckerWahl(printer)) return;
            // Twips per printer pixel: 1440 twips make an inch.
            const float tx = 1440.0f / static_cast<float>(printer.logicalDpiX());
            // Worked out separately from the horizontal value, as the two resolutions may differ.
            // At 600 dots per inch a pixel is 1440 / 600 = 2.4 twips, at 1200 it is 1.2.
            const float ty = 1440.0f / static_cast<float>(printer.logicalDpiY());
            // mass holds the height or the width, and iDruckSkalierung tells which of the two it
            // is, so both have to be passed together.
            const DruckAuftrag a =
                DruckAuftragFuer(s_.diag.iBildFormat, s_.diag.iDruckSkalierung, oben, links, mass, tx, ty);
            ChartDrucken(chart, groesse, printer, a);
            break;
        }
        default:
            break;
    }
}

}  // namespace mixtherm
