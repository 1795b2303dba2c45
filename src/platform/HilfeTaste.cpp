#include "platform/HilfeTaste.h"

namespace mixtherm {

QAction* HilfeTaste(QWidget* fenster, std::function<void()> hilfe) {
    auto* f1 = new QAction(fenster);
    f1->setObjectName(QStringLiteral("HilfeTaste"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    fenster->addAction(f1);
    QObject::connect(f1, &QAction::triggered, fenster, [hilfe = std::move(hilfe)] { hilfe(); });
    return f1;
}

QAction* HilfeTaste(QWidget* fenster, QAbstractButton* hilfe) {
    return HilfeTaste(fenster, [hilfe] { hilfe->click(); });
}

}  // namespace mixtherm
