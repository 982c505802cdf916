#pragma once
// Who signs the study certificates of an institution when they are
// printed: the only candidate without a question, else the one the user
// picks. A result with ids -1 means no signer: the print is cancelled.
//
//     TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), isID, false);
//     if (signer.FICID < 0) return;     // cancelled

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TDataSet;
class TDMQumo;

struct BASESCREENS_EXPORT TStudiebewijsOndertekenaar
{
    int FICID = -1; // the contact person
    int FPSID = -1; // his staff id
    bool FDigiSigningProcess = false;

    void Init();
    void SetICID(int value) { FICID = value; }
    void SetPSID(int value) { FPSID = value; }
};

// The list of candidates; OK needs a chosen one, cancel asks first.
class BASESCREENS_EXPORT TStudiebewijsOndertekenaarDialoog : public TQumoForm
{
    QUMO_FORM_CLASS(TStudiebewijsOndertekenaarDialoog)
public:
    explicit TStudiebewijsOndertekenaarDialoog(QWidget* parent = nullptr);
    ~TStudiebewijsOndertekenaarDialoog() override;

    // One row per candidate of the dataset (from its first row on).
    void FillKandidaten(TDataSet& kandidaten);
    // The chosen row (-1: none) and its ids.
    int ChosenRow() const;
    void Choose(int row);
    int ChosenICID() const;
    int ChosenPSID() const;

    QTableWidget* GRKandidaten() const { return FGrid; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    void OKClick();
    void AnnulerenClick();

private:
    QTableWidget* FGrid = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};

// Fills `result` from the candidates (open, sorted): checks their fields,
// drops the directors when asked, takes the only one or asks.
BASESCREENS_EXPORT void KiesOndertekenaar(TDataSet& kandidaten, bool excludeDirector,
                                          TStudiebewijsOndertekenaar& result);
// The signer of the institution; the third member keeps the value of
// `start`.
BASESCREENS_EXPORT TStudiebewijsOndertekenaar GetStudiebewijsOndertekenaar(
    TDMQumo* dataModule, int isID, bool excludeDirector, const TStudiebewijsOndertekenaar& start = {});
