/*
 * Links the drawn figures of a consistency test to a result object, so that they leave the chart
 * when that object reports itself outdated. PunkteGezeichnet keeps a copy of the drawn series and
 * of the text of label 1, then marks the result as computed. Veraltet later compares those copies
 * with the chart and leaves it alone when neither matches any more.
 */
#include "app/diagram/KonsistenzErgebnis.h"

#include <utility>

#include "app/diagram/ChartModel.h"
#include "app/diagram/PunktSets.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

Ergebnisart TestArt() {
    // The measured points and the fitted model's parameters; the pair the test compares is components 1
    // and 2, which it sets itself.
    return {"consistency test",
            "frmGraph2D",
            "cmdWeiter",
            {},
            {},
            Rechengrundlage({"exp.aExpPunkte", "exp.nExpPunkte", "exp.bOhneXV", "exp.bExpKompGetauscht"})};
}

}  // namespace

bool KonsistenzFiguren(const ProgramState& s) {
    return s.exp.bKonsistenzTest != kFalse && ListenAnzahl(s.exp.aExternPunkte) > 0;
}

KonsistenzErgebnis::KonsistenzErgebnis(ProgramState& s, std::function<Graph2DKontext()> kontext)
    : s_(s), kontext_(std::move(kontext)) {}

void KonsistenzErgebnis::PunkteGezeichnet(int set) {
    if (set <= 0 || !KonsistenzFiguren(s_)) return;
    Graph2DKontext k = kontext_();
    const ChartSeries* ser = k.chart.FindSeries(2, set);
    if (!ser) return;
    set_ = set;
    x_ = ser->x;
    y_ = ser->y;
    text_ = k.chart.Label(1).text;
    // One result object serves all later drawings. Its callback captures this, so the
    // KonsistenzErgebnis must stay at its address.
    if (!test_) {
        test_ = std::make_unique<Ergebnis>(s_, TestArt());
        test_->beiVeraltet = [this] { Veraltet(); };
    }
    test_->Berechnet();
}

void KonsistenzErgebnis::Veraltet() {
    Graph2DKontext k = kontext_();
    // Taking the set number out first means that a further call finds no point set to delete.
    const int set = std::exchange(set_, 0);
    const ChartSeries* ser = set > 0 ? k.chart.FindSeries(2, set) : nullptr;
    const bool punkte = ser && ser->x == x_ && ser->y == y_;
    ChartLabel& box = k.chart.Label(1);
    const bool zahlen = box.visible && box.text == text_;
    if (!punkte && !zahlen) return;
    std::string warum;
    test_->Gilt(&warum);
    k.chart.RepaintLockOn();
    box.visible = false;
    if (punkte) mnuSubDelPoints_Click(k, set);
    k.chart.RepaintLockOff();
    k.view.SetStatusText(2, ReplaceAll(warum, "\r\n", " "));
}

}  // namespace mixtherm
