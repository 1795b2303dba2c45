// Windows on the small screens users have: 1280 x 800 pixels at a display scale of 150 % (853 x 533
// logical pixels) and 1024 x 768. Each window is opened as a user opens it, from the main window's menus
// and from the buttons of the windows those open, and must be wholly usable there: on the screen (a
// window of the work area inside it), every button and box inside what can be seen or inside a part that
// scrolls.
//
// Run as it is, the program runs itself once for each screen; MIXTHERM_SCHIRM ("1280x800x1.5") names
// one. Under an X server with a window manager (scripts/mit-fenstermanager.sh) the scale is set here.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/Anwendung.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/KleinerSchirm.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;
using test::Ctl;

namespace {

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Lage(const QWidget* w, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(Name(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

QRect Global(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QRect Schirm() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window itself: a sub-window's frame in the work area, else the window of its own.
QWidget* Rahmen(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form->window();
}

// Why the window does not lie on the screen (a sub-window: inside its work area, which lies on the
// screen), or an empty text.
QString NichtAufDemSchirm(QWidget* form) {
    QWidget* rahmen = Rahmen(form);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen)) {
        QWidget* vp = sub->mdiArea()->viewport();
        if (!QRect(QPoint(0, 0), vp->size()).contains(sub->geometry()))
            return Lage(sub, sub->geometry()) +
                   QStringLiteral(" past its work area of %1x%2").arg(vp->width()).arg(vp->height());
        if (!Schirm().contains(Global(vp))) return QStringLiteral("the work area runs past the screen");
        return {};
    }
    const QRect r = rahmen->frameGeometry();
    return Schirm().contains(r) ? QString() : Lage(rahmen, r) + QStringLiteral(" past the screen");
}

// Why a user could not see the control, or an empty text: it must lie inside every widget around it up
// to the screen; inside a part that scrolls, that part must show at least the control's height.
QString NichtInSicht(QWidget* c) {
    QRect r = Global(c);
    for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
        // Scrolling brings any part of the content into the part's view.
        auto* rolle = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (rolle && rolle->viewport() == p && !qobject_cast<QMdiArea*>(rolle)) {
            if (p->height() < std::min(c->height(), 40) || p->width() < std::min(c->width(), 60))
                return Name(c) + QStringLiteral(" in a scrolling part too small to show it");
            r = Global(p);
            continue;
        }
        if (!Global(p).contains(r)) return Name(c) + QStringLiteral(" cut off by ") + Name(p);
        if (p->isWindow()) break;
    }
    return Schirm().contains(r) ? QString() : Name(c) + QStringLiteral(" past the screen");
}

// Every shown button, box, list and tab bar of the window a user can see or scroll to.
QString Unbenutzbar(QWidget* form) {
    if (const QString w = NichtAufDemSchirm(form); !w.isEmpty()) return Name(form) + QStringLiteral(": ") + w;
    QWidget* fenster = form->window();
    for (QWidget* c : form->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLineEdit*>(c) &&
            !qobject_cast<QComboBox*>(c) && !qobject_cast<QTabBar*>(c))
            continue;
        if (c->isWindow() || !c->isVisibleTo(fenster) || c->width() <= 0 || c->height() <= 0) continue;
        if (qobject_cast<QComboBox*>(c->parentWidget())) continue;  // the box's own line edit
        if (const QString w = NichtInSicht(c); !w.isEmpty()) return Name(form) + QStringLiteral(": ") + w;
    }
    return {};
}

void Benutzbar(QWidget* form) {
    QVERIFY(form);
    QTest::qWait(30);  // a window fits itself once its layout has settled
    const QString w = Unbenutzbar(form);
    QVERIFY2(w.isEmpty(), qPrintable(w));
}

// Runs `tun` on the modal dialog named `name` once it is up (looking every 10 ms, for at most 5 s).
void Sobald(QObject* halter, const QString& name, std::function<void(QDialog*)> tun) {
    auto* t = new QTimer(halter);
    t->setInterval(10);
    auto runden = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, t, [t, tun, runden, name] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (++*runden > 500) t->deleteLater();
        if (!d || !d->isVisible() || d->objectName() != name) return;
        t->stop();
        t->deleteLater();
        tun(d);
    });
    t->start();
}

