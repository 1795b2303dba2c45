/*
 * Turns the fields of a read fault into message text in three layers: Fehlerstelle words reason
 * and place, LesefehlerText adds the file and what stays instead, and ZeigeLesefehler hands the
 * result to the message box.
 */
#include "base/Ladung.h"

#include "base/Declare.h"

namespace mixtherm {

std::string Fehlerstelle(const Lesefehler& f) {
    const std::string n = std::to_string(f.zeile);
    // Asked before the line number, so that a fault at the end with `zeile` 0 still names its
    // place.
    if (f.amEnde) return f.grund + " (the file ends after line " + n + ")";
    if (f.zeile <= 0) return f.grund;
    return f.grund + (f.satz ? " in record " : " in line ") + n;
}

std::string LesefehlerText(const Lesefehler& f, const std::string& art) {
    std::string text = Fehlerstelle(f) + ":\r\n" + KuerzePfad(f.datei, 55) + art;
    if (!f.nachsatz.empty()) text += "\r\n" + f.nachsatz;
    return text;
}

void ZeigeLesefehler(Messages& msg, const std::string& prozedur, const Lesefehler& f,
                     const std::string& art) {
    msg.SubError(prozedur, LesefehlerText(f, art));
}

}  // namespace mixtherm
