// A file the user chose comes into the program as one transaction: it is read and checked whole into a
// content of its own first, which touches nothing the running program holds or shows; only a read without
// fault is taken over, by the one step that closes, replaces or changes anything. A read that fails changes
// nothing and says which file, and which line of it (a record of a binary file), is at fault.
#pragma once
#include <string>
#include <utility>

#include "base/Services.h"

namespace mixtherm {

// Where a file could not be read, and why.
struct Lesefehler {
    std::string datei;
    // The line at fault, counted from 1 (a record of a binary file when `satz`); 0 when the file as a whole
    // could not be read (it is missing).
    int zeile = 0;
    bool satz = false;
    // The file ended before an item the reader needed: `zeile` is its last line.
    bool amEnde = false;
    std::string grund;
    // What stays instead ("The data base loaded is used further on"); may be empty.
    std::string nachsatz;
};

// The fault with its place: "Type mismatch in line 7", "Input past end of file (the file ends after line
// 6)", "... in record 3"; the reason alone for a file that could not be read at all.
std::string Fehlerstelle(const Lesefehler& f);
// The text of the box: the fault with its place, then the file (shortened), then what stays instead.
std::string LesefehlerText(const Lesefehler& f, const std::string& art = "");
// The box of a file reader's fault, titled "Message from Sub " + `prozedur`.
void ZeigeLesefehler(Messages& msg, const std::string& prozedur, const Lesefehler& f,
                     const std::string& art = "");

// What reading a file gave: its content read whole, a fault, or a refusal the reader has given its reason
// for already (a question about the file answered No, content the program cannot take).
class Lesung {
  public:
    static Lesung Gelesen() { return Lesung(Art::Gelesen, {}); }
    static Lesung Fehler(Lesefehler f) { return Lesung(Art::Fehler, std::move(f)); }
    static Lesung Abgelehnt() { return Lesung(Art::Abgelehnt, {}); }
    bool IstGelesen() const { return art_ == Art::Gelesen; }
    const Lesefehler* Fehlerort() const { return art_ == Art::Fehler ? &fehler_ : nullptr; }

  private:
    enum class Art { Gelesen, Fehler, Abgelehnt };
    Lesung(Art art, Lesefehler f) : art_(art), fehler_(std::move(f)) {}
    Art art_;
    Lesefehler fehler_;
};

// The one way a file comes in: `lesen(inhalt)` reads the whole file into `inhalt`, a content of its own
// (the state is not handed to it to change), and returns its Lesung; a fault is handed to `melden`, which
// shows it naming the file and the line (LesefehlerText), and nothing else happens. Only after a read
// without fault does `uebernehmen(inhalt)` run, the commit: it alone closes windows and replaces or changes
// what the program holds, and returns false when that was refused (a window kept its work, the user kept
// what the content would replace), having changed nothing. True when the content was taken over.
template <class Inhalt, class Melden, class Lesen, class Uebernehmen>
bool LadenMit(Inhalt& inhalt, Melden&& melden, Lesen&& lesen, Uebernehmen&& uebernehmen) {
    const Lesung l = lesen(inhalt);
    if (const Lesefehler* f = l.Fehlerort()) {
        melden(*f);
        return false;
    }
    return l.IstGelesen() && uebernehmen(inhalt);
}

// The same with the fault shown in the file reader's box (ZeigeLesefehler).
template <class Inhalt, class Lesen, class Uebernehmen>
bool LadenIn(Inhalt& inhalt, Messages& msg, const std::string& prozedur, const std::string& art,
             Lesen&& lesen, Uebernehmen&& uebernehmen) {
    return LadenMit(
        inhalt, [&](const Lesefehler& f) { ZeigeLesefehler(msg, prozedur, f, art); },
        std::forward<Lesen>(lesen), std::forward<Uebernehmen>(uebernehmen));
}

// LadenIn into a content made fresh for the read. (`prozedur` and `art`: the reader's name, the kind of
// file after the file's name.)
template <class Inhalt, class Lesen, class Uebernehmen>
bool Laden(Messages& msg, const std::string& prozedur, const std::string& art, Lesen&& lesen,
           Uebernehmen&& uebernehmen) {
    Inhalt inhalt{};
    return LadenIn(inhalt, msg, prozedur, art, std::forward<Lesen>(lesen),
                   std::forward<Uebernehmen>(uebernehmen));
}

}  // namespace mixtherm
