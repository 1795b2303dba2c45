// The crawl's map of ways (support/Erkundung.h): the ways found, the changes a user makes, the results
// each window shows; and how it is kept in a file between the crawl and the sweeps that go its ways.
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "support/ErgebnisBild.h"
#include "support/erkundung/Gang.h"

namespace mixtherm::test {

// ---- the map ----

// A way found: the steps, and the window the last one opened ("" for none).
struct Kante {
    Pfad pfad;
    QString ziel;
    bool modal = false;         // the window ran a loop of its own
    bool abgelehnt = false;     // the last step was refused, cancelled or failed: a box said so, or a
                                // question was answered Cancel, or a file dialog or the input box that
                                // asked for its name was cancelled
    bool zustand = false;       // the last step changed the state (without a window: its work)
    bool programmEnde = false;  // it ended the program
    QString notiz;              // what else it did (a program started, boxes shown)
    // The kinds of result the window it opened held as it came up (the way computed them: a consistency
    // test's diagram).
    QStringList ergebnisse = {};
    // Where the last command opened no window: the controls it brought up in its own window (a frame of
    // further choices shown), the window in another layout.
    QStringList zeigt = {};
};

// A change a user makes, and the members of the state it changed: the way to a window and what is done
// there (its tab pages shown, one control operated), or a way whose last command made the change.
struct Wechsel {
    Pfad pfad;
    QString fenster;                   // the window the way opens; "" when its last command opens none
    std::vector<Handlung> handlungen;  // done in that window
    QStringList felder;
};

// What the crawl learnt of a window from the ways it explored it by: the commands chosen there, those
// that no choice in it changes (they left it without a change, or opened only the help), the choices
// made in it, and the values it was filled with that its takes took (with those of other windows a
// take needed, "window/box").
struct Fensterkunde {
    std::set<QString> gewaehlt, leer, wahlen;
    std::set<QString> angeboten;  // the commands it offered, in every layout the crawl met it in
    // Those of them that were not offered as they were chosen in the window as it was reached: disabled as
    // their menu opened, or gone from the window by then.
    std::set<QString> abgewiesen;
    Werte werte;
    QStringList klassen;  // the window's class and those it derives from, as its meta-object names them
};
using Kunde = std::map<QString, Fensterkunde>;

// A window found, as the crawl explores it: the way to it. A modal window is told apart by the command
// that opened it, since a dialog asks for what that command wants (the diagram's temperature, the
// column's pressure) and leads on to its window; a window of its own is one window whichever way it came.
struct Knoten {
    Pfad pfad;
    QString name;
    // Only this command of the window, with these answers (a file of the library given to its dialog).
    std::optional<std::pair<QString, Antwortliste>> nur = std::nullopt;
};

// What the first pass of the crawl leaves to the second (the window filled, a choice made in it, a file
// of the library given to a dialog): the node, and what it does in words that are the same from every
// start, so that a start later in order leaves out what an earlier one explores.
struct Aufschub {
    Knoten knoten;
    QString schluessel;
};

struct Karte {
    std::vector<Kante> kanten;
    std::vector<Wechsel> wechsel;
    std::map<QString, QStringList> ergebnisse;  // by window: the kinds of result it holds when open
    // By window: its commands that put figures on it without opening a window (what it computes), in the
    // controls that are not its inputs.
    std::map<QString, QStringList> rechnen;
    QStringList fenster;  // every window found, in the order found
    QStringList notizen;  // ways the crawl could not go again, and why
    // Choices a window showed that a user cannot make as it is (a control disabled when its page is in
    // front), and why.
    QStringList ausserReichweite;
    std::vector<Aufschub> aufgeschoben;  // left to the second pass
    Kunde kunde;
    // By place in the program that asked a question ("file below src/:line"): the answers it got.
    std::map<QString, QStringList> fragen;
};

// The other answers a box could get than the one it got.
inline std::vector<MsgAnswer> AndereAntworten(MsgButtons k, MsgAnswer gegeben) {
    std::vector<MsgAnswer> alle;
    switch (k) {
        case MsgButtons::Ok:
            break;
        case MsgButtons::OkCancel:
            alle = {MsgAnswer::Ok, MsgAnswer::Cancel};
            break;
        case MsgButtons::YesNo:
            alle = {MsgAnswer::Yes, MsgAnswer::No};
            break;
        case MsgButtons::YesNoCancel:
            alle = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
            break;
        case MsgButtons::RetryCancel:
            alle = {MsgAnswer::Retry, MsgAnswer::Cancel};
            break;
    }
    std::erase(alle, gegeben);
    return alle;
}

inline MsgAnswer ErsteAntwort(MsgButtons k) {
    switch (k) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
    }
}

