#include "base/Zustandswache.h"

#include <algorithm>
#include <utility>

#include "base/Zustandsausnahmen.h"

namespace mixtherm {

struct Zustandswache::Aufnahme {
    std::string fenster;
    Stand eltern = 0;
    bool offen = true;
    bool vergeben = false;  // a window holds it
    bool alles = false;     // the window keeps everything it changes: nothing to give back, no basis
    Feldmenge behalten;     // kept by this window on every way out
    std::unique_ptr<ProgrammThemen> basis;  // what is given back: before the window, as others left it
};

namespace {
Zustandsfeld KompAnzahl() {
    static const Zustandsfeld f = [] {
        Zustandsfeld g = 0;
        FeldNachName("mix.nKomp", g);
        return g;
    }();
    return f;
}

// What the UNIFAC models build their group tables from: the substances' group strings and the
// parameter files the models name.
bool TraegtUnifacTabellen(Zustandsfeld f) {
    static const std::vector<Zustandsfeld> felder = [] {
        std::vector<Zustandsfeld> v;
        for (const char* n : {"mix.nKomp", "mix.aStoff", "model.sModUnifDatei", "model.sOUnifDatei"}) {
            Zustandsfeld g = 0;
            if (FeldNachName(n, g)) v.push_back(g);
        }
        return v;
    }();
    return std::find(felder.begin(), felder.end(), f) != felder.end();
}
}  // namespace

Zustandswache::Zustandswache(ProgrammThemen& s) : s_(s), ungewacht_(AusgenommeneFelder("")) {}

Zustandswache::~Zustandswache() = default;

Zustandswache::Stand Zustandswache::ImAmt() const {
    return amt_.empty() ? 0 : amt_.back();
}

bool Zustandswache::GehoertZu(Stand wer, Stand stand) const {
    for (Stand w = wer; w != 0;) {
        if (w == stand) return true;
        const auto it = staende_.find(w);
        if (it == staende_.end()) return false;
        w = it->second->eltern;
    }
    return false;
}

bool Zustandswache::Eigen(Stand wer, Stand stand) const {
    for (Stand w = wer; w != 0;) {
        if (w == stand) return true;
        const auto it = staende_.find(w);
        if (it == staende_.end()) return false;
        // A window that works live keeps what it does, whoever opened it: no opener gives that back.
        if (it->second->alles) return false;
        w = it->second->eltern;
    }
    return false;
}

bool Zustandswache::Beobachtet() const {
    // A record that keeps everything needs no comparison: it never gives anything back.
    for (const auto& [stand, a] : staende_)
        if (a->offen && !a->alles) return true;
    for (const auto& [id, z] : hoerer_)
        if (!z.wach || z.wach()) return true;
    return false;
}

void Zustandswache::Ableiten() {
    if (leitetAb_) return;
    leitetAb_ = true;
    const auto ableitungen = ableitungen_;
    for (const auto& [id, f] : ableitungen) f();
    leitetAb_ = false;
}

void Zustandswache::Abgleich() {
    Ableiten();
    // Nobody needs to know what changes: the next boundary that someone does begins afresh.
    if (!Beobachtet()) {
        letzter_.reset();
        return;
    }
    // Watching begins with the first boundary or record: what was done before belongs to no window.
    if (!letzter_) {
        letzter_ = std::make_unique<ProgrammThemen>(s_);
        return;
    }
    const std::vector<Zustandsfeld> neu = Unterschiede(*letzter_, s_, &ungewacht_);
    if (neu.empty()) return;
    const Stand wer = ImAmt();
    for (auto& [stand, a] : staende_) {
        if (!a->offen || a->alles) continue;
        // What the window itself or a window it opened changed is its own; anything else is given back
        // as it is now.
        if (Eigen(wer, stand)) continue;
        for (Zustandsfeld f : neu) Uebertrage(*a->basis, s_, f);
    }
    for (Zustandsfeld f : neu) Uebertrage(*letzter_, s_, f);
    // A listener may change the state in turn: that is attributed at the next boundary.
    const auto hoerer = hoerer_;
    for (const auto& [id, z] : hoerer) z.h(neu);
}

void Zustandswache::Push(Stand stand) {
    // The changes so far and those to come belong to the same one: the end of this event tells them.
    if (stand != ImAmt()) Abgleich();
    amt_.push_back(stand);
}

void Zustandswache::Pop() {
    Abgleich();
    if (!amt_.empty()) amt_.pop_back();
}

void Zustandswache::Beginn(Stand besitzer) {
    Push(besitzer != 0 ? besitzer : ImAmt());
}

void Zustandswache::Ende(bool gesendet) {
    if (gesendet && amt_.size() >= 2 && amt_.back() == amt_[amt_.size() - 2]) {
        Ableiten();
        amt_.pop_back();
        return;
    }
    Pop();
}

Zustandswache::Stand Zustandswache::Oeffnen(const std::string& fenster) {
    Abgleich();
    auto a = std::make_unique<Aufnahme>();
    a->fenster = fenster;
    a->eltern = ImAmt();
    a->alles = BehaeltAlles(fenster);
    if (!a->alles) {
        a->behalten = AusgenommeneFelder(fenster);
        a->basis = std::make_unique<ProgrammThemen>(s_);
    }
    const Stand stand = naechster_++;
    staende_[stand] = std::move(a);
    return stand;
}

Zustandswache::Stand Zustandswache::Vergeben(const std::string& fenster) {
    for (auto it = staende_.rbegin(); it != staende_.rend(); ++it)
        if (it->second->offen && !it->second->vergeben && it->second->fenster == fenster) {
            it->second->vergeben = true;
            return it->first;
        }
    return 0;
}

void Zustandswache::Annehmen(Stand stand) {
    Abgleich();
    const auto it = staende_.find(stand);
    if (it == staende_.end() || !it->second->offen || it->second->alles) return;
    *it->second->basis = s_;
}

void Zustandswache::Zurueckgeben(Stand stand) {
    Abgleich();
    const auto it = staende_.find(stand);
    if (it == staende_.end() || !it->second->offen) return;
    Aufnahme& a = *it->second;
    if (a.alles) {
        // Nothing of it is given back, so what the windows it opened did stays theirs to give back.
        a.offen = false;
        return;
    }
    const std::vector<Zustandsfeld> zurueck = Zurueckzugeben(stand);
    for (Zustandsfeld f : zurueck) Uebertrage(s_, *a.basis, f);
    // The mixture's count comes back without the arrays others made for another count, and without the
    // results and work vectors, which are never given back: they follow the count again.
    if (std::find(zurueck.begin(), zurueck.end(), KompAnzahl()) != zurueck.end())
        KomponentenArraysAngleichen(s_);
    // The tables a calculation in the window built are those of the data it saw: given back, the data
    // are read again at the next call, whatever the note stood at when the window opened.
    if (std::any_of(zurueck.begin(), zurueck.end(), TraegtUnifacTabellen)) s_.mix.bDatenGeaendert = kTrue;
    // The windows it opened worked for it: their records end with it.
    for (auto& [andere, b] : staende_)
        if (andere != stand && b->offen && GehoertZu(andere, stand)) {
            b->offen = false;
            b->basis.reset();
        }
    a.offen = false;
    a.basis.reset();
    Abgleich();
}

void Zustandswache::Beenden(Stand stand) {
    Abgleich();
    const auto it = staende_.find(stand);
    if (it == staende_.end() || !it->second->offen) return;
    it->second->offen = false;
    it->second->basis.reset();
}

bool Zustandswache::Offen(Stand stand) const {
    const auto it = staende_.find(stand);
    return it != staende_.end() && it->second->offen;
}

const std::string& Zustandswache::Fenster(Stand stand) const {
    static const std::string kKeins;
    const auto it = staende_.find(stand);
    return it == staende_.end() ? kKeins : it->second->fenster;
}

std::vector<Zustandsfeld> Zustandswache::Zurueckzugeben(Stand stand) {
    Abgleich();
    const auto it = staende_.find(stand);
    if (it == staende_.end() || !it->second->offen || it->second->alles) return {};
    std::vector<Zustandsfeld> v = Unterschiede(*it->second->basis, s_, &ungewacht_);
    std::erase_if(v, [&](Zustandsfeld f) { return it->second->behalten.Enthaelt(f); });
    return v;
}

const ProgrammThemen* Zustandswache::Grundstand(Stand stand) const {
    const auto it = staende_.find(stand);
    if (it == staende_.end() || !it->second->offen || it->second->alles) return nullptr;
    return it->second->basis.get();
}

std::vector<Zustandswache::Stand> Zustandswache::OffeneStaende() const {
    std::vector<Stand> v;
    for (const auto& [stand, a] : staende_)
        if (a->offen) v.push_back(stand);
    return v;
}

void Zustandswache::AlleZurueckgeben() {
    const std::vector<Stand> offen = OffeneStaende();
    for (auto it = offen.rbegin(); it != offen.rend(); ++it) Zurueckgeben(*it);
}

Zustandswache::Im::Im(Zustandswache& w, Stand stand) : w_(w) {
    w_.Push(stand);
}

Zustandswache::Im::~Im() {
    w_.Pop();
}

int Zustandswache::Anmelden(Hoerer h, std::function<bool()> wach) {
    const int id = naechsterHoerer_++;
    hoerer_[id] = {std::move(h), std::move(wach)};
    return id;
}

void Zustandswache::Abmelden(int id) {
    hoerer_.erase(id);
}

int Zustandswache::Ableitung(std::function<void()> nachfuehren) {
    const int id = naechsterHoerer_++;
    ableitungen_[id] = std::move(nachfuehren);
    return id;
}

void Zustandswache::AbleitungEnde(int id) {
    ableitungen_.erase(id);
}

}  // namespace mixtherm
