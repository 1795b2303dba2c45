// The program's application object. It knows whether an event handler is running, so that a window
// closed from inside one is deleted only once the outermost handler has returned: a modal box or dialog
// runs a nested event loop under its handler, and neither Qt's deferred deletion nor a zero timer waits
// for that handler (both run in the nested loop).
#pragma once
#include <QApplication>
#include <QList>
#include <QPointer>

namespace mixtherm {

class Anwendung : public QApplication {
  public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Deletes `o` once no event handler is on the stack any more. Without an Anwendung (a test on a
    // plain QApplication) or outside every handler, it falls back on Qt's deferred deletion.
    static void LoescheNachHandlern(QObject* o);

  private:
    int tiefe_ = 0;
    QList<QPointer<QObject>> ausstehend_;
};

}  // namespace mixtherm
