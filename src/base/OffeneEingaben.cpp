/*
 * Keeps the questions about unsaved work in a list and runs those that concern the members about
 * to change. The iterators of a std::list stay valid while other entries come and go, so each
 * handle can hold its own entry and erase it. A handle must therefore not outlive the
 * OffeneEingaben it came from.
 */
#include "base/OffeneEingaben.h"

#include <vector>

namespace mixtherm {

OffeneEingaben::Anmeldung& OffeneEingaben::Anmeldung::operator=(Anmeldung&& o) noexcept {
    if (this != &o) {
        // The entry held so far goes first; otherwise no handle would be left to remove it.
        if (von_) von_->eintraege_.erase(it_);
        von_ = o.von_;
        it_ = o.it_;
        // Emptied, so that the source's destructor does not erase the same entry again.
        o.von_ = nullptr;
    }
    return *this;
}

OffeneEingaben::Anmeldung::~Anmeldung() {
    if (von_) von_->eintraege_.erase(it_);
}

OffeneEingaben::Anmeldung OffeneEingaben::Anmelden(Feldmenge felder, Frage frage) {
    // In front, so the newest is asked first; Dauerhaft appends, which puts its entries behind
    // those of the handles.
    eintraege_.push_front({std::move(felder), std::move(frage), {}});
    return Anmeldung(this, eintraege_.begin());
}

void OffeneEingaben::Dauerhaft(const std::string& name, Feldmenge felder, Frage frage) {
    eintraege_.remove_if([&name](const Eintrag& e) { return e.name == name; });
    eintraege_.push_back({std::move(felder), std::move(frage), name});
}

bool OffeneEingaben::Freigeben(const Feldmenge& ersetzt) {
    // A question may close a window and with it its holder: the questions are taken first.
    std::vector<Frage> fragen;
    for (const Eintrag& e : eintraege_)
        if (Gemeinsam(e.felder, ersetzt)) fragen.push_back(e.frage);
    // The first refusal ends the round; questions before it have already run, with whatever they
    // saved.
    for (const Frage& f : fragen)
        if (!f()) return false;
    return true;
}

Feldmenge FelderVon(std::initializer_list<const char*> namen) {
    Feldmenge m;
    for (const char* n : namen)
        for (Zustandsfeld f : FelderMitPraefix(n)) m.Setze(f);
    return m;
}

bool Gemeinsam(const Feldmenge& a, const Feldmenge& b) {
    for (size_t f = 0; f < Feldanzahl(); ++f)
        if (a.Enthaelt(static_cast<Zustandsfeld>(f)) && b.Enthaelt(static_cast<Zustandsfeld>(f))) return true;
    return false;
}

}  // namespace mixtherm
