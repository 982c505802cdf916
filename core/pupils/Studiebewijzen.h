/*
 * Loads reference rows from datasets into linked object lists, answers which certificates an
 * administrative group may award together, gathers a pupil's certificates with the messages about
 * them, and words the clause of a B attest. Loading builds objects that point at one another:
 * attests and combination details at official certificates, groups at their parameters. A group
 * finds its combinations by a shared combination group id and not by a pointer, so such questions
 * go through TStudiebewijsControleData. A TStudieresultaat only borrows that control data, which
 * must therefore outlive it. TClausuleringWriter stands apart: it takes its datasets through Init
 * and uses no control data.
 */
#pragma once
// Study certificates of secondary-school pupils and the department's rules
// for them.
//
// TStudiebewijsControleData is the in-memory picture of the reference data
// (official certificates, the school's attests, administrative groups and the
// official certificate combinations per combination group). The certificate
// screens ask it while the user works; TStudieresultaat checks one pupil's
// certificates of one school year with the department's error numbers before
// they are sent, so the school sees the refusals the department would give.
//
//     auto* cd = TStudiebewijsControleData::MyCreate(owner, true, &osb, &ag, &sbc, &sbd,
//                                                    &attesten, &graden, &leerjaren, &ondv, &fina);
//     TStudieresultaat sr(cd);
//     sr.Studiebewijzen()->Add(atid, agid)->SetUitreikingsdatum(QDate(2021, 6, 30));
//     sr.CheckStudieResultaat(false, false);   // messages in sr.FoutenLijst()
//
// The datasets belong to the caller; loading only reopens, reads and closes
// them. Internal errors are raised as Exception with their fixed texts.

#include "schoolcore_export.h"
#include "comn/Idlist.h"
#include "db/Fieldmap.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

class TDataSet;
class TField;
class TStringList;
// Declared ahead because the collections below keep a pointer back to the control data, while the
// control data holds pointers to those collections.
class TStudiebewijsControleData;

// The moment at which a certificate is awarded: ESJ is the end of the school year and the starting
// value of a combination. The enumerators are unscoped, so the names ESJ, FLEX and SEM land in the
// global namespace of every includer.
enum TUitreikperiode { ESJ, FLEX, SEM };
// Selects the awards that TStudiebewijzen::CheckUitgesteldebeslissingIdentiek compares. With
// peEindeSchooljaar, three June certificates flagged true, true and false are not identical, while
// the flag of a January certificate plays no part. There is no value for flexible awards, so that
// question cannot be asked for them.
enum TPeriodeCheck { peEindeSchooljaar, peSemester };

// ---------------------------------------------------------------------------
// Official parameter tables (grades, years in grade, education forms,
// finalities).

class SCHOOLCORE_EXPORT TAGParam
{
public:
    const QString& PCode() const { return FPCode; }
    void SetPCode(const QString& v) { FPCode = v; }
    const QString& PExtra() const { return FPExtra; }
    void SetPExtra(const QString& v) { FPExtra = v; }
    // This type serves four tables (education forms, grades, years in grade, finalities), so an id
    // means nothing without its table: id 3 in Graden and id 3 in Finaliteiten are unrelated.
    int PID() const { return FPID; }
    void SetPID(int v) { FPID = v; }

private:
    QString FPCode;
    QString FPExtra;
    // GetParamByID answers nullptr for 0 and below, so a parameter that never receives a positive
    // id cannot be found by id.
    int FPID = 0;
};

// Add hands out a pointer to an item that stays in the list: the caller fills it in place and must
// not delete it. Copying is deleted because a second list would hold the same raw pointers. The
// other collections in this header follow the same pattern.
class SCHOOLCORE_EXPORT TAGParams
{
public:
    explicit TAGParams(TStudiebewijsControleData* controleData = nullptr);
    TAGParams(const TAGParams&) = delete;
    TAGParams& operator=(const TAGParams&) = delete;
    ~TAGParams();
    TAGParam* Add();
    // Pointers to the items, such as the ones a TAdmgroep keeps as Graad, Onderwijsvorm and
    // LeerjaarInGraad, must not be used after this.
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    // The index runs from 0 to Count() - 1. QList::at does not answer nullptr outside that range;
    // it only asserts in debug builds, so an empty list has no valid index at all.
    TAGParam* GetItem(int index) const { return FItems.at(index); }
    // nullptr for an id of 0 or less or when absent.
    TAGParam* GetParamByID(int id) const;
    TStudiebewijsControleData* ControleData() const { return FControleData; }

private:
    QList<TAGParam*> FItems;
    // Not owned, and null for a list made with the constructor's default argument.
    TStudiebewijsControleData* FControleData;
};

// ---------------------------------------------------------------------------
// Official certificates.

class SCHOOLCORE_EXPORT TOffStudiebewijs
{
public:
    const QString& Afkorting() const { return FAfkorting; }
    void SetAfkorting(const QString& v) { FAfkorting = v; }
    QDate GeldigVan() const { return FGeldigVan; }
    void SetGeldigVan(const QDate& v) { FGeldigVan = v; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& v) { FCode = v; }
    // The number other objects use to refer to an official certificate: the id lists of a
    // combination and the questions with an osbid parameter take this one, not the ATID of an
    // attest.
    int OSBID() const { return FOSBID; }
    void SetOSBID(int v) { FOSBID = v; }
    QDate GeldigTot() const { return FGeldigTot; }
    void SetGeldigTot(const QDate& v) { FGeldigTot = v; }
    int Flags() const { return FFlags; }
    void SetFlags(int v) { FFlags = v; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& v) { FOmschrijving = v; }

private:
    QString FAfkorting;
    QDate FGeldigVan;
    QString FCode;
    int FOSBID = 0;
    // A null QDate until set. A null date compares as earlier than any valid one, so a plain
    // "GeldigTot() < today" would call a certificate without end date expired; test isValid()
    // first.
    QDate FGeldigTot;
    int FFlags = 0;
    QString FOmschrijving;
};

class SCHOOLCORE_EXPORT TOffStudiebewijzen
{
public:
    explicit TOffStudiebewijzen(TStudiebewijsControleData* controleData = nullptr);
    TOffStudiebewijzen(const TOffStudiebewijzen&) = delete;
    TOffStudiebewijzen& operator=(const TOffStudiebewijzen&) = delete;
    ~TOffStudiebewijzen();
    TOffStudiebewijs* Add();
    // Attests, combination details and the certificates of a pupil keep raw pointers to these
    // items, so none of them may follow its pointer after this call.
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TOffStudiebewijs* GetItem(int index) const { return FItems.at(index); }
    // nullptr for an id of 0 or less or when absent.
    TOffStudiebewijs* GetStudiebewijsByID(int id) const;
    TStudiebewijsControleData* ControleData() const { return FControleData; }

private:
    QList<TOffStudiebewijs*> FItems;
    TStudiebewijsControleData* FControleData;
};

