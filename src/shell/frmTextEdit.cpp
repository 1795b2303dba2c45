/*
 * Builds a read-only dialog with an information box above a fixed-pitch text and a close button.
 * The constructor sets the layout, width and position from the mode; Zeige then supplies the texts
 * and the final height, so it has to follow construction. Positions are kept in twips in the
 * shared program state and converted to pixels here. Button, title bar and Esc all end in
 * closeEvent, where the position is saved.
 */
#include "shell/frmTextEdit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/QtServices.h"

namespace mixtherm {

// The mode is copied once; a later change of iTextEditModus does not affect a window that is
// already open.
frmTextEdit::frmTextEdit(ProgramState& s, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(s),
      modus_(s.win.iTextEditModus) {
    setObjectName(QStringLiteral("frmTextEdit"));
    // Closing deletes the object, so a pointer kept elsewhere must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    txtEditInfo = new QPlainTextEdit(this);
    txtEditInfo->setObjectName(QStringLiteral("txtEditInfo"));
    txtEditInfo->setReadOnly(true);
    txtEditInfo->setFrameShape(QFrame::NoFrame);
    QFont bold = txtEditInfo->font();
    bold.setBold(true);
    txtEditInfo->setFont(bold);
    QPalette info = txtEditInfo->palette();
    // With the window's own background and no frame, the box looks like a label while its text can
    // still be selected.
    info.setColor(QPalette::Base, palette().color(QPalette::Window));
    info.setColor(QPalette::Text, Qt::blue);
    txtEditInfo->setPalette(info);
    txtEditInfo->setFixedHeight(TwipsToPixels(940));
    txtEditInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    txtEditText = new QPlainTextEdit(this);
    txtEditText->setObjectName(QStringLiteral("txtEditText"));
    txtEditText->setReadOnly(true);
    txtEditText->setFrameShape(QFrame::NoFrame);
    txtEditText->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setStyleHint(QFont::TypeWriter);
    txtEditText->setFont(mono);
    QPalette text = txtEditText->palette();
    text.setColor(QPalette::Base, QColor(255, 255, 225));
    txtEditText->setPalette(text);
    txtEditText->setMinimumHeight(TwipsToPixels(500));

    cmdClose = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedSize(TwipsToPixels(1572), TwipsToPixels(492));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtEditInfo);
    layout->addWidget(txtEditText, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(cmdClose);
    unten->addStretch(1);
    layout->addLayout(unten);

    const WindowPositions& w = s_.win;
    if (modus_ == 0) {
        resize(TwipsToPixels(5500), TwipsToPixels(6000));
        move(TwipsToPixels(w.iTextEditLeft), TwipsToPixels(w.iTextEditTop));
    } else {
        // Only the width is fixed here; the height comes from the request in Zeige.
        resize(TwipsToPixels(7500), height());
        move(TwipsToPixels(w.iTextEditInfoLeft), TwipsToPixels(w.iTextEditInfoTop));
    }
    txtEditInfo->clear();
}

void frmTextEdit::Zeige(const TextEditRequest& r) {
    setWindowTitle(ToQ(r.caption));
    txtEditInfo->setVisible(r.infoVisible);
    // An empty info leaves the previous text in the box; on the first call that is the cleared
    // box.
    if (!r.info.empty()) txtEditInfo->setPlainText(ToQ(r.info));
    txtEditText->setPlainText(ToQ(r.text));
    resize(width(), TwipsToPixels(r.windowHeight));
}

// Esc hides a dialog; this window is unloaded instead, as by its close button.
void frmTextEdit::reject() {
    // The base call hides the dialog and ends a modal run; close() then sends the close event that
    // saves the position and leads to deletion.
    QDialog::reject();
    close();
}

void frmTextEdit::closeEvent(QCloseEvent* e) {
    // Only the synonym list keeps its place; the status window always opens at its start-up place.
    if (modus_ == 0) {
        // Stored in twips because the constructor converts these fields from twips when it places
        // the next window.
        s_.win.iTextEditLeft = PixelsToTwips(x());
        s_.win.iTextEditTop = PixelsToTwips(y());
    }
    QDialog::closeEvent(e);
}

}  // namespace mixtherm
