#include "platform/Anzeigefelder.h"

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

void StatusZeile::Anpassen() {
    layout_->activate();  // the panels' widths for the texts and the line as they are now
    int hoehe = 0;
    for (QWidget* w : boxen_) hoehe = std::max(hoehe, w->height());
    for (QLabel* l : panels_) hoehe = std::max(hoehe, l->heightForWidth(l->width()));
    const QMargins m = layout_->contentsMargins();
    setFixedHeight(hoehe + m.top() + m.bottom());
}

}  // namespace mixtherm
