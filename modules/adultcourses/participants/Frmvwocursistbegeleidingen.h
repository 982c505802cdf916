#pragma once
// A participant's guidance records in one institution and the dated
// interventions of each. The guidance screen is a tab of the participant
// lists (its master chain gives IS_ID, LL_ID and the participant's name);
// its link "Interventies" opens the intervention screen on the current
// guidance record.
//
// Both screens name their creator ("Aangemaakt door: ", "QUMOSOFT" for the
// system, user 0) and, when another user changed the record, the changer
// with the date; the free fields and flags take their captions from the
// screen's code tables (free fields VBVVC / VIVVC, flags VBFVC / VIFVC).
// The guidance screen keeps the privacy choice of bits 16, 32 and 64 of
// VBG_FLAGS, shown only on the city's database (custom work mtVendal).
// Which guidance and interventions a user reads and writes, the server
// decides from the guidance type's role masks.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QShowEvent;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBMemo;
class TQumoParamClientDataset;

// What the two screens share: the creator and changer lines and the
// captions of the free fields and flags.
namespace Vwobegeleiding {

// "Aangemaakt door: " with the creator's full name, or "QUMOSOFT" for user 0.
QString AangemaaktDoor(int aangemaaktDoor, const QString& naamVolledig);
// "Veranderd door: <name> op dd/mm/yyyy" when the changer is not the
// creator; empty otherwise.
QString VeranderdDoor(int aangemaaktDoor, int veranderdDoor, const QString& naamVolledig, double op);

} // namespace Vwobegeleiding

// The free-field and flag captions of a screen with the labels LEVRIJVELD1
// to 3, LPEVRIJPARM1 to 3 and LA_LLVP1 to 3 and the boxes "Vlag &1" to 3.
class TVWOVrijeVeldenPagina
{
public:
    // The labels in the order they are searched, the flag boxes by bit.
    QList<QLabel*> Labels;
    QList<TQumoDBCheckFlags*> Vlaggen;

    // Gives each label named by a row of `velden` its description (an
    // error box for a row without label) and each flag box named by a row
    // of `vlaggen` its description.
    void SetCaptions(TDataSet& velden, TDataSet& vlaggen) const;
};

class TVWOCursistBegeleidingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistBegeleidingenForm)
public:
    explicit TVWOCursistBegeleidingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBegeleidingen() const { return FCDS; }
    TDataSource* DSBegeleidingen() const { return FDS; }
    TQumoClientDataSet* CDSOpleidingsGebieden() const { return FGebieden; }
    QComboBox* Privacy() const { return FPrivacy; }
    QLabel* InterventieInfo() const { return FInterventieInfo; }
    QLabel* AangemaaktLabel() const { return FAangemaakt; }
    QLabel* VeranderdLabel() const { return FVeranderd; }
    TQumoDBMemo* Opmerking() const { return FOpmerking; }
    const TVWOVrijeVeldenPagina& VrijeVelden() const { return FPagina; }

    // Reads the captions of the free fields and flags again.
    void VernieuwBenamingen();
    // The privacy shown now (item 0 "onzichtbaar" ... 2 "gedeeld", -1 none).
    int PrivacyItem() const;
    // A user's choice of a privacy item.
    void KiesPrivacy(int item);

protected:
    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void ToonPrivacy();
    void ToonInterventies();
    void SetCaptions();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoClientDataSet* FAlleGebieden = nullptr;
    TQumoClientDataSet* FInterventies = nullptr;
    TQumoParamClientDataset* FStatus = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    TDataSource* FISDS = nullptr;
    TDataSource* FLLDS = nullptr;
    QComboBox* FPrivacy = nullptr;
    QLabel* FPrivacyLabel = nullptr;
    TQumoDBMemo* FOpmerking = nullptr;
    QLabel* FAangemaakt = nullptr;
    QLabel* FVeranderd = nullptr;
    QLabel* FInterventieInfo = nullptr;
    TVWOVrijeVeldenPagina FPagina;
    bool FToonPrivacy = false;
    bool FPrivacyZetten = false;
};

class TVWOCursistInterventiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistInterventiesForm)
public:
    explicit TVWOCursistInterventiesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInterventies() const { return FCDS; }
    QLabel* AangemaaktLabel() const { return FAangemaakt; }
    QLabel* VeranderdLabel() const { return FVeranderd; }
    const TVWOVrijeVeldenPagina& VrijeVelden() const { return FPagina; }
    void VernieuwBenamingen();

protected:
    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void ToonRegels();
    void SetCaptions();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoParamClientDataset* FType = nullptr;
    TQumoParamClientDataset* FStatus = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QLabel* FAangemaakt = nullptr;
    QLabel* FVeranderd = nullptr;
    TVWOVrijeVeldenPagina FPagina;
};
