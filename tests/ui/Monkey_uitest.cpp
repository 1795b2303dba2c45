// A seeded random walk over what a user can do in the running program: visible, enabled menu entries,
// buttons, tabs, lists and boxes, typing (numbers, letters, empty, 1e999, numbers of thirty decades either
// way), reversed, equal and far-off ranges in the coordinate boxes, Esc, Enter, F1 and close boxes, with
// every message box and file dialog answered at random through the program's own seams.
// It starts where a user starts: the program without a project, the sample database opened from the data
// menu, 2-butanone/toluene chosen in the selection window (which sets the diagram temperature, pressure
// and x2), modified UNIFAC taken in the models window, and the measured points loaded in the data editor.
// The walk fails when that start is not reached.
//
//   MIXTHERM_MONKEY_SEED     the seed (default a fixed one)
//   MIXTHERM_MONKEY_ACTIONS  how many actions (default 2000)
//   MIXTHERM_MONKEY_SECONDS  stop after this many seconds even when actions are left
//   MIXTHERM_MONKEY_LOG      file that receives every action as it is taken
//
// A crash, a sanitizer report or a hang (no action finished for two minutes) prints the seed and the
// last actions; the same seed walks the same way again (scripts/monkey.sh). When the walk stops, it first
// closes what it left open (a modal dialog whose loop would otherwise wait for a user), so a reported hang
// is always the program's.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "base/TextForms.h"
#include "core/substances/LadeBank.h"
#include "platform/Anwendung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/shell/mdiNUV.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define MIXTHERM_MONKEY_SANITIZER 1
#endif

using namespace mixtherm;
namespace fs = std::filesystem;

namespace {

// The last actions, kept for the report of a crash or a hang.
class AffenProtokoll {
  public:
    void Setze(uint64_t seed, const std::string& logPath) {
        seed_ = seed;
        if (!logPath.empty()) log_.open(logPath, std::ios::trunc);
    }
    void Schreibe(const std::string& line) {
        ++count_;
        std::string entry = std::to_string(count_) + ": " + line;
        if (log_) log_ << entry << '\n' << std::flush;
        std::lock_guard<std::mutex> lock(mutex_);
        last_.push_back(std::move(entry));
        if (last_.size() > 60) last_.pop_front();
    }
    void Melde(const char* why) {
        std::fprintf(stderr, "\n*** monkey: %s, seed %llu, after action %d; the last actions:\n", why,
                     static_cast<unsigned long long>(seed_), count_.load());
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& l : last_) std::fprintf(stderr, "  %s\n", l.c_str());
        std::fflush(stderr);
    }
    int Anzahl() const { return count_; }

  private:
    uint64_t seed_ = 0;
    std::atomic<int> count_{0};
    std::ofstream log_;
    std::mutex mutex_;
    std::deque<std::string> last_;
};

AffenProtokoll gProtokoll;

void BeiAbsturz(int sig) {
    gProtokoll.Melde(sig == SIGSEGV ? "SIGSEGV" : sig == SIGABRT ? "SIGABRT" : "signal");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef MIXTHERM_MONKEY_SANITIZER
void BeiSanitizer() {
    gProtokoll.Melde("sanitizer report");
}
#endif

std::string ObjektName(const QObject* o) {
    const QString n = o->objectName();
    return n.isEmpty() ? std::string(o->metaObject()->className()) : n.toStdString();
}

// Where a widget sits: its window's name and its own.
std::string Ort(const QWidget* w) {
    return ObjektName(w->window()) + "/" + ObjektName(w);
}

class Affe;

// Answers boxes at random, after letting the program's posted events and zero timers run as a real
// modal box's event loop would; the walk itself does not act while a box is open.
class ZufallsBoxen : public Messages {
  public:
    explicit ZufallsBoxen(Affe& a) : affe_(a) {}
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon, MsgButtons buttons,
                  std::source_location = std::source_location::current()) override;
    bool Input(const std::string& prompt, const std::string& title, std::string& text, int = 0) override;

  private:
    Affe& affe_;
};

class ZufallsDateien : public FileDialogs {
  public:
    explicit ZufallsDateien(Affe& a) : affe_(a) {}
    bool Choose(const FileDialogRequest& r, std::string& path) override;
    std::deque<std::string> vorgaben;  // answered first, in order (the start)