// Whether a box refuses or reports a failure.
inline bool Ablehnung(const RecordedBox& b) {
    return b.icon == MsgIcon::Critical || b.title == kTitleError || b.title.rfind(kTitleSubPrefix, 0) == 0;
}

// The answers a step got, as they were given: those it was told, then the first button, the proposal
// and a cancel.
inline Antwortliste Gegeben(const Antwortliste& a, const Befund& b) {
    Antwortliste g = a;
    for (size_t i = g.boxen.size(); i < b.boxen.size(); ++i)
        g.boxen.push_back(ErsteAntwort(b.boxen[i].buttons));
    g.boxen.resize(b.boxen.size());
    for (size_t i = g.eingaben.size(); i < b.eingaben.size(); ++i)
        g.eingaben.push_back(b.eingaben[i].proposal);
    g.eingaben.resize(b.eingaben.size());
    g.dateien.resize(b.dateien.size());
    return g;
}

inline bool AbgelehntOderAbgebrochen(const Antwortliste& g, const Befund& b) {
    for (const RecordedBox& x : b.boxen)
        if (Ablehnung(x)) return true;
    // A No chooses a branch of the command ("Save now?" No closes without saving); a Cancel stops it.
    for (MsgAnswer a : g.boxen)
        if (a == MsgAnswer::Cancel) return true;
    for (const std::string& d : g.dateien)
        if (d.empty()) return true;
    // An input box cancelled leaves what it asks empty; the command goes on where a file was given after it.
    const bool dateiGegeben =
        std::any_of(g.dateien.begin(), g.dateien.end(), [](const std::string& d) { return !d.empty(); });
    for (const std::string& e : g.eingaben)
        if (e == RecordingMessages::kCancelInput && !dateiGegeben) return true;
    return false;
}

// What a window shows that a user cannot type: its labels and read-only boxes, by name.
inline ergebnisbild::Bild Ergebnisfelder(QWidget* fenster) {
    ergebnisbild::Bild b;
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->isVisibleTo(fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(c)) b.insert(c->objectName(), l->text());
        if (auto* e = qobject_cast<QLineEdit*>(c); e && e->isReadOnly()) b.insert(c->objectName(), e->text());
    }
    return b;
}

// The rows of a window's lists and tables.
inline QStringList Zeilen(QWidget* fenster) {
    QStringList v;
    for (QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>()) {
        if (liste->objectName().isEmpty() || !liste->isVisibleTo(fenster) || !liste->model()) continue;
        const QAbstractItemModel* m = liste->model();
        for (int r = 0; r < qMin(m->rowCount(), 200); ++r)
            for (int c = 0; c < qMin(m->columnCount(), 20); ++c)
                v << liste->objectName() + QLatin1Char(':') + m->index(r, c).data().toString();
    }
    return v;
}

// The controls of the window a user operates that it shows, by name.
inline QStringList GezeigteSteuerelemente(QWidget* fenster) {
    QStringList v;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->isVisibleTo(fenster))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            v << w->objectName();
    }
    return v;
}

// What a window holds: the rows of its lists and tables, and what it shows that a user cannot type.
inline QStringList Inhalt(QWidget* fenster) {
    QStringList v = Zeilen(fenster);
    const ergebnisbild::Bild e = Ergebnisfelder(fenster);
    for (auto it = e.cbegin(); it != e.cend(); ++it) v << it.key() + QLatin1Char('=') + it.value();
    return v;
}

