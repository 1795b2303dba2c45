// Generates the program folder's sample substance database and synonym list from the source tables:
//   mixtherm_sampledb substances.csv names-de.csv <program folder>
#include <cstdio>
#include <filesystem>

#include "SampleData.h"
#include "base/TextFile.h"

using namespace mixtherm;
using namespace mixtherm::sampledb;

// Runs one batch conversion from two CSV tables to two files in the target folder. Both tables are
// read, then the records and the synonym text are built in memory, and writing starts only when
// all four steps have succeeded, so bad input leaves the folder untouched. The chain stops at the
// first failing step, whose reason is in the shared error string. Exit code 2 means wrong
// arguments, 1 a failed step.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s substances.csv names-de.csv <program folder>\n", argv[0]);
        return 2;
    }
    SourceTable substances, namesDe;
    std::string error;
    std::vector<BankSatz> records;
    std::string synonyms;
    if (!substances.Read(argv[1], error) || !namesDe.Read(argv[2], error) ||
        !BuildSampleRecords(substances, namesDe, records, error) ||
        !BuildSynonymList(substances, namesDe, synonyms, error)) {
        std::fprintf(stderr, "mixtherm_sampledb: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path folder(argv[3]);
    BankSatz kopf;
    kopf.Formel = BankKopfDatumHeute();
    if (!SchreibBankDatei((folder / kSampleDatabase).string(), kZ07Rec, kopf, records)) {
        std::fprintf(stderr, "mixtherm_sampledb: cannot write %s\n", (folder / kSampleDatabase).c_str());
        return 1;
    }
    // The database is already written at this point, so a failure here leaves it in place without
    // a new synonym file.
    if (!WriteTextFileAtomic((folder / "SYNOM7.TXT").string(), synonyms)) {
        std::fprintf(stderr, "mixtherm_sampledb: cannot write %s\n", (folder / "SYNOM7.TXT").c_str());
        return 1;
    }
    return 0;
}