  private:
    Affe& affe_;
};

class Affe : public QObject {
  public:
    Affe(uint64_t seed, fs::path folder) : rng_(seed), folder_(std::move(folder)) {}

    std::mt19937_64& Rng() { return rng_; }
    const fs::path& Ordner() const { return folder_; }
    int Zufall(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    bool Wahr(int prozent) { return Zufall(100) < prozent; }
    std::string Text() {
        static const char* const texte[] = {
            "1", "0", "-5", "0.5", "1e999", "abc", "", "350", "1E39", "  ", "101.325", "2,5", "-1e-999",
            "0.0001", "99999", "x", "1e-45", "298.15", "7", "NaN",
            // Values that once hung a diagram: far beyond any axis, either way.
            "-1.26e30", "-1.2599999e30", "-1e9", "-999999900", "2.56e21", "-2.56e21", "4e18", "1e30"};
        return texte[Zufall(static_cast<int>(std::size(texte)))];
    }

    // Answers without chance while the start is set up.
    bool imStart = false;

    // Runs a modal box's event loop without acting inside it.
    void ModalePause() {
        ++inBox_;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        --inBox_;
    }

    // Walks until `actions` are taken or `seconds` have passed, then closes what it left open.
    void Laufe(int actions, int seconds) {
        left_ = actions;
        clock_.start();
        seconds_ = seconds;
        Weiter();
        while (!beendet_) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    int taken = 0;
    std::atomic<qint64> lastProgressMs{0};
    QElapsedTimer uhr;

  private:
    bool Abgelaufen() const { return seconds_ > 0 && clock_.elapsed() > qint64(seconds_) * 1000; }

    // The next action is a timer of its own, so that it fires in a nested loop too (a dialog's exec),
    // where the walk then acts inside that dialog only, as a user can.
    void Weiter(int ms = 0) {
        QTimer::singleShot(ms, this, [this] { Schritt(); });
    }

    void Schritt() {
        if (inBox_ > 0) return Weiter(5);
        // Dialogs nested this deep are unwound before the walk goes on: each waits in a loop of its own.
        if (depth_ > 8) return Schliesse(false);
        if (left_ <= 0 || Abgelaufen()) return Schliesse(true);
        Weiter();
        ++depth_;
        --left_;
        Handle();
        ++taken;
        lastProgressMs = uhr.elapsed();
        --depth_;
    }

    QWidget* Modal() const { return QApplication::activeModalWidget(); }

    // A modal dialog runs a loop that only a user ends: each pass closes one (its close box, and after a
    // few refusals its Cancel). At the end of the walk (`ende`) until none is left, then the walk is over.
    void Schliesse(bool ende) {
        QWidget* m = Modal();
        if (!m) {
            if (ende)
                beendet_ = true;
            else
                Weiter(5);
            return;
        }
        gProtokoll.Schreibe(std::string(ende ? "end of the walk" : "too deep") + ": close box of " +
                            ObjektName(m));
        QDialog* d = qobject_cast<QDialog*>(m);
        if (d && ++schliessVersuche_ > 3)
            d->reject();
        else
            m->close();
        lastProgressMs = uhr.elapsed();
        Weiter(5);
    }

    // Widgets a user can reach: visible, enabled, not covered, in the modal dialog when one is open.
    bool Erreichbar(QWidget* w) const {
        if (!w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) return false;
        if (QWidget* m = Modal(); m && w->window() != m) return false;
        if (!w->window()->isVisible()) return false;
        const QPoint c = w->rect().center();
        if (!w->visibleRegion().contains(c)) return false;
        QWidget* top = w->window();
        QWidget* hit = top->childAt(w->mapTo(top, c));
        return hit == w || (hit && w->isAncestorOf(hit));
    }

    template <typename W>
    std::vector<W*> Sammle() const {
        std::vector<W*> out;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (W* w : top->findChildren<W*>())
                if (Erreichbar(w)) out.push_back(w);
        }
        return out;
    }

    // Menu entries shown in the menus of the reachable menu bars (no exit: the walk keeps the program).
    std::vector<QAction*> MenueEintraege() const {
        std::vector<QAction*> out;
        std::function<void(QMenu*)> walk = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
                if (a->objectName() == QLatin1String("mnuExit")) continue;
                if (a->menu())
                    walk(a->menu());
                else
                    out.push_back(a);
            }
        };
        for (QMenuBar* bar : Sammle<QMenuBar>())
            for (QAction* a : bar->actions()) {
                if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
                // A top entry without a menu (the diagram's "Coordinates") is clicked as it is.
                if (a->menu())
                    walk(a->menu());
                else
                    out.push_back(a);
            }
        return out;
    }

    template <typename T>
    T* Eines(const std::vector<T*>& v) {
        return v.empty() ? nullptr : v[static_cast<size_t>(Zufall(static_cast<int>(v.size())))];
    }

    QWidget* TastenZiel() const {
        if (QWidget* m = Modal()) return m->focusWidget() ? m->focusWidget() : m;
        if (QWidget* f = QApplication::focusWidget()) return f;
        return QApplication::activeWindow();
    }

    void Taste(Qt::Key key, const char* name, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* t = TastenZiel();
        if (!t) return;
        gProtokoll.Schreibe(std::string("key ") + name + " -> " + Ort(t));
        QTest::keyClick(t, key, mod);
    }

    void Handle() {
        switch (Zufall(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
                return Knopf();
            case 6:
            case 7:
            case 8:
                return Menue();
            case 9:
            case 10:
            case 11:
                return Tippe();
            case 12:
                return Auswahl();
            case 13:
                return Reiter();
            case 14:
                return Liste();
            case 15:
                return Taste(Qt::Key_Escape, "Esc");
            case 16:
                return Taste(Qt::Key_Return, "Enter");
            case 17:
                return Schliessen();
            case 18:
                return Wahr(20) ? Taste(Qt::Key_F1, "F1") : Nachvorn();
            default:
                return Wahr(30) ? Bereich() : Wahr(50) ? Taste(Qt::Key_Tab, "Tab") : Knopf();
        }
    }

    void Knopf() {
        std::vector<QAbstractButton*> knoepfe = Sammle<QAbstractButton>();
        // Qt's colour dialog picks a colour from the screen until the mouse is clicked there or Esc is
        // pressed; the offscreen platform grabs neither mouse nor keyboard, so that mode never ends here.
        std::erase_if(knoepfe, [](QAbstractButton* k) {
            return qobject_cast<QColorDialog*>(k->window()) &&
                   k->text().contains(QStringLiteral("Screen Color"));
        });
        QAbstractButton* b = Eines(knoepfe);
        if (!b) return;
        gProtokoll.Schreibe("click " + Ort(b) + " \"" + b->text().toStdString() + "\"");
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }

    void Menue() {
        if (Modal()) return Knopf();
        QAction* a = Eines(MenueEintraege());
        if (!a) return;
        gProtokoll.Schreibe("menu " + ObjektName(a) + " \"" + a->text().toStdString() + "\"");
        a->trigger();
    }

    void Tippe() {
        QLineEdit* e = Eines(Sammle<QLineEdit>());
        if (!e || e->isReadOnly()) return;
        const std::string text = Text();
        gProtokoll.Schreibe("type \"" + text + "\" into " + Ort(e));
        TippeIn(e, text);
        QWidget* f = QApplication::focusWidget();
        if (!f) return;
        switch (Zufall(3)) {
            case 0:
                QTest::keyClick(f, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(f, Qt::Key_Tab);
                break;
            default:
                break;
        }
    }

    // Types text into a box as a user does: a click into it, Ctrl+A, the keys to the focus widget.
    void TippeIn(QLineEdit* e, const std::string& text) {
        QPointer<QLineEdit> guard(e);
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
        QWidget* f = QApplication::focusWidget();
        if (!guard || !f) return;
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        (void)test::TippenImFokus(QString::fromStdString(text));
    }

    // A pair of the coordinate-range boxes (x(min) and x(max), or y(min) and y(max)) gets a reversed, an
    // equal or a far-off range, then Enter.
    std::vector<QLineEdit*> BereichBoxen() const {
        std::vector<QLineEdit*> boxen;
        for (QLineEdit* e : Sammle<QLineEdit>())
            if (e->objectName().startsWith(QLatin1String("coord_")) ||
                e->objectName().startsWith(QLatin1String("Tabcoord_")))
                boxen.push_back(e);
        return boxen;
    }

    void Bereich() {
        std::vector<QLineEdit*> boxen = BereichBoxen();
        if (boxen.empty() && !Modal()) {
            // The diagram's "Coordinates" entry opens the boxes.
            for (QAction* a : MenueEintraege())
                if (a->objectName() == QLatin1String("mnuCoord")) {
                    gProtokoll.Schreibe("menu mnuCoord \"" + a->text().toStdString() + "\"");
                    a->trigger();
                    boxen = BereichBoxen();
                    break;
                }
        }
        QLineEdit* e = Eines(boxen);
        if (!e || e->isReadOnly()) return;
        const QString name = e->objectName();
        const int nr = name.section(QLatin1Char('_'), -1).toInt();
        QLineEdit* zweite =
            e->window()->findChild<QLineEdit*>(name.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') +
                                               QString::number(nr % 2 ? nr + 1 : nr - 1));
        if (!zweite || !Erreichbar(zweite)) return;
        QLineEdit* min = nr % 2 ? e : zweite;
        QLineEdit* max = nr % 2 ? zweite : e;
        static const std::pair<const char*, const char*> paare[] = {
            {"1", "0"},        {"0.5", "0.5"}, {"-1.26e30", "-1.2599999e30"}, {"-1e9", "-999999900"},
            {"0.99", "1"},     {"0", "0.01"},  {"0.0025", "0.0035"},          {"-2.56e21", "4e18"},
            {"1e30", "-1e30"}, {"350", "350"}, {"0.5", "0.5000001"},
        };
        const auto& [a, b] = paare[Zufall(static_cast<int>(std::size(paare)))];
        gProtokoll.Schreibe(std::string("range \"") + a + "\" .. \"" + b + "\" into " + Ort(min) + ", " +
                            ObjektName(max));
        QPointer<QLineEdit> gMax(max);
        TippeIn(min, a);
        if (gMax && Erreichbar(gMax)) TippeIn(gMax, b);
        if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Return);
    }

    void Auswahl() {
        QComboBox* c = Eines(Sammle<QComboBox>());
        if (!c || c->count() == 0) return;
        const bool down = Wahr(70);
        gProtokoll.Schreibe(std::string("choose ") + (down ? "next" : "previous") + " in " + Ort(c));
        c->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c, down ? Qt::Key_Down : Qt::Key_Up);
    }

    void Reiter() {
        QTabBar* t = Eines(Sammle<QTabBar>());
        if (!t || t->count() == 0) return;
        const int i = Zufall(t->count());
        if (!t->isTabEnabled(i) || !t->isTabVisible(i)) return;
        gProtokoll.Schreibe("tab " + std::to_string(i) + " of " + Ort(t));
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, t->tabRect(i).center());
    }

    void Liste() {
        QAbstractItemView* v = Eines(Sammle<QAbstractItemView>());
        if (!v || !v->model()) return;
        const int rows = v->model()->rowCount(v->rootIndex());
        const int cols = v->model()->columnCount(v->rootIndex());
        if (rows == 0 || cols == 0) return;
        const QModelIndex i = v->model()->index(Zufall(rows), Zufall(cols), v->rootIndex());
        v->scrollTo(i);
        const QRect r = v->visualRect(i);
        if (!r.isValid() || !v->viewport()->rect().contains(r.center())) return;
        const bool doppelt = Wahr(25);
        gProtokoll.Schreibe(std::string(doppelt ? "double-click" : "click") + " row " +
                            std::to_string(i.row()) + " column " + std::to_string(i.column()) + " of " +
                            Ort(v));
        QPointer<QWidget> vp(v->viewport());
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, r.center());
        if (doppelt && vp) QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, r.center());
        if (vp && Wahr(30)) {
            const std::string text = Text();
            gProtokoll.Schreibe("  type \"" + text + "\" there");
            (void)test::TippenImFokus(QString::fromStdString(text));
        }
    }

    // The close box of a tool window or of the modal dialog (never the main window's).
    void Schliessen() {
        if (QWidget* m = Modal()) {
            gProtokoll.Schreibe("close box of " + ObjektName(m));
            m->close();
            return;
        }
        std::vector<QMdiSubWindow*> frames;
        for (QMdiSubWindow* f : Sammle<QMdiSubWindow>())
            if (f->windowFlags() & Qt::WindowCloseButtonHint) frames.push_back(f);
        std::vector<QWidget*> tops;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->isWindow() && !qobject_cast<mdiNUV*>(t) && !qobject_cast<QMenu*>(t) &&
                (t->windowFlags() & Qt::WindowCloseButtonHint))
                tops.push_back(t);
        if (!frames.empty() && (tops.empty() || Wahr(80))) {
            QMdiSubWindow* f = Eines(frames);
            gProtokoll.Schreibe("close box of " +
                                ObjektName(f->widget() ? static_cast<QObject*>(f->widget()) : f));
            f->close();
        } else if (QWidget* t = Eines(tops)) {
            gProtokoll.Schreibe("close box of " + ObjektName(t));
            t->close();
        }
    }

    // A click on a tool window's frame brings it forward.
    void Nachvorn() {
        if (Modal()) return;
        QMdiSubWindow* f = Eines(Sammle<QMdiSubWindow>());
        if (!f) return;
        gProtokoll.Schreibe("bring forward " +
                            ObjektName(f->widget() ? static_cast<QObject*>(f->widget()) : f));
        if (f->mdiArea()) f->mdiArea()->setActiveSubWindow(f);
    }

    std::mt19937_64 rng_;
    fs::path folder_;
    int left_ = 0, depth_ = 0, inBox_ = 0, seconds_ = 0, schliessVersuche_ = 0;
    bool beendet_ = false;
    QElapsedTimer clock_;
};

