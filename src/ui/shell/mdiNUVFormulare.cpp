// The main window's tool windows: how they are made, loaded, shown and unloaded, and the diagram
// requests handed on to them.
#include <QDialog>
#include <QMdiSubWindow>
#include <memory>
#include <optional>

#include "base/Zustandsausnahmen.h"
#include "core/curves/OpenDiagram.h"
#include "platform/Fensterstand.h"
#include "platform/Rueckkehr.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/dbeditor/frmBankEdit.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraphCalc.h"
#include "ui/distillation/frmDestFenster.h"
#include "ui/expdata/frmFitting.h"
#include "ui/expdata/frmTpxEdit.h"
#include "ui/expdata/frmXYEdit.h"
#include "ui/models/frmVModell.h"
#include "ui/shell/frmTextEdit.h"
#include "ui/shell/mdiNUV.h"
#include "ui/substances/frmStoffwahl.h"

namespace mixtherm {

void mdiNUV::RegisterForms() {
    RegisterFormFactory(QStringLiteral("frmStoffwahl"), [this](mdiNUV&) -> QWidget* {
        auto* form = new frmStoffwahl(s_);
        QMdiSubWindow* frame = mdiArea->addSubWindow(form);
        frame->resize(frame->sizeHint().expandedTo(form->size()));
        frame->move(TwipsToPixels(s_.win.iStoffwahlLeft), TwipsToPixels(s_.win.iStoffwahlTop));
        return form;
    });
    RegisterModelForms(*this, s_);
    RegisterCalcForms(*this, s_);
    RegisterDiagramForms(*this, s_);
    // The diagram menu and the dispatcher reach the diagram window through its port.
    auto diagramPort = std::make_shared<Graph2DPort>(*this);
    SetDiagramWindowProvider([diagramPort] { return diagramPort.get(); });
    RegisterDbEditorForms(*this, s_);
    RegisterShellForms();
    RegisterDistillationForms(*this, s_);
    RegisterFormFactory(QStringLiteral("frmXYEdit"), [this](mdiNUV& m) { return frmXYEdit::Erzeuge(m, s_); });
    RegisterFormFactory(QStringLiteral("frmTpxEdit"),
                        [this](mdiNUV& m) { return frmTpxEdit::Erzeuge(m, s_); });
    RegisterFormFactory(QStringLiteral("frmFitting"),
                        [this](mdiNUV& m) { return frmFitting::Erzeuge(m, s_); });
}

void mdiNUV::RegisterFormFactory(const QString& name, FormFactory make) {
    factories_.insert(name, std::move(make));
}

QWidget* mdiNUV::Form(const QString& name) const {
    for (const auto& f : forms_)
        if (f && f->objectName() == name) return f;
    return nullptr;
}

QWidget* mdiNUV::LoadFormWidget(const QString& name) {
    if (QWidget* w = Form(name)) return w;
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd()) return nullptr;
    // Every tool window holds a record of the state from before its loading on, so that its loading is
    // its own: the record a command opened for it when it began a mode or a dialog, or a new one.
    Zustandswache& wache = s_.wache();
    Zustandswache::Stand stand = wache.Vergeben(FromQ(name));
    const bool neu = stand == 0;
    if (neu) stand = StandFuer(wache, name);
    // A window that works live keeps what it does, but its loading is the work of whoever loads it: the
    // diagram of a distillation mode goes with the mode.
    QWidget* w = nullptr;
    {
        std::optional<Zustandswache::Im> im;
        if (!BehaeltAlles(FromQ(name))) im.emplace(wache, stand);
        w = (*it)(*this);
    }
    if (!w) {
        if (neu) wache.Zurueckgeben(stand);
        return nullptr;
    }
    StandZuordnen(wache, w, stand);
    w->setObjectName(name);
    RegisterForm(w);
    return w;
}

void mdiNUV::LoadForm(const std::string& formName) {
    LoadFormWidget(ToQ(formName));
}

