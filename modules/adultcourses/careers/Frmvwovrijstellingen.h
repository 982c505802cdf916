#pragma once
// The exemptions of an adult-education participant.
//
// "VWO: Vrijstellingen" (tab "Vrijstellingen") keeps the exemptions of an
// adult-education participant. For a module variant the participant is
// exempted on a date, for a reason and on a legal ground, within one of his
// organised training variants, optionally reported to Davinci. The screen
// works in the participant's current school enrolment (IU_ID of the
// participant list above it): exemptions of his other school enrolments
// are shown but not changed (the server refuses that too). Choosing
// several module variants while inserting posts one exemption for each.
// Prints: the list of the participant's exemptions and the letter that
// confirms them, signed by the institution's certificate signer.

#include "Dlgstudiebewijsondertekenaar.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TField;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoLookupEdit;
class TVWOParamsClientDataset;
class TVWOSelectModuleVariantForm;

class TVWOVrijstellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOVrijstellingenForm)
public:
    explicit TVWOVrijstellingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVrijstellingen() const { return FVrijstellingen; }
    TQumoClientDataSet* CDSOpleidingsVarianten() const { return FVarianten; }
    TQumoClientDataSet* CDSLabels() const;
    QToolButton* BModule() const { return FBModule; }
    QAction* ActDavinciCommunicatie() const { return FDavinciCommunicatie; }
    QAction* ActRaadpleegDavinci() const { return FRaadpleegDavinci; }
    QToolButton* BVernieuwen() const { return FBVernieuwen; }
    TQumoDBEdit* EDReden() const { return FReden; }
    TQumoDBCheckFlags* CBDossier() const { return FDossier; }
    TQumoDBCheckFlags* CBDavinci() const { return FDavinci; }
    TQumoLookupEdit* LUOpleidingsVariant() const { return FOpleidingsVariant; }
    QLabel* LabelVrijVeld(int n) const { return FLabelVeld[n - 1]; }
    QLabel* LabelVrijParam(int n) const { return FLabelParam[n - 1]; }

    // Reloads the free parameters' lists on every change of institution of
    // the list above, not only the first time.
    bool ContinuousParams() const { return FContinuousParams; }
    void SetContinuousParams(bool on) { FContinuousParams = on; }

    // Whether the current exemption belongs to the school enrolment the
    // screen works in.
    bool EigenVrijstelling() const;
    void KiesModuleVariant();
    void DavinciCommunicatie();
    void RaadpleegDavinci();
    void Vernieuwen();
    // The INSZ the Davinci consult takes.
    QString Insz() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BindVelden(TDataSet& ds);
    void VrijstellingBeforePost(TDataSet& ds);
    void LaadParams();
    void ToonLabels();
    void PasBewerkenAan();
    void ZetModule(TDataSet& ds, int vmvID, const TVWOSelectModuleVariantForm& dialoog);
    int MasterID(TField* field) const;

    TQumoClientDataSet* FVrijstellingen = nullptr;
    TDataSource* FDSVrijstellingen = nullptr;
    TQumoClientDataSet* FVarianten = nullptr;
    TVWOParamsClientDataset* FGronden = nullptr;
    TVWOParamsClientDataset* FTalen = nullptr;
    TInstellingParamClientDataset* FParams[5] = {};
    TInstellingParamClientDataset* FLabels = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    TField* FIUID = nullptr;
    TField* FLLID = nullptr;
    TField* FRijksregister = nullptr;
    TField* FBisnummer = nullptr;
    int FGeladenIS = -1;
    bool FContinuousParams = false;

    QToolButton* FBModule = nullptr;
    QToolButton* FBVernieuwen = nullptr;
    QAction* FDavinciCommunicatie = nullptr;
    QAction* FRaadpleegDavinci = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    TQumoDBEdit* FReden = nullptr;
    TQumoDBEdit* FModuleCode = nullptr;
    TQumoLookupEdit* FGrond = nullptr;
    TQumoLookupEdit* FOpleidingsVariant = nullptr;
    TQumoLookupEdit* FTaal = nullptr;
    TQumoDBEdit* FInstelling = nullptr;
    TQumoDBCheckFlags* FDossier = nullptr;
    TQumoDBCheckFlags* FDavinci = nullptr;
    QLabel* FLabelVeld[2] = {};
    QLabel* FLabelParam[5] = {};
    TQumoDBEdit* FVrijVeld[2] = {};
    TQumoLookupEdit* FVrijParam[5] = {};
    TStudiebewijsOndertekenaar FOndertekenaar;
    QString FRapport;
};