MsgAnswer ZufallsBoxen::Box(const std::string& text, const std::string& title, MsgIcon, MsgButtons buttons,
                            std::source_location) {
    affe_.ModalePause();
    MsgAnswer a = MsgAnswer::Ok;
    if (affe_.imStart) {
        a = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                               : MsgAnswer::Ok;
        buttons = MsgButtons::Ok;  // no chance below
    }
    switch (buttons) {
        case MsgButtons::Ok:
            a = MsgAnswer::Ok;
            break;
        case MsgButtons::OkCancel:
            a = affe_.Wahr(60) ? MsgAnswer::Ok : MsgAnswer::Cancel;
            break;
        case MsgButtons::YesNo:
            a = affe_.Wahr(50) ? MsgAnswer::Yes : MsgAnswer::No;
            break;
        case MsgButtons::YesNoCancel: {
            const MsgAnswer pick[] = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
            a = pick[affe_.Zufall(3)];
            break;
        }
        case MsgButtons::RetryCancel:
            a = affe_.Wahr(20) ? MsgAnswer::Retry : MsgAnswer::Cancel;
            break;
    }
    std::string shown = title + ": " + text.substr(0, 60);
    for (char& c : shown)
        if (c == '\r' || c == '\n') c = ' ';
    gProtokoll.Schreibe("  box \"" + shown + "\" answered " + std::to_string(static_cast<int>(a)));
    return a;
}