// Whether a figure came where there was none.
inline bool ZahlenErschienen(const ergebnisbild::Bild& vorher, const ergebnisbild::Bild& nachher) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        if (it.value().contains(kZiffer) && !vorher.value(it.key()).contains(kZiffer)) return true;
    return false;
}

// A box that asks: more than one button to answer it by.
inline bool Frage(const RecordedBox& b) {
    return b.buttons != MsgButtons::Ok;
}

inline void FrageDazu(Karte& karte, const QString& wo, const QString& antwort) {
    QStringList& a = karte.fragen[wo];
    if (!a.contains(antwort)) a << antwort;
}

// The questions the program asked since the box `ab`, each by its place with the answer it got.
inline void FragenDazu(Karte& karte, const std::vector<RecordedBox>& boxen, size_t ab) {
    for (size_t i = ab; i < boxen.size(); ++i)
        if (Frage(boxen[i]))
            FrageDazu(karte,
                      QStringLiteral("%1:%2").arg(QString::fromStdString(boxen[i].datei)).arg(boxen[i].zeile),
                      AntwortText(boxen[i].antwort));
}

// ---- the map kept between the crawl and the sweeps that use it ----

inline QJsonObject AlsJson(const Handlung& h) {
    return {{QStringLiteral("art"), static_cast<int>(h.art)},
            {QStringLiteral("control"), h.control},
            {QStringLiteral("zahl"), h.zahl},
            {QStringLiteral("text"), h.text}};
}

inline Handlung HandlungAus(const QJsonObject& o) {
    return {static_cast<Handlung::Art>(o[QStringLiteral("art")].toInt()),
            o[QStringLiteral("control")].toString(), o[QStringLiteral("zahl")].toInt(),
            o[QStringLiteral("text")].toString()};
}

inline QJsonObject AlsJson(const Antwortliste& a) {
    QJsonArray boxen, eingaben, dateien;
    for (MsgAnswer x : a.boxen) boxen.append(static_cast<int>(x));
    for (const std::string& e : a.eingaben) eingaben.append(QString::fromStdString(e));
    for (const std::string& d : a.dateien) dateien.append(QString::fromStdString(d));
    return {{QStringLiteral("boxen"), boxen},
            {QStringLiteral("eingaben"), eingaben},
            {QStringLiteral("dateien"), dateien},
            {QStringLiteral("warten"), a.warten}};
}

inline Antwortliste AntwortenAus(const QJsonObject& o) {
    Antwortliste a;
    for (const QJsonValue& v : o[QStringLiteral("boxen")].toArray())
        a.boxen.push_back(static_cast<MsgAnswer>(v.toInt()));
    for (const QJsonValue& v : o[QStringLiteral("eingaben")].toArray())
        a.eingaben.push_back(v.toString().toStdString());
    for (const QJsonValue& v : o[QStringLiteral("dateien")].toArray())
        a.dateien.push_back(v.toString().toStdString());
    a.warten = o[QStringLiteral("warten")].toBool();
    return a;
}

inline QJsonArray AlsJson(const Pfad& p) {
    QJsonArray pfad;
    for (const Schritt& s : p) {
        QJsonObject o{{QStringLiteral("fenster"), s.fenster},
                      {QStringLiteral("befehl"), s.befehl},
                      {QStringLiteral("text"), s.text},
                      {QStringLiteral("antworten"), AlsJson(s.antworten)}};
        QJsonArray werte;
        for (const auto& [box, text] : s.werte) werte.append(QJsonArray{box, text});
        if (!werte.isEmpty()) o[QStringLiteral("werte")] = werte;
        if (s.handlung) o[QStringLiteral("handlung")] = AlsJson(*s.handlung);
        pfad.append(o);
    }
    return pfad;
}

