#pragma once
// The PERS wizard: it collects the institution, the staff member, the
// mandated person, the validity date and the few details a form type needs,
// reserves the new form's id and lets the type's server job make the form;
// the new form then opens in the screen of its type, or a message says it
// was made. "Pers 16tris" makes a certificate of absence (a Pers 16) for
// every staff member concerned with job 81, one job id for the run, then
// prints them ("pers16tris", "CERTIMED") and mails them to the staff
// members. The rules (the types, the job data, when "&Aanmaken" may be
// pressed) are in Perswizard.
//
// Callers (the PERS overviews) set ISID or PSID after the form manager made
// the screen, which fixes that choice, and OnNewPers, raised after every
// form made; PersID() is then the new form's id.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoMassMailer;
class TQumoParamClientDataset;
namespace Perswizard {
struct TDetails;
struct TKop;
}

class TPersWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersWizardForm)
public:
    explicit TPersWizardForm(QWidget* parent = nullptr);
    ~TPersWizardForm() override;

    // The chosen institution, staff member, mandated person and service
    // interruption (-1 none); setting one fixes it.
    qint64 ISID() const { return FISID; }
    void SetISID(qint64 id);
    qint64 PSID() const { return FPSID; }
    void SetPSID(qint64 id);
    qint64 CPID() const { return FCPID; }
    void SetCPID(qint64 id);
    qint64 DOID() const { return FDOID; }
    void SetDOID(qint64 id);
    // The type chosen in the combo (its ordinal; -1 none).
    int TypePers() const;
    void SetTypePers(int ordinal);
    std::function<void(TPersWizardForm& sender)> OnNewPers;
    const std::function<void(TPersWizardForm& sender)>& GetOnNewPers() const { return OnNewPers; }

    // "&Aanmaken": makes a form of the chosen type.
    void BAanmakenClick();
    // Whether "&Aanmaken" may be pressed now (also sets the button).
    bool UpdateAanmaken();

    // The id of the last form made, the job data sent for it and the job
    // of the current Pers 16tris run (-1 none).
    qint64 PersID() const { return FPersID; }
    const QVariantList& Arg() const { return FArg; }
    int JobID() const { return FJobID; }
    qint64 HoofdStructuur() const { return FHoofdStructuur; }
    TQumoMassMailer& Mailer() { return *FMailer; }

    // Datasets.
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TDataSource* DSInstellingen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSGemandateerde = nullptr;
    TQumoClientDataSet* CDSHoofdstructuur = nullptr;
    TQumoParamClientDataset* CDSAdmToestand = nullptr;
    TQumoParamClientDataset* CDSCyclus = nullptr;
    TQumoClientDataSet* CDSVervanger = nullptr;
    TQumoClientDataSet* CDSAmbt = nullptr;
    TQumoClientDataSet* CDSOffVak = nullptr;
    TQumoClientDataSet* CDSSelectPers16Tris = nullptr;
    TQumoClientDataSet* CDSPersID = nullptr;
    TDataSource* DSPersID = nullptr;
    // The forms of the Pers 16tris run as the two prints read them.
    TQumoClientDataSet* CDSPers16Tris = nullptr;

    // The top panel and the buttons.
    TQumoLookupEdit* LUInstelling = nullptr;
    QLabel* LPersoneel = nullptr;
    TQumoLookupEdit* LUPersoneel = nullptr;
    TQumoLookupEdit* LUGemandateerde = nullptr;
    QComboBox* CBType = nullptr;
    TQumoDBDateEdit* EDGeldigheid = nullptr;
    QStackedWidget* PCTypes = nullptr;
    QPushButton* BAfsluiten = nullptr;
    QPushButton* BAanmaken = nullptr;
    QCheckBox* CBShowDocs = nullptr;

    // Pers 2
    TQumoDBDateEdit* EDDatumVorige = nullptr;
    QLineEdit* EDWeken = nullptr;
    QCheckBox* CBGeenOpdrachtlijn = nullptr;
    TQumoLookupEdit* LUHoofdstructuur2 = nullptr;
    QCheckBox* CBVermeldAdmGroep2 = nullptr;
    QCheckBox* CBVermeldEenheid2 = nullptr;
    // Pers 3
    TQumoDBDateEdit* EDEinddatum = nullptr;
    TQumoLookupEdit* LUAdmToestand3 = nullptr;
    // Pers 4
    TQumoDBDateEdit* EDBeginPeriode4 = nullptr;
    TQumoDBDateEdit* EDEindPeriode4 = nullptr;
    TQumoDBDateEdit* EDVorigePeriode = nullptr;
    QLineEdit* EDTotaalVorige = nullptr;
    QCheckBox* CBGeenDetail4 = nullptr;
    // Pers 5
    TQumoLookupEdit* LUVervanging1 = nullptr;
    TQumoLookupEdit* LUVervanging2 = nullptr;
    QCheckBox* CBDetailsOverslaan = nullptr;
    TQumoLookupEdit* LUATO = nullptr;
    TQumoLookupEdit* LUHoofdstructuur5 = nullptr;
    QCheckBox* CBVermeldAdmGroep5 = nullptr;
    QCheckBox* CBVermeldEenheid5 = nullptr;
    // Pers 6: the boxes in the order of Perswizard::Wijzigingen.
    QList<QCheckBox*> CBWijzigingen;
    TQumoLookupEdit* LUAdmToestand6 = nullptr;
    // Pers 7, 8, 12
    QCheckBox* CBGeenDetails7 = nullptr;
    QCheckBox* CBGeenDetails8 = nullptr;
    QCheckBox* CBGeenDetails12 = nullptr;
    // Pers 9 and 10
    QCheckBox* CBGeenDetails9 = nullptr;
    TQumoDBDateEdit* EDOrigineel9 = nullptr;
    TQumoLookupEdit* LUAmbt9 = nullptr;
    TQumoLookupEdit* LUVak9 = nullptr;
    QCheckBox* CBGeenDetails10 = nullptr;
    TQumoDBDateEdit* EDOrigineel10 = nullptr;
    TQumoLookupEdit* LUAmbt10 = nullptr;
    TQumoLookupEdit* LUVak10 = nullptr;
    // Pers 13 and 14
    QCheckBox* CBGeenDetails13 = nullptr;
    TQumoLookupEdit* LUAmbt13 = nullptr;
    QCheckBox* CBGeenDetails14 = nullptr;
    TQumoLookupEdit* LUAmbt14 = nullptr;
    // Pers 16tris
    QLabel* LAantalPers16 = nullptr;
    QLabel* LTeller = nullptr;
    QCheckBox* CBPers16Afdrukken = nullptr;
    QCheckBox* CBCertimedAfdrukken = nullptr;
    QCheckBox* CBTweedeBlad = nullptr;
    QCheckBox* CBPers16Mailen = nullptr;
    QCheckBox* CBCertimedMailen = nullptr;
    QLabel* LVersturen = nullptr;
    QProgressBar* PBVersturen = nullptr;
    // Pers 18
    TQumoDBDateEdit* EDBeginPeriode18 = nullptr;
    QCheckBox* CBGeenDetail18 = nullptr;
    // Pers 19bis
    QCheckBox* CBGeenDetails19bis = nullptr;
    TQumoDBDateEdit* EDOpdrachtenVanaf = nullptr;

