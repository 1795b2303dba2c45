#include "app/shell/FensterAnfrage.h"

#include "base/Zustandswache.h"

namespace mixtherm {

bool OeffneImStand(ProgramState& s, const std::string& form, const std::function<void()>& oeffnen) {
    Zustandswache& w = s.wache();
    // Opened by whoever is in charge now, so that the opener's own record counts the request among what
    // it gives back; the form takes this record as it loads.
    const Zustandswache::Stand stand = w.Oeffnen(form);
    {
        const Zustandswache::Im im(w, stand);
        oeffnen();
    }
    const bool oben = s.ui.shell->IsFormLoaded(form);
    if (!oben) w.Zurueckgeben(stand);
    return oben;
}

bool ZeigeMitAnfrage(ProgramState& s, const std::string& form, const std::function<void()>& anfrage) {
    return OeffneImStand(s, form, [&] {
        if (anfrage) anfrage();
        s.ui.shell->ShowForm(form);
    });
}

}  // namespace mixtherm
