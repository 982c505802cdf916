#pragma once
// The school-accident declaration of a pupil, a course participant or
// another person.
//
// TOngevalPreventieForm shows the school's declaration in three
// parts, the insurer's information with the invoices to refund and the
// prevention service's part, on the accident record of a document
// (Frmarbeidsongeval.h). TOngevalFactuurDialog adds or changes one invoice.

#include "Frmongevalfiche.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBEdit;
class TQumoDBgrid;

class TOngevalPreventieForm : public TOngevalFicheForm
{
    QUMO_FORM_CLASS(TOngevalPreventieForm)
public:
    explicit TOngevalPreventieForm(QWidget* parent = nullptr);
    ~TOngevalPreventieForm() override;

    // The record is opened right after it was made: no sickness-fund choice.
    void SetEerst(bool value) { FEerst = value; }

    void BFactuurToevoegenClick();
    void BFactuurWijzigClick();
    void BFactuurVerwijderClick();

    TQumoClientDataSet* CDSFacturen = nullptr;
    QRadioButton* RBPVJa = nullptr;
    QRadioButton* RBPVNee = nullptr;
    QRadioButton* RBZiekenfondsJa = nullptr;
    QRadioButton* RBZiekenfondsNee = nullptr;
    QRadioButton* RBMinder4 = nullptr;
    QRadioButton* RBMeer4 = nullptr;
    // The incapacity choices 0 to 4 (bits 2 to 6 of RO_PREVENTIEFLAGS).
    QList<QRadioButton*> RBOngeschikt;
    TQumoDBEdit* EDPolisnummer = nullptr;
    TQumoDBEdit* EDPVNummer = nullptr;
    TQumoDBEdit* EDRedenZiekenfonds = nullptr;
    TQumoDBEdit* EDPercentage = nullptr;
    TQumoDBEdit* EDBezigheid = nullptr;
    TQumoDBEdit* EDDuur = nullptr;
    QPushButton* BFactuurWijzig = nullptr;
    QPushButton* BFactuurVerwijder = nullptr;

protected:
    void InitDataModule() override;

private:
    void OpenDatasets() override;
    void Laden();
    void BeforePost(TDataSet& dataSet);
    void EnsureEdit();
    void KiesPV(bool ja);
    void KiesZiekenfonds(bool ja);
    void KiesVerlet(bool minder);
    void KiesOngeschikt(int keuze);
    void PreventieFlagsChanged();
    void OnderbrekingChanged();
    void OngevalDatumChanged();
    void IbanChanged();
    void UpdateFactuurKnoppen();
    void ToggleText(const char* flagsField, int bit, TQumoDBEdit* edit);
    void SetChecked(QButtonGroup* group, QRadioButton* button);

    TDataSource* DSFacturen = nullptr;
    QButtonGroup* FPVGroup = nullptr;
    QButtonGroup* FZiekenfondsGroup = nullptr;
    QButtonGroup* FVerletGroup = nullptr;
    QButtonGroup* FOngeschiktGroup = nullptr;
    TQumoDBEdit* FOpWegAndere = nullptr;
    TQumoDBEdit* FBijlagenAndere = nullptr;
    TQumoDBEdit* FOmstandigheidAndere = nullptr;
    bool FEerst = false;
    bool FSettingFlags = true;
    bool FIsVendal = false;
};

class TOngevalFactuurDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOngevalFactuurDialog)
public:
    explicit TOngevalFactuurDialog(QWidget* parent = nullptr);
    ~TOngevalFactuurDialog() override;

    // Opens the invoice (-1: a new one of the accident) in edit mode.
    void Init(qint64 roID, qint64 oafID);

    void BOKClick();
    void BAnnulerenClick();

    TQumoClientDataSet* CDSFactuur = nullptr;
    TQumoDBCheckBox* CBOpnemen = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;

private:
    TDataSource* DSFactuur = nullptr;
    qint64 FROID = -1;
    qint64 FOAFID = -1;
};
