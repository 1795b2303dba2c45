#include <QMenu>

#include "app/diagram/BildExport.h"
#include "ui/diagram/frmBildSeite.h"
#include "ui/diagram/frmGraph2D.h"

namespace mixtherm {

QAction* frmGraph2D::Aktion(const QString& name) {
    if (QAction* a = aktionen_.value(name)) return a;
    auto* a = new QAction(this);
    a->setObjectName(name);
    aktionen_.insert(name, a);
    return a;
}

void frmGraph2D::BuildMenus() {
    auto menu = [this](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption))
                          : menuBar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        aktionen_.insert(QString::fromLatin1(name), m->menuAction());
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const char* caption) {
        QAction* a = Aktion(QString::fromLatin1(name));
        a->setText(QString::fromUtf8(caption));
        m->addAction(a);
        return a;
    };
    QMenu* bild = menu(nullptr, "mnuBildsenden", "  &Image ...");
    // Opening the image menu only closes the design page.
    connect(bild, &QMenu::aboutToShow, this, [this] {
        if (bildSeite_) bildSeite_->hide();
    });
    const std::vector<std::string> bildEintraege = BildMenueEintraege();
    for (int i = 1; i <= 3; ++i)
        connect(item(bild, qPrintable(QStringLiteral("mnuBild_%1").arg(i)),
                     bildEintraege[static_cast<size_t>(i - 1)].c_str()),
                &QAction::triggered, this, [this, i] { mnuBild_Click(i); });
    menu(nullptr, "mnuCoord", "C&oordinates");
    QMenu* ins = menu(nullptr, "mnuInsert", "Insert...");
    item(ins, "mnuAddDiagonale", "Diagonal");
    item(ins, "mnuMarky1", "Marker (Y = 1)");
    item(ins, "mnuMarky0", "Marker (Y = 0)");
    item(ins, "mnuAddLabels", "All curve labels");
    connect(item(ins, "mnuTangente", "Tangent (=> partial molar quantities)"), &QAction::triggered, this,
            [this] { mnuTangente_Click(); });
    QMenu* del = menu(nullptr, "mnuDelete", "&Delete ...");
    QMenu* kurv = menu(del, "mnuDelKurv", "Curve");
    item(kurv, "mnuSubDelKurv_0", "all");
    for (int n = 1; n <= kKurvenSlots; ++n)
        item(kurv, qPrintable(QStringLiteral("mnuSubDelKurv_%1").arg(n)),
             qPrintable(QStringLiteral("C.%1").arg(n)));
    item(del, "mnuDelLabels", "All curve labels");
    item(del, "mnuDelDiagonale", "Diagonal");
    item(del, "mnuDelMarky1", "Marker (Y = 1)");
    item(del, "mnuDelMarky0", "Marker (Y = 0)");
    item(del, "mnuDelLegend", "Legend");
    BuildDateiMenues(bild, menu(nullptr, "mnuDesign", "&Design ..."));
    QAction* haupt = menuBar->addAction(QStringLiteral("to &Main Menu"));
    haupt->setObjectName(QStringLiteral("mnuHaupt"));
    aktionen_.insert(QStringLiteral("mnuHaupt"), haupt);
    connect(haupt, &QAction::triggered, this, [this] {
        if (haupt_) haupt_->HauptmenueFokussieren();
    });
}

void frmGraph2D::OeffneGestaltung(int seite, int tab) {
    (void)tab;
    s_.ui.msg->Box("The design dialog (page " + std::to_string(seite) + ") is not available yet.", "NOTE",
                   MsgIcon::Information, MsgButtons::Ok);
}

void frmGraph2D::mnuBild_Click(int index) {
    if (bildSeite_) bildSeite_->hide();
    // A black plot area prints badly; the user decides.
    if (Chart().plotAreaColor == 0 &&
        s_.ui.msg->Box(SchwarzesBildFrage(), kTitleWarning, MsgIcon::Exclamation, MsgButtons::OkCancel) !=
            MsgAnswer::Ok)
        return;
    if (!bildSeite_) bildSeite_ = new frmBildSeite(s_, *Chart2D1, this);
    bildSeite_->Vorbereiten(static_cast<int16_t>(index));
}

}  // namespace mixtherm
