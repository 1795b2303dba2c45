/*
 * Shows read-only text in a tool window, with an optional bold information box above it and a
 * single Close button. The constructor takes the mode from the program state and the window's
 * place from TextEditLaden; the caller then fills in the texts, may adjust the height, and calls
 * Zeige. Closing hands mode and position to TextEditSchliessen.
 */
#include "ui/shell/frmTextEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/TextEditFenster.h"
#include "platform/FensterImBild.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {

QPlainTextEdit* Textfeld(QWidget* parent, const char* name) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    return t;
}

}  // namespace

// modus_ is a copy made now: Zeige and closeEvent go by it even if iTextEditModus changes while
// the window is open.
frmTextEdit::frmTextEdit(ProgramState& s, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(s),
      modus_(s.win.iTextEditModus) {
    setObjectName(QStringLiteral("frmTextEdit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    txtEditInfo = Textfeld(this, "txtEditInfo");
    QFont fett = txtEditInfo->font();
    fett.setBold(true);
    txtEditInfo->setFont(fett);
    txtEditInfo->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: #0000FF; background: palette(window); }"));
    txtEditInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEditInfo->setFixedHeight(TwipsToPixels(940));

    txtEditText = Textfeld(this, "txtEditText");
    QFont mono(QStringLiteral("Courier New"), 9);
    // If Courier New is not installed, the hint makes Qt look for another fixed-width font, so
    // that columns in the text stay aligned.
    mono.setStyleHint(QFont::Monospace);
    txtEditText->setFont(mono);
    txtEditText->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFFE0; }"));
    txtEditText->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEditText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtEditText->setMinimumHeight(TwipsToPixels(500));

    cmdClose = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdClose->setMinimumWidth(TwipsToPixels(1572));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtEditInfo);
    layout->addWidget(txtEditText, 1);
    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addWidget(cmdClose);
    knopfZeile->addStretch(1);
    layout->addLayout(knopfZeile);

    const TextEditPlatz p = TextEditLaden(s_);
    AnGemerkteLage(this, QPoint(TwipsToPixels(p.left), TwipsToPixels(p.top)));
    // A height of zero or less counts as not set and becomes 3000 twips, which is 200 pixels at 96
    // dpi.
    resize(TwipsToPixels(p.width), TwipsToPixels(p.height > 0 ? p.height : 3000));
    txtEditInfo->clear();
}

void frmTextEdit::SetzeInfo(const QString& info, bool sichtbar) {
    // replace() works in place, hence the copy of the const argument. The text is set even when
    // the box is to be hidden; a hidden box leaves its room to the main text.
    txtEditInfo->setPlainText(QString(info).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    txtEditInfo->setVisible(sichtbar);
}

void frmTextEdit::SetzeText(const QString& text) {
    txtEditText->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmTextEdit::SetzeFensterHoehe(int twips) {
    int h = TwipsToPixels(twips);
    // A long text would make the window taller than the screen: the text box scrolls instead.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        h = std::min(h, screen->availableGeometry().height() - 40);
    // The minimum is applied last and so wins over the screen limit. With 1040 pixels available, a
    // wish for 1200 is cut to 1000; a wish below the minimum is raised to it. The width stays.
    resize(width(), std::max(h, minimumSizeHint().height()));
}

void frmTextEdit::Zeige() {
    const Qt::WindowModality m = modus_ == 1 ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a new modality only when a window is shown afresh, so a visible one is hidden
    // first. Hiding is not closing: neither closeEvent nor the deletion on close is set off.
    if (isVisible() && windowModality() != m) hide();
    setWindowModality(m);
    // show() returns at once, in modal mode too; the caller does not wait for the window to close.
    show();
    raise();
    activateWindow();
}

void frmTextEdit::keyPressEvent(QKeyEvent* e) {
    // As QDialog's own Esc handling would bypass closeEvent, the key is passed to the Close
    // button.
    if (e->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmTextEdit::closeEvent(QCloseEvent* e) {
    // The mode passed on is the one from construction, together with the position in twips.
    TextEditSchliessen(s_, modus_, PixelsToTwips(GemerkteLage(this).x()),
                       PixelsToTwips(GemerkteLage(this).y()));
    e->accept();
}

}  // namespace mixtherm
