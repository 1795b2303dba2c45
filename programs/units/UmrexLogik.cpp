/*
 * Holds the state of the unit converter and turns each entry into display texts. Setters store the
 * typed text or index and recompute at once: Rechnen serves the quantity pages, RechnenZ the
 * composition page. The getters then hand out what the last run left, so a message and its results
 * belong to the same input. Both runs start by discarding the old result, and a refused entry
 * leaves empty values plus a message.
 */
#include "UmrexLogik.h"

#include "base/TextForms.h"

namespace mixtherm::units {

// SetzeKomponenten gives the composition vectors their size and Rechnen fills the rows of the
// first quantity, so the getters have something to return before any entry is made.
UmrexLogik::UmrexLogik(Sprache s) : s_(s) {
    SetzeKomponenten(2);
    Rechnen();
}

std::vector<std::string> UmrexLogik::Seiten() const {
    std::vector<std::string> out;
    for (const Groesse& q : Groessen()) out.push_back(q.Name(s_));
    out.push_back(Text("composition", s_));
    return out;
}

// The index equal to the number of quantities is the composition page; anything beyond it, or -1
// for no selected row, is ignored. The unit goes back to 0 because the old index may not exist in
// the new quantity's list.
void UmrexLogik::WaehleSeite(int index) {
    if (index < 0 || index > static_cast<int>(Groessen().size())) return;
    seite_ = index;
    einheit_ = 0;
    Rechnen();
}

bool UmrexLogik::IstZusammensetzung() const {
    return seite_ == static_cast<int>(Groessen().size());
}

// Empty on the composition page, which also makes SetzeEinheit refuse every index there.
std::vector<std::string> UmrexLogik::Einheiten() const {
    std::vector<std::string> out;
    if (!IstZusammensetzung())
        for (const Einheit& e : Groessen()[static_cast<size_t>(seite_)].einheiten) out.push_back(e.symbol);
    return out;
}

ZahlBox UmrexLogik::WertBox() const {
    return ZahlBox::Double(Text("value", s_));
}

void UmrexLogik::SetzeWert(const std::string& text) {
    wert_ = text;
    Rechnen();
}

void UmrexLogik::SetzeEinheit(int index) {
    if (index < 0 || index >= static_cast<int>(Einheiten().size())) return;
    einheit_ = index;
    Rechnen();
}

std::vector<std::pair<std::string, std::string>> UmrexLogik::Ergebnis() const {
    return ergebnis_;
}

void UmrexLogik::Rechnen() {
    ergebnis_.clear();
    meldung_.clear();
    if (IstZusammensetzung()) return;
    const Groesse& q = Groessen()[static_cast<size_t>(seite_)];
    double v = 0;
    // Read as every number box reads: "3 5" is two numbers, not 35.
    const bool leer = Trim(wert_).empty();
    const bool zahl = !leer && ZahlBoxFehler(WertBox(), wert_, v).empty();
    if (!zahl && !leer) meldung_ = Text("value", s_) + ": " + ZahlGrund(wert_, s_);
    // No temperature lies below absolute zero, whatever the unit it is typed in.
    const bool unterNull = zahl && q.id == "temperature" && Umrechnen(q, einheit_, 0, v) < -1e-9;
    // Unit 0 is the SI unit, so the test is made in kelvin: -300 °C gives -26.85 K and is refused.
    // The margin of 1e-9 lets absolute zero itself pass when the conversion rounds slightly below
    // 0.
    if (unterNull) meldung_ = Text("value", s_) + ": " + Text("belowzero", s_);
    // The rows are built even without a usable value, so the table keeps its unit symbols while
    // the value column is empty.
    for (size_t k = 0; k < q.einheiten.size(); ++k)
        ergebnis_.emplace_back(
            q.einheiten[k].symbol,
            zahl && !unterNull ? Zahl(Umrechnen(q, einheit_, static_cast<int>(k), v)) : std::string());
}

// Growing keeps the typed texts and adds empty ones; shrinking drops those of the last components
// for good.
void UmrexLogik::SetzeKomponenten(int n) {
    if (n < 2 || n > 10) return;
    MText_.resize(static_cast<size_t>(n));
    xText_.resize(static_cast<size_t>(n));
    M_.resize(static_cast<size_t>(n), 0.0);
    RechnenZ();
}

void UmrexLogik::SetzeForm(int form) {
    // Choosing the same form again must not go further: the typed texts would be replaced by their
    // rounded display form.
    if (form < 0 || form >= kFormen || form == form_) return;
    // The composition stays: what was shown in the new form becomes the input.
    if (zOk_)
        for (size_t i = 0; i < xText_.size(); ++i) xText_[i] = Zahl(z_.werte[form][i]);
    // The texts above are taken from z_ before RechnenZ overwrites it. Without a valid result they
    // stay as typed and are now read in the new form.
    form_ = form;
    RechnenZ();
}

void UmrexLogik::SetzeMolmasse(int komponente, const std::string& text) {
    if (komponente < 0 || komponente >= Komponenten()) return;
    MText_[static_cast<size_t>(komponente)] = text;
    RechnenZ();
}

void UmrexLogik::SetzeAnteil(int komponente, const std::string& text) {
    if (komponente < 0 || komponente >= Komponenten()) return;
    xText_[static_cast<size_t>(komponente)] = text;
    RechnenZ();
}

std::vector<std::string> UmrexLogik::Spalten() const {
    std::vector<std::string> out{Text("molarmass", s_)};
    for (int f = 0; f < kFormen; ++f) out.push_back(FormName(static_cast<Form>(f), s_));
    return out;
}

// Column f + 1 belongs to form f. The ratio forms and the molality stand last in Form, so one
// comparison finds them: with Molverhaeltnis (2) column 3 takes typing, except in the row of
// component 1, the reference.
bool UmrexLogik::Editierbar(int komponente, int spalte) const {
    if (spalte == 0) return true;
    const bool bezug = komponente == 0 && form_ >= static_cast<int>(Form::Molverhaeltnis);
    return spalte == form_ + 1 && !bezug;
}

// An input cell gives back the text exactly as typed, even a refused one, so that the user can
// correct it. The reference cell of component 1 is not an input and shows the computed value.
std::string UmrexLogik::Zelle(int komponente, int spalte) const {
    const size_t i = static_cast<size_t>(komponente);
    if (spalte == 0) return MText_[i];
    if (Editierbar(komponente, spalte)) return xText_[i];
    return zOk_ ? Zahl(z_.werte[spalte - 1][i]) : std::string();
}

// Reads the texts component by component and stops at the first one that is not a number. zOk_ is
// cleared first, so each early return leaves the result cells empty.
void UmrexLogik::RechnenZ() {
    zOk_ = false;
    zMeldung_.clear();
    const size_t n = MText_.size();
    std::vector<double> x(n, 0.0);
    bool leer = true;
    for (size_t i = 0; i < n; ++i) {
        M_[i] = 0;
        // An empty molar mass is passed on as 0 and not refused here; the conversion decides
        // whether the form needs it.
        if (!MText_[i].empty() && !LiesZahl(MText_[i], M_[i])) {
            zMeldung_ =
                Text("component", s_) + " " + std::to_string(i + 1) + ": M " + ZahlGrund(MText_[i], s_);
            return;
        }
        // An empty share counts as 0, and the reference component is skipped whatever its text
        // holds. Neither counts as an entry.
        if (!Editierbar(static_cast<int>(i), form_ + 1) || xText_[i].empty()) continue;
        leer = false;
        if (!LiesZahl(xText_[i], x[i])) {
            zMeldung_ = Text("component", s_) + " " + std::to_string(i + 1) + ": " + ZahlGrund(xText_[i], s_);
            return;
        }
    }
    // Nothing typed yet is no error: the page stays without results and without a message.
    if (leer) return;
    std::string hinweis;
    zOk_ = UmrechnenZusammensetzung(static_cast<Form>(form_), x, M_, z_, hinweis, zMeldung_, s_);
    if (zOk_) zMeldung_ = hinweis;
}

}  // namespace mixtherm::units
