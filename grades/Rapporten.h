#pragma once
// The foundation of the report-card grade model.
//
// Grade values: every grade is kept on one standard scale, 0 to 10000, whatever
// maximum (the "Noemer") the teacher sees; -1 is no grade, -65..-90 and
// -97..-122 a letter typed instead of a number (minus its character code), and
// -1000 - i the text code i of a list period. The conversions below are what
// every grade cell passes through. -99999 (a typed number out of range) and
// -9999 (a look-up that found nothing) are answers only: they do not fit the
// 16-bit grade field and are never stored.
//
// The period model (TPeriodeDefs: entry, list and total columns, their totals
// with weighted terms, their rows in the period table), the subject tree
// (blocks, subjects, subject parts), the pupil roster and the grade-entry
// batches that the entry screens exchange with the server, and the class
// grade matrix (TKlasPunten) from which report cards are computed.
//
// Binary forms (legacy totals, remark lists, entry batches) write 32-bit
// little-endian integers and texts as an Int32 length followed by Windows-1252
// bytes. Errors of the model are ERapporten unless a routine says otherwise.

#include "reportbase_export.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "db/Fieldmap.h"
#include "rtl/Currency.h"
#include "rtl/Stringlist.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TDataSet;
class TField;

// ------------------------------------------------------------------ errors

// Every error the grade model raises itself.
class REPORTBASE_EXPORT ERapporten : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~ERapporten() override;
};

namespace Rapporten {

// Raises ERapporten "Interne fout: ..." for an index outside a list of
// `count` items; the lists of this unit call it.
[[noreturn]] REPORTBASE_EXPORT void RaiseIndexError(int index, int count);
// Two codes are the same whatever their case.
REPORTBASE_EXPORT bool ZelfdeTekst(const QString& a, const QString& b);

// ------------------------------------------------------------------ grade values

// What is added before truncating, for 0, 1 and 2 decimals.
inline constexpr Currency Half0 = Currency::FromRaw(5000);
inline constexpr Currency Half1 = Currency::FromRaw(500);
inline constexpr Currency Half2 = Currency::FromRaw(50);

// The maximum of the standard scale and the grade columns per server row.
inline constexpr int StandaardNoemer = 10000;
inline constexpr int PuntenPerBlok = 18;

// Special values of a grade.
inline constexpr int GeenPunt = -1;
inline constexpr int PuntBuitenBereik = -99999;
inline constexpr int PuntNietGevonden = -9999;
inline constexpr int EersteCode = -1000;

// Punt on the specific scale Noemer to the standard scale: Punt / Noemer x
// 10000 to four decimals, plus Half0/Half1/Half2 for 0/1/2 decimals (nothing
// for other values), truncated. With 0 decimals the result is rounded half up;
// with 1 or 2 it is in effect truncated.
REPORTBASE_EXPORT int NaarStandaardNoemer(Currency punt, Currency noemer, int decimals);
// A standard value on the specific scale, rounded half up to 0, 1 or 2
// decimals (other values: the four-decimal result).
REPORTBASE_EXPORT Currency NaarSpecifiekeNoemer(Currency punt, Currency noemer, int decimals);

// What a teacher typed, as a grade value: -1 for an empty text, minus the
// character code for one letter a..z or A..Z, -99999 for a number below 0 or
// above Noemer, else the standard value. "," and "." both count as the decimal
// separator. A text that is no number raises EConvertError.
REPORTBASE_EXPORT int StringToPunt(const QString& s, int noemer, int decimals);
// As StringToPunt, but a text held by `codes` (the list's own comparison)
// gives its text code -1000 - index. `codes` may be null.
REPORTBASE_EXPORT int StringToPuntEx(const QString& s, int noemer, int decimals, const TStringList* codes);

// A grade value for display: empty for -1 and for text codes, the letter of a
// letter value, else the value on the scale Noemer as the shortest decimal
// text with the user's decimal separator.
REPORTBASE_EXPORT QString PuntToString(Currency punt, int noemer, int decimals);
// As PuntToString, but a text code shows its entry of `codes` (an entry
// beyond the list raises EStringListError).
REPORTBASE_EXPORT QString PuntToStringEx(Currency punt, int noemer, int decimals, const TStringList& codes);

// The block of grade columns a period column (from 1) lies in: columns 1..18
// give 0, 19..36 give 1, column 0 gives -1. A negative column raises
// EQumoError.
REPORTBASE_EXPORT int BerekenBlok(int kolom);
// The block of the column (from 1); `kolom` becomes its position in the block
// (0..17). A column of 0 or less raises ERapporten.
REPORTBASE_EXPORT int NewBerekenBlok(int& kolom);

} // namespace Rapporten

// ------------------------------------------------------------------ owned lists

// Ordered items owned by their list, as the model's collections keep them.
template <class TItem>
class TRapportList
{
public:
    TRapportList() = default;
    TRapportList(const TRapportList&) = delete;
    TRapportList& operator=(const TRapportList&) = delete;
    virtual ~TRapportList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises ERapporten "Interne fout: ..." for an index outside the list.
    TItem* Items(int index) const
    {
        if (index < 0 || index >= Count())
            Rapporten::RaiseIndexError(index, Count());
        return FItems[static_cast<size_t>(index)].get();
    }
    int IndexOf(const TItem* item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (FItems[static_cast<size_t>(i)].get() == item)
                return i;
        return -1;
    }
    // The position of the last item whose key (a getter or data member of
    // the item) equals `waarde`, or that `past` accepts; -1 when none. A list
    // may hold a key twice: the last one counts.
    template <class K, class V>
    int IndexVan(K sleutel, const V& waarde) const
    {
        return LaatsteIndex([&](const TItem& item) { return std::invoke(sleutel, item) == waarde; });
    }
    template <class P>
    int LaatsteIndex(P past) const
    {
        for (int i = Count() - 1; i >= 0; --i)
            if (past(*FItems[static_cast<size_t>(i)]))
                return i;
        return -1;
    }
    // The same for a text key, compared without regard to case.
    template <class K>
    int IndexVanTekst(K sleutel, const QString& tekst) const
    {
        return LaatsteIndex([&](const TItem& item) { return Rapporten::ZelfdeTekst(std::invoke(sleutel, item), tekst); });
    }
    // The item at such a position; nullptr when there is none.
    TItem* ItemOp(int index) const { return index < 0 ? nullptr : Items(index); }

    // Frees the item at the index.
    void Delete(int index)
    {
        Items(index);
        FItems.erase(FItems.begin() + index);
    }
    void Clear() { FItems.clear(); }

protected:
    // For lists of items that carry a modified mark.
    int CountModifiedItems() const
    {
        int count = 0;
        for (const auto& item : FItems)
            if (item->Modified())
                ++count;
        return count;
    }
    void SetItemsModified(bool value)
    {
        for (const auto& item : FItems)
            item->SetModified(value);
    }

    template <class TDerived>
    TDerived* Append(std::unique_ptr<TDerived> item)
    {
        TDerived* result = item.get();
        FItems.push_back(std::move(item));
        return result;
    }

    std::vector<std::unique_ptr<TItem>> FItems;
};