// ---------------------------------------------------------------------------
// The school's attests.

class SCHOOLCORE_EXPORT TAttest
{
public:
    const QString& NaamOfficieel() const { return FNaamOfficieel; }
    void SetNaamOfficieel(const QString& v) { FNaamOfficieel = v; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& v) { FCode = v; }
    // The school's own id for the attest, from another number range than OSBID. Both are plain
    // ints, so the compiler does not notice a swap. For an attest 501 linked to official
    // certificate 12, TStudiebewijzen::Add takes 501 and BevatStudieBewijs takes 12.
    int ATID() const { return FATID; }
    void SetATID(int v) { FATID = v; }
    // nullptr when the attest has no official counterpart.
    TOffStudiebewijs* OffStudiebewijs() const { return FOffStudiebewijs; }
    void SetOffStudiebewijs(TOffStudiebewijs* v) { FOffStudiebewijs = v; }
    int ISID() const { return FISID; }
    void SetISID(int v) { FISID = v; }
    int SCID() const { return FSCID; }
    void SetSCID(int v) { FSCID = v; }

private:
    QString FNaamOfficieel;
    QString FCode;
    int FATID = 0;
    // Borrowed from the official certificates: TAttest declares no destructor, so deleting an
    // attest leaves the certificate alone, and several attests can point at the same one.
    TOffStudiebewijs* FOffStudiebewijs = nullptr;
    int FISID = 0;
    int FSCID = 0;
};

class SCHOOLCORE_EXPORT TAttesten
{
public:
    explicit TAttesten(TStudiebewijsControleData* controleData = nullptr);
    TAttesten(const TAttesten&) = delete;
    TAttesten& operator=(const TAttesten&) = delete;
    ~TAttesten();
    // A new attest linked to the official certificate of that id (none when
    // it is not loaded).
    TAttest* Add(int osbid);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TAttest* GetItem(int index) const { return FItems.at(index); }
    // nullptr for an id of 0 or less; raises when no attest has the id.
    TAttest* GetAttestByID(int id) const;
    TStudiebewijsControleData* ControleData() const { return FControleData; }

private:
    QList<TAttest*> FItems;
    TStudiebewijsControleData* FControleData;
};

// ---------------------------------------------------------------------------
// Administrative groups.

class TAdmgroepen;

// One administrative group. Its grade, education form and year in grade are pointers into the
// parameter tables, but its combinations are known only by a group number. The questions at the
// end therefore pass that number or the group itself on to the control data.
class SCHOOLCORE_EXPORT TAdmgroep
{
public:
    explicit TAdmgroep(TAdmgroepen* collection);

    int AGID() const { return FAGID; }
    void SetAGID(int v) { FAGID = v; }
    const QString& Code() const { return FCode; }
    // Also decides Is1A: the first year A groups have fixed codes.
    void SetCode(const QString& code);
    // There is no setter: the value follows from SetCode and stays false until that has run,
    // whatever grade or year the group was given.
    bool Is1A() const { return FIs1A; }
    TAGParam* Graad() const { return FGraad; }
    void SetGraad(TAGParam* v) { FGraad = v; }
    TAGParam* Onderwijsvorm() const { return FOnderwijsvorm; }
    void SetOnderwijsvorm(TAGParam* v) { FOnderwijsvorm = v; }
    TAGParam* LeerjaarInGraad() const { return FLeerjaarInGraad; }
    void SetLeerjaarInGraad(TAGParam* v) { FLeerjaarInGraad = v; }
    // Matches TStudiebewijsCombinatie::CombinatieGroepID. It is neither the id of this group
    // (AGID) nor that of one combination (SBCID), and several groups may carry the same number.
    int StudiebewijsCombinatieGroepID() const { return FStudiebewijsCombinatieGroepID; }
    void SetStudiebewijsCombinatieGroepID(int v) { FStudiebewijsCombinatieGroepID = v; }
    // The code without leading zeros; a code that is no number raises
    // EConvertError.
    QString CodeStrip() const;
    TStudiebewijsControleData* StudieBewijsControle() const;

    // The control data's answers for this group's combination group; each
    // raises without control data.
    bool BevatStudieBewijs(const QString& code) const;
    // An int is taken as an official certificate id, a text as its code. Passing an ATID compiles
    // too, but asks about another certificate.
    bool BevatStudieBewijs(int osbid) const;
    // The list holds official certificate ids. For a list of attest ids use
    // TStudiebewijsControleData::AttestCombinatieMogelijk, which knows the link from attest to
    // certificate.
    bool CombinatieMogelijk(TIDList* aOSBDList) const;
    bool EnkelEindeSchooljaar(int aOSBID) const;
    bool UitreikingPeriodeMogelijk(TUitreikperiode aPeriode, int aOSBID) const;

private:
    // Gives the questions above their control data or raises, so that they need no null test of
    // their own. StudieBewijsControle makes no such promise.
    TStudiebewijsControleData* CheckedControle() const;

    // The group stores no control data itself and reaches it through this list, so the list must
    // stay alive as long as the group is used.
    TAdmgroepen* FCollection;
    int FAGID = 0;
    QString FCode;
    bool FIs1A = false;
    // This pointer and the two below are null until set, and GetParamByID also answers nullptr for
    // an id that is not loaded. Test them before reading a PCode.
    TAGParam* FGraad = nullptr;
    TAGParam* FOnderwijsvorm = nullptr;
    TAGParam* FLeerjaarInGraad = nullptr;
    int FStudiebewijsCombinatieGroepID = 0;
};

class SCHOOLCORE_EXPORT TAdmgroepen
{
public:
    explicit TAdmgroepen(TStudiebewijsControleData* controleData = nullptr);
    TAdmgroepen(const TAdmgroepen&) = delete;
    TAdmgroepen& operator=(const TAdmgroepen&) = delete;
    ~TAdmgroepen();
    TAdmgroep* Add();
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TAdmgroep* GetItem(int index) const { return FItems.at(index); }
    // nullptr for an id of 0 or less; raises for an absent id.
    TAdmgroep* GetAGByID(int id) const;
    // nullptr for an empty code; raises for an absent code.
    TAdmgroep* GetAGByCode(const QString& code) const;
    TStudiebewijsControleData* ControleData() const { return FControleData; }

private:
    QList<TAdmgroep*> FItems;
    TStudiebewijsControleData* FControleData;
};

