// The mixture chosen as a user chooses it, for window tests that start from a chosen mixture: Data >
// "Open database *.Z07 / new project", the database named in the file dialog, substances taken into the
// mixture in the selection window, its "OK" (which enables what needs a mixture and opens the models);
// and the data of a substance shown from the selection window.
#pragma once
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <string>

#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "ui/dbeditor/frmBankEdit.h"

namespace mixtherm::test {

// Opens the database through the Data menu, its name answered in the file dialog; true when the
// selection window came up with it.
[[nodiscard]] inline bool OeffneBankImMenue(HauptFenster& h, const std::string& bank) {
    h.files.answers.push_back(bank);
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuOpenBank_0"))))) return false;
    return h.main->Form(QStringLiteral("frmStoffwahl")) != nullptr;
}

// In the open selection window: the substances of these rows of the list, each highlighted and moved
// into the mixture with ">", then "OK"; true when the mixture was taken.
[[nodiscard]] inline bool NimmAlsMischung(HauptFenster& h, std::initializer_list<int> zeilen) {
    QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
    if (!wahl) return false;
    auto* liste = wahl->findChild<QListWidget*>(QStringLiteral("StoffListe"));
    auto* rechts = wahl->findChild<QPushButton*>(QStringLiteral("cmdRightOne"));
    auto* ok = wahl->findChild<QPushButton*>(QStringLiteral("cmdGemischOK"));
    for (int z : zeilen)
        if (!KlickZeile(liste, z) || !Klick(rechts)) return false;
    if (!Klick(ok)) return false;
    return QTest::qWaitFor([&h] { return !h.main->Form(QStringLiteral("frmStoffwahl")); }) &&
           h.s().mix.nKomp == static_cast<int16_t>(zeilen.size());
}

// In the open selection window: the substance of this row of the list moved into the mixture with ">",
// then the index box of the last one in the mixture clicked, which shows its data in the database editor;
// that editor, or null.
inline frmBankEdit* DatenAusDerAuswahl(HauptFenster& h, int zeile) {
    QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
    if (!wahl) return nullptr;
    auto* gewaehlt = wahl->findChild<QListWidget*>(QStringLiteral("lstSelected"));
    if (!KlickZeile(wahl->findChild<QListWidget*>(QStringLiteral("StoffListe")), zeile) ||
        !Klick(wahl->findChild<QPushButton*>(QStringLiteral("cmdRightOne"))))
        return nullptr;
    auto* index = wahl->findChild<QLineEdit*>(QStringLiteral("txtIndex_%1").arg(gewaehlt->count() - 1));
    if (!Klick(index)) return nullptr;
    return qobject_cast<frmBankEdit*>(h.main->Form(QStringLiteral("frmBankEdit")));
}

// The database opened from the Data menu and the substances of these rows chosen as the mixture.
[[nodiscard]] inline bool WaehleMischung(HauptFenster& h, const std::string& bank,
                                         std::initializer_list<int> zeilen) {
    return OeffneBankImMenue(h, bank) && NimmAlsMischung(h, zeilen);
}

}  // namespace mixtherm::test