bool ZufallsBoxen::Input(const std::string& prompt, const std::string& title, std::string& text, int) {
    affe_.ModalePause();
    if (affe_.imStart) {
        gProtokoll.Schreibe("  input box \"" + title + "\" answered with its proposal \"" + text + "\"");
        return true;
    }
    if (affe_.Wahr(25)) {
        gProtokoll.Schreibe("  input box \"" + title + "\" cancelled");
        return false;
    }
    if (affe_.Wahr(50)) text = affe_.Text();
    gProtokoll.Schreibe("  input box \"" + title + "\" (" + prompt.substr(0, 30) + ") answered \"" + text +
                        "\"");
    return true;
}

// The extensions a filter such as "Projects (*.NU7)|*.NU7" or "*.EX5" asks for, upper case.
std::vector<std::string> Endungen(const std::string& filter) {
    std::vector<std::string> out;
    for (size_t p = filter.find("*."); p != std::string::npos; p = filter.find("*.", p + 2)) {
        std::string e;
        for (size_t i = p + 1;
             i < filter.size() && (std::isalnum(static_cast<unsigned char>(filter[i])) || filter[i] == '.');
             ++i)
            e += static_cast<char>(std::toupper(static_cast<unsigned char>(filter[i])));
        if (e.size() > 1 && e != ".*") out.push_back(e);
    }
    return out;
}