// ---------------------------------------------------------------------------
// Official combinations.

class SCHOOLCORE_EXPORT TStudiebewijsCombinatieDetail
{
public:
    int StudiebewijsCombincatieID() const { return FStudiebewijsCombincatieID; }
    // Ties the detail to the TStudiebewijsCombinatie with this SBCID. SBDID is the id of the
    // detail itself.
    void SetStudiebewijsCombincatieID(int v) { FStudiebewijsCombincatieID = v; }
    // Details with the same number inside one combination belong together. The sign has a meaning
    // (see TCombinatieItem), so 0 and negative values are real numbers here and not a mark for
    // "missing".
    int CombinatieNR() const { return FCombinatieNR; }
    void SetCombinatieNR(int v) { FCombinatieNR = v; }
    int SBDID() const { return FSBDID; }
    void SetSBDID(int v) { FSBDID = v; }
    TOffStudiebewijs* OffStudiebewijs() const { return FOffStudiebewijs; }
    void SetOffStudiebewijs(TOffStudiebewijs* v) { FOffStudiebewijs = v; }

private:
    int FStudiebewijsCombincatieID = 0;
    int FCombinatieNR = 0;
    int FSBDID = 0;
    TOffStudiebewijs* FOffStudiebewijs = nullptr;
};

class SCHOOLCORE_EXPORT TStudiebewijsCombinatieDetails
{
public:
    // Has no link back to the combination that holds it. Adding or clearing details therefore
    // cannot refresh the combination's Combinaties; BuildCombinaties has to run after the last
    // change.
    TStudiebewijsCombinatieDetails() = default;
    TStudiebewijsCombinatieDetails(const TStudiebewijsCombinatieDetails&) = delete;
    TStudiebewijsCombinatieDetails& operator=(const TStudiebewijsCombinatieDetails&) = delete;
    ~TStudiebewijsCombinatieDetails();
    TStudiebewijsCombinatieDetail* Add();
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TStudiebewijsCombinatieDetail* GetItem(int index) const { return FItems.at(index); }

private:
    QList<TStudiebewijsCombinatieDetail*> FItems;
};

// The details of one combination number gathered: positive numbers are exact
// sets, negative numbers one-of sets, 0 only makes a certificate possible.
class SCHOOLCORE_EXPORT TCombinatieItem
{
public:
    TCombinatieItem();
    TCombinatieItem(const TCombinatieItem&) = delete;
    TCombinatieItem& operator=(const TCombinatieItem&) = delete;
    TIDList* OSBIDS() { return &FOSBIDS; }
    const TIDList* OSBIDS() const { return &FOSBIDS; }
    int CombinatieNr() const { return FCombinatieNr; }
    // Also settles both flags, which have no setters: 2 gives Exact true and EenVande false, -1
    // gives EenVande true and Exact false, and 0 leaves both false. Storing the number in any
    // other way would let number and flags disagree.
    void SetCombinatieNr(int n);
    bool EenVande() const { return FEenVande; }
    bool Exact() const { return FExact; }

private:
    TIDList FOSBIDS;
    int FCombinatieNr = 0;
    bool FEenVande = false;
    bool FExact = false;
};

// The lookup here is by combination number, so 0 and negative values can be found like any other.
// That differs from the id lookups in this header, which answer nullptr for them.
class SCHOOLCORE_EXPORT TCombinaties
{
public:
    TCombinaties() = default;
    TCombinaties(const TCombinaties&) = delete;
    TCombinaties& operator=(const TCombinaties&) = delete;
    ~TCombinaties();
    TCombinatieItem* Add();
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TCombinatieItem* GetItem(int index) const { return FItems.at(index); }
    // nullptr when no item has the number.
    TCombinatieItem* GetCombinatieByNr(int nr) const;

private:
    QList<TCombinatieItem*> FItems;
};

class TStudiebewijsCombinaties;

// The details are the source and Combinaties is derived from them by BuildCombinaties. Details
// (number 1, certificate 4), (1, 7), (-1, 9), (-1, 12) and (0, 15) become three items: 1 with {4,
// 7} as an exact set, -1 with {9, 12} as a one-of set, and 0 with {15}. Both lists are value
// members, so they disappear together with the combination.
class SCHOOLCORE_EXPORT TStudiebewijsCombinatie
{
public:
    explicit TStudiebewijsCombinatie(TStudiebewijsCombinaties* collection);
    TStudiebewijsCombinatie(const TStudiebewijsCombinatie&) = delete;
    TStudiebewijsCombinatie& operator=(const TStudiebewijsCombinatie&) = delete;

    int SBCID() const { return FSBCID; }
    void SetSBCID(int v) { FSBCID = v; }
    TUitreikperiode Periode() const { return FPeriode; }
    void SetPeriode(TUitreikperiode v) { FPeriode = v; }
    TStudiebewijsCombinatieDetails* CombinatieDetails() { return &FCombinatieDetails; }
    const TStudiebewijsCombinatieDetails* CombinatieDetails() const { return &FCombinatieDetails; }
    TCombinaties* Combinaties() { return &FCombinaties; }
    const TCombinaties* Combinaties() const { return &FCombinaties; }
    // The number through which administrative groups find this combination. Details refer to SBCID
    // instead, so the two must not be exchanged.
    int CombinatieGroepID() const { return FCombinatieGroepID; }
    void SetCombinatieGroepID(int v) { FCombinatieGroepID = v; }
    TStudiebewijsControleData* StudieBewijsControle() const;

    // Rebuilds Combinaties from the details (one item per number).
    void BuildCombinaties();
    // With aDoClearList false the codes are added to what the list already holds. That allows the
    // answers of several combinations to be gathered in one list: clear for the first, then pass
    // false for the rest. GetMogelijkeOSBIDS works the same way for ids.
    void GetMogelijkeOSBCodes(TStringList* S, bool aDoClearList) const;
    void GetMogelijkeOSBIDS(TIDList* IL, bool aDoClearList) const;
    // The list holds official-certificate ids, sorted, without duplicates.
    bool CombinatieMogelijk(const TIDList* AOSBIDList) const;
    bool BevatStudieBewijs(int osbid) const;
    bool BevatStudieBewijs(const QString& code) const;
    // Readable text: exact combinations first, then the one-of ones, each
    // numbered from 1 on; lines separated by CR LF.
    QString GetCombinatieTekst() const;

private:
    TStudiebewijsCombinaties* FCollection;
    int FSBCID = 0;
    // The same value TStudieBewijsCombinatieFieldMap::GetPeriode falls back to, so a combination
    // without a stated moment counts as an award at the end of the school year.
    TUitreikperiode FPeriode = ESJ;
    TStudiebewijsCombinatieDetails FCombinatieDetails;
    TCombinaties FCombinaties;
    int FCombinatieGroepID = 0;
};

