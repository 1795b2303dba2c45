// The main window's toolbar: its buttons, the data-diagnosis button with its traffic light.
#include <QAction>
#include <QHBoxLayout>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

#include "app/shell/DatenMenue.h"
#include "platform/StandardSymbol.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// Walks the positions 1 to 26 and registers something under "Toolbar1_<position>" for each: nine
// icon buttons from the table, the diagnosis button at 25 and separators at the other sixteen.
// SetEnabled and SetVisible can then reach each position by that name.
void mdiNUV::BuildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setFixedHeight(TwipsToPixels(432) + 6);
    struct Button {
        int index;
        QStyle::StandardPixmap icon;
        const char* tip;
    };
    // The entries must stay in ascending order of index, because the loop below only moves forward
    // through them. An entry placed after a higher index would never match, and it would hold back
    // all entries behind it.
    const Button buttons[] = {
        {2, QStyle::SP_FileIcon, " new project "},
        {4, QStyle::SP_BrowserReload, " load last session"},
        {6, QStyle::SP_DialogOpenButton, " load an existing project  "},
        {8, QStyle::SP_DialogSaveButton, " save the current project "},
        {14, QStyle::SP_FileDialogNewFolder, " experimental data NEW"},
        {16, QStyle::SP_FileDialogDetailedView, "  Editor for exper. data, Fitting  "},
        {20, QStyle::SP_FileDialogListView, " X-Y Editor  "},
        {22, QStyle::SP_DriveHDIcon, " Database Editor, List of synonyms "},
        {26, QStyle::SP_MessageBoxInformation, " Project Info "},
    };
    // Position in the table of the next button to place. At i = 1 the first entry (index 2) does
    // not match and a separator is added; at i = 2 it matches and next becomes 1, which then waits
    // for i = 4.
    int next = 0;
    for (int i = 1; i <= 26; ++i) {
        const QString name = QStringLiteral("Toolbar1_%1").arg(i);
        // The bound is tested before buttons[next] is read, so a table whose last index is below
        // 26 does not lead to a read past its end.
        if (next < static_cast<int>(std::size(buttons)) && buttons[next].index == i) {
            const Button& b = buttons[next++];
            // The action gets no text, so the tooltip is the only wording the user sees for the
            // button.
            QAction* a = Toolbar1->addAction(StandardSymbol(this, b.icon), QString());
            a->setToolTip(QString::fromUtf8(b.tip));
            Register(name, a);
            // The lambdas capture only this, not b, since the table they would refer to is gone
            // once the toolbar is built.
            if (b.index == 2) {
                connect(a, &QAction::triggered, this, [this] { NeuesProjekt(s_); });
            } else if (b.index == 4) {
                // The menu entries' commands.
                connect(a, &QAction::triggered, this, [this] { mnuLoadLastSession_Click(s_); });
            } else if (b.index == 6) {
                connect(a, &QAction::triggered, this, [this] { mnuLoadProject_Click(s_); });
            } else if (b.index == 8) {
                connect(a, &QAction::triggered, this, [this] { mnuSaveProject_Click(s_); });
            } else if (b.index == 14) {
                connect(a, &QAction::triggered, this, [this] { mnuExpInput_Click(s_); });
            } else if (b.index == 16) {
                connect(a, &QAction::triggered, this, [this] { mnuExpEdit_Click(s_); });
            } else if (b.index == 20) {
                connect(a, &QAction::triggered, this, [this] { ShowForm("frmXYEdit"); });
            } else if (b.index == 22) {
                connect(a, &QAction::triggered, this, [this] {
                    // The editor has to be opened before it can be looked up by name. Both the
                    // form and its tab widget are tested, so the page switch is simply left out if
                    // either is not found. Pages count from 0.
                    mnuSubEdit_Click(s_, 1);
                    // The button opens the editor on its second page.
                    if (QWidget* f = Form(QStringLiteral("frmBankEdit")))
                        if (auto* tab = f->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
                            tab->setCurrentIndex(1);
                });
            } else if (b.index == 26) {
                connect(a, &QAction::triggered, this, &mdiNUV::mnuProjectStatus_Click);
            }
        } else if (i == 25) {
            // The data-diagnosis button with the traffic-light box over its left end.
            auto* holder = new QWidget(Toolbar1);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(8, 0, 0, 0);
            // The leading spaces keep the caption clear of the traffic-light box laid over the
            // button.
            cmdDatenDiagnose = new QPushButton(QStringLiteral("     Data Diagnosis"), holder);
            cmdDatenDiagnose->setObjectName(QStringLiteral("cmdDatenDiagnose"));
            cmdDatenDiagnose->setToolTip(
                QStringLiteral(" ...shows data situation and resulting calculation possibilties"));
            // The extra 316 twips are the box's left offset of 36 plus its width of 280, as set in
            // its geometry below. If the box is moved or widened, this sum has to follow.
            cmdDatenDiagnose->setMinimumWidth(
                std::max(TwipsToPixels(1692), cmdDatenDiagnose->sizeHint().width() + TwipsToPixels(316)));
            layout->addWidget(cmdDatenDiagnose);
            // The box is a child of the button and belongs to no layout, so it moves with the
            // button but needs its position and size set by hand.
            txtAmpel = new QLineEdit(cmdDatenDiagnose);
            txtAmpel->setObjectName(QStringLiteral("txtAmpel"));
            txtAmpel->setReadOnly(true);
            txtAmpel->setFrame(false);
            txtAmpel->setCursor(Qt::ArrowCursor);
            txtAmpel->setFocusPolicy(Qt::NoFocus);
            txtAmpel->setToolTip(QStringLiteral(" \"traffic lights\" green - yellow - orange - red "));
            txtAmpel->setGeometry(TwipsToPixels(36), 3, TwipsToPixels(280), TwipsToPixels(300));
            // A click on the traffic light is a click on the button it sits on.
            txtAmpel->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(cmdDatenDiagnose, &QPushButton::clicked, this, &mdiNUV::mnuDatenStatus_Click);
            // A widget in a toolbar is shown and hidden through the action that addWidget returns.
            // That action is therefore registered for the position, while the button and the box
            // are also registered as widgets, which SetBackColor needs because it ignores actions.
            QAction* a = Toolbar1->addWidget(holder);
            Register(name, a);
            Register(QStringLiteral("cmdDatenDiagnose"), cmdDatenDiagnose);
            Register(QStringLiteral("txtAmpel"), txtAmpel);
        } else {
            Register(name, Toolbar1->addSeparator());
        }
    }
    // The empty expanding widget takes up the free width and pushes the button added after it to
    // the right end.
    auto* spacer = new QWidget(Toolbar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);
    cmdErstnutzer = new QPushButton(QStringLiteral("Erste Schritte (german)"), Toolbar1);
    cmdErstnutzer->setToolTip(QStringLiteral("Exercises for beginners "));
    cmdErstnutzer->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    cmdErstnutzer->setMinimumSize(std::max(TwipsToPixels(1692), cmdErstnutzer->sizeHint().width()),
                                  TwipsToPixels(460));
    Toolbar1->addWidget(cmdErstnutzer);
    Register(QStringLiteral("cmdErstnutzer"), cmdErstnutzer);
    connect(cmdErstnutzer, &QPushButton::clicked, this, [this] { ShowHelp(11223); });
}

}  // namespace mixtherm
