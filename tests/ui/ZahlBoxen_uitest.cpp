// Every box a user can type into, in every window the crawl over the windows finds (support/Erkundung.h):
// declared, and each declared number box taken as typed. Nothing here names a window, a way or a box: the
// windows come from the crawl's maps of every start, the boxes from the windows' declarations (ZahlBoxenIn),
// the button that takes a box from the window itself, so a window or box added to the program is swept
// without a new line.
//
// For each window of the maps (each by the first way the crawl found to it), in a program of its own:
//   - every control a user can type into (line edits, spin boxes, editable combo boxes, the cells of a
//     table that can be edited) is declared, as a number or as a text, or the row fails naming
//     window.control;
//   - each declared number box, in a program of its own: the command of the window that takes it is the
//     one that refuses a text no declaration takes by the box's name (the window's buttons nearest the
//     box tried first); then each case of Faelle() is typed key by key at the focus and pasted, and taken
//     with that command. While typing: no message, the focus stays in the box, no tab page, no other box
//     and nothing of the program's state changes; a pasted text stands as it is (a line break as a
//     blank). A text the declaration refuses stays as typed when the window's unit options are switched.
//     After the take: a text the box's declaration refuses is refused by a message that names the box,
//     the window stays, the box keeps the text as typed, focused and selected, and no box's value is
//     taken; a text it accepts is either taken as exactly that value or refused by a message that names
//     the box, never neither. A valid value, typed last, is taken. A dialog that closes on taking a
//     value has the cases after it typed in a new program each.
//   - each declared number box (and each column of a table) keeps within the range of its quantity.
// The cases come from the declaration as well: beside the texts no number box takes ("", "-", "1.5.3",
// 1e999, a two-line paste, words with digits), a value just outside the range it declares, the value at
// each of its bounds and 0, and for a whole-number box a fraction.
//
// The cells of the data editors' tables are swept as well, a column for each declaration, each cell left
// as a user leaves it. The tables come from the maps too (support/Datentabellen.h): every window of the
// maps that is a data editor (GridEditorFenster), opened by the first way of the maps at whose end its
// table holds two rows or more (a file loaded, points put into the list ...); the value a cell stored is
// read back through the window's own query (GespeicherterWert).
//
// Texts the declaration accepts ("1,5" is 1.5, the typographic minus a minus) are typed after those it
// refuses: a dialog closes once it has taken a value.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandsbild.h"
#include "platform/Anwendung.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "support/Datentabellen.h"
#include "support/Erkundung.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/KleinerSchirm.h"
#include "support/Nutzer.h"
#include "support/Teil.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/expdata/GridEditorFenster.h"

using namespace mixtherm;

