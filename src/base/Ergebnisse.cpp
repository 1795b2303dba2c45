/*
 * Decides whether a computed result may still be shown, recorded or accepted, by comparing a
 * snapshot of state members with their present values. Berechnet fills a Grundlage with the
 * members listed in the result's kind; later checks go through Gilt, which needs a filled basis
 * and an empty list from Abweichungen. Changes arrive through the register's Geaendert, and a
 * result they invalidate is dropped with its sentence before its window's callback runs. Results
 * are registered by raw address inside the ProgramState, so that object must outlive them.
 */
#include "base/Ergebnisse.h"

#include <algorithm>
#include <utility>

#include "base/ProgramState.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandswache.h"

namespace mixtherm {

namespace {

// The user's words for the members a result depends on, by the longest matching name.
struct Wort {
    // Compared as a prefix: a topic entry covers all members of the topic.
    const char* feld;
    const char* wort;
};
const Wort kWorte[] = {
    {"mix.", "the components"},
    {"bank.", "the substance database"},
    {"model.ParBinaer", "the binary parameters"},
    {"model.aParEinheit", "the unit of the binary parameters"},
    {"model.", "the model settings"},
    {"exp.", "the experimental data"},
    {"opt.dTAnzeigeOffset", "the temperature unit (Options)"},
    {"opt.dTOffsetEingabe", "the temperature unit"},
    {"opt.iKonzEinheit", "the composition unit (Options)"},
    {"opt.iFuEinheit", "the unit of the thermodynamic functions (Options)"},
    {"opt.", "the options"},
    {"lage.", "the available data"},
    {"diag.iDiagKomp", "the order of the components (1<=>2)"},
    {"diag.dSystemT", "the temperature"},
    {"diag.dSystemP", "the pressure"},
    {"diag.fSystemX2", "the composition"},
    {"diag.", "the diagram settings"},
    {"res.aN0", "the still-pot filling"},
    {"calc.", "the calculation settings"},
    {"dist.", "the distillation settings"},
    {"exp.aFitFix", "the fixed rows of the fitting"},
    {"exp.iFitArt", "the fit type"},
    {"model.bFitOhneTAbh", "the temperature dependence of the fit"},
};

// The longest match wins, so the order of the table is free. "exp.aFitFix" first matches "exp." (4
// characters) and later its own entry (11), which replaces it; "model.ParBinaer" matches its own
// entry first (15), and the later "model." (6) does not displace it.
std::string WortFuer(const std::string& name) {
    const Wort* best = nullptr;
    size_t laenge = 0;
    for (const Wort& w : kWorte) {
        const std::string f = w.feld;
        if (name.compare(0, f.size(), f) == 0 && f.size() > laenge) {
            best = &w;
            laenge = f.size();
        }
    }
    return best ? best->wort : "the settings";
}

void Einmal(std::vector<std::string>& v, const std::string& w) {
    if (std::find(v.begin(), v.end(), w) == v.end()) v.push_back(w);
}

}  // namespace

// Marks the basis as set even when no member is found, so a result without members still counts as
// present.
Grundlage::Grundlage(const ProgrammThemen& s, const std::vector<std::string>& felder, std::string eigene)
    : gesetzt_(true), eigene_(std::move(eigene)) {
    for (const std::string& name : felder) {
        std::vector<Zustandsfeld> f;
        Zustandsfeld eins = 0;
        // A trailing dot asks for a whole topic, which is expanded here into its single members.
        if (!name.empty() && name.back() == '.')
            f = FelderMitPraefix(name);
        else if (FeldNachName(name, eins))
            f.push_back(eins);
        for (Zustandsfeld x : f) werte_.emplace_back(s, x);
    }
}

std::vector<std::string> Grundlage::Abweichungen(const ProgrammThemen& s) const {
    std::vector<std::string> v;
    // Many members share one word, so Einmal keeps the sentence from naming "the components" once
    // per changed member.
    for (const Feldwert& w : werte_)
        if (!w.GleichWie(s)) Einmal(v, WortFuer(Feldname(w.Feld())));
    return v;
}

std::vector<std::string> Grundlage::Abweichungen(const ProgrammThemen& s, const std::string& eigene) const {
    std::vector<std::string> v = Abweichungen(s);
    // The window's inputs are compared as one text: the window has to state them in the same form
    // when computing and when checking.
    if (eigene != eigene_) Einmal(v, "the inputs of this window");
    return v;
}

bool Grundlage::Beruehrt(const std::vector<Zustandsfeld>& felder) const {
    for (const Feldwert& w : werte_)
        if (std::find(felder.begin(), felder.end(), w.Feld()) != felder.end()) return true;
    return false;
}

std::vector<std::string> Rechengrundlage(std::initializer_list<const char*> eigene) {
    // The topics every calculation reads, but for what only an editor or window works on.
    static const std::vector<std::string> gemeinsam = [] {
        // The exclusions apply to single members, so the topics are expanded to names instead of
        // being passed on as "mix." or "model.". The list is built once, on the first call.
        const std::vector<NichtGerechnet>& nicht = NichtGerechneteFelder();
        std::vector<std::string> v;
        for (const char* thema : {"mix.", "model.", "lage."})
            for (Zustandsfeld f : FelderMitPraefix(thema)) {
                const std::string& name = Feldname(f);
                if (std::none_of(nicht.begin(), nicht.end(),
                                 [&name](const NichtGerechnet& n) { return n.feld == name; }))
                    v.push_back(name);
            }
        return v;
    }();
    std::vector<std::string> v = gemeinsam;
    // The result's own members are appended unfiltered: one that is excluded above still counts
    // when a kind names it.
    v.insert(v.end(), eigene.begin(), eigene.end());
    return v;
}

std::string NichtMehrGueltigText(const std::vector<std::string>& abweichungen) {
    if (abweichungen.empty()) return "There is no result yet: calculate first.";
    std::string was;
    for (size_t i = 0; i < abweichungen.size(); ++i) {
        // Three entries read "a, b and c": the comma goes before the second, " and " before the
        // last.
        if (i > 0) was += i + 1 == abweichungen.size() ? " and " : ", ";
        was += abweichungen[i];
    }
    return "The result no longer holds: " + was + " changed since it was calculated.\r\nCalculate again.";
}

Ergebnis::Ergebnis(ProgramState& s, Ergebnisart art) : s_(s), art_(std::move(art)) {
    s_.ergebnisse().alle_.push_back(this);
}

Ergebnis::~Ergebnis() {
    auto& alle = s_.ergebnisse().alle_;
    // Without this the register would keep the address of a destroyed result and call it at the
    // next change.
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
}

void Ergebnis::Berechnet(const std::string& eigene) {
    // Takes the snapshot from the state as it is now, so call this before anything the computation
    // read can change.
    basis_ = Grundlage(s_, art_.felder, eigene);
    protokolliert_ = false;
    verworfenWeil_.clear();
    // The watch may rest while no result is there: from now on it tells what changes.
    s_.wache().Abgleich();
}

void Ergebnis::Verwerfen() {
    Verwerfen(std::string());
}

void Ergebnis::Verwerfen(std::string warum) {
    basis_ = Grundlage();
    protokolliert_ = false;
    verworfenWeil_ = std::move(warum);
}

// An absent result answers with the reason it was dropped for, if one was kept. `warum` stays
// untouched when the result holds.
bool Ergebnis::Gilt(const std::string& eigene, std::string* warum) const {
    if (!Vorhanden()) {
        if (warum) *warum = verworfenWeil_.empty() ? NichtMehrGueltigText({}) : verworfenWeil_;
        return false;
    }
    const std::vector<std::string> ab = basis_.Abweichungen(s_, eigene);
    if (!ab.empty() && warum) *warum = NichtMehrGueltigText(ab);
    return ab.empty();
}

// Leaves the window's inputs out, for callers such as Geaendert that do not know them.
bool Ergebnis::Gilt(std::string* warum) const {
    if (!Vorhanden()) {
        if (warum) *warum = verworfenWeil_.empty() ? NichtMehrGueltigText({}) : verworfenWeil_;
        return false;
    }
    const std::vector<std::string> ab = basis_.Abweichungen(s_);
    if (!ab.empty() && warum) *warum = NichtMehrGueltigText(ab);
    return ab.empty();
}

bool Ergebnis::Abgleichen(const std::string& eigene) {
    std::string warum;
    // Gilt writes the sentence that Verwerfen then keeps, so later questions get the same reason.
    if (!Vorhanden() || Gilt(eigene, &warum)) return false;
    Verwerfen(std::move(warum));
    return true;
}

bool Ergebnis::Protokollieren(const std::string* eigene, std::string* warum) {
    // A null `eigene` means that the window's inputs are not checked, which differs from an empty
    // text that is compared.
    if (!(eigene ? Gilt(*eigene, warum) : Gilt(warum))) return false;
    if (protokolliert_) {
        if (warum) *warum = "This result is recorded already: calculate again to record a new row.";
        return false;
    }
    // Set as soon as permission is given; only Berechnet or Verwerfen resets it.
    protokolliert_ = true;
    return true;
}

bool Ergebnis::Protokollieren(const std::string& eigene, std::string* warum) {
    return Protokollieren(&eigene, warum);
}

bool Ergebnis::Protokollieren(std::string* warum) {
    return Protokollieren(nullptr, warum);
}

void Ergebnis::Geaendert(const std::vector<Zustandsfeld>& felder) {
    std::string warum;
    // Beruehrt spares the full comparison for unrelated changes. Gilt then compares values, so a
    // member set back to its old value leaves the result in force.
    if (!Vorhanden() || !basis_.Beruehrt(felder) || Gilt(&warum)) return;
    // Cleared before the callback, so the window already finds no result when it asks.
    Verwerfen(warum);
    if (beiVeraltet) beiVeraltet();
}

std::vector<Ergebnis*> Ergebnisregister::Von(const std::string& fenster) const {
    std::vector<Ergebnis*> v;
    for (Ergebnis* e : alle_)
        if (e->Art().fenster == fenster) v.push_back(e);
    return v;
}

bool Ergebnisregister::Wartet() const {
    for (const Ergebnis* e : alle_)
        if (e->Vorhanden()) return true;
    return false;
}

void Ergebnisregister::Geaendert(const std::vector<Zustandsfeld>& felder) {
    // A window told may clear another result in turn: work on a copy.
    const std::vector<Ergebnis*> jetzt = alle_;
    // A callback may also destroy a result, so each pointer of the copy is looked up in the live
    // list before it is used.
    for (Ergebnis* e : jetzt)
        if (std::find(alle_.begin(), alle_.end(), e) != alle_.end()) e->Geaendert(felder);
}

}  // namespace mixtherm
