#pragma once
// The HVN screens of adult education: the registrations, the placements
// and the enrolments the outside HVN registration system passed to the
// school of the institution chosen in the auxiliary institution list (the
// master browser). From each list "Schrijf in" gathers every row of the
// applicant into one THVNRecord (Vwohvnaanmeldingen.h) and opens the
// enrolment wizard prefilled with it; once the wizard has enrolled him the
// list is read again and the wizard's job 347 cleaned. A refusal, its
// cancelling and a new placement status go to HVN as job 333, one per
// module; "Raadpleeg uniek persoon" puts the last Davinci consultation of
// the person back in the queue (job 346); "Verwijder" removes an enrolment
// (job 427); a double click shows the row's Davinci calls.
//
// The registrations and placements screens select before they fetch:
// "&Ophalen" locks the selection and reads the list, "&Leeg maken" closes it
// again; shown, they fetch the last 12 weeks up to the server's date at
// once. The enrolments screen reads its list when it shows. After a login
// the enrolments screen opens by itself when the preference asks for it and
// the preferred institution has enrolments (RegisterLoginEvent).

#include "types/Admtypescodes.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

#include <memory>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QVBoxLayout;
class TCustomQumoConnection;
class TFormManager;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

namespace Frmvwohvnschermen {

inline constexpr const char* LoginEventName = "HVN Inschrijvingen";

// The enrolments HVN reports for the school of the institution ("Aantal"
// of "DSPSelectHVNAantalInschrijvingen"); 0 for no institution (0 or less)
// and whenever counting fails.
int AantalInschrijvingen(const std::shared_ptr<TCustomQumoConnection>& connection, int instellingID);
// What the login event does: with the preference on and enrolments for the
// preferred institution, the enrolments screen opens in the main window.
void OnLogin();
// Registers the login event "HVN Inschrijvingen" of the module.
void RegisterLoginEvent(TFormManager& manager, const QString& module);

} // namespace Frmvwohvnschermen

// What the three lists share; each screen says which it is.
class TVWOHVNBasisForm : public TQumoDBForm
{
public:
    enum class TSoort { Aanmeldingen, Plaatsingen, Inschrijvingen };

    TVWOHVNBasisForm(QWidget* parent, TSoort soort);
    // Owns: the wizard this screen opened, closed with it (it works on this
    // screen's job id).
    ~TVWOHVNBasisForm() override;

