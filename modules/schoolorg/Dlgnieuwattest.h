#pragma once
// The start of every new study certificate of an institution: a copy of
// one of the standard certificates, or an empty one ("Ander").

#include "widgets/Qumodbform.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TNieuwAttestDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TNieuwAttestDialog)
public:
    explicit TNieuwAttestDialog(QWidget* parent = nullptr);
    ~TNieuwAttestDialog() override;

    // Opens the institution's standard certificates and starts the choice.
    void Initialize(qint64 instelling);
    // After OK: the chosen standard certificate, -1 for "Ander".
    qint64 AttestID() const { return FAttestID; }

    void BOKClick();

    TQumoClientDataSet* CDSStandaard = nullptr;
    QRadioButton* RBStandaard = nullptr;
    QRadioButton* RBAnder = nullptr;
    TQumoLookupEdit* LEStandaard = nullptr;
    QLabel* LStandaardNaam = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;

private:
    void UpdateControls();

    qint64 FAttestID = -1;
};
