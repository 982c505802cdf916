#pragma once
// The in-memory model of a teaching-load simulation (its lines and lesson groups, the columns, sorting and filters over lines, the statistics per group of lines and per staff member).
//
// A simulation ("lesverdeling") is a list of lines; each line gives hours of
// one subject for one pupil group to one staff member, as a numerator over a
// denominator. The screens fill lines from their datasets, show them through
// columns and filters, and total them through the statistics; nothing here
// talks to the server.
//
// Property names as text: columns, filters and statistics read a line's
// values through the name of one of its properties, matched without regard
// to case ("UrenTeller", "personeelslid", "GroepTypeDisplay"). The line's
// class description (QUMO_CLASS) is that name-to-accessor table; LineProperty
// finds an entry and the Get...Prop routines read it by kind. An unknown name
// raises EPropertyError naming it. Lesdag, GroepType, Klassen and
// Instellingen are reached directly only.
//
// Hours are Currency: sums and comparisons are exact. The numerator of a line
// includes its extra and plage hours, and its checked setters keep it so.
//
// Ownership: a line owns its references and id lists, never its CoOpdracht
// (the main line of a co-assignment line). A line list, a column list and a
// statistic's groups free what they hold only where the class says so
// (OwnsObjects).

#include "classes/Classes.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Stringlist.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class TIDList;
class TReference;
enum class TMijnGroepType : quint8;

// ---------------------------------------------------------------------------
// Lines

class TLesVerdelingDetail : public TPersistent
{
    QUMO_CLASS(TLesVerdelingDetail)
public:
    TLesVerdelingDetail();
    ~TLesVerdelingDetail() override;

    bool PuntenbladExist() const { return FPuntenbladExist; }
    void SetPuntenbladExist(bool value) { FPuntenbladExist = value; }
    // The hours of a full assignment for this kind of lesson; not checked.
    Currency UrenNoemer() const { return FUrenNoemer; }
    void SetUrenNoemer(Currency value) { FUrenNoemer = value; }
    // The numerator, extra and plage hours: a value that would make the
    // numerator smaller than extra plus plage hours is refused with a client
    // error and the old value stays.
    Currency UrenTeller() const { return FUrenTeller; }
    void SetUrenTeller(Currency value);
    Currency UrenExtra() const { return FUrenExtra; }
    void SetUrenExtra(Currency value);
    Currency UrenPlage() const { return FUrenPlage; }
    // The hours as stored, without the check that the extra and plage hours
    // fit in the numerator (a stored line that breaks it is still shown).
    void SetOpgeslagenUren(Currency teller, Currency extra, Currency plage)
    {
        FUrenTeller = teller;
        FUrenExtra = extra;
        FUrenPlage = plage;
    }
    void SetUrenPlage(Currency value);

    TDateTime TotUur() const { return FTotUur; }
    void SetTotUur(TDateTime value) { FTotUur = value; }
    TDateTime VanDatum() const { return FVanDatum; }
    void SetVanDatum(TDateTime value) { FVanDatum = value; }
    TDateTime VanUur() const { return FVanUur; }
    void SetVanUur(TDateTime value) { FVanUur = value; }
    TDateTime TotDatum() const { return FTotDatum; }
    void SetTotDatum(TDateTime value) { FTotDatum = value; }
    // 1 (Monday) to 7 (Sunday); any other value is no day.
    int Lesdag() const { return FLesdag; }
    void SetLesdag(int value) { FLesdag = value; }

    // The references: changed through their own fields. The setters copy the
    // reference given (nullptr empties it).
    TReference* Onderwijsvorm() const { return FOnderwijsvorm.get(); }
    TReference* Instelling() const { return FInstelling.get(); }
    void SetInstelling(const TReference* value);
    TReference* Leerjaar() const { return FLeerjaar.get(); }
    TReference* Lokaal() const { return FLokaal.get(); }
    TReference* LLLesuur() const { return FLLLesuur.get(); }
    // Its Code holds the grade number as text.
    TReference* Graad() const { return FGraad.get(); }
    TReference* AdmToestand() const { return FAdmToestand.get(); }
    void SetAdmToestand(const TReference* value);
    // The staff member to whom the hours belong.
    TReference* Titularis() const { return FTitularis.get(); }
    void SetTitularis(const TReference* value);
    // The staff member who performs the hours.
    TReference* PersoneelsLid() const { return FPersoneelsLid.get(); }
    void SetPersoneelsLid(const TReference* value);
    TReference* OffVak() const { return FOffVak.get(); }
    TReference* IngVak() const { return FIngVak.get(); }
    TReference* Vestigingsplaats() const { return FVestigingsplaats.get(); }
    TReference* Rubricering() const { return FRubricering.get(); }
    void SetRubricering(const TReference* value);

