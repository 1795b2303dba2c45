// The file dialog with preview driven through its named controls on the offscreen platform.
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/QtServices.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"
#include "ui/projects/frmCmnDlg.h"

using namespace mixtherm;

namespace {

void Write(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

const QByteArray kEx5 =
    "1, 64-17-5     , \"Ethanol\"\r\n2, 7732-18-5   , \"Water\"\r\nat 300 K\r\n\r\nT/K, p/kPa, x2(L), "
    "x2(V)\r\n"
    "2\r\n300,10,.1,-1\r\n300,11,.2,-1\r\n";

int Row(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
  private:
    ProgramState s_;
    test::RecordingMessages msg_;
    test::RecordingShell shell_;
    QTemporaryDir dir_;

    // Runs `inside` while the modal dialog is open, then the dialog's own result.
    void Show(frmCmnDlg& dlg, std::string& name, std::string& folder, const std::string& pattern,
              Flag& cancel, std::function<void()> inside) {
        // The window the user works in is active when the dialog is opened from it (a small one in a
        // corner of the screen, out of the dialog's way).
        QWidget haupt;
        haupt.setObjectName(QStringLiteral("Hauptfenster"));
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        haupt.setGeometry(schirm.right() - 20, schirm.bottom() - 20, 10, 10);
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt, 10000));
        // A failed check inside returns early: the dialog is closed then, so the test cannot hang.
        QTimer::singleShot(0, &dlg, [&dlg, inside] {
            // The user acts once the dialog is on the screen and takes the keys.
            if (QTest::qWaitFor([&dlg] { return QApplication::activeWindow() == &dlg; })) inside();
            if (dlg.isVisible()) dlg.reject();
        });
        dlg.ShowOpenDialog(name, folder, pattern, "choose", cancel);
    }

  private slots:
    void initTestCase() {
        s_.ui.msg = &msg_;
        s_.ui.shell = &shell_;
        s_.app.sAppPfad = FromQ(dir_.path());
        Write(dir_.filePath("DATA.EX5"), kEx5);
        Write(dir_.filePath("other.ex5"), kEx5);
        Write(dir_.filePath("p.NU7"),
              "date\r\ncomment\r\nMISSING.Z07\r\n \r\n 0 \r\n 0 \r\n0\r\n2\r\n1-1-1\r\n2-2-2\r\n");
    }