bool ZufallsDateien::Choose(const FileDialogRequest& r, std::string& path) {
    affe_.ModalePause();
    if (!vorgaben.empty()) {
        path = vorgaben.front();
        vorgaben.pop_front();
        gProtokoll.Schreibe("  file dialog \"" + r.title + "\" answered " +
                            fs::path(path).filename().string());
        return true;
    }
    const std::vector<std::string> ext = Endungen(r.filter + "|*." + r.defaultExt);
    if (affe_.Wahr(35) || ext.empty()) {
        gProtokoll.Schreibe("  file dialog \"" + r.title + "\" cancelled");
        return false;
    }
    if (r.save) {
        path = (affe_.Ordner() / ("MONKEY" + std::to_string(affe_.Zufall(3)) + ext.front())).string();
    } else {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(affe_.Ordner())) {
            std::string x = e.path().extension().string();
            for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (const auto& want : ext)
                if (x == want) found.push_back(e.path().string());
        }
        if (found.empty()) {
            gProtokoll.Schreibe("  file dialog \"" + r.title + "\": nothing to open, cancelled");
            return false;
        }
        std::sort(found.begin(), found.end());
        path = found[static_cast<size_t>(affe_.Zufall(static_cast<int>(found.size())))];
    }
    gProtokoll.Schreibe("  file dialog \"" + r.title + "\" answered " + fs::path(path).filename().string());
    return true;
}

