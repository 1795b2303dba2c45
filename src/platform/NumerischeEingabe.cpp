#include "platform/NumerischeEingabe.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "base/Declare.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

void Einfuegen(QLineEdit* box, const QString& text) {
    const QString eingefuegt = EingefuegterText(text);
    if (box->isReadOnly() || eingefuegt.isEmpty()) return;
    box->insert(eingefuegt);
}

class NumerischerFilter : public QObject {
  public:
    explicit NumerischerFilter(QLineEdit* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != box_) return false;
        switch (e->type()) {
            case QEvent::KeyPress:
                return NumerischeTaste(box_, static_cast<QKeyEvent*>(e));
            case QEvent::ContextMenu:
                Kontextmenue(static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                QClipboard* cb = QGuiApplication::clipboard();
                if (m->button() != Qt::MiddleButton || !cb->supportsSelection()) return false;
                box_->setCursorPosition(box_->cursorPositionAt(m->position().toPoint()));
                Einfuegen(box_, cb->text(QClipboard::Selection));
                return true;
            }
            case QEvent::Drop: {
                // Moving text inside the box keeps Qt's own handling: that text passed the filter.
                auto* d = static_cast<QDropEvent*>(e);
                if (d->source() == box_ || !d->mimeData()->hasText()) return false;
                box_->setCursorPosition(box_->cursorPositionAt(d->position().toPoint()));
                Einfuegen(box_, d->mimeData()->text());
                d->acceptProposedAction();
                return true;
            }
            default:
                return false;
        }
    }

  private:
    // The box's own menu, with its paste going through the filter.
    void Kontextmenue(const QPoint& at) {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* a : menu->actions()) {
            // Known by its name where Qt gives it one, otherwise by its text ("&Paste" and the keys).
            const bool einfuegen = a->objectName() == QLatin1String("edit-paste") ||
                                   a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
            if (!einfuegen) continue;
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QLineEdit* box = box_;
            QObject::connect(a, &QAction::triggered, box,
                             [box] { Einfuegen(box, QGuiApplication::clipboard()->text()); });
        }
        menu->popup(at);
    }

    QLineEdit* box_;
};

}  // namespace

QString EingefuegterText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // A line break (CR LF one break) and a TAB stand as one blank between what they separate.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
            continue;
        }
        if (c.isPrint()) out += c;
    }
    return out;
}

bool NumerischeTaste(QLineEdit* box, QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return false;
    if (e->matches(QKeySequence::Paste)) {
        Einfuegen(box, QGuiApplication::clipboard()->text());
        return true;
    }
    // Shortcuts (Ctrl+A, Ctrl+Z, ...) type nothing, whatever text the window system hands along with them.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = e->text();
    // Keys without a character (cursor keys, Delete, the function keys) keep their editing role.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    int key = text.at(0).unicode();
    if (IsNumericKey(key) == kFalse) return true;
    if (text != QString(QChar(key))) {
        box->insert(QString(QChar(key)));
        return true;
    }
    return false;
}

void ZahlenFilter(QLineEdit* box) {
    box->installEventFilter(new NumerischerFilter(box));
}

}  // namespace mixtherm
