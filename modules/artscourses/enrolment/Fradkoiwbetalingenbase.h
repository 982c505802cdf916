#pragma once
// The payments page of both arts-school enrolment wizards: what the pupil
// has to pay for the enrolment the earlier pages built (the official fee
// per the institution's tariff of the school year, the extra amount, the
// domain's extra, the rent of instruments and other amounts with a reason)
// and what he pays at the desk, with the balance still open. The page
// changes only the pupil's amounts and payments in the enrolment model;
// the commit stores them.
//
// The new-decree page (Fradkoiwbetalingennd.h) and the old-decree page
// (Fradkoiwbetalingen.h) are this one page on their decree's page base; the
// old decree adds no other amounts from the training offer, proposes no
// reduction for a second domain, counts the age by calendar years, has no
// UiTPAS button, shows the other amounts in a grid of two columns and saves
// them by their reason's description.
// The rules are Dkoiwbetalingregels; the payment dialogs are
// Dlgdkoiwbetaling.h.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDKOIWbetalingDialog;
class TQumoCachedClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TScreenData;

template <class B>
class TDKOBetalingenBase : public B, public TDKOIWBetalingenRol
{
public:
    explicit TDKOBetalingenBase(bool nieuwDecreet, QWidget* parent = nullptr);
    ~TDKOBetalingenBase() override;

    // --- the page base's operations
    void GetNextCaption(QString& text) override;
    void GetPreviousCaption(QString& text) override;
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void InitFrame() override;
    void LoadData() override;
    void ResetData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- own operations
    void LoadTebetalen();
    void OpenDatasets();
    void BerekenBedragen();
    void CalcBasisBedragen();
    void AddNietOfficieleBedragen();
    void AddExtraBedragAdmGroep();
    void AddAnderBedrag(int redenID, Currency bedrag, bool autoAdded);
    void CalcTebetalen();
    void ReloadBetalingen();
    void SaveTeBetalen();
    void AddTeBetalen(Dkoinschrijving::TTypeBedrag soort, Currency bedrag, int attestID, int redenID);
    void CheckAttestKinderbijslag();
    void CheckJongVolwassene();
    void MaybeFilterReductie() {}
    // Opens the dialog of a payment method (no code: "Andere") and adds the
    // payment it fills.
    using TDialogMaker = std::function<TDKOIWbetalingDialog*(QWidget* parent)>;
    using TDialogInit = std::function<void(TDKOIWbetalingDialog& dialog)>;
    void BedragToevoegen(const QString& code, const TDialogMaker& maak, const TDialogInit& init = {});

    // --- events
    void CBAndereClick();
    void LEReductieChange();
    void EExtraExit(QLineEdit* box);
    void EBetaaldOpChange();
    void BTBAndereToevoegenClick();
    void ADeleteTBAndereExecute();
    void ADeleteExecute();

    // The pupil's age on 31 December as each decree counts it.
    int Leeftijd() const;
    // The sum of the other amounts in the list.
    Currency TotaalAndere() const;
    bool OfficieelVerschuldigd() const;

    // --- state
    Currency inschrijfgeld;
    Currency Tebetalen;
    bool FAllesBetaald = false;
    bool FNeedSchool = false;
    QString LaatsteChequeNr;

    // --- controls
    QCheckBox* CBAndere = nullptr;
    TQumoLookupEdit* ESchool = nullptr;
    QLabel* LSchool = nullptr;
    TQumoLookupEdit* LEReductie = nullptr;
    TQumoLookupEdit* LEVestigingsPlaats = nullptr;
    QLineEdit* ELOfficieel = nullptr;
    QLineEdit* EExtraBedrag = nullptr;
    QLineEdit* EExtraDMW = nullptr;
    QLineEdit* EHuurgeld = nullptr;
    QLineEdit* ETotaalBedragAndere = nullptr;
    QLineEdit* ELTotaal = nullptr;
    QPushButton* BTBAndereToevoegen = nullptr;
    QAction* ADeleteTBAndere = nullptr;
    QPushButton* BVerwijderAndereTB = nullptr;
    TQumoDBgrid* DBGTeBetalenAndere = nullptr;
    // The old page shows the other amounts in a grid of two columns.
    QTableWidget* GTeBetalenTypeAndere = nullptr;
    QTableWidget* GBetalingen = nullptr;
    QLabel* LLNogTeBetalen = nullptr;
    QLabel* LNogTeBetalen = nullptr;
    TQumoDBDateEdit* EBetaaldOp = nullptr;
    QAction* AContant = nullptr;
    QAction* ABancontact = nullptr;
    QAction* AOverschrijving = nullptr;
    QAction* AUitpas = nullptr;
    QAction* AOpleidingscheques = nullptr;
    QAction* ASportCultuurCheques = nullptr;
    QAction* AAndere = nullptr;
    QAction* ADelete = nullptr;

    // --- datasets
    TQumoClientDataSet* CDSInschrijvingsgelden = nullptr;
    TQumoParamClientDataset* CDSreductie = nullptr;
    TQumoParamClientDataset* CDSCalcReductie = nullptr;
    TQumoParamClientDataset* CDSSelectReden = nullptr;
    TDataSource* DSSelectReden = nullptr;
    TQumoParamClientDataset* CDSBetalingswijze = nullptr;
    TDataSource* DSBetalingswijze = nullptr;
    TQumoClientDataSet* CDSSelectVestigingsplaats = nullptr;
    TQumoCachedClientDataSet* CDSSelectSchool = nullptr;
    TQumoClientDataSet* cdsAndereTeBetalen = nullptr;
    TDataSource* DSAndereTeBetalen = nullptr;

protected:
    bool FNieuwDecreet = true;

private:
    void Bouw();
    void MaakAndereLijst();
    void LeegAndereLijst(bool ookHandmatig);
    void ZetAndere(bool andere);
    void ToonAndereLijst();
    void ZetBedrag(QLineEdit* box, Currency bedrag);
    Currency BoxBedrag(const QLineEdit* box) const;
    int ReductieID() const;
    int ReductieStandaard() const;
    QString DomeinCode() const;
    TDKOOptie* HuidigeOptie() const;

    bool FLaden = false;
    std::unique_ptr<TScreenData> FData;
};