inline Pfad PfadAus(const QJsonArray& a) {
    Pfad p;
    for (const QJsonValue& s : a) {
        const QJsonObject so = s.toObject();
        Schritt st{so[QStringLiteral("fenster")].toString(), so[QStringLiteral("befehl")].toString(),
                   so[QStringLiteral("text")].toString(),
                   AntwortenAus(so[QStringLiteral("antworten")].toObject())};
        for (const QJsonValue& w : so[QStringLiteral("werte")].toArray())
            st.werte.push_back({w.toArray().at(0).toString(), w.toArray().at(1).toString()});
        if (so.contains(QStringLiteral("handlung")))
            st.handlung = HandlungAus(so[QStringLiteral("handlung")].toObject());
        p.push_back(st);
    }
    return p;
}

inline QJsonObject AlsJson(const Knoten& k) {
    QJsonObject o{{QStringLiteral("pfad"), AlsJson(k.pfad)}, {QStringLiteral("name"), k.name}};
    if (k.nur)
        o[QStringLiteral("nur")] = QJsonObject{{QStringLiteral("befehl"), k.nur->first},
                                               {QStringLiteral("antworten"), AlsJson(k.nur->second)}};
    return o;
}

inline Knoten KnotenAus(const QJsonObject& o) {
    Knoten k{PfadAus(o[QStringLiteral("pfad")].toArray()), o[QStringLiteral("name")].toString()};
    if (o.contains(QStringLiteral("nur"))) {
        const QJsonObject n = o[QStringLiteral("nur")].toObject();
        k.nur = std::make_pair(n[QStringLiteral("befehl")].toString(),
                               AntwortenAus(n[QStringLiteral("antworten")].toObject()));
    }
    return k;
}

inline QJsonArray Liste(const std::set<QString>& m) {
    QJsonArray a;
    for (const QString& x : m) a.append(x);
    return a;
}

inline QJsonObject AlsJson(const Kunde& kunde) {
    QJsonObject o;
    for (const auto& [fenster, fk] : kunde) {
        QJsonArray werte;
        for (const auto& [box, text] : fk.werte) werte.append(QJsonArray{box, text});
        o[fenster] = QJsonObject{{QStringLiteral("gewaehlt"), Liste(fk.gewaehlt)},
                                 {QStringLiteral("leer"), Liste(fk.leer)},
                                 {QStringLiteral("wahlen"), Liste(fk.wahlen)},
                                 {QStringLiteral("angeboten"), Liste(fk.angeboten)},
                                 {QStringLiteral("abgewiesen"), Liste(fk.abgewiesen)},
                                 {QStringLiteral("werte"), werte},
                                 {QStringLiteral("klassen"), QJsonArray::fromStringList(fk.klassen)}};
    }
    return o;
}

inline Kunde KundeAus(const QJsonObject& o) {
    Kunde kunde;
    for (auto it = o.begin(); it != o.end(); ++it) {
        Fensterkunde& fk = kunde[it.key()];
        const QJsonObject f = it.value().toObject();
        for (const QJsonValue& v : f[QStringLiteral("gewaehlt")].toArray()) fk.gewaehlt.insert(v.toString());
        for (const QJsonValue& v : f[QStringLiteral("leer")].toArray()) fk.leer.insert(v.toString());
        for (const QJsonValue& v : f[QStringLiteral("wahlen")].toArray()) fk.wahlen.insert(v.toString());
        for (const QJsonValue& v : f[QStringLiteral("angeboten")].toArray())
            fk.angeboten.insert(v.toString());
        for (const QJsonValue& v : f[QStringLiteral("abgewiesen")].toArray())
            fk.abgewiesen.insert(v.toString());
        for (const QJsonValue& v : f[QStringLiteral("klassen")].toArray()) fk.klassen << v.toString();
        for (const QJsonValue& v : f[QStringLiteral("werte")].toArray())
            fk.werte.push_back({v.toArray().at(0).toString(), v.toArray().at(1).toString()});
    }
    return kunde;
}

