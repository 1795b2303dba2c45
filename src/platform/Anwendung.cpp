#include "platform/Anwendung.h"

#include <utility>

namespace mixtherm {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendung::notify(QObject* receiver, QEvent* event) {
    ++tiefe_;
    const bool r = QApplication::notify(receiver, event);
    if (--tiefe_ == 0) {
        // Deleting may itself deliver events (a window's hide and close): they see depth 1 and queue
        // nothing new behind this list's back.
        while (!ausstehend_.isEmpty()) {
            const QList<QPointer<QObject>> jetzt = std::exchange(ausstehend_, {});
            ++tiefe_;
            for (const QPointer<QObject>& o : jetzt) delete o.data();
            --tiefe_;
        }
    }
    return r;
}

void Anwendung::LoescheNachHandlern(QObject* o) {
    auto* app = dynamic_cast<Anwendung*>(QCoreApplication::instance());
    if (!app || app->tiefe_ == 0) {
        o->deleteLater();
        return;
    }
    if (!app->ausstehend_.contains(o)) app->ausstehend_.append(o);
}

}  // namespace mixtherm