// A list of a grade-entry batch: its items carry a modified mark.
template <class TItem>
class TIngaveLijst : public TRapportList<TItem>
{
public:
    int ModifiedCount() const { return this->CountModifiedItems(); }
    bool Modified() const { return ModifiedCount() > 0; }
    void SetModified(bool value) { this->SetItemsModified(value); }
};

// ------------------------------------------------------------------ period model

enum TPeriodeType : int
{
    ptPunt = 0,
    ptLijst = 1,
    ptTotaal = 2,
    // Stored as ptPunt with option bit 512 and the foreign key of its total.
    ptPuntenboekBerekendTotaal = 3
};

enum TTotaalType : int
{
    ttSom = 0,
    ttGemiddelde = 1,
    ttklasgemiddelde = 2,
    ttmediaan = 3,
    ttOpmerking = 4,
    ttdeliberatiePunt = 5,
    ttBuisPunt = 6,
    ttSomWeging = 7,
    ttGewichtWeging = 8
};

namespace Rapporten {

// "Totaal", "Gemiddelde", ...; the last two (and unknown values) read
// "Onbekend totaal type " followed by the number.
REPORTBASE_EXPORT QString TotaalTypeToStr(TTotaalType type);

// Bits of PE_OPTIES.
inline constexpr int PeBlokkeerIngave = 1;
inline constexpr int PeIngaveLetters = 2;
inline constexpr int PeAlleenLetters = 4;
inline constexpr int PeGeenOpmerking = 8;
inline constexpr int PeBeperkteEvaluatie = 16;
inline constexpr int PeIngaveAttitude = 32;
inline constexpr int PeNietInPuntenboek = 64;
inline constexpr int PeSubformulesHerberekenen = 256;
inline constexpr int PePBTotaalKolom = 512;

} // namespace Rapporten

class TPeriodeDef;
class TPeriodeDefs;
class TTotaalDef;
class TTotaalTermen;

// The thirteen columns of a period row; all required (a missing one raises
// EDatabaseError when the map is built).
class REPORTBASE_EXPORT TPeriodeFieldMap : public TFieldMap
{
public:
    explicit TPeriodeFieldMap(TDataSet* dataSet);
    ~TPeriodeFieldMap() override;
    void InitFields() override;

    TField* ID = nullptr;
    TField* Code = nullptr;
    TField* Omschrijving = nullptr;
    TField* Volgorde = nullptr;
    TField* AfdrukSchaal = nullptr;
    TField* RelatieveSchaal = nullptr;
    TField* Breedte = nullptr;
    TField* TypePeriode = nullptr;
    TField* Kolom = nullptr;
    TField* TotaalType = nullptr;
    TField* TotaalFormule = nullptr;
    TField* Opties = nullptr;
    TField* PBTotaalUitTotaal = nullptr;
};

// One term of a total: a period with an integer weight. A term parsed from
// text holds the period's code until BindPeriode finds the period.
class REPORTBASE_EXPORT TTotaalTerm
{
public:
    explicit TTotaalTerm(TTotaalTermen* termen = nullptr);
    TTotaalTerm(const TTotaalTerm&) = delete;
    TTotaalTerm& operator=(const TTotaalTerm&) = delete;
    ~TTotaalTerm();

    TTotaalTermen* Termen() const { return FTermen; }

    int PeriodeID() const { return FPeriodeID; }
    void SetPeriodeID(int value) { FPeriodeID = value; }
    int Weging() const { return FWeging; }
    void SetWeging(int value) { FWeging = value; }
    // The code waiting to be bound; empty once bound.
    const QString& PendingCode() const { return FCode; }

    TPeriodeDef* Periode() const { return FPeriode; }
    // Binds the period and takes its id. Refuses (ERapporten) the period that
    // owns the total ("Totaal %s verwijst naar zichzelf") and a period whose
    // own total reaches back to it ("Totaal %s verwijst circulair naar
    // zichzelf"); the term then keeps its previous period. nullptr unbinds.
    void SetPeriode(TPeriodeDef* periode);
    // Binds the pending code to the period of that code (without regard to
    // case, from the last) in the owner's period list, keeping PeriodeID;
    // without a code, binds PeriodeID (-1 unbinds).
    void BindPeriode();

    // "CODE" for weight 1, else "<weight>*CODE". A term whose code never
    // bound writes its pending code.
    QString AsString() const;
    // "2*EX1" or "EX1"; the weight before the first "*" must be an integer
    // (EConvertError otherwise; the term then keeps weight 1 and no code).
    void SetAsString(const QString& value);

    void Assign(const TTotaalTerm& source);

private:
    friend class TPeriodeDefs;
    // The period that owns the total this term belongs to, or nullptr.
    TPeriodeDef* OwnerPeriode() const;

    TTotaalTermen* FTermen;
    int FPeriodeID = -1;
    int FWeging = 1;
    TPeriodeDef* FPeriode = nullptr;
    QString FCode;
};

class REPORTBASE_EXPORT TTotaalTermen : public TRapportList<TTotaalTerm>
{
public:
    explicit TTotaalTermen(TTotaalDef* totaalDef = nullptr);
    ~TTotaalTermen() override;

    TTotaalDef* TotaalDef() const { return FTotaalDef; }

    TTotaalTerm* AddTerm();
    // Binds every term that is not bound yet.
    void BindPeriodes();
    // The term bound to the period, from the last term; with `recurse` also
    // the terms of the total periods the terms are bound to. nullptr if none.
    TTotaalTerm* FindTermByPeriode(const TPeriodeDef* periode, bool recurse) const;

private:
    TTotaalTerm* FindTerm(const TPeriodeDef* periode, bool recurse, QList<const TTotaalTermen*>& visited) const;

    TTotaalDef* FTotaalDef;
};

// The total of a total period: its type and its weighted terms.
class REPORTBASE_EXPORT TTotaalDef
{
public:
    explicit TTotaalDef(TPeriodeDef* periodeDef = nullptr);
    TTotaalDef(const TTotaalDef&) = delete;
    TTotaalDef& operator=(const TTotaalDef&) = delete;
    ~TTotaalDef();

    TPeriodeDef* PeriodeDef() const { return FPeriodeDef; }
    TTotaalType TotaalType() const { return FTotaalType; }
    void SetTotaalType(TTotaalType value);
    TTotaalTermen& Termen() { return FTermen; }
    const TTotaalTermen& Termen() const { return FTermen; }

    // The terms joined by "+": "2*EX1+DW1".
    QString AsString() const;
    // Replaces the terms by those of the text; empty pieces are skipped,
    // terms of weight 0 dropped. The terms hold codes until bound.
    void SetAsString(const QString& value);
    // Totals that take one period: ttOpmerking, ttBuisPunt, ttGewichtWeging.
    bool SinglePeriode() const;
    void Assign(const TTotaalDef& source);

private:
    friend class TPeriodeDef;
    void Changed();

    TPeriodeDef* FPeriodeDef;
    TTotaalType FTotaalType = ttSom;
    TTotaalTermen FTermen;
};

