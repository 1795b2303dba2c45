// The unit converter's window through its named controls, in both languages, and its start by the main
// window's "Unit Converter" command from the program folder.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/shell/Umrechner.h"
#include "frmUmrex.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"

using namespace mixtherm;
using namespace mixtherm::units;

class UmrexTest : public QObject {
    Q_OBJECT
  private:
    template <typename T>
    static T* Control(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("control %s missing", name);
        return c;
    }
    static QString Wert(QTableWidget* t, const QString& einheit) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == einheit) return t->item(r, 1)->text();
        return QStringLiteral("(no row %1)").arg(einheit);
    }
    static void Tippen(QLineEdit* e, const QString& text) {
        e->clear();
        QTest::keyClicks(e, text);
    }
    // Starts the converter as the main window does and waits for the title it reports once it is up.
    static QString Starten(bool englisch) {
        QTemporaryDir dir;
        const QString zeichen = dir.filePath(QStringLiteral("ready.txt"));
        qputenv("UMREX_READY_FILE", zeichen.toUtf8());
        ProgramState s;
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        s.app.sAppPfad = MIXTHERM_APP_DIR;
        s.opt.bEnglisch = englisch ? kTrue : kFalse;
        mnuUmrex_Click(s);
        if (!msg.boxes.empty()) return QString::fromStdString(msg.boxes[0].text);
        // The title is written in one piece: the sign is there once the file holds anything.
        QFile f(zeichen);
        (void)QTest::qWaitFor([&f] { return f.size() > 0; }, 30000);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(no sign of life)");
        return QString::fromUtf8(f.readAll());
    }

    // The converter as shipped: in the program folder, beside its help folder (the test program itself
    // is built elsewhere).
    static QString ProgrammOrdner() { return QStringLiteral(MIXTHERM_APP_DIR); }

    // The help windows open on the converter's window.
    static QList<QTextBrowser*> HilfeFenster(QWidget& w) {
        QList<QTextBrowser*> out;
        for (QTextBrowser* b : w.findChildren<QTextBrowser*>(QStringLiteral("HelpWindow")))
            if (b->isVisible()) out << b;
        return out;
    }
    static void Klicken(QWidget* w, QPoint wo = {}) {
        QVERIFY(w->isVisible() && w->isEnabled());
        QTest::mouseClick(w, Qt::LeftButton, {}, wo.isNull() ? w->rect().center() : wo);
    }
    // The text and title of the box the window shows while `aktion` runs; the box is closed with a click
    // on its OK button. Empty when no box came.
    static QPair<QString, QString> Box(const std::function<void()>& aktion) {
        QPair<QString, QString> gesehen;
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            wache.stop();
            gesehen = {box->text(), box->windowTitle()};
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok && ok->isVisible()) QTest::mouseClick(ok, Qt::LeftButton);
        });
        wache.start(20);
        aktion();
        return gesehen;
    }

  private slots:
    void unitsInEnglish() {
        frmUmrex w(Sprache::Englisch, nullptr, ProgrammOrdner());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QCOMPARE(w.windowTitle(), QStringLiteral("Unit Converter"));
        auto* liste = Control<QListWidget>(w, "lstGroesse");
        QCOMPARE(liste->count(), 10);
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Pressure"));
        liste->setCurrentRow(1);
        Control<QComboBox>(w, "cboEinheit")->setCurrentText(QStringLiteral("atm"));
        auto* wert = Control<QLineEdit>(w, "txtWert");
        Tippen(wert, QStringLiteral("1"));
        auto* tabelle = Control<QTableWidget>(w, "tblErgebnis");
        QCOMPARE(Wert(tabelle, QStringLiteral("kPa")), QStringLiteral("101.325"));
        QCOMPARE(Wert(tabelle, QStringLiteral("Torr")), QStringLiteral("760"));
        Tippen(wert, QStringLiteral("2,5"));
        QCOMPARE(Wert(tabelle, QStringLiteral("bar")), QStringLiteral("2.533125"));
        Tippen(wert, QStringLiteral("abc"));
        QCOMPARE(Control<QLabel>(w, "lblMeldung")->text(), QStringLiteral("Value: not a number"));
        QCOMPARE(Wert(tabelle, QStringLiteral("Pa")), QString());

        // The temperature keeps the typed value and starts from kelvin.
        liste->setCurrentRow(0);
        Tippen(wert, QStringLiteral("300"));
        QCOMPARE(Wert(tabelle, QStringLiteral("°C")), QStringLiteral("26.85"));
        w.grab().save(QStringLiteral(MIXTHERM_APP_DIR "/../frmUmrex.png"));
    }

    // A temperature below absolute zero, typed in any unit, converts to nothing: the line under the value
    // box names the box and says why. Absolute zero itself converts.
    void noTemperatureBelowAbsoluteZero() {
        frmUmrex w(Sprache::Englisch, nullptr, ProgrammOrdner());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        auto* liste = Control<QListWidget>(w, "lstGroesse");
        QVERIFY(test::Klick(liste->viewport(), liste->visualItemRect(liste->item(0)).center()));
        auto* wert = Control<QLineEdit>(w, "txtWert");
        auto* einheit = Control<QComboBox>(w, "cboEinheit");
        auto* tabelle = Control<QTableWidget>(w, "tblErgebnis");
        auto* meldung = Control<QLabel>(w, "lblMeldung");
        const struct {
            int einheit;
            const char* text;
            const char* kelvin;  // empty: refused
        } faelle[] = {{0, "-5", ""},       {1, "-273.16", ""}, {2, "-460", ""}, {3, "-0.5", ""},
                      {1, "-273.15", "0"}, {3, "0", "0"},      {0, "0", "0"},   {1, "-5", "268.15"}};
        for (const auto& f : faelle) {
            QVERIFY(test::Waehle(einheit, f.einheit));
            QVERIFY(test::Tippen(wert, QString::fromLatin1(f.text)));
            const QString fall = einheit->currentText() + QLatin1Char(' ') + QLatin1String(f.text);
            const bool refused = !*f.kelvin;
            QVERIFY2(meldung->text() ==
                         (refused ? QStringLiteral("Value: a temperature is never below 0 K (absolute zero)")
                                  : QString()),
                     qPrintable(fall + QStringLiteral(": ") + meldung->text()));
            QVERIFY2(Wert(tabelle, QStringLiteral("K")) == QLatin1String(f.kelvin), qPrintable(fall));
            if (refused) QCOMPARE(Wert(tabelle, QString::fromUtf8("°C")), QString());
        }
    }

    // The texts every number box is tried with, typed at the focus as a user types them (the two lines
    // pasted): the results follow each key without a message box or a move of the focus, and a text the
    // value box refuses converts to nothing, with the reason under the box. "3 5" is two numbers, not 35.
    void aRefusedValueConvertsToNothing() {
        frmUmrex w(Sprache::Englisch, nullptr, ProgrammOrdner());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        auto* liste = Control<QListWidget>(w, "lstGroesse");
        QVERIFY(test::Klick(liste->viewport(), liste->visualItemRect(liste->item(1)).center()));
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("Pressure"));
        auto* wert = Control<QLineEdit>(w, "txtWert");
        auto* tabelle = Control<QTableWidget>(w, "tblErgebnis");
        auto* meldung = Control<QLabel>(w, "lblMeldung");
        QCOMPARE(Control<QComboBox>(w, "cboEinheit")->currentText(), QStringLiteral("Pa"));
        const struct {
            QString text;
            double pa;            // the value the Pa row shows
            const char* meldung;  // empty: converted (or nothing typed)
        } faelle[] = {
            {QString(), NAN, ""},
            {QStringLiteral("-"), NAN, "Value: not a number"},
            {QStringLiteral("abc"), NAN, "Value: not a number"},
            {QStringLiteral("1e39"), 1e39, ""},
            {QStringLiteral("1e999"), NAN, "Value: too large for a number"},
            {QString(QChar(0x2212)) + QStringLiteral("5"), -5, ""},
            {QStringLiteral("1,5"), 1.5, ""},
            {QStringLiteral("3.5\n4.5"), NAN, "Value: not a number"},
            {QStringLiteral("3 5"), NAN, "Value: not a number"},
            {QStringLiteral("101325"), 101325, ""},
        };
        for (const auto& f : faelle) {
            QVERIFY(test::Klick(wert));
            // Each key at the focus; none may bring up a box or take the focus away.
            auto taste = [&](int key, Qt::KeyboardModifiers mod, const QString& text) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                QTest::sendKeyEvent(QTest::Press, fokus, static_cast<Qt::Key>(key), text, mod);
                QTest::sendKeyEvent(QTest::Release, fokus, static_cast<Qt::Key>(key), text, mod);
                QCoreApplication::processEvents();
                QVERIFY2(!QApplication::activeModalWidget(), qPrintable(f.text));
                QVERIFY2(QApplication::focusWidget() == wert, qPrintable(f.text));
            };
            taste(Qt::Key_A, Qt::ControlModifier, QString());
            taste(Qt::Key_Delete, Qt::NoModifier, QString());
            if (f.text.contains(QLatin1Char('\n'))) {
                QGuiApplication::clipboard()->setText(f.text);
                taste(Qt::Key_V, Qt::ControlModifier, QString());
            } else {
                for (const QChar c : f.text)
                    taste(c.unicode() < 128 ? QKeySequence(QString(c))[0].key() : Qt::Key_unknown,
                          Qt::NoModifier, QString(c));
            }
            if (QTest::currentTestFailed()) return;
            QCOMPARE(meldung->text(), QString::fromLatin1(f.meldung));
            const QString pa = std::isnan(f.pa) ? QString() : QString::fromStdString(Zahl(f.pa));
            QCOMPARE(Wert(tabelle, QStringLiteral("Pa")), pa);
            if (pa.isEmpty())
                for (int r = 0; r < tabelle->rowCount(); ++r)
                    QCOMPARE(tabelle->item(r, 1)->text(), QString());
        }
    }

    void compositionInGerman() {
        frmUmrex w(Sprache::Deutsch, nullptr, ProgrammOrdner());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QCOMPARE(w.windowTitle(), QStringLiteral("Umrechnung von Einheiten"));
        auto* liste = Control<QListWidget>(w, "lstGroesse");
        QCOMPARE(liste->item(9)->text(), QStringLiteral("Zusammensetzung"));
        liste->setCurrentRow(9);
        auto* t = Control<QTableWidget>(w, "tblZusammensetzung");
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Massenanteil w(i)"));
        // Ethanol and water, equimolar.
        t->item(0, 0)->setText(QStringLiteral("46.068"));
        t->item(1, 0)->setText(QStringLiteral("18,015"));
        t->item(0, 1)->setText(QStringLiteral("0.5"));
        t->item(1, 1)->setText(QStringLiteral("0.5"));
        QCOMPARE(t->item(0, 2)->text(), QString::fromStdString(Zahl(46.068 / (46.068 + 18.015))));
        QCOMPARE(t->item(1, 5)->text(), QString::fromStdString(Zahl(1000 / 46.068)));
        QVERIFY(!(t->item(0, 2)->flags() & Qt::ItemIsEditable));
        // Switching the input to mass fractions keeps the composition.
        Control<QComboBox>(w, "cboForm")->setCurrentIndex(1);
        QVERIFY(t->item(0, 2)->flags() & Qt::ItemIsEditable);
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("0.5"));
        // A third component without its fraction: the two given ones are taken in proportion.
        Control<QSpinBox>(w, "spnKomponenten")->setValue(3);
        QCOMPARE(t->rowCount(), 3);
        t->item(0, 2)->setText(QStringLiteral("1"));
        QVERIFY(Control<QLabel>(w, "lblZMeldung")->text().startsWith(QStringLiteral("Summe = ")));
    }

    // F1 wherever the user works in the window opens the converter's page from the help folder beside the
    // program; so does a click on "Hilfe", once more for each press.
    void helpFromF1AnywhereAndFromItsButton() {
        for (Sprache sprache : {Sprache::Englisch, Sprache::Deutsch}) {
            frmUmrex w(sprache, nullptr, ProgrammOrdner());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
            auto* liste = Control<QListWidget>(w, "lstGroesse");
            auto* wert = Control<QLineEdit>(w, "txtWert");
            auto* tabelle = Control<QTableWidget>(w, "tblZusammensetzung");
            const QList<std::function<void()>> orte = {
                [&] { Klicken(wert); },
                [&] { Klicken(liste->viewport(), liste->visualItemRect(liste->item(1)).center()); },
                [&] {
                    Klicken(liste->viewport(), liste->visualItemRect(liste->item(9)).center());
                    Klicken(tabelle->viewport(), tabelle->visualItemRect(tabelle->item(0, 1)).center());
                },
            };
            int offen = 0;
            for (const auto& ort : orte) {
                ort();
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus && w.isAncestorOf(fokus));
                QTest::keyClick(fokus, Qt::Key_F1);
                ++offen;
                QTRY_COMPARE(HilfeFenster(w).size(), offen);
                QTextBrowser* seite = HilfeFenster(w).last();
                QCOMPARE(seite->source().fileName(), QStringLiteral("33420.html"));
                QCOMPARE(seite->windowTitle(), QStringLiteral("Unit converter"));
                QVERIFY(seite->toPlainText().contains(QStringLiteral("14.69594878 psi")));
                seite->close();
                --offen;
                QTRY_COMPARE(HilfeFenster(w).size(), offen);
                w.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
            }
            auto* hilfe = Control<QPushButton>(w, "cmdHilfe");
            QCOMPARE(hilfe->text(), QStringLiteral("Hilfe"));
            Klicken(hilfe);
            QTRY_COMPARE(HilfeFenster(w).size(), 1);
            QCOMPARE(HilfeFenster(w).first()->source().fileName(), QStringLiteral("33420.html"));
        }
    }

    // The help opens over the converter that asked for it (on its middle) and on the screen, also from a
    // converter at the bottom of the screen.
    void helpOpensOnTheScreen() {
        frmUmrex w(Sprache::Englisch, nullptr, ProgrammOrdner());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        const QRect schirm = w.screen()->availableGeometry();
        w.move(schirm.left(), schirm.bottom() + 1 - w.frameGeometry().height());
        QTRY_COMPARE(w.frameGeometry().bottom(), schirm.bottom());
        Klicken(Control<QPushButton>(w, "cmdHilfe"));
        QTRY_COMPARE(HilfeFenster(w).size(), 1);
        QTextBrowser* seite = HilfeFenster(w).first();
        QVERIFY(QTest::qWaitForWindowExposed(seite, 10000));
        const QRect r = seite->frameGeometry();
        QVERIFY2(schirm.contains(r) && r.contains(w.frameGeometry().center()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height())
                                .arg(schirm.width())
                                .arg(schirm.height())));
        // It comes up active, and Esc closes it: the key goes where the window system sends it, to the
        // focus, or to the active window where no control of it has the focus.
        QVERIFY(QTest::qWaitForWindowActive(seite, 10000));
        QWidget* fokus =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(fokus && (fokus == seite || seite->isAncestorOf(fokus)));
        QTest::keyClick(fokus, Qt::Key_Escape);
        QTRY_VERIFY(HilfeFenster(w).isEmpty());
    }

    // Without its page the converter says where help is expected, in the main program's words.
    void missingHelpPageGivesTheNote() {
        QTemporaryDir leer;
        frmUmrex w(Sprache::Englisch, nullptr, leer.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        const auto nachKlick = Box([&] { Klicken(Control<QPushButton>(w, "cmdHilfe")); });
        QCOMPARE(nachKlick.second, QStringLiteral("Hinweis zur HTML-Hilfe (german)"));
        QVERIFY(nachKlick.first.contains(QStringLiteral("First check if the help folder HELP")));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w, 10000));
        Klicken(Control<QLineEdit>(w, "txtWert"));
        QVERIFY(QApplication::focusWidget());
        const auto nachF1 = Box([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); });
        QCOMPARE(nachF1, nachKlick);
        QVERIFY(HilfeFenster(w).isEmpty());
    }

    void startsFromTheMainWindowsCommand() {
        QCOMPARE(Starten(true), QStringLiteral("Unit Converter"));
        QCOMPARE(Starten(false), QStringLiteral("Umrechnung von Einheiten"));
    }
};

QTEST_MAIN(UmrexTest)
#include "Umrex_uitest.moc"
