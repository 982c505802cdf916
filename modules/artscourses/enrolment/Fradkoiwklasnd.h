#pragma once
// The class page of the new-decree enrolment wizard, step 3: for the
// option whose training and year were chosen, the secretary fills every
// subject the year requires with a class (and the other classes of its
// class group), a subject with teacher and establishment, an exemption, or
// "not followed". Each confirmed choice adds a career line to the option at
// once, each removal takes one away; Next waits until every required
// subject is handled. A full class or capacity asks or warns, never blocks.
// The option's fundability code follows from the choices when the page is
// left. The rules are Dkoiwklasregels.

#include "Dkoiwklasregels.h"
#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDKOLoopbaan;
class TQumoCachedClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOKlasNDFrame : public TDKOInschrijvingNDFrame, public TDKOIWKlasRol
{
public:
    explicit TDKOKlasNDFrame(QWidget* parent = nullptr);
    ~TDKOKlasNDFrame() override;

    // --- the page base's operations
    void InitFrame() override;
    void ResetData() override;
    void LoadData() override;
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void CheckData() override;
    void SaveData() override;
    void ReloadFromServer() override;
    bool SetCapaciteitVisible() override;
    void GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                             int& studierichting, int& cursus) override;

    // --- the class role
    void SetInschrijfDatum(const QDate& datum) override;
    QDate InschrijfDatum() const { return FInschrijfdatum; }
    bool HideKeuzevakken() const { return FHideKeuzevakken; }
    void SetHideKeuzevakken(bool value) { FHideKeuzevakken = value; }

    // --- own operations
    void GetTeVolgenVakken();
    void GetVestigingsPlaatsen();
    void getKlassen();
    void GetLeerkrachten();
    void PrepareLoopbanen();
    void CopyTeVolgenVakken();
    void AddEmptykeuzevak();
    void SetTitel();
    void SetActiveTabsheet();
    void RefilterKLassen();
    void RefilterVakken();
    void RefilterVakkengroepDetails();
    bool CheckVakReedsToegevoegdOK(int ivID);
    bool CheckMaxLeerlingenOK();
    // False when the capacity question was answered No.
    bool AddKlasLoopbaan();
    void AddKlasToCDSLoopbanen();
    void AddKlassenFromKlassengroep();
    void AddVakLKVestLoopbaan();
    void AddVakLkVestToCdsLoopbanen();
    void AddVrijstelling();
    void AddVakToCdsLoopbanen();
    void AddRecordToLoopbanen();
    void InitLB(TDKOLoopbaan* loopbaan);
    void DeleteLoopbaan();
    void ClearLoopbaan();
    void CheckOptieVolledig();
    void CheckVrijstellingSCID();
    void CheckCapaciteit();
    void CalculateNDFinancierbaarheid();
    bool VakInVakkengroep(int ivID);

    // --- the user's actions
    void BBevestigingClick();
    void BVerwijderenClick();
    void BVrijstellingClick();
    void bNietGevolgdClick();
    void bExtraKlasClick();
    void BSchoolClick();
    // The enabled state of the five buttons.
    void UpdateButtons();
    bool BevestigenMogelijk() const;
    bool VrijstellingMogelijk() const;
    bool NietGevolgdMogelijk() const;
    bool ExtraKlasMogelijk() const;
    bool VerwijderenMogelijk() const;
    // The exemption kind chosen in LEVrijstelling: its code, empty for none.
    QString GekozenVrijstellingCode() const;
    // The colour of the "OK" column of a row.
    static Dkoiwklasregels::TOkKleur OkKleur(int dodid, bool heeftOffVak, bool nietGevolgd);

    // --- page state
    QDate FInschrijfdatum;
    int FFilterGraad = -1;
    int FFilterLeerjaar = -1;
    bool FInKlassengroepLoop = false;
    int FSourceKlasID = -1;
    int FSourceKlassengroupID = -1;
    bool FDoNotFilter = false;
    int FKeuzevakVolgorde = 2000;
    int FKeuzeVakDODID = 0;
    bool FSettingTabInCode = false;
    bool FInsertingExtraKlas = false;

    // --- controls
    TQumoDBgrid* DBGTeVolgenVakken = nullptr;
    QPushButton* BBevestiging = nullptr;
    QPushButton* BVerwijderen = nullptr;
    QPushButton* BVrijstelling = nullptr;
    QPushButton* bNietGevolgd = nullptr;
    QPushButton* bExtraKlas = nullptr;
    QLabel* pKeuzetitel = nullptr;
    QLabel* LSelectieBand = nullptr;
    QTabWidget* Pages = nullptr;
    QWidget* TSKlas = nullptr;
    QWidget* TSVakLeerkracht = nullptr;
    QWidget* TSVrijstelling = nullptr;
    TQumoDBgrid* DBGKlassen = nullptr;
    QCheckBox* CBIgnoreOptieFilter = nullptr;
    TQumoLookupEdit* LEFilterVP = nullptr;
    QCheckBox* CBIgnoreLeeftijd = nullptr;
    QCheckBox* cbIgnoreLeertraject = nullptr;
    QCheckBox* cbIgnoreStudierichting = nullptr;
    QLineEdit* ETextFilter = nullptr;
    QCheckBox* cbShowVolleKlassen = nullptr;
    QCheckBox* cbIgnoreSectieFilter = nullptr;
    TQumoLookupEdit* LEVestigingsPlaats = nullptr;
    TQumoDBgrid* DBGLeerkrachten = nullptr;
    QCheckBox* CBNoLeerkracht = nullptr;
    QWidget* PVakken = nullptr;
    TQumoDBgrid* DBGVakken = nullptr;
    QLineEdit* ESearchVak = nullptr;
    TQumoDBgrid* DBGVakkenVrijstelling = nullptr;
    QLineEdit* ESearchVakVrijstelling = nullptr;
    TQumoLookupEdit* LEVrijstelling = nullptr;
    QLineEdit* EREDEN = nullptr;
    QPushButton* BSchool = nullptr;

    // --- datasets
    TQumoClientDataSet* cdsLoopbanen = nullptr;
    TDataSource* DSLoopbanen = nullptr;
    TQumoClientDataSet* CDSTeVolgenVakken = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TDataSource* DSKlassen = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;
    TDataSource* DSVakken = nullptr;
    TQumoClientDataSet* CDSLeerkrachten = nullptr;
    TDataSource* DSLeerkrachten = nullptr;
    TQumoClientDataSet* CDSSelectVestigingsplaats = nullptr;
    TQumoClientDataSet* CDSVakkengroepdetails = nullptr;
    TQumoParamClientDataset* CDSDKVV = nullptr;
    TQumoParamClientDataset* CDSFinancierbaarheid = nullptr;
    TQumoCachedClientDataSet* CDSSelectSchool = nullptr;

private:
    void Bouw();
    void LoopbanenAfterScroll();
    void PagesChange();
    // The row's required-subject data and the choice fields of a line.
    void ChoiceFieldsFromLoopbaan(const TDKOLoopbaan& loopbaan);
    void VulTeVolgenRij();
    int RijInt(const char* veld) const;
    QString RijTekst(const char* veld) const;
    int KlasInt(const char* veld) const;
    // The rows of the selection table, for completeness.
    QList<Dkoiwklasregels::TRijStaat> Rijen() const;
    Dkoiwklasregels::TSelectieRij HuidigeRij() const;
    QList<int> GroepVakken() const;
    int Leeftijd() const;
    int SchooljaarID() const;
    // The default exemption ("1") into the current row.
    void ZetStandaardVrijstelling();
    void NaarVolgendeRij();
    // The row with that number of the selection table becomes current.
    bool LocateRij(int rijNummer);
    // The value of a field of the subject list, whatever its filter shows.
    QVariant VakLookup(const QString& sleutel, const QVariant& waarde, const QString& veld);
    int FRijTeller = 0;
    int FFilterDIVGID = -1;
    Dkoiwklasregels::TKlasFilter FKlasFilter;

    TScreenData FData{this};
};
