/*
 * Shows a text listing in a child window of the main window's MDI area. The constructor wraps the
 * widget in a frame without a control box and places it at the stored position; Zeige fills it and
 * brings it to the front. Button and Esc close the frame, which closes this widget in turn, and
 * closeEvent stores the frame's position in twips for the next construction.
 */
#include "ui/activity/frmUnifInkr.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {

constexpr int kHilfeUnifInkr = 32920;
constexpr int kBreiteTwips = 2500;
constexpr int kHoeheTwips = 5592;
}  // namespace

frmUnifInkr::frmUnifInkr(ProgramState& s, QMdiArea* area) : s_(s) {
    setObjectName(QStringLiteral("frmUnifInkr"));
    setWindowTitle(QStringLiteral("Mod-UNIFAC groups"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtUnifInkr = new QPlainTextEdit(this);
    txtUnifInkr->setObjectName(QStringLiteral("txtUnifInkr"));
    txtUnifInkr->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFC0; }"));
    txtUnifInkr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtUnifInkr->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdEsc = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdEsc->setObjectName(QStringLiteral("cmdEsc"));
    cmdEsc->setMinimumWidth(TwipsToPixels(1332));
    connect(cmdEsc, &QPushButton::clicked, this, [this] {
        // Closing only the inner widget would leave the handling of the frame to Qt, so the frame
        // is closed when there is one.
        if (QMdiSubWindow* f = Rahmen())
            f->close();
        else
            close();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc acts only while the focus is in this window or its children, so other windows keep their
    // own use of the key.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc goes through the button's click, so both ways of closing run the same code.
    connect(esc, &QShortcut::activated, cmdEsc, &QPushButton::click);
    // The groups are those of the UNIFAC page.
    HilfeTaste(this, [this] { s_.ui.shell->ShowHelp(kHilfeUnifInkr); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, TwipsToPixels(120), 0, TwipsToPixels(120));
    layout->addWidget(txtUnifInkr, 1);
    layout->addWidget(cmdEsc, 0, Qt::AlignHCenter);

    // No control box: the window is closed by its button or Esc.
    QMdiSubWindow* frame =
        area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The frame is a separate object and needs its own delete-on-close; the attribute set above
    // covers just the inner widget.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The width is fixed, so the user can change only the height.
    frame->setFixedWidth(TwipsToPixels(kBreiteTwips));
    frame->resize(TwipsToPixels(kBreiteTwips), TwipsToPixels(kHoeheTwips));
    frame->move(TwipsToPixels(s_.win.iUnifInkrLeft), TwipsToPixels(s_.win.iUnifInkrTop));
}

// addSubWindow makes the frame this widget's parent; before that, or outside an MDI area, the
// result is null and callers fall back to the widget itself.
QMdiSubWindow* frmUnifInkr::Rahmen() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void frmUnifInkr::Zeige(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    QWidget* frame = Rahmen() ? static_cast<QWidget*>(Rahmen()) : this;
    frame->show();
    frame->raise();
    if (QMdiSubWindow* f = Rahmen()) f->mdiArea()->setActiveSubWindow(f);
    txtUnifInkr->setFocus();
    txtUnifInkr->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

// The frame's coordinates are saved, not the widget's: x() and y() of the widget are relative to
// the frame and would not tell where the window stands in the area.
void frmUnifInkr::closeEvent(QCloseEvent* e) {
    const QWidget* frame = Rahmen() ? static_cast<QWidget*>(Rahmen()) : this;
    s_.win.iUnifInkrLeft = PixelsToTwips(frame->x());
    s_.win.iUnifInkrTop = PixelsToTwips(frame->y());
    e->accept();
}

}  // namespace mixtherm
