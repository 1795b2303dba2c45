// The program's own message boxes, input boxes and file dialogs in a test's program, each answered on the
// screen as a user answers it. The recording fakes of the program (support/UiFenster.h) still plan and
// record every answer (the queues `answers`, `inputs` and the files' `answers`); with these installed the
// box or dialog the program would show is shown, and the planned answer is given through it: the button
// clicked, the text typed, the file's path typed into the dialog's name box and taken with Enter. A
// button a user cannot reach (behind another window, off the screen) is noted (`befunde`) and pressed all
// the same, so that the test goes on to report it. What a file dialog was given is followed to its end:
// the file saved, or the file read (`Seit`).
//
//     test::EchteDialoge echt(h);   // from here on, h's boxes and file dialogs are the program's own
//
// A file dialog planned with kErkunden is not answered: it is left to the test as a window of its own
// (the crawl explores the program's file dialog with preview like every window).
#pragma once
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>
#include <string>
#include <vector>
#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "platform/QtServices.h"
#include "support/Bibliothek.h"
#include "support/FensterBesuch.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "ui/projects/QtFileDialogs.h"
#include "ui/projects/frmCmnDlg.h"

namespace mixtherm::test {

namespace echt {

// Acts on the next modal dialog of type D that comes up while `zeige` runs (the program's call that shows
// it and waits for it), from that dialog's own loop, once it is on the screen.
template <typename D>
void Beantworte(const std::function<void(D*)>& tue, const std::function<void()>& zeige) {
    QPointer<QWidget> vorher = QApplication::activeModalWidget();
    QTimer uhr;
    uhr.setInterval(5);
    bool erledigt = false;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (erledigt || !d || d == vorher) return;
        erledigt = true;
        uhr.stop();
        QPointer<D> p(d);
        if (!WarteBisGezeigt(d) || !p) return;
        // A question of the dialog's own (Qt's file dialog asks before it overwrites a file) is answered
        // as a user who means what he typed answers it: Yes.
        QTimer eigene;
        eigene.setInterval(5);
        QObject::connect(&eigene, &QTimer::timeout, [p] {
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!frage || !p || static_cast<QWidget*>(frage) == static_cast<QWidget*>(p.data())) return;
            bool eigen = false;
            for (QWidget* w = frage->parentWidget(); w && !eigen; w = w->parentWidget())
                eigen = w == static_cast<QWidget*>(p.data());
            if (!eigen || !frage->isVisible()) return;
            QAbstractButton* ja = frage->button(QMessageBox::Yes);
            if (!ja) ja = frage->defaultButton();
            if (ja && !Klick(ja)) ja->click();
        });
        eigene.start();
        tue(d);
        // A dialog the plan could not answer is left as Esc leaves it, rather than waited for forever.
        if (auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(p.data())))
            QTimer::singleShot(20000, dialog, [dialog] {
                if (dialog->isVisible()) dialog->reject();
            });
    });
    ++GeplanteDialoge();
    uhr.start();
    zeige();
    uhr.stop();
    --GeplanteDialoge();
}

inline QMessageBox::StandardButton Knopf(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Cancel:
            return QMessageBox::Cancel;
        case MsgAnswer::Yes:
            return QMessageBox::Yes;
        case MsgAnswer::No:
            return QMessageBox::No;
        case MsgAnswer::Retry:
            return QMessageBox::Retry;
        default:
            return QMessageBox::Ok;
    }
}

}  // namespace echt

// The program's dialogs in the program of `h`, answered as planned, for as long as this lives.
class EchteDialoge {
  public:
    explicit EchteDialoge(HauptFenster& h) : h_(h), boxen_(h.main.get()), dialoge_(h.main.get(), &h.s()) {
        boxen_.SetHelp([this](int topic) { h_.main->ShowHelp(topic); });
        h.msg.echt = [this](const RecordedBox& b, MsgAnswer geplant) { return Box(b, geplant); };
        h.msg.echtEingabe = [this](const std::string& prompt, const std::string& titel, std::string& text,
                                   int hilfe, bool ok, const std::string& geplant) {
            return Eingabe(prompt, titel, text, hilfe, ok, geplant);
        };
        h.files.echt = [this](const FileDialogRequest& r, const std::string& geplant, std::string& pfad) {
            return Datei(r, geplant, pfad);
        };
#ifdef __linux__
        wache_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#endif
    }
    ~EchteDialoge() {
#ifdef __linux__
        if (wache_ >= 0) close(wache_);
#endif
        h_.msg.echt = nullptr;
        h_.msg.echtEingabe = nullptr;
        h_.files.echt = nullptr;
    }
    EchteDialoge(const EchteDialoge&) = delete;
    EchteDialoge& operator=(const EchteDialoge&) = delete;