protected:
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void BuildPages();
    QWidget* NewPage(int ordinal);
    void Reset();
    void LocateInstelling();
    void InstellingChanged();
    void PersoneelChanged();
    void GemandateerdeChanged();
    void GeldigheidChanged();
    void TypeChanged();
    void ReloadPersoneel();
    void ReloadGemandateerde();
    void ReloadVervangers();
    void ReloadHoofdstructuur();
    void HoofdstructuurChanged(TQumoLookupEdit* lookup, QCheckBox* admGroep, QCheckBox* eenheid);
    void DetailsOverslaanChanged();
    void GeenDetail18Changed();
    Perswizard::TDetails Details() const;
    Perswizard::TKop Kop();
    qint64 NieuwPersID();
    void MaakPers16tris();
    void Mailen();
    void OpenPers();
    bool IsPers16trisRapport(const QString& reportName) const;

    qint64 FISID = -1;
    qint64 FPSID = -1;
    qint64 FCPID = -1;
    qint64 FDOID = -1;
    bool FDisableIS = false;
    bool FDisablePS = false;
    bool FDisableCP = false;
    bool FDisableDO = false;
    qint64 FHoofdStructuur = -1;
    qint64 FDOCode = -1;
    qint64 FOntSlagID = -1;
    int FJobID = -1;
    qint64 FPersID = -1;
    QVariantList FArg;
    // The staff member whose mail is being made (-1: the prints take all).
    qint64 FMailPSID = -1;
    bool FOpening = true;
    std::unique_ptr<TQumoMassMailer> FMailer;
};
