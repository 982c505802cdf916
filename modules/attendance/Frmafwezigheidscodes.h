#pragma once
// The absence codes of one institution: which codes the calendars and the
// absence entry of its pupils offer, each tied to an official Zerozu and
// Discimus code, with its colour and priority. Official codes (record type
// "O") keep their code, official codes and marks; only the institution's
// own codes ("U") may go. The institution comes from the list the screen
// opens from (the school structure's choice lists, or the calendars).

#include "widgets/Qumodbform.h"

#include <memory>

class QCheckBox;
class QDate;
class QComboBox;
class QLabel;
class TColorButton;
class TDBControlLink;
class TDataSet;
class TField;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;
class QSpinBox;

class TAfwezigheidscodesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwezigheidscodesForm)
public:
    explicit TAfwezigheidscodesForm(QWidget* parent = nullptr);
    ~TAfwezigheidscodesForm() override;

    // Shown after a change of a code's code, official codes or priority.
    static QString WarningText();
    // The filter of the Discimus codes valid on the date.
    static QString DiscimusFilter(const QDate& date);

    TQumoClientDataSet* CDSAfwCodes = nullptr;
    TQumoParamClientDataset* CDSDiscimus = nullptr;

protected:
    void InitDataModule() override;

private:
    QString RecordType() const;
    void UpdateControls();
    void ToonAlleClick();
    void UpperCase(TField& field);
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void SetDiscimusFilter(bool on);
    void LoadDiscimus();
    void DiscimusChosen(int index);
    void KleurChange();

    TDataSource* DSAfwCodes = nullptr;
    TQumoDBgrid* GAfwCodes = nullptr;
    QCheckBox* CBToonAlle = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBComboBox* CBZerozu = nullptr;
    QComboBox* CBDiscimus = nullptr;
    QLabel* LDiscimus = nullptr;
    TQumoDBCheckBox* CBKalender = nullptr;
    TQumoDBCheckBox* CBLeerling = nullptr;
    TQumoDBCheckBox* CBVerificatieregister = nullptr;
    QSpinBox* SEVoorrang = nullptr;
    TColorButton* BKleur = nullptr;
    TQumoDBCheckFlags* CBActief = nullptr;
    std::unique_ptr<TDBControlLink> FDiscimusLink;
    std::unique_ptr<TDBControlLink> FVoorrangLink;
    std::unique_ptr<TDBControlLink> FKleurLink;
    bool FUppercasing = false;
    bool FGiveWarning = false;
    bool FLoading = false;
};
