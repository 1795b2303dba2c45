/*
 * Searches a text list of synonyms and ties it to the substance index of the open database. The
 * list consists of blocks: a CAS line, a name line, synonym lines and an empty line as the end.
 * Names are brought to a common spelling before they are compared, so both sides must go through
 * matching steps. A typed name is tried in the database index first; failing that, the list
 * supplies a CAS number, which is looked up in the index again. The reverse path starts from a
 * component's CAS number and shows its block in a text window. The list is read from disk anew for
 * each lookup.
 */
#include "core/substances/Synom.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/substances/LadeBank.h"

namespace mixtherm {

std::string RemoveBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// UpperAscii deals with the plain letters, and the loop then handles two-byte characters: "ä" is
// C3 A4 and becomes C3 84, which is "Ä".
std::string UCaseUmlaut(const std::string& text) {
    std::string out = UpperAscii(text);
    // Latin-1 small letters U+00E0..U+00FE (but U+00F7, the division sign) are C3 A0..C3 BE in UTF-8;
    // their capitals lie 0x20 lower.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        const auto lead = static_cast<unsigned char>(out[i]);
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            out[i + 1] = static_cast<char>(next - 0x20);
            // The second byte has been dealt with, so the scan steps over it.
            ++i;
        }
    }
    return out;
}

std::string SynonymName(const std::string& name) {
    return RemoveBlanks(UCaseUmlaut(name));
}

// The order of steps matters. Folding expects capitals, and "ME-" and "ET-" can be recognised only
// while the hyphens are still there. For example "Äthyl-karbonat" becomes "ÄTHYL-KARBONAT", then
// "ETHYL-CARBONAT" and finally "ETHYLCARBONAT".
std::string SynonymSchluessel(const std::string& name) {
    std::string key = SynonymName(name);
    static const char* const kFaltungen[][2] = {{"ÄTH", "ETH"},     {"GLYKO", "GLYCO"},  {"KARBO", "CARBO"},
                                                {"SULPH", "SULF"},  {"AZET", "ACET"},    {"SEK", "SEC"},
                                                {"ZYKLO", "CYCLO"}, {"ZYCLO", "CYCLO"},  {"CYKLO", "CYCLO"},
                                                {"DEKAN", "DECAN"}, {"KRESOL", "CRESOL"}};
    for (const auto& f : kFaltungen) key = ReplaceAll(key, f[0], f[1]);
    // Each pass turns one "OXYD" into "OXID", so the loop ends. A key containing "OXYDI" anywhere
    // is left alone by this step, because there the "DI" may begin the next part of the name.
    for (size_t pos = key.find("OXYD"); pos != std::string::npos && key.find("OXYDI") == std::string::npos;
         pos = key.find("OXYD"))
        key[pos + 2] = 'I';
    key = ReplaceAll(key, "ME-", "METHYL");
    key = ReplaceAll(key, "ET-", "ETHYL");
    key = ReplaceAll(key, "SAEURE", "SÄURE");
    std::string out;
    for (char c : key)
        if (std::string("-()[].").find(c) == std::string::npos) out += c;
    return out;
}