    void dataFilePreviewAndAcceptance() {
        frmCmnDlg dlg(s_);
        std::string name = "/somewhere/old.ex5", folder = FromQ(dir_.path());
        Flag cancel = kTrue;
        const std::string titel = s_.exp.sExpDateiTitel;
        Show(dlg, name, folder, "*.EX5", cancel, [&] {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("choose"));
            QCOMPARE(dlg.txtOpenFile->text(), QStringLiteral("old.ex5"));
            QCOMPARE(QApplication::focusWidget(), dlg.txtOpenFile);  // the keys go to the name box
            QCOMPARE(dlg.txtOpenFile->selectedText(), QStringLiteral("old.ex5"));
            QCOMPARE(dlg.filOpenList->count(), 2);  // the pattern ignores case, the project is not listed
            QVERIFY(!dlg.Label5->isVisibleTo(&dlg));
            QCOMPARE(dlg.StatusBar1->currentMessage(), QStringLiteral("database active:  none"));
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("DATA.EX5"))));
            QCOMPARE(dlg.txtOpenFile->text(), QStringLiteral("DATA.EX5"));
            QVERIFY(dlg.Text1->toPlainText().contains(QStringLiteral("1 isotherm, T = 300. K")));
            QCOMPARE(dlg.Text2->toPlainText(), QStringLiteral("at 300 K\n(no comment text)"));
            QVERIFY(dlg.cmdOpenOK->isEnabled());
            QVERIFY(test::Klick(dlg.cmdOpenOK));
        });
        QCOMPARE(cancel, kFalse);
        QCOMPARE(QString::fromStdString(name), QStringLiteral("DATA.EX5"));
        QCOMPARE(QDir(QString::fromStdString(folder)), QDir(dir_.path()));
        // The set is named after the file once the file was read: the dialog only chooses it.
        QCOMPARE(s_.exp.sExpDateiTitel, titel);
        QVERIFY(!dlg.isVisible());

        // Escape cancels and keeps the caller's name; the dialog keeps its folder for the next use.
        std::string keep = "keep.EX5", noFolder;
        Show(dlg, keep, noFolder, "*.EX5", cancel, [&] {
            QCOMPARE(dlg.lblOpenPath->text(), QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()));
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        });
        QCOMPARE(cancel, kTrue);
        QCOMPARE(QString::fromStdString(keep), QStringLiteral("keep.EX5"));
    }

    void projectWithMissingDatabase() {
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(dir_.path());
        Flag cancel = kFalse;
        Show(dlg, name, folder, "*.NU7", cancel, [&] {
            QCOMPARE(dlg.txtOpenFile->text(), QStringLiteral("*.NU7"));
            QCOMPARE(dlg.Label6->text(), QStringLiteral("NU7"));
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("p.NU7"))));
            QCOMPARE(dlg.Label5->text(),
                     QStringLiteral(" MISSING.Z07 not found in the mixtherm working directory"));
            QVERIFY(dlg.Label5->styleSheet().contains(QStringLiteral("font-weight: bold")));
            QVERIFY(!dlg.cmdOpenOK->isEnabled());
            QCOMPARE(dlg.lblDatum->text(), QStringLiteral(" from date"));
            QCOMPARE(dlg.Text1->toPlainText(), QStringLiteral("1-1-1\n2-2-2\n"));
            QCOMPARE(dlg.Text3->toPlainText(), QStringLiteral(" (none)"));
            // A double-click accepts even while OK is disabled.
            QVERIFY(test::DoppelklickZeile(dlg.filOpenList, dlg.filOpenList->currentRow()));
        });
        QCOMPARE(cancel, kFalse);
        QCOMPARE(QString::fromStdString(name), QStringLiteral("p.NU7"));
        QCOMPARE(QString::fromStdString(s_.proj.sProjektKommentar), QStringLiteral("comment"));
    }

    void cancelledProjectPreviewKeepsTheCurrentComment() {
        s_.proj.sProjektKommentar = "mine";
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(dir_.path());
        Flag cancel = kFalse;
        Show(dlg, name, folder, "*.NU7", cancel, [&] {
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("p.NU7"))));
            QCOMPARE(dlg.Text2->toPlainText(), QStringLiteral("comment"));
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        });
        QCOMPARE(cancel, kTrue);
        QCOMPARE(QString::fromStdString(s_.proj.sProjektKommentar), QStringLiteral("mine"));
    }

    void deleteKeyAsksFirst() {
        Write(dir_.filePath("gone.EX5"), kEx5);
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(dir_.path());
        Flag cancel = kFalse;
        msg_.answers = {MsgAnswer::No, MsgAnswer::Yes};
        msg_.boxes.clear();
        Show(dlg, name, folder, "*.EX5", cancel, [&] {
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("gone.EX5"))));
            QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QVERIFY(QFile::exists(dir_.filePath("gone.EX5")));
            QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QVERIFY(!QFile::exists(dir_.filePath("gone.EX5")));
            QCOMPARE(dlg.txtOpenFile->text(), QString());
            QVERIFY(test::Klick(dlg.cmdOpenCancel));
        });
        QCOMPARE(cancel, kTrue);
        QCOMPARE(msg_.boxes.at(0).title, std::string("Confirm deleting"));
        QCOMPARE(msg_.boxes.at(0).text, std::string("Name: gone.EX5 Really delete?"));
    }

    // A data-file dialog opened after a project preview shows nothing of that project until a file is
    // chosen; the list marks the file the name box names, also while the user types; a project that
    // cannot be read shows no earlier project's date.
    void noStalePreviewAndTheListFollowsTheName() {
        QTemporaryDir eigen;
        Write(eigen.filePath("DATA.EX5"), kEx5);
        Write(eigen.filePath("other.ex5"), kEx5);
        Write(eigen.filePath("p.NU7"),
              "date\r\ncomment\r\nMISSING.Z07\r\n \r\n 0 \r\n 0 \r\n0\r\n2\r\n1-1-1\r\n2-2-2\r\n");
        Write(eigen.filePath("q.NU7"), "\r\n");
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(eigen.path());
        Flag cancel = kFalse;
        msg_.boxes.clear();
        Show(dlg, name, folder, "*.NU7", cancel, [&] {
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("p.NU7"))));
            QCOMPARE(dlg.lblDatum->text(), QStringLiteral(" from date"));
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("q.NU7"))));
            QCOMPARE(msg_.boxes.size(), size_t{1});  // the broken project's message
            QCOMPARE(dlg.lblDatum->text(), QString());
            QVERIFY(test::KlickZeile(dlg.filOpenList, Row(dlg.filOpenList, QStringLiteral("p.NU7"))));
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        });
        s_.exp.sExpDateiTitel.clear();
        std::string daten = "OTHER.EX5";
        Show(dlg, daten, folder, "*.EX5", cancel, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dlg, 10000));
            QCOMPARE(dlg.Text1->toPlainText(), QString());
            QCOMPARE(dlg.Text2->toPlainText(), QString());
            QCOMPARE(dlg.lblDatum->text(), QString());
            QVERIFY(!dlg.cmdOpenOK->isEnabled());
            QVERIFY(dlg.filOpenList->currentItem() && dlg.filOpenList->currentItem()->isSelected());
            QCOMPARE(dlg.filOpenList->currentItem()->text(), QStringLiteral("other.ex5"));
            QVERIFY(test::TippeIn(dlg.txtOpenFile, QStringLiteral("data.ex5")));
            QVERIFY(dlg.filOpenList->currentItem() && dlg.filOpenList->currentItem()->isSelected());
            QCOMPARE(dlg.filOpenList->currentItem()->text(), QStringLiteral("DATA.EX5"));
            QVERIFY(test::TasteImFokus(Qt::Key_Backspace));
            QVERIFY(dlg.filOpenList->selectedItems().isEmpty());
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        });
        QCOMPARE(cancel, kTrue);
    }

    // A full path typed into "Name" and Enter: a folder is opened, a file is taken.
    void aTypedPathOpensItsFolderOrTakesItsFile() {
        QTemporaryDir eigen;
        QVERIFY(QDir(eigen.path()).mkdir(QStringLiteral("sub")));
        const QString sub = QDir(eigen.path()).filePath(QStringLiteral("sub"));
        Write(QDir(sub).filePath(QStringLiteral("q.NU7")), "date\r\n");
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(dir_.path());
        Flag cancel = kTrue;
        Show(dlg, name, folder, "*.NU7", cancel, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dlg, 10000));
            QLineEdit* e = dlg.txtOpenFile;
            QVERIFY(e->isVisible() && e->isEnabled());
            QVERIFY(test::TippeIn(e, sub));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QCOMPARE(QDir(dlg.Folder()), QDir(sub));
            QCOMPARE(e->text(), QStringLiteral("*.NU7"));
            QCOMPARE(dlg.filOpenList->count(), 1);
            QVERIFY(test::TippeIn(e, QDir(sub).filePath(QStringLiteral("q.NU7"))));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
        });
        QCOMPARE(cancel, kFalse);
        QCOMPARE(QString::fromStdString(name), QStringLiteral("q.NU7"));
        QCOMPARE(QDir(QString::fromStdString(folder)), QDir(sub));
    }

    // A long file name shows whole in the file list: its row is as wide as its text, and a narrow list
    // scrolls sideways instead of cutting it.
    void longNamesShowWhole() {
        QTemporaryDir eigen;
        const QString lang = QStringLiteral("ETHANOL_WATER_ISOTHERM_MEASURED_AT_323K.EX5");
        Write(eigen.filePath(lang), kEx5);
        frmCmnDlg dlg(s_);
        std::string name, folder = FromQ(eigen.path());
        Flag cancel = kTrue;
        Show(dlg, name, folder, "*.EX5", cancel, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dlg, 10000));
            QListWidget* l = dlg.filOpenList;
            QCOMPARE(l->count(), 1);
            QCOMPARE(l->textElideMode(), Qt::ElideNone);
            const int text = l->fontMetrics().horizontalAdvance(lang);
            QVERIFY(l->visualItemRect(l->item(0)).width() >= text);
            QVERIFY(l->viewport()->width() >= text || l->horizontalScrollBar()->maximum() > 0);
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        });
    }

    // The comment box of "Save project" shows its whole title: the box is wide enough for the title and
    // the window's buttons; the comment is typed and taken with Enter.
    void commentBoxShowsItsWholeTitle() {
        QtMessages m;
        std::string text = "old";
        int breite = 0, noetig = 0;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QVERIFY(QTest::qWaitForWindowExposed(d, 10000));
            breite = d->width();
            noetig = d->fontMetrics().horizontalAdvance(d->windowTitle()) + 120;
            auto* e = d->findChild<QLineEdit*>();
            QVERIFY(e);
            QVERIFY(test::TippeIn(e, QStringLiteral("new")));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
        });
        QVERIFY(m.Input("Input of comment\r\n<Cancel> = no comment", " File comment (optional) ", text));
        QCOMPARE(text, std::string("new"));
        QVERIFY2(breite >= noetig, qPrintable(QStringLiteral("%1 < %2").arg(breite).arg(noetig)));
    }
};

MIXTHERM_UITEST_MAIN(FileDialogTest)
#include "frmCmnDlg_uitest.moc"
