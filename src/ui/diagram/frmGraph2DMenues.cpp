/*
 * Builds the menu bar and leads every request for a design page to the right page and tab. Each
 * menu and entry is kept in aktionen_ under its name, and the other parts of the window find it
 * there to connect, caption or enable it. BuildMenus therefore creates the menus first and then
 * calls the functions that look entries up. OeffneGestaltung and the image commands work on the
 * design window and do little or nothing while there is none.
 */
#include <QMenu>

#include "app/diagram/BildExport.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm {

// Finds or creates, so the caller needn't know whether the menu is built: an action asked for
// early is the same one that later gets its caption and its place, and connections made to it stay
// valid. The window is its parent and deletes it.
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
        // The menu's own action is registered, so a whole submenu can be greyed by name like a
        // single entry. The insert replaces an action already stored under that name, so the menu
        // has to be built before anyone asks Aktion for it.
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
        if (gestaltung_) gestaltung_->FormGST_Hide(true);
    });
    const std::vector<std::string> bildEintraege = BildMenueEintraege();
    // Entries count from 1, as mnuBild_Click expects, but the captions from 0: mnuBild_1 takes
    // bildEintraege[0]. The list must hold at least three captions.
    for (int i = 1; i <= 3; ++i)
        connect(item(bild, qPrintable(QStringLiteral("mnuBild_%1").arg(i)),
                     bildEintraege[static_cast<size_t>(i - 1)].c_str()),
                &QAction::triggered, this, [this, i] { mnuBild_Click(i); });
    QAction* koord = menuBar->addAction(QStringLiteral("C&oordinates"));
    koord->setObjectName(QStringLiteral("mnuCoord"));
    // This entry sits directly on the bar and bypasses the item helper, so it is registered by
    // hand. Without that, KurvenMenuesVerbinden would connect a second action that nobody sees.
    aktionen_.insert(QStringLiteral("mnuCoord"), koord);
    QMenu* ins = menu(nullptr, "mnuInsert", "Insert...");
    item(ins, "mnuAddLegend", "Legend");
    // The diagonal and the Y markers get no handler here; BuildPunkteMenus connects them by name,
    // as it does their counterparts in the Delete menu.
    item(ins, "mnuAddDiagonale", "Diagonal");
    item(ins, "mnuMarky1", "Marker (Y = 1)");
    item(ins, "mnuMarky0", "Marker (Y = 0)");
    item(ins, "mnuAddLabels", "All curve labels");
    item(ins, "mnuManuXY", "point(s)/ curve from the XY editor");
    item(ins, "mnuAddLLBinodale", "Binodal curve T-x (demixing L-L)");
    connect(item(ins, "mnuTangente", "Tangent (=> partial molar quantities)"), &QAction::triggered, this,
            [this] { mnuTangente_Click(); });
    QMenu* del = menu(nullptr, "mnuDelete", "&Delete ...");
    item(del, "mnuDelTotal", "total drawing area");
    item(del, "mnuDelMarkLabels", "All marker texts");
    item(del, "mnuDelLegendZeile", "individual legend lines");
    QMenu* kurv = menu(del, "mnuDelKurv", "Curve");
    item(kurv, "mnuSubDelKurv_0", "all");
    for (int n = 1; n <= kKurvenSlots; ++n)
        item(kurv, qPrintable(QStringLiteral("mnuSubDelKurv_%1").arg(n)),
             qPrintable(QStringLiteral("Curve %1").arg(n)));
    item(del, "mnuDelLabels", "All curve labels");
    item(del, "mnuDelDiagonale", "Diagonal");
    item(del, "mnuDely1", "Marker (Y = 1)");
    item(del, "mnuDely0", "Marker (Y = 0)");
    item(del, "mnuDelLegend", "Legend");
    connect(del, &QMenu::aboutToShow, this, [this] { mnuDelete_Click(); });
    BuildDateiMenues(bild, menu(nullptr, "mnuDesign", "&Design ..."));
    QAction* haupt = menuBar->addAction(QStringLiteral("to &Main Menu"));
    haupt->setObjectName(QStringLiteral("mnuHaupt"));
    aktionen_.insert(QStringLiteral("mnuHaupt"), haupt);
    connect(haupt, &QAction::triggered, this, [this] {
        if (haupt_) haupt_->HauptmenueFokussieren();
    });
    // These two come last: BuildPunkteMenus searches the bar for the Insert and Delete menus and
    // adds entries to them, which fails silently if they don't exist yet.
    KurvenMenuesVerbinden();
    BuildPunkteMenus();
}

