#pragma once
// Picks a contact person of an institution of one kind (a code of the code
// table "TPCP") and, where asked, his function:
//
//     TSelectISContactpersoonDialog dlg;
//     dlg.InitDialog(DMQumo(), QStringLiteral("Selecteer de gemandateerde van de inrichtende macht:"),
//                    QStringLiteral("VOLMIM"), QStringLiteral("Gemandateerde I.M."),
//                    QStringLiteral("Functie"), isID, true);
//     if (dlg.ShowModal() == mrOk) naam = dlg.GetCP();
//
// The list shows each person as first name and name; a single person is
// chosen already.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDMQumo;
class TQumoClientDataSet;

class BASESCREENS_EXPORT TSelectISContactpersoonDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectISContactpersoonDialog)
public:
    explicit TSelectISContactpersoonDialog(QWidget* parent = nullptr);
    ~TSelectISContactpersoonDialog() override;

    void InitDialog(TDMQumo* dataModule, const QString& title, const QString& typeCP,
                    const QString& cpCaption, const QString& functieCaption, int isID, bool showFunctie);

    // The chosen IC_ID; -1 when none.
    int GetCPID() const;
    // The chosen person's IC_AfdrukNaam; empty when none.
    QString GetCP() const;
    QString GetFunctie() const;

    TQumoClientDataSet* CDSContactpersonen() const { return FPersonen; }
    QComboBox* CBPersoon() const { return FPersoon; }
    QLineEdit* EDFunctie() const { return FFunctie; }
    QLabel* LPersoon() const { return FPersoonLabel; }
    QLabel* LFunctie() const { return FFunctieLabel; }
    QPushButton* BAfdrukken() const { return FAfdrukken; }
    QPushButton* BCancel() const { return FCancel; }

private:
    TQumoClientDataSet* FPersonen = nullptr;
    QComboBox* FPersoon = nullptr;
    QLineEdit* FFunctie = nullptr;
    QLabel* FPersoonLabel = nullptr;
    QLabel* FFunctieLabel = nullptr;
    QPushButton* FAfdrukken = nullptr;
    QPushButton* FCancel = nullptr;
};