inline QByteArray AlsJson(const Karte& k) {
    QJsonArray kanten;
    for (const Kante& e : k.kanten) {
        kanten.append(QJsonObject{{QStringLiteral("pfad"), AlsJson(e.pfad)},
                                  {QStringLiteral("ziel"), e.ziel},
                                  {QStringLiteral("modal"), e.modal},
                                  {QStringLiteral("abgelehnt"), e.abgelehnt},
                                  {QStringLiteral("zustand"), e.zustand},
                                  {QStringLiteral("programmEnde"), e.programmEnde},
                                  {QStringLiteral("notiz"), e.notiz},
                                  {QStringLiteral("ergebnisse"), QJsonArray::fromStringList(e.ergebnisse)},
                                  {QStringLiteral("zeigt"), QJsonArray::fromStringList(e.zeigt)}});
    }
    QJsonArray wechsel;
    for (const Wechsel& w : k.wechsel) {
        QJsonArray handlungen;
        for (const Handlung& h : w.handlungen) handlungen.append(AlsJson(h));
        wechsel.append(QJsonObject{{QStringLiteral("pfad"), AlsJson(w.pfad)},
                                   {QStringLiteral("fenster"), w.fenster},
                                   {QStringLiteral("handlungen"), handlungen},
                                   {QStringLiteral("felder"), QJsonArray::fromStringList(w.felder)}});
    }
    QJsonArray aufgeschoben;
    for (const Aufschub& a : k.aufgeschoben)
        aufgeschoben.append(QJsonObject{{QStringLiteral("knoten"), AlsJson(a.knoten)},
                                        {QStringLiteral("schluessel"), a.schluessel}});
    QJsonObject ergebnisse, rechnen, fragen;
    for (const auto& [wo, antworten] : k.fragen) fragen[wo] = QJsonArray::fromStringList(antworten);
    for (const auto& [fenster, arten] : k.ergebnisse) ergebnisse[fenster] = QJsonArray::fromStringList(arten);
    for (const auto& [fenster, befehle] : k.rechnen) rechnen[fenster] = QJsonArray::fromStringList(befehle);
    return QJsonDocument(QJsonObject{{QStringLiteral("kanten"), kanten},
                                     {QStringLiteral("wechsel"), wechsel},
                                     {QStringLiteral("ergebnisse"), ergebnisse},
                                     {QStringLiteral("rechnen"), rechnen},
                                     {QStringLiteral("fenster"), QJsonArray::fromStringList(k.fenster)},
                                     {QStringLiteral("notizen"), QJsonArray::fromStringList(k.notizen)},
                                     {QStringLiteral("ausserReichweite"),
                                      QJsonArray::fromStringList(k.ausserReichweite)},
                                     {QStringLiteral("aufgeschoben"), aufgeschoben},
                                     {QStringLiteral("kunde"), AlsJson(k.kunde)},
                                     {QStringLiteral("fragen"), fragen}})
        .toJson();
}