class SCHOOLCORE_EXPORT TStudiebewijsCombinaties
{
public:
    explicit TStudiebewijsCombinaties(TStudiebewijsControleData* controleData = nullptr);
    TStudiebewijsCombinaties(const TStudiebewijsCombinaties&) = delete;
    TStudiebewijsCombinaties& operator=(const TStudiebewijsCombinaties&) = delete;
    ~TStudiebewijsCombinaties();
    TStudiebewijsCombinatie* Add();
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TStudiebewijsCombinatie* GetItem(int index) const { return FItems.at(index); }
    // nullptr for an id of 0 or less or when absent.
    TStudiebewijsCombinatie* GetCombinatieByID(int id) const;
    // Borrowed and possibly null; combinations in this list reach the control data by way of the
    // list.
    TStudiebewijsControleData* ControleData() const { return FControleData; }

private:
    QList<TStudiebewijsCombinatie*> FItems;
    TStudiebewijsControleData* FControleData;
};

// ---------------------------------------------------------------------------
// Field maps of the nine datasets.

class SCHOOLCORE_EXPORT TAGParamsFieldMap : public TFieldMap
{
public:
    explicit TAGParamsFieldMap(TDataSet* dataSet);
    // The field pointers start as nullptr, so the getters are of use only once this has run. That
    // holds for the other field maps too. A new column needs a member, a getter and its lookup in
    // this method.
    void InitFields() override;
    TField* ID() const { return FID; }
    TField* Code() const { return FCode; }
    TField* Extra() const { return FExtra; }

private:
    TField* FID = nullptr;
    TField* FCode = nullptr;
    TField* FExtra = nullptr;
};

class SCHOOLCORE_EXPORT TOFFStudiebewijzenFieldmap : public TFieldMap
{
public:
    explicit TOFFStudiebewijzenFieldmap(TDataSet* dataSet);
    void InitFields() override;
    TField* ID() const { return FID; }
    TField* Code() const { return FCode; }
    TField* Omschrijving() const { return FOmschrijving; }
    TField* Afkorting() const { return FAfkorting; }
    TField* Flags() const { return FFlags; }
    TField* GeldigVan() const { return FGeldigVan; }
    TField* GeldigTot() const { return FGeldigTot; }

private:
    TField* FID = nullptr;
    TField* FCode = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FAfkorting = nullptr;
    TField* FFlags = nullptr;
    TField* FGeldigVan = nullptr;
    TField* FGeldigTot = nullptr;
};

class SCHOOLCORE_EXPORT TAGFieldMap : public TFieldMap
{
public:
    explicit TAGFieldMap(TDataSet* dataSet);
    void InitFields() override;
    TField* Code() const { return FCode; }
    TField* ID() const { return FID; }
    // Reaches the group as a plain number, StudiebewijsCombinatieGroepID, while the three ids
    // below have to be turned into TAGParam pointers by looking them up in their tables.
    TField* StudiebewijsCombinatieGroepFK() const { return FStudiebewijsCombinatieGroepFK; }
    TField* OnderwijsvormID() const { return FOnderwijsvormID; }
    TField* LeerjaarInGraadID() const { return FLeerjaarInGraadID; }
    TField* GraadID() const { return FGraadID; }

private:
    TField* FCode = nullptr;
    TField* FID = nullptr;
    TField* FStudiebewijsCombinatieGroepFK = nullptr;
    TField* FOnderwijsvormID = nullptr;
    TField* FLeerjaarInGraadID = nullptr;
    TField* FGraadID = nullptr;
};

class SCHOOLCORE_EXPORT TStudieBewijsCombinatieFieldMap : public TFieldMap
{
public:
    explicit TStudieBewijsCombinatieFieldMap(TDataSet* dataSet);
    void InitFields() override;
    TField* ID() const { return FID; }
    TField* StudiebewijsCombinatieGroepFk() const { return FStudiebewijsCombinatieGroepFk; }
    // "SEM" and "FLEX" (any case) are those moments; any other text the end
    // of the school year.
    TUitreikperiode Periode() const { return GetPeriode(); }
    // "sem" gives SEM, "Flex" gives FLEX, and an empty text or any unknown word gives ESJ. A
    // misspelt moment is thus not reported but read as the end of the school year.
    TUitreikperiode GetPeriode() const;

private:
    TField* FID = nullptr;
    TField* FStudiebewijsCombinatieGroepFk = nullptr;
    // Has no getter: the raw text leaves the map only as a TUitreikperiode, which keeps its
    // interpretation in one place.
    TField* FUitreikdatum = nullptr;
};

class SCHOOLCORE_EXPORT TStudieBewijsCombinatieDetailsFieldMap : public TFieldMap
{
public:
    explicit TStudieBewijsCombinatieDetailsFieldMap(TDataSet* dataSet);
    void InitFields() override;
    TField* ID() const { return FID; }
    TField* OffStudieBewijsID() const { return FOffStudieBewijsID; }
    // Refers to the ID of a combination row, whereas ID above identifies the detail row itself.
    TField* StudiebewijsCombincatieID() const { return FStudiebewijsCombincatieID; }
    TField* CombinatieNR() const { return FCombinatieNR; }

private:
    TField* FID = nullptr;
    TField* FOffStudieBewijsID = nullptr;
    TField* FStudiebewijsCombincatieID = nullptr;
    TField* FCombinatieNR = nullptr;
};

class SCHOOLCORE_EXPORT TAttestFieldMap : public TFieldMap
{
public:
    explicit TAttestFieldMap(TDataSet* dataSet);
    void InitFields() override;
    TField* Code() const { return FCode; }
    TField* ID() const { return FID; }
    TField* NaamOfficieel() const { return FNaamOfficieel; }
    // A row need not lead to an official certificate; its attest then has a null OffStudiebewijs
    // and is dropped from the list by AttestCombinatieMogelijk.
    TField* OffStudiebewijsFK() const { return FOffStudiebewijsFK; }
    TField* ISID() const { return FISID; }
    TField* SCID() const { return FSCID; }

private:
    TField* FCode = nullptr;
    TField* FID = nullptr;
    TField* FNaamOfficieel = nullptr;
    TField* FOffStudiebewijsFK = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
};

// ---------------------------------------------------------------------------
// The control data.

