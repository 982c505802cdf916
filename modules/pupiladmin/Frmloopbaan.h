#pragma once
// The career tab of the pupil file ("LL Steekkaart Loopbaan"): the lines of
// the pupil's enrolments, the newest first, each one period in one
// administrative group, class group and subject package with what the
// department counts on it, its history (financing and residence), its
// lesson units and the department's calls of the line.
//
// A line is never typed in the grid: an insert opens the new-career dialog
// (Frmloopbaannieuw.h) and server job 7 makes the line and its first history
// element. Editing and deleting follow the pupil-edit rule of the session
// (AllowLeerlingEdit on the line's institution); the server applies the same
// rule to every write of a career line.
//
// TSearchLoopbaanForm is the same tab under the shared pupil search.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataSource;
class TField;
class TInstellingParamClientDataset;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

class TLoopbaanForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLoopbaanForm)
public:
    static constexpr int JobAanmaakLoopbaan = 7;

    explicit TLoopbaanForm(QWidget* parent = nullptr);
    ~TLoopbaanForm() override;

    TQumoClientDataSet* CDSLoopbaan() const { return FCDSLoopbaan; }
    TDataSource* DSLoopbaan() const { return FDSLoopbaan; }
    TQumoClientDataSet* CDSHistoriek() const { return FCDSHistoriek; }
    TQumoClientDataSet* CDSSelect() const { return FCDSSelect; }
    TQumoClientDataSet* CDSLoopbaanEenheden() const { return FCDSLoopbaanEenheden; }
    QAction* Action(const QString& objectName) const;

    // The financing codes the history list leaves out ("11", "13", "99").
    const QStringList& FinancierbaarheidFilter() const { return FFinancierbaarheidFilter; }
    // The filter of the history's financing list.
    QString HistoriekFinancieringFilter() const;
    // The school year the new-career dialog and job 7 make lines in; tests
    // answer the dialog here instead of the user.
    std::function<int(TQumoForm& dialog)> ShowDialog;
    // The record description of the current line.
    QString RecordDescriptionText(TDataSet& dataSet) const;

    // Opens the history of the current line (the page "Historiekelementen").
    void OpenHistoriek();
    // "&Ophalen" and "&Verwerken" of the page "Leseenheden".
    void Ophalen();
    void Verwerken();
    bool LesEenhedenGeladen() const { return FLesEenhedenGeladen; }
    // The manual department calls: the call type and the Discimus id.
    void ManueleCall(int callType, qint64 discimusID);
    TMakeWebservicecallDatamodule* WebserviceCallModule() const { return FWSC; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildActions();
    void BuildControls();
    void BindFields(TDataSet& dataSet);
    void RowChanged();
    void UpdateActions();
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void BeforeInsert();
    void NieuweLoopbaan();
    void DatumChanged(TField& field);
    void AdmGroepChanged();
    void GraadEnLeerjaar();
    void Anderstaligen();
    void AnderstaligeChanged(TField& field);
    void Financiering();
    void HistoriekBeforePost(TDataSet& dataSet);
    void HistoriekBeforeDelete(TDataSet& dataSet);
    void InstellingsLijsten(bool forceer);
    void ToonPaginas();
    bool CheckEdit();
    bool DiscimusToegelaten() const;
    void Communicatie();
    void Raadpleeg(const QString& caption, int taak, bool verversen);
    QString CodeVan(TQumoParamClientDataset* lijst, const char* field) const;
    int Hoofdstructuur() const;
    bool VanafDatum(int jaar, int maand, int dag) const;
    bool IsFirstHistoriek() const;
    void SelectieOpbouwen();
    void EenheidFilter();

    TQumoClientDataSet* FCDSLoopbaan = nullptr;
    TDataSource* FDSLoopbaan = nullptr;
    TQumoClientDataSet* FCDSADMGROEP = nullptr;
    TQumoClientDataSet* FCDSSchool = nullptr;
    TQumoClientDataSet* FCDSInternaat = nullptr;
    TQumoClientDataSet* FCDSNietDiscimusSchool = nullptr;
    TQumoClientDataSet* FCDSHistoriek = nullptr;
    TDataSource* FDSHistoriek = nullptr;
    TQumoClientDataSet* FCDSKlasPartities = nullptr;
    TQumoClientDataSet* FCDSKlasLesEenheden = nullptr;
    TQumoClientDataSet* FCDSLoopbaanEenheden = nullptr;
    TQumoClientDataSet* FCDSSelect = nullptr;
    TDataSource* FDSSelect = nullptr;
    TQumoParamClientDataset* FLijstGraad = nullptr;
    TQumoParamClientDataset* FLijstOnderwijsvorm = nullptr;
    TQumoParamClientDataset* FLijstSoortSchooljaar = nullptr;
    TQumoParamClientDataset* FLijstLevensbeschouwing = nullptr;
    TQumoParamClientDataset* FLijstHistFinanciering = nullptr;
    TInstellingParamClientDataset* FLijstRegime = nullptr;
    TInstellingParamClientDataset* FLijstMiddag = nullptr;
    TMakeWebservicecallDatamodule* FWSC = nullptr;

    QStringList FFinancierbaarheidFilter;
    QDate FBeginDatumFING = QDate(2016, 9, 1);
    int FParamISID = -1;
    bool FContinuousParams = false;
    bool FChangingAnderstalige = false;
    bool FbCanShowDiscimus = false;
    bool FLesEenhedenGeladen = false;
    bool FBezig = false;
    QString FFinancieringType;
    TDataSource* FMasterSource = nullptr;
    TField* FMasterSCID = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;

    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBgrid* FGridHistoriek = nullptr;
    TQumoDBgrid* FGridSelect = nullptr;
    QLabel* FLLaatste = nullptr;
    QLabel* FLSchool = nullptr;
    QLabel* FLFinGON = nullptr;
    TQumoLookupEdit* FEAdmGroep = nullptr;
    TQumoParamLookupCombo* FCBGraad = nullptr;
    TQumoParamLookupCombo* FCBLeerjaar = nullptr;
    TQumoParamLookupCombo* FCBLeerjaarInGraad = nullptr;
    TQumoParamLookupCombo* FCBToelatingOpleiding = nullptr;
    TQumoParamLookupCombo* FCBFinBasis = nullptr;
    TQumoParamLookupCombo* FCBFinSecundair = nullptr;
    TQumoParamLookupCombo* FCBHistFinanciering = nullptr;
    TQumoParamLookupCombo* FCBRondtrekkend = nullptr;
    TQumoParamLookupCombo* FCBLevensbeschouwingBasis = nullptr;
    TQumoParamLookupCombo* FCBLevensbeschouwingSecundair = nullptr;
    TQumoDBCheckBox* FCBAnderstaligBasis = nullptr;
    TQumoDBCheckBox* FCBGewezenAnderstalig = nullptr;
    TQumoDBCheckBox* FCBAnderstaligSecundair = nullptr;
    TQumoDBCheckBox* FCBToelatingAfwijking = nullptr;
    TQumoDBCheckFlags* FCBAfsprakenkader = nullptr;
    TQumoDBDateEdit* FEHistGeldigVan = nullptr;
    QComboBox* FCBLesEenheid = nullptr;
    QPushButton* FBOphalen = nullptr;
    QCheckBox* FCBNietDiscimus = nullptr;
    QList<QAction*> FActions;
};

class TSearchLoopbaanForm : public TLoopbaanForm
{
    QUMO_FORM_CLASS(TSearchLoopbaanForm)
public:
    explicit TSearchLoopbaanForm(QWidget* parent = nullptr);
};
