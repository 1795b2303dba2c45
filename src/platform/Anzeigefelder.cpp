#include "platform/Anzeigefelder.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace mixtherm {

namespace {

// The width a read-out box keeps, remembered on the box itself.
const char* const kMindestbreite = "Mindestbreite";

}  // namespace

void PlatzFuer(QLabel* l, std::initializer_list<const char*> texte) {
    const QString vorher = l->text();
    int breite = 0;
    for (const char* t : texte) {
        l->setText(QString::fromUtf8(t));
        breite = std::max(breite, l->sizeHint().width());
    }
    l->setText(vorher);
    l->setProperty(kMindestbreite, breite);
    l->setMinimumWidth(breite);
}

void ZeigeText(QLabel* l, const QString& text) {
    l->setText(text);
    l->setMinimumWidth(std::max(l->property(kMindestbreite).toInt(), l->sizeHint().width()));
}

void Beschrifte(QPushButton* b, const QString& text) {
    b->setText(text);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont f = b->font();
    f.setBold(b->styleSheet().contains(QLatin1String("bold")));
    const QFontMetrics fm(f);
    b->setMinimumWidth(fm.horizontalAdvance(text) + 2 * fm.averageCharWidth());
}

StatusZeile::StatusZeile(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(2, 2, 2, 2);
}

void StatusZeile::AddBox(QWidget* w) {
    boxen_.push_back(w);
    layout_->addWidget(w, 0, Qt::AlignTop);
}

void StatusZeile::AddPanel(QLabel* l) {
    panels_.push_back(l);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its height is the line's, made as high as the texts need at their widths (Anpassen): the least
    // height a wrapping label asks for by itself is that of its text broken at a narrow width, and a
    // panel given that would run out of the line.
    l->setMinimumHeight(1);
    layout_->addWidget(l, 1);
}

void StatusZeile::SetText(QLabel* panel, const QString& text) {
    panel->setText(text);
    int i = static_cast<int>(boxen_.size());
    for (QLabel* l : panels_)
        layout_->setStretch(i++, std::max(1, l->fontMetrics().horizontalAdvance(l->text())));
    Anpassen();
}

void StatusZeile::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Anpassen();
}

void StatusZeile::Schrift() {
    const QMargins m = layout_->contentsMargins();
    int rest = width() - m.left() - m.right() - layout_->spacing() * (static_cast<int>(panels_.size()) - 1);
    for (QWidget* w : boxen_) rest -= std::max(w->width(), w->minimumWidth()) + layout_->spacing();
    auto breite = [this](const QFont& f) {
        const QFontMetrics fm(f);
        int n = 0;
        // A label lays its text out with a little room at its sides.
        for (QLabel* l : panels_) n += fm.horizontalAdvance(l->text()) + 2 * l->margin() + 4;
        return n;
    };
    const QFont normal = font();
    QFont gewaehlt = normal;  // where no smaller font makes one line, the texts wrap at the normal one
    for (int stufe = 0; stufe <= 4; ++stufe) {
        QFont f = normal;
        const qreal faktor = 1.0 - 0.05 * stufe;
        if (normal.pointSizeF() > 0)
            f.setPointSizeF(normal.pointSizeF() * faktor);
        else
            f.setPixelSize(static_cast<int>(normal.pixelSize() * faktor));
        if (breite(f) <= rest) {
            gewaehlt = f;
            break;
        }
    }
    for (QLabel* l : panels_)
        if (l->font() != gewaehlt) l->setFont(gewaehlt);
}

void StatusZeile::Anpassen() {
    Schrift();
    layout_->activate();  // the panels' widths for the texts and the line as they are now
    int hoehe = 0;
    for (QWidget* w : boxen_) hoehe = std::max(hoehe, w->height());
    for (QLabel* l : panels_) hoehe = std::max(hoehe, l->heightForWidth(l->width()));
    const QMargins m = layout_->contentsMargins();
    setFixedHeight(hoehe + m.top() + m.bottom());
    // Made lower inside its own resize, the line is not laid out again by itself: the panels would keep
    // the height of the line before.
    layout_->setGeometry(QRect(QPoint(0, 0), QSize(width(), hoehe + m.top() + m.bottom())));
}

Zeilenpaar::Zeilenpaar(QWidget* parent, QLayout* vorn, QLayout* hinten)
    : QWidget(parent), layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)), vorn_(vorn), hinten_(hinten) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addLayout(vorn);
    layout_->addLayout(hinten);
}

int Zeilenpaar::Nebeneinander() const {
    return vorn_->minimumSize().width() + hinten_->minimumSize().width();
}

QSize Zeilenpaar::minimumSizeHint() const {
    // Narrower than both side by side: the groups then lie one above the other.
    const int breite = std::max(vorn_->minimumSize().width(), hinten_->minimumSize().width());
    return {breite, layout_->minimumSize().height()};
}

QSize Zeilenpaar::sizeHint() const {
    return {std::max(Nebeneinander(), layout_->sizeHint().width()), layout_->sizeHint().height()};
}

bool Zeilenpaar::event(QEvent* e) {
    // A box whose text has grown asks for a new layout: whether both still fit side by side.
    if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) Richten();
    return QWidget::event(e);
}

void Zeilenpaar::Richten() {
    const auto richtung = width() >= Nebeneinander() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (layout_->direction() == richtung) return;
    layout_->setDirection(richtung);
    updateGeometry();
}

}  // namespace mixtherm
