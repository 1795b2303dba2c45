// The k(ij) window of the virial vapour-phase model without its widgets: the temperature function
// k(ij) = a + b/T + c ln(T) + d (T - T(0)) of each binary pair, shown and stored pair by pair in the
// active parameter set (values 13 to 16 of the pair), and the literature search of its constant term.
// What the user types is stored when it is taken (O.K., the next or previous pair); a box that holds no
// number is refused there, naming it, and nothing is stored.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/models/GetippteBoxen.h"
#include "base/ProgramState.h"

namespace mixtherm {

class KijInputView {
  public:
    virtual ~KijInputView() = default;
    virtual void Beep() {}
    // Gives box k(index) the focus with its text selected.
    virtual void FocusBox(int /*index*/) {}
    virtual void CloseWindow() {}
    // Takes the typed boxes k(nr) as their declarations say: true with every `wert` set; false after
    // refusing the first box that does not hold (named, focused, its text selected).
    virtual bool BoxenNehmen(std::vector<GetippteBox>& boxen) { return GetippteBoxenLesen(boxen); }
};

class KijInputController {
  public:
    static constexpr const char* kFormel = "k(ij) = a + b/T + c ln(T) + d (T - T(0))";

    explicit KijInputController(ProgramState& s, KijInputView* view = nullptr);

    void Form_Load();
    void vor_rueck_Click(int index);  // 0 "System >>", 1 "System <<"
    // The text of k(index) changed by the program: the edit rule stores its number at once.
    void k_Change(int index, const std::string& text);
    // The user changed the text of k(index): kept until it is taken.
    void k_Getippt(int index, const std::string& text);
    // Takes the boxes the user has typed in through the window: false when it refused one, nothing stored.
    bool Nehmen();
    // The name the user reads for box k(index): "k(ij) b".
    static std::string BoxName(int index);
    // Box k(index) as the user reads it: a number single precision holds, as the virial correction
    // reads it.
    static ZahlBox Erklaerung(int index) { return ZahlBox::Single(BoxName(index)); }
    // Enter in k(index): the box that gets the focus.
    static int NaechsteBox(int index) { return index >= 4 ? 1 : index + 1; }
    void cmdSuchkij_2_Click();
    void Hilfe_Click();
    void OK_Click();

    // Writes the four values of the pair (p, q) of the k(ij) set into the boxes.
    void ZeigeKijWerte(int p, int q);

    // The current pair (1-based position in the pair list).
    int Position() const { return position_; }
    const std::vector<std::string>& PaarLabels() const { return labels_; }

    // What the controls show.
    std::string Rahmen, text3, text4, Formel;
    std::array<std::string, 5> k{};  // k(1)..k(4)
    std::array<bool, 2> vor_rueckEnabled{};
    bool cmdSuchkij_2Visible = false;

  private:
    void SetzeBox(int index, const std::string& text);
    // Stores `wert` as the value of box k(index) of the current pair.
    void Speichere(int index, double wert);
    void ZeigePaar();
    bool PaarGueltig(int i, int j) const;

    ProgramState& s_;
    KijInputView* view_;
    KijInputView noView_;
    std::vector<std::string> labels_;
    std::vector<std::pair<int, int>> paare_;
    int position_ = 1;
    int satz_ = 0;                   // the parameter set of the values shown
    std::array<bool, 5> getippt_{};  // boxes typed in and not taken yet
};

}  // namespace mixtherm