// One period (a column of the report card) and its row in the period table.
// The setters mark the period Modified when the value changes.
class REPORTBASE_EXPORT TPeriodeDef
{
public:
    explicit TPeriodeDef(TPeriodeDefs* periodeDefs = nullptr);
    TPeriodeDef(const TPeriodeDef&) = delete;
    TPeriodeDef& operator=(const TPeriodeDef&) = delete;
    ~TPeriodeDef();

    TPeriodeDefs* PeriodeDefs() const { return FPeriodeDefs; }

    int ID() const { return FID; }
    void SetID(int value);
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value);
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value);
    int Volgorde() const { return FVolgorde; }
    void SetVolgorde(int value);
    int Schaal() const { return FSchaal; }
    void SetSchaal(int value);
    bool Relatief() const { return FRelatief; }
    void SetRelatief(bool value);
    int Breedte() const { return FBreedte; }
    void SetBreedte(int value);
    TPeriodeType PeriodeType() const { return FPeriodeType; }
    void SetPeriodeType(TPeriodeType value);
    // 1, 2, ... for entry columns, -2, -3, ... for totals, -1 for none.
    int Kolom() const { return FKolom; }
    void SetKolom(int value);
    int PuntenboekTotaalUitTotaalID() const { return FPuntenboekTotaalUitTotaalID; }
    void SetPuntenboekTotaalUitTotaalID(int value);

    TTotaalDef& TotaalDef() { return *FTotaalDef; }
    const TTotaalDef& TotaalDef() const { return *FTotaalDef; }
    TStringList& Picklist() { return FPicklist; }
    const TStringList& Picklist() const { return FPicklist; }

    bool BlokkeerIngave() const { return FBlokkeerIngave; }
    void SetBlokkeerIngave(bool value);
    bool IngaveLetters() const { return FIngaveLetters; }
    void SetIngaveLetters(bool value);
    bool AlleenLetters() const { return FAlleenLetters; }
    void SetAlleenLetters(bool value);
    bool GeenOpmerking() const { return FGeenOpmerking; }
    void SetGeenOpmerking(bool value);
    bool BeperkteEvaluatie() const { return FBeperkteEvaluatie; }
    void SetBeperkteEvaluatie(bool value);
    bool IngaveAttitude() const { return FIngaveAttitude; }
    void SetIngaveAttitude(bool value);
    bool NietInPuntenboek() const { return FNietInPuntenboek; }
    void SetNietInPuntenboek(bool value);
    bool SubformulesHerberekenen() const { return FSubformulesHerberekenen; }
    void SetSubformulesHerberekenen(bool value);
    bool PBTotaalKolom() const { return FPBTotaalKolom; }
    void SetPBTotaalKolom(bool value);

    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    // Reads the current row (a map is built for the call when none is given).
    void LoadFromDataset(TDataSet& dataSet, const TPeriodeFieldMap* map = nullptr);
    // Appends (ID -1) or edits the row with the period's ID and posts it;
    // with `onlyVolgorde` only PE_VOLGORDE is written. Raises ERapporten
    // "Kon de periode met ID %d niet terugvinden in de databank." when the
    // row is gone.
    void SaveToDataSet(TDataSet& dataSet, const TPeriodeFieldMap* map = nullptr, bool onlyVolgorde = false);
    // Records a stored period for deletion at its list's next save and frees
    // it: the pointer is invalid afterwards. Terms bound to it keep its code.
    void Delete();
    // Whether the period may show shortages.
    bool AllowTekort() const;
    // Copies everything but Modified.
    void Assign(const TPeriodeDef& source);

private:
    friend class TTotaalDef;
    void Change();

    TPeriodeDefs* FPeriodeDefs;
    int FID = -1;
    QString FCode;
    QString FOmschrijving;
    int FVolgorde = 0;
    int FSchaal = 0;
    bool FRelatief = false;
    int FBreedte = 0;
    TPeriodeType FPeriodeType = ptPunt;
    int FKolom = -1;
    int FPuntenboekTotaalUitTotaalID = -1;
    std::unique_ptr<TTotaalDef> FTotaalDef;
    TStringList FPicklist;
    bool FBlokkeerIngave = false;
    bool FIngaveLetters = false;
    bool FAlleenLetters = false;
    bool FGeenOpmerking = false;
    bool FBeperkteEvaluatie = false;
    bool FIngaveAttitude = false;
    bool FNietInPuntenboek = false;
    bool FSubformulesHerberekenen = false;
    bool FPBTotaalKolom = false;
    bool FModified = false;
};

// The periods of one period model.
class REPORTBASE_EXPORT TPeriodeDefs : public TRapportList<TPeriodeDef>
{
public:
    TPeriodeDefs();
    ~TPeriodeDefs() override;

    TPeriodeDef* AddPeriode();

    // Empties the list, reads every row from the current row to the end and
    // binds the terms of the totals.
    void LoadFromDataSet(TDataSet& dataSet);
    // Deletes the recorded rows (last to first), saves the changed stored
    // periods (moved orders parked at +1000 first, so that no two rows ever
    // share an order), then appends the changed new ones. Returns the
    // warnings for the user (a recomputed total that lacks its points-book
    // column); the save goes on regardless, and the screen shows them.
    [[nodiscard]] QStringList SaveToDataSet(TDataSet& dataSet);
    // Rows to delete, or a changed period.
    bool Modified() const;
    // The ids Delete recorded for the next save.
    const QList<int>& DeletedIDs() const { return FDeleted; }

    void BindPeriodes();

    int IndexOfPeriodeID(int id) const;
    TPeriodeDef* FindPeriodeByID(int id) const;
    // Raises ERapporten "Geen periode definitie gevonden met ID %d".
    TPeriodeDef* PeriodeByID(int id) const;
    // Without regard to case, from the last period.
    int IndexOfPeriodeCode(const QString& code) const;
    TPeriodeDef* FindPeriodeByCode(const QString& code) const;
    // Raises ERapporten "Geen periode definitie gevonden met code %s".
    TPeriodeDef* PeriodeByCode(const QString& code) const;
    int IndexOfKolom(int kolom) const;
    // The smallest free entry column from 1.
    int NextKolom() const;
    // The first free total column of -2, -3, ...
    int NextTotaalKolom() const;
    // True with `pd` the first period with PBTotaalKolom showing the total
    // `periodeID`; otherwise false with `pd` the last period looked at.
    bool HasPeriodesPBTotaalKolomForperiode(int periodeID, TPeriodeDef*& pd) const;

private:
    friend class TPeriodeDef;
    struct TVerplaatst
    {
        TPeriodeDef* Periode;
        int OudeVolgorde;
    };

    void RemovePeriode(TPeriodeDef* periode);
    // The order offset of a period whose stored order differs from its new
    // order while the list saves (0 or 1000).
    int VolgordeOffset(TPeriodeDef* periode, int oudeVolgorde);
    // The warning for recomputed totals without a points-book column, or "".
    QString CheckPuntenboek() const;

    QList<int> FDeleted;
    QList<TVerplaatst> FVerplaatst;
    bool FSaving = false;
};

// A weighting model (a set of period weights that subjects may use).
class REPORTBASE_EXPORT TWegingDef
{
public:
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }

private:
    int FID = -1;
    QString FCode;
    QString FNaam;
};