    const QString& Opmerking() const { return FOpmerking; }
    void SetOpmerking(const QString& value) { FOpmerking = value; }
    // The line's row; the screens give lines not stored yet ids below 1.
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    // A second teacher is present.
    bool CoLeerkracht() const { return FCoLeerkracht; }
    void SetCoLeerkracht(bool value) { FCoLeerkracht = value; }
    // For a co-assignment line its main line (not owned); nullptr otherwise.
    TLesVerdelingDetail* CoOpdracht() const { return FCoOpdracht; }
    void SetCoOpdracht(TLesVerdelingDetail* value) { FCoOpdracht = value; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool value) { FChanged = value; }
    const QString& Vervangers() const { return FVervangers; }
    void SetVervangers(const QString& value) { FVervangers = value; }

    TMijnGroepType GroepType() const { return FGroepType; }
    void SetGroepType(TMijnGroepType value) { FGroepType = value; }
    const QString& GroepOmschrijving() const { return FGroepOmschrijving; }
    void SetGroepOmschrijving(const QString& value) { FGroepOmschrijving = value; }
    // The class, class group, lesson unit or lesson group; -1 when none.
    int GroepID() const { return FGroepID; }
    void SetGroepID(int value) { FGroepID = value; }
    // The classes the group covers and their institutions (owned).
    TIDList* Klassen() const { return FKlassen.get(); }
    TIDList* Instellingen() const { return FInstellingen.get(); }

    // Computed.
    QString LesdagNaam() const;
    QString GroepTypeDisplay() const;
    // The main line's id × 2 + 1 for a co-assignment line, the own id × 2
    // otherwise: a co-assignment line sorts right after its main line.
    int CoOpdrachtSort() const;
    // The captions of the main line's titular and staff member for a
    // co-assignment line; empty otherwise.
    QString coopdrachttitularis() const;
    QString coopdrachtleerkracht() const;
    bool OpmerkingAanwezig() const { return !FOpmerking.isEmpty(); }

    // Makes this line a copy of source: references, then the hours (the
    // numerator first, through the checked setters), the other fields with
    // the same main line, the id lists by value. ID, Changed and Vervangers
    // stay this line's own.
    void CopyFrom(const TLesVerdelingDetail& source);

private:
    bool FPuntenbladExist = false;
    Currency FUrenNoemer;
    Currency FUrenTeller;
    TDateTime FTotUur = 0;
    TDateTime FVanDatum = 0;
    TDateTime FVanUur = 0;
    TDateTime FTotDatum = 0;
    int FLesdag = 0;
    const std::unique_ptr<TReference> FOnderwijsvorm;
    const std::unique_ptr<TReference> FInstelling;
    const std::unique_ptr<TReference> FLeerjaar;
    const std::unique_ptr<TReference> FLokaal;
    const std::unique_ptr<TReference> FLLLesuur;
    const std::unique_ptr<TReference> FGraad;
    QString FOpmerking;
    const std::unique_ptr<TReference> FAdmToestand;
    const std::unique_ptr<TReference> FTitularis;
    const std::unique_ptr<TReference> FPersoneelsLid;
    const std::unique_ptr<TReference> FOffVak;
    const std::unique_ptr<TReference> FIngVak;
    const std::unique_ptr<TReference> FVestigingsplaats;
    const std::unique_ptr<TReference> FRubricering;
    int FID = 0;
    bool FCoLeerkracht = false;
    TLesVerdelingDetail* FCoOpdracht = nullptr;
    bool FChanged = false;
    QString FVervangers;
    Currency FUrenExtra;
    TMijnGroepType FGroepType{};
    QString FGroepOmschrijving;
    int FGroepID = -1;
    const std::unique_ptr<TIDList> FKlassen;
    const std::unique_ptr<TIDList> FInstellingen;
    Currency FUrenPlage;
};

// The kinds of the line properties reachable by name.
enum class TLVPropertyKind : quint8 { Integer, Boolean, Currency, DateTime, Text, Reference, Line };