void frmGraph2D::OeffneGestaltung(int seite, int tab) {
    if (!gestaltung_) return;
    frmGraph2D_Gestaltung& g = *gestaltung_;
    switch (seite) {
        case 1:
            // A tab of -1, or one past the end, fails this test and leaves the current tab
            // selected; mnuDesignMore_Click relies on it.
            if (tab >= 0 && tab < g.tabDesign->count()) g.tabDesign->setCurrentIndex(tab);
            g.FormGST_Show(1);
            // Escape works the OK button on this page and on the point-set page; on the coordinate
            // page it works cmdCoord_Esc.
            g.cmdTabs_OK->setShortcut(Qt::Key_Escape);
            break;
        case 2:
            g.KurvenSeiteAuffrischen();
            // Tab 2 belongs to curve slot 3. A hidden tab is not selected, and Qt reports -1 as
            // not visible, so the current tab then stays.
            if (tab >= 0 && g.tabKurven->isTabVisible(tab)) g.tabKurven->setCurrentIndex(tab);
            // Called outright because Qt sends no change signal when the chosen tab is already the
            // current one.
            g.TabKurven_Click();
            g.FormGST_Show(2);
            break;
        case 3:
            g.PunktSeiteAuffrischen();
            if (tab >= 0 && g.tabPunkte->isTabVisible(tab)) g.tabPunkte->setCurrentIndex(tab);
            g.FormGST_Show(3);
            g.cmdPunkte_OK->setShortcut(Qt::Key_Escape);
            break;
        case 4:
            g.TextSeiteVorbereiten(tab);
            break;
        case 5:
            // Goes through the menu handler, so the question about a black plot area is asked on
            // this way too.
            mnuBild_Click(tab);
            break;
        case 6:
            g.BereichInBoxen(true, false);
            g.FormGST_Show(6);
            g.cmdCoord_Esc->setShortcut(Qt::Key_Escape);
            g.coord[0]->setFocus();
            break;
        default:
            g.FormGST_Show(seite);
            break;
    }
}

// This and the next three pass the tab requests of Graph2DView on to the design window; without
// one they are dropped.
void frmGraph2D::KurvenTabZeigen(int n) {
    if (gestaltung_) gestaltung_->KurvenTabZeigen(n);
}

void frmGraph2D::KurvenTabVerbergen(int n) {
    if (gestaltung_) gestaltung_->KurvenTabVerbergen(n);
}

void frmGraph2D::PunktTabZeigen(int n) {
    if (gestaltung_) gestaltung_->PunktTabZeigen(n);
}

void frmGraph2D::PunktTabVerbergen(int n) {
    if (gestaltung_) gestaltung_->PunktTabVerbergen(n);
}

void frmGraph2D::mnuBild_Click(int index) {
    if (gestaltung_) gestaltung_->FormGST_Hide(true);
    // A black plot area prints badly; the user decides.
    if (Chart().plotAreaColor == 0 &&
        s_.ui.msg->Box(SchwarzesBildFrage(), kTitleWarning, MsgIcon::Exclamation, MsgButtons::OkCancel) !=
            MsgAnswer::Ok)
        return;
    if (gestaltung_) gestaltung_->BildSeiteVorbereiten(static_cast<int16_t>(index));
}

}  // namespace mixtherm