class REPORTBASE_EXPORT TWegingDefs : public TRapportList<TWegingDef>
{
public:
    TWegingDef* AddWegingDef();
    // Empties the list and reads every row from the current row to the end
    // (WG_ID, WG_CODE, WG_OMSCHRIJVING required).
    void LoadFromDataset(TDataSet& dataSet);
    // By code without regard to case, from the last model.
    int IndexOfWeging(const QString& code) const;
    TWegingDef* FindWeging(const QString& code) const;
    int IndexOfWegingID(int id) const;
    TWegingDef* FindWegingID(int id) const;
};

// The weight of one period in one weighting model. A period without a row
// weighs 1.
class REPORTBASE_EXPORT TPeriodeWeging
{
public:
    // 0 until stored.
    int ID() const { return FID; }
    void SetID(int value);
    int WegingModelID() const { return FWegingModelID; }
    void SetWegingModelID(int value);
    int PeriodeID() const { return FPeriodeID; }
    void SetPeriodeID(int value);
    Currency Weging() const { return FWeging; }
    void SetWeging(Currency value);
    // Its flag, or never stored (ID 0).
    bool Modified() const { return FModified || FID == 0; }
    void SetModified(bool value) { FModified = value; }

private:
    int FID = 0;
    int FWegingModelID = -1;
    int FPeriodeID = -1;
    Currency FWeging = 1;
    bool FModified = false;
};

class REPORTBASE_EXPORT TPeriodeWegingen : public TRapportList<TPeriodeWeging>
{
public:
    // Clears the list and Modified; reads every row from the current row to
    // the end (PW_ID, PW_WEGINGMODEL_FK, PW_PERIODEMODELPERIODE_FK, PW_WEGING).
    void LoadFromDataset(TDataSet& dataSet);
    // New rows are appended, rows of weight 1 deleted, changed weights
    // written. Raises ERapporten "Kon de periodeweging met ID %d niet
    // terugvinden in de databank." for a row that is gone.
    void SaveToDataset(TDataSet& dataSet);
    TPeriodeWeging* AddWeging(int periodeID, int wegingModelID, Currency weging);
    // From the last item.
    int IndexOfWeging(int periodeID, int wegingModelID) const;
    TPeriodeWeging* FindWeging(int periodeID, int wegingModelID) const;
    bool Modified() const;
    void ResetModified();

private:
    bool FModified = false;
};

// A period as the shortage screens list it.
class REPORTBASE_EXPORT TRapportPeriode
{
public:
    int ID = -1;
    QString Code;
    QString Omschrijving;
    // Negative when the period's scale is not relative.
    int AfdrukSchaal = 0;
    int Volgorde = 0;
};

class REPORTBASE_EXPORT TRapportPeriodes : public TRapportList<TRapportPeriode>
{
public:
    TRapportPeriode* AddPeriode();
    void LoadFromDataset(TDataSet& dataSet);
    int IndexOfID(int id) const;
    // Raises Exception "Periode met ID %d bestaat niet.".
    TRapportPeriode* PeriodeByID(int id) const;
};

// --- legacy totals (a stream in a blob of older databases)

class REPORTBASE_EXPORT TPeriodeTotalenPeriode
{
public:
    int ID = -1;
    int Weging = 1;
};

class REPORTBASE_EXPORT TPeriodeTotalenPeriodes : public TRapportList<TPeriodeTotalenPeriode>
{
public:
    TPeriodeTotalenPeriode* AddPeriode(int id, int weging);
};

class REPORTBASE_EXPORT TPeriodeTotaal
{
public:
    TTotaalType TotaalType = ttSom;
    int Positie = 0;
    QString Naam;
    int AfdrukOp = 100;
    // Bit 0: Relatief.
    int Flags = 0;
    TPeriodeTotalenPeriodes Periodes;

    bool Relatief() const { return (Flags & 1) != 0; }
};

class REPORTBASE_EXPORT TPeriodeTotalen : public TRapportList<TPeriodeTotaal>
{
public:
    // Written with version 3.
    static constexpr int Versie = 3;

    TPeriodeTotaal* AddPeriodeTotaal();
    // Empties the list first. A version above 3 raises ERapporten
    // "Ongeldige gegevensstroom: %d is geen geldig versienummer."; versions
    // 0 and 1 read a print scale of 100, versions before 3 no flags.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    // The blob holds the stream unchanged.
    void LoadFromBlobField(TField& field);
    void SaveToBlobField(TField& field) const;
};

namespace Rapporten {
// Adds a total period "T<i>" to `defs` for every legacy total, bound to the
// periods of its ids with their weights, and marks it modified.
REPORTBASE_EXPORT void OldToNewTotaalDef(const TPeriodeTotalen& totalen, TPeriodeDefs& defs);
} // namespace Rapporten

// ------------------------------------------------------------------ subject model

class TVakrijDefs;
class TVakonderdeelDefs;
class TVakDef;
class TVakDefs;
class TVakkenBlokDef;
class TVakkenblokDefs;
class TVakkenModel;

// The columns of one level of the subject tree ("MB_", "MA_" or "MN_"
// followed by ID, CODE, ...); every column is optional.
class REPORTBASE_EXPORT TVakRijFieldMap : public TFieldMap
{
public:
    TVakRijFieldMap(TDataSet* dataSet, const QString& prefix);
    ~TVakRijFieldMap() override;
    void InitFields() override;

    const QString& Prefix() const { return FPrefix; }
    // The prefix followed by the column's name.
    QString Name(const char* column) const;

    TField* ID = nullptr;
    TField* Code = nullptr;
    TField* Omschrijving = nullptr;
    TField* Volgorde = nullptr;
    TField* AfdrukOp = nullptr;
    TField* Weging = nullptr;
    TField* WegingModel = nullptr;
    TField* Opties = nullptr;

private:
    QString FPrefix;
};

// A row of the subject tree: a block, a subject or a subject part.
class REPORTBASE_EXPORT TVakRijDef
{
public:
    explicit TVakRijDef(TVakrijDefs* defs = nullptr);
    TVakRijDef(const TVakRijDef&) = delete;
    TVakRijDef& operator=(const TVakRijDef&) = delete;
    virtual ~TVakRijDef();

    TVakrijDefs* Defs() const { return FDefs; }

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    int Schaal() const { return FSchaal; }
    void SetSchaal(int value) { FSchaal = value; }
    int Weging() const { return FWeging; }
    void SetWeging(int value) { FWeging = value; }
    int WegingModelID() const { return FWegingModelID; }
    void SetWegingModelID(int value) { FWegingModelID = value; }
    int Volgorde() const { return FVolgorde; }
    void SetVolgorde(int value) { FVolgorde = value; }
    // Free for the caller; not owned.
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    // Reads the current row; an absent column gives the default.
    virtual void LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map);
    // Copies ID, Code, Omschrijving, Volgorde, Weging and Schaal.
    virtual void Assign(const TVakRijDef& source);

private:
    TVakrijDefs* FDefs;
    int FID = -1;
    QString FCode;
    QString FOmschrijving;
    int FSchaal = 0;
    int FWeging = 1;
    int FWegingModelID = -1;
    int FVolgorde = 0;
    void* FData = nullptr;
    bool FModified = false;
};

