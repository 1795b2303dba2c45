// What the converter's window shows, without widgets: the chosen quantity, the typed value and its unit,
// and the value in every unit of that quantity; or, on the composition page, the molar masses and the
// typed composition in one form, and the composition in every form. The window (frmUmrex) hands every
// entry to this class and shows its texts.
#pragma once
#include <string>
#include <vector>

#include "Umrechnung.h"
#include "base/ZahlBox.h"

namespace mixtherm::units {

// The converter's page in the help folder of the program folder.
inline constexpr int kHilfeThema = 33420;

class UmrexLogik {
  public:
    explicit UmrexLogik(Sprache s);

    Sprache sprache() const { return s_; }
    // The list of the window: the quantities, then the composition.
    std::vector<std::string> Seiten() const;
    void WaehleSeite(int index);
    int Seite() const { return seite_; }
    bool IstZusammensetzung() const;

    // Units page.
    // The value box as declared: any number a double holds. An empty box converts to nothing, quietly.
    ZahlBox WertBox() const;
    std::vector<std::string> Einheiten() const;  // symbols of the chosen quantity
    void SetzeWert(const std::string& text);
    void SetzeEinheit(int index);
    int EinheitIndex() const { return einheit_; }
    // One row per unit: the symbol and the value; empty values while the input is refused, and then
    // Meldung() says why (no message box: the result follows every key).
    std::vector<std::pair<std::string, std::string>> Ergebnis() const;
    const std::string& Meldung() const { return meldung_; }

    // Composition page: columns 0 the molar mass, 1 + Form the forms.
    void SetzeKomponenten(int n);  // 2 to 10
    int Komponenten() const { return static_cast<int>(M_.size()); }
    void SetzeForm(int form);
    int EingabeForm() const { return form_; }
    void SetzeMolmasse(int komponente, const std::string& text);  // 0-based
    void SetzeAnteil(int komponente, const std::string& text);
    std::vector<std::string> Spalten() const;
    // The text of a cell: what was typed in the input columns, the result in the others.
    std::string Zelle(int komponente, int spalte) const;
    // Whether the cell takes typing (the molar masses, and the input form except a reference value).
    bool Editierbar(int komponente, int spalte) const;
    const std::string& ZMeldung() const { return zMeldung_; }

  private:
    void Rechnen();
    void RechnenZ();

    Sprache s_;
    int seite_ = 0, einheit_ = 0;
    std::string wert_ = "1";
    std::vector<std::pair<std::string, std::string>> ergebnis_;
    std::string meldung_;
    int form_ = 0;
    std::vector<std::string> MText_, xText_;
    std::vector<double> M_;
    Zusammensetzung z_;
    bool zOk_ = false;
    std::string zMeldung_;
};

}  // namespace mixtherm::units
