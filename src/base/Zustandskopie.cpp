/*
 * Lets a read work on a separate state while its requests to the windows are queued, then commits
 * both together or drops both. Two snapshots are taken at the start: the read changes one, the
 * other stays as it was, and their difference is what the commit carries over. The state itself is
 * not written until the holders of unsaved work and the caller's step have agreed, and the queued
 * requests run last.
 */
#include "base/Zustandskopie.h"

#include <vector>

#include "base/OffeneEingaben.h"
#include "base/Zustandsbild.h"

namespace mixtherm {

// What the read asks of the windows, in order, made only once the copy is taken over. What it asks about
// them is answered by the windows as they are.
class Zustandskopie::Fensterwuensche : public ShellView {
  public:
    explicit Fensterwuensche(const ShellView& echt) : echt_(echt) {}

    // Replays into the real shell, not into this queue, so the list does not grow while it is
    // walked. Clearing it keeps a second call from repeating the requests.
    void Nachholen(ShellView& sh) {
        for (const auto& w : wuensche_) w(sh);
        wuensche_.clear();
    }

    // Answers for the real windows, so a form the read has just asked to load still counts as not
    // loaded until the commit.
    bool IsFormLoaded(const std::string& f) const override { return echt_.IsFormLoaded(f); }
    void UnloadAllForms() override {
        Merke([](ShellView& sh) { sh.UnloadAllForms(); });
    }
    void UnloadForm(const std::string& f) override {
        Merke([f](ShellView& sh) { sh.UnloadForm(f); });
    }
    void SetEnabled(const std::string& c, bool on) override {
        Merke([c, on](ShellView& sh) { sh.SetEnabled(c, on); });
    }
    void SetVisible(const std::string& c, bool on) override {
        Merke([c, on](ShellView& sh) { sh.SetVisible(c, on); });
    }
    void SetCaption(const std::string& c, const std::string& t) override {
        Merke([c, t](ShellView& sh) { sh.SetCaption(c, t); });
    }
    void SetChecked(const std::string& c, bool on) override {
        Merke([c, on](ShellView& sh) { sh.SetChecked(c, on); });
    }
    void SetBackColor(const std::string& c, int32_t rgb) override {
        Merke([c, rgb](ShellView& sh) { sh.SetBackColor(c, rgb); });
    }
    void ShowHelp(int topic) override {
        Merke([topic](ShellView& sh) { sh.ShowHelp(topic); });
    }
    void ShowForm(const std::string& f) override {
        Merke([f](ShellView& sh) { sh.ShowForm(f); });
    }
    void ShowTextEdit(const TextEditRequest& r) override {
        Merke([r](ShellView& sh) { sh.ShowTextEdit(r); });
    }
    void LoadForm(const std::string& f) override {
        Merke([f](ShellView& sh) { sh.LoadForm(f); });
    }
    void PressButton(const std::string& f, const std::string& b) override {
        Merke([f, b](ShellView& sh) { sh.PressButton(f, b); });
    }
    void ShowProjectStatus() override {
        Merke([](ShellView& sh) { sh.ShowProjectStatus(); });
    }
    void Beep() override {
        Merke([](ShellView& sh) { sh.Beep(); });
    }
    void ModellGeaendert() override {
        Merke([](ShellView& sh) { sh.ModellGeaendert(); });
    }

  private:
    // The requests capture their arguments by value, because the strings and structures the read
    // passed by reference may be gone by the time they run.
    void Merke(std::function<void(ShellView&)> w) { wuensche_.push_back(std::move(w)); }
    const ShellView& echt_;
    std::vector<std::function<void(ShellView&)>> wuensche_;
};

Zustandskopie::Zustandskopie(ProgramState& s)
    : s_(s),
      fenster_(std::make_unique<Fensterwuensche>(*s.ui.shell)),
      kopie_(std::make_unique<ProgramState>()),
      vorher_(std::make_unique<ProgrammThemen>(s)) {
    // Assigns the topics only; the connections in ui are set one by one below, since the shell
    // must differ from the original's.
    static_cast<ProgrammThemen&>(*kopie_) = s;
    kopie_->ui.msg = s.ui.msg;
    kopie_->ui.pointer = s.ui.pointer;
    // fenster_ is declared before kopie_ and so destroyed after it, which keeps this pointer valid
    // as long as the copy lives.
    kopie_->ui.shell = fenster_.get();
    kopie_->ui.files = s.ui.files;
    kopie_->ui.process = s.ui.process;
}

// Defined here because destroying the unique_ptr needs the complete Fensterwuensche.
Zustandskopie::~Zustandskopie() = default;

bool Zustandskopie::Uebernehmen(const std::function<bool()>& vorUebernahme) {
    // Only what the read changed: what the closing windows write meanwhile (a log, their places) stays.
    const std::vector<Zustandsfeld> geaendert = Unterschiede(*vorher_, *kopie_);
    Feldmenge ersetzt;
    for (Zustandsfeld f : geaendert) ersetzt.Setze(f);
    // Both refusals come before the first write to s_. An empty `vorUebernahme` counts as consent.
    if (!s_.eingaben().Freigeben(ersetzt)) return false;
    if (vorUebernahme && !vorUebernahme()) return false;
    for (Zustandsfeld f : geaendert) Uebertrage(s_, *kopie_, f);
    // The activity models keep tables of the mixture they computed last; the copy's are not the state's.
    s_.mix.bDatenGeaendert = kTrue;
    // Comes after the members are copied, so that windows shown or refreshed now meet the new
    // content.
    fenster_->Nachholen(*s_.ui.shell);
    return true;
}

bool InKopieLaden(ProgramState& s, const std::string& prozedur,
                  const std::function<Lesung(ProgramState&)>& lesen,
                  const std::function<bool()>& vorUebernahme) {
    // Lives for this call only: without a commit, the copy and its queued requests vanish on
    // return.
    Zustandskopie kopie(s);
    return LadenIn(
        kopie, *s.ui.msg, prozedur, "", [&lesen](Zustandskopie& k) { return lesen(*k); },
        [&vorUebernahme](Zustandskopie& k) { return k.Uebernehmen(vorUebernahme); });
}

}  // namespace mixtherm
