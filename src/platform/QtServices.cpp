#include "platform/QtServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/Farbfeld.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"

namespace mixtherm {

QColor FarbeAusBGR(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString HintergrundStil(int32_t bgr) {
    if (bgr == kColorButtonFace) return QString();
    return QStringLiteral("background-color: %1;").arg(FarbeAusBGR(bgr).name());
}

QString FlaechenStil(int32_t bgr) {
    if (bgr == kColorButtonFace) return QStringLiteral("background-color: palette(button);");
    return HintergrundStil(bgr);
}

QString FarbfeldStil(int32_t bgr) {
    const QString feld = HintergrundStil(bgr);
    if (feld.isEmpty()) return feld;
    return QStringLiteral(
               "QPushButton { %1 border: 1px solid #808080; min-height: 20px; } "
               "QPushButton:pressed { border: 2px inset #808080; }")
        .arg(feld);
}

QString ToQ(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& s) {
    return s.toUtf8().toStdString();
}

int TitelBreite(const QWidget* fenster) {
    // The frame writes the title in a bold face, beside the window's icon and its three buttons, each
    // about as wide as the title bar is high, with some room around them. The bar is as high as the
    // window system frames the window (or the window it opens over) with, where it has done so.
    QFont fett = fenster->font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    int leiste = std::max(fm.height() + 8, fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    for (const QWidget* w = fenster; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (const QWindow* f = w->window()->windowHandle())
            leiste = std::max(leiste, f->frameMargins().top());
    return fm.horizontalAdvance(fenster->windowTitle()) + 5 * leiste;
}

namespace {

// A message box sizes itself to its text: an empty item across it keeps it as wide as its title needs,
// within the screen, so that the frame shows the title whole.
void SoBreitWieDerTitel(QMessageBox& box) {
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (!raster) return;
    int breite = TitelBreite(&box);
    if (const QScreen* schirm = box.screen()) {
        const QMargins rand = raster->contentsMargins();
        breite = std::min(breite, schirm->availableGeometry().width() - rand.left() - rand.right());
    }
    // Over the row of the buttons, which it leaves as it is.
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    raster->rowCount() - 1, 0, 1, raster->columnCount());
}

}  // namespace

MsgAnswer QtMessages::Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                          std::source_location) {
    // A box opens over every window of the program: over the window it speaks for, and on top like
    // the tool windows that stay on top of the others.
    QMessageBox box;
    DialogVorDemNutzer(&box, parent_);
    box.setWindowTitle(ToQ(title));
    box.setText(ToQ(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    switch (icon) {
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::None:
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    SoBreitWieDerTitel(box);
    // A box must be answerable even while an hourglass is on.
    const bool cursorOverridden = QGuiApplication::overrideCursor() != nullptr;
    if (cursorOverridden) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    if (cursorOverridden) QGuiApplication::restoreOverrideCursor();
    switch (r) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
    }
}

void QtPointer::SetShape(int shape) {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    shape_ = shape;
    if (shape == kPointerDefault) return;
    QGuiApplication::setOverrideCursor(shape == kPointerHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
}

namespace {
double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}
}  // namespace

int TwipsToPixels(int twips) {
    return static_cast<int>(twips / TwipsPerPixel() + 0.5);
}
int PixelsToTwips(int pixels) {
    return static_cast<int>(pixels * TwipsPerPixel() + 0.5);
}

bool QtMessages::Input(const std::string& prompt, const std::string& title, std::string& text,
                       int helpTopic) {
    QInputDialog dialog;
    DialogVorDemNutzer(&dialog, parent_);
    if (helpTopic != 0 && help_) HilfeTaste(&dialog, [this, helpTopic] { help_(helpTopic); });
    dialog.setWindowTitle(ToQ(title));
    dialog.setLabelText(ToQ(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    dialog.setTextValue(ToQ(text));
    // The title bar shows the whole title (" File comment (optional) "): room for it, in a title
    // bar's somewhat larger font, and for the window's buttons.
    // The dialog's layout sets its size from its controls, so the width is asked of the text box.
    const int titel = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()) * 5 / 4 + 160;
    if (auto* box = dialog.findChild<QLineEdit*>())
        box->setMinimumWidth(std::max(box->minimumWidth(), titel - 40));
    if (dialog.exec() != QDialog::Accepted) return false;
    text = FromQ(dialog.textValue());
    return true;
}

}  // namespace mixtherm