class SCHOOLCORE_EXPORT TStudiebewijsControleData : public QObject
{
public:
    // Refuses: the control data needs its datasets (MyCreate).
    [[noreturn]] static TStudiebewijsControleData* Create(QObject* Owner);
    // The owner (may be nullptr: then the caller deletes it) frees it; the
    // datasets stay the caller's.
    static TStudiebewijsControleData* MyCreate(QObject* AOwner, bool DoLoadData, TDataSet* ACDSOSB,
                                               TDataSet* ACDSAG, TDataSet* ACDSSBC, TDataSet* ACDSSBD,
                                               TDataSet* ACDSAttesten, TDataSet* ACDSKGGR,
                                               TDataSet* ACDSKGLJ, TDataSet* ACDSONDV,
                                               TDataSet* ACDSFINA);
    ~TStudiebewijsControleData() override;

    // The order inside matters, because links are made while reading: parameter tables before the
    // groups, official certificates before the attests and the combination details. An instance
    // made by MyCreate with DoLoadData false still needs this call before it can answer questions.
    void LoadData();
    // A TStudiebewijs keeps pointers to an attest and a group from this data. Clear such
    // certificates first, and add them again after a reload, or they refer to objects that are
    // gone.
    void ClearData();

    TAdmgroepen* GetAdmGroepen() const;
    TAttesten* GetAttesten() const;
    TAdmgroepen* AdmGroepen() const { return GetAdmGroepen(); }
    TAttesten* Attesten() const { return GetAttesten(); }
    TOffStudiebewijzen* OffStudiebewijzen() const { return FOffStudiebewijzen; }
    TStudiebewijsCombinaties* StudiebewijsCombinaties() const { return FStudiebewijsCombinaties; }
    TAGParams* Onderwijsvormen() const { return FOnderwijsvormen; }
    TAGParams* Graden() const { return FGraden; }
    TAGParams* LeerjarenInGraad() const { return FLeerjarenInGraad; }
    TAGParams* Finaliteiten() const { return FFinaliteiten; }

    // --- questions (none changes the data)
    bool StudieBewijsMogelijk(int AAGID, int AATID, bool DoRaiseException) const;
    // Drops from the caller's list every attest without official certificate.
    bool AttestCombinatieMogelijk(int AAGID, TIDList* aATIDS, bool DoRaiseException) const;
    // Takes the group itself and official certificate ids, where AttestCombinatieMogelijk above
    // takes a group id and attest ids. The list is const here and stays as it was; a caller who
    // still needs the full list of attest ids should hand the method above a copy.
    bool OSBCombinatieMogelijk(const TAdmgroep* aAdmGroep, const TIDList* aOSBIDS,
                               bool DoRaiseException) const;
    bool BevatStudieBewijs(int aCombinatieGroepID, const QString& AOSBCODE) const;
    // The first number is a combination group id, not an AGID. For a group with AGID 210 and
    // combination group 5, the question about certificate 12 is BevatStudieBewijs(5, 12). The
    // methods below with an AAGID parameter do take 210.
    bool BevatStudieBewijs(int aCombinatieGroepID, int AOSBID) const;
    bool UitreikPeriodeMogelijk(const TAdmgroep* aAdmGroep, TUitreikperiode aPeriode, int aOSBID) const;
    bool EnkelEindeSchooljaar(const TAdmgroep* aAdmGroep, int aOSBID) const;
    void GetMogelijkeOSBCodes(int AAGID, TStringList* S) const;
    void GetMOgelijkeOSBIds(int AAGID, TIDList* IL) const;
    QString GetOSBIDFilter(int AAGID) const;
    // Expects the SBCID of one combination, not the combination group id.
    QString GetCombinatieTekst(int aStudiebewijsCombinatieID) const;

private:
    // Private, so that an instance comes from MyCreate, which receives the nine datasets along
    // with the owner.
    explicit TStudiebewijsControleData(QObject* owner);

    // One routine for all four parameter tables. Dataset and target are passed separately and any
    // pairing compiles, so keep the pairs together: FCDSKGGR with FGraden, FCDSKGLJ with
    // FLeerjarenInGraad, FCDSONDV with FOnderwijsvormen, FCDSFINA with FFinaliteiten.
    void LoadParams(TDataSet* ds, TAGParams* params);
    void LoadOffStudiebewijzen();
    // Needs the official certificates. TAttesten::Add does not raise for an absent one but leaves
    // the link empty, so loading attests too early would quietly strip them all of their
    // certificate.
    void LoadAttesten();
    // Combinations have to exist before their details can be attached by SBCID, and
    // BuildCombinaties has to follow the last detail, otherwise part of a set would be left out.
    void LoadCombinaties();
    // Needs the parameter tables: GetParamByID answers nullptr for what is not loaded, so groups
    // read too early would have no grade, year or education form and no error would tell.
    void LoadAdmGroepen();

    TAdmgroepen* FAdmGroepen = nullptr;
    TAttesten* FAttesten = nullptr;
    TOffStudiebewijzen* FOffStudiebewijzen = nullptr;
    TStudiebewijsCombinaties* FStudiebewijsCombinaties = nullptr;
    TAGParams* FOnderwijsvormen = nullptr;
    TAGParams* FGraden = nullptr;
    TAGParams* FLeerjarenInGraad = nullptr;
    TAGParams* FFinaliteiten = nullptr;
    // The nine datasets are borrowed. They share one type, and their order here differs from the
    // parameters of MyCreate, where the AG dataset comes second, so match them by name and not by
    // position.
    TDataSet* FCDSOSB = nullptr;
    TDataSet* FCDSSBC = nullptr;
    TDataSet* FCDSSBD = nullptr;
    TDataSet* FCDSAG = nullptr;
    TDataSet* FCDSAttesten = nullptr;
    TDataSet* FCDSKGGR = nullptr;
    TDataSet* FCDSKGLJ = nullptr;
    TDataSet* FCDSONDV = nullptr;
    TDataSet* FCDSFINA = nullptr;
};

// ---------------------------------------------------------------------------
// Study result.

// Id lists of a clause: the ids in the order they were filled, duplicates
// kept (the checks look for them).
class SCHOOLCORE_EXPORT TNietToegelatenOnderwijsvormen : public TIDList
{
public:
    explicit TNietToegelatenOnderwijsvormen(TStudiebewijsControleData* controledata);
    TStudiebewijsControleData* Controledata() const { return FControledata; }
    // "" when the education form is not loaded.
    QString GetOnderwijsvormCode(int AIndex) const;

private:
    TStudiebewijsControleData* FControledata;
};

