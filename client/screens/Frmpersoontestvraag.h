#pragma once
// A modal preview of one question of a test definition ("Test vragen"):
// the question as a person would see it, without answer. "&OK" is enabled
// once a mandatory question would be answered.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QPushButton;
class TDataSet;
class TPersoonTestVraagFrame;

class BASESCREENS_EXPORT TPersoonTestVraagForm : public TQumoForm
{
    QUMO_FORM_CLASS(TPersoonTestVraagForm)
public:
    explicit TPersoonTestVraagForm(QWidget* parent = nullptr);
    ~TPersoonTestVraagForm() override;

    // The question of the dataset's current row (VDD_OMSCHRIJVING,
    // VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT).
    void LoadFromDataset(TDataSet& dataSet);

    TPersoonTestVraagFrame* Frame() const { return FFrame; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BCancel() const { return FCancel; }

private:
    void UpdateOK();

    TPersoonTestVraagFrame* FFrame = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FCancel = nullptr;
};