namespace Lesverdeling {

// The property of a line of that name (any case); EPropertyError naming it
// when the line has none.
const TPropInfo& LineProperty(const QString& name);
TLVPropertyKind PropertyKind(const TPropInfo& property);
TLVPropertyKind PropertyKind(const QString& name);

// A line's value of the property; EPropertyError when the property is of
// another kind.
int GetIntegerProp(const TLesVerdelingDetail& line, const TPropInfo& property);
bool GetBoolProp(const TLesVerdelingDetail& line, const TPropInfo& property);
Currency GetCurrencyProp(const TLesVerdelingDetail& line, const TPropInfo& property);
TDateTime GetDateTimeProp(const TLesVerdelingDetail& line, const TPropInfo& property);
QString GetTextProp(const TLesVerdelingDetail& line, const TPropInfo& property);
TReference* GetReferenceProp(const TLesVerdelingDetail& line, const TPropInfo& property);
TLesVerdelingDetail* GetLineProp(const TLesVerdelingDetail& line, const TPropInfo& property);

// The Dutch name of weekday 1 (Monday) to 7; empty otherwise.
QString LesdagNaam(int lesdag);
// "klas", "klasgroep", "leseenheid" or "lesgroep".
QString GroepTypeNaam(TMijnGroepType groepType);

} // namespace Lesverdeling

// An ordered list of lines; it frees them only when OwnsObjects is set.
class TLesverdelingDetails
{
public:
    TLesverdelingDetails();
    TLesverdelingDetails(const TLesverdelingDetails&) = delete;
    TLesverdelingDetails& operator=(const TLesverdelingDetails&) = delete;
    ~TLesverdelingDetails();

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }
    int Count() const { return int(FItems.size()); }
    TLesVerdelingDetail* GetGroep(int index) const;
    TLesVerdelingDetail* Details(int index) const { return GetGroep(index); }

    // Frees the lines, last to first, when the list owns them; empties it.
    void Clear();
    // A new line, appended.
    TLesVerdelingDetail* Add();
    // Appends an existing line (no check for duplicates).
    void AddDetail(TLesVerdelingDetail* aLine);
    // Removes the line (freed when owned); a line not in the list is ignored.
    void Delete(TLesVerdelingDetail* aLine);
    // Searching from the last line down; -1 / nullptr when absent.
    int IndexOf(const TLesVerdelingDetail* line) const;
    TLesVerdelingDetail* FindID(int aID) const;

private:
    QList<TLesVerdelingDetail*> FItems;
    bool FOwnsObjects = false;
};

// ---------------------------------------------------------------------------
// Lesson groups

// One part of a lesson group: a class, class group or lesson unit.
class TLesgroepDeel : public TCollectionItem
{
    QUMO_CLASS(TLesgroepDeel)
public:
    TLesgroepDeel();
    ~TLesgroepDeel() override;

    TMijnGroepType DeelType() const { return FDeelType; }
    void SetDeelType(TMijnGroepType value) { FDeelType = value; }
    int DeelID() const { return FDeelID; }
    void SetDeelID(int value) { FDeelID = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    // The code of the class the part belongs to.
    const QString& KlasCode() const { return FKlasCode; }
    void SetKlasCode(const QString& value) { FKlasCode = value; }

private:
    TMijnGroepType FDeelType{};
    int FDeelID = 0;
    QString FOmschrijving;
    QString FCode;
    QString FKlasCode;
};

// A lesson group ("lesgroep"): a pupil group made of several classes, class
// groups or lesson units.
class TLesgroep : public TCollectionOf<TLesgroepDeel>
{
public:
    TLesgroep();
    ~TLesgroep() override;

    // 0 when created, -1 after the user refused to name a new group.
    int LesgroepID() const { return FLesgroepID; }
    void SetLesgroepID(int value) { FLesgroepID = value; }
    const QString& LesgroepNaam() const { return FLesgroepNaam; }
    void SetLesgroepNaam(const QString& value) { FLesgroepNaam = value; }
    int InstellingID() const { return FInstellingID; }
    void SetInstellingID(int value) { FInstellingID = value; }

    TLesgroepDeel* GetLesgroepDeel(int index) const { return Items(index); }
    TLesgroepDeel* Groep(int index) const { return Items(index); }

