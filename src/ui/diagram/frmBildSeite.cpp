/*
 * Lets the user choose how a diagram leaves the program, as clipboard image, image file or print,
 * and then carries that out. Preparing the page stores the target in s_.diag, and the format and
 * scaling handlers store their choices beside it. Execute reads them back from there and passes
 * them on with the chart's current size and model. Sizes and margins are not stored: they stay as
 * text in the boxes until a print reads them. The page must be prepared before Execute, because
 * the stored target selects the branch.
 */
#include "ui/diagram/frmBildSeite.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "app/diagram/BildExport.h"
#include "platform/Steuerelemente.h"
#include "platform/chart/Chart2D.h"
#include "platform/chart/ChartExport.h"

namespace mixtherm {

namespace {
// Both helpers convert through UTF-8, so a text passes from one string type to the other and back
// unchanged.
QString Q(const std::string& t) {
    return QString::fromStdString(t);
}
std::string S(const QString& t) {
    return t.toStdString();
}
}  // namespace

// The page keeps references to the state and the chart, so both must outlive it. The widgets
// belong to their Qt parents and go with the page.
frmBildSeite::frmBildSeite(ProgramState& s, Chart2D& chart, QWidget* parent)
    : QWidget(parent, Qt::Tool), s_(s), chart_(chart) {
    setObjectName(QStringLiteral("frmBildSeite"));
    setWindowTitle(QStringLiteral("Diagram Design"));
    auto* aussen = new QVBoxLayout(this);
    fraPrintIt = Named(new QGroupBox(QStringLiteral("Image Print/Save"), this), "fraPrintIt");
    aussen->addWidget(fraPrintIt);
    auto* seite = new QVBoxLayout(fraPrintIt);

    frHinweis = Named(new QGroupBox(QStringLiteral(" Tip "), fraPrintIt), "frHinweis");
    Label33 = Named(new QLabel(frHinweis), "Label33");
    Label33->setWordWrap(true);
    (new QVBoxLayout(frHinweis))->addWidget(Label33);
    seite->addWidget(frHinweis);

    frGraphFormat = Named(new QGroupBox(fraPrintIt), "frGraphFormat");
    auto* fl = new QHBoxLayout(frGraphFormat);
    fl->addWidget(new QLabel(QStringLiteral("Image Format "), frGraphFormat));
    cmbGraphFormat = Named(new QComboBox(frGraphFormat), "cmbGraphFormat");
    fl->addWidget(cmbGraphFormat);
    seite->addWidget(frGraphFormat);
    // activated fires on a user's choice, not when code fills the list or sets the index.
    // Refilling the list therefore leaves the stored format alone.
    connect(cmbGraphFormat, &QComboBox::activated, this, [this] { cmbGraphFormat_Click(); });

    frPrintScaling = Named(new QGroupBox(QStringLiteral("Scaling methods   "), fraPrintIt), "frPrintScaling");
    auto* sl = new QGridLayout(frPrintScaling);
    // The two buttons share a parent, which is enough for Qt to make them exclude each other.
    optSM3 = Named(new QRadioButton(QStringLiteral("Given height"), frPrintScaling), "optSM_3");
    optSM4 = Named(new QRadioButton(QStringLiteral("Given width"), frPrintScaling), "optSM_4");
    lblHeight = new QLabel(QStringLiteral("height ="), frPrintScaling);
    lblWidth = new QLabel(QStringLiteral("width ="), frPrintScaling);
    txtHeight_in_cm = Named(new QLineEdit(QStringLiteral("10"), frPrintScaling), "txtHeight_in_cm");
    txtWidth_in_cm = Named(new QLineEdit(QStringLiteral("15"), frPrintScaling), "txtWidth_in_cm");
    sl->addWidget(optSM3, 0, 0);
    sl->addWidget(lblHeight, 0, 1);
    sl->addWidget(txtHeight_in_cm, 0, 2);
    sl->addWidget(new QLabel(QStringLiteral("cm"), frPrintScaling), 0, 3);
    sl->addWidget(optSM4, 1, 0);
    sl->addWidget(lblWidth, 1, 1);
    sl->addWidget(txtWidth_in_cm, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("cm"), frPrintScaling), 1, 3);
    seite->addWidget(frPrintScaling);
    connect(optSM3, &QRadioButton::clicked, this, [this] { optSM_Click(3); });
    connect(optSM4, &QRadioButton::clicked, this, [this] { optSM_Click(4); });