namespace {

// What is typed or pasted; U+2212 is the typographic minus.
struct Fall {
    QString text;
    bool einfuegen = false;  // pasted from the clipboard (Ctrl+V), else typed key by key
};

QString ZahlText(double v) {
    return QString::fromStdString(Trim(GenDouble(v)));
}

// The values just outside the range the box declares: below its lower limit, above its upper one (a
// temperature or pressure below 0: not at 0, since a line of boxes that all read 0 is no point typed and
// may be met with a beep alone), and a fraction in a whole-number box.
QStringList Ausserhalb(const ZahlBox& d) {
    QStringList v;
    if (std::isfinite(d.min))
        v << ZahlText(d.minOffen ? d.min : d.min - std::max(0.5, std::fabs(d.min) / 2));
    else if (d.groesse != Groesse::Zahl)
        v << QStringLiteral("-1");
    if (std::isfinite(d.max)) v << ZahlText(d.maxOffen ? d.max : d.max + std::max(0.5, std::fabs(d.max) / 2));
    if (d.typ == Zahltyp::Int16) v << ZahlText(test::GuterWert(d).toDouble() + 0.5);
    return v;
}

// The values at each bound the declaration has, and 0: a take takes each or refuses it by the box's name.
QStringList AnDenGrenzen(const ZahlBox& d) {
    QStringList v;
    for (const double g : {d.min, d.max})
        if (std::isfinite(g)) v << ZahlText(g);
    if (!v.contains(QStringLiteral("0"))) v << QStringLiteral("0");
    return v;
}

// The cases for a box with the declaration `d`: each text typed and pasted, and the pastes a user
// brings from elsewhere (two lines, words around digits).
std::vector<Fall> Faelle(const ZahlBox& d) {
    QStringList texte = {QString(),
                         QStringLiteral("-"),
                         QStringLiteral("abc"),
                         QStringLiteral("1e39"),
                         QStringLiteral("1e999"),
                         QStringLiteral("1.5.3"),
                         QString(QChar(0x2212)) + QStringLiteral("5"),
                         QStringLiteral("1,5")};
    texte << Ausserhalb(d);
    std::vector<Fall> v;
    for (const QString& t : texte) {
        v.push_back({t, false});
        if (!t.isEmpty()) v.push_back({t, true});
    }
    for (const QString& t : AnDenGrenzen(d))
        if (!texte.contains(t)) v.push_back({t, false});
    for (const char* t : {"3.5\n4.5", "ca. 5", "No. 5", "1 2", "1D5"})
        v.push_back({QString::fromLatin1(t), true});
    return v;
}

// The text a box shows after the case: the keys its filter lets through ("," entered as "."), or the
// pasted text as it stands.
QString Getippt(const Fall& f) {
    if (f.einfuegen) return EingefuegterText(f.text);
    QString out;
    for (const QChar c : f.text) {
        int key = c.unicode();
        if (IsNumericKey(key) != kFalse) out += QChar(key);
    }
    return out;
}

// Whether the box is shown in its window, or would be with its tab page in front.
bool Gezeigt(QWidget* box, QWidget* fenster) {
    for (QWidget* p = box; p && p != fenster; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// The boxes a user can type into.
std::vector<QLineEdit*> Boxen(QWidget* w) {
    std::vector<QLineEdit*> boxen;
    for (QLineEdit* b : ZahlBoxenIn(w))
        if (!b->isReadOnly() && b->isEnabled() && Gezeigt(b, w)) boxen.push_back(b);
    return boxen;
}

// The tab page the box lies on (its window where it lies on none): a refusal brings that page forward.
const QWidget* SeiteVon(const QWidget* box) {
    for (const QWidget* p = box->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<const QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                           : nullptr);
            tabs && tabs->indexOf(const_cast<QWidget*>(p)) >= 0)
            return p;
    return box->window();
}

// The boxes of one page that go by the same name: a refusal that names one of them names each. One line
// per name shared, with the boxes that share it.
QStringList GleichBenannt(QWidget* w) {
    std::map<std::pair<const QWidget*, std::string>, QStringList> boxen;
    for (QLineEdit* b : Boxen(w)) boxen[{SeiteVon(b), ZahlBoxName(b)}] << b->objectName();
    QStringList out;
    for (const auto& [wo, namen] : boxen)
        if (namen.size() > 1)
            out << QStringLiteral("\"%1\": %2")
                       .arg(QString::fromStdString(wo.second), namen.join(QLatin1String(", ")));
    return out;
}

// Brings the box's tab page to the front with a click on its tab, as a user does (a window that scrolls
// on a small screen scrolled to its tabs first).
bool ZurSeite(QLineEdit* box) {
    for (QWidget* p = box->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs =
            qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(p) < 0 || tabs->currentWidget() == p) continue;
        if (!test::InSicht(tabs->tabBar())) return false;
        test::Reiter(tabs, tabs->indexOf(p));  // past the bar's arrows where the tabs do not all fit
        if (QTest::currentTestFailed()) return false;
    }
    return box->isVisible();
}

// The state a typed key must leave alone: the pages in front and the other boxes.
struct Stand {
    std::map<QTabWidget*, int> seiten;
    std::map<QLineEdit*, QString> texte;
    std::map<QLineEdit*, std::optional<double>> genommen;
    bool operator==(const Stand&) const = default;
};
Stand StandVon(QWidget* w, QLineEdit* ausser) {
    Stand s;
    for (QTabWidget* t : w->findChildren<QTabWidget*>()) s.seiten[t] = t->currentIndex();
    for (QLineEdit* b : ZahlBoxenIn(w)) {
        if (b != ausser && !b->isReadOnly()) s.texte[b] = b->text();
        s.genommen[b] = ZahlBoxGenommen(b);
    }
    return s;
}

// The cell editor that has the focus, or null.
QLineEdit* ZellenEditor(const QTableWidget* grid) {
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return e && e->parentWidget() == grid->viewport() ? e : nullptr;
}

// The quantities a unit in a box's name allows: a box that names its unit holds that unit's quantity.
bool EinheitPasst(const ZahlBox& d) {
    static const struct {
        QRegularExpression einheit;
        std::set<Groesse> groessen;
    } kEinheiten[] = {
        {QRegularExpression(QStringLiteral("/\\s*K\\b|\u00B0\\s*C")), {Groesse::Temperatur, Groesse::TAchse}},
        {QRegularExpression(QStringLiteral("\\bkPa\\b")), {Groesse::Druck, Groesse::Druckabfall}},
        {QRegularExpression(QStringLiteral("/ (kmol|kg)$")), {Groesse::Menge}},
        {QRegularExpression(QStringLiteral("/ cm$")), {Groesse::Laenge}},
        {QRegularExpression(QStringLiteral("/ %$")), {Groesse::Prozent}},
    };
    const QString name = QString::fromStdString(d.name);
    for (const auto& e : kEinheiten)
        if (name.contains(e.einheit) && !e.groessen.count(d.groesse)) return false;
    return true;
}

// ---- the windows of the crawl ----

// A window of the maps: the first way a start found to it. Its boxes are swept by the first start that
// reaches it; whether each start's window declares its boxes is looked at for every start.
struct Zeile {
    test::Start start;
    size_t kante;
    bool fegen;
};

const std::vector<Zeile>& Zeilen() {
    static const std::vector<Zeile> zeilen = [] {
        std::vector<Zeile> v;
        std::set<QString> gefegt;
        for (test::Start start : test::kAlleStarts) {
            const test::Karte& karte = test::KarteVon(start);
            std::set<QString> schon;
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const test::Kante& k = karte.kanten[i];
                if (k.ziel.isEmpty() || k.programmEnde) continue;
                const QString fenster = test::erkundung::Schluessel(k);
                if (!schon.insert(fenster).second) continue;
                v.push_back({start, i, gefegt.insert(fenster).second});
            }
        }
        return v;
    }();
    return zeilen;
}

