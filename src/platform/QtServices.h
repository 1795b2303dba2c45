// Qt implementations of the core's window services: message boxes and the mouse pointer.
#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "base/Services.h"

namespace mixtherm {

QString ToQ(const std::string& utf8);
std::string FromQ(const QString& s);

// How wide a window must be for its frame to show its title whole: the title in the frame's bold face
// beside the frame's icon and buttons.
int TitelBreite(const QWidget* fenster);

// Modal message boxes over the given parent window, each at least as wide as its title needs.
class QtMessages : public Messages {
  public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::source_location wo = std::source_location::current()) override;
    bool Input(const std::string& prompt, const std::string& title, std::string& text,
               int helpTopic = 0) override;
    // What F1 in an input box that names a help topic opens.
    void SetHelp(std::function<void(int)> help) { help_ = std::move(help); }

  private:
    QPointer<QWidget> parent_;
    std::function<void(int)> help_;
};

// The mouse pointer as the application's override cursor (shape 0: none).
class QtPointer : public PointerControl {
  public:
    int Shape() const override { return shape_; }
    void SetShape(int shape) override;

  private:
    int shape_ = kPointerDefault;
};

// A colour as the shared state keeps it, 0x00BBGGRR.
QColor FarbeAusBGR(int32_t bgr);
// The style sheet of that background colour; empty for kColorButtonFace, the system's button face.
QString HintergrundStil(int32_t bgr);
// The same for a box or a label, whose own background is not the button face: kColorButtonFace gives
// the palette's button face rather than the white of an input box.
QString FlaechenStil(int32_t bgr);

// Window geometry in twips, the unit of the remembered positions.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

}  // namespace mixtherm