    TSoort Soort() const { return FSoort; }
    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TDataSource* DSLijst() const { return FDSLijst; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TQumoClientDataSet* CDSFiche() const { return FFiche; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QPushButton* BSchrijfIn() const { return FSchrijfIn; }
    QPushButton* BRaadpleegUP() const { return FRaadpleegUP; }
    QPushButton* BOphalen() const { return FOphalen; }

    // --- the state the steps share
    int FISID = -1;
    int FSCID = -1;
    QString FISNR;
    QDate ServerDatum;
    int IJobID = 0;
    THVNRecord FHVNRecord;
    // The job data of the last job 333.
    QVariant jd;
    QPointer<TQumoForm> TheWizardForm;
    QPointer<TQumoForm> TheWizardInstellingForm;

    // The steps, as their buttons run them.
    void Ophalen();
    void Leegmaken();
    void OphalenClick();
    // Steps 2 and 3: the applicant's rows into FHVNRecord.
    void VerzamelRijen();
    void VulRecord();
    void SchrijfIn();
    void RaadpleegUniekPersoon();
    void DavinciCommunicatie();
    // Reads the list again with the parameters it has.
    void Heropen();
    virtual void UpdateControls();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

    // The list's parameters before a fetch; the enrolments screen has none
    // but the school.
    virtual void ZetParameters() {}
    // Whether the selection asks for new rows (the actions that send to HVN
    // and enrol need it).
    virtual bool Nieuw() const { return true; }
    virtual void ZetSelectieActief(bool actief);
    bool HeeftRijen() const;
    bool HeeftNaam() const;
    // Job 333 for every module of FHVNRecord, in order; a failure names the
    // modules sent and those not sent, and the list shows what HVN has now.
    void VerstuurStatus(int actie, int keuze, const QDate& datum);
    // The institution and school of the master browser (or the preferred
    // institution without one): "Kon de instelling niet bepalen" when none.
    void BepaalInstelling();
    // The ordinary date range: 12 weeks before the server's date to it.
    void ZetStandaardPeriode(TQumoDBDateEdit* van, TQumoDBDateEdit* tot);

    QVBoxLayout* FLayout = nullptr;
    QHBoxLayout* FKnoppen = nullptr;
    QGroupBox* FSelectie = nullptr;
    QPushButton* FOphalen = nullptr;
    QLineEdit* FINSZ = nullptr;

private:
    void StartWizard();
    void MaakLinkKnoppen();

    TSoort FSoort;
    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FFiche = nullptr;
    TQumoClientDataSet* FUPCall = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FSchrijfIn = nullptr;
    QPushButton* FRaadpleegUP = nullptr;
    QHBoxLayout* FLinkKnoppen = nullptr;
    bool FGetoond = false;
};

class TVWOHVNAanmeldingenForm : public TVWOHVNBasisForm
{
    QUMO_FORM_CLASS(TVWOHVNAanmeldingenForm)
public:
    explicit TVWOHVNAanmeldingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWeigeringTypes() const { return FTypes; }
    TQumoDBDateEdit* DEVan() const { return FVan; }
    TQumoDBDateEdit* DETot() const { return FTot; }
    QRadioButton* RBNieuw() const { return FNieuw; }
    QRadioButton* RBGeweigerd() const { return FGeweigerd; }
    QRadioButton* RBOmgezet() const { return FOmgezet; }
    QCheckBox* CBCentrum() const { return FCentrum; }
    QLineEdit* EINSZ() const { return FINSZ; }
    QPushButton* BVerstuurWeigering() const { return FVerstuur; }
    QPushButton* BAnnuleerWeigering() const { return FAnnuleer; }

    // The choices of the last refusal dialog.
    int FType = -1;
    QDate FConclusieDatum;

    void VerstuurPlaatsingsweigering();
    void AnnuleerPlaatsingsweigering();
    void UpdateControls() override;

protected:
    void ZetParameters() override;
    bool Nieuw() const override;
    void ZetSelectieActief(bool actief) override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FTypes = nullptr;
    TDataSource* FDSTypes = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QRadioButton* FNieuw = nullptr;
    QRadioButton* FGeweigerd = nullptr;
    QRadioButton* FOmgezet = nullptr;
    QCheckBox* FCentrum = nullptr;
    QPushButton* FVerstuur = nullptr;
    QPushButton* FAnnuleer = nullptr;
    bool FPeriodeGezet = false;
};

class TVWOHVNPlaatsingenForm : public TVWOHVNBasisForm
{
    QUMO_FORM_CLASS(TVWOHVNPlaatsingenForm)
public:
    explicit TVWOHVNPlaatsingenForm(QWidget* parent = nullptr);

    // The statuses of the selection (without "INGESCHREVEN") and those the
    // status dialog offers ("TOEGEWEZEN", "NT_TOEGEWEZEN", "NT_INGESCHREVEN").
    TQumoClientDataSet* CDSStatussen() const { return FStatussen; }
    TQumoClientDataSet* CDSDialoogStatussen() const { return FDialoogStatussen; }
    TQumoDBDateEdit* DEVan() const { return FVan; }
    TQumoDBDateEdit* DETot() const { return FTot; }
    QRadioButton* RBNieuw() const { return FNieuw; }
    QRadioButton* RBOmgezet() const { return FOmgezet; }
    TQumoCustomLookupEdit* LUStatus() const { return FStatus; }
    QLineEdit* EINSZ() const { return FINSZ; }
    QPushButton* BWijzigStatus() const { return FWijzig; }

    // The choices of the last status dialog.
    int FPlaatsingsStatus = -1;
    QDate FToewijzingsDatum;

    void WijzigPlaatsingsstatus();
    void UpdateControls() override;

protected:
    void InitDataModule() override;
    void ZetParameters() override;
    bool Nieuw() const override;
    void ZetSelectieActief(bool actief) override;
    void showEvent(QShowEvent* event) override;

private:
    TQumoClientDataSet* FStatussen = nullptr;
    TQumoClientDataSet* FDialoogStatussen = nullptr;
    TDataSource* FDSDialoogStatussen = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QRadioButton* FNieuw = nullptr;
    QRadioButton* FOmgezet = nullptr;
    TQumoCustomLookupEdit* FStatus = nullptr;
    QPushButton* FWijzig = nullptr;
    bool FPeriodeGezet = false;
};

class TVWOHVNInschrijvingenForm : public TVWOHVNBasisForm
{
    QUMO_FORM_CLASS(TVWOHVNInschrijvingenForm)
public:
    explicit TVWOHVNInschrijvingenForm(QWidget* parent = nullptr);

    QPushButton* BVerwijder() const { return FVerwijder; }
    // Job 427 for the current row, then the list again.
    void Verwijder();
    void UpdateControls() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* FVerwijder = nullptr;
};