inline std::optional<Karte> KarteAus(const QByteArray& json) {
    const QJsonDocument d = QJsonDocument::fromJson(json);
    if (!d.isObject()) return std::nullopt;
    Karte k;
    for (const QJsonValue& v : d[QStringLiteral("kanten")].toArray()) {
        const QJsonObject o = v.toObject();
        Kante e;
        e.pfad = PfadAus(o[QStringLiteral("pfad")].toArray());
        e.ziel = o[QStringLiteral("ziel")].toString();
        e.modal = o[QStringLiteral("modal")].toBool();
        e.abgelehnt = o[QStringLiteral("abgelehnt")].toBool();
        e.zustand = o[QStringLiteral("zustand")].toBool();
        e.programmEnde = o[QStringLiteral("programmEnde")].toBool();
        e.notiz = o[QStringLiteral("notiz")].toString();
        for (const QJsonValue& a : o[QStringLiteral("ergebnisse")].toArray()) e.ergebnisse << a.toString();
        for (const QJsonValue& a : o[QStringLiteral("zeigt")].toArray()) e.zeigt << a.toString();
        k.kanten.push_back(e);
    }
    for (const QJsonValue& v : d[QStringLiteral("wechsel")].toArray()) {
        const QJsonObject o = v.toObject();
        Wechsel w;
        w.pfad = PfadAus(o[QStringLiteral("pfad")].toArray());
        w.fenster = o[QStringLiteral("fenster")].toString();
        for (const QJsonValue& r : o[QStringLiteral("handlungen")].toArray())
            w.handlungen.push_back(HandlungAus(r.toObject()));
        for (const QJsonValue& f : o[QStringLiteral("felder")].toArray()) w.felder << f.toString();
        k.wechsel.push_back(w);
    }
    const QJsonObject ergebnisse = d[QStringLiteral("ergebnisse")].toObject();
    for (auto it = ergebnisse.begin(); it != ergebnisse.end(); ++it)
        for (const QJsonValue& v : it.value().toArray()) k.ergebnisse[it.key()] << v.toString();
    const QJsonObject fragen = d[QStringLiteral("fragen")].toObject();
    for (auto it = fragen.begin(); it != fragen.end(); ++it)
        for (const QJsonValue& v : it.value().toArray()) k.fragen[it.key()] << v.toString();
    const QJsonObject rechnen = d[QStringLiteral("rechnen")].toObject();
    for (auto it = rechnen.begin(); it != rechnen.end(); ++it)
        for (const QJsonValue& v : it.value().toArray()) k.rechnen[it.key()] << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("fenster")].toArray()) k.fenster << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("notizen")].toArray()) k.notizen << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("ausserReichweite")].toArray())
        k.ausserReichweite << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("aufgeschoben")].toArray())
        k.aufgeschoben.push_back(
            {KnotenAus(v[QStringLiteral("knoten")].toObject()), v[QStringLiteral("schluessel")].toString()});
    k.kunde = KundeAus(d[QStringLiteral("kunde")].toObject());
    return k;
}

// The map of the start: read from the folder MIXTHERM_KARTE names, where the crawl's own test left it
// (ctest runs it before the sweeps that use it), else crawled now.

// Adds what a part of the crawl's second pass found to the map of its start.
inline void Dazu(Karte& karte, const Karte& mehr) {
    karte.kanten.insert(karte.kanten.end(), mehr.kanten.begin(), mehr.kanten.end());
    karte.wechsel.insert(karte.wechsel.end(), mehr.wechsel.begin(), mehr.wechsel.end());
    for (const auto& [fenster, arten] : mehr.ergebnisse)
        for (const QString& a : arten)
            if (!karte.ergebnisse[fenster].contains(a)) karte.ergebnisse[fenster] << a;
    for (const auto& [fenster, befehle] : mehr.rechnen)
        for (const QString& b : befehle)
            if (!karte.rechnen[fenster].contains(b)) karte.rechnen[fenster] << b;
    for (const QString& f : mehr.fenster)
        if (!karte.fenster.contains(f)) karte.fenster << f;
    karte.notizen << mehr.notizen;
    karte.ausserReichweite << mehr.ausserReichweite;
    for (const auto& [wo, antworten] : mehr.fragen)
        for (const QString& a : antworten) FrageDazu(karte, wo, a);
    // What the second pass learnt of a window adds to the first's; the values a take took are the later,
    // unless they are fewer.
    for (const auto& [fenster, fk] : mehr.kunde) {
        Fensterkunde& k = karte.kunde[fenster];
        k.gewaehlt.insert(fk.gewaehlt.begin(), fk.gewaehlt.end());
        k.leer.insert(fk.leer.begin(), fk.leer.end());
        k.wahlen.insert(fk.wahlen.begin(), fk.wahlen.end());
        k.angeboten.insert(fk.angeboten.begin(), fk.angeboten.end());
        k.abgewiesen.insert(fk.abgewiesen.begin(), fk.abgewiesen.end());
        if (fk.werte.size() >= k.werte.size()) k.werte = fk.werte;
        if (k.klassen.isEmpty()) k.klassen = fk.klassen;
    }
}

}  // namespace mixtherm::test