    // A new part; nullptr (and nothing changed) when a part of that kind and
    // id is present.
    TLesgroepDeel* AddGroep(TMijnGroepType AType, int anID, const QString& aklascode, const QString& aCode,
                            const QString& anOmschrijving);
    // Searching from the last part down; -1 when absent.
    int IndexOf(TMijnGroepType AType, int anID) const;
    bool Heeft(TMijnGroepType AType, int anID) const { return IndexOf(AType, anID) >= 0; }

private:
    int FLesgroepID = 0;
    QString FLesgroepNaam;
    int FInstellingID = 0;
};

// ---------------------------------------------------------------------------
// Columns

// A column over lines: one property of a line, by name, with its display
// text, its fixed-width sort key, its comparison and the record id behind it.
// Every Compare except the co-lesson column's and the filters' is negated by
// ReverseSort.
class TLVKolom
{
public:
    // A client error when the caption or the property name is empty.
    TLVKolom(const QString& aCaption, const QString& aPropName, int aMaxSize);
    TLVKolom(const TLVKolom&) = delete;
    TLVKolom& operator=(const TLVKolom&) = delete;
    virtual ~TLVKolom();

    const QString& Caption() const { return FCaption; }
    const QString& PropertyName() const { return FPropertyName; }
    // The statistics per staff member switch their first column between the
    // staff member and the titular.
    void SetPropertyName(const QString& value);
    bool ShowInGrid() const { return FShowInGrid; }
    void SetShowInGrid(bool value) { FShowInGrid = value; }
    // The width of the sort key in characters.
    int MaxSize() const { return FMaxSize; }
    void SetMaxSize(int value) { FMaxSize = value; }
    bool ReverseSort() const { return FReverseSort; }
    void SetReverseSort(bool value) { FReverseSort = value; }