// Serves both the forbidden groups and the exceptions of a clause. The argument of GetAGCode is a
// position in the list, and the id found there is looked up in the control data. Code that walks
// the list must be ready for an exception where the lists of education forms and finalities answer
// an empty text.
class SCHOOLCORE_EXPORT TAGIDLIST : public TIDList
{
public:
    explicit TAGIDLIST(TStudiebewijsControleData* controledata);
    TStudiebewijsControleData* Controledata() const { return FControledata; }
    // "" for an id of 0 or less; an absent positive id raises.
    QString GetAGCode(int AIndex) const;

private:
    TStudiebewijsControleData* FControledata;
};

// Answers with TAGParam::PExtra, whereas the list of education forms answers with PCode. The two
// are not interchangeable in messages or comparisons.
class SCHOOLCORE_EXPORT TNietToegelatenFInaliteiten : public TIDList
{
public:
    explicit TNietToegelatenFInaliteiten(TStudiebewijsControleData* controledata);
    TStudiebewijsControleData* Controledata() const { return FControledata; }
    // The finality's extra code; "" when it is not loaded.
    QString GetSWICode(int AIndex) const;

private:
    TStudiebewijsControleData* FControledata;
};

// The limits attached to one certificate. It stores ids and resolves them through the control data
// given at construction; there is no setter, so a clause stays bound to that control data.
class SCHOOLCORE_EXPORT TClausulering
{
public:
    explicit TClausulering(TStudiebewijsControleData* AControleData);
    TClausulering(const TClausulering&) = delete;
    TClausulering& operator=(const TClausulering&) = delete;
    ~TClausulering();

    TNietToegelatenOnderwijsvormen* NietToegelatenOnderwijsvormen() const { return FNietToegelatenOnderwijsvormen; }
    TAGIDLIST* NietToegelatenAdmGroepen() const { return FNietToegelatenAdmGroepen; }
    TAGIDLIST* UitzonderingAdmGroepen() const { return FUitzonderingAdmGroepen; }
    const QString& AdviesOverzitten() const { return FAdviesOverzitten; }
    void SetAdviesOverzitten(const QString& v) { FAdviesOverzitten = v; }
    TNietToegelatenFInaliteiten* NietToegelatenFinaliteiten() const { return FNietToegelatenFinaliteiten; }
    TStudiebewijsControleData* ControleData() const { return FControleData; }

    bool IsGeldige1AClausulering() const;
    bool IsGeldige4BSOClausulering() const;

private:
    // Returns nothing and is const, so a failed condition can only surface as an exception.
    // Callers of the two validity questions must therefore expect more than true or false.
    void CheckInternalData() const;
    // True when every group of the codes is in the not-allowed groups.
    bool BevatGroepen(const QStringList& codes) const;

    TNietToegelatenOnderwijsvormen* FNietToegelatenOnderwijsvormen = nullptr;
    // BevatGroepen tests whether this list contains the groups of the given codes, not whether it
    // equals them: groups 3 and 5 are found in {3, 5, 8}, but not in {3}.
    TAGIDLIST* FNietToegelatenAdmGroepen = nullptr;
    TAGIDLIST* FUitzonderingAdmGroepen = nullptr;
    QString FAdviesOverzitten;
    TNietToegelatenFInaliteiten* FNietToegelatenFinaliteiten = nullptr;
    TStudiebewijsControleData* FControleData;
};

class SCHOOLCORE_EXPORT TSpecificatie
{
public:
    TSpecificatie();
    TSpecificatie(const TSpecificatie&) = delete;
    TSpecificatie& operator=(const TSpecificatie&) = delete;
    ~TSpecificatie();
    TStringList* BeperkingBasisoptie() const { return FBeperkingBasisoptie; }
    TStringList* BeperkingPakket() const { return FBeperkingPakket; }
    const QString& Remediering() const { return FRemediering; }
    void SetRemediering(const QString& v) { FRemediering = v; }
    const QString& AdviesOverzitten() const { return FAdviesOverzitten; }
    void SetAdviesOverzitten(const QString& v) { FAdviesOverzitten = v; }

private:
    // These two pointers have no initial value in the class, unlike pointers elsewhere in this
    // header. The constructor has to set both, and a further pointer member needs the same care.
    TStringList* FBeperkingBasisoptie;
    TStringList* FBeperkingPakket;
    QString FRemediering;
    QString FAdviesOverzitten;
};

class TStudiebewijzen;

class SCHOOLCORE_EXPORT TStudiebewijs
{
public:
    // Ties the certificate to its list only. Attest and group are filled in by
    // TStudiebewijzen::Add, so a certificate constructed directly has neither.
    explicit TStudiebewijs(TStudiebewijzen* collection);
    TStudiebewijs(const TStudiebewijs&) = delete;
    TStudiebewijs& operator=(const TStudiebewijs&) = delete;
    ~TStudiebewijs();

    QDate Uitreikingsdatum() const { return FUitreikingsdatum; }
    // Also sets SemesterUitreiking (31 January) and EindSchooljaarUitreiking
    // (30 June), of any year.
    void SetUitreikingsdatum(const QDate& date);
    bool Uitgesteldebeslissing3101() const { return FUitgesteldebeslissing3101; }
    void SetUitgesteldebeslissing3101(bool v);
    bool Uitgesteldebeslissing3006() const { return FUitgesteldebeslissing3006; }
    void SetUitgesteldebeslissing3006(bool v);
    // Has no setter: it sums up the two dated decisions above, whose setters must keep it in step.
    // Writing one of those fields without its setter would leave this value stale.
    bool Uitgesteldebeslissing() const { return FUitgesteldebeslissing; }
    const QString& InstellingsnummerGezamelijkDiploma() const { return FInstellingsnummerGezamelijkDiploma; }
    void SetInstellingsnummerGezamelijkDiploma(const QString& v) { FInstellingsnummerGezamelijkDiploma = v; }
    TClausulering* Clausulering() const { return FClausulering; }
    bool SemesterUitreiking() const { return FSemesterUitreiking; }
    bool EindSchooljaarUitreiking() const { return FEindSchooljaarUitreiking; }
    int SCID() const { return FSCID; }
    void SetSCID(int v) { FSCID = v; }
    const QString& Instellingsnummer() const { return FInstellingsnummer; }
    void SetInstellingsnummer(const QString& v) { FInstellingsnummer = v; }
    const QString& Kwalificatie() const { return FKwalificatie; }
    void SetKwalificatie(const QString& v) { FKwalificatie = v; }
    TSpecificatie* Specificatie() const { return FSpecificatie; }
    const QString& Hoofdstructuur() const { return FHoofdstructuur; }
    void SetHoofdstructuur(const QString& v) { FHoofdstructuur = v; }
    TAttest* Attest() const { return FAttest; }
    // Set by TStudiebewijzen::Add and borrowed from the control data, as is the attest.
    TAdmgroep* Admgroep() const { return FAdmgroep; }
    // Raises when the attest has no official certificate.
    TOffStudiebewijs* OffStudiebewijs() const;

