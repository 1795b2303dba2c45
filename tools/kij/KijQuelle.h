// The records of the k(ij) literature files from their source tables (data/kij/kij-pr.csv and
// kij-srk.csv): one record per row, in the order of the table, whose first row of a pair is the
// preferred data set, so that the search (first match wins) finds that one.
#pragma once
#include <string>
#include <vector>

#include "SourceTable.h"
#include "core/models/KijDatei.h"

namespace mixtherm::kij {

// False with a reason when a row lacks a CAS number or has no number as k(ij).
bool KijSaetzeAusTabelle(const sampledb::SourceTable& table, std::vector<KijSatz>& saetze,
                         std::string& error);

}  // namespace mixtherm::kij