    // The dialogs shown, by window name, in order.
    QStringList gezeigt;
    // What a user could not do as planned, one line each.
    QStringList befunde;

    // How far the dialogs have come: what a command found is what came between two of these.
    struct Stand {
        qsizetype befunde = 0;
        size_t dateien = 0;
    };
    Stand Jetzt() const {
        return {befunde.size(), dateien_.size()};
    }

    // What a user could not do as planned between the two, and where a file given to a dialog came to
    // nothing: a file given to save is there now, or a box came up after the dialog (the program said why
    // not); a file given to open was opened by the program after the dialog closed, or a box named it.
    QStringList Seit(Stand von, Stand bis) {
        QStringList v = befunde.mid(von.befunde, bis.befunde - von.befunde);
        LiesWache();
        for (size_t i = von.dateien; i < bis.dateien && i < dateien_.size(); ++i) {
            const GegebeneDatei& d = dateien_[i];
            const std::string name = FileNameOnly(d.pfad.toStdString());
            bool gesagt = false;
            for (size_t b = d.boxenDavor; b < h_.msg.boxes.size() && !gesagt; ++b)
                gesagt = d.speichert || h_.msg.boxes[b].text.find(name) != std::string::npos;
            if (gesagt) continue;
            if (d.speichert && !QFileInfo::exists(d.pfad))
                v << QStringLiteral(
                         "file dialog \"%1\": %2 given to save, not there afterwards, and no box "
                         "said why")
                         .arg(d.titel, d.pfad);
            else if (!d.speichert && wache_ >= 0 && !geoeffnet_.count(d.wache))
                v << QStringLiteral("file dialog \"%1\": %2 given to open, not read, and no box named it")
                         .arg(d.titel, d.pfad);
        }
        return v;
    }

  private:
    // A file a dialog gave the program, and what followed it.
    struct GegebeneDatei {
        QString titel, pfad;
        bool speichert = false;
        size_t boxenDavor = 0;  // the boxes shown before the dialog closed
        int wache = -1;         // the watch on a file to open: the program opened it
    };

    // The watches' events so far: the files opened since their watch was set.
    void LiesWache() {
#ifdef __linux__
        if (wache_ < 0) return;
        alignas(inotify_event) char puffer[4096];
        for (ssize_t n; (n = read(wache_, puffer, sizeof puffer)) > 0;)
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                geoeffnet_.insert(e->wd);
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
#endif
    }

    // The file the dialog gave, followed from now on (what the dialog itself read for its preview is not
    // the program's reading).
    void Folge(const FileDialogRequest& r, const std::string& pfad) {
        GegebeneDatei d{QString::fromStdString(r.title), QString::fromStdString(pfad), r.save,
                        h_.msg.boxes.size()};
#ifdef __linux__
        if (wache_ >= 0 && !r.save) {
            LiesWache();
            d.wache = inotify_add_watch(wache_, pfad.c_str(), IN_OPEN);
            geoeffnet_.erase(d.wache);
        }
#endif
        dateien_.push_back(d);
    }

    // Clicks the button as a user does; one out of reach is noted, and pressed all the same.
    void Druecke(QAbstractButton* k, const QString& dialog) {
        if (!k) {
            befunde << dialog + QStringLiteral(": the planned button is missing");
            return;
        }
        if (InSicht(k) && Klick(k)) return;
        befunde << QStringLiteral("%1: %2 out of reach (%3)").arg(dialog, k->text(), Unerreichbar(k));
        k->click();
    }