void mdiNUV::PressButton(const std::string& formName, const std::string& button) {
    QWidget* f = Form(ToQ(formName));
    if (auto* b = f ? f->findChild<QAbstractButton*>(ToQ(button)) : nullptr) b->click();
}

void mdiNUV::ShowForm(const std::string& formName) {
    const QString name = ToQ(formName);
    QWidget* w = LoadFormWidget(name);
    if (!w) {
        NotYetAvailable(QStringLiteral("The window ") + name);
        return;
    }
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    (frame ? frame : w)->show();
    w->show();
    w->raise();
    w->activateWindow();
    // That activates only the main window: a window inside the work area becomes active through its
    // sub-window, and its activation handler runs then (the result window recomputes there).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void mdiNUV::UnloadForm(const std::string& formName) {
    if (QWidget* f = Form(ToQ(formName))) entlader_->Schliessen(RahmenVon(f));
}

void mdiNUV::ModellGeaendert() {
    if (auto* f = qobject_cast<frmVModell*>(Form(QStringLiteral("frmVModell")))) f->ZeigeModellInKraft();
}

void mdiNUV::ShowTextEdit(const TextEditRequest& request) {
    // One text window serves both layouts: a window of the other layout gives way.
    auto* f = qobject_cast<frmTextEdit*>(Form(QStringLiteral("frmTextEdit")));
    if (f && f->Modus() != request.modus) {
        UnloadForm("frmTextEdit");
        f = nullptr;
    }
    s_.win.iTextEditModus = request.modus;
    if (!f) f = qobject_cast<frmTextEdit*>(LoadFormWidget(QStringLiteral("frmTextEdit")));
    if (!f) return;
    f->setWindowTitle(ToQ(request.caption));
    f->SetzeInfo(ToQ(request.info), request.infoVisible);
    f->SetzeText(ToQ(request.text));
    f->SetzeFensterHoehe(request.windowHeight);
    f->Zeige();
}

void mdiNUV::RegisterForm(QWidget* form) {
    forms_.removeAll(nullptr);
    forms_.append(form);
    NachDemSchliessenZurueck(RahmenVon(form));
    entlader_->Bewachen(RahmenVon(form));
}

bool mdiNUV::IsFormLoaded(const std::string& formName) const {
    const QString name = ToQ(formName);
    return name == objectName() || Form(name) != nullptr;
}

void mdiNUV::UnloadAllForms() {
    setUpdatesEnabled(false);
    // A window's unload may unload others: each is closed once, while it is still loaded.
    const QList<QPointer<QWidget>> geladen = forms_;
    for (qsizetype i = geladen.size() - 1; i >= 0; --i) {
        QWidget* f = geladen[i];
        if (f && forms_.contains(f)) entlader_->Schliessen(RahmenVon(f));
    }
    setUpdatesEnabled(true);
}

void mdiNUV::ZeigeTpxInput() {
    auto* dialog = qobject_cast<QDialog*>(LoadFormWidget(QStringLiteral("frmTpxInput")));
    if (!dialog) {
        NotYetAvailable(QStringLiteral("The diagram parameter dialog"));
        s_.diag.bTpxInputCancel = kTrue;
        return;
    }
    dialog->exec();
    // Every request loads the dialog afresh, as its load resets the cancel flag.
    UnloadForm("frmTpxInput");
}

void mdiNUV::GraphCalcAlsTangentenRechner() {
    if (auto* f = qobject_cast<frmGraphCalc*>(Form(QStringLiteral("frmGraphCalc")))) f->AlsTangentenRechner();
}

bool mdiNUV::OeffneDiagramm(int16_t& iTyp) {
    DiagramWindowPort* port = diagramWindow_ ? diagramWindow_() : nullptr;
    if (!port) {
        NotYetAvailable(QStringLiteral("The diagram window"));
        return false;
    }
    return OpenDiagram(s_, iTyp, *port);
}

}  // namespace mixtherm