namespace {

constexpr const char* kCRLF = "\r\n";

// The text without its first and last character (the enclosing quotes of a further name).
std::string OhneHuelle(const std::string& text) {
    // The length test also keeps size() - 2 from wrapping around for an empty or one-character
    // text.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

// The lines of the synonym list; false when it cannot be read (errno tells why).
bool LiesListe(const ProgramState& s, std::vector<std::string>& lines) {
    std::string text;
    // Cleared so that an error number left by an earlier call is not reported as the reason for
    // this one.
    errno = 0;
    if (!ReadTextFile(ResolveAppFile(s, kSynonymDatei), text)) return false;
    lines = SplitLines(text);
    return true;
}

// Reads the list line by line; past the end is a read error, as it is for a file.
class Zeilenleser {
  public:
    // Only a reference is kept, so the vector must outlive the reader.
    explicit Zeilenleser(const std::vector<std::string>& lines) : lines_(lines) {}
    bool Lies(std::string& out) {
        if (next_ >= lines_.size()) return false;
        out = lines_[next_++];
        return true;
    }

  private:
    const std::vector<std::string>& lines_;
    size_t next_ = 0;
};

// Strips the same characters as the last step of SynonymSchluessel but does no folding, so a list
// line must already be in capitals and in the folded spelling to match a key.
std::string OhneTrennzeichen(const std::string& text) {
    std::string out;
    for (char c : text)
        if (std::string("-()[].").find(c) == std::string::npos) out += c;
    return out;
}

void MeldeListeUnlesbar(ProgramState& s) {
    s.ui.msg->Error(std::string("Synonym file synom7.txt not found,") + kCRLF +
                    "call from FindSynonymVonCAS");
}

}  // namespace

void ZerlegeSynonymNamenzeile(const std::string& iin, std::string& HauptN, std::array<std::string, 3>& NN,
                              std::string& Formel) {
    // The further names are emptied at once, so unused places are blank on every return.
    // "*A_'B'_'C'_F" gives main name A, further names B and C, and formula F.
    NN = {};
    std::string rest = iin.empty() ? std::string() : iin.substr(1);
    const size_t p = rest.find('_');
    if (p == std::string::npos) {
        HauptN = rest;
        return;
    }
    HauptN = rest.substr(0, p);
    rest = rest.substr(p);  // keeps the "_" at its start
    const size_t last = rest.rfind('_');
    // A single "_" means there are no further names: "*A_F" holds just the main name and the
    // formula.
    if (last == 0) {
        Formel = rest.substr(1);
        return;
    }
    Formel = rest.substr(last + 1);
    rest = rest.substr(1, last - 1);
    // A line with more than three further names keeps the first three.
    for (size_t i = 0; i < NN.size(); ++i) {
        const size_t q = rest.find('_');
        if (q == std::string::npos) {
            NN[i] = OhneHuelle(rest);
            return;
        }
        NN[i] = OhneHuelle(rest.substr(0, q));
        rest = rest.substr(q + 1);
    }
}

void SplitSynonymNameLine(const std::string& line, std::string& mainName, std::string& further,
                          std::string& formula) {
    further = line.empty() ? std::string() : line.substr(1);
    const size_t p = further.find('_');
    if (p == std::string::npos) {
        mainName = further;
        return;
    }
    mainName = further.substr(0, p);
    further = further.substr(p + 1);
    const size_t last = further.rfind('_');
    if (last == std::string::npos) {
        formula = Trim(further);
        further.clear();
        return;
    }
    formula = further.substr(last + 1);
    // The "_" behind the last further name is kept and counts among the three that become blanks:
    // "*A_'B'_'C'_F" yields "'B' 'C' " with a blank at its end.
    further = further.substr(0, last + 1);
    int n = 0;
    for (char& c : further)
        if (c == '_' && n < 3) {
            c = ' ';
            ++n;
        }
}

void SucheCASvonSynom(ProgramState& s, std::string& name, std::string& cas, std::string& nameLine,
                      Flag& iErr) {
    name = SynonymName(name);
    // Two forms are needed: the CAS line is compared with `name`, which still has its hyphens, and
    // the synonym lines with the stripped key.
    const std::string key = SynonymSchluessel(name);
    std::vector<std::string> lines;
    if (!LiesListe(s, lines)) {
        // Copied before FileExists is called, since further file access may change errno.
        const int err = errno;
        const std::string text = FileExists(s, kSynonymDatei) == kFalse
                                     ? std::string("file 'SYNOM7.TXT' not found") + kCRLF +
                                           "Select your substance via substance list"
                                     : std::string(err ? std::strerror(err) : "the file could not be read");
        s.ui.msg->SubError("SucheCASvonSynom", text);
        iErr = kTrue;
        return;
    }
    Zeilenleser in(lines);
    std::string casLine, line;
    // CAS line and name line are read as a pair, so the reader must stand at the start of a block
    // here. The inner loop ensures this by reading up to the empty line.
    while (in.Lies(casLine) && in.Lies(nameLine)) {
        if (casLine == name) {
            cas = casLine;
            return;
        }
        while (in.Lies(line)) {
            if (line.empty()) break;
            if (OhneTrennzeichen(line) == key) {
                cas = casLine;
                return;
            }
        }
    }
    // "END" is the mark for "not found" that FindStoffVonName tests; iErr stays as the caller set
    // it.
    cas = "END";
}

void FindSynonymVonCAS(ProgramState& s, std::string& CASRN, std::string& Kopf, std::string& FT, Flag& BErr) {
    BErr = kFalse;
    CASRN = Trim(CASRN);
    Kopf.clear();
    FT.clear();
    std::vector<std::string> lines;
    if (!LiesListe(s, lines)) {
        MeldeListeUnlesbar(s);
        BErr = kTrue;
        return;
    }
    Zeilenleser in(lines);
    std::string line;
    while (in.Lies(line)) {
        // Tested before the comparison, so that the end mark is never taken for the number sought.
        if (line == "END") {
            s.ui.msg->Error(std::string("CASRN is still missing in the synonym file synom7.txt") + kCRLF +
                            "WARNING!" + kCRLF + "Thus, this substance cannot found" + kCRLF +
                            "in the database via substance name entry.");
            BErr = kTrue;
            return;
        }
        // Lines are compared one by one without regard to blocks, and the list line is not
        // trimmed, so it must equal the number exactly.
        if (line != CASRN) continue;
        std::string nameLine;
        if (!in.Lies(nameLine)) break;
        std::string HauptN, Formel;
        std::array<std::string, 3> NN;
        ZerlegeSynonymNamenzeile(nameLine, HauptN, NN, Formel);
        Kopf = HauptN + kCRLF;
        // Searching from the back finds the last name that is filled: with B, C and an empty third
        // place, C is taken.
        const auto weiterer =
            std::find_if(NN.rbegin(), NN.rend(), [](const std::string& n) { return !n.empty(); });
        if (weiterer != NN.rend()) Kopf += *weiterer + kCRLF;
        Kopf += Formel + kCRLF + "CASRN" + CASRN;
        while (in.Lies(line)) {
            // The closing empty line is appended too, so FT is not empty even for a block without
            // synonyms.
            FT += line + kCRLF;
            if (line.empty()) return;
        }
        break;
    }
    // The list ended without "END" or inside the block.
    MeldeListeUnlesbar(s);
    BErr = kTrue;
}

namespace {

// A CAS number worth looking up begins with its first group of digits, not all of them 0; "00-00-0"
// stands for a substance without one and is looked up as written.
bool CasNummerBrauchbar(const std::string& cas) {
    if (cas == "00-00-0") return true;
    // With "67-64-1" the first group is "67" and passes; "000-12-3" and a text starting with a
    // letter are refused. If there are only digits, the whole text is the group.
    const size_t ende = cas.find_first_not_of("0123456789");
    const std::string erste = cas.substr(0, ende);
    return !erste.empty() && erste.find_first_not_of('0') != std::string::npos;
}

}  // namespace

void CallSynomTabelle(ProgramState& s, Flag& BErr) {
    const int16_t k = s.mix.iEditKomp;
    std::string cas =
        k >= 0 && static_cast<size_t>(k) < s.mix.aStoff.size() ? Trim(s.mix.aStoff[k].CASRN) : "";
    if (!CasNummerBrauchbar(cas)) {
        s.ui.msg->Warning("CASRN not given/ not correct");
        BErr = kTrue;
        return;
    }
    std::string Kopf, FT;
    FindSynonymVonCAS(s, cas, Kopf, FT, BErr);
    // FT rather than BErr decides whether the window opens, so a block cut short by the end of the
    // list is still shown after the message.
    if (FT.empty()) return;
    s.win.iTextEditModus = 0;
    TextEditRequest r;
    r.modus = 0;
    r.caption = " List of synonyms";
    r.info = Kopf;
    r.text = FT;
    r.infoVisible = true;
    r.textTop = 1040;
    // The height grows by 240 per line up to the cap: 10 lines give 2400 and a window of 4800, 40
    // lines would give 9600 and are held at 9500.
    r.textHeight = std::min(iZeilen(FT) * 240, 9500);
    r.windowHeight = r.textHeight + 2400;
    r.modal = false;
    s.ui.shell->ShowTextEdit(r);
}

int16_t FindStoffVonSystNr(const ProgramState& s, int16_t systNr) {
    const int n = std::min<int>(s.bank.nBankStoffe, static_cast<int>(s.bank.aBankNr.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (s.bank.aBankNr[i] == systNr) return static_cast<int16_t>(i);
    return 0;
}

std::string IndexNameOhneZusatz(const std::string& bankName) {
    const std::string t = Trim(bankName);
    // Without a ";" find returns npos and the whole name is kept. Blanks in front of the ";"
    // remain, as trimming happens before the cut.
    return t.substr(0, t.find(';'));
}

NamenSuche FindStoffVonName(ProgramState& s, const std::string& text, int16_t& pos, Flag& found) {
    const std::string typed = UCaseUmlaut(Trim(text));
    found = kFalse;
    const DatabaseData& b = s.bank;
    // The loop reads two arrays with one subscript, so the shorter of them limits it as well as
    // the count.
    const int n = std::min<int>(
        {b.nBankStoffe, static_cast<int>(b.aBankName.size()) - 1, static_cast<int>(b.aBankCAS.size()) - 1});
    for (int i = 1; i <= n; ++i) {
        if (UCaseUmlaut(IndexNameOhneZusatz(b.aBankName[i])) == typed || Trim(b.aBankCAS[i]) == typed) {
            pos = static_cast<int16_t>(i);
            found = kTrue;
            return NamenSuche::Gefunden;
        }
    }
    std::string name = typed, cas, nameLine;
    // Must start cleared, because SucheCASvonSynom sets it only on failure.
    Flag iErr = kFalse;
    SucheCASvonSynom(s, name, cas, nameLine, iErr);
    if (iErr != kFalse) return NamenSuche::ListeFehlt;
    if (cas == "END") {
        // Why: neither the database's index nor the synonym list knows the text.
        const std::string& bank = b.iAktBankTyp == 6 ? b.sBankZ06 : b.sBankZ07;
        s.ui.msg->Box("nothing found under this name\r\n\r\n\"" + Trim(text) +
                          "\" is neither a name nor a CAS number of the database " +
                          (bank.empty() ? std::string("loaded") : FileNameOnly(bank)) +
                          "\r\nnor a name of the synonym list " + kSynonymDatei + ".",
                      "input error or substance not present", MsgIcon::Critical, MsgButtons::Ok);
        return NamenSuche::NichtGefunden;
    }
    cas = Trim(cas);
    // The list covers substances regardless of the open database, so its CAS number still has to
    // be found in the index.
    const int16_t a = FindStoffVonCAS(s, cas);
    if (a != 0) {
        pos = a;
        found = kTrue;
        return NamenSuche::UeberSynonym;
    }
    // The list knows the substance but the database does not, so the message is built from the
    // name line of the block just found; `pos` keeps the caller's value.
    std::string mainName, further, formula;
    SplitSynonymNameLine(nameLine, mainName, further, formula);
    s.ui.msg->Box(mainName + "\n" + further + "\n\nCAS-RN . " + cas + "\n" + formula,
                  " the substance is not present in this database", MsgIcon::Exclamation, MsgButtons::Ok);
    return NamenSuche::NichtGefunden;
}

}  // namespace mixtherm
