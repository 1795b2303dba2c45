// What a result window shows, as a user reads it: the texts of its labels, boxes, frames, buttons and
// lists, each by its control's name ("<hidden>" for one not shown); whether it says that its result no
// longer holds; and which of its controls still show an earlier result.
#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringList>
#include <QWidget>

namespace mixtherm::test::ergebnisbild {

using Bild = QMap<QString, QString>;

inline QString Text(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* k = qobject_cast<QComboBox*>(c)) return k->currentText();
    if (auto* s = qobject_cast<QStatusBar*>(c)) return s->currentMessage();
    return {};
}

inline bool Zeigt(QWidget* c) {
    return qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QGroupBox*>(c) ||
           qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QStatusBar*>(c);
}

inline Bild Aufnahme(QWidget* fenster) {
    Bild b;
    if (!fenster) return b;
    QMap<QString, int> gleichnamig;
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (!Zeigt(c) || qobject_cast<QComboBox*>(c->parentWidget())) continue;
        QString name =
            c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        const int n = gleichnamig[name]++;
        if (n > 0) name += QStringLiteral("#%1").arg(n);
        b.insert(name, c->isVisibleTo(fenster) ? Text(c) : QStringLiteral("<hidden>"));
    }
    return b;
}

// What the window's own input boxes hold (those a user types into), each by its control's name.
inline Bild Eingaben(QWidget* fenster) {
    Bild b;
    if (!fenster) return b;
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>())
        if (e->isVisibleTo(fenster) && e->isEnabled() && !e->isReadOnly() && !e->objectName().isEmpty() &&
            !qobject_cast<QComboBox*>(e->parentWidget()))
            b.insert(e->objectName(), e->text());
    return b;
}

// Whether the window says, where it shows its result, that the result no longer holds.
inline bool Markiert(QWidget* fenster) {
    static const QRegularExpression kWorte(
        QStringLiteral("no longer holds|calculate again|calculated again|new calculation"),
        QRegularExpression::CaseInsensitiveOption);
    if (!fenster) return false;
    for (QWidget* c : fenster->findChildren<QWidget*>())
        if (Zeigt(c) && c->isVisibleTo(fenster) && Text(c).contains(kWorte)) return true;
    return false;
}

inline QString Zeile(const QString& name, const Bild& a, const Bild& b) {
    return QStringLiteral("%1 \"%2\" / \"%3\"").arg(name, a.value(name), b.value(name)).simplified();
}

// The controls that show something else in `b` than in `a`.
inline QStringList Verschieden(const Bild& a, const Bild& b) {
    QStringList v;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value()) v << Zeile(it.key(), a, b);
    return v;
}

// The controls a computation filled (`leer` before it, `berechnet` after) that still show what they
// showed then (`jetzt`), where `neu` (a new computation, or nothing when the run failed) shows another.
inline QStringList Gleichgeblieben(const Bild& leer, const Bild& berechnet, const Bild& jetzt,
                                   const Bild* neu) {
    QStringList v;
    for (auto it = berechnet.cbegin(); it != berechnet.cend(); ++it) {
        const QString& name = it.key();
        if (leer.value(name) == it.value() || it.value() == QStringLiteral("<hidden>")) continue;
        if (jetzt.value(name) != it.value()) continue;
        if (neu && neu->value(name) == it.value()) continue;
        v << QStringLiteral("%1 \"%2\"").arg(name, it.value()).simplified();
    }
    return v;
}

// Whether the computation put a figure on the screen (a control it filled shows a digit).
inline bool ZeigtZahlen(const Bild& leer, const Bild& berechnet) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    for (auto it = berechnet.cbegin(); it != berechnet.cend(); ++it)
        if (leer.value(it.key()) != it.value() && it.value().contains(kZiffer)) return true;
    return false;
}

}  // namespace mixtherm::test::ergebnisbild
