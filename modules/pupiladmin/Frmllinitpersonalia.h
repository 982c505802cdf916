#pragma once
// Initialises the state of the pupils' personal data on the parents'
// website for an institution (job 381): only the pupils without a state, or
// all of them.

#include "widgets/Qumodbform.h"

class QComboBox;
class QRadioButton;
class TQumoClientDataSet;

class TLLInitPersonaliaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLInitPersonaliaForm)
public:
    explicit TLLInitPersonaliaForm(QWidget* parent = nullptr);
    ~TLLInitPersonaliaForm() override;

    // "&Initialiseren": runs job 381 without preparing or cleaning it.
    void BInitialiserenClick();
    // The chosen institution, -1 when none.
    int InstellingID() const;

    QComboBox* CBInstelling() const { return FInstelling; }
    QRadioButton* RBNieuwe() const { return FNieuwe; }
    QRadioButton* RBAlle() const { return FAlle; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSSelectIS = nullptr;
    QComboBox* FInstelling = nullptr;
    QRadioButton* FNieuwe = nullptr;
    QRadioButton* FAlle = nullptr;
};