    MsgAnswer Box(const RecordedBox& b, MsgAnswer geplant) {
        MsgAnswer a = geplant;
        echt::Beantworte<QMessageBox>(
            [&](QMessageBox* box) {
                gezeigt << FensterName(box);
                const QString name = QStringLiteral("box \"%1\"").arg(box->windowTitle());
                QAbstractButton* k = box->button(echt::Knopf(geplant));
                // An answer the box does not offer (a plan made for another question): noted, and the box
                // left as Esc leaves it, so that the program goes on.
                if (!k) {
                    befunde << name + QStringLiteral(": the planned button is missing");
                    k = box->escapeButton() ? box->escapeButton() : box->defaultButton();
                    if (!k && !box->buttons().isEmpty()) k = box->buttons().constLast();
                }
                Druecke(k, name);
            },
            [&] { a = boxen_.Box(b.text, b.title, b.icon, b.buttons); });
        if (a != geplant)
            befunde << QStringLiteral("box \"%1\": answered otherwise than planned")
                           .arg(QString::fromStdString(b.title));
        return a;
    }

    bool Eingabe(const std::string& prompt, const std::string& titel, std::string& text, int hilfe, bool ok,
                 const std::string& geplant) {
        bool genommen = false;
        echt::Beantworte<QInputDialog>(
            [&](QInputDialog* d) {
                gezeigt << FensterName(d);
                auto* knoepfe = d->findChild<QDialogButtonBox*>();
                if (ok) {
                    auto* box = d->findChild<QLineEdit*>();
                    if (!box || !TippeIn(box, QString::fromStdString(geplant)))
                        befunde << QStringLiteral("input box \"%1\": cannot type").arg(d->windowTitle());
                }
                Druecke(
                    knoepfe ? knoepfe->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) : nullptr,
                    QStringLiteral("input box \"%1\"").arg(d->windowTitle()));
            },
            [&] { genommen = boxen_.Input(prompt, titel, text, hilfe); });
        return genommen;
    }

    bool Datei(const FileDialogRequest& r, const std::string& geplant, std::string& pfad) {
        if (geplant == kErkunden) return dialoge_.Choose(r, pfad);
        const QString ziel = geplant.empty() || geplant.front() == '/'
                                 ? QString::fromStdString(geplant)
                                 : h_.ordner.QPfad() + QLatin1Char('/') + QString::fromStdString(geplant);
        bool gewaehlt = false;
        auto zeige = [&] { gewaehlt = dialoge_.Choose(r, pfad); };
        if (r.preview) {
            echt::Beantworte<frmCmnDlg>(
                [&](frmCmnDlg* d) {
                    gezeigt << FensterName(d);
                    if (ziel.isEmpty()) return Druecke(d->cmdOpenCancel, FensterName(d));
                    if (!TippeIn(d->txtOpenFile, ziel) || !TasteImFokus(Qt::Key_Return))
                        befunde << FensterName(d) + QStringLiteral(": cannot type the file's path");
                    // A path it does not take leaves it open: the user gives up.
                    QPointer<frmCmnDlg> p(d);
                    QCoreApplication::processEvents();
                    if (p && p->isVisible() && QApplication::activeModalWidget() == p.data()) {
                        befunde << FensterName(d) + QStringLiteral(": does not take ") + ziel;
                        Druecke(p->cmdOpenCancel, FensterName(d));
                    }
                },
                zeige);
        } else {
            echt::Beantworte<QFileDialog>(
                [&](QFileDialog* d) {
                    gezeigt << FensterName(d);
                    auto* knoepfe = d->findChild<QDialogButtonBox*>();
                    if (ziel.isEmpty())
                        return Druecke(knoepfe ? knoepfe->button(QDialogButtonBox::Cancel) : nullptr,
                                       QStringLiteral("file dialog"));
                    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (!name || !TippeIn(name, ziel) || !TasteImFokus(Qt::Key_Return))
                        befunde << QStringLiteral("file dialog: cannot type the file's path");
                    QPointer<QFileDialog> p(d);
                    QCoreApplication::processEvents();
                    if (p && p->isVisible() && QApplication::activeModalWidget() == p.data()) {
                        befunde << QStringLiteral("file dialog: does not take ") + ziel;
                        Druecke(knoepfe ? knoepfe->button(QDialogButtonBox::Cancel) : nullptr,
                                QStringLiteral("file dialog"));
                    }
                },
                zeige);
        }
        if (gewaehlt && !ziel.isEmpty()) Folge(r, pfad);
        return gewaehlt;
    }

    HauptFenster& h_;
    QtMessages boxen_;
    QtFileDialogs dialoge_;
    std::vector<GegebeneDatei> dateien_;
    int wache_ = -1;
    std::set<int> geoeffnet_;
};

}  // namespace mixtherm::test
