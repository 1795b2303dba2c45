// Labels and buttons whose texts change while the window is open (read-outs, captions, status texts).
// They keep room for what they show: a text is never cut off at a box's edge.
#pragma once
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace mixtherm {

// A read-out box keeps room for the texts it usually shows, so that its row does not jump as the texts
// change.
void PlatzFuer(QLabel* l, std::initializer_list<const char*> texte);
// Shows `text`; a text longer than those the box keeps room for widens the box rather than being cut.
void ZeigeText(QLabel* l, const QString& text);
// Sets a button's caption. In a narrow window the button gives way before the boxes beside it, down to
// its caption (bold where its style sheet makes it bold).
void Beschrifte(QPushButton* b, const QString& text);

// A status line: fixed boxes at the left and panels of text that share the rest of the line in
// proportion to their texts, so that both are whole where there is room. In a narrower window a panel
// breaks its text into lines and the line grows instead of cutting the text off.
class StatusZeile : public QWidget {
  public:
    explicit StatusZeile(QWidget* parent);
    void AddBox(QWidget* w);
    void AddPanel(QLabel* l);
    void SetText(QLabel* panel, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    // As high as the panels' texts need at their present widths.
    void Anpassen();

    QHBoxLayout* layout_;
    std::vector<QWidget*> boxen_;
    std::vector<QLabel*> panels_;
};

}  // namespace mixtherm
