/*
 * Declares one large base form that keeps the datasets, widgets, job parameters and progress flags
 * of the group-wise screens, and a small tree of subclasses that specialise it. The subclasses
 * share that state: they reach the mode through a protected setter and otherwise change behaviour
 * by overriding three virtual hooks. Only the creation branch overrides these hooks; the deletion
 * and change branches add nothing but constructors. Control enters through dataset, field and
 * widget handlers, which work on the same private flags and so depend on each other's order.
 */
#pragma once
// Group-wise work on the documents of a detail book (TGroepForm): the user
// chooses a book, a period, the documents' date and first number, optionally
// groups and identifications (job 202, pages "Groepen" and "Identificaties")
// and a list of article lines; job 205 builds the resulting lines per
// identification (page "Resultaten"), which the user may review before they
// are processed. Mode (TypePrg) 0 creates one new document per
// identification (TGroepCreSCForm and its delivery and invoice screens), 1
// deletes and 2 changes the matching lines of the identifications'
// documents in a date and number range (TGroepDelSCForm, TGroepModSCForm).

#include "criteria/Groepselectie.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QHash>
#include <QVariantList>

// The header holds only pointers to these types, so forward declarations are enough. A source file
// that calls their members, or passes a dataset pointer as its base type, must include the real
// header itself.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

class TGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGroepForm)
public:
    explicit TGroepForm(QWidget* parent = nullptr);

    // Unscoped with fixed values, so a constant converts directly to the plain int index that
    // PaginaGetoond receives. Where tabs are addressed by these values, inserting or moving a page
    // means renumbering here too.
    enum TPagina
    {
        pAlgemeen = 0,
        pGroepen = 1,
        pIdentificaties = 2,
        pArtikelen = 3,
        pResultaten = 4
    };

    int TypePrg() const { return FTypePrg; }
    int JobId() const { return FJobId; }
    // Returns a reference into the form: it shows later changes and dies with the form. Copy the
    // list to keep a snapshot.
    const QVariantList& JobData() const { return FJobData; }
    const QVariantList& JobData2() const { return FJobData2; }
    int LaatsteStap() const { return FLaatsteStap; }
    bool RefreshResultaat() const { return FRefreshResultaat; }
    int SavSerial() const { return FSavSerial; }
    // The book, period, date, numbers, school year and account period are
    // filled in.
    bool GegevensVolledig() const;
    // The period lock of the chosen month; raises its text when locked.
    void CheckVergrendeling();
    // The proposal of the first number (creation).
    void LaatsteDocument();
    // Not virtual, so a subclass cannot replace it; differences between the modes have to come
    // from FTypePrg or the virtual hooks.
    void StartVerwerking();
    void StartKopieren();
    // A row of the identifications counts as present on the document date.
    static bool Aanwezig(const QString& codeVM, int vlagVM, const QString& codeNM, int vlagNM);

    // These pointers, like the widgets below, are null until assigned, so a handler that can fire
    // while the form is being built must allow for that.
    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSBoeken = nullptr;
    TQumoClientDataSet* CDSKopieBoeken = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSLaatste = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoClientDataSet* CDSArtikelenDoelgroep = nullptr;
    TQumoClientDataSet* CDSArtikelenAlle = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSLijnTypes = nullptr;
    TQumoClientDataSet* CDSGroepen = nullptr;
    TQumoClientDataSet* CDSGroepen2 = nullptr;
    TQumoClientDataSet* CDSIdentificaties = nullptr;
    TQumoClientDataSet* CDSArtikellijnen = nullptr;
    TQumoClientDataSet* CDSResultaten = nullptr;

    QTabWidget* PCMain = nullptr;
    // "Algemeen"
    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    // Year, month and document numbers are free text. QString::toInt gives 0 for text that is no
    // number, and a QDate with month 0 or 13 is invalid, so check before use.
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    // A QDateEdit has no empty state and ignores an invalid QDate passed to setDate, so the
    // previous date then stays visible.
    QDateEdit* DEDatum = nullptr;
    QLineEdit* EDEersteDocument = nullptr;
    QLineEdit* EDTotDocument = nullptr;
    QComboBox* CBVolgorde = nullptr;
    QComboBox* CBSelectief = nullptr;
    QComboBox* CBInzage = nullptr;
    QDateEdit* DETotDatum = nullptr;
    QComboBox* CBSelArtikel = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QDateEdit* DEVervaldatum = nullptr;
    QCheckBox* CBWerkdatum = nullptr;
    QLabel* LBMelding = nullptr;
    QLabel* LBJaar = nullptr;
    QLabel* LBDatum = nullptr;
    QLabel* LBEerste = nullptr;
    QLabel* LBTot = nullptr;
    QLabel* LBTotDatum = nullptr;
    QLabel* LBVolgorde = nullptr;
    // "Groepen" and "Identificaties"
    TQumoDBgrid* GRGroepen = nullptr;
    QLabel* LBAantalGroepen = nullptr;
    QPushButton* BTGroepenAlles = nullptr;
    QPushButton* BTGroepenNiets = nullptr;
    TQumoDBgrid* GRIdentificaties = nullptr;
    TQumoLookupEdit* LUOverzicht = nullptr;
    QLabel* LBAantalIdentificaties = nullptr;
    QPushButton* BTIdenAlles = nullptr;
    QPushButton* BTIdenNiets = nullptr;
    QCheckBox* CBAanwezigen = nullptr;
    // "Artikelen"
    TQumoDBgrid* GRArtikelen = nullptr;
    QWidget* PNEditor = nullptr;
    TQumoParamLookupCombo* CBTypeLijn = nullptr;
    TQumoLookupEdit* LURubriek = nullptr;
    TQumoLookupEdit* LUArtikel = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBEdit* EDAantal = nullptr;
    TQumoDBEdit* EDPrijs = nullptr;
    TQumoDBEdit* EDKorting = nullptr;
    TQumoDBEdit* EDTotaal = nullptr;
    TQumoLookupEdit* LUTekst = nullptr;
    TQumoDBDateEdit* DELeveringsdatum = nullptr;
    QLabel* LBLeveringsdatum = nullptr;
    TQumoDBEdit* EDVolgorde = nullptr;
    QLabel* LBOpgelet = nullptr;
    QPushButton* BTNieuweLijn = nullptr;
    QPushButton* BTVerwijderLijn = nullptr;
    QPushButton* BTKopieren = nullptr;
    QWidget* PNKopie = nullptr;
    TQumoLookupEdit* LUVanafDetailboek = nullptr;
    QLineEdit* EDKopieJaar = nullptr;
    QLineEdit* EDKopieMaand = nullptr;
    QLineEdit* EDKopieDocument = nullptr;
    QPushButton* BTStartKopieren = nullptr;
    QPushButton* BTAnnulerenKopie = nullptr;
    // "Resultaten"
    TQumoDBgrid* GRResultaten = nullptr;
    QLabel* LBDetaillijnen = nullptr;
    QLabel* LBAantalResultaten = nullptr;
    QLabel* LBOverzichtRes = nullptr;
    TQumoLookupEdit* LUOverzichtRes = nullptr;
    QPushButton* BTResAlles = nullptr;
    QPushButton* BTResNiets = nullptr;
    QPushButton* BTStart = nullptr;

