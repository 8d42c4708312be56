#pragma once

#include <QDialog>

#include <vector>

#include "form/DesignProposals.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace zirkota {

class TForm1;

// The panel "Design a curve…" opens: a named curve and its outer radius,
// or the lobes, the kind, inflection points or none and the outer radius
// (form::DesignChoice); Propose lists the trains that give it
// (form::ProposeDesigns), each with its path and name, and choosing one
// (a double click, Enter, or Use this curve) puts its entries into the
// form and presses GO.
class DesignPanel final : public QDialog {
  public:
    explicit DesignPanel(TForm1& form);

  protected:
    // Enter in the list takes the proposal, rather than proposing again.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    form::DesignChoice Choice() const;
    void Propose();
    void Use();
    void ShowWhichApplies();

    TForm1& form_;
    QRadioButton* byName_;
    QRadioButton* byShape_;
    QComboBox* named_;
    QSpinBox* lobes_;
    QComboBox* kind_;
    QComboBox* inflections_;
    QLineEdit* radius_;
    QListWidget* list_;
    QLabel* refusal_;
    std::vector<form::DesignProposal> proposals_;
};

}  // namespace zirkota
