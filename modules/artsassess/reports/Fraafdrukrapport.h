#pragma once
// The last page ("Rapporten") of the evaluation-report screens: the kind of
// report, the evaluation periods to include, what to do with the result and
// a progress bar while reports are mailed. The owning screen reads the
// choices and links "&Uitvoeren" to its action.

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TDataSet;

class TAfdrukRapportFrame : public QWidget
{
public:
    explicit TAfdrukRapportFrame(QWidget* parent = nullptr);
    ~TAfdrukRapportFrame() override;

    QRadioButton* RBVak() const { return FVak; }
    QRadioButton* RBAG() const { return FAG; }
    QRadioButton* RBDomein() const { return FDomein; }
    QListWidget* CLBPeriodes() const { return FPeriodes; }
    QComboBox* CBActie() const { return FActie; }
    QPushButton* BExecute() const { return FExecute; }
    QProgressBar* PBBAR1() const { return FBar; }

    // One item per row of the periods (P_ID, P_CODE, P_OMSCHRIJVING), in
    // the dataset's order, each carrying a TIDRecord with the period's id.
    void FillLBPeriodes(TDataSet& periodes);
    // The number of ticked periods.
    int CheckCount() const;
    // 0 "&Vak", 1 "&Administratieve groep", 2 "&Domein", -1 none.
    int GetKeuze() const;
    // The ticked periods' ids in list order, as a TIDList's text.
    QString GetPeriodes() const;
    // The template of the chosen kind; empty when none is chosen.
    QString GetReportName() const;
    // Resets the bar, sets its maximum and shows or hides it.
    void ShowPBars(bool visible, int maximum);
    // One step, repainted at once.
    void StepPBar();
    // The action "&Uitvoeren" runs (linked when the page first shows).
    void SetExecute(std::function<void()> action);
    // Called whenever a choice changes (the owner updates its actions).
    std::function<void()> OnChange;

private:
    QRadioButton* FVak = nullptr;
    QRadioButton* FAG = nullptr;
    QRadioButton* FDomein = nullptr;
    QListWidget* FPeriodes = nullptr;
    QComboBox* FActie = nullptr;
    QPushButton* FExecute = nullptr;
    QProgressBar* FBar = nullptr;
    std::function<void()> FExecuteAction;
};
