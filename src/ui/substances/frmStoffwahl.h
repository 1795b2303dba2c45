// The mixture selection window: the database's substances on the left, the chosen components on the
// right. The controller holds the logic; this class only shows its fields and forwards the user's
// actions.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "base/ProgramState.h"
#include "app/substances/StoffwahlController.h"

namespace mixtherm {

class frmStoffwahl : public QWidget, public StoffwahlView {
    Q_OBJECT
  public:
    explicit frmStoffwahl(ProgramState& s, QWidget* parent = nullptr);

    StoffwahlController& Controller() { return ctrl_; }

    // Controls, named as the window's layout names them.
    QLabel* lblDatenbank = nullptr;
    QLineEdit* txtDatenbank = nullptr;
    QLabel* Label6 = nullptr;
    QListWidget* StoffListe = nullptr;
    QLineEdit* tex4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* lblName = nullptr;
    QComboBox* NameCombo = nullptr;
    QLabel* Bez2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdRightOne = nullptr;
    QPushButton* cmdLeftOne = nullptr;
    QPushButton* cmdLeftAll = nullptr;
    QFrame* fraNr = nullptr;
    std::array<QLineEdit*, StoffwahlController::kMaxKomponenten> txtIndex{};
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* lstSelected = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QFrame* fraUnten = nullptr;
    QPushButton* cmdGemischOK = nullptr;
    QPushButton* cmdStoffwahlEsc = nullptr;
    QPushButton* Hilfe = nullptr;

    // StoffwahlView
    void FocusNameCombo() override;
    void CloseWindow() override;
    void Annehmen() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void Connect();
    // Runs a handler and shows the controller's fields.
    template <typename F>
    void Run(F&& handler);
    void Sync();
    void Text1Nehmen();
    static void SyncList(QListWidget* list, const std::vector<std::string>& rows, int current);
    QWidget* Frame();

    ProgramState& s_;
    StoffwahlController ctrl_;
    bool closing_ = false;
};

}  // namespace mixtherm