class REPORTBASE_EXPORT TVakrijDefs : public TRapportList<TVakRijDef>
{
public:
    // From the last item.
    int IndexOfID(int id) const;
    // Without regard to case, from the last item.
    int IndexOfCode(const QString& code) const;
};

// A subject part, in which grades are entered.
class REPORTBASE_EXPORT TVakOnderdeelDef : public TVakRijDef
{
public:
    explicit TVakOnderdeelDef(TVakonderdeelDefs* defs = nullptr);
    ~TVakOnderdeelDef() override;

    TVakonderdeelDefs* VakOnderdeelDefs() const;

    // Option bit 1.
    bool BlokkeerIngave() const { return FBlokkeerIngave; }
    void SetBlokkeerIngave(bool value) { FBlokkeerIngave = value; }
    // Option bit 2.
    bool BeperkteEvaluatie() const { return FBeperkteEvaluatie; }
    void SetBeperkteEvaluatie(bool value) { FBeperkteEvaluatie = value; }

    using TVakRijDef::LoadFromDataset;
    void LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map) override;
    // Builds the map ("MN_") for the call.
    void LoadFromDataset(TDataSet& dataSet);
    // Writes the two flags into bits 1 and 2 of MN_OPTIES of the current
    // row (which must be in edit or insert), keeping its other bits; no post.
    void SaveToDataset(TDataSet& dataSet, const TVakRijFieldMap* map = nullptr) const;
    void Assign(const TVakRijDef& source) override;

private:
    bool FBlokkeerIngave = false;
    bool FBeperkteEvaluatie = false;
};

class REPORTBASE_EXPORT TVakonderdeelDefs : public TVakrijDefs
{
public:
    explicit TVakonderdeelDefs(TVakDef* vakDef = nullptr);
    ~TVakonderdeelDefs() override;

    TVakDef* VakDef() const { return FVakDef; }

    TVakOnderdeelDef* AddVakonderdeel();
    TVakOnderdeelDef* GetVakOnderdeel(int index) const;
    // Empties the list; one part per row from the current row to the end.
    void LoadFromDataset(TDataSet& dataSet);
    TVakOnderdeelDef* FindVakOnderdeelByID(int id) const;
    TVakOnderdeelDef* FindVakOnderdeelByCode(const QString& code) const;
    // Raise ERapporten "Geen vakonderdeel met ID %d gevonden." and
    // "Geen vakonderdeel met code %s gevonden.".
    TVakOnderdeelDef* VakOnderdeelByID(int id) const;
    TVakOnderdeelDef* VakOnderdeelByCode(const QString& code) const;

private:
    TVakDef* FVakDef;
};

// A subject with its parts.
class REPORTBASE_EXPORT TVakDef : public TVakRijDef
{
public:
    explicit TVakDef(TVakDefs* defs = nullptr);
    ~TVakDef() override;

    TVakDefs* VakDefs() const;
    TVakonderdeelDefs& VakOnderdelen() { return FVakOnderdelen; }
    const TVakonderdeelDefs& VakOnderdelen() const { return FVakOnderdelen; }

    using TVakRijDef::LoadFromDataset;
    // With `metOnderdelen`, also the parts: every following row whose
    // "MA_ID" is this subject's id gives one part (the dataset moves on).
    void LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map, bool metOnderdelen,
                         const TVakRijFieldMap* onderdeelMap = nullptr);

private:
    TVakonderdeelDefs FVakOnderdelen;
};

class REPORTBASE_EXPORT TVakDefs : public TVakrijDefs
{
public:
    explicit TVakDefs(TVakkenBlokDef* blokDef = nullptr);
    ~TVakDefs() override;

    TVakkenBlokDef* VakkenBlokDef() const { return FVakkenBlokDef; }

    TVakDef* AddVak();
    TVakDef* GetVak(int index) const;
    // Empties the list; one subject per row from the current row to the end.
    void LoadFromDataset(TDataSet& dataSet);
    TVakDef* FindVakByID(int id) const;
    TVakDef* FindVakByCode(const QString& code) const;
    // Raise ERapporten "Geen vak met ID %d gevonden." and
    // "Geen vak met code %s gevonden.".
    TVakDef* VakByID(int id) const;
    TVakDef* VakByCode(const QString& code) const;
    // The first subject (from the first) holding the part.
    TVakOnderdeelDef* FindVakOnderdeelByID(int id) const;

private:
    TVakkenBlokDef* FVakkenBlokDef;
};

// A block of subjects.
class REPORTBASE_EXPORT TVakkenBlokDef : public TVakRijDef
{
public:
    explicit TVakkenBlokDef(TVakkenblokDefs* defs = nullptr);
    ~TVakkenBlokDef() override;

    TVakkenblokDefs* VakkenBlokDefs() const;
    TVakDefs& Vakken() { return FVakken; }
    const TVakDefs& Vakken() const { return FVakken; }

    using TVakRijDef::LoadFromDataset;
    // With `metVakken`, also its subjects and their parts from the rows that
    // follow, as long as "MB_ID" is this block's id.
    void LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map, bool metVakken,
                         const TVakRijFieldMap* vakMap = nullptr, const TVakRijFieldMap* onderdeelMap = nullptr);

private:
    TVakDefs FVakken;
};

class REPORTBASE_EXPORT TVakkenblokDefs : public TVakrijDefs
{
public:
    explicit TVakkenblokDefs(TVakkenModel* model = nullptr);
    ~TVakkenblokDefs() override;

    TVakkenModel* VakkenModel() const { return FVakkenModel; }

    TVakkenBlokDef* AddBlok();
    TVakkenBlokDef* GetBlok(int index) const;
    // Empties the list and reads from the current row to the end. With
    // `metVakken` the dataset is flat, one row per subject part ordered by
    // block, subject and part, each row carrying the MB_, MA_ and MN_
    // columns (MB_ID and MA_ID required); without, one block per row.
    void LoadFromDataset(TDataSet& dataSet, bool metVakken);
    TVakkenBlokDef* FindVakkenBlokByID(int id) const;
    TVakkenBlokDef* FindVakkenBlokByCode(const QString& code) const;
    // Raise ERapporten "Geen vakkenblok met ID %d gevonden." and
    // "Geen vakkenblok met code %s gevonden.".
    TVakkenBlokDef* VakkenBlokByID(int id) const;
    TVakkenBlokDef* VakkenBlokByCode(const QString& code) const;
    // The first hit, block by block from the first.
    TVakDef* FindVakByID(int id) const;
    TVakOnderdeelDef* FindVakOnderdeelByID(int id) const;

private:
    TVakkenModel* FVakkenModel;
};

// The subject tree of a report card.
class REPORTBASE_EXPORT TVakkenModel
{
public:
    TVakkenModel();
    TVakkenModel(const TVakkenModel&) = delete;
    TVakkenModel& operator=(const TVakkenModel&) = delete;
    ~TVakkenModel();

    TVakkenblokDefs& VakkenBlokken() { return FVakkenBlokken; }
    const TVakkenblokDefs& VakkenBlokken() const { return FVakkenBlokken; }

private:
    TVakkenblokDefs FVakkenBlokken;
};

// --- one level of the subject tree as a flat list