// The main window maximised as a user has it, once the window system has done so.
void Maximiert(test::HauptFenster& h) {
    h.main->showMaximized();
    QTRY_VERIFY(Schirm().contains(h.main->frameGeometry()) && h.main->isMaximized());
    h.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.main.get()));
}

bool Druecke(QWidget* form, const char* knopf) {
    auto* b = form ? form->findChild<QAbstractButton*>(QString::fromLatin1(knopf)) : nullptr;
    return test::InSicht(b) && test::Klick(b);
}

}  // namespace

class SchirmgroesseTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { test::Aufraeumen(); }

    // The substance selection, as the Data menu opens it with a database.
    void substanceSelection() {
        test::HauptFenster h;
        Maximiert(h);
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::OeffneBankImMenue(h, MIXTHERM_APP_DIR "/SAMPLE50.Z07"));
        QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
        QVERIFY(wahl && wahl->isVisible());
        Benutzbar(wahl);
    }

    // The Models window with its k(ij) dialog.
    void modelWindows() {
        test::HauptFenster h;
        QTemporaryDir dir;
        QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        Maximiert(h);
        if (QTest::currentTestFailed()) return;
        h.s().model.iGEModell = 2;
        h.s().model.iDampfKorrektur = 2;  // the virial equation with k(ij) input
        h.s().lage.bOmegaOK = kTrue;
        h.s().mix.bKritOK = kTrue;
        test::MenuesWieNachDemLaden(h.s());
        QVERIFY(test::HauptMenue(h, "mnuModell"));
        QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
        Benutzbar(modelle);
        QString kij = QStringLiteral("the k(ij) dialog did not open");
        Sobald(h.main.get(), QStringLiteral("frmKijInput"), [&kij](QDialog* d) {
            QTest::qWait(30);
            kij = Unbenutzbar(d);
            d->reject();
        });
        QVERIFY(Druecke(modelle, "kParButton"));
        QVERIFY2(kij.isEmpty(), qPrintable(kij));
    }

    // The diagram parameter dialog and the design window's pages of a diagram from the 2D menu.
    void diagramDialogs() {
        test::HauptFenster h;
        Maximiert(h);
        if (QTest::currentTestFailed()) return;
        test::WasserEthanolBinaer(h.s(), 50);
        test::TxyBeiNormaldruck(h.s());
        test::MenuesWieNachDemLaden(h.s());
        bool gesehen = false;
        QString tpx;
        test::Antworten(h, gesehen, [&tpx](frmTpxInput& d) {
            QTest::qWait(30);
            tpx = Unbenutzbar(&d);
            QVERIFY(test::Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw"))));
        });
        QVERIFY(test::HauptMenue(h, "graf_4"));
        QVERIFY(gesehen);
        QVERIFY2(tpx.isEmpty(), qPrintable(tpx));
        frmGraph2D* f = test::DiagrammVon(h);
        QVERIFY(f);
        const int reiter[] = {5, 0, 0, 1, 2, 0};
        for (int seite = 1; seite <= 6; ++seite) {
            f->OeffneGestaltung(seite, reiter[seite - 1]);
            Benutzbar(f->Gestaltung());
            if (QTest::currentTestFailed()) return;
        }
    }
};

int main(int argc, char** argv) {
    const QByteArray schirm = qgetenv("MIXTHERM_SCHIRM");
    const bool offscreen =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen";
    if (schirm.isEmpty() && offscreen && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        int fehler = 0;
        for (const char* s : {"1280x800x1.5", "1024x768x1"}) {
            QStringList args;
            for (int k = 1; k < argc; ++k) args << QString::fromLocal8Bit(argv[k]);
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("MIXTHERM_SCHIRM"), QString::fromLatin1(s));
            p.setProcessEnvironment(env);
            std::printf("screen %s\n", s);
            std::fflush(stdout);
            p.start(QString::fromLocal8Bit(argv[0]), args);
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                ++fehler;
        }
        return fehler;
    }
    QTemporaryDir dir;
    const QList<QByteArray> teile = (schirm.isEmpty() ? QByteArray("1280x800x1.5") : schirm).split('x');
    const double skala = teile.value(2).toDouble();
    if (!offscreen && skala > 0 && skala != 1 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", teile.value(2));
    test::KleinerSchirm(dir, teile.value(0).toInt(), teile.value(1).toInt(), skala);
    mixtherm::Anwendung app(argc, argv);
    SchirmgroesseTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "Schirmgroesse_uitest.moc"
