// The program's application object. It knows whether an event handler is running, so that a window
// closed from inside one is deleted only once every handler has returned: a modal box or dialog runs a
// nested event loop under its handler, and neither Qt's deferred deletion nor a zero timer waits for
// that handler (both run in the nested loop).
#pragma once
#include <QApplication>
#include <QList>
#include <QPointer>

namespace mixtherm {

class Zustandswache;

class Anwendung : public QApplication {
  public:
    Anwendung(int& argc, char** argv);
    ~Anwendung() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // Deletes `o` once no event handler is on the stack any more: when the outermost event loop runs
    // again. Without an Anwendung (a plain QApplication) Qt's deferred deletion stands in.
    static void LoescheNachHandlern(QObject* o);
    // Deletes now what waits for that, when no event handler is running (tests, between their steps).
    static void Aufraeumen();
    // The watch told the boundaries of every event a handler may change the state in, and the window
    // the event belongs to; a window shown holds a record until it is hidden (platform/Fensterstand.h)
    // (nullptr: none; the main window sets it for its state).
    static void Bewachen(Zustandswache* wache);

  private:
    void Loeschen();

    int tiefe_ = 0;
    // The innermost event being handled: the event loop level it was delivered at, and whether the
    // watch was told its boundaries.
    struct Rahmen {
        int schleife = -1;
        bool bewacht = false;
    };
    Rahmen rahmen_;
    QList<QPointer<QObject>> ausstehend_;
    Zustandswache* wache_ = nullptr;
};

}  // namespace mixtherm
