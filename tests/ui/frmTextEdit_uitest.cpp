// The text window in both layouts and the two reports of the main window, driven by named controls.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/Startlagen.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/shell/frmTextEdit.h"

using namespace mixtherm;

class TextWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { h_ = std::make_unique<test::HauptFenster>(); }
    void cleanup() { h_.reset(); }

    void projectStatusIsModalAndSizedByItsLines() {
        const int infoLeft = S().win.iTextEditInfoLeft;
        QVERIFY(
            test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuProjektInfo")))));
        frmTextEdit* f = Fenster();
        QVERIFY(f);
        QCOMPARE(f->Modus(), int16_t(1));
        QCOMPARE(S().win.iTextEditModus, int16_t(1));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Info Project Status "));
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
        QVERIFY(f->isVisible());
        QVERIFY(!f->txtEditInfo->isVisible());
        QCOMPARE(f->txtEditText->objectName(), QStringLiteral("txtEditText"));
        QVERIFY(f->txtEditText->isReadOnly());
        QVERIFY(f->txtEditText->toPlainText().startsWith(QStringLiteral(
            "-  no project defined yet\n\n-  no database loaded yet\n\n\n-  experimental data:\n")));
        QCOMPARE(f->width(), TwipsToPixels(7500));
        QCOMPARE(f->height(), TwipsToPixels(9 * 202 + 2440));
        QCOMPARE(f->cmdClose->text(), QStringLiteral("Close <Esc>"));
        test::Foto(f, QStringLiteral("frmTextEdit_status"));
        QPointer<frmTextEdit> watch(f);
        f->move(f->x() + 50, f->y());
        QVERIFY(test::Klick(f->cmdClose));
        test::Aufraeumen();
        QVERIFY(watch.isNull());
        QCOMPARE(S().win.iTextEditInfoLeft, infoLeft);  // the status always opens at its start-up place
    }

    void synonymLayoutIsModelessAndRemembersItsPlace() {
        frmTextEdit* f = Synonymliste();
        QVERIFY(f);
        QCOMPARE(f->Modus(), int16_t(0));
        QCOMPARE(f->width(), TwipsToPixels(5500));
        QCOMPARE(f->windowModality(), Qt::NonModal);
        QVERIFY(f->txtEditInfo->isVisible());
        QVERIFY(f->txtEditText->toPlainText().startsWith(QStringLiteral("ETHANOL\nETHYLALCOHOL\n")));
        test::Foto(f, QStringLiteral("frmTextEdit_synonyms"));
        f->move(120, 45);
        const QPoint innen = f->geometry().topLeft();  // the place of its inside is remembered
        QPointer<frmTextEdit> watch(f);
        QVERIFY(test::Taste(f->txtEditText, Qt::Key_Escape));
        test::Aufraeumen();
        QVERIFY(watch.isNull());
        QCOMPARE(S().win.iTextEditLeft, PixelsToTwips(innen.x()));
        QCOMPARE(S().win.iTextEditTop, PixelsToTwips(innen.y()));
    }

    void statusReplacesAnOpenSynonymList() {
        QPointer<frmTextEdit> synonyme = Synonymliste();
        QVERIFY(synonyme);
        auto* knopf = qobject_cast<QAction*>(h_->main->Control(QStringLiteral("Toolbar1_26")));
        QVERIFY(knopf);
        // The list opens over the toolbar: the user drags it aside first.
        synonyme->move(synonyme->x(), 300);
        QVERIFY(test::Klick(h_->main->Toolbar1->widgetForAction(knopf)));
        QVERIFY(Fenster());
        QCOMPARE(Fenster()->Modus(), int16_t(1));
        test::Aufraeumen();
        QVERIFY(synonyme.isNull());
        QVERIFY(test::Klick(Fenster()->cmdClose));
    }

    void dataDiagnosisFromTheButtonAndTheTrafficLight() {
        // The button needs a mixture: water and the second substance of the sample database.
        QVERIFY(test::WaehleMischung(*h_, MIXTHERM_APP_DIR "/SAMPLE50.Z07", {0, 1}));
        h_->msg.boxes.clear();
        QVERIFY(test::Klick(h_->main->cmdDatenDiagnose));
        QCOMPARE(h_->msg.boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(h_->msg.boxes[0].title),
                 QStringLiteral("Data situation (\"Traffic lights\")"));
        QVERIFY(QTest::qWaitForWindowExposed(h_->main.get(), 10000));
        const QPoint ampel = h_->main->txtAmpel->mapTo(h_->main.get(), h_->main->txtAmpel->rect().center());
        // The traffic light lets the click through to the button it sits on.
        QCOMPARE(h_->main->childAt(ampel), static_cast<QWidget*>(h_->main->cmdDatenDiagnose));
        QTest::mouseClick(h_->main->windowHandle(), Qt::LeftButton, Qt::NoModifier, ampel);
        QCOMPARE(h_->msg.boxes.size(), size_t(2));
    }

    // The status report reads the data file it names and leaves the user's data as they are: the
    // "without x(V) data" tick given in the editor (the file itself has x(V)) stays in force, and the
    // editor opened again shows it; nothing else of the work changes either.
    void projectStatusLeavesTheEditorsTickAsTheUserGaveIt() {
        QCOMPARE(test::Starte(*h_, test::Start::Unifac), QString());
        auto editor = [this]() -> QWidget* {
            if (!test::MenueMitMaus(qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuExpEdit")))))
                return nullptr;
            return h_->main->Form(QStringLiteral("frmTpxEdit"));
        };
        QWidget* e = editor();
        QVERIFY(e);
        auto* ohneXV = e->findChild<QCheckBox*>(QStringLiteral("chkNoY"));
        QVERIFY(ohneXV && !ohneXV->isChecked());
        QVERIFY(test::InSicht(ohneXV) && test::Klick(ohneXV));
        QCOMPARE(S().exp.bOhneXV, kTrue);
        // Closed without saving: the tick is the user's, the file keeps its x(V).
        h_->msg.answers = {MsgAnswer::No};
        auto* zu = e->findChild<QPushButton*>(QStringLiteral("cmdEsc"));
        QVERIFY(test::InSicht(zu) && test::Klick(zu));
        test::Aufraeumen();
        QVERIFY(!h_->main->Form(QStringLiteral("frmTpxEdit")));
        QCOMPARE(S().exp.bOhneXV, kTrue);

        const ProgrammThemen vorher = S();
        QVERIFY(test::MenueMitMaus(
            qobject_cast<QAction*>(h_->main->Control(QStringLiteral("mnuProjectStatus")))));
        frmTextEdit* f = Fenster();
        QVERIFY(f && f->isVisible());
        const QString text = f->txtEditText->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("BUTANONE-TOLUENE-323K.EX5")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("no (complete) x(V) data")), qPrintable(text));
        QVERIFY(test::Klick(f->cmdClose));
        test::Aufraeumen();
        const Feldmenge ohne = AusgenommeneFelder("frmTextEdit");
        const QString anders = QString::fromStdString(UnterschiedeText(vorher, S(), &ohne));
        QVERIFY2(anders.isEmpty(), qPrintable(anders));
        QCOMPARE(S().exp.bOhneXV, kTrue);

        e = editor();
        QVERIFY(e);
        ohneXV = e->findChild<QCheckBox*>(QStringLiteral("chkNoY"));
        QVERIFY(ohneXV && ohneXV->isChecked());
    }

  private:
    // The synonyms of ethanol, as a user lists them: the sample database opened from the Data menu,
    // ethanol moved into the mixture in the selection window, its index box clicked for its data, whose
    // button lists its synonyms.
    frmTextEdit* Synonymliste() {
        if (!test::OeffneBankImMenue(*h_, MIXTHERM_APP_DIR "/SAMPLE50.Z07")) return nullptr;
        frmBankEdit* daten = test::DatenAusDerAuswahl(*h_, 2);
        // On a small screen the editor scrolls sideways to its buttons on the right.
        if (!daten || !test::InSicht(daten->cmdSynonyme) || !test::Klick(daten->cmdSynonyme)) return nullptr;
        return Fenster();
    }
    frmTextEdit* Fenster() const {
        return qobject_cast<frmTextEdit*>(h_->main->Form(QStringLiteral("frmTextEdit")));
    }
    ProgramState& S() { return h_->s(); }
    std::unique_ptr<test::HauptFenster> h_;
};

MIXTHERM_UITEST_MAIN(TextWindowTest)
#include "frmTextEdit_uitest.moc"