    virtual QString AsDisplayText(const TLesVerdelingDetail& aLine) const = 0;
    // By default the display text cut to MaxSize characters or padded with
    // blanks on the right to MaxSize.
    virtual QString AsSortText(const TLesVerdelingDetail& aLine) const;
    // -1 unless the column shows a record.
    virtual int LookupID(const TLesVerdelingDetail& aLine) const;
    // < 0, 0 or > 0.
    virtual int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const = 0;

protected:
    // The line property the column reads (found on first use).
    const TPropInfo& Property() const;
    TReference& Reference(const TLesVerdelingDetail& aLine) const;
    // The result negated when ReverseSort is set.
    int Ordered(int result) const { return FReverseSort ? -result : result; }

private:
    QString FCaption;
    QString FPropertyName;
    bool FShowInGrid = true;
    int FMaxSize = 0;
    bool FReverseSort = false;
    mutable const TPropInfo* FProperty = nullptr;
};

// A kind of column: makes a column of that kind (LVKolomClass<T>()).
using TLVKolomClass = TLVKolom* (*)(const QString& aCaption, const QString& aPropName, int aMaxSize);

template <class K>
TLVKolomClass LVKolomClass()
{
    return [](const QString& aCaption, const QString& aPropName, int aMaxSize) -> TLVKolom* {
        return new K(aCaption, aPropName, aMaxSize);
    };
}

// The id of a reference; sort key "%.15d".
class TLVRefIDKolom : public TLVKolom
{
public:
    TLVRefIDKolom(const QString& aCaption, const QString& aPropName, int aMaxSize);
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int LookupID(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// An integer; sort key zero-padded to MaxSize digits.
class TLVIntegerKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// Hours; sort key the value times 10000, right-aligned in MaxSize.
class TLVCurrencyKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;

protected:
    Currency Value(const TLesVerdelingDetail& aLine) const;
};

// Hours, shown empty when 0.
class TLVCurrencyWithEmptyKolom : public TLVCurrencyKolom
{
public:
    using TLVCurrencyKolom::TLVCurrencyKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
};

// The code, description or caption of a reference, compared as text without
// regard to case; the look-up id is the reference's.
class TLVRefCodeKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    int LookupID(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

class TLVRefDescrKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    int LookupID(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

class TLVRefCaptionKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    int LookupID(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

class TLVStringKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// A date: empty for the zero day; sort key "yyyymmdd".
class TLVDateKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// A time of day: empty at midnight; sort key "hh:nn:ss".
class TLVTimeKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// "Ja" or "Nee"; false before true.
class TLVBoolKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// Whether the line is co-taught ("Ja"), a co-assignment line ("Co") or
// neither (empty); always in that order, whatever ReverseSort says.
class TLVCoLesKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
};

// The grade of a line as its order in the third grade first: 0 for grade 3,
// 1 for grade 2, 2 for any other (a code that is no number counts as 9).
class TLVGraad3Kolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;

private:
    int Volgorde(const TLesVerdelingDetail& aLine) const;
};

// A reference as the statistics group on it: shown as code and description,
// keyed on the description (with "/" and the code when UseCode), compared on
// the codes.
class TLVStatistiekKolom : public TLVKolom
{
public:
    using TLVKolom::TLVKolom;
    bool UseCode() const { return FUseCode; }
    void SetUseCode(bool value) { FUseCode = value; }
    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int LookupID(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;

private:
    bool FUseCode = false;
};

// An ordered list of columns; it frees them only when OwnsObjects is set.
class TLVKolomLijst
{
public:
    TLVKolomLijst();
    TLVKolomLijst(const TLVKolomLijst&) = delete;
    TLVKolomLijst& operator=(const TLVKolomLijst&) = delete;
    ~TLVKolomLijst();

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }
    int Count() const { return int(FItems.size()); }
    TLVKolom* GetKolom(int index) const;
    void SetKolom(int index, TLVKolom* aKolom);
    TLVKolom* Kolom(int index) const { return GetKolom(index); }

    // Frees the columns, last to first, when the list owns them; empties it.
    void Clear();
    // A new column of the kind, appended.
    TLVKolom* Add(TLVKolomClass aType, const QString& aCaption, const QString& aPropName, int aMaxSize);
    template <class K>
    K* Add(const QString& aCaption, const QString& aPropName, int aMaxSize)
    {
        return static_cast<K*>(Add(LVKolomClass<K>(), aCaption, aPropName, aMaxSize));
    }
    // Appends the column unless it is in the list already.
    void AddKolom(TLVKolom* aKolom);
    // Removes the column (freed when owned); one not in the list is ignored.
    void Delete(TLVKolom* aKolom);
    // Every column's sort text, in list order.
    QString MakeSortText(const TLesVerdelingDetail& aLine) const;
    // By caption without regard to case, searching from the last column
    // down; nullptr / -1 when absent.
    TLVKolom* FindKolom(const QString& aCaption) const;
    int FindKolomIndex(const QString& aCaption) const;
    int GetKolomIndex(const TLVKolom* aKolom) const;

private:
    QList<TLVKolom*> FItems;
    bool FOwnsObjects = false;
};

// Lines to be sorted: each entry carries its line as object, compared on the
// columns of SortKolommen (not owned) in order. The sort is a quick sort, so
// lines that compare equal keep no order.
class TSortList : public TStringList
{
public:
    TSortList();
    ~TSortList() override;

    TLVKolomLijst* SortKolommen() const { return FSortKolommen; }
    void SetSortKolommen(TLVKolomLijst* value) { FSortKolommen = value; }
    TLesVerdelingDetail* Line(int index) const { return static_cast<TLesVerdelingDetail*>(Objects(index)); }

    void Sorteer();

private:
    TLVKolomLijst* FSortKolommen = nullptr;
};

// Where a column stood in a grid and how wide it was.
class TKolpos : public TCollectionItem
{
    QUMO_CLASS(TKolpos)
public:
    TKolpos();
    ~TKolpos() override;

    TLVKolom* Kolom() const { return FKolom; }
    void SetKolom(TLVKolom* value) { FKolom = value; }
    int Position() const { return FPosition; }
    void SetPosition(int value) { FPosition = value; }
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }

private:
    TLVKolom* FKolom = nullptr;
    int FPosition = 0;
    int FWidth = 0;
};

class TKolPosList : public TCollectionOf<TKolpos>
{
public:
    TKolPosList();
    ~TKolPosList() override;

    // A new position at the front of the list.
    TKolpos* Add(TLVKolom* aKolom, int aPos, int aWidth);
    TLVKolom* GetKolom(int index) const { return Items(index)->Kolom(); }
    TKolpos* GetPositie(int index) const { return Items(index); }
};

// ---------------------------------------------------------------------------
// Filters

// A filter on lines. Its display and sort texts are empty and its Compare is
// always 0; KolomPosities keeps where its columns stood for the screen that
// shows the filter.
class TLVFilterDetail : public TLVKolom
{
public:
    TLVFilterDetail(const QString& aCaption, const QString& aPropName, int aMaxSize);
    ~TLVFilterDetail() override;