uint64_t EnvZahl(const char* name, uint64_t fallback) {
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const qulonglong n = v.toULongLong(&ok);
    return ok ? n : fallback;
}

// A copy of the program folder without the programs a walk must not leave running behind it (the unit
// converter is started without waiting).
void Vorbereiten(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(QStringLiteral(MIXTHERM_APP_DIR).toStdString())) {
        const std::string n = e.path().filename().string();
        if (n.rfind("Umrex", 0) == 0 || n == "mixtherm" || n.find("bench") != std::string::npos ||
            n.find("test") != std::string::npos || n.find("fuzz") != std::string::npos)
            continue;
        fs::copy(e.path(), dir / n, fs::copy_options::recursive);
    }
}

using test::Kind;

void Klick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A row of the selection window's substance list, double-clicked: it moves into the mixture.
bool Doppelklick(QListWidget* liste, int row) {
    if (row < 0 || row >= liste->count()) return false;
    liste->scrollToItem(liste->item(row));
    const QPoint c = liste->visualItemRect(liste->item(row)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, c);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, c);
    return true;
}

// The start a user has, taken through the program's own windows; an empty text when it was reached,
// else what is missing.
std::string Startaufstellung(mdiNUV& w, ProgramState& s, ZufallsDateien& files, const fs::path& dir) {
    // Data > open database *.Z07: the selection window follows.
    auto* bank = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuOpenBank_0")));
    if (!bank) return "no menu entry to open a database";
    files.vorgaben = {(dir / "SAMPLE50.Z07").string()};
    bank->trigger();
    QWidget* wahl = w.Form(QStringLiteral("frmStoffwahl"));
    auto* liste = Kind<QListWidget>(wahl, "StoffListe");
    auto* gewaehlt = Kind<QListWidget>(wahl, "lstSelected");
    if (!liste || !gewaehlt) return "the selection window did not open with the database";
    for (const char* cas : {"78-93-3", "108-88-3"}) {  // 2-butanone, toluene
        const int pos = FindStoffVonCAS(s, cas);
        const int vorher = gewaehlt->count();
        if (!Doppelklick(liste, pos - 1) || gewaehlt->count() != vorher + 1)
            return std::string("substance ") + cas + " was not taken into the mixture";
    }
    auto* ok = Kind<QPushButton>(wahl, "cmdGemischOK");
    if (!ok) return "no mixture OK button";
    Klick(ok);
    // The models window comes up: modified UNIFAC needs no binary parameters.
    auto* modelle = w.Form(QStringLiteral("frmVModell"));
    auto* kombi = Kind<QComboBox>(modelle, "GEKombi");
    if (!kombi) return "the models window did not come up after the mixture";
    const int ziel = kombi->findText(QStringLiteral("Modified UNIFAC (DO)"));
    if (ziel < 0) return "no modified UNIFAC in the models window";
    kombi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    for (int k = 0; k < ziel; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // "Models O.K."
    // Data > input of measured data, then "Load data from .EX5".
    auto* daten = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuExpInput")));
    if (!daten || !daten->isEnabled()) return "no enabled menu entry for measured data";
    daten->trigger();
    auto* laden = Kind<QPushButton>(w.Form(QStringLiteral("frmTpxEdit")), "cmdLoad");
    if (!laden) return "the data editor did not open";
    files.vorgaben = {(dir / "BUTANONE-TOLUENE-323K.EX5").string()};
    Klick(laden);
    files.vorgaben.clear();

    std::string fehlt;
    auto pruefe = [&](bool ok, const char* was) {
        if (!ok) fehlt += std::string(fehlt.empty() ? "" : "; ") + was;
    };
    pruefe(s.mix.nKomp == 2 && s.mix.aKompIndex.size() == 3 &&
               s.mix.aKompIndex[1] == FindStoffVonCAS(s, "78-93-3") &&
               s.mix.aKompIndex[2] == FindStoffVonCAS(s, "108-88-3"),
           "the mixture 2-butanone/toluene");
    pruefe(s.model.iGEModell == 20, "modified UNIFAC");
    pruefe(static_cast<float>(s.diag.dSystemT) == 298.15f &&
               static_cast<float>(s.diag.dSystemP) == 101.325f && s.diag.fSystemX2 == 0.5f,
           "diagram temperature, pressure and x2 as the mixture choice sets them");
    pruefe(s.model.iCEOS == 5 && s.model.iMixRule == 2, "equation of state and mixing rule of the start");
    pruefe(s.exp.nExpPunkte > 0 &&
               UpperAscii(fs::path(s.exp.sExpDatei).filename().string()) == "BUTANONE-TOLUENE-323K.EX5",
           "the measured points, named and loaded");
    return fehlt;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    void randomWalkEndsWithoutACrash() {
        const uint64_t seed = EnvZahl("MIXTHERM_MONKEY_SEED", 20261213);
        const int actions = static_cast<int>(EnvZahl("MIXTHERM_MONKEY_ACTIONS", 2000));
        const int seconds = static_cast<int>(EnvZahl("MIXTHERM_MONKEY_SECONDS", 0));
        gProtokoll.Setze(seed, qEnvironmentVariable("MIXTHERM_MONKEY_LOG").toStdString());
        std::signal(SIGSEGV, BeiAbsturz);
        std::signal(SIGABRT, BeiAbsturz);
#ifdef MIXTHERM_MONKEY_SANITIZER
        __sanitizer_set_death_callback(BeiSanitizer);
#endif
        std::printf("monkey: seed %llu, %d actions\n", static_cast<unsigned long long>(seed), actions);
        std::fflush(stdout);

        QLocale::setDefault(QLocale::c());
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const fs::path dir = tmp.path().toStdString();
        Vorbereiten(dir);

        Affe affe(seed, dir);
        affe.uhr.start();
        ZufallsBoxen boxes(affe);
        ZufallsDateien files(affe);
        auto state = std::make_unique<ProgramState>();
        auto main = std::make_unique<mdiNUV>(*state);
        state->ui.msg = &boxes;
        state->ui.files = &files;
        main->resize(1280, 800);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get(), 10000));
        main->MDIForm_Load(QString::fromStdString(dir.string()), QString());
        // Some windows ask for their services when they are made: the walk's must stay installed.
        state->ui.msg = &boxes;
        state->ui.files = &files;
        affe.imStart = true;
        const std::string fehlt = Startaufstellung(*main, *state, files, dir);
        affe.imStart = false;
        QVERIFY2(fehlt.empty(), ("the walk's start was not reached: " + fehlt).c_str());
        state->ui.msg = &boxes;
        state->ui.files = &files;

        std::atomic<bool> done{false};
        std::thread wache([&] {
            while (!done) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (affe.uhr.elapsed() - affe.lastProgressMs > 120000) {
                    gProtokoll.Melde("no action finished for two minutes (hang)");
                    std::_Exit(3);
                }
            }
        });
        affe.Laufe(actions, seconds);
        done = true;
        wache.join();
        std::printf("monkey: %d actions taken\n", affe.taken);
        QVERIFY(affe.taken > 0);

        Anwendung::Aufraeumen();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

MIXTHERM_UITEST_MAIN(MonkeyTest)
#include "Monkey_uitest.moc"