enum TVakType : int
{
    vtVakOnderdeel = 0,
    vtVak = 1,
    vtBlok = 2
};

class REPORTBASE_EXPORT TRapportVak
{
public:
    int ID = -1;
    QString Code;
    QString Omschrijving;
    int AfdrukSchaal = 0;
    int Volgorde = 0;
    // The subject of a part, and the block.
    int VakID = -1;
    int BlokID = -1;
};

class REPORTBASE_EXPORT TRapportVakken : public TRapportList<TRapportVak>
{
public:
    explicit TRapportVakken(TVakType vakType = vtVakOnderdeel);

    TVakType VakType() const { return FVakType; }
    void SetVakType(TVakType value) { FVakType = value; }

    TRapportVak* AddVak();
    // Empties the list; reads the level VakType chooses from the current row
    // to the end (id, code and description columns required).
    void LoadFromDataset(TDataSet& dataSet);
    int IndexOfID(int id) const;
    // Raises Exception "Vak met ID %d bestaat niet.".
    TRapportVak* VakByID(int id) const;

private:
    TVakType FVakType;
};

// --- pupil roster of a class

class REPORTBASE_EXPORT TLeerlingDef
{
public:
    int LeerlingID = -1;
    int LoopbaanID = -1;
    int InuitID = -1;
    QString Naam;
    QString VoorNaam;
    QString KlasNummer;
    QString StamboekNummer;
    // Free for the caller; not owned.
    void* Data = nullptr;
};

class REPORTBASE_EXPORT TLeerlingDefs : public TRapportList<TLeerlingDef>
{
public:
    TLeerlingDef* AddLeerling();
    TLeerlingDef* GetLL(int index) const { return Items(index); }
    // Empties the roster; one pupil per row from the current row to the end
    // (LL_NAAM and LL_VOORNAAM required).
    void LoadFromDataset(TDataSet& dataSet);
    // From the last pupil.
    int IndexOfLLID(int id) const;
    int IndexOfIUID(int id) const;
    int IndexOfLBID(int id) const;
    TLeerlingDef* FindLeerlingByID(int id) const;
    TLeerlingDef* FindLeerlingByIUID(int id) const;
    TLeerlingDef* FindLeerlingByLBID(int id) const;
    // Raise ERapporten "Geen leerling met ID %d gevonden", "Geen leerling met
    // inuit ID %d gevonden" and "Geen leerling met loopbaan ID %d gevonden".
    TLeerlingDef* LeerlingByID(int id) const;
    TLeerlingDef* LeerlingByIUID(int id) const;
    TLeerlingDef* LeerlingByLBID(int id) const;
};

// ------------------------------------------------------------------ grade entry batches

// A remark on a subject part, for a period (-1: for no period in particular).
// Writing a different value marks it modified; nothing else changes the flag.
class REPORTBASE_EXPORT TVakOpmerking
{
public:
    int PeriodeID() const { return FPeriodeID; }
    void SetPeriodeID(int value);
    const QString& Opmerking() const { return FOpmerking; }
    void SetOpmerking(const QString& value);
    bool Modified() const { return FModified; }

private:
    int FPeriodeID = 0;
    QString FOpmerking;
    bool FModified = false;
};

// The remarks of a subject part. Stream: Int32 version 1, Int32 count, then
// per remark the period id and the text. A blob holds that stream, an older
// blob plain text (one remark without period); an empty list is a null blob.
class REPORTBASE_EXPORT TVakOpmerkingen : public TRapportList<TVakOpmerking>
{
public:
    static constexpr int Versie = 1;

    // Through the writers.
    TVakOpmerking* AddOpmerking(int periodeID = 0, const QString& opmerking = QString());
    // From the last remark.
    int IndexOfPeriode(int periodeID) const;
    TVakOpmerking* FindPeriodeOpmerking(int periodeID) const;
    // Raises ERapporten "Kon de periode met ID %d niet terugvinden in de
    // databank.".
    TVakOpmerking* PeriodeOpmerking(int periodeID) const;
    bool Modified() const;

    // Empties the list; an empty stream stays empty; another version raises
    // EQumoError "Ongeldige encodering van opmerking".
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    void LoadFromField(const TField& field);
    void SaveToField(TField& field) const;
};

class TIngaveVakPuntenItem;
class TIngavePunten;

// One period entry of a subject part.
class REPORTBASE_EXPORT TIngavePunt
{
public:
    explicit TIngavePunt(TIngavePunten* punten = nullptr);

    TIngavePunten* PeriodePunten() const { return FPunten; }
    // The subject item the entry belongs to.
    TIngaveVakPuntenItem* Vak() const;

    qint16 Punt() const { return FPunt; }
    // Marks the entry modified when the value changes.
    void SetPunt(qint16 value);
    int SourceID() const { return FSourceID; }
    void SetSourceID(int value) { FSourceID = value; }
    int Kolom() const { return FKolom; }
    void SetKolom(int value) { FKolom = value; }
    int PeriodeID() const { return FPeriodeID; }
    void SetPeriodeID(int value) { FPeriodeID = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    // The subject item's remark for this entry's period (not owned).
    TVakOpmerking* VakOpmerking() const { return FVakOpmerking; }
    void SetVakOpmerking(TVakOpmerking* value) { FVakOpmerking = value; }
    // The linked remark's text, empty without one.
    QString Opmerking() const;
    // A non-empty text for an entry without a remark first adds one for its
    // period to its subject item and links it.
    void SetOpmerking(const QString& value);

    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

private:
    TIngavePunten* FPunten;
    qint16 FPunt = -1;
    int FSourceID = -1;
    int FKolom = -1;
    int FPeriodeID = -1;
    bool FModified = false;
    TVakOpmerking* FVakOpmerking = nullptr;
};

// The period entries of one subject part.
class REPORTBASE_EXPORT TIngavePunten : public TIngaveLijst<TIngavePunt>
{
public:
    explicit TIngavePunten(TIngaveVakPuntenItem* vak = nullptr);

    TIngaveVakPuntenItem* Vak() const { return FVak; }

    TIngavePunt* AddPunt();
    // From the last entry.
    int IndexOfPeriodeID(int periodeID) const;
    TIngavePunt* FindPeriodeByID(int periodeID) const;
    // Raises ERapporten "Geen periode met ID %d gevonden.".
    TIngavePunt* PeriodeByID(int periodeID) const;
    // Appends the entries of the stream.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream, bool modifiedOnly) const;

private:
    TIngaveVakPuntenItem* FVak;
};

class TIngaveVakPunten;

// One subject part of one pupil: its entries and its remarks.
class REPORTBASE_EXPORT TIngaveVakPuntenItem
{
public:
    explicit TIngaveVakPuntenItem(TIngaveVakPunten* vakPunten = nullptr);
    TIngaveVakPuntenItem(const TIngaveVakPuntenItem&) = delete;
    TIngaveVakPuntenItem& operator=(const TIngaveVakPuntenItem&) = delete;
    ~TIngaveVakPuntenItem();

    TIngaveVakPunten* VakPunten() const { return FVakPunten; }