    int KolomCount() const { return FKolomPosities->Count(); }
    TKolpos* KolomPosities(int index) const { return FKolomPosities->GetPositie(index); }
    TKolPosList* KolomPositieLijst() const { return FKolomPosities.get(); }
    bool KeepKolom() const { return FKeepKolom; }
    void SetKeepKolom(bool value) { FKeepKolom = value; }
    // A new position at the front of the list.
    TKolpos* AddKolPos(TLVKolom* aKolom, int aPos, int aWidth);

    QString AsDisplayText(const TLesVerdelingDetail& aLine) const override;
    QString AsSortText(const TLesVerdelingDetail& aLine) const override;
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;
    // True when the line passes the filter.
    virtual bool IsFiltered(const TLesVerdelingDetail& aLine) const = 0;

private:
    const std::unique_ptr<TKolPosList> FKolomPosities;
    bool FKeepKolom = false;
};

// The line's reference of PropertyName has the id IDWaarde (ids below 0
// never pass).
class TLVFilterReference : public TLVFilterDetail
{
public:
    using TLVFilterDetail::TLVFilterDetail;
    int IDWaarde() const { return FIDWaarde; }
    void SetIDWaarde(int value) { FIDWaarde = value; }
    bool IsFiltered(const TLesVerdelingDetail& aLine) const override;
    // 0 when both lines have the same reference id, 1 otherwise.
    int Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const override;

private:
    int FIDWaarde = 0;
};

// IDWaarde is the line's staff member or its titular.
class TLVFilterPersoneel : public TLVFilterReference
{
public:
    using TLVFilterReference::TLVFilterReference;
    bool IsFiltered(const TLesVerdelingDetail& aLine) const override;
};

// With Gepresteerd every line passes; without, only the lines whose titular
// (id not 0) is not the staff member who performs them.
class TLVFilterGepresteerd : public TLVFilterDetail
{
public:
    using TLVFilterDetail::TLVFilterDetail;
    bool Gepresteerd() const { return FGepresteerd; }
    void SetGepresteerd(bool value) { FGepresteerd = value; }
    bool IsFiltered(const TLesVerdelingDetail& aLine) const override;

private:
    bool FGepresteerd = false;
};

// The line's reference of PropertyName is filled (id above 0) exactly when
// Toegekend is set.
class TLVFilterToegekend : public TLVFilterDetail
{
public:
    using TLVFilterDetail::TLVFilterDetail;
    bool Toegekend() const { return FToegekend; }
    void SetToegekend(bool value) { FToegekend = value; }
    bool IsFiltered(const TLesVerdelingDetail& aLine) const override;

private:
    bool FToegekend = false;
};

// The class IDWaarde is among the classes of the line (of its main line for
// a co-assignment line).
class TLVFilterKlas : public TLVFilterDetail
{
public:
    using TLVFilterDetail::TLVFilterDetail;
    int IDWaarde() const { return FIDWaarde; }
    void SetIDWaarde(int value) { FIDWaarde = value; }
    bool IsFiltered(const TLesVerdelingDetail& aLine) const override;

private:
    int FIDWaarde = 0;
};

// ---------------------------------------------------------------------------
// Statistics

// One group of lines: per grouping column the column's sort text, "=", its
// look-up id, ";" and its display text (of the group's first line), the
// hours (numerator minus extra hours) and named extra values.
//
// Extra values are kept as text, as the runtime's FloatToStr writes them;
// a missing or unreadable value reads as 0.
class TLVStatistiekDetail : public TCollectionItem
{
    QUMO_CLASS(TLVStatistiekDetail)
public:
    TLVStatistiekDetail();
    ~TLVStatistiekDetail() override;

    TStringList& DisplayValueList() { return FDisplayValues; }
    const TStringList& DisplayValueList() const { return FDisplayValues; }
    QString DisplayValues(int index) const { return GetDisplayValue(index); }
    int DisplayID(int index) const { return GetDisplayID(index); }
    // The display text of grouping column index.
    QString GetDisplayValue(int index) const;
    // The look-up id of grouping column index; -1 when it is no number.
    int GetDisplayID(int index) const;

    Currency Uren() const { return FUren; }
    void SetUren(Currency value) { FUren = value; }
    // Uren += numerator − extra hours of the line.
    void Add(const TLesVerdelingDetail& aLine);

