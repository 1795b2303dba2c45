// What the file dialog shows of a project (*.NU7) or a data file (*.EX5) before it is loaded. The
// previewed database and points are read into the preview only: the open database, the loaded
// experimental data and the mixture stay as they are whether the dialog is accepted or cancelled.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// The first items of a project and what they name.
struct ProjektVorschau {
    std::string Datum;        // item 1
    std::string T;            // the substances, one a line, each ended by CR LF
    std::string FT;           // the comment, item 2
    std::string Z0xFileTemp;  // the database item (read as a field: a comma ends it)
    std::string ExpFile;      // item 4
    int16_t noExpPoints = 0;  // item 5
    int16_t iIsoExp = 0;      // kind of the previewed points (ClassifyExpData)
    Flag IsProjektBankVorhanden = kFalse;
    Flag IsStoffInBank = kTrue;
    std::vector<ExpPunktRec> aExpPunkte;  // the previewed points 1..noExpPoints
    std::vector<double> aExpDatenSaetze;  // their levels, [0] the count
};

// Reads items 1..9 of the project file and, for the preview, its database and experimental-data file.
// A failure is shown in a box titled "Message from Sub ViewProjectFile"; T, FT and Z0xFileTemp are then
// empty.
void ViewProjectFile(ProgramState& s, const std::string& file, ProjektVorschau& v);

// The texts and states of the dialog's preview controls.
struct DialogVorschau {
    std::string Text1, Text2, Text3;
    bool lblDatumVisible = false;
    std::string lblDatum;  // caption; kept from the previous preview when no date is read
    bool setDatum = false;
    std::string Label5;
    bool Label5Warnung = false;  // red and bold: the project's database is missing
    bool cmdOpenOK = false;
};

// Preview of a data file (EX5 kind) and of a project (NU7 kind); `path` is the full path. The project
// preview makes the project's comment the current comment, as the save prompt proposes it next; a
// cancelled dialog or a project that is not loaded puts the earlier comment back.
void VorschauEx5(ProgramState& s, const std::string& path, DialogVorschau& d);
void VorschauNu7(ProgramState& s, const std::string& path, DialogVorschau& d);

// The status-bar text naming the open database.
std::string DatenbankStatus(const ProgramState& s);

// VB-style fixed patterns "###.#" / "###.##": no leading zeros, the point always written (300 -> "300.").
std::string FormatRauten(double v, int decimals);

}  // namespace mixtherm