    int VakID() const { return FVakID; }
    void SetVakID(int value) { FVakID = value; }
    TVakOpmerkingen& Opmerkingen() { return FOpmerkingen; }
    const TVakOpmerkingen& Opmerkingen() const { return FOpmerkingen; }
    TIngavePunten& PeriodePunten() { return FPeriodePunten; }
    const TIngavePunten& PeriodePunten() const { return FPeriodePunten; }

    // Its own flag, a modified remark or a modified entry.
    bool Modified() const;
    // Sets its own flag and every entry's (not the remarks').
    void SetModified(bool value);
    bool OwnModified() const { return FModified; }

    // Reads the item and links each remark to the entry of its period.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream, bool modifiedOnly) const;

private:
    TIngaveVakPunten* FVakPunten;
    int FVakID = -1;
    bool FModified = false;
    TVakOpmerkingen FOpmerkingen;
    TIngavePunten FPeriodePunten;
};

// The subject parts of one pupil.
class REPORTBASE_EXPORT TIngaveVakPunten : public TIngaveLijst<TIngaveVakPuntenItem>
{
public:
    TIngaveVakPuntenItem* AddVak();
    // From the last item.
    int IndexOfVakID(int vakID) const;
    TIngaveVakPuntenItem* FindVakByID(int vakID) const;
    // Raises ERapporten "Geen vak met ID %d gevonden.".
    TIngaveVakPuntenItem* VakByID(int vakID) const;
    // Appends the items of the stream.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream, bool modifiedOnly) const;
};

// One pupil of a batch.
class REPORTBASE_EXPORT TIngavePuntenGroepItem
{
public:
    int LBID() const { return FLBID; }
    void SetLBID(int value) { FLBID = value; }
    TIngaveVakPunten& VakPunten() { return FVakPunten; }
    const TIngaveVakPunten& VakPunten() const { return FVakPunten; }

    bool Modified() const { return FVakPunten.Modified(); }
    void SetModified(bool value) { FVakPunten.SetModified(value); }

    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream, bool modifiedOnly) const;

private:
    int FLBID = -1;
    TIngaveVakPunten FVakPunten;
};

// A batch of grades and remarks for the entry screens: per pupil the subject
// parts, per part the period entries and the remarks. Stream (no version):
// pupil count, per pupil LBID and subject count, per subject VakID, its own
// flag, its complete remark list and the entry count, per entry the flag,
// SourceID, Kolom, PeriodeID and the grade widened to Int32. Written
// modified-only, every count counts the modified items written.
class REPORTBASE_EXPORT TIngavePuntenGroep : public TIngaveLijst<TIngavePuntenGroepItem>
{
public:
    TIngavePuntenGroep();
    ~TIngavePuntenGroep() override;

    TIngavePuntenGroepItem* AddLeerling();
    // Empties the batch and reads the blob.
    void LoadFromBlobField(const TField& field);
    // Stores the modified part of the batch.
    void SaveToBlobField(TField& field) const;
    // Appends the pupils of the stream.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream, bool modifiedOnly) const;

    // From the last pupil.
    int IndexOfLBID(int lbID) const;
    TIngavePuntenGroepItem* FindLeerlingByLBID(int lbID) const;
    // Raises ERapporten "Geen leerling met loopbaan ID %d gevonden".
    TIngavePuntenGroepItem* LeerlingByLBID(int lbID) const;

    // The sum of the grades (0 or more) of the subject part and period at
    // these indexes of the first pupil, over every pupil that has that part
    // and period (found by their ids), and total = 10000 per grade counted.
    void CalcSumTotaal(int vakIndex, int periodeIndex, int& sum, int& total) const;
};

// ------------------------------------------------------------------ class grade matrix

enum TStatisticalData : int
{
    sdGemiddelde = 0,
    sdMediaan = 1,
    sdMin = 2,
    sdMax = 3,
    sdCount = 4,
    sdSum = 5
};

// A remark of a pupil on a subject part for a period (-1: none).
class REPORTBASE_EXPORT TOpmerking
{
public:
    int LL_ID = -1;
    int PE_ID = -1;
    int VK_ID = -1;
    QString Opmerking;
};

class REPORTBASE_EXPORT TOpmerkingen : public TRapportList<TOpmerking>
{
public:
    TOpmerking* AddOpmerking(int llID, int vkID, int peID, const QString& opmerking);
    void Swap(TOpmerkingen& other) noexcept { FItems.swap(other.FItems); }
};

// The map records of a grade matrix.
struct REPORTBASE_EXPORT TKlasPuntenPeriode
{
    int ID = -1;
    // The 0-based grade column of the period.
    int Positie = -1;
    QString Code;
    QString Naam;
};

struct REPORTBASE_EXPORT TKlasPuntenVak
{
    int ID = -1;
    QString Code;
    QString Naam;
};

struct REPORTBASE_EXPORT TKlasPuntenLeerling
{
    int LLID = -1;
    int LBID = -1;
    int IUID = -1;
};

// Every grade of one class for one report: per subject part, period and
// pupil one grade on the standard scale (-1 after allocation), the pupils'
// remarks, and the class statistics per subject part and period, computed
// on demand and again after a grade changed.
//
// Grades are addressed by map positions; the maps say which subject part,
// period and pupil a position stands for. Look-ups by name or id answer -1
// (or -9999 for a grade) when nothing matches; index access outside the
// grade array raises ERapporten.
//
// Stream (the class's grade blob): Int32 version 2, not compressed, then one
// zlib stream at level 9 holding the maps, the grades as Int16 runs of the
// pupils per subject and period, and the remarks (PE_ID from version 2).
//
// Objects that keep a pointer to a matrix register with FreeNotification
// and are told when it is destroyed.
class REPORTBASE_EXPORT TKlasPunten : public TComponent
{
    QUMO_CLASS(TKlasPunten)
public:
    static constexpr int Versie = 2;

    using TFreeNotifyEvent = std::function<void(TKlasPunten* sender)>;

    explicit TKlasPunten(TComponent* owner = nullptr);
    ~TKlasPunten() override;

    // `client` identifies the registration; registering it again replaces
    // the handler. The handler runs once, while the matrix is destroyed.
    void FreeNotification(const void* client, TFreeNotifyEvent handler);
    void RemoveFreeNotification(const void* client);

    // --- maps
    const QList<TKlasPuntenPeriode>& PeriodeMap() const { return FPeriodes; }
    const QList<TKlasPuntenVak>& VakMap() const { return FVakken; }
    const QList<TKlasPuntenLeerling>& LeerlingMap() const { return FLeerlingen; }
    void ClearMaps();
    int AddPeriode(const QString& naam, const QString& code, int id, int positie);
    int AddVak(const QString& naam, const QString& code, int id);
    int AddLeerling(int lbID, int iuID, int llID);

    // From the dataset's current row to its end; each replaces its map.
    // Periods: PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_KOLOM (position is the
    // column - 1); subject parts: MN_ID, MN_CODE, MN_OMSCHRIJVING; pupils:
    // LB_ID, IU_ID, LL_ID.
    void LoadPeriodeFromDataset(TDataSet& dataSet);
    void LoadVakkenFromDataset(TDataSet& dataSet);
    void LoadLeerlingenFromDataset(TDataSet& dataSet);
    // The server's grade rows from the current row on: per row a pupil
    // (LL_ID), a subject part (LP_VAKONDERDEEL_FK), a block (LP_BLOK) of 18
    // grade columns LP_PUNT0..LP_PUNT17 and, in block 0, the remark list
    // (LP_OPMERKING). `allocate` first makes a fresh grade array. Raises
    // ERapporten "Geen periodes gevonden om een lijst mee te maken." when no
    // period has a grade column.
    void LoadPuntenFromDataset(TDataSet& dataSet, bool allocate);