    double GetValue(const QString& aKey) const;
    void SetValue(const QString& aKey, double Value);
    void AddToExtraValue(const QString& aKey, double aValue);
    double ExtraValues(const QString& aKey) const { return GetValue(aKey); }
    // The values as name=value lines; nullptr before the first value.
    const TStringList* ExtraValueList() const { return FValues.get(); }

private:
    TStringList FDisplayValues;
    std::unique_ptr<TStringList> FValues;
    Currency FUren;
};

class TLVStatistiekDetails : public TCollectionOf<TLVStatistiekDetail>
{
public:
    TLVStatistiekDetails();
    ~TLVStatistiekDetails() override;

    TLVStatistiekDetail* details(int index) const { return Items(index); }
};

// The keys of the extra values the model computes (the screens show them as
// column titles).
namespace Lesverdeling {
inline constexpr const char* KeyPlageUren = "Plage uren";
inline constexpr const char* KeyPonderatie = "Ponderatie";
inline constexpr const char* KeyUrenTitularis = "Uren titularis";
inline constexpr const char* KeyUrenNietGepresteerd = "Uren niet gepresteerd";
inline constexpr const char* KeyPonderatieNietGepresteerd = "Ponderatie niet gepresteerd";
inline constexpr const char* KeyTotaalPonderatie = "Totaal Ponderatie";
inline constexpr const char* KeyPonderatie10000 = "Ponderatie 10000";
inline constexpr const char* KeyPonderatieNietGepresteerd10000 = "Ponderatie niet gepresteerd 10000";
inline constexpr const char* KeyTotaalPonderatie10000 = "Totaal Ponderatie 10000";
inline constexpr const char* KeyToegekendeUren = "Toegekende uren";
inline constexpr const char* KeyUrenNodig = "Uren nodig";
} // namespace Lesverdeling

// Totals of lines grouped by columns. A group's key is its columns' sort
// texts joined without separator, compared without regard to case; after
// Bereken the groups stand in ascending key order.
class TLVStatistiek
{
public:
    using TExtraCalcEvent = std::function<void(TLesVerdelingDetail& aLine, TLVStatistiekDetail& Stat)>;
    using TAfterCalcEvent = std::function<void(TLVStatistiek& Stats)>;

    TLVStatistiek();
    TLVStatistiek(const TLVStatistiek&) = delete;
    TLVStatistiek& operator=(const TLVStatistiek&) = delete;
    virtual ~TLVStatistiek();

    // The grouping columns (owned).
    TLVKolomLijst& Kolommen() { return FKolommen; }
    const TLVKolomLijst& Kolommen() const { return FKolommen; }
    // Appends a statistics column on the reference property.
    TLVStatistiekKolom* AddKolom(const QString& aRefPropname, const QString& aCaption, int aMaxSize, bool AddCode);

    int GetCount() const { return FDetails.Count(); }
    int count() const { return GetCount(); }
    TLVStatistiekDetail* GetDetail(int index) const { return FDetails.Items(index); }
    TLVStatistiekDetail* Details(int index) const { return GetDetail(index); }
    // Names of the extra values a screen shows (kept for the screens).
    TStringList& Extras() { return FExtras; }

    // Called after a line was added to its group.
    TExtraCalcEvent OnExtraCalc;
    // Called once after every line was added.
    TAfterCalcEvent OnAfterCalc;

    // The groups of the lines, from scratch.
    void Bereken(const TLesverdelingDetails& Lijnen);

protected:
    virtual void DoAfterCalc();
    virtual void Add(TLesVerdelingDetail& aLine);
    // The group of the line under the current columns, made when new.
    TLVStatistiekDetail* FindDetail(const TLesVerdelingDetail& aLine);

private:
    TStringList FSortList;
    TLVKolomLijst FKolommen;
    TLVStatistiekDetails FDetails;
    TStringList FExtras;
};

// The weighting per staff member. The first grouping column must be a
// TLVStatistiekKolom: it is switched between the staff member who performs a
// line ("PersoneelsLid") and its titular ("Titularis"). A denominator of 0
// stops Bereken with a client error naming the staff member who performs the
// line.
class TLVStatistiekPers : public TLVStatistiek
{
public:
    TLVStatistiekPers();
    ~TLVStatistiekPers() override;

protected:
    void DoAfterCalc() override;
    void Add(TLesVerdelingDetail& aLine) override;
};