protected:
    // The mode of the screen: 0 creation, 1 deletion, 2 change.
    void ZetTypePrg(int typePrg);
    // The delivery screen for pupils offers "Aanwezigen".
    virtual bool ToontAanwezigen() const { return false; }
    // After a book was chosen, and when the document date changes.
    virtual void NaBoekGekozen() {}
    // Has a body of its own, unlike NaBoekGekozen: an override replaces that work unless it calls
    // the base version.
    virtual void DatumGewijzigd();

    // Qt calls this on every show, not just the first; one-time work needs a flag such as
    // FGetoond.
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

    QFormLayout* FAlgemeen = nullptr;
    qint64 FNaarId = -1;
    QString FTypeDetailboek;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void BoekGekozen();
    void ResetSelectie();
    void LaadArtikelen();
    void SchooljaarGewijzigd();
    void RekeningGekozen();
    void PaginaGetoond(int index);
    void LaadGroepen();
    void GroepGewijzigd(TDataSet& groep);
    void WerkdatumGeklikt();
    void CriteriumGewijzigd();
    void ZetAlles(TQumoClientDataSet* dataSet, bool aan);
    // Do not connect a button's clicked(bool) straight to this: the signal's false would replace
    // the default true.
    void PasToe(bool resultaten = true);
    void PostArtikellijn();
    void PasAanwezigenToe();
    void ToonResultaten();
    void VulJobData2(int stap);
    void NieuweLijn(TDataSet& dataSet);
    void LijnGewijzigd(TField& field);
    void ResultaatGewijzigd(TField& field);
    void Herbereken(TDataSet& dataSet);
    void ToonLijnRegels();
    void FilterArtikelen();
    QString LijnCode(const TDataSet& dataSet) const;
    // The const covers the form's pointers, not the dataset behind them, so a caller can still
    // move the cursor that others share.
    TQumoClientDataSet* Artikelen() const;
    QString DossierVeld(const char* field) const;
    // Returned by value, so the conditions do not follow later changes on the screen.
    Groepselectie::TVoorwaarden Voorwaarden() const;
    void MarkeerResultaten();
    void WerkBij();
    QDate PeriodeDatum() const;

    Groepselectie::TRijen FRijen;
    int FTypePrg = 0;
    int FJobId = -1;
    QVariantList FJobData, FJobData2;
    bool FGetoond = false;
    bool FOpladen = false;
    bool FRefreshIden = false;
    // Starts true, unlike FRefreshIden, so a refresh of the results is pending from the outset.
    bool FRefreshResultaat = true;
    bool FBezigMetGroep = false;
    // A plain bool is not restored when an exception leaves the block; whoever sets it must clear
    // it on every way out.
    bool FLijnBezig = false;
    int FLaatsteStap = 0;
    qint64 FSavDBNumber = 0;
    // The start value -1 counts as true in a bare if, so compare explicitly.
    qint64 FNaarDoelgroepI = -1, FNaarDoelgroepA = -1;
    QString FSavTypeIden;
    qint64 FVanafDetailboekId = -1;
    qint64 FRekeningPeriodeId = -1;
    QDate FDatum;
    // Look up with value(), which gives an empty string for an unknown key; the non-const
    // operator[] would insert an entry.
    QHash<qint64, QString> FLijnCodes;
    qint64 FSavTypeLijn = -1;
    int FSavSerial = 100;
    Currency FKorting;

    // Names the event but not yet a dataset. As the last member it is destroyed first, while the
    // other fields still exist.
    TDataSetEventHook FBoekenWatch{&TDataSet::AfterOpen};
};