// The controls of the window a user can type into that are declared neither as a number nor as a text,
// as window.control: its own line edits, spin boxes, editable combo boxes (declared through their line
// edit or as a whole) and the columns of its tables whose cells can be edited (a data editor declares a
// column's number).
QStringList NichtErklaert(QWidget* w) {
    QStringList out;
    auto name = [w](QWidget* c, const QString& zusatz = QString()) {
        return test::FensterName(w) + QLatin1Char('.') +
               (c->objectName().isEmpty()
                    ? QStringLiteral("(unnamed %1)").arg(QLatin1String(c->metaObject()->className()))
                    : c->objectName()) +
               zusatz;
    };
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && test::EigeneBox(e) && !BoxErklaert(e)) out << name(e);
    for (QAbstractSpinBox* s : w->findChildren<QAbstractSpinBox*>())
        if (!s->isReadOnly() && !BoxErklaert(s) && !BoxErklaert(s->findChild<QLineEdit*>())) out << name(s);
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly() && !BoxErklaert(c) &&
            !BoxErklaert(c->lineEdit()))
            out << name(c);
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
        if (v->editTriggers() == QAbstractItemView::NoEditTriggers || !v->model() ||
            qobject_cast<QHeaderView*>(v))
            continue;
        bool inCombo = false;  // a combo box's own list
        for (QWidget* p = v->parentWidget(); p && !inCombo; p = p->parentWidget())
            inCombo = qobject_cast<QComboBox*>(p);
        if (inCombo) continue;
        const GridEditorFenster* editor = nullptr;
        for (QWidget* p = v; p && !editor; p = p->parentWidget())
            editor = qobject_cast<GridEditorFenster*>(p);
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            bool editierbar = false;
            for (int r = 0; r < m->rowCount() && !editierbar; ++r)
                editierbar = m->flags(m->index(r, c)).testFlag(Qt::ItemIsEditable);
            if (editierbar && !(editor && editor->Grid == v && editor->SpaltenBox(c)))
                out << name(v, QStringLiteral(" column %1").arg(c + 1));
        }
    }
    return out;
}

// How far the control lies from the box: the box's parents passed until one holds it too.
int Abstand(QWidget* box, QWidget* c) {
    if (!c) return 1000;
    int n = 0;
    for (QWidget* p = box->parentWidget(); p; p = p->parentWidget(), ++n)
        if (p->isAncestorOf(c)) return n;
    return 1000;
}

// The commands the window offers now, those nearest the box first, its menu entries last.
std::vector<test::Befehl> BefehleNahe(test::Lauf& l, QWidget* w, QLineEdit* box) {
    std::vector<test::Befehl> v = test::BefehleDesFensters(*l.h.main, w);
    std::stable_sort(v.begin(), v.end(), [box](const test::Befehl& a, const test::Befehl& b) {
        return Abstand(box, a.Steuerelement()) < Abstand(box, b.Steuerelement());
    });
    return v;
}

// The take a box may have beside the window's commands: Enter typed in it.
const QString kEnter = QStringLiteral("(Enter in the box)");

// Chooses the command as a user does; every window it opens is left.
bool Druecke(test::Lauf& l, const test::Befehl& b) {
    test::Befund befund;
    const bool ok =
        test::WaehleAmZiel(l, b, {}, befund, [](QWidget* f) { (void)test::VerlasseIrgendwie(f); });
    test::Aufraeumen();
    return ok;
}

// The search for the command that takes a box, over the programs it needs.
struct Suche {
    QString befehl;              // found
    std::set<QString> versucht;  // the commands pressed so far
    bool geschlossen = false;    // the window closed under a command: the search goes on in a new program
    bool anderes = false;        // a command other than the take was pressed in this program
};

// With a text no declaration takes in the box, the window's commands are chosen, nearest first, until
// one refuses it by the box's name: that command takes the box. A refusal that names another box (its
// text as the window opened it holds no value) gets that box a value its declaration takes, and the
// command is chosen again.
void SucheNehmer(test::Lauf& l, QWidget* fenster, QLineEdit* b, Suche& s) {
    QPointer<QWidget> w(fenster);
    QPointer<QLineEdit> box(b);
    const std::string name = ZahlBoxName(b) + ":";
    for (;;) {
        if (!w || !w->isVisible() || !box || !ZurSeite(box) || !test::InSicht(box) ||
            !test::TippeIn(box, QStringLiteral("-"))) {
            s.geschlossen = true;
            return;
        }
        std::optional<test::Befehl> naechster;
        for (const test::Befehl& c : BefehleNahe(l, w, box))
            if (!s.versucht.count(test::BefehlsName(c))) {
                naechster = c;
                break;
            }
        if (!naechster) {
            // Last, Enter in the box.
            if (s.versucht.insert(kEnter).second) {
                const size_t vorher = l.h.msg.boxes.size();
                (void)test::TasteImFokus(Qt::Key_Return);
                test::Aufraeumen();
                for (size_t m = vorher; m < l.h.msg.boxes.size(); ++m)
                    if (l.h.msg.boxes[m].text.rfind(name, 0) == 0) s.befehl = kEnter;
            }
            return;
        }
        const QString befehl = test::BefehlsName(*naechster);
        s.versucht.insert(befehl);
        for (int wieder = 0; wieder < 20 && naechster; ++wieder) {
            const size_t vorher = l.h.msg.boxes.size();
            (void)Druecke(l, *naechster);
            for (size_t m = vorher; m < l.h.msg.boxes.size(); ++m)
                if (l.h.msg.boxes[m].text.rfind(name, 0) == 0) {
                    s.befehl = befehl;
                    return;
                }
            auto* andere = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (l.h.msg.boxes.size() == vorher || !w || !w->isVisible() || !andere || andere == box ||
                !w->isAncestorOf(andere) || !ZahlBoxVon(andere) ||
                !test::TippeIn(andere, test::GuterWert(*ZahlBoxVon(andere))))
                break;
            naechster = test::FindeBefehl(*l.h.main, w, befehl);
        }
        s.anderes = true;
    }
}

}  // namespace

