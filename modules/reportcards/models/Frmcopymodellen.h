#pragma once
// Copying period and subject models through server job 90: within an
// institution from the model screens (the small dialogs TCopyThisPeriodeModel
// and TCopyThisVakkenModel), between institutions on the two copy screens,
// and the list of problems the job found (weighting models or organised
// subjects the target institution lacks).

#include "widgets/Qumodbform.h"

class QLineEdit;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

namespace Frmcopymodellen {

inline constexpr int JobKopieerModel = 90;
inline constexpr int SoortVakkenModel = 1;
inline constexpr int SoortPeriodeModel = 2;

// Whether a failed preparation reported problem rows: its message holds
// "problemen gevonden" (with case).
bool IsProbleemMelding(const QString& message);

} // namespace Frmcopymodellen

// The problems of a copy, read from the job's rows; closing the window
// cleans the job and frees the window.
class TCopyErrorsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCopyErrorsForm)
public:
    explicit TCopyErrorsForm(QWidget* parent = nullptr);

    void ShowJob(int jobID);
    TQumoClientDataSet* CDSErrors() const { return FErrors; }

protected:
    bool CanClose() override;

private:
    TQumoClientDataSet* FErrors = nullptr;
    int FJobID = -1;
};

// The dialog of a copy within the institution: the current model, and the
// new code and description (OK only with both).
class TCopyThisModelDialog : public TQumoForm
{
public:
    TCopyThisModelDialog(QWidget* parent, bool periodeModel);

    void SetVan(const QString& code, const QString& omschrijving);
    QLineEdit* ENaarCode() const { return FNaarCode; }
    QLineEdit* ENaarOmschrijving() const { return FNaarOmschrijving; }
    QPushButton* BOK() const { return FOK; }

private:
    void UpdateOK();

    QLineEdit* FVanCode = nullptr;
    QLineEdit* FVanOmschrijving = nullptr;
    QLineEdit* FNaarCode = nullptr;
    QLineEdit* FNaarOmschrijving = nullptr;
    QPushButton* FOK = nullptr;
};

class TCopyThisPeriodeModel : public TCopyThisModelDialog
{
    QUMO_FORM_CLASS(TCopyThisPeriodeModel)
public:
    explicit TCopyThisPeriodeModel(QWidget* parent = nullptr);
};

class TCopyThisVakkenModel : public TCopyThisModelDialog
{
    QUMO_FORM_CLASS(TCopyThisVakkenModel)
public:
    explicit TCopyThisVakkenModel(QWidget* parent = nullptr);
};

namespace Frmcopymodellen {

// The copy of the current row of `modellen` (a period-model list with
// MP_ID, MP_CODE, MP_OMSCHRIJVING) within institution `isID`, started from
// `screen`: the dialog asks the new code and description; problems found
// while preparing open the problem list and the copy goes on. Afterwards the
// list is read again on the new code. False when the user cancelled.
bool CopyThisPeriodeModel(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID);
// The same for a subject model (MV_ID, MV_CODE, MV_OMSCHRIJVING), without a
// preparation.
bool CopyThisVakkenModel(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID);
// The copies themselves, with the texts as typed.
void KopieerPeriodeModelBinnen(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID, const QString& code,
                               const QString& omschrijving);
void KopieerVakkenModelBinnen(TQumoDBForm& screen, TQumoClientDataSet& modellen, int isID, const QString& code,
                              const QString& omschrijving);

} // namespace Frmcopymodellen

// The screens that copy a model from one institution to another.
class TCopyModelForm : public TQumoDBForm
{
public:
    TCopyModelForm(QWidget* parent, int soort);

    TQumoCustomLookupEdit* CBInstellingVanaf() const { return FVanaf; }
    TQumoCustomLookupEdit* CBModel() const { return FModel; }
    TQumoCustomLookupEdit* CBInstellingNaar() const { return FNaar; }
    QLineEdit* ENieuweCode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QPushButton* BStart() const { return FStart; }
    TQumoClientDataSet* CDSModellen() const { return FModellen; }
    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void VanafChanged();
    void BStartClick();
    bool Ingevuld() const;
    void ToonProblemen();

    int FSoort;
    TQumoClientDataSet* FInstellingVanaf = nullptr;
    TQumoClientDataSet* FInstellingNaar = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoCustomLookupEdit* FVanaf = nullptr;
    TQumoCustomLookupEdit* FModel = nullptr;
    TQumoCustomLookupEdit* FNaar = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QPushButton* FStart = nullptr;
    int FJobID = -1;
    QVariant FJobData;
};

class TCopyPeriodeModelForm : public TCopyModelForm
{
    QUMO_FORM_CLASS(TCopyPeriodeModelForm)
public:
    explicit TCopyPeriodeModelForm(QWidget* parent = nullptr);
};

class TCopyVakkenModelForm : public TCopyModelForm
{
    QUMO_FORM_CLASS(TCopyVakkenModelForm)
public:
    explicit TCopyVakkenModelForm(QWidget* parent = nullptr);
};