    frPrintPos = Named(new QGroupBox(QStringLiteral("Position"), fraPrintIt), "frPrintPos");
    auto* pl = new QGridLayout(frPrintPos);
    txtTop_in_cm = Named(new QLineEdit(QStringLiteral("3"), frPrintPos), "txtTop_in_cm");
    txtLeft_in_cm = Named(new QLineEdit(QStringLiteral("3.5"), frPrintPos), "txtLeft_in_cm");
    pl->addWidget(new QLabel(QStringLiteral("border bop ="), frPrintPos), 0, 0);
    pl->addWidget(txtTop_in_cm, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("cm"), frPrintPos), 0, 2);
    pl->addWidget(new QLabel(QStringLiteral("left border ="), frPrintPos), 1, 0);
    pl->addWidget(txtLeft_in_cm, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("cm"), frPrintPos), 1, 2);
    seite->addWidget(frPrintPos);

    auto* knoepfe = new QHBoxLayout;
    cmdPrint = Named(new QPushButton(QStringLiteral("Execute"), fraPrintIt), "cmdPrint");
    cmdPrint_Esc = Named(new QPushButton(QStringLiteral("Cancel"), fraPrintIt), "cmdPrint_Esc");
    cmdPrint->setDefault(true);
    knoepfe->addWidget(cmdPrint);
    knoepfe->addWidget(cmdPrint_Esc);
    seite->addLayout(knoepfe);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // Cancel merely hides the page: a format or scaling already chosen stays in s_.diag, and the
    // boxes keep their text.
    connect(cmdPrint_Esc, &QPushButton::clicked, this, [this] { hide(); });

    // Initial values as the diagram window loads: width given.
    optSM4->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. Without it the stored
    // scaling would not match the button and both boxes would be enabled.
    optSM_Click(4);

    // The dialog works on the caller's printer, so the settings arrive there. False means
    // cancelled and ends the print.
    druckerWahl = [this](QPrinter& p) {
        QPrintDialog dlg(&p, this);
        return dlg.exec() == QDialog::Accepted;
    };
}

void frmBildSeite::Vorbereiten(int16_t iBildZiel) {
    const BildSeite seite = BildSeiteFuer(iBildZiel);
    s_.diag.iBildZiel = iBildZiel;
    fraPrintIt->setTitle(Q(seite.caption));
    // Emptied first, since the page is reused and the entry count goes into the format lookup.
    cmbGraphFormat->clear();
    for (const std::string& f : seite.formate) cmbGraphFormat->addItem(Q(f));
    Label33->setText(Q(seite.hinweis));
    frHinweis->setVisible(seite.formatSichtbar);
    frGraphFormat->setVisible(seite.formatSichtbar);
    frPrintScaling->setVisible(seite.druckSichtbar);
    frPrintPos->setVisible(seite.druckSichtbar);
    cmdPrint->setText(Q(seite.ausfuehren));
    // A negative preselection leaves the stored format as it was.
    if (seite.vorwahl >= 0) {
        cmbGraphFormat->setCurrentIndex(seite.vorwahl);
        cmbGraphFormat_Click();  // the preselection sets the format as a choice does
    }
    // Comes after the preselection, so that for the printer the bitmap format wins.
    if (iBildZiel == kBildZielDrucker) s_.diag.iBildFormat = kBildFormatBitmap;
    show();
}

void frmBildSeite::cmbGraphFormat_Click() {
    const int16_t f = BildFormatAusListe(cmbGraphFormat->count(), cmbGraphFormat->currentIndex());
    // 0 stands for no format from the list, and the earlier one is kept.
    if (f != 0) s_.diag.iBildFormat = f;
}

// Index 3 means given height, any other value given width. With 4, hoehe is false: the width
// scaling is stored, the width box enabled and the height box greyed.
void frmBildSeite::optSM_Click(int index) {
    const bool hoehe = index == 3;
    s_.diag.iDruckSkalierung = hoehe ? kDruckHoeheVorgabe : kDruckBreiteVorgabe;
    lblHeight->setEnabled(hoehe);
    txtHeight_in_cm->setEnabled(hoehe);
    lblWidth->setEnabled(!hoehe);
    txtWidth_in_cm->setEnabled(!hoehe);
}

void frmBildSeite::cmdPrint_Click() {
    // Hidden before any file or print dialog opens; it stays hidden when that dialog is cancelled.
    hide();
    const QSize groesse = chart_.size();
    const ChartModel& chart = chart_.Model();
    switch (s_.diag.iBildZiel) {
        case kBildZielZwischenablage:
            ChartZwischenablage(chart, groesse, s_.diag.iBildFormat);
            break;
        case kBildZielDatei: {
            std::string path;
            // A cancelled dialog or an empty path ends quietly; an error is shown just for a
            // failed write.
            if (!s_.ui.files->Choose(BildDateiDialog(s_.diag.iBildFormat), path) || path.empty()) return;
            if (!ChartBildDatei(chart, groesse, path, s_.diag.iBildFormat))
                s_.ui.msg->Error(BildSchreibFehler(path));
            break;
        }
        case kBildZielDrucker: {
            QPrinter printer(QPrinter::HighResolution);
            // An empty function is tested first, because calling it would throw.
            if (!druckerWahl || !druckerWahl(printer)) return;
            // Twips per printer pixel: 1440 twips make an inch.
            const float tx = 1440.0f / static_cast<float>(printer.logicalDpiX());
            // Read after the printer is chosen, as the dialog can change the resolution, and per
            // axis, as the two may differ. At 600 dpi the factor is 1440 / 600 = 2.4 twips per
            // pixel.
            const float ty = 1440.0f / static_cast<float>(printer.logicalDpiY());
            // Both height and width are passed as typed, the greyed one too; the scaling mode goes
            // along to tell them apart.
            const DruckAuftrag a = DruckAuftragFuer(
                s_.diag.iBildFormat, s_.diag.iDruckSkalierung, S(txtTop_in_cm->text()),
                S(txtLeft_in_cm->text()), S(txtHeight_in_cm->text()), S(txtWidth_in_cm->text()), tx, ty);
            ChartDrucken(chart, groesse, printer, a);
            break;
        }
        default:
            break;
    }
}

}  // namespace mixtherm