class ZahlBoxenTest : public QObject {
    Q_OBJECT
  private slots:
    void everyBoxOfEveryWindowIsDeclaredAndTakenAsTyped_data() {
        QTest::addColumn<int>("zeile");
        size_t fenster = 0;
        for (size_t i = 0; i < Zeilen().size(); ++i) {
            const Zeile& z = Zeilen()[i];
            const size_t nr = z.fegen ? fenster++ : fenster;
            // Under the sanitizers, where a program costs fifteen times as much, every fourth window, once.
            if (test::kUnterSanitizern && (!z.fegen || nr % 4 != 0)) continue;
            const test::Kante& k = test::KarteVon(z.start).kanten[z.kante];
            QTest::newRow(qPrintable(
                QStringLiteral("%1: %2 => %3")
                    .arg(QString::fromLatin1(test::StartName(z.start)), test::PfadText(k.pfad), k.ziel)))
                << static_cast<int>(i);
        }
        qInfo("%zu windows of the maps, %zu ways to them", fenster, Zeilen().size());
    }

    // The window opened by its way: its controls a user can type into are declared (in the part the row
    // falls to), and each declared number box (in the part it falls to) is taken as typed.
    void everyBoxOfEveryWindowIsDeclaredAndTakenAsTyped() {
        QFETCH(int, zeile);
        const Zeile& z = Zeilen()[static_cast<size_t>(zeile)];
        // A way whose window is swept by another way is gone only in the part its declarations fall to; a
        // window swept by this way in every part, where its boxes may fall.
        if (!z.fegen && !test::ImTeil(static_cast<size_t>(zeile))) return;
        const test::Kante& k = test::KarteVon(z.start).kanten[z.kante];
        QStringList nicht, namen, gleich;
        const QString weg = test::ImEigenenProgramm(z.start, k, [&](test::Lauf&, QWidget* w) {
            if (!w) return;
            // Qt's own dialogs (colours, fonts, printing) are Qt's boxes.
            if (!test::QtDialog(w)) {
                nicht = NichtErklaert(w);
                gleich = GleichBenannt(w);
                for (QLineEdit* b : Boxen(w))
                    namen << QString::fromStdString(ZahlBoxName(b)) + QStringLiteral(" (") + b->objectName() +
                                 QLatin1Char(')');
            }
            (void)test::VerlasseIrgendwie(w);
        });
        QVERIFY2(weg.isEmpty(), qPrintable(weg));
        qInfo("  %s: %lld number boxes%s", qPrintable(k.ziel), static_cast<long long>(namen.size()),
              z.fegen ? "" : " (swept with the first start that reaches it)");
        if (test::ImTeil(static_cast<size_t>(zeile))) {
            QVERIFY2(nicht.isEmpty(),
                     qPrintable(QStringLiteral("not declared: ") + nicht.join(QStringLiteral(", "))));
            // A box is named as the window labels it, so that a refusal names it and no other.
            QVERIFY2(gleich.isEmpty(), qPrintable(QStringLiteral("boxes of one page named alike: ") +
                                                  gleich.join(QStringLiteral("; "))));
        }
        if (!z.fegen) return;
        for (qsizetype b = 0; b < namen.size(); ++b) {
            if (!test::ImTeil(static_cast<size_t>(zeile + 1 + b))) continue;
            if (test::kUnterSanitizern && b % 12 != 0) continue;
            qInfo("    %s", qPrintable(namen[b]));
            BoxFegen(z, k, static_cast<size_t>(b), namen[b]);
            // Every box is swept: a fault in one leaves the others to show theirs.
        }
    }

    void everyDeclaredRangeIsItsQuantitys_data() {
        QTest::addColumn<int>("zeile");
        for (size_t i = 0; i < Zeilen().size(); ++i) {
            const Zeile& z = Zeilen()[i];
            if (!z.fegen || !test::ImTeil(i)) continue;
            QTest::newRow(qPrintable(test::KarteVon(z.start).kanten[z.kante].ziel)) << static_cast<int>(i);
        }
    }