    // Derived from the two date flags: 31 January 2021 and 30 June 2021 give false, 15 March 2021
    // gives true. A certificate without a date also gives true, because both flags start as false.
    bool FlexUitreiking() const { return !FSemesterUitreiking && !FEindSchooljaarUitreiking; }
    bool HeeftClausulering() const;
    bool HeeftKwalificatie() const;
    bool HeeftSpecificatie() const;
    bool IsInToekomst() const;
    TStudiebewijsControleData* ControleData() const;

private:
    // Attest and group have no public setters; this lets the list fill them in Add, once both are
    // known to be loaded.
    friend class TStudiebewijzen;

    // The way to the control data, since the certificate holds no pointer to it. The list must
    // outlive the certificate.
    TStudiebewijzen* FCollection;
    QDate FUitreikingsdatum;
    bool FUitgesteldebeslissing3101 = false;
    bool FUitgesteldebeslissing3006 = false;
    bool FUitgesteldebeslissing = false;
    QString FInstellingsnummerGezamelijkDiploma;
    TClausulering* FClausulering = nullptr;
    bool FSemesterUitreiking = false;
    bool FEindSchooljaarUitreiking = false;
    int FSCID = 0;
    QString FInstellingsnummer;
    QString FKwalificatie;
    TSpecificatie* FSpecificatie = nullptr;
    QString FHoofdstructuur;
    TAttest* FAttest = nullptr;
    TAdmgroep* FAdmgroep = nullptr;
    TOffStudiebewijs* FOffStudiebewijs = nullptr;
};

class SCHOOLCORE_EXPORT TStudiebewijzen
{
public:
    explicit TStudiebewijzen(TStudiebewijsControleData* controleData = nullptr);
    TStudiebewijzen(const TStudiebewijzen&) = delete;
    TStudiebewijzen& operator=(const TStudiebewijzen&) = delete;
    ~TStudiebewijzen();
    // A certificate of the attest in the group; raises when either is not
    // loaded.
    TStudiebewijs* Add(int atid, int agid);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TStudiebewijs* GetItem(int index) const { return FItems.at(index); }
    TStudiebewijsControleData* ControleData() const { return FControleData; }
    // Replaces only the pointer. Certificates already in the list keep the attests and groups of
    // the previous control data, so switch while the list is empty.
    void SetControleData(TStudiebewijsControleData* v) { FControleData = v; }
    // Whether the deferred-decision flag is the same on every certificate of
    // the award moment.
    bool CheckUitgesteldebeslissingIdentiek(TPeriodeCheck periode) const;

private:
    QList<TStudiebewijs*> FItems;
    TStudiebewijsControleData* FControleData;
};

class SCHOOLCORE_EXPORT TStudieresultaat
{
public:
    explicit TStudieresultaat(TStudiebewijsControleData* AControleData, bool IsTest = false);
    TStudieresultaat(const TStudieresultaat&) = delete;
    TStudieresultaat& operator=(const TStudieresultaat&) = delete;
    ~TStudieresultaat();

    int GRPStatus() const { return FGRPStatus; }
    void SetGRPStatus(int v) { FGRPStatus = v; }
    int Schooljaar() const { return FSchooljaar; }
    void SetSchooljaar(int v) { FSchooljaar = v; }
    QString SSchooljaar() const;
    TStudiebewijzen* Studiebewijzen() const { return FStudiebewijzen; }
    // The live list and not a copy: take over the messages before a next check or Clear, and do
    // not delete it.
    TStringList* FoutenLijst() const { return FFoutenLijst; }
    int DSRID() const { return FDSRID; }
    void SetDSRID(int v) { FDSRID = v; }
    TStudiebewijsControleData* ControleData() const { return FControleData; }
    int DSRSCID() const { return FDSRSCID; }
    void SetDSRSCID(int v) { FDSRSCID = v; }
    int GRPSCID() const { return FGRPSCID; }
    void SetGRPSCID(int v) { FGRPSCID = v; }
    int IUID() const { return FIUID; }
    void SetIUID(int v) { FIUID = v; }
    int GRPID() const { return FGRPID; }
    void SetGRPID(int v) { FGRPID = v; }
    bool HeeftToekomstigeStudiebewijzen() const { return FHeeftToekomstigeStudiebewijzen; }
    void SetHeeftToekomstigeStudiebewijzen(bool v) { FHeeftToekomstigeStudiebewijzen = v; }
    int AantalDagenVoorZending() const { return FAantalDagenVoorZending; }
    TStringList* AdmGroepenAStroom() const { return FAdmGroepenAStroom; }
    QDate LLGeboortedatum() const { return FLLGeboortedatum; }
    void SetLLGeboortedatum(const QDate& v) { FLLGeboortedatum = v; }

    void Clear();
    // The messages go to FoutenLijst; FullCheck has no effect.
    void CheckStudieResultaat(bool FullCheck, bool DoRaiseException);

private:
    // The outcome of the numbered checks. They return nothing, so a check that adds no message has
    // found nothing to refuse.
    void Add(const QString& message);
    // Unlike the numbered checks it returns a result and can raise, which allows the caller to
    // stop before certificates with incomplete data are judged.
    bool CheckInternalData(bool DoRaiseException);
    // The digits in these names are the department's error numbers, so a message leads straight to
    // its check. The declarations are not in numeric order: 30203 stands before 30201.
    void Check30203();
    void CheckSchoolIDs();
    void Check30201();
    void Check30104();
    void Check30204();
    void Check30205();
    void Check30206();
    void Check30208();
    // This check and Check30706 judge one certificate and have to be called for each; the checks
    // without parameter work on the whole result.
    void CheckClausulering(const TStudiebewijs* sb);
    void Check30706(const TStudiebewijs* sb);
    void Check30209();
    void Check30214();
    void Check30217();
    void Check30301();
    void Check30302();
    void Check30305();
    void Check30401();
    void Check30601();
    void Check31001();
    void Check30235();
    void Check30308();
    void CheckLeeftijd();
    // Award dates too far ahead; kept for the send step, not part of the
    // ordinary check.
    void Check30303();
    // {12, 15} passes and {12, 15, 12} does not. The list must be one that keeps duplicates: a
    // list that drops them on entry would pass every time.
    static bool CheckDubbelsOK(const TIDList* list);
    // Works together with GetOSBIDsVoorAdmGroep to judge combinations per group and date. With
    // group 7 holding certificates 12 and 15 on 30 June and 9 on 31 January, this gives 7 once,
    // and the call for 30 June gives 12 and 15 without 9. Mixing the dates would test a
    // combination that was not awarded together.
    void GetUniekeAdmGroepen(TIDList* L) const;
    void GetOSBIDsVoorAdmGroep(int agid, const QDate& date, TIDList* LOSBID) const;