// The three modes, and their screens for deliveries and invoices.
class TGroepCreSCForm : public TGroepForm
{
    QUMO_FORM_CLASS(TGroepCreSCForm)
public:
    explicit TGroepCreSCForm(QWidget* parent = nullptr);
};

class TGroepCreSCLevForm : public TGroepCreSCForm
{
    QUMO_FORM_CLASS(TGroepCreSCLevForm)
public:
    explicit TGroepCreSCLevForm(QWidget* parent = nullptr);

protected:
    // While the TGroepForm constructor runs, a virtual call still reaches the base version and
    // gives false, so this answer can only be used later.
    bool ToontAanwezigen() const override { return true; }
};

class TGroepCreSCFacForm : public TGroepCreSCForm
{
    QUMO_FORM_CLASS(TGroepCreSCFacForm)
public:
    explicit TGroepCreSCFacForm(QWidget* parent = nullptr);

protected:
    void NaBoekGekozen() override;
    // If the date changes before a book is chosen, this meets the start values below: an empty
    // type, 0 days and 0 months.
    void DatumGewijzigd() override;

private:
    QString FTypeTerm;
    // With QDate the order of adding matters: 30 January 2023 plus one month, then one day, is 1
    // March; the day first, then the month, gives 28 February.
    int FDagen = 0, FMaanden = 0;
};

// FTypePrg starts at 0, creation, so the deletion and change branches must set their own mode
// before anything reads it.
class TGroepDelSCForm : public TGroepForm
{
    QUMO_FORM_CLASS(TGroepDelSCForm)
public:
    explicit TGroepDelSCForm(QWidget* parent = nullptr);
};

// Overrides no hook, so unlike its creation counterpart it keeps the base answer false for
// ToontAanwezigen.
class TGroepDelSCLevForm : public TGroepDelSCForm
{
    QUMO_FORM_CLASS(TGroepDelSCLevForm)
public:
    explicit TGroepDelSCLevForm(QWidget* parent = nullptr);
};

class TGroepDelSCFacForm : public TGroepDelSCForm
{
    QUMO_FORM_CLASS(TGroepDelSCFacForm)
public:
    explicit TGroepDelSCFacForm(QWidget* parent = nullptr);
};

class TGroepModSCForm : public TGroepForm
{
    QUMO_FORM_CLASS(TGroepModSCForm)
public:
    explicit TGroepModSCForm(QWidget* parent = nullptr);
};

class TGroepModSCLevForm : public TGroepModSCForm
{
    QUMO_FORM_CLASS(TGroepModSCLevForm)
public:
    explicit TGroepModSCLevForm(QWidget* parent = nullptr);
};

// Derives from the change form, not from TGroepCreSCFacForm, so it has neither the term fields nor
// the date handling of that class.
class TGroepModSCFacForm : public TGroepModSCForm
{
    QUMO_FORM_CLASS(TGroepModSCFacForm)
public:
    explicit TGroepModSCFacForm(QWidget* parent = nullptr);
};