    // Each number box the window declares, and each column of its table, keeps within the range of its
    // quantity (a fraction 0 to 1, an absolute temperature above 0 K, a step above 0 ...) in the unit it
    // is typed in. Every declaration is told with its quantity and range, as a line of a table.
    void everyDeclaredRangeIsItsQuantitys() {
        QFETCH(int, zeile);
        const Zeile& z = Zeilen()[static_cast<size_t>(zeile)];
        const test::Kante& k = test::KarteVon(z.start).kanten[z.kante];
        QStringList lose;
        const QString weg = test::ImEigenenProgramm(z.start, k, [&](test::Lauf&, QWidget* w) {
            if (!w || test::QtDialog(w)) return;
            std::vector<std::pair<QString, ZahlBox>> decls;
            for (QLineEdit* b : ZahlBoxenIn(w)) {
                ZahlBox d = *ZahlBoxVon(b);
                d.name = ZahlBoxName(b);
                decls.emplace_back(b->objectName(), d);
            }
            if (const auto* g = qobject_cast<const GridEditorFenster*>(w))
                for (int c : test::ZahlSpalten(g))
                    decls.emplace_back(QStringLiteral("column %1").arg(c + 1), *g->SpaltenBox(c));
            for (const auto& [control, d] : decls) {
                const QString bereich = QString::fromStdString(ZahlBoxBereich(d));
                const QString zeile =
                    QStringLiteral("| %1 | %2 (%3) | %4 | %5%6 |")
                        .arg(k.ziel, QString::fromStdString(d.name), control,
                             QString::fromLatin1(GroessenName(d.groesse)),
                             bereich.isEmpty() ? QStringLiteral("any") : bereich,
                             d.leer ? QStringLiteral("; empty: ") + ZahlText(*d.leer) : QString());
                qInfo("%s", qPrintable(zeile));
                if (!ZahlBoxInIhrerGroesse(d) || !EinheitPasst(d)) lose << zeile;
            }
            (void)test::VerlasseIrgendwie(w);
        });
        QVERIFY2(weg.isEmpty(), qPrintable(weg));
        QVERIFY2(lose.isEmpty(),
                 qPrintable(
                     QStringLiteral("looser than their quantity, or not of the quantity their unit says:\n") +
                     lose.join(QLatin1Char('\n'))));
    }

    void everyCellTakesWhatWasTypedWhenItIsLeft_data() {
        QTest::addColumn<int>("tabelle");
        if (test::Datentabellen().empty()) QSKIP("no window of the maps in this part is a data editor");
        for (size_t i = 0; i < test::Datentabellen().size(); ++i)
            QTest::newRow(qPrintable(test::Datentabellen()[i].fenster)) << static_cast<int>(i);
    }

    // For each column that takes numbers, each case of Faelle() is typed into a cell of the first row
    // through its editor (opened by a double click), and the cell is left by Enter, Tab, a click on
    // another cell or a click into the input line, in turn. A text the column's declaration refuses is
    // refused by a message naming the line and the column, the cell's editor open again on the text as
    // typed, selected, and nothing stored; a text it accepts is stored as exactly that value. Each column
    // in a program of its own, the table's way gone first.
    void everyCellTakesWhatWasTypedWhenItIsLeft() {
        QFETCH(int, tabelle);
        const test::Datentabelle& t = test::Datentabellen()[static_cast<size_t>(tabelle)];
        QVERIFY2(t.kante, qPrintable(t.fenster + QStringLiteral(": ") + t.fehlt));
        const test::Kante& k = test::KarteVon(t.start).kanten[*t.kante];
        qInfo("  %s: %s", test::StartName(t.start), qPrintable(test::PfadText(k.pfad)));
        QVERIFY2(!t.spalten.empty(), "the table declares no column that takes numbers");
        for (int spalte : t.spalten) {
            const QString weg = test::ImEigenenProgramm(t.start, k, [&](test::Lauf& l, QWidget* ziel) {
                auto* g = qobject_cast<GridEditorFenster*>(test::AmEnde(l, ziel, t.fenster));
                QVERIFY2(g, qPrintable(t.fenster + QStringLiteral(" is not open at the end of its way")));
                Zelle(l.h, g, spalte);
            });
            if (QTest::currentTestFailed()) return;
            QVERIFY2(weg.isEmpty(), qPrintable(weg));
        }
    }

  private:
    // Types or pastes the case at the focus, each key through `taste`.
    template <typename Taste>
    static void Eingeben(const Fall& fall, Taste& taste) {
        if (fall.einfuegen) {
            QGuiApplication::clipboard()->setText(fall.text);
            taste(Qt::Key_V, Qt::ControlModifier, QString());
            return;
        }
        for (const QChar c : fall.text) {
            const int key = c.unicode() < 128 ? QKeySequence(QString(c))[0].key() : Qt::Key_unknown;
            taste(key, Qt::NoModifier, QString(c));
        }
    }

