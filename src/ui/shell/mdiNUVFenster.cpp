// The main window's reports and the windows of the shell it opens: the data diagnosis, the project
// status in the text window, the options dialog and the UNIFAC group tables.
#include <QAction>
#include <QFileInfo>
#include <QLocale>

#include "app/shell/OptionenDialog.h"
#include "app/shell/StatusBerichte.h"
#include "app/shell/TextEditFenster.h"
#include "ui/shell/frmOptions.h"
#include "ui/shell/frmTextEdit.h"
#include "ui/shell/mdiNUV.h"
#include "app/activity/UnifInkrTabelle.h"
#include "ui/activity/frmUnifInkr.h"

namespace mixtherm {

// Only the factories are stored here; each window is built when LoadFormWidget first needs it, and
// that call also gives it its object name. The text window therefore takes the layout that
// iTextEditModus holds at that later moment.
void mdiNUV::RegisterShellForms() {
    RegisterFormFactory(QStringLiteral("frmTextEdit"), [this](mdiNUV&) { return new frmTextEdit(s_, this); });
    RegisterFormFactory(QStringLiteral("frmOptions"), [this](mdiNUV&) {
        auto* w = new frmOptions(s_, this);
        w->setModal(true);
        return w;
    });
    RegisterFormFactory(QStringLiteral("frmUnifInkr"),
                        [this](mdiNUV&) { return new frmUnifInkr(s_, mdiArea); });
}

int16_t mdiNUV::iZeilen(const std::string& text) {
    // The leading :: reaches the free function. Without it the name would find this member again
    // and recurse without end.
    return ::mixtherm::iZeilen(text);
}

void mdiNUV::mnuDatenStatus_Click() {
    ::mixtherm::mnuDatenStatus_Click(s_);
}

void mdiNUV::ShowProjectStatus() {
    mnuProjectStatus_Click();
}

void mdiNUV::mnuProjectStatus_Click() {
    ProjektStatusUmgebung env;
    // The cast works because AddMenu stores the menu's action under the name, not the QMenu. A
    // null result counts as inactive.
    const auto* graph2D = qobject_cast<QAction*>(Control(QStringLiteral("mnuGraph2D")));
    env.bGraph2DAktiv = graph2D && graph2D->isEnabled();
    env.DateiZeit = [](const std::string& path) {
        const QFileInfo fi(ToQ(path));
        return fi.exists() ? FromQ(QLocale().toString(fi.lastModified(), QLocale::ShortFormat))
                           : std::string();
    };
    const std::string text = ProjektStatusText(s_, env);
    const int n = iZeilen(text);

    // Must be set before LoadFormWidget below, as the window takes its layout from it while
    // loading. A status window that is already loaded is kept and refilled.
    s_.win.iTextEditModus = 1;
    // One text window serves both layouts: a synonym list still open gives way to the status.
    auto* w = qobject_cast<frmTextEdit*>(Form(QStringLiteral("frmTextEdit")));
    if (w && w->Modus() != 1) {
        UnloadForm("frmTextEdit");
        w = nullptr;
    }
    if (!w) w = qobject_cast<frmTextEdit*>(LoadFormWidget(QStringLiteral("frmTextEdit")));
    if (!w) return;
    w->SetzeInfo(QString(), false);
    w->setWindowTitle(QStringLiteral(" Info Project Status "));
    w->SetzeText(ToQ(text));
    w->SetzeFensterHoehe(StatusTextHoehe(n) + kStatusRahmenTwips);
    w->Zeige();
}

void mdiNUV::mnuOptions_Click() {
    // ShowForm would bring back a dialog that is still loaded, with whatever was left in it.
    // Unloading first makes each call build a new one; with none loaded it does nothing.
    UnloadForm("frmOptions");
    ShowForm("frmOptions");
}

void mdiNUV::ShowOUnifacTable() {
    const QString text = ToQ(OUnifacTabelle(s_));
    ShowForm("frmUnifInkr");
    if (auto* w = qobject_cast<frmUnifInkr*>(Form(QStringLiteral("frmUnifInkr"))))
        w->Zeige(QStringLiteral("UNIFAC groups"), text);
}

// Shares the window frmUnifInkr with ShowOUnifacTable: if the other table is open, the same window
// gets this title and text. If no window could be made, ShowForm has already told the user and
// Form returns nullptr.
void mdiNUV::ShowMUnifacTable() {
    const QString text = ToQ(MUnifacTabelle(s_));
    ShowForm("frmUnifInkr");
    if (auto* w = qobject_cast<frmUnifInkr*>(Form(QStringLiteral("frmUnifInkr"))))
        w->Zeige(QStringLiteral("Mod-UNIFAC groups"), text);
}

}  // namespace mixtherm
