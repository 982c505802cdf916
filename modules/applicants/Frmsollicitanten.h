#pragma once
// The governing bodies whose applicants the secretaries keep, and the file
// of one applicant: the person (a staff record with a provisional register
// number while he is not in service), his addresses, his applications in
// the governing body's rounds and his documents, filled from his identity
// card when he is new.
//
// A person counts as in service when his register number does not begin
// with "0": his data and addresses are the staff file's then, and only his
// applications are kept here (the server refuses the rest as well).

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QPointer>

class QAction;
class QCheckBox;
class QPushButton;
class QTabWidget;
class TDocumentsFrame;
class TField;
class TKasten;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TSelectGemeenteFrame;

class TSollicitantenBrowseIMForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSollicitantenBrowseIMForm)
public:
    explicit TSollicitantenBrowseIMForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSIMOverzicht() const { return FIM; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FIM = nullptr;
};

class TSollicitantenFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSollicitantenFicheForm)
public:
    explicit TSollicitantenFicheForm(QWidget* parent = nullptr);
    ~TSollicitantenFicheForm() override;

    // The pages, in their order.
    enum TPagina { tsPersoon, tsContact, tsSollicitatie, tsDocumenten };

    // The search asks for a new applicant with what was typed there; the
    // empty date (30/12/1899) or none leaves the birth date empty.
    void SetNieuweSollicitant(const QString& naam, const QString& voornaam, const QDate& geboorteDatum);
    // The application to show (the selection list's current one); -1 none.
    void ToonSollicitatie(int wlID);

    TQumoClientDataSet* CDSPersoon() const { return FPersoon; }
    TQumoClientDataSet* CDSAdressen() const { return FAdressen; }
    TQumoClientDataSet* CDSSollicitaties() const { return FSollicitaties; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    QTabWidget* Paginas() const { return FPaginas; }
    TSelectGemeenteFrame* GemeenteKeuze() const { return FGemeente; }
    TDocumentsFrame* Documenten() const { return FDocumenten; }
    bool NietInDienst() const { return FNietInDienst; }
    bool NieuwePersoon() const { return FNieuwePersoon; }

    // "In dienst nemen": the dialog, then the new service relation.
    void InDienstNemen();
    // Makes the service relation of the person in the school from the date;
    // raises when he has one there already.
    void MaakDienstverband(int scID, const QDate& vanaf);
    // The card-reader button.
    void KaartLezen();
    // "Benamingen vrije optievlaggen ophalen".
    void RefreshCaptions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MaakPersoonPagina();
    QWidget* MaakContactPagina();
    QWidget* MaakSollicitatiePagina();
    void PersoonGeopend();
    void PersoonAfterInsert(TDataSet& dataSet);
    void PersoonBeforePost(TDataSet& dataSet);
    void PersoonAfterPost();
    void PersoonAfterCancel();
    void OpenDetails();
    void SluitDetails();
    void NieuweSollicitatie(TDataSet& dataSet);
    void AdresAfterInsert(TDataSet& dataSet);
    void GeboortedatumGewijzigd();
    void PaginaGewijzigd(int index);
    void ApplyCaptions();
    void UpdateActies();
    void LaadDocumenten();
    int IMID() const;
    qint64 DefaultParm(const char* type);
    qint64 ParmVanCode(const char* type, const QString& code);
    // The GM_ID of a sub-municipality in a list, without regard to case; 0
    // when it is not there.
    static qint64 ZoekDeelgemeente(TDataSet& lijst, const QString& naam);
    qint64 KiesDeelgemeente(TQumoClientDataSet* rijen, const QString& titel);
    qint64 Geboorteplaats(const QString& plaats);
    qint64 AdresGemeente(const QString& gemeente, const QString& postnummer);
    bool HeeftPersoon() const;
    qint64 OnbekendeGemeente() const;
    static void ZetGemeente(TField* field, qint64 id);

    TQumoClientDataSet* FPersoon = nullptr;
    TQumoClientDataSet* FAdressen = nullptr;
    TQumoClientDataSet* FSollicitaties = nullptr;
    TQumoClientDataSet* FSpontaan = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FPersoneelsCode = nullptr;
    TQumoClientDataSet* FFreeStamboek = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FGeboortegemeenten = nullptr;
    TQumoClientDataSet* FDeelgemeenten = nullptr;
    TQumoClientDataSet* FGemeenteLand = nullptr;
    TQumoClientDataSet* FDienstverbanden = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    TQumoParamClientDataset* FCategorieCaptions = nullptr;
    TDataSource* FPersoonBron = nullptr;
    TDataSource* FAdresBron = nullptr;
    TDataSource* FSollicitatieBron = nullptr;
    TDataSource* FInstellingBron = nullptr;
    TDataSource* FIMBron = nullptr;

    QTabWidget* FPaginas = nullptr;
    int FVorigePagina = 0;
    QWidget* FPersoonPagina = nullptr;
    QWidget* FContactPagina = nullptr;
    QWidget* FSollicitatiePagina = nullptr;
    QWidget* FSollicitatieDetail = nullptr;
    TQumoDBgrid* FAdresGrid = nullptr;
    TQumoDBgrid* FSollicitatieGrid = nullptr;
    TSelectGemeenteFrame* FGemeente = nullptr;
    TQumoLookupEdit* FGeboorteplaats = nullptr;
    TQumoLookupEdit* FNationaliteit = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QList<TQumoDBCheckFlags*> FCategorieen;
    QAction* FMail = nullptr;
    QAction* FMailPrive = nullptr;
    QAction* FMailAdres = nullptr;
    QAction* FInDienst = nullptr;
    QPushButton* FKaartLezer = nullptr;
    TDocumentsFrame* FDocumenten = nullptr;
    std::unique_ptr<TKasten> FKasten;
    bool FDocumentenKlaar = false;

    bool FNieuwePersoon = false;
    bool FNietInDienst = false;
    bool FGetoond = false;
    int FToonWLID = -1;
    QString FNieuwNaam;
    QString FNieuwVoornaam;
    QDate FNieuwGeboren;
};