    // Chooses every other unit the window offers for its boxes (its options named for a unit) and the
    // first one again: the box keeps the text as typed, which reads no number to convert.
    static void EinheitenWechseln(QWidget* w, QLineEdit* box, const QString& getippt) {
        static const QRegularExpression kEinheit(QStringLiteral("Unit|Einheit"));
        for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
            if (!o->objectName().contains(kEinheit) || o->isChecked() || !o->isVisible() || !o->isEnabled())
                continue;
            QRadioButton* vorher = nullptr;
            for (QRadioButton* a : w->findChildren<QRadioButton*>())
                if (a != o && a->isChecked() && a->parentWidget() == o->parentWidget() &&
                    a->objectName().section(QLatin1Char('_'), 0, -2) ==
                        o->objectName().section(QLatin1Char('_'), 0, -2))
                    vorher = a;
            if (!vorher || !test::InSicht(o) || !test::Klick(o)) continue;
            QCOMPARE(box->text(), getippt);
            QVERIFY(test::InSicht(vorher) && test::Klick(vorher));
            QCOMPARE(box->text(), getippt);
        }
    }

    // Types every case into the cell of the first row in column `col` and leaves it.
    void Zelle(test::HauptFenster& h, GridEditorFenster* fenster, int col) {
        QPointer<GridEditorFenster> w(fenster);
        QTableWidget* grid = w->Grid;
        const int row = 0;
        QVERIFY(grid->rowCount() > 1);
        const ZahlBox decl = *w->SpaltenBox(col);
        auto abgelehnt = [&decl](const Fall& fall) {
            double v = 0;
            return !ZahlBoxFehler(decl, FromQ(Getippt(fall)), v).empty();
        };
        std::vector<Fall> faelle;
        for (const Fall& fall : Faelle(decl))
            if (abgelehnt(fall)) faelle.push_back(fall);
        for (const Fall& fall : Faelle(decl))
            if (!abgelehnt(fall)) faelle.push_back(fall);
        faelle.push_back({test::GuterWert(decl)});
        int wie = 0;  // how the cell is left, in turn
        for (const Fall& fall : faelle) {
            QVERIFY(w && w->isVisible());
            const QString wo = QString::fromStdString(decl.name) + QStringLiteral(" <- ") + fall.text;
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window(), 10000));
            const QPoint zelle = grid->visualItemRect(grid->item(row, col)).center();
            QVERIFY2(test::Klick(grid->viewport(), zelle), qPrintable(wo));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, zelle);
            QLineEdit* editor = ZellenEditor(grid);
            QVERIFY2(editor, qPrintable(wo + QStringLiteral(": no cell editor")));
            const size_t meldungen = h.msg.boxes.size();
            const std::optional<double> vorher = w->GespeicherterWert(row, col);
            QVERIFY2(vorher, qPrintable(wo + QStringLiteral(": the cell holds no stored number")));
            auto taste = [&](int key, Qt::KeyboardModifiers mod, const QString& text) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                QTest::sendKeyEvent(QTest::Press, fokus, static_cast<Qt::Key>(key), text, mod);
                QTest::sendKeyEvent(QTest::Release, fokus, static_cast<Qt::Key>(key), text, mod);
                QCoreApplication::processEvents();
                QVERIFY2(h.msg.boxes.size() == meldungen,
                         qPrintable(wo + QStringLiteral(": a message while typing")));
                QVERIFY2(QApplication::focusWidget() == editor,
                         qPrintable(wo + QStringLiteral(": the focus moved")));
            };
            taste(Qt::Key_A, Qt::ControlModifier, QString());
            taste(Qt::Key_Delete, Qt::NoModifier, QString());
            Eingeben(fall, taste);
            if (QTest::currentTestFailed()) return;
            const QString getippt = editor->text();
            QCOMPARE(getippt, Getippt(fall));
            double erwartet = 0;
            const std::string grund = ZahlBoxFehler(decl, FromQ(getippt), erwartet);

            switch (wie++ % 4) {
                case 0:
                    QVERIFY(test::TasteImFokus(Qt::Key_Return));
                    break;
                case 1:
                    QVERIFY(test::TasteImFokus(Qt::Key_Tab));
                    break;
                case 2:
                    QVERIFY2(test::Klick(grid->viewport(),
                                         grid->visualItemRect(grid->item(row + 1, col)).center()),
                             qPrintable(wo));
                    break;
                default:
                    QVERIFY2(test::Klick(w->findChild<QLineEdit*>(QStringLiteral("y_0"))), qPrintable(wo));
                    break;
            }
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            if (!grund.empty()) {
                QTRY_VERIFY2(h.msg.boxes.size() > meldungen,
                             qPrintable(wo + QStringLiteral(": not refused")));
                QCOMPARE(QString::fromStdString(h.msg.boxes[meldungen].text),
                         QStringLiteral("Line %1, ").arg(row + 1) + QString::fromStdString(grund));
                QTRY_VERIFY2(
                    ZellenEditor(grid) && ZellenEditor(grid)->text() == getippt,
                    qPrintable(wo + QStringLiteral(": the cell's editor is not open on the typing")));
                QCOMPARE(ZellenEditor(grid)->selectedText(), getippt);
                QCOMPARE(grid->currentRow(), row);
                QCOMPARE(grid->currentColumn(), col);
                QVERIFY2(w->GespeicherterWert(row, col) == vorher,
                         qPrintable(wo + QStringLiteral(": stored")));
                QVERIFY(test::TasteImFokus(Qt::Key_Escape));
                QTRY_VERIFY(!ZellenEditor(grid));
            } else {
                for (size_t m = meldungen; m < h.msg.boxes.size(); ++m)
                    QVERIFY2(
                        h.msg.boxes[m].text.find(decl.name) == std::string::npos,
                        qPrintable(wo + QStringLiteral(": ") + QString::fromStdString(h.msg.boxes[m].text)));
                const std::optional<double> gespeichert = w->GespeicherterWert(row, col);
                QVERIFY2(gespeichert, qPrintable(wo + QStringLiteral(": nothing stored")));
                if (decl.typ == Zahltyp::Single)
                    QCOMPARE(static_cast<float>(*gespeichert), static_cast<float>(erwartet));
                else
                    QCOMPARE(*gespeichert, erwartet);
            }
        }
    }

    // Box `b` of the window at the end of the way, in programs of their own: the command that takes it
    // found, then every case typed and taken.
    static void BoxFegen(const Zeile& z, const test::Kante& k, size_t b, const QString& name) {
        const QString wo = k.ziel + QStringLiteral(".") + name;
        Suche s;
        bool fertig = false;
        size_t weiter = 0;  // the cases typed so far: a dialog that took a value goes on in a new program
        for (int programm = 0, ohne = 0; programm < 24 && ohne < 8 && !fertig; ++programm) {
            const size_t schon = weiter;
            const QString weg = test::ImEigenenProgramm(z.start, k, [&](test::Lauf& l, QWidget* w) {
                QPointer<QWidget> fenster(w);
                const std::vector<QLineEdit*> boxen = w ? Boxen(w) : std::vector<QLineEdit*>{};
                QVERIFY2(b < boxen.size(), qPrintable(wo + QStringLiteral(": not shown this time")));
                if (s.befehl.isEmpty()) {
                    s.geschlossen = s.anderes = false;
                    SucheNehmer(l, w, boxen[b], s);
                }
                if (!s.befehl.isEmpty() && !s.anderes && fenster && fenster->isVisible()) {
                    if (weiter == 0) qInfo("      taken by %s", qPrintable(s.befehl));
                    Box(l, w, boxen[b], s.befehl, weiter, fertig);
                } else if (s.befehl.isEmpty() && !s.geschlossen) {
                    fertig = true;
                }
                if (fenster && fenster->isVisible()) (void)test::VerlasseIrgendwie(fenster);
            });
            if (QTest::currentTestFailed()) return;
            QVERIFY2(weg.isEmpty(), qPrintable(wo + QStringLiteral(": ") + weg));
            s.anderes = false;
            ohne = weiter > schon ? 0 : ohne + 1;
        }
        QVERIFY2(fertig || s.befehl.isEmpty(),
                 qPrintable(wo + QStringLiteral(": the window closed before case %1 was typed").arg(weiter)));
        QVERIFY2(!s.befehl.isEmpty(),
                 qPrintable(wo +
                            QStringLiteral(": no command of the window refuses a text its declaration "
                                           "refuses (tried: ") +
                            QStringList(s.versucht.begin(), s.versucht.end()).join(QStringLiteral(", ")) +
                            QLatin1Char(')')));
    }

    // Types the cases from `weiter` on into the box and takes each with the window's command `nehmen`;
    // `weiter` counts the cases done, `alle` tells when they are all done. A dialog closes once it has
    // taken a value: the cases after it are typed in a new program.
    static void Box(test::Lauf& l, QWidget* fenster, QLineEdit* dieBox, const QString& nehmen, size_t& weiter,
                    bool& alle) {
        test::HauptFenster& h = l.h;
        QVERIFY(fenster);
        QPointer<QWidget> w(fenster);
        QPointer<QLineEdit> box(dieBox);
        const ZahlBox decl = *ZahlBoxVon(box);
        ZahlBox mitName = decl;
        mitName.name = ZahlBoxName(box);
        auto abgelehnt = [&mitName, &box](const Fall& fall) {
            double v = 0;
            return !ZahlBoxFehler(mitName, FromQ(Getippt(fall).left(box->maxLength())), v).empty();
        };
        std::vector<Fall> faelle;
        for (const Fall& fall : Faelle(decl))
            if (abgelehnt(fall)) faelle.push_back(fall);
        for (const Fall& fall : Faelle(decl))
            if (!abgelehnt(fall)) faelle.push_back(fall);
        faelle.push_back({test::GuterWert(decl)});
        for (; weiter < faelle.size(); ++weiter) {
            const Fall& fall = faelle[weiter];
            QVERIFY2(w && w->isVisible(), "the window closed before a value was accepted");
            const QString wo = QString::fromStdString(ZahlBoxName(box)) + QStringLiteral(" <- ") + fall.text;
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window(), 10000));
            QVERIFY2(ZurSeite(box), qPrintable(wo));
            QVERIFY2(test::InSicht(box) && test::Klick(box), qPrintable(wo));
            QCOMPARE(QApplication::focusWidget(), box.data());
            const size_t meldungen = h.msg.boxes.size();
            const Stand vorher = StandVon(w, box);
            QWidget* modal = QApplication::activeModalWidget();
            // Each key at the focus, then a look at what it did.
            auto taste = [&](int key, Qt::KeyboardModifiers mod, const QString& text) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                QTest::sendKeyEvent(QTest::Press, fokus, static_cast<Qt::Key>(key), text, mod);
                QTest::sendKeyEvent(QTest::Release, fokus, static_cast<Qt::Key>(key), text, mod);
                QCoreApplication::processEvents();
                QVERIFY2(h.msg.boxes.size() == meldungen,
                         qPrintable(wo + QStringLiteral(": a message while typing")));
                QVERIFY2(QApplication::activeModalWidget() == modal,
                         qPrintable(wo + QStringLiteral(": modal")));
                QVERIFY2(QApplication::focusWidget() == box,
                         qPrintable(wo + QStringLiteral(": the focus moved")));
                QVERIFY2(StandVon(w, box) == vorher,
                         qPrintable(wo + QStringLiteral(": a page or box changed")));
            };
            taste(Qt::Key_A, Qt::ControlModifier, QString());
            taste(Qt::Key_Delete, Qt::NoModifier, QString());
            const ProgrammThemen zustand = h.s();
            Eingeben(fall, taste);
            if (QTest::currentTestFailed()) return;
            const QString getippt = Getippt(fall).left(box->maxLength());
            QCOMPARE(box->text(), getippt);
            // Typing is no take: nothing of the program's state changed.
            QVERIFY2(Unterschiede(zustand, h.s()).empty(),
                     qPrintable(wo + QStringLiteral(": typing changed ") +
                                QString::fromStdString(UnterschiedeText(zustand, h.s()))));
            // (A number out of range is a number: another unit converts it.)
            bool istZahl = false;
            (void)QString(getippt)
                .replace(QLatin1Char(','), QLatin1Char('.'))
                .replace(QChar(0x2212), QLatin1Char('-'))
                .toDouble(&istZahl);
            if (abgelehnt(fall) && !istZahl) EinheitenWechseln(w, box, getippt);
            if (QTest::currentTestFailed()) return;

            double erwartet = 0;
            const std::string grund = ZahlBoxFehler(mitName, FromQ(getippt), erwartet);
            // A whole-number box refuses a fraction: rounded, it would take a number nobody typed.
            bool zahl = false;
            const double gelesen =
                QString(getippt).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&zahl);
            if (decl.typ == Zahltyp::Int16 && zahl && gelesen != std::floor(gelesen))
                QVERIFY2(!grund.empty(),
                         qPrintable(wo + QStringLiteral(": a fraction read by a whole-number box")));
            const std::optional<double> zuvor = ZahlBoxGenommen(box);
            if (nehmen == kEnter) {
                QVERIFY2(test::TasteImFokus(Qt::Key_Return), qPrintable(wo));
                test::Aufraeumen();
            } else {
                const std::optional<test::Befehl> knopf = test::FindeBefehl(*h.main, w, nehmen);
                QVERIFY2(knopf,
                         qPrintable(wo + QStringLiteral(": ") + nehmen + QStringLiteral(" is not offered")));
                QVERIFY2(Druecke(l, *knopf), qPrintable(wo));
            }
            QCoreApplication::processEvents();
            if (!grund.empty()) {
                QVERIFY2(h.msg.boxes.size() > meldungen, qPrintable(wo + QStringLiteral(": not refused")));
                QCOMPARE(QString::fromStdString(h.msg.boxes[meldungen].text), QString::fromStdString(grund));
                QVERIFY2(w && w->isVisible(), qPrintable(wo + QStringLiteral(": the window closed")));
                QCOMPARE(box->text(), getippt);
                QCOMPARE(QApplication::focusWidget(), box.data());
                QCOMPARE(box->selectedText(), getippt);
                // Nothing was taken, from this box or any other.
                Stand jetzt = StandVon(w, box);
                QVERIFY2(jetzt.genommen == vorher.genommen,
                         qPrintable(wo + QStringLiteral(": a value was taken")));
            } else {
                // The box is taken as typed, or refused by a message that names it: never neither. A
                // value the box allows may be refused with the others for a rule across boxes (a critical
                // temperature below the boiling point), or for another box the take refuses by its name;
                // then nothing is taken from it. (A dialog gone with its boxes took what it was given.)
                std::vector<std::string> andere;
                if (w)
                    for (QLineEdit* b : ZahlBoxenIn(w))
                        if (b != box) andere.push_back(ZahlBoxName(b) + ":");
                QStringList gesagt;
                bool benannt = false;
                for (size_t m = meldungen; m < h.msg.boxes.size(); ++m) {
                    const std::string& t = h.msg.boxes[m].text;
                    gesagt << QString::fromStdString(t);
                    benannt = benannt || t.find(mitName.name) != std::string::npos;
                    for (const std::string& a : andere) benannt = benannt || t.rfind(a, 0) == 0;
                }
                const std::optional<double> genommen = box ? ZahlBoxGenommen(box) : std::optional(erwartet);
                const bool ueberBoxen = benannt && genommen == zuvor;
                for (size_t m = meldungen; m < h.msg.boxes.size() && !ueberBoxen; ++m)
                    QVERIFY2(
                        h.msg.boxes[m].text.rfind(mitName.name, 0) != 0,
                        qPrintable(wo + QStringLiteral(": ") + QString::fromStdString(h.msg.boxes[m].text)));
                QVERIFY2(
                    genommen == erwartet || ueberBoxen,
                    qPrintable(wo +
                               QStringLiteral(": neither taken nor refused by a message naming it: taken ") +
                               (genommen ? QString::number(*genommen, 'g', 17) : QStringLiteral("nothing")) +
                               QStringLiteral(", expected ") + QString::number(erwartet, 'g', 17) +
                               (gesagt.isEmpty()
                                    ? QStringLiteral(", no message")
                                    : QStringLiteral(", said: ") + gesagt.join(QStringLiteral(" | ")))));
                // A dialog closes once it has taken its value; a result window may come over the box.
                if (!w || !w->isVisible() || !test::Unerreichbar(box).isEmpty()) {
                    ++weiter;
                    return;
                }
            }
        }
        alle = true;
    }
};

// The screen the windows are swept on is a laptop's, 1280 x 800, as the crawl found them.
static int ZahlBoxenLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ZahlBoxenTest t;
    // Every window and box the sweep reaches is told.
    return QTest::qExec(&t, test::OhneMeldungsgrenze());
}
MIXTHERM_UITEST_LAUF(ZahlBoxenLauf)
#include "ZahlBoxen_uitest.moc"