    // -1 marks a value that was not set; the same holds for the school year, FDSRID, FDSRSCID and
    // FGRPSCID. FIUID and FGRPID start at 0 instead, so one test for "not set" does not fit all.
    int FGRPStatus = -1;
    int FSchooljaar = -1;
    TStudiebewijzen* FStudiebewijzen = nullptr;
    TStringList* FFoutenLijst = nullptr;
    int FDSRID = -1;
    TStudiebewijsControleData* FControleData = nullptr;
    int FDSRSCID = -1;
    int FGRPSCID = -1;
    int FIUID = 0;
    int FGRPID = 0;
    bool FHeeftToekomstigeStudiebewijzen = false;
    // Callers can read this number of days but not change it, as there is no setter.
    int FAantalDagenVoorZending = 10;
    TStringList* FAdmGroepenAStroom = nullptr;
    // A null date until the caller sets it. year() of a null QDate is 0, so an age taken as 2021
    // minus the birth year would come out as 2021; isValid() has to be tested before any
    // calculation.
    QDate FLLGeboortedatum;
};

// Composes the clause of a B attest: the Dutch sentence fragment naming the
// education forms, subdivisions and finalities a pupil may no longer enter
// (with their exceptions), and decides the clause type the certificate
// stores: -1 no text, 0 education forms, 1 structure parts or subdivisions,
// 5 finalities alone. The datasets belong to the caller; the writer moves
// their cursors but puts each back on its record.
class SCHOOLCORE_EXPORT TClausuleringWriter
{
public:
    TClausuleringWriter();
    TClausuleringWriter(const TClausuleringWriter&) = delete;
    TClausuleringWriter& operator=(const TClausuleringWriter&) = delete;
    ~TClausuleringWriter();

    // Raises "Actieve %s nodig" or "Veld %s nodig" before anything of the
    // writer changes.
    void Init(int aTypeclausulering, TDataSet* aAGFicheDataSet, TDataSet* aClausuleringONDVDataSet,
              TDataSet* aOnderverdelingenDataSet, TDataSet* aUitzonderingenDataset,
              TDataSet* aclausuleringFinaliteitenDataset, int Schooljaar, int AGTFlags);
    // Not const: besides composing the text it decides the clause type. Call Init first, then
    // this, and read TYpeClausulering afterwards; before that the type does not describe the text.
    QString ClausuleringTekst();

    int TYpeClausulering() const { return FTypeClausulering; }
    bool ClausuleringOpFinaliteit() const { return FClausuleringOpFinaliteit; }
    // The one choice made from outside after construction; set it before ClausuleringTekst, as a
    // text already returned does not change with it.
    void SetClausuleringOpFinaliteit(bool value) { FClausuleringOpFinaliteit = value; }

    // These flags are false in a new writer and have no setters; they describe the group and
    // school year handed to the last successful Init.
    bool Is1A() const { return FIs1A; }
    bool IS5TSO() const { return FIS5TSO; }
    bool IS5KSO() const { return FIS5KSO; }
    bool IsVijfdeMiddelbaarVanaf2023() const { return FIsVijfdeMiddelbaarVanaf2023; }
    bool Is4BSO() const { return FIs4BSO; }
    bool IsTweedeMiddelbaarVanaf2020() const { return FIsTweedeMiddelbaarVanaf2020; }
    bool IsDerdeMiddelbaarVanaf2021() const { return FIsDerdeMiddelbaarVanaf2021; }
    bool IsVierdeMiddelbaarVanaf2022() const { return FIsVierdeMiddelbaarVanaf2022; }
    bool EnkelStandaard() const { return FEnkelStandaard; }
    int Schooljaar() const { return FSchooljaar; }

    bool KanClausulerenOpFinaliteit() const;
    // This question and the three ErZijn questions below it look at the datasets given to Init,
    // which are null before that.
    bool ErZijnOnderwijsvormen() const;
    bool ErZijnOnderverdelingen() const;
    bool ErZijnUitzonderingen() const;
    bool ErZijnFinaliteiten() const;
    bool UseStructuuronderdelen() const;

    // Writes the separator after item aIndex (1-based) of aCount: " " for a
    // single item, " en" after the second-to-last unless aFlag, "," between
    // the others, nothing after the last of several.
    static void AddKommaOfEn(int aCount, int aIndex, QString& aText, bool aFlag);

private:
    // The separators of AddKommaOfEn have no space behind them. Three items get ",", " en" and
    // nothing, so A, B and C read as "A, B en C" only if B and C bring their own leading space.
    QString Clausulering1ATekst();
    QString Clausulering5TSOTekst();
    QString Clausulering5VanafTekst();
    QString OnderwijsvormenTekst();
    QString OnderverdelingenTekst();
    // Limited to the exceptions of one education form, so they can be named with the form they
    // belong to. It moves the cursor of the exceptions dataset and must put it back, like the
    // other parts of the text.
    QString UitzonderingenTekst(int aOnderwijsvormID);
    QString FinaliteitenTekst();

    // Borrowed and null until Init. Since Init raises before it changes anything, a failed call
    // leaves the datasets and flags of the previous one in place.
    TDataSet* FAGFicheDataset = nullptr;
    TDataSet* FclausuleringOndvDataset = nullptr;
    TDataSet* FOnderverdelingenDataset = nullptr;
    TDataSet* FUitzonderingenDataset = nullptr;
    TDataSet* FClausuleringFINA = nullptr;
    bool FIs1A = false;
    bool FIS5TSO = false;
    bool FIS5KSO = false;
    bool FIsVijfdeMiddelbaarVanaf2023 = false;
    bool FIs4BSO = false;
    bool FIsTweedeMiddelbaarVanaf2020 = false;
    bool FIsDerdeMiddelbaarVanaf2021 = false;
    bool FIsVierdeMiddelbaarVanaf2022 = false;
    bool FEnkelStandaard = false;
    bool FClausuleringOpFinaliteit = false;
    // -1 both before any text was composed and when there is no text to write, so this value alone
    // does not show whether ClausuleringTekst has run.
    int FTypeClausulering = -1;
    int FSchooljaar = 0;
};
