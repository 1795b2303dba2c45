/*
 * Runs the log window: each button passes its click to the logic object, and Zeigen then copies
 * the logic's view into the widgets, which keep no state of their own. Text the logic hands back,
 * from cmdOpenNew or on closing, goes to the clipboard. The close button, Escape and the title
 * bar's close box all end in closeEvent.
 */
#include "ui/distillation/frmDistProtokoll.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/FensterImBild.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {
QPushButton* Knopf(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

frmDistProtokoll::frmDistProtokoll(ProgramState& s, QWidget* quelle, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(s),
      quelle_(quelle),
      logik_(s, [this] {
          // The pointer turns null once the opener is destroyed, and the cast also yields null for
          // a widget that is no ProtokollQuelle; in both cases nothing is released.
          if (auto* q = dynamic_cast<ProtokollQuelle*>(quelle_.data())) q->ProtokollFreigeben();
      }) {
    setWindowTitle(QStringLiteral(" Write Excel result log"));
    auto* layout = new QVBoxLayout(this);
    fraProtokoll = new QGroupBox(QStringLiteral("... as EXCEL compat. file and on clipboard"), this);
    fraProtokoll->setObjectName(QStringLiteral("fraProtokoll"));
    auto* fra = new QVBoxLayout(fraProtokoll);
    auto* datei = new QHBoxLayout;
    Label16 = new QLabel(QStringLiteral("File open: "), fraProtokoll);
    Label16->setObjectName(QStringLiteral("Label16"));
    lblProtText2 = new QLabel(fraProtokoll);
    lblProtText2->setObjectName(QStringLiteral("lblProtText2"));
    datei->addWidget(Label16);
    datei->addWidget(lblProtText2, 1);
    fra->addLayout(datei);
    cmdProtokoll = Knopf(fraProtokoll, "cmdProtokoll", QStringLiteral("write the log"));
    cmdProtokoll->setToolTip(
        QStringLiteral(" ... log current results of calculation to CSV-file and to the clipboard) "));
    // It starts without a caption because Zeigen sets the text from the logic's view.
    cmdOpenNew = Knopf(fraProtokoll, "cmdOpenNew", QString());
    cmdOpenNew->setToolTip(QStringLiteral(
        " the clipboard formatting is Excel-compatible; ATTENTION: The old clipboard content is deleted "));
    fra->addWidget(cmdProtokoll);
    fra->addWidget(cmdOpenNew);
    layout->addWidget(fraProtokoll);
    Label1 = new QLabel(QStringLiteral("delimiter character for CSV file => Options"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    cmdClose = Knopf(this, "cmdClose", QStringLiteral("Close <Esc>"));
    layout->addWidget(cmdClose);

    connect(cmdProtokoll, &QPushButton::clicked, this, [this] {
        logik_.cmdProtokoll_Click();
        Zeigen();
    });
    connect(cmdOpenNew, &QPushButton::clicked, this, [this] {
        InZwischenablage(logik_.cmdOpenNew_Click());
        Zeigen();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // This has to run before Zeigen below, which reads the view.
    logik_.Form_Load();
    // The log belongs to the window that opened it: it lies in front of it, kept above the others with the
    // batch window.
    if (quelle) WerkzeugVorDemBesitzer(this, quelle);
    HilfeWieBeim(this, quelle);
    AnGemerkteLage(this,
                   QPoint(TwipsToPixels(s_.win.iDistProtokollLeft), TwipsToPixels(s_.win.iDistProtokollTop)));
    Zeigen();
}

void frmDistProtokoll::Zeigen() {
    // The logic's text can hold CR LF pairs; the button gets a plain LF for each line break.
    cmdOpenNew->setText(ToQ(logik_.v.cmdOpenNewText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cmdOpenNew->setEnabled(logik_.v.cmdOpenNewAktiv);
    lblProtText2->setText(ToQ(logik_.v.lblProtText2));
}

void frmDistProtokoll::InZwischenablage(const std::optional<std::string>& text) {
    // Without a value the clipboard keeps its content; a present but empty text would still
    // replace it.
    if (text) QApplication::clipboard()->setText(ToQ(*text));
}

void frmDistProtokoll::closeEvent(QCloseEvent* e) {
    // The constructor turns twips into pixels to place the window, so the position goes back to
    // the logic in twips. Closing can also yield text for the clipboard, and it is never refused
    // here.
    InZwischenablage(logik_.Form_QueryUnload(PixelsToTwips(GemerkteLage(this).x()),
                                             PixelsToTwips(GemerkteLage(this).y())));
    e->accept();
}

void frmDistProtokoll::keyPressEvent(QKeyEvent* e) {
    // A plain QWidget does not close on Escape by itself as a QDialog does.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace mixtherm
