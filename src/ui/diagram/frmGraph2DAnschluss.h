// The diagram window as the other windows reach it: the X-Y and T-p-x editors, the consistency test of
// the fitting window and the distillation windows each see the part they need. One object per main
// window; it finds the open diagram window by name when a request comes.
#pragma once
#include <QObject>

#include "app/distillation/DestDiagramm.h"
#include "app/expdata/FittingController.h"
#include "app/expdata/TpxEditor.h"
#include "app/expdata/XYAktionen.h"

namespace mixtherm {

class frmGraph2D;
class mdiNUV;

class Graph2DAnschluss : public QObject,
                         public Graph2DExtern,
                         public Graph2DTpx,
                         public KonsistenzDiagramm,
                         public DestDiagramm {
  public:
    Graph2DAnschluss(mdiNUV& main, ProgramState& s);

    frmGraph2D* Fenster() const;

    // Shared by the editors and the distillation windows.
    bool IsLoaded() const override;
    void cmdExternPoints_Click() override;
    void SetFocus() override;

    // Graph2DExtern
    void cmdExternKurve_Click() override;
    void LadeFuerXYEditor() override;

    // Graph2DTpx
    int iAktPunktSet() const override;
    void SetPunktSetSymbolFarbe(int set, int32_t rgb) override;
    void SetPunktFarbe(int set, int32_t rgb, bool merken) override;
    void SetLegendePunkte(int set, const std::string& text) override;
    void ZeigePunktAnzahl(int set) override;
    void LadeFuerTpxEditor() override;

    // KonsistenzDiagramm
    void Schliessen() override;
    void Oeffnen(int16_t& iTyp) override;
    void mnuMarky0_Click() override;
    void Marky_Konsistenz() override;
    void VerbergeMausZ() override;

    // DestDiagramm
    void OpenDiagram(int16_t iTyp) override;
    void cmdDest() override;
    void KonstruktionEntfernen() override;
    void GleichgewichtNeu() override;
    void cmdTausch12() override;
    void cmdBatchDist() override;
    void Unload() override;

  private:
    // Loads the window for a point diagram without model curves and dresses it for an editor.
    frmGraph2D* LadeFuerEditor();
    mdiNUV& main_;
    ProgramState& s_;
    int letzterSet_ = 0;  // the point set the last hand-over added, 0 when it was refused
};

// The one connection of this main window (created on first use).
Graph2DAnschluss& Graph2DAnschlussVon(mdiNUV& main, ProgramState& s);

}  // namespace mixtherm