    // From the last record. By name exactly (case counts), then by code.
    int IndexOfPeriode(const QString& naam) const;
    int IndexOfPeriodeCode(const QString& code) const;
    int IndexOfPeriodeID(int id) const;
    int IndexOfVak(const QString& naam) const;
    int IndexOfVakCode(const QString& code) const;
    int IndexOfVakID(int id) const;
    int IndexOfLeerlingID(int llID) const;
    // -1 for an index outside the map.
    int LeerlingID(int index) const;

    // --- grades
    int VakCount() const { return FVakCount; }
    int PeriodeCount() const { return FPeriodeCount; }
    int LeerlingCount() const { return FLeerlingCount; }
    // Drops the grade array and the statistics.
    void ClearPunten();
    // A fresh grade array of the map sizes, every grade -1.
    void AllocatePuntenFromMaps();
    // Raise ERapporten "\"%d\" is geen geldige leerling index." (then vak,
    // then periode) outside the array; writing sets Modified.
    qint16 Punten(int leerling, int vak, int periode) const;
    void SetPunten(int leerling, int vak, int periode, qint16 value);
    // The current pupil's grade by period and subject name (or code);
    // -9999 when either is unknown.
    int Punt(const QString& periode, const QString& vak) const;
    // -9999 when the pupil, period or subject is unknown.
    int LeerlingPunt(int llID, const QString& periode, const QString& vak) const;
    bool Modified() const { return FModified; }

    // --- remarks
    // The remark text of the pupil for the subject and period (names or
    // codes), the empty text when there is none. An unknown subject or
    // period raises ERapporten "\"%s\" is geen geldige vaknaam.".
    QString LeerlingOpmerking(int llID, const QString& vak, const QString& periode) const;
    QString Opmerking(const QString& vak, const QString& periode) const;
    // Appends, without looking for an existing one.
    void AddOpmerking(int llID, int vkID, int peID, const QString& opmerking);
    int OpmerkingCount() const { return FOpmerkingen.Count(); }
    TOpmerking* Opmerkingen(int index) const { return FOpmerkingen.Items(index); }
    void ClearOpmerkingen() { FOpmerkingen.Clear(); }

    // --- statistics (32-bit, so large class sums come out right)
    // -1 when the subject or period is unknown; EQumoError "\"%d\" is geen
    // geldige vak index." (or periode) when the maps reach beyond the array.
    qint32 GetStatistics(TStatisticalData kind, const QString& vak, const QString& periode);
    qint32 GetStatisticsByID(TStatisticalData kind, int vakID, int periodeID);
    qint32 Gemiddelde(const QString& vak, const QString& periode) { return GetStatistics(sdGemiddelde, vak, periode); }
    qint32 Mediaan(const QString& vak, const QString& periode) { return GetStatistics(sdMediaan, vak, periode); }
    qint32 KlasMinimum(const QString& vak, const QString& periode) { return GetStatistics(sdMin, vak, periode); }
    qint32 KlasMaximum(const QString& vak, const QString& periode) { return GetStatistics(sdMax, vak, periode); }
    qint32 PuntenAantal(const QString& vak, const QString& periode) { return GetStatistics(sdCount, vak, periode); }
    qint32 PuntenSom(const QString& vak, const QString& periode) { return GetStatistics(sdSum, vak, periode); }
    qint32 GemiddeldeByID(int vakID, int periodeID) { return GetStatisticsByID(sdGemiddelde, vakID, periodeID); }
    qint32 MediaanByID(int vakID, int periodeID) { return GetStatisticsByID(sdMediaan, vakID, periodeID); }
    qint32 KlasMinimumByID(int vakID, int periodeID) { return GetStatisticsByID(sdMin, vakID, periodeID); }
    qint32 KlasMaximumByID(int vakID, int periodeID) { return GetStatisticsByID(sdMax, vakID, periodeID); }
    qint32 PuntenAantalByID(int vakID, int periodeID) { return GetStatisticsByID(sdCount, vakID, periodeID); }
    qint32 PuntenSomByID(int vakID, int periodeID) { return GetStatisticsByID(sdSum, vakID, periodeID); }

    // --- description lines; the list forms clear the list and answer its count
    int GetLeerlingList(TStringList& list) const;
    int GetVakList(TStringList& list) const;
    int GetPeriodeList(TStringList& list) const;
    // Per subject: its description, " : ", then "," and the grade per period.
    int GetLeerlingPunten(int leerling, TStringList& list) const;
    QString GetLLDescr(int index) const;
    QString GetVakDescr(int index) const;
    QString GetPeriodeDescr(int index) const;

    // --- stream
    // A version above 2 raises ERapporten "Ongeldige gegevensstroom: %d is
    // geen geldig versienummer."; a damaged or short body raises (zlib
    // errors as ECompressionError) and leaves the matrix as it was.
    void LoadFromStream(QIODevice& stream);
    // Raises ERapporten "Interne fout: ..." when the maps do not match the
    // grade array, which would make the stream unreadable.
    void SaveToStream(QIODevice& stream) const;
    void LoadFromBlobField(const TField& field);
    void SaveToBlobField(TField& field) const;

    // --- current pupil
    int CurrentLeerling() const { return FCurrentLeerling; }
    // Also sets CurrentLeerlingID (-1 outside the map).
    void SetCurrentLeerling(int index);
    int CurrentLeerlingID() const { return FCurrentLeerlingID; }
    // Also sets CurrentLeerling (-1 when unknown).
    void SetCurrentLeerlingID(int llID);

protected:
    // Recomputes every statistic and clears Modified.
    virtual void CalcStatistics();

private:
    struct TStatistiek
    {
        qint32 Waarden[6];
    };

    void CheckIndex(int leerling, int vak, int periode) const;
    size_t PuntIndex(int leerling, int vak, int periode) const;
    // The stored statistic at these indexes, recomputed when due.
    qint32 Statistiek(TStatisticalData kind, int vak, int periode);
    int ZoekVak(const QString& vak) const;
    int ZoekPeriode(const QString& periode) const;

    QList<TKlasPuntenPeriode> FPeriodes;
    QList<TKlasPuntenVak> FVakken;
    QList<TKlasPuntenLeerling> FLeerlingen;
    int FVakCount = 0;
    int FPeriodeCount = 0;
    int FLeerlingCount = 0;
    // [vak][periode][leerling]
    std::vector<qint16> FPunten;
    // [vak][periode]; empty until computed.
    std::vector<TStatistiek> FStatistieken;
    TOpmerkingen FOpmerkingen;
    int FCurrentLeerling = -1;
    int FCurrentLeerlingID = -1;
    bool FModified = false;
    QList<QPair<const void*, TFreeNotifyEvent>> FFreeNotifies;
};
