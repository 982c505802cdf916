/*
 * Holds the grade data behind school reports: periods with their totals and formulas, the tree of
 * blocks, subjects and subject parts, pupils, batches of entered grades, and a class matrix with
 * statistics. Lists are filled from a dataset, read from its current row on, or from a stream kept
 * in a blob field, and they own their items. References between items, such as a formula term's
 * period or a grade's remark, are bare pointers bound after loading and released before the target
 * goes. Grades are whole numbers on one standard denominator, with negative values for letters,
 * codes and no grade. Change flags decide what is written back.
 */
#include "Rapporten.h"

#include "Blobstream.h"
#include "compress/Compression.h"
#include "comn/Streamcoll.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Textutils.h"
#include "rtl/Win1252.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>
#include <QVariant>

#include <algorithm>
#include <array>

ERapporten::~ERapporten() = default;

namespace {

using Sysutils::FormatArg;

[[noreturn]] void Raise(const QString& message)
{
    throw ERapporten(message);
}

[[noreturn]] void Raise(const QString& format, std::initializer_list<FormatArg> args)
{
    throw ERapporten(Sysutils::Format(format, args));
}

// The item looked up, or ERapporten with the key in the message when there
// is none.
template <class T, class K>
T* Gevonden(T* item, const QString& format, const K& sleutel)
{
    if (item == nullptr)
        Raise(format, {sleutel});
    return item;
}

// An optional column's integer, the default when absent or null.
int IntOf(const TField* field, int defaultValue)
{
    if (field == nullptr || field->IsNull())
        return defaultValue;
    return field->AsInteger();
}

QString TextOf(const TField* field)
{
    return field == nullptr ? QString() : field->AsString();
}

// The bytes of a blob; a text column holds them as Windows-1252 characters
// (the code page maps every byte), so binary forms survive a memo too.
QByteArray FieldBytes(const TField& field)
{
    if (field.IsNull())
        return QByteArray();
    if (field.DataType() == TFieldType::ftBlob)
        return field.AsBytes();
    return Win1252::Encode(field.AsString());
}

// The mirror of FieldBytes: no bytes become null, which reads back as no bytes, and a text column
// gets one Windows-1252 character per byte. The caller puts the dataset in edit or insert state
// and posts it.
void SetFieldBytes(TField& field, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        field.Clear();
    else if (field.DataType() == TFieldType::ftBlob)
        field.SetAsBytes(bytes);
    else
        field.SetAsString(Win1252::Decode(bytes));
}

// Undoes an Append or Edit that did not reach its Post, so the dataset is not
// left holding half a row when a write fails.
class TEditGuard
{
public:
    explicit TEditGuard(TDataSet& dataSet) : FDataSet(dataSet) {}
    // Runs on every way out, an exception included. The state test keeps Cancel away from a
    // dataset that is just browsing, as when Locate failed before an Edit began.
    ~TEditGuard()
    {
        if (!FPosted && (FDataSet.State() == dsEdit || FDataSet.State() == dsInsert))
            FDataSet.Cancel();
    }
    void Post()
    {
        // FPosted is set once Post has returned, so a Post that throws still leads to Cancel in
        // the destructor.
        FDataSet.Post();
        FPosted = true;
    }

private:
    TDataSet& FDataSet;
    bool FPosted = false;
};

qint32 ReadInt(QIODevice& stream)
{
    return Streamcoll::ColReadInteger(stream);
}

void WriteInt(QIODevice& stream, qint32 value)
{
    Streamcoll::ColWriteInteger(stream, value);
}

} // namespace

// ====================================================================== grade values

namespace Rapporten {

bool ZelfdeTekst(const QString& a, const QString& b)
{
    return Sysutils::AnsiSameText(a, b);
}

void RaiseIndexError(int index, int count)
{
    Raise(QStringLiteral("Interne fout: index %d ligt buiten de lijst van %d elementen."), {index, count});
}

namespace {

// The amount NaarStandaardNoemer adds before it truncates, which turns the cut into a rounding.
// For a number of decimals other than 0, 1 or 2 it is zero, so the result is simply cut off.
Currency HalfFor(int decimals)
{
    switch (decimals) {
    case 0: return Half0;
    case 1: return Half1;
    case 2: return Half2;
    default: return Currency();
    }
}

} // namespace

// Brings a grade to the standard denominator in which grades are kept. noemer is a divisor and may
// not be zero. 15 on 20 with 0 decimals gives 15 * 10000 / 20 = 7500.
int NaarStandaardNoemer(Currency punt, Currency noemer, int decimals)
{
    // One quotient rounded to four decimals: 2 on 3 is 6666,6667, which the
    // added half rounds up for 0 decimals and leaves truncated for 1 or 2.
    const Currency q = punt * qint64(StandaardNoemer) / noemer;
    return static_cast<int>(CurrencyRounding::Trunc(q + HalfFor(decimals)));
}

// The way back from the stored grade to the denominator shown. Multiplying by 10 or 100 moves the
// wanted decimals in front of the point, so that Trunc cuts right behind them. A stored 6667 on 3
// gives 2,0001; with one decimal that is cut to 20 tenths and comes out as 2. Other numbers of
// decimals return the quotient as it is.
Currency NaarSpecifiekeNoemer(Currency punt, Currency noemer, int decimals)
{
    const Currency t = punt * noemer / qint64(StandaardNoemer);
    switch (decimals) {
    case 0: return Currency(CurrencyRounding::Trunc(t + Half0));
    case 1: return Currency(CurrencyRounding::Trunc((t + Half1) * 10)) / 10;
    case 2: return Currency(CurrencyRounding::Trunc((t + Half2) * 100)) / 100;
    default: return t;
    }
}

// Turns typed text into a stored grade, trying the forms in a fixed order: empty text is no grade,
// a single letter becomes the negative of its character code ("A" is -65, "a" is -97, so case
// survives), and the rest is read as a number from 0 up to noemer. A number outside that range
// gives PuntBuitenBereik instead of an exception. A comma and a point both serve as decimal
// separator.
int StringToPunt(const QString& s, int noemer, int decimals)
{
    const QChar separator = DefaultFormatSettings().DecimalSeparator;
    QString text = s;
    text.replace(QLatin1Char(','), separator);
    text.replace(QLatin1Char('.'), separator);
    if (text.isEmpty())
        return GeenPunt;
    if (text.size() == 1) {
        const char16_t upper = text.at(0).toUpper().unicode();
        if (upper >= u'A' && upper <= u'Z')
            return -static_cast<int>(text.at(0).unicode());
    }
    const Currency number = Sysutils::StrToCurr(text);
    if (number < Currency() || number > Currency(noemer))
        return PuntBuitenBereik;
    return NaarStandaardNoemer(number, noemer, decimals);
}

// The listed codes go first, so a code that also looks like a letter or a number wins. The code at
// index 2 is stored as EersteCode - 2, and PuntToStringEx finds the text again by that position;
// changing the order of the list therefore changes what stored grades mean.
int StringToPuntEx(const QString& s, int noemer, int decimals, const TStringList* codes)
{
    if (codes != nullptr) {
        const int index = codes->IndexOf(s);
        if (index >= 0)
            return EersteCode - index;
    }
    return StringToPunt(s, noemer, decimals);
}

// The inverse of StringToPunt, for display. Negative values are tested against the two letter
// ranges, so -66 gives "B"; a negative number outside them gives an empty text.
QString PuntToString(Currency punt, int noemer, int decimals)
{
    if (punt == Currency(GeenPunt))
        return QString();
    if (punt >= Currency())
        return Sysutils::CurrToStr(NaarSpecifiekeNoemer(punt, noemer, decimals));
    const qint64 c = CurrencyRounding::Trunc(-punt);
    if ((c >= 65 && c <= 90) || (c >= 97 && c <= 122))
        return QString(QChar(static_cast<char16_t>(c)));
    return QString();
}

// Values below -999 stand for texts: -1002 gives index 2 in codes. The list must be the one the
// grade was entered with. From -999 up the value goes to PuntToString.
QString PuntToStringEx(Currency punt, int noemer, int decimals, const TStringList& codes)
{
    const qint64 whole = CurrencyRounding::Trunc(punt);
    if (whole < -999)
        return codes.Strings(static_cast<int>(-whole - 1000));
    return PuntToString(punt, noemer, decimals);
}

// Columns count from 1 here: 1 to 18 give block 0, and 19 gives (19 + 17) / 18 - 1 = 1. Column 0
// is accepted and gives -1.
int BerekenBlok(int kolom)
{
    if (kolom < 0)
        Qumoutils::RaiseQumoError(QStringLiteral("Kan geen blok berekenen voor negatieve kolom %d"), {kolom});
    // ceiling(kolom / 18) - 1 for kolom >= 0
    return (kolom + PuntenPerBlok - 1) / PuntenPerBlok - 1;
}

// Takes a column counted from 1 and changes its argument: on return kolom is the place within the
// block, counted from 0. Column 18 becomes block 0, place 17, and column 19 block 1, place 0. The
// block is computed first because the next step overwrites kolom.
int NewBerekenBlok(int& kolom)
{
    if (kolom <= 0)
        Raise(QStringLiteral("Kan geen blok berekenen voor negatieve of nul kolom %d"), {kolom});
    const int blok = (kolom - 1) / PuntenPerBlok;
    kolom = (kolom - 1) % PuntenPerBlok;
    return blok;
}

// ====================================================================== period model

QString TotaalTypeToStr(TTotaalType type)
{
    switch (type) {
    case ttSom: return QStringLiteral("Totaal");
    case ttGemiddelde: return QStringLiteral("Gemiddelde");
    case ttklasgemiddelde: return QStringLiteral("KlasGemiddelde");
    case ttmediaan: return QStringLiteral("KlasMediaan");
    case ttOpmerking: return QStringLiteral("Opmerking");
    case ttdeliberatiePunt: return QStringLiteral("DeliberatiePunt");
    case ttBuisPunt: return QStringLiteral("Buispunt");
    // A type without a name here, such as ttGewichtWeging, shows its number instead of raising an
    // error.
    default: return QStringLiteral("Onbekend totaal type ") + QString::number(static_cast<int>(type));
    }
}

} // namespace Rapporten

// ---------------------------------------------------------------------- field map

TPeriodeFieldMap::TPeriodeFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    // Called by its qualified name: while this constructor runs the object is not yet of a derived
    // class, so a virtual call would end here as well.
    TPeriodeFieldMap::InitFields();
}

TPeriodeFieldMap::~TPeriodeFieldMap() = default;

// The columns are looked up with FieldByName, so a period query has to supply them all;
// TPeriodeDef uses pointers such as Code and Opties without a null test.
void TPeriodeFieldMap::InitFields()
{
    TFieldMap::InitFields();
    ID = FieldByName(QStringLiteral("PE_ID"));
    Code = FieldByName(QStringLiteral("PE_CODE"));
    Omschrijving = FieldByName(QStringLiteral("PE_OMSCHRIJVING"));
    Volgorde = FieldByName(QStringLiteral("PE_VOLGORDE"));
    AfdrukSchaal = FieldByName(QStringLiteral("PE_AFDRUKSCHAAL"));
    RelatieveSchaal = FieldByName(QStringLiteral("PE_RELATIEVESCHAAL"));
    Breedte = FieldByName(QStringLiteral("PE_BREEDTE"));
    TypePeriode = FieldByName(QStringLiteral("PE_TYPEPERIODE"));
    Kolom = FieldByName(QStringLiteral("PE_KOLOM"));
    TotaalType = FieldByName(QStringLiteral("PE_TOTAALTYPE"));
    TotaalFormule = FieldByName(QStringLiteral("PE_TOTAALFORMULE"));
    Opties = FieldByName(QStringLiteral("PE_OPTIES"));
    PBTotaalUitTotaal = FieldByName(QStringLiteral("PE_PBTOTAALUITTOTAAL_FK"));
}

// ---------------------------------------------------------------------- terms

TTotaalTerm::TTotaalTerm(TTotaalTermen* termen) : FTermen(termen) {}

TTotaalTerm::~TTotaalTerm() = default;

TPeriodeDef* TTotaalTerm::OwnerPeriode() const
{
    if (FTermen == nullptr || FTermen->TotaalDef() == nullptr)
        return nullptr;
    return FTermen->TotaalDef()->PeriodeDef();
}

// Binds the term and refuses a reference that would make the formula contain itself. Both tests
// run before a member changes, so a refused period leaves the term as it was. Passing null clears
// just the pointer: the id and the code stay, and BindPeriode can find the period again from them.
void TTotaalTerm::SetPeriode(TPeriodeDef* periode)
{
    if (periode == nullptr) {
        FPeriode = nullptr;
        return;
    }
    if (TPeriodeDef* owner = OwnerPeriode()) {
        if (periode == owner)
            Raise(QStringLiteral("Totaal %s verwijst naar zichzelf"), {periode->Code()});
        // If A is to get B as a term, A is looked for among B's terms and in the totals below
        // them. With B = C and C = A already there, A is found and the reference is refused.
        if (periode->TotaalDef().Termen().FindTermByPeriode(owner, true) != nullptr)
            Raise(QStringLiteral("Totaal %s verwijst circulair naar zichzelf"), {owner->Code()});
    }
    FPeriode = periode;
    FPeriodeID = periode->ID();
    FCode.clear();
}

// Resolves the term in the list of its owner: by code if there is one, otherwise by id, where -1
// means no period. A code that is not found is kept, so AsString still writes it and a later bind
// can succeed.
void TTotaalTerm::BindPeriode()
{
    const TPeriodeDef* owner = OwnerPeriode();
    const TPeriodeDefs* defs = owner != nullptr ? owner->PeriodeDefs() : nullptr;
    if (!FCode.isEmpty()) {
        if (defs == nullptr)
            return;
        if (TPeriodeDef* found = defs->FindPeriodeByCode(FCode)) {
            FPeriode = found;
            FCode.clear();
        }
    } else if (FPeriodeID == -1) {
        FPeriode = nullptr;
    } else {
        FPeriode = defs != nullptr ? defs->FindPeriodeByID(FPeriodeID) : nullptr;
    }
}

// A weight of 1 is left out: weight 2 on period P1 gives "2*P1", weight 1 just "P1". An unbound
// term writes the code it was read with, which keeps the formula whole when a period is missing.
QString TTotaalTerm::AsString() const
{
    const QString code = FPeriode != nullptr ? FPeriode->Code() : FCode;
    if (FWeging == 1)
        return code;
    return QString::number(FWeging) + QLatin1Char('*') + code;
}

// Reads one piece of a formula into weight and code and leaves the term unbound; the period
// follows with BindPeriode, once the whole list is loaded. The first star separates the two:
// "2*P1" gives weight 2 and code "P1". FPeriodeID plays no part while a code is present.
void TTotaalTerm::SetAsString(const QString& value)
{
    FPeriode = nullptr;
    FCode.clear();
    FWeging = 1;
    const qsizetype star = value.indexOf(QLatin1Char('*'));
    if (star >= 0) {
        FWeging = Sysutils::StrToInt(Sysutils::Trim(value.left(star)));
        FCode = Sysutils::Trim(value.mid(star + 1));
    } else {
        FCode = value;
    }
}

// The copy points at the same period object as the source, not at a namesake in another list.
// Going through SetPeriode applies its checks against the owner of the copy, so copying can raise
// ERapporten. SetPeriode also sets the id and clears the code, which is why those are copied after
// it.
void TTotaalTerm::Assign(const TTotaalTerm& source)
{
    if (source.FPeriode != nullptr)
        SetPeriode(source.FPeriode);
    else
        FPeriode = nullptr;
    FPeriodeID = source.FPeriodeID;
    FWeging = source.FWeging;
    // An unbound term is known only by its code; keep it so the copy writes
    // the same formula.
    FCode = source.FCode;
}

TTotaalTermen::TTotaalTermen(TTotaalDef* totaalDef) : FTotaalDef(totaalDef) {}

TTotaalTermen::~TTotaalTermen() = default;

TTotaalTerm* TTotaalTermen::AddTerm()
{
    return Append(std::make_unique<TTotaalTerm>(this));
}

void TTotaalTermen::BindPeriodes()
{
    for (const auto& term : FItems)
        if (term->Periode() == nullptr)
            term->BindPeriode();
}

TTotaalTerm* TTotaalTermen::FindTermByPeriode(const TPeriodeDef* periode, bool recurse) const
{
    if (periode == nullptr)
        return nullptr;
    QList<const TTotaalTermen*> visited;
    return FindTerm(periode, recurse, visited);
}

// Searches from the last term to the first, and a bound total is searched to the bottom before the
// term ahead of it is looked at. Unbound terms match nothing. A list met a second time gives null
// at once, which ends the walk on a cycle and also spares searching a shared total twice.
TTotaalTerm* TTotaalTermen::FindTerm(const TPeriodeDef* periode, bool recurse,
                                     QList<const TTotaalTermen*>& visited) const
{
    // Terms bound from text are not checked for cycles, so the walk remembers
    // where it has been instead of trusting the structure to be a tree.
    if (visited.contains(this))
        return nullptr;
    visited.append(this);
    for (int i = Count() - 1; i >= 0; --i) {
        TTotaalTerm* term = Items(i);
        TPeriodeDef* bound = term->Periode();
        if (bound == periode)
            return term;
        if (recurse && bound != nullptr && bound->PeriodeType() == ptTotaal) {
            if (TTotaalTerm* hit = bound->TotaalDef().Termen().FindTerm(periode, true, visited))
                return hit;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------- totals

TTotaalDef::TTotaalDef(TPeriodeDef* periodeDef) : FPeriodeDef(periodeDef), FTermen(this) {}

TTotaalDef::~TTotaalDef() = default;

// Raises the flag of the owning period, since a total is stored in the row of its period and has
// no row of its own.
void TTotaalDef::Changed()
{
    if (FPeriodeDef != nullptr)
        FPeriodeDef->FModified = true;
}

void TTotaalDef::SetTotaalType(TTotaalType value)
{
    if (value == FTotaalType)
        return;
    FTotaalType = value;
    Changed();
}

QString TTotaalDef::AsString() const
{
    QStringList parts;
    for (int i = 0; i < FTermen.Count(); ++i)
        parts.append(FTermen.Items(i)->AsString());
    return parts.join(QLatin1Char('+'));
}

// Replaces the terms with those read from the text. "2*A+B++0*C" yields A with weight 2 and B with
// weight 1: the empty piece is passed over and the term with weight 0 is taken out again. The
// terms stay unbound until BindPeriodes runs.
void TTotaalDef::SetAsString(const QString& value)
{
    FTermen.Clear();
    const QStringList pieces = value.split(QLatin1Char('+'));
    for (const QString& raw : pieces) {
        // A doubled "+" leaves an empty piece; the terms after it still count.
        const QString piece = Sysutils::Trim(raw);
        if (piece.isEmpty())
            continue;
        TTotaalTerm* term = FTermen.AddTerm();
        term->SetAsString(piece);
        if (term->Weging() == 0)
            FTermen.Delete(FTermen.Count() - 1);
    }
    Changed();
}

bool TTotaalDef::SinglePeriode() const
{
    return FTotaalType == ttOpmerking || FTotaalType == ttBuisPunt || FTotaalType == ttGewichtWeging;
}

void TTotaalDef::Assign(const TTotaalDef& source)
{
    FTotaalType = source.FTotaalType;
    FTermen.Clear();
    for (int i = 0; i < source.FTermen.Count(); ++i)
        FTermen.AddTerm()->Assign(*source.FTermen.Items(i));
}

// ---------------------------------------------------------------------- one period

TPeriodeDef::TPeriodeDef(TPeriodeDefs* periodeDefs)
    : FPeriodeDefs(periodeDefs), FTotaalDef(std::make_unique<TTotaalDef>(this))
{
}

TPeriodeDef::~TPeriodeDef() = default;

void TPeriodeDef::Change()
{
    FModified = true;
}

// A setter made with this macro marks the period modified only on a real change, so storing an
// equal value causes no write on save. LoadFromDataset and Assign write the members directly and
// bypass it.
#define QUMO_PERIODE_SETTER(Name, Type, Field)                                                     \
    void TPeriodeDef::Set##Name(Type value)                                                        \
    {                                                                                              \
        if (Field == value)                                                                        \
            return;                                                                                \
        Field = value;                                                                             \
        Change();                                                                                  \
    }

QUMO_PERIODE_SETTER(ID, int, FID)
QUMO_PERIODE_SETTER(Code, const QString&, FCode)
QUMO_PERIODE_SETTER(Omschrijving, const QString&, FOmschrijving)
QUMO_PERIODE_SETTER(Volgorde, int, FVolgorde)
QUMO_PERIODE_SETTER(Schaal, int, FSchaal)
QUMO_PERIODE_SETTER(Relatief, bool, FRelatief)
QUMO_PERIODE_SETTER(Breedte, int, FBreedte)
QUMO_PERIODE_SETTER(PeriodeType, TPeriodeType, FPeriodeType)
QUMO_PERIODE_SETTER(Kolom, int, FKolom)
QUMO_PERIODE_SETTER(PuntenboekTotaalUitTotaalID, int, FPuntenboekTotaalUitTotaalID)
QUMO_PERIODE_SETTER(BlokkeerIngave, bool, FBlokkeerIngave)
QUMO_PERIODE_SETTER(IngaveLetters, bool, FIngaveLetters)
QUMO_PERIODE_SETTER(AlleenLetters, bool, FAlleenLetters)
QUMO_PERIODE_SETTER(GeenOpmerking, bool, FGeenOpmerking)
QUMO_PERIODE_SETTER(BeperkteEvaluatie, bool, FBeperkteEvaluatie)
QUMO_PERIODE_SETTER(IngaveAttitude, bool, FIngaveAttitude)
QUMO_PERIODE_SETTER(NietInPuntenboek, bool, FNietInPuntenboek)
QUMO_PERIODE_SETTER(SubformulesHerberekenen, bool, FSubformulesHerberekenen)
QUMO_PERIODE_SETTER(PBTotaalKolom, bool, FPBTotaalKolom)

#undef QUMO_PERIODE_SETTER

void TPeriodeDef::LoadFromDataset(TDataSet& dataSet, const TPeriodeFieldMap* map)
{
    // A list passes one map for all its rows, which spares looking up every column per row; a
    // period loaded by itself makes its own for the duration of the call.
    std::unique_ptr<TPeriodeFieldMap> ownMap;
    if (map == nullptr) {
        ownMap = std::make_unique<TPeriodeFieldMap>(&dataSet);
        map = ownMap.get();
    }
    FID = map->ID->AsInteger();
    FCode = map->Code->AsString();
    FOmschrijving = map->Omschrijving->AsString();
    FVolgorde = map->Volgorde->AsInteger();
    FSchaal = map->AfdrukSchaal->AsInteger();
    FRelatief = map->RelatieveSchaal->AsString() == QLatin1String("+");
    FBreedte = map->Breedte->AsInteger();
    FPeriodeType = static_cast<TPeriodeType>(map->TypePeriode->AsInteger());
    FKolom = IntOf(map->Kolom, -1);
    const QString formule = map->TotaalFormule->AsString();

    // The formula column has two uses: the texts of a list period, or the terms of a total. For
    // other types both are emptied, so an object that is loaded again does not keep the old ones.
    if (FPeriodeType == ptLijst) {
        FPicklist.SetText(formule);
    } else if (FPeriodeType == ptTotaal) {
        FTotaalDef->FTotaalType = static_cast<TTotaalType>(map->TotaalType->AsInteger());
        FTotaalDef->SetAsString(formule);
    } else {
        FTotaalDef->Termen().Clear();
        FPicklist.Clear();
    }

    // The single flags are bits in one integer. SaveToDataSet puts them together again, so a flag
    // added here needs its counterpart there.
    const int opties = map->Opties->AsInteger();
    FBlokkeerIngave = (opties & Rapporten::PeBlokkeerIngave) != 0;
    FIngaveLetters = (opties & Rapporten::PeIngaveLetters) != 0;
    FAlleenLetters = (opties & Rapporten::PeAlleenLetters) != 0;
    FGeenOpmerking = (opties & Rapporten::PeGeenOpmerking) != 0;
    FBeperkteEvaluatie = (opties & Rapporten::PeBeperkteEvaluatie) != 0;
    FIngaveAttitude = (opties & Rapporten::PeIngaveAttitude) != 0;
    FNietInPuntenboek = (opties & Rapporten::PeNietInPuntenboek) != 0;
    FSubformulesHerberekenen = (opties & Rapporten::PeSubformulesHerberekenen) != 0;
    FPBTotaalKolom = (opties & Rapporten::PePBTotaalKolom) != 0;

    FPuntenboekTotaalUitTotaalID = -1;
    // A computed gradebook total is stored as an ordinary point period with a flag and the id of
    // the total it refers to. In memory it gets a type of its own; without an id it remains a
    // point period. SaveToDataSet maps the type back to ptPunt.
    if (FPBTotaalKolom && FPeriodeType == ptPunt && !map->PBTotaalUitTotaal->IsNull()) {
        FPeriodeType = ptPuntenboekBerekendTotaal;
        FPuntenboekTotaalUitTotaalID = map->PBTotaalUitTotaal->AsInteger();
    }
    // Has to come last: reading a formula goes through SetAsString, which marks the period
    // modified.
    FModified = false;
}

// Writes one period: one with id -1 is appended, another is located by its id and edited. With
// onlyVolgorde just the order column changes, which serves the second pass of
// TPeriodeDefs::SaveToDataSet. If a field or the Post raises an exception, the guard cancels the
// row and the period keeps its modified flag.
void TPeriodeDef::SaveToDataSet(TDataSet& dataSet, const TPeriodeFieldMap* map, bool onlyVolgorde)
{
    std::unique_ptr<TPeriodeFieldMap> ownMap;
    if (map == nullptr) {
        ownMap = std::make_unique<TPeriodeFieldMap>(&dataSet);
        map = ownMap.get();
    }
    TEditGuard guard(dataSet);
    int offset = 0;
    if (FID == -1) {
        dataSet.Append();
    } else {
        if (!dataSet.Locate(QStringLiteral("PE_ID"), QVariant(FID)))
            Raise(QStringLiteral("Kon de periode met ID %d niet terugvinden in de databank."), {FID});
        dataSet.Edit();
        // The stored order is read before it is overwritten, because VolgordeOffset needs the
        // order the row still has in the database. It returns 0, or 1000 to park the row.
        const int stored = map->Volgorde->AsInteger();
        if (!onlyVolgorde && stored != FVolgorde && FPeriodeDefs != nullptr)
            offset = FPeriodeDefs->VolgordeOffset(this, stored);
    }
    map->Volgorde->SetAsInteger(FVolgorde + offset);

    if (!onlyVolgorde) {
        map->Code->SetAsString(FCode);
        map->Omschrijving->SetAsString(FOmschrijving);
        map->AfdrukSchaal->SetAsInteger(FSchaal);
        map->Breedte->SetAsInteger(FBreedte);
        map->RelatieveSchaal->SetAsString(Qumoutils::Boolchars(FRelatief));
        map->TypePeriode->SetAsInteger(FPeriodeType == ptPuntenboekBerekendTotaal ? int(ptPunt) : int(FPeriodeType));
        map->Kolom->SetAsInteger(FKolom);
        switch (FPeriodeType) {
        case ptLijst:
            map->TotaalFormule->SetAsString(FPicklist.Text());
            map->TotaalType->SetAsInteger(0);
            break;
        case ptTotaal:
            map->TotaalFormule->SetAsString(FTotaalDef->AsString());
            map->TotaalType->SetAsInteger(FTotaalDef->TotaalType());
            break;
        default:
            map->TotaalFormule->Clear();
            map->TotaalType->SetAsInteger(0);
            break;
        }
        int opties = 0;
        if (FPeriodeType == ptPuntenboekBerekendTotaal) {
            map->PBTotaalUitTotaal->SetAsInteger(FPuntenboekTotaalUitTotaalID);
            // Entry is blocked for a computed gradebook total whatever FBlokkeerIngave says.
            opties = Rapporten::PePBTotaalKolom + Rapporten::PeBlokkeerIngave;
        } else {
            map->PBTotaalUitTotaal->Clear();
        }
        if (FBlokkeerIngave)
            opties |= Rapporten::PeBlokkeerIngave;
        if (FIngaveLetters)
            opties |= Rapporten::PeIngaveLetters;
        if (FAlleenLetters)
            opties |= Rapporten::PeAlleenLetters;
        if (FGeenOpmerking)
            opties |= Rapporten::PeGeenOpmerking;
        if (FIngaveAttitude)
            opties |= Rapporten::PeIngaveAttitude;
        if (FBeperkteEvaluatie)
            opties |= Rapporten::PeBeperkteEvaluatie;
        if (FNietInPuntenboek)
            opties |= Rapporten::PeNietInPuntenboek;
        // Only totals store this flag; for another type it is dropped even if the member is still
        // set.
        if (FPeriodeType == ptTotaal && FSubformulesHerberekenen)
            opties |= Rapporten::PeSubformulesHerberekenen;
        map->Opties->SetAsInteger(opties);
    }
    guard.Post();
    // The key of a new row is read back from the row just posted; until then -1 marks the period
    // as not stored.
    if (FID == -1)
        FID = map->ID->AsInteger();
    FModified = false;
}

// The list owns its periods, so this call destroys the object; the caller must not use the period
// afterwards.
void TPeriodeDef::Delete()
{
    if (FPeriodeDefs == nullptr)
        Raise(QStringLiteral("Interne fout: een periode zonder periodelijst kan niet verwijderd worden."));
    FPeriodeDefs->RemovePeriode(this);
}

bool TPeriodeDef::AllowTekort() const
{
    switch (FPeriodeType) {
    case ptPunt: return !(FIngaveLetters && FAlleenLetters);
    case ptTotaal: {
        const TTotaalType type = FTotaalDef->TotaalType();
        return type == ttSom || type == ttGemiddelde || type == ttdeliberatiePunt;
    }
    default: return false;
    }
}

// The list the target belongs to and its modified flag are not touched. The id is copied as well,
// so saving the copy addresses the same row as the source. Its terms point at the periods the
// source refers to.
void TPeriodeDef::Assign(const TPeriodeDef& source)
{
    if (&source == this)
        return;
    FID = source.FID;
    FCode = source.FCode;
    FOmschrijving = source.FOmschrijving;
    FKolom = source.FKolom;
    FPeriodeType = source.FPeriodeType;
    FTotaalDef->Assign(*source.FTotaalDef);
    FSchaal = source.FSchaal;
    FRelatief = source.FRelatief;
    FBlokkeerIngave = source.FBlokkeerIngave;
    FIngaveLetters = source.FIngaveLetters;
    FAlleenLetters = source.FAlleenLetters;
    FGeenOpmerking = source.FGeenOpmerking;
    FBeperkteEvaluatie = source.FBeperkteEvaluatie;
    FVolgorde = source.FVolgorde;
    FBreedte = source.FBreedte;
    // A copied list period needs its texts, and a computed-total column the
    // total it shows.
    FPicklist.Assign(source.FPicklist);
    FIngaveAttitude = source.FIngaveAttitude;
    FNietInPuntenboek = source.FNietInPuntenboek;
    FSubformulesHerberekenen = source.FSubformulesHerberekenen;
    FPBTotaalKolom = source.FPBTotaalKolom;
    FPuntenboekTotaalUitTotaalID = source.FPuntenboekTotaalUitTotaalID;
}

// ---------------------------------------------------------------------- the periods

TPeriodeDefs::TPeriodeDefs() = default;

TPeriodeDefs::~TPeriodeDefs() = default;

TPeriodeDef* TPeriodeDefs::AddPeriode()
{
    return Append(std::make_unique<TPeriodeDef>(this));
}

// Takes a period out of the list and destroys it. A period with a row in the database leaves its
// id in FDeleted, and SaveToDataSet deletes the row later; one with id -1 leaves nothing behind. A
// period that is not in this list is ignored.
void TPeriodeDefs::RemovePeriode(TPeriodeDef* periode)
{
    const int index = IndexOf(periode);
    if (index < 0)
        return;
    if (periode->ID() != -1)
        FDeleted.append(periode->ID());
    // Terms bound to the period fall back to its code rather than point at
    // freed memory; the formula text stays what it was.
    for (const auto& other : FItems) {
        TTotaalTermen& termen = other->TotaalDef().Termen();
        for (int i = 0; i < termen.Count(); ++i) {
            TTotaalTerm* term = termen.Items(i);
            if (term->Periode() == periode) {
                term->FPeriode = nullptr;
                // The code has to be copied while the period still exists. BindPeriode then
                // searches by that code, so a new period with the same code can take the old one's
                // place in the formula.
                term->FCode = periode->Code();
            }
        }
    }
    for (int i = 0; i < FVerplaatst.size(); ++i)
        if (FVerplaatst.at(i).Periode == periode)
            FVerplaatst.removeAt(i--);
    Delete(index);
}

// Reads from the current row to the end. Formulas are bound after the loop, because a total may
// name a period that comes in a later row.
void TPeriodeDefs::LoadFromDataSet(TDataSet& dataSet)
{
    Clear();
    FDeleted.clear();
    TPeriodeFieldMap map(&dataSet);
    while (!dataSet.Eof()) {
        AddPeriode()->LoadFromDataset(dataSet, &map);
        dataSet.Next();
    }
    BindPeriodes();
}

// Decides whether a row has to wait for its order. If an earlier row in this save has given up the
// wanted order, the row takes it at once; otherwise it is noted and parked. Swap A from 1 to 2 and
// B from 2 to 1: A is written as 1002, B finds order 1 given up and is written as 1, and the
// second pass gives A its 2. Outside a save of the whole list nothing is parked.
int TPeriodeDefs::VolgordeOffset(TPeriodeDef* periode, int oudeVolgorde)
{
    if (!FSaving)
        return 0;
    for (const TVerplaatst& v : std::as_const(FVerplaatst))
        if (v.OudeVolgorde == periode->Volgorde())
            return 0;
    FVerplaatst.append({periode, oudeVolgorde});
    return 1000;
}

// Gives a text naming the totals that ask for recalculated subformulas but have no gradebook
// column that refers to them, or an empty text. It does not stop the save; SaveToDataSet returns
// it as a warning.
QString TPeriodeDefs::CheckPuntenboek() const
{
    TStringList codes;
    for (const auto& periode : FItems) {
        if (!periode->SubformulesHerberekenen())
            continue;
        TPeriodeDef* pd = nullptr;
        if (!HasPeriodesPBTotaalKolomForperiode(periode->ID(), pd))
            codes.Add(periode->Code());
    }
    if (codes.Count() == 0)
        return QString();
    return Sysutils::Format(QStringLiteral("Om een correcte werking van het puntenboek te garanderen moet voor \r\n"
                                           "totaalperiode(s) %s een bijhorende periode van het type \"Berekend totaal "
                                           "uit puntenboek\" gemaakt worden."),
                            {codes.CommaText()});
}

// The order counts: deleted rows go first, which frees their orders, then the changed rows, then
// the parked ones get their real order, and new rows come last, when the existing ones have
// settled. Returns warnings for the user; a row that cannot be found raises ERapporten.
QStringList TPeriodeDefs::SaveToDataSet(TDataSet& dataSet)
{
    TPeriodeFieldMap map(&dataSet);
    while (!FDeleted.isEmpty()) {
        // An id leaves FDeleted after its row is gone, so if the save breaks off, the next one
        // goes on with the ids that remain.
        const int id = FDeleted.last();
        if (!dataSet.Locate(QStringLiteral("PE_ID"), QVariant(id)))
            Raise(QStringLiteral("Kon de periode met ID %d niet terugvinden in de databank."), {id});
        dataSet.Delete();
        FDeleted.removeLast();
    }

    QStringList warnings;
    if (const QString warning = CheckPuntenboek(); !warning.isEmpty())
        warnings << warning;

    // Switches on the parking in VolgordeOffset for this save alone. The destructor switches it
    // off and drops the noted pointers, also when a write raises an exception.
    struct TSavingScope
    {
        TPeriodeDefs& Defs;
        explicit TSavingScope(TPeriodeDefs& defs) : Defs(defs)
        {
            Defs.FSaving = true;
            Defs.FVerplaatst.clear();
        }
        ~TSavingScope()
        {
            Defs.FSaving = false;
            Defs.FVerplaatst.clear();
        }
    } scope(*this);

    // Rows whose order moves are parked at order + 1000 on the first pass and
    // get their final order afterwards, so no two rows ever share an order.
    for (int i = 0; i < Count(); ++i) {
        TPeriodeDef* periode = Items(i);
        if (periode->ID() != -1 && periode->Modified())
            periode->SaveToDataSet(dataSet, &map, false);
    }
    const QList<TVerplaatst> verplaatst = FVerplaatst;
    for (const TVerplaatst& v : verplaatst)
        v.Periode->SaveToDataSet(dataSet, &map, true);
    FVerplaatst.clear();
    for (int i = 0; i < Count(); ++i) {
        TPeriodeDef* periode = Items(i);
        if (periode->ID() == -1 && periode->Modified())
            periode->SaveToDataSet(dataSet, &map, false);
    }
    return warnings;
}

bool TPeriodeDefs::Modified() const
{
    if (!FDeleted.isEmpty())
        return true;
    for (const auto& periode : FItems)
        if (periode->Modified())
            return true;
    return false;
}

void TPeriodeDefs::BindPeriodes()
{
    for (const auto& periode : FItems)
        if (periode->PeriodeType() == ptTotaal)
            periode->TotaalDef().Termen().BindPeriodes();
}

int TPeriodeDefs::IndexOfPeriodeID(int id) const
{
    return IndexVan(&TPeriodeDef::ID, id);
}

TPeriodeDef* TPeriodeDefs::FindPeriodeByID(int id) const
{
    return ItemOp(IndexOfPeriodeID(id));
}

// PeriodeByID and PeriodeByCode raise ERapporten for an unknown key, FindPeriodeByID and
// FindPeriodeByCode return null; choose by whether absence is an error.
TPeriodeDef* TPeriodeDefs::PeriodeByID(int id) const
{
    return Gevonden(FindPeriodeByID(id), QStringLiteral("Geen periode definitie gevonden met ID %d"), id);
}

int TPeriodeDefs::IndexOfPeriodeCode(const QString& code) const
{
    return IndexVanTekst(&TPeriodeDef::Code, code);
}

TPeriodeDef* TPeriodeDefs::FindPeriodeByCode(const QString& code) const
{
    return ItemOp(IndexOfPeriodeCode(code));
}

TPeriodeDef* TPeriodeDefs::PeriodeByCode(const QString& code) const
{
    return Gevonden(FindPeriodeByCode(code), QStringLiteral("Geen periode definitie gevonden met code %s"), code);
}

int TPeriodeDefs::IndexOfKolom(int kolom) const
{
    return IndexVan(&TPeriodeDef::Kolom, kolom);
}

// The lowest free column from 1 up: with 1, 2 and 4 in use it gives 3, so a gap left by a removed
// period is filled.
int TPeriodeDefs::NextKolom() const
{
    int kolom = 1;
    while (IndexOfKolom(kolom) >= 0)
        ++kolom;
    return kolom;
}

// Totals get negative columns, counted down from -2; -1 is passed over because it stands for no
// column, the default on load. TKlasPunten reads no stored grades for a period with a negative
// column.
int TPeriodeDefs::NextTotaalKolom() const
{
    int kolom = -2;
    while (IndexOfKolom(kolom) >= 0)
        --kolom;
    return kolom;
}

// pd is an answer only when the result is true. After false it holds the last period looked at, or
// null for an empty list.
bool TPeriodeDefs::HasPeriodesPBTotaalKolomForperiode(int periodeID, TPeriodeDef*& pd) const
{
    pd = nullptr;
    for (const auto& periode : FItems) {
        pd = periode.get();
        if (periode->PBTotaalKolom() && periode->PuntenboekTotaalUitTotaalID() == periodeID)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------- weighting

TWegingDef* TWegingDefs::AddWegingDef()
{
    return Append(std::make_unique<TWegingDef>());
}

void TWegingDefs::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    TField* id = dataSet.FieldByName(QStringLiteral("WG_ID"));
    TField* code = dataSet.FieldByName(QStringLiteral("WG_CODE"));
    TField* naam = dataSet.FieldByName(QStringLiteral("WG_OMSCHRIJVING"));
    while (!dataSet.Eof()) {
        TWegingDef* def = AddWegingDef();
        def->SetID(id->AsInteger());
        def->SetCode(code->AsString());
        def->SetNaam(naam->AsString());
        dataSet.Next();
    }
}

int TWegingDefs::IndexOfWeging(const QString& code) const
{
    return IndexVanTekst(&TWegingDef::Code, code);
}

TWegingDef* TWegingDefs::FindWeging(const QString& code) const
{
    return ItemOp(IndexOfWeging(code));
}

int TWegingDefs::IndexOfWegingID(int id) const
{
    return IndexVan(&TWegingDef::ID, id);
}

TWegingDef* TWegingDefs::FindWegingID(int id) const
{
    return ItemOp(IndexOfWegingID(id));
}

void TPeriodeWeging::SetID(int value)
{
    if (value != FID) {
        FID = value;
        FModified = true;
    }
}

void TPeriodeWeging::SetWegingModelID(int value)
{
    if (value != FWegingModelID) {
        FWegingModelID = value;
        FModified = true;
    }
}

void TPeriodeWeging::SetPeriodeID(int value)
{
    if (value != FPeriodeID) {
        FPeriodeID = value;
        FModified = true;
    }
}

void TPeriodeWeging::SetWeging(Currency value)
{
    if (value != FWeging) {
        FWeging = value;
        FModified = true;
    }
}

void TPeriodeWegingen::LoadFromDataset(TDataSet& dataSet)
{
    FModified = false;
    Clear();
    TField* id = dataSet.FieldByName(QStringLiteral("PW_ID"));
    TField* model = dataSet.FieldByName(QStringLiteral("PW_WEGINGMODEL_FK"));
    TField* periode = dataSet.FieldByName(QStringLiteral("PW_PERIODEMODELPERIODE_FK"));
    TField* weging = dataSet.FieldByName(QStringLiteral("PW_WEGING"));
    while (!dataSet.Eof()) {
        TPeriodeWeging* item = Append(std::make_unique<TPeriodeWeging>());
        item->SetID(id->AsInteger());
        item->SetWegingModelID(model->AsInteger());
        item->SetPeriodeID(periode->AsInteger());
        item->SetWeging(weging->AsCurrency());
        // The setters above have marked the item, and a freshly read row is not a change.
        item->SetModified(false);
        dataSet.Next();
    }
}

// Writes the changed weights. An item with id 0 or lower is inserted; for a stored one just the
// weight is compared and written, and a weight of 1 deletes the row. The flags are taken down
// after the loop, so after a failure the changed items are still marked.
void TPeriodeWegingen::SaveToDataset(TDataSet& dataSet)
{
    TField* id = dataSet.FieldByName(QStringLiteral("PW_ID"));
    TField* model = dataSet.FieldByName(QStringLiteral("PW_WEGINGMODEL_FK"));
    TField* periode = dataSet.FieldByName(QStringLiteral("PW_PERIODEMODELPERIODE_FK"));
    TField* weging = dataSet.FieldByName(QStringLiteral("PW_WEGING"));
    for (const auto& item : FItems) {
        if (!item->Modified())
            continue;
        TEditGuard guard(dataSet);
        if (item->ID() <= 0) {
            dataSet.Append();
            weging->SetAsCurrency(item->Weging());
            periode->SetAsInteger(item->PeriodeID());
            model->SetAsInteger(item->WegingModelID());
            guard.Post();
            // With the id filled in at once, a second save after a failure further on looks this
            // row up instead of inserting it again.
            item->SetID(id->AsInteger());
        } else {
            if (!dataSet.Locate(QStringLiteral("PW_ID"), QVariant(item->ID())))
                Raise(QStringLiteral("Kon de periodeweging met ID %d niet terugvinden in de databank."),
                      {item->ID()});
            if (item->Weging() == Currency(1)) {
                dataSet.Delete();
            } else if (weging->AsCurrency() != item->Weging()) {
                dataSet.Edit();
                weging->SetAsCurrency(item->Weging());
                guard.Post();
            }
        }
    }
    for (const auto& item : FItems)
        item->SetModified(false);
    FModified = false;
}

TPeriodeWeging* TPeriodeWegingen::AddWeging(int periodeID, int wegingModelID, Currency weging)
{
    auto item = std::make_unique<TPeriodeWeging>();
    item->SetPeriodeID(periodeID);
    item->SetWegingModelID(wegingModelID);
    item->SetWeging(weging);
    FModified = true;
    return Append(std::move(item));
}

int TPeriodeWegingen::IndexOfWeging(int periodeID, int wegingModelID) const
{
    return LaatsteIndex([&](const TPeriodeWeging& item) {
        return item.PeriodeID() == periodeID && item.WegingModelID() == wegingModelID;
    });
}

TPeriodeWeging* TPeriodeWegingen::FindWeging(int periodeID, int wegingModelID) const
{
    return ItemOp(IndexOfWeging(periodeID, wegingModelID));
}

bool TPeriodeWegingen::Modified() const
{
    if (FModified)
        return true;
    for (const auto& item : FItems)
        if (item->Modified())
            return true;
    return false;
}

void TPeriodeWegingen::ResetModified()
{
    FModified = false;
    for (const auto& item : FItems)
        item->SetModified(false);
}

// ---------------------------------------------------------------------- light period list

TRapportPeriode* TRapportPeriodes::AddPeriode()
{
    return Append(std::make_unique<TRapportPeriode>());
}

void TRapportPeriodes::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    TField* id = dataSet.FieldByName(QStringLiteral("PE_ID"));
    TField* code = dataSet.FieldByName(QStringLiteral("PE_CODE"));
    TField* omschrijving = dataSet.FieldByName(QStringLiteral("PE_OMSCHRIJVING"));
    // These three columns may be left out of the query; the members then keep their defaults.
    TField* volgorde = dataSet.FindField(QStringLiteral("PE_VOLGORDE"));
    TField* schaal = dataSet.FindField(QStringLiteral("PE_AFDRUKSCHAAL"));
    TField* relatief = dataSet.FindField(QStringLiteral("PE_RELATIEVESCHAAL"));
    while (!dataSet.Eof()) {
        TRapportPeriode* periode = AddPeriode();
        periode->ID = id->AsInteger();
        periode->Code = code->AsString();
        periode->Omschrijving = omschrijving->AsString();
        if (volgorde != nullptr)
            periode->Volgorde = volgorde->AsInteger();
        if (schaal != nullptr) {
            // A scale that is not relative is kept as a negative number: 20 with "-" becomes -20.
            // When the query has no relative column, the scale stays as it was read.
            periode->AfdrukSchaal = schaal->AsInteger();
            if (relatief != nullptr && relatief->AsString() == QLatin1String("-"))
                periode->AfdrukSchaal = -periode->AfdrukSchaal;
        }
        dataSet.Next();
    }
}

int TRapportPeriodes::IndexOfID(int id) const
{
    return IndexVan(&TRapportPeriode::ID, id);
}

TRapportPeriode* TRapportPeriodes::PeriodeByID(int id) const
{
    const int index = IndexOfID(id);
    if (index < 0)
        throw Exception(Sysutils::Format(QStringLiteral("Periode met ID %d bestaat niet."), {id}));
    return Items(index);
}

// ---------------------------------------------------------------------- legacy totals

TPeriodeTotalenPeriode* TPeriodeTotalenPeriodes::AddPeriode(int id, int weging)
{
    auto item = std::make_unique<TPeriodeTotalenPeriode>();
    item->ID = id;
    item->Weging = weging;
    return Append(std::move(item));
}

TPeriodeTotaal* TPeriodeTotalen::AddPeriodeTotaal()
{
    return Append(std::make_unique<TPeriodeTotaal>());
}

// Version 1 has neither print scale nor flags, version 2 adds the scale and version 3 the flags;
// what an older stream lacks becomes 100 and 0. A number above Versie is refused, as its layout is
// unknown here. The fields come in the order SaveToStream writes them, so the two have to change
// together.
void TPeriodeTotalen::LoadFromStream(QIODevice& stream)
{
    Clear();
    const qint32 versie = ReadInt(stream);
    if (versie > Versie)
        Raise(QStringLiteral("Ongeldige gegevensstroom: %D is geen geldig versienummer."), {versie});
    const qint32 count = ReadInt(stream);
    for (qint32 i = 0; i < count; ++i) {
        TPeriodeTotaal* totaal = AddPeriodeTotaal();
        totaal->TotaalType = static_cast<TTotaalType>(ReadInt(stream));
        totaal->Positie = ReadInt(stream);
        totaal->Naam = Streamcoll::ColReadString(stream);
        totaal->AfdrukOp = versie >= 2 ? ReadInt(stream) : 100;
        totaal->Flags = versie >= 3 ? ReadInt(stream) : 0;
        const qint32 periodes = ReadInt(stream);
        for (qint32 j = 0; j < periodes; ++j) {
            const qint32 id = ReadInt(stream);
            const qint32 weging = ReadInt(stream);
            totaal->Periodes.AddPeriode(id, weging);
        }
    }
}

void TPeriodeTotalen::SaveToStream(QIODevice& stream) const
{
    WriteInt(stream, Versie);
    WriteInt(stream, Count());
    for (const auto& totaal : FItems) {
        WriteInt(stream, totaal->TotaalType);
        WriteInt(stream, totaal->Positie);
        Streamcoll::ColWriteString(stream, totaal->Naam);
        WriteInt(stream, totaal->AfdrukOp);
        WriteInt(stream, totaal->Flags);
        WriteInt(stream, totaal->Periodes.Count());
        for (int j = 0; j < totaal->Periodes.Count(); ++j) {
            WriteInt(stream, totaal->Periodes.Items(j)->ID);
            WriteInt(stream, totaal->Periodes.Items(j)->Weging);
        }
    }
}

void TPeriodeTotalen::LoadFromBlobField(TField& field)
{
    Clear();
    QByteArray bytes = FieldBytes(field);
    // A database without legacy totals has nothing in the blob.
    if (bytes.isEmpty())
        return;
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TPeriodeTotalen::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    SetFieldBytes(field, bytes);
}

namespace Rapporten {

// Turns each old total into a period of type ptTotaal at the end of defs. defs must already hold
// the periods the old totals refer to, because PeriodeByID raises ERapporten on an unknown id. The
// first total gets code "T0", the second "T1".
void OldToNewTotaalDef(const TPeriodeTotalen& totalen, TPeriodeDefs& defs)
{
    for (int i = 0; i < totalen.Count(); ++i) {
        const TPeriodeTotaal* oud = totalen.Items(i);
        TPeriodeDef* periode = defs.AddPeriode();
        periode->SetPeriodeType(ptTotaal);
        periode->SetVolgorde(oud->Positie);
        periode->SetRelatief(oud->Relatief());
        periode->SetSchaal(oud->AfdrukOp);
        periode->SetCode(QStringLiteral("T") + QString::number(i));
        periode->SetOmschrijving(oud->Naam);
        periode->SetKolom(defs.NextTotaalKolom());
        periode->TotaalDef().SetTotaalType(oud->TotaalType);
        for (int j = 0; j < oud->Periodes.Count(); ++j) {
            const TPeriodeTotalenPeriode* p = oud->Periodes.Items(j);
            TTotaalTerm* term = periode->TotaalDef().Termen().AddTerm();
            term->SetPeriode(defs.PeriodeByID(p->ID));
            term->SetWeging(p->Weging);
        }
        // SaveToDataSet skips a new period whose flag is down, so it is raised here whatever the
        // setters did.
        periode->SetModified(true);
    }
}

} // namespace Rapporten

// ====================================================================== subject model

TVakRijFieldMap::TVakRijFieldMap(TDataSet* dataSet, const QString& prefix) : TFieldMap(dataSet), FPrefix(prefix)
{
    TVakRijFieldMap::InitFields();
}

TVakRijFieldMap::~TVakRijFieldMap() = default;

// The prefix picks the level within one joined row: with "MN_" the column "ID" becomes "MN_ID",
// the subject part, next to "MA_ID" and "MB_ID" for the subject and the block.
QString TVakRijFieldMap::Name(const char* column) const
{
    return FPrefix + QLatin1String(column);
}

// FindField leaves null for a column the query does not have, so the same map serves short and
// full queries. IntOf and TextOf turn such a null into a default.
void TVakRijFieldMap::InitFields()
{
    TFieldMap::InitFields();
    ID = FindField(Name("ID"));
    Code = FindField(Name("CODE"));
    Omschrijving = FindField(Name("OMSCHRIJVING"));
    Volgorde = FindField(Name("VOLGORDE"));
    AfdrukOp = FindField(Name("AFDRUKOP"));
    Weging = FindField(Name("WEGING"));
    WegingModel = FindField(Name("WEGINGMODEL_FK"));
    Opties = FindField(Name("OPTIES"));
}

TVakRijDef::TVakRijDef(TVakrijDefs* defs) : FDefs(defs) {}

TVakRijDef::~TVakRijDef() = default;

// Reads the current row and does not move the dataset. Missing columns give id -1, weight 1,
// weighting model -1, and 0 for order and scale.
void TVakRijDef::LoadFromDataset(TDataSet& /*dataSet*/, const TVakRijFieldMap& map)
{
    FID = IntOf(map.ID, -1);
    FCode = TextOf(map.Code);
    FOmschrijving = TextOf(map.Omschrijving);
    FVolgorde = IntOf(map.Volgorde, 0);
    FSchaal = IntOf(map.AfdrukOp, 0);
    FWeging = IntOf(map.Weging, 1);
    FWegingModelID = IntOf(map.WegingModel, -1);
}

void TVakRijDef::Assign(const TVakRijDef& source)
{
    FID = source.FID;
    FCode = source.FCode;
    FOmschrijving = source.FOmschrijving;
    FVolgorde = source.FVolgorde;
    FWeging = source.FWeging;
    FSchaal = source.FSchaal;
}

int TVakrijDefs::IndexOfID(int id) const
{
    return IndexVan(&TVakRijDef::ID, id);
}

int TVakrijDefs::IndexOfCode(const QString& code) const
{
    return IndexVanTekst(&TVakRijDef::Code, code);
}

// ---------------------------------------------------------------------- subject parts

TVakOnderdeelDef::TVakOnderdeelDef(TVakonderdeelDefs* defs) : TVakRijDef(defs) {}

TVakOnderdeelDef::~TVakOnderdeelDef() = default;

TVakonderdeelDefs* TVakOnderdeelDef::VakOnderdeelDefs() const
{
    return static_cast<TVakonderdeelDefs*>(Defs());
}

void TVakOnderdeelDef::LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map)
{
    TVakRijDef::LoadFromDataset(dataSet, map);
    const int opties = IntOf(map.Opties, 0);
    FBlokkeerIngave = (opties & 1) != 0;
    FBeperkteEvaluatie = (opties & 2) != 0;
}

void TVakOnderdeelDef::LoadFromDataset(TDataSet& dataSet)
{
    const TVakRijFieldMap map(&dataSet, QStringLiteral("MN_"));
    LoadFromDataset(dataSet, map);
}

// Writes the options column alone; the caller puts the dataset in edit state and posts. A stored 6
// with just FBlokkeerIngave set becomes 5: 6 without its two lowest bits is 4, plus 1.
void TVakOnderdeelDef::SaveToDataset(TDataSet& dataSet, const TVakRijFieldMap* map) const
{
    const QString name = map != nullptr ? map->Name("OPTIES") : QStringLiteral("MN_OPTIES");
    TField* field = dataSet.FieldByName(name);
    const int stored = IntOf(field, 0);
    // Bits 1 and 2 follow the flags, so clearing a flag is saved too; the
    // other bits stay as they were.
    int opties = stored & ~3;
    if (FBlokkeerIngave)
        opties |= 1;
    if (FBeperkteEvaluatie)
        opties |= 2;
    field->SetAsInteger(opties);
}

// The two flags are copied from another subject part; a source of a different kind supplies just
// the shared members, and the flags keep their values.
void TVakOnderdeelDef::Assign(const TVakRijDef& source)
{
    TVakRijDef::Assign(source);
    if (const auto* onderdeel = dynamic_cast<const TVakOnderdeelDef*>(&source)) {
        FBlokkeerIngave = onderdeel->FBlokkeerIngave;
        FBeperkteEvaluatie = onderdeel->FBeperkteEvaluatie;
    }
}

TVakonderdeelDefs::TVakonderdeelDefs(TVakDef* vakDef) : FVakDef(vakDef) {}

TVakonderdeelDefs::~TVakonderdeelDefs() = default;

TVakOnderdeelDef* TVakonderdeelDefs::AddVakonderdeel()
{
    return Append(std::make_unique<TVakOnderdeelDef>(this));
}

TVakOnderdeelDef* TVakonderdeelDefs::GetVakOnderdeel(int index) const
{
    return static_cast<TVakOnderdeelDef*>(Items(index));
}

void TVakonderdeelDefs::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    const TVakRijFieldMap map(&dataSet, QStringLiteral("MN_"));
    while (!dataSet.Eof()) {
        AddVakonderdeel()->LoadFromDataset(dataSet, map);
        dataSet.Next();
    }
}

TVakOnderdeelDef* TVakonderdeelDefs::FindVakOnderdeelByID(int id) const
{
    return static_cast<TVakOnderdeelDef*>(ItemOp(IndexOfID(id)));
}

TVakOnderdeelDef* TVakonderdeelDefs::FindVakOnderdeelByCode(const QString& code) const
{
    return static_cast<TVakOnderdeelDef*>(ItemOp(IndexOfCode(code)));
}

TVakOnderdeelDef* TVakonderdeelDefs::VakOnderdeelByID(int id) const
{
    return Gevonden(FindVakOnderdeelByID(id), QStringLiteral("Geen vakonderdeel met ID %d gevonden."), id);
}

TVakOnderdeelDef* TVakonderdeelDefs::VakOnderdeelByCode(const QString& code) const
{
    return Gevonden(FindVakOnderdeelByCode(code), QStringLiteral("Geen vakonderdeel met code %s gevonden."), code);
}

// ---------------------------------------------------------------------- subjects

TVakDef::TVakDef(TVakDefs* defs) : TVakRijDef(defs), FVakOnderdelen(this) {}

TVakDef::~TVakDef() = default;

TVakDefs* TVakDef::VakDefs() const
{
    return static_cast<TVakDefs*>(Defs());
}

// Without parts this reads the current row and the caller moves on. With parts it consumes the
// rows of the subject and leaves the dataset on the first row of the next one, so the caller must
// not call Next itself. The rows must be grouped by subject: a subject that returns later becomes
// a second entry.
void TVakDef::LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map, bool metOnderdelen,
                              const TVakRijFieldMap* onderdeelMap)
{
    TVakRijDef::LoadFromDataset(dataSet, map);
    if (!metOnderdelen)
        return;
    std::unique_ptr<TVakRijFieldMap> ownMap;
    if (onderdeelMap == nullptr) {
        ownMap = std::make_unique<TVakRijFieldMap>(&dataSet, QStringLiteral("MN_"));
        onderdeelMap = ownMap.get();
    }
    const TField* vakID = dataSet.FieldByName(map.Name("ID"));
    // Only this loop moves the dataset: every row is one part, and the
    // subject ends where the id in its column changes. The id is read as it
    // was for the subject itself, so the current row always belongs to it.
    FVakOnderdelen.Clear();
    while (!dataSet.Eof() && IntOf(vakID, -1) == ID()) {
        FVakOnderdelen.AddVakonderdeel()->LoadFromDataset(dataSet, *onderdeelMap);
        dataSet.Next();
    }
}

TVakDefs::TVakDefs(TVakkenBlokDef* blokDef) : FVakkenBlokDef(blokDef) {}

TVakDefs::~TVakDefs() = default;

TVakDef* TVakDefs::AddVak()
{
    return Append(std::make_unique<TVakDef>(this));
}

TVakDef* TVakDefs::GetVak(int index) const
{
    return static_cast<TVakDef*>(Items(index));
}

void TVakDefs::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    const TVakRijFieldMap map(&dataSet, QStringLiteral("MA_"));
    while (!dataSet.Eof()) {
        AddVak()->LoadFromDataset(dataSet, map);
        dataSet.Next();
    }
}

TVakDef* TVakDefs::FindVakByID(int id) const
{
    return static_cast<TVakDef*>(ItemOp(IndexOfID(id)));
}

TVakDef* TVakDefs::FindVakByCode(const QString& code) const
{
    return static_cast<TVakDef*>(ItemOp(IndexOfCode(code)));
}

TVakDef* TVakDefs::VakByID(int id) const
{
    return Gevonden(FindVakByID(id), QStringLiteral("Geen vak met ID %d gevonden."), id);
}

TVakDef* TVakDefs::VakByCode(const QString& code) const
{
    return Gevonden(FindVakByCode(code), QStringLiteral("Geen vak met code %s gevonden."), code);
}

TVakOnderdeelDef* TVakDefs::FindVakOnderdeelByID(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (TVakOnderdeelDef* hit = GetVak(i)->VakOnderdelen().FindVakOnderdeelByID(id))
            return hit;
    return nullptr;
}

// ---------------------------------------------------------------------- blocks

TVakkenBlokDef::TVakkenBlokDef(TVakkenblokDefs* defs) : TVakRijDef(defs), FVakken(this) {}

TVakkenBlokDef::~TVakkenBlokDef() = default;

TVakkenblokDefs* TVakkenBlokDef::VakkenBlokDefs() const
{
    return static_cast<TVakkenblokDefs*>(Defs());
}

// Builds one block from consecutive rows. The inner load moves the dataset past a whole subject,
// and this loop stops when the block id changes. Rows (block 1, subject 10, part 100), (1, 10,
// 101), (1, 11, 102), (2, 12, 103) give block 1 with subject 10, parts 100 and 101, and subject
// 11, part 102; the last row is left for the next block.
void TVakkenBlokDef::LoadFromDataset(TDataSet& dataSet, const TVakRijFieldMap& map, bool metVakken,
                                     const TVakRijFieldMap* vakMap, const TVakRijFieldMap* onderdeelMap)
{
    TVakRijDef::LoadFromDataset(dataSet, map);
    if (!metVakken)
        return;
    std::unique_ptr<TVakRijFieldMap> ownVakMap;
    std::unique_ptr<TVakRijFieldMap> ownOnderdeelMap;
    if (vakMap == nullptr) {
        ownVakMap = std::make_unique<TVakRijFieldMap>(&dataSet, QStringLiteral("MA_"));
        vakMap = ownVakMap.get();
    }
    if (onderdeelMap == nullptr) {
        ownOnderdeelMap = std::make_unique<TVakRijFieldMap>(&dataSet, QStringLiteral("MN_"));
        onderdeelMap = ownOnderdeelMap.get();
    }
    const TField* blokID = dataSet.FieldByName(map.Name("ID"));
    // The result is not used: the call is here for its error when the subject id is missing,
    // before the old subjects are cleared.
    dataSet.FieldByName(vakMap->Name("ID"));
    FVakken.Clear();
    while (!dataSet.Eof() && IntOf(blokID, -1) == ID())
        FVakken.AddVak()->LoadFromDataset(dataSet, *vakMap, true, onderdeelMap);
}

TVakkenblokDefs::TVakkenblokDefs(TVakkenModel* model) : FVakkenModel(model) {}

TVakkenblokDefs::~TVakkenblokDefs() = default;

TVakkenBlokDef* TVakkenblokDefs::AddBlok()
{
    return Append(std::make_unique<TVakkenBlokDef>(this));
}

TVakkenBlokDef* TVakkenblokDefs::GetBlok(int index) const
{
    return static_cast<TVakkenBlokDef*>(Items(index));
}

// Both forms empty the list first. Without subjects each row is a block and this loop moves the
// dataset; with subjects the blocks do so themselves, hence no Next in the second loop. The maps
// are made once and lent to the lower levels.
void TVakkenblokDefs::LoadFromDataset(TDataSet& dataSet, bool metVakken)
{
    Clear();
    const TVakRijFieldMap blokMap(&dataSet, QStringLiteral("MB_"));
    if (!metVakken) {
        while (!dataSet.Eof()) {
            AddBlok()->LoadFromDataset(dataSet, blokMap);
            dataSet.Next();
        }
        return;
    }
    const TVakRijFieldMap vakMap(&dataSet, QStringLiteral("MA_"));
    const TVakRijFieldMap onderdeelMap(&dataSet, QStringLiteral("MN_"));
    // The tree cannot be told apart without the ids of its upper levels.
    dataSet.FieldByName(QStringLiteral("MB_ID"));
    dataSet.FieldByName(QStringLiteral("MA_ID"));
    while (!dataSet.Eof())
        AddBlok()->LoadFromDataset(dataSet, blokMap, true, &vakMap, &onderdeelMap);
}

TVakkenBlokDef* TVakkenblokDefs::FindVakkenBlokByID(int id) const
{
    return static_cast<TVakkenBlokDef*>(ItemOp(IndexOfID(id)));
}

TVakkenBlokDef* TVakkenblokDefs::FindVakkenBlokByCode(const QString& code) const
{
    return static_cast<TVakkenBlokDef*>(ItemOp(IndexOfCode(code)));
}

TVakkenBlokDef* TVakkenblokDefs::VakkenBlokByID(int id) const
{
    return Gevonden(FindVakkenBlokByID(id), QStringLiteral("Geen vakkenblok met ID %d gevonden."), id);
}

TVakkenBlokDef* TVakkenblokDefs::VakkenBlokByCode(const QString& code) const
{
    return Gevonden(FindVakkenBlokByCode(code), QStringLiteral("Geen vakkenblok met code %s gevonden."), code);
}

TVakDef* TVakkenblokDefs::FindVakByID(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (TVakDef* hit = GetBlok(i)->Vakken().FindVakByID(id))
            return hit;
    return nullptr;
}

TVakOnderdeelDef* TVakkenblokDefs::FindVakOnderdeelByID(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (TVakOnderdeelDef* hit = GetBlok(i)->Vakken().FindVakOnderdeelByID(id))
            return hit;
    return nullptr;
}

TVakkenModel::TVakkenModel() : FVakkenBlokken(this) {}

TVakkenModel::~TVakkenModel() = default;

// ---------------------------------------------------------------------- flat subject list

TRapportVakken::TRapportVakken(TVakType vakType) : FVakType(vakType) {}

TRapportVak* TRapportVakken::AddVak()
{
    return Append(std::make_unique<TRapportVak>());
}

// One loader for three levels: the type given to the constructor sets the column prefix, and a
// type other than vtVak and vtBlok reads subject parts.
void TRapportVakken::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    QString prefix;
    switch (FVakType) {
    case vtVak: prefix = QStringLiteral("MA_"); break;
    case vtBlok: prefix = QStringLiteral("MB_"); break;
    default: prefix = QStringLiteral("MN_"); break;
    }
    TField* id = dataSet.FieldByName(prefix + QLatin1String("ID"));
    TField* code = dataSet.FieldByName(prefix + QLatin1String("CODE"));
    TField* omschrijving = dataSet.FieldByName(prefix + QLatin1String("OMSCHRIJVING"));
    TField* volgorde = dataSet.FindField(prefix + QLatin1String("VOLGORDE"));
    TField* schaal = dataSet.FindField(prefix + QLatin1String("AFDRUKOP"));
    // The ids of the levels above are filled in when the query has them, so a flat row can still
    // be traced to its subject and block.
    TField* vakID = dataSet.FindField(QStringLiteral("MA_ID"));
    TField* blokID = dataSet.FindField(QStringLiteral("MB_ID"));
    while (!dataSet.Eof()) {
        TRapportVak* vak = AddVak();
        vak->ID = id->AsInteger();
        vak->Code = code->AsString();
        vak->Omschrijving = omschrijving->AsString();
        if (volgorde != nullptr)
            vak->Volgorde = volgorde->AsInteger();
        if (schaal != nullptr)
            vak->AfdrukSchaal = schaal->AsInteger();
        if (vakID != nullptr)
            vak->VakID = vakID->AsInteger();
        if (blokID != nullptr)
            vak->BlokID = blokID->AsInteger();
        dataSet.Next();
    }
}

int TRapportVakken::IndexOfID(int id) const
{
    return IndexVan(&TRapportVak::ID, id);
}

TRapportVak* TRapportVakken::VakByID(int id) const
{
    const int index = IndexOfID(id);
    if (index < 0)
        throw Exception(Sysutils::Format(QStringLiteral("Vak met ID %d bestaat niet."), {id}));
    return Items(index);
}

// ---------------------------------------------------------------------- roster

TLeerlingDef* TLeerlingDefs::AddLeerling()
{
    return Append(std::make_unique<TLeerlingDef>());
}

// Names are required; ids and numbers are optional. An absent id becomes -1, so -1 is no key to
// search a pupil by.
void TLeerlingDefs::LoadFromDataset(TDataSet& dataSet)
{
    Clear();
    TField* naam = dataSet.FieldByName(QStringLiteral("LL_NAAM"));
    TField* voornaam = dataSet.FieldByName(QStringLiteral("LL_VOORNAAM"));
    TField* llID = dataSet.FindField(QStringLiteral("LL_ID"));
    TField* lbID = dataSet.FindField(QStringLiteral("LB_ID"));
    TField* iuID = dataSet.FindField(QStringLiteral("IU_ID"));
    TField* klasNummer = dataSet.FindField(QStringLiteral("LB_KLASNUMMER"));
    TField* stamboek = dataSet.FindField(QStringLiteral("IU_STAMBOEKNUMMER"));
    while (!dataSet.Eof()) {
        TLeerlingDef* ll = AddLeerling();
        ll->LeerlingID = IntOf(llID, -1);
        ll->LoopbaanID = IntOf(lbID, -1);
        ll->InuitID = IntOf(iuID, -1);
        ll->Naam = naam->AsString();
        ll->VoorNaam = voornaam->AsString();
        ll->KlasNummer = TextOf(klasNummer);
        ll->StamboekNummer = TextOf(stamboek);
        dataSet.Next();
    }
}

int TLeerlingDefs::IndexOfLLID(int id) const
{
    return IndexVan(&TLeerlingDef::LeerlingID, id);
}

int TLeerlingDefs::IndexOfIUID(int id) const
{
    return IndexVan(&TLeerlingDef::InuitID, id);
}

int TLeerlingDefs::IndexOfLBID(int id) const
{
    return IndexVan(&TLeerlingDef::LoopbaanID, id);
}

TLeerlingDef* TLeerlingDefs::FindLeerlingByID(int id) const
{
    return ItemOp(IndexOfLLID(id));
}

TLeerlingDef* TLeerlingDefs::FindLeerlingByIUID(int id) const
{
    return ItemOp(IndexOfIUID(id));
}

TLeerlingDef* TLeerlingDefs::FindLeerlingByLBID(int id) const
{
    return ItemOp(IndexOfLBID(id));
}

TLeerlingDef* TLeerlingDefs::LeerlingByID(int id) const
{
    return Gevonden(FindLeerlingByID(id), QStringLiteral("Geen leerling met ID %d gevonden"), id);
}

TLeerlingDef* TLeerlingDefs::LeerlingByIUID(int id) const
{
    return Gevonden(FindLeerlingByIUID(id), QStringLiteral("Geen leerling met inuit ID %d gevonden"), id);
}

TLeerlingDef* TLeerlingDefs::LeerlingByLBID(int id) const
{
    return Gevonden(FindLeerlingByLBID(id), QStringLiteral("Geen leerling met loopbaan ID %d gevonden"), id);
}

// ====================================================================== grade entry batches

void TVakOpmerking::SetPeriodeID(int value)
{
    if (value != FPeriodeID) {
        FPeriodeID = value;
        FModified = true;
    }
}

void TVakOpmerking::SetOpmerking(const QString& value)
{
    if (value != FOpmerking) {
        FOpmerking = value;
        FModified = true;
    }
}

// Goes through the setters, so the new remark counts as modified as soon as a value differs from
// its default, also when it is read from a stream.
TVakOpmerking* TVakOpmerkingen::AddOpmerking(int periodeID, const QString& opmerking)
{
    TVakOpmerking* result = Append(std::make_unique<TVakOpmerking>());
    result->SetPeriodeID(periodeID);
    result->SetOpmerking(opmerking);
    return result;
}

int TVakOpmerkingen::IndexOfPeriode(int periodeID) const
{
    return IndexVan(&TVakOpmerking::PeriodeID, periodeID);
}

TVakOpmerking* TVakOpmerkingen::FindPeriodeOpmerking(int periodeID) const
{
    return ItemOp(IndexOfPeriode(periodeID));
}

TVakOpmerking* TVakOpmerkingen::PeriodeOpmerking(int periodeID) const
{
    return Gevonden(FindPeriodeOpmerking(periodeID), QStringLiteral("Kon de periode met ID %d niet terugvinden in de databank."), periodeID);
}

bool TVakOpmerkingen::Modified() const
{
    for (const auto& opmerking : FItems)
        if (opmerking->Modified())
            return true;
    return false;
}

// An empty stream is an empty list. Otherwise the version has to equal Versie, as no other layout
// is handled here. After it come the count and, for each remark, a period id and a text.
void TVakOpmerkingen::LoadFromStream(QIODevice& stream)
{
    Clear();
    if (stream.size() == 0)
        return;
    if (ReadInt(stream) != Versie)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldige encodering van opmerking"));
    const qint32 count = ReadInt(stream);
    for (qint32 i = 0; i < count; ++i) {
        const qint32 periodeID = ReadInt(stream);
        const QString tekst = Streamcoll::ColReadString(stream);
        AddOpmerking(periodeID, tekst);
    }
}

void TVakOpmerkingen::SaveToStream(QIODevice& stream) const
{
    WriteInt(stream, Versie);
    WriteInt(stream, Count());
    for (const auto& opmerking : FItems) {
        WriteInt(stream, opmerking->PeriodeID());
        Streamcoll::ColWriteString(stream, opmerking->Opmerking());
    }
}

// Tells two stored forms apart by the first four bytes: equal to Versie as a little-endian integer
// means the stream form. Contents shorter than four bytes go straight to the older form. That
// remark gets period -1, which TKlasPunten replaces with its first period.
void TVakOpmerkingen::LoadFromField(const TField& field)
{
    Clear();
    if (field.IsNull())
        return;
    QByteArray bytes = FieldBytes(field);
    if (bytes.size() >= 4 && qFromLittleEndian<qint32>(bytes.constData()) == Versie) {
        Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
        return;
    }
    // The older form: the whole blob is one remark without a period.
    const QString tekst = field.DataType() == TFieldType::ftBlob ? Win1252::Decode(bytes) : field.AsString();
    if (!tekst.isEmpty())
        AddOpmerking(-1, tekst);
}

// An empty list is stored as null, which LoadFromField reads back as an empty list.
void TVakOpmerkingen::SaveToField(TField& field) const
{
    if (Count() == 0) {
        field.Clear();
        return;
    }
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    SetFieldBytes(field, bytes);
}

// ---------------------------------------------------------------------- period entries

TIngavePunt::TIngavePunt(TIngavePunten* punten) : FPunten(punten) {}

TIngaveVakPuntenItem* TIngavePunt::Vak() const
{
    return FPunten != nullptr ? FPunten->Vak() : nullptr;
}

void TIngavePunt::SetPunt(qint16 value)
{
    if (value != FPunt) {
        FPunt = value;
        FModified = true;
    }
}

QString TIngavePunt::Opmerking() const
{
    return FVakOpmerking != nullptr ? FVakOpmerking->Opmerking() : QString();
}

// The remark lives in the list of the subject; the entry holds just a pointer to it. It is created
// at the first text that is not empty, so clearing a remark that is not there adds nothing. An
// existing remark set to an empty text stays in the list. The entry's own flag is not raised: the
// subject sees the change through its remark list.
void TIngavePunt::SetOpmerking(const QString& value)
{
    if (FVakOpmerking == nullptr) {
        if (value.isEmpty())
            return;
        TIngaveVakPuntenItem* vak = Vak();
        if (vak == nullptr)
            Raise(QStringLiteral("Interne fout: een puntingave zonder vak kan geen opmerking krijgen."));
        FVakOpmerking = vak->Opmerkingen().AddOpmerking(FPeriodeID);
    }
    FVakOpmerking->SetOpmerking(value);
}

// The modified flag travels along, so the receiver can tell which entries were changed. Order and
// number of the fields have to match SaveToStream; the grade is kept in 16 bits but takes a full
// integer here.
void TIngavePunt::LoadFromStream(QIODevice& stream)
{
    FModified = ReadInt(stream) != 0;
    FSourceID = ReadInt(stream);
    FKolom = ReadInt(stream);
    FPeriodeID = ReadInt(stream);
    FPunt = static_cast<qint16>(ReadInt(stream));
}

void TIngavePunt::SaveToStream(QIODevice& stream) const
{
    WriteInt(stream, FModified ? 1 : 0);
    WriteInt(stream, FSourceID);
    WriteInt(stream, FKolom);
    WriteInt(stream, FPeriodeID);
    WriteInt(stream, FPunt);
}

TIngavePunten::TIngavePunten(TIngaveVakPuntenItem* vak) : FVak(vak) {}

TIngavePunt* TIngavePunten::AddPunt()
{
    return Append(std::make_unique<TIngavePunt>(this));
}

int TIngavePunten::IndexOfPeriodeID(int periodeID) const
{
    return IndexVan(&TIngavePunt::PeriodeID, periodeID);
}

TIngavePunt* TIngavePunten::FindPeriodeByID(int periodeID) const
{
    return ItemOp(IndexOfPeriodeID(periodeID));
}

TIngavePunt* TIngavePunten::PeriodeByID(int periodeID) const
{
    return Gevonden(FindPeriodeByID(periodeID), QStringLiteral("Geen periode met ID %d gevonden."), periodeID);
}

void TIngavePunten::LoadFromStream(QIODevice& stream)
{
    const qint32 count = ReadInt(stream);
    for (qint32 i = 0; i < count; ++i)
        AddPunt()->LoadFromStream(stream);
}

// The count written must equal the number of entries that follow, so ModifiedCount and the test in
// the loop have to agree.
void TIngavePunten::SaveToStream(QIODevice& stream, bool modifiedOnly) const
{
    WriteInt(stream, modifiedOnly ? ModifiedCount() : Count());
    for (const auto& punt : FItems)
        if (!modifiedOnly || punt->Modified())
            punt->SaveToStream(stream);
}

// ---------------------------------------------------------------------- subject items

TIngaveVakPuntenItem::TIngaveVakPuntenItem(TIngaveVakPunten* vakPunten)
    : FVakPunten(vakPunten), FPeriodePunten(this)
{
}

TIngaveVakPuntenItem::~TIngaveVakPuntenItem() = default;

// A changed remark is enough to make the subject modified. TIngaveVakPunten::SaveToStream depends
// on that: otherwise a remark without a changed grade would not be sent.
bool TIngaveVakPuntenItem::Modified() const
{
    return FModified || FOpmerkingen.Modified() || FPeriodePunten.Modified();
}

void TIngaveVakPuntenItem::SetModified(bool value)
{
    FModified = value;
    FPeriodePunten.SetModified(value);
}

// Reads subject, flag, remarks and grades, and then links each remark to the entry of its period.
// A remark whose period has no entry stays in the list without a link. The links point at items of
// FOpmerkingen, so they hold as long as that list keeps those items.
void TIngaveVakPuntenItem::LoadFromStream(QIODevice& stream)
{
    FVakID = ReadInt(stream);
    FModified = ReadInt(stream) != 0;
    // The remark list is read anew; no entry may keep pointing into the old one.
    for (int i = 0; i < FPeriodePunten.Count(); ++i)
        FPeriodePunten.Items(i)->SetVakOpmerking(nullptr);
    FOpmerkingen.LoadFromStream(stream);
    FPeriodePunten.LoadFromStream(stream);
    for (int i = 0; i < FOpmerkingen.Count(); ++i) {
        TVakOpmerking* opmerking = FOpmerkingen.Items(i);
        if (TIngavePunt* punt = FPeriodePunten.FindPeriodeByID(opmerking->PeriodeID()))
            punt->SetVakOpmerking(opmerking);
    }
}

// Remarks are written in full even with modifiedOnly; the grades are filtered.
void TIngaveVakPuntenItem::SaveToStream(QIODevice& stream, bool modifiedOnly) const
{
    WriteInt(stream, FVakID);
    WriteInt(stream, FModified ? 1 : 0);
    FOpmerkingen.SaveToStream(stream);
    FPeriodePunten.SaveToStream(stream, modifiedOnly);
}

TIngaveVakPuntenItem* TIngaveVakPunten::AddVak()
{
    return Append(std::make_unique<TIngaveVakPuntenItem>(this));
}

int TIngaveVakPunten::IndexOfVakID(int vakID) const
{
    return IndexVan(&TIngaveVakPuntenItem::VakID, vakID);
}

TIngaveVakPuntenItem* TIngaveVakPunten::FindVakByID(int vakID) const
{
    return ItemOp(IndexOfVakID(vakID));
}

TIngaveVakPuntenItem* TIngaveVakPunten::VakByID(int vakID) const
{
    return Gevonden(FindVakByID(vakID), QStringLiteral("Geen vak met ID %d gevonden."), vakID);
}

void TIngaveVakPunten::LoadFromStream(QIODevice& stream)
{
    const qint32 count = ReadInt(stream);
    for (qint32 i = 0; i < count; ++i)
        AddVak()->LoadFromStream(stream);
}

// As in the grade list, the count covers the subjects that pass the filter. The filter is handed
// on, so a changed subject sends only its changed grades.
void TIngaveVakPunten::SaveToStream(QIODevice& stream, bool modifiedOnly) const
{
    WriteInt(stream, modifiedOnly ? ModifiedCount() : Count());
    for (const auto& vak : FItems)
        if (!modifiedOnly || vak->Modified())
            vak->SaveToStream(stream, modifiedOnly);
}

// ---------------------------------------------------------------------- pupils and batch

void TIngavePuntenGroepItem::LoadFromStream(QIODevice& stream)
{
    FLBID = ReadInt(stream);
    FVakPunten.LoadFromStream(stream);
}

void TIngavePuntenGroepItem::SaveToStream(QIODevice& stream, bool modifiedOnly) const
{
    WriteInt(stream, FLBID);
    FVakPunten.SaveToStream(stream, modifiedOnly);
}

TIngavePuntenGroep::TIngavePuntenGroep() = default;

TIngavePuntenGroep::~TIngavePuntenGroep() = default;

TIngavePuntenGroepItem* TIngavePuntenGroep::AddLeerling()
{
    return Append(std::make_unique<TIngavePuntenGroepItem>());
}

// Clears first because LoadFromStream adds to the pupils already there.
void TIngavePuntenGroep::LoadFromBlobField(const TField& field)
{
    Clear();
    QByteArray bytes = FieldBytes(field);
    // A job that put nothing in its memo has no pupils for us.
    if (bytes.isEmpty())
        return;
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

// Sends the changed pupils with their changed subjects and grades, so the receiver has to merge
// the batch and cannot take it for the complete class.
void TIngavePuntenGroep::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream, true); });
    SetFieldBytes(field, bytes);
}

void TIngavePuntenGroep::LoadFromStream(QIODevice& stream)
{
    const qint32 count = ReadInt(stream);
    for (qint32 i = 0; i < count; ++i)
        AddLeerling()->LoadFromStream(stream);
}

void TIngavePuntenGroep::SaveToStream(QIODevice& stream, bool modifiedOnly) const
{
    WriteInt(stream, modifiedOnly ? ModifiedCount() : Count());
    for (const auto& leerling : FItems)
        if (!modifiedOnly || leerling->Modified())
            leerling->SaveToStream(stream, modifiedOnly);
}

int TIngavePuntenGroep::IndexOfLBID(int lbID) const
{
    return IndexVan(&TIngavePuntenGroepItem::LBID, lbID);
}

TIngavePuntenGroepItem* TIngavePuntenGroep::FindLeerlingByLBID(int lbID) const
{
    return ItemOp(IndexOfLBID(lbID));
}

TIngavePuntenGroepItem* TIngavePuntenGroep::LeerlingByLBID(int lbID) const
{
    return Gevonden(FindLeerlingByLBID(lbID), QStringLiteral("Geen leerling met loopbaan ID %d gevonden"), lbID);
}

// Adds up the valid grades of one subject and period over the pupils; total is the most that
// number of grades could reach. Grades 7000 and 8000 and one pupil without a grade give sum 15000
// and total 2 * 10000 = 20000. Negative values and missing entries count in neither. An empty
// group gives 0 and 0; otherwise the indexes must be in range for the first pupil.
void TIngavePuntenGroep::CalcSumTotaal(int vakIndex, int periodeIndex, int& sum, int& total) const
{
    sum = 0;
    total = 0;
    if (Count() == 0)
        return;
    // Pupils need not list their subjects and periods in one order: the
    // indexes name a subject part and period of the first pupil, and every
    // pupil's entry is found by those ids.
    const TIngaveVakPuntenItem* eerste = Items(0)->VakPunten().Items(vakIndex);
    const int vakID = eerste->VakID();
    const int periodeID = eerste->PeriodePunten().Items(periodeIndex)->PeriodeID();
    int n = 0;
    for (const auto& leerling : FItems) {
        const TIngaveVakPuntenItem* vak = leerling->VakPunten().FindVakByID(vakID);
        if (vak == nullptr)
            continue;
        const TIngavePunt* punt = vak->PeriodePunten().FindPeriodeByID(periodeID);
        if (punt == nullptr || punt->Punt() < 0)
            continue;
        sum += punt->Punt();
        ++n;
    }
    total = n * Rapporten::StandaardNoemer;
}

// ====================================================================== class grade matrix

QUMO_BEGIN_CLASS(TKlasPunten, TComponent)
QUMO_END_CLASS

namespace {

// The most a grade blob may unpack to: far beyond any class (a hundred
// subject parts, fifty periods and fifty pupils take half a megabyte), small
// enough that a damaged or hostile blob cannot claim the memory.
constexpr qint64 MaxKlasPuntenBody = 64 * 1024 * 1024;

// The quotient rounded to the nearest integer, halves to the even one; for
// a numerator of 0 or more and a positive denominator.
qint64 DeelAfgerond(qint64 teller, qint64 noemer)
{
    // 7 / 2 is 3 with remainder 1: twice the remainder equals the divisor and 3 is odd, so the
    // result is 4. 5 / 2 stops at 2, which is even. Comparing twice the remainder keeps the work
    // in whole numbers.
    qint64 q = teller / noemer;
    const qint64 r2 = 2 * (teller % noemer);
    if (r2 > noemer || (r2 == noemer && (q % 2) != 0))
        ++q;
    return q;
}

// A count read from a grade stream, refused when it is negative or when
// `minBytes` per item cannot fit in what the stream has left.
qint32 ReadCount(QIODevice& stream, qint64 minBytes)
{
    const qint32 count = ReadInt(stream);
    // Compares the count with the bytes left divided by minBytes: with 40 bytes left and 16 per
    // item, 3 is refused, as 40 / 16 is 2. This happens before a caller loops or allocates on the
    // count.
    if (count < 0 || (minBytes > 0 && count > stream.bytesAvailable() / minBytes))
        Raise(QStringLiteral("Ongeldige gegevensstroom: ongeldig aantal %d"), {count});
    return count;
}

qint16 ReadInt16(QIODevice& stream)
{
    char bytes[2];
    if (stream.read(bytes, 2) != 2)
        Raise(QStringLiteral("Ongeldige gegevensstroom: onverwacht einde"));
    return qFromLittleEndian<qint16>(bytes);
}

} // namespace

TKlasPunten::TKlasPunten(TComponent* owner) : TComponent(owner) {}

// Tells each registered client that this object is going, so it can drop its pointer. The list is
// moved out first: a handler that calls RemoveFreeNotification then works on an empty list and not
// on the one being walked.
TKlasPunten::~TKlasPunten()
{
    const auto notifies = std::move(FFreeNotifies);
    FFreeNotifies.clear();
    for (const auto& notify : notifies) {
        // A handler only lets go of its pointer; nothing it throws may
        // escape a destructor.
        try {
            if (notify.second)
                notify.second(this);
        } catch (...) {
        }
    }
}

// One handler per client: registering again replaces the old handler, so a client is not called
// twice. The client pointer serves as a key and is not followed.
void TKlasPunten::FreeNotification(const void* client, TFreeNotifyEvent handler)
{
    for (auto& notify : FFreeNotifies) {
        if (notify.first == client) {
            notify.second = std::move(handler);
            return;
        }
    }
    FFreeNotifies.append(qMakePair(client, std::move(handler)));
}

// A client that goes before this object has to sign off here, or its handler is still called after
// its end.
void TKlasPunten::RemoveFreeNotification(const void* client)
{
    for (qsizetype i = FFreeNotifies.size() - 1; i >= 0; --i)
        if (FFreeNotifies[i].first == client)
            FFreeNotifies.removeAt(i);
}

// ---------------------------------------------------------------------- maps

void TKlasPunten::ClearMaps()
{
    // Leaves the grades and the counts of the matrix alone; maps and matrix then differ in size
    // until a load or AllocatePuntenFromMaps brings them together.
    FPeriodes.clear();
    FVakken.clear();
    FLeerlingen.clear();
}

// The returned index is the period's place in the matrix once AllocatePuntenFromMaps has run.
// Adding one after that does not enlarge the matrix, and SaveToStream refuses the mismatch.
int TKlasPunten::AddPeriode(const QString& naam, const QString& code, int id, int positie)
{
    FPeriodes.append(TKlasPuntenPeriode{id, positie, code, naam});
    return int(FPeriodes.size()) - 1;
}

int TKlasPunten::AddVak(const QString& naam, const QString& code, int id)
{
    FVakken.append(TKlasPuntenVak{id, code, naam});
    return int(FVakken.size()) - 1;
}

int TKlasPunten::AddLeerling(int lbID, int iuID, int llID)
{
    FLeerlingen.append(TKlasPuntenLeerling{llID, lbID, iuID});
    return int(FLeerlingen.size()) - 1;
}

// Positie counts from 0 where the column in the database counts from 1. Totals, with negative
// columns, come out negative and are skipped when grades are read.
void TKlasPunten::LoadPeriodeFromDataset(TDataSet& dataSet)
{
    TField* id = dataSet.FieldByName(QStringLiteral("PE_ID"));
    TField* code = dataSet.FieldByName(QStringLiteral("PE_CODE"));
    TField* omschrijving = dataSet.FieldByName(QStringLiteral("PE_OMSCHRIJVING"));
    TField* kolom = dataSet.FieldByName(QStringLiteral("PE_KOLOM"));
    FPeriodes.clear();
    for (; !dataSet.Eof(); dataSet.Next())
        AddPeriode(omschrijving->AsString(), code->AsString(), id->AsInteger(), kolom->AsInteger() - 1);
}

void TKlasPunten::LoadVakkenFromDataset(TDataSet& dataSet)
{
    TField* id = dataSet.FieldByName(QStringLiteral("MN_ID"));
    TField* code = dataSet.FieldByName(QStringLiteral("MN_CODE"));
    TField* omschrijving = dataSet.FieldByName(QStringLiteral("MN_OMSCHRIJVING"));
    FVakken.clear();
    for (; !dataSet.Eof(); dataSet.Next())
        AddVak(omschrijving->AsString(), code->AsString(), id->AsInteger());
}

void TKlasPunten::LoadLeerlingenFromDataset(TDataSet& dataSet)
{
    TField* lb = dataSet.FieldByName(QStringLiteral("LB_ID"));
    TField* iu = dataSet.FieldByName(QStringLiteral("IU_ID"));
    TField* ll = dataSet.FieldByName(QStringLiteral("LL_ID"));
    FLeerlingen.clear();
    for (; !dataSet.Eof(); dataSet.Next())
        AddLeerling(lb->AsInteger(), iu->AsInteger(), ll->AsInteger());
}

// Fills the matrix from rows that each hold one block of 18 grade columns for a pupil and a
// subject part. Periods, subjects and pupils have to be loaded first. With allocate the matrix is
// made anew without grades; otherwise the existing one must already fit the maps, and cells the
// dataset has no value for are kept. A period at position 20 is read from block 1, column
// LP_PUNT2.
void TKlasPunten::LoadPuntenFromDataset(TDataSet& dataSet, bool allocate)
{
    using Rapporten::PuntenPerBlok;

    int grootste = -1;
    for (const TKlasPuntenPeriode& periode : FPeriodes)
        grootste = std::max(grootste, periode.Positie);
    if (grootste < 0)
        Raise(QStringLiteral("Geen periodes gevonden om een lijst mee te maken."));

    // Which period each column of each block feeds, in a table as large as
    // the periods need: any number of blocks and periods.
    const int blokken = (grootste + PuntenPerBlok) / PuntenPerBlok;
    // One cell per column, -1 for a column that belongs to no period. The number of blocks is
    // rounded up: highest position 17 gives (17 + 18) / 18 = 1 block, 18 gives 2.
    std::vector<int> kolomPeriode(size_t(blokken) * PuntenPerBlok, -1);
    std::array<TField*, PuntenPerBlok> velden{};
    for (int k = 0; k < FPeriodes.size(); ++k) {
        const int positie = FPeriodes[k].Positie;
        // A period without a grade column (a total) has nothing stored.
        if (positie < 0)
            continue;
        kolomPeriode[size_t(positie)] = k;
        // A field is looked up the first time a period needs its column, so the query may leave
        // out grade columns that no period uses.
        TField*& veld = velden[size_t(positie % PuntenPerBlok)];
        if (veld == nullptr)
            veld = dataSet.FieldByName(Sysutils::Format(QStringLiteral("LP_PUNT%D"), {positie % PuntenPerBlok}));
    }
    TField* llVeld = dataSet.FieldByName(QStringLiteral("LL_ID"));
    TField* vakVeld = dataSet.FieldByName(QStringLiteral("LP_VAKONDERDEEL_FK"));
    TField* blokVeld = dataSet.FieldByName(QStringLiteral("LP_BLOK"));
    TField* opmerkingVeld = dataSet.FieldByName(QStringLiteral("LP_OPMERKING"));

    if (allocate)
        AllocatePuntenFromMaps();
    const int eerstePeriodeID = FPeriodes.isEmpty() ? -1 : FPeriodes.first().ID;

    // The last pupil and subject are remembered, so the maps are not searched again while the ids
    // stay the same. eersteRij forces the search on the first row, where an id of -1 would look
    // like one already found.
    bool eersteRij = true;
    int llID = -1;
    int vakID = -1;
    int llIndex = -1;
    int vakIndex = -1;
    for (; !dataSet.Eof(); dataSet.Next()) {
        const int rijLL = llVeld->AsInteger();
        const int rijVak = vakVeld->AsInteger();
        if (eersteRij || rijLL != llID) {
            llID = rijLL;
            llIndex = IndexOfLeerlingID(llID);
        }
        if (eersteRij || rijVak != vakID) {
            vakID = rijVak;
            vakIndex = IndexOfVakID(vakID);
        }
        eersteRij = false;

        const int blok = blokVeld->AsInteger();
        // A block that no period reaches is passed over, which also keeps the index into
        // kolomPeriode within the table.
        if (blok >= 0 && blok < blokken) {
            for (int k = 0; k < PuntenPerBlok; ++k) {
                const int periode = kolomPeriode[size_t(blok) * PuntenPerBlok + size_t(k)];
                if (periode < 0 || velden[size_t(k)]->IsNull())
                    continue;
                // A pupil or subject that is not in the maps has index -1 here, and SetPunten
                // refuses it with ERapporten.
                SetPunten(llIndex, vakIndex, periode, static_cast<qint16>(velden[size_t(k)]->AsInteger()));
            }
        }
        // Remarks are taken from the row of block 0 alone; each names its period by id, whatever
        // block that period is in. A remark with period -1, the older form, goes to the first
        // period.
        if (blok == 0 && !opmerkingVeld->IsNull()) {
            TVakOpmerkingen opmerkingen;
            opmerkingen.LoadFromField(*opmerkingVeld);
            for (int i = 0; i < opmerkingen.Count(); ++i) {
                const TVakOpmerking* o = opmerkingen.Items(i);
                AddOpmerking(llID, vakID, o->PeriodeID() == -1 ? eerstePeriodeID : o->PeriodeID(), o->Opmerking());
            }
        }
    }
}

// The name is tried before the code, so a text that is one period's name and another's code gives
// the former. The search runs from the end: with duplicates the last one wins. The comparison is
// exact, case included.
int TKlasPunten::IndexOfPeriode(const QString& naam) const
{
    for (int i = int(FPeriodes.size()) - 1; i >= 0; --i)
        if (FPeriodes[i].Naam == naam)
            return i;
    return IndexOfPeriodeCode(naam);
}

int TKlasPunten::IndexOfPeriodeCode(const QString& code) const
{
    for (int i = int(FPeriodes.size()) - 1; i >= 0; --i)
        if (FPeriodes[i].Code == code)
            return i;
    return -1;
}

int TKlasPunten::IndexOfPeriodeID(int id) const
{
    for (int i = int(FPeriodes.size()) - 1; i >= 0; --i)
        if (FPeriodes[i].ID == id)
            return i;
    return -1;
}

int TKlasPunten::IndexOfVak(const QString& naam) const
{
    for (int i = int(FVakken.size()) - 1; i >= 0; --i)
        if (FVakken[i].Naam == naam)
            return i;
    return IndexOfVakCode(naam);
}

int TKlasPunten::IndexOfVakCode(const QString& code) const
{
    for (int i = int(FVakken.size()) - 1; i >= 0; --i)
        if (FVakken[i].Code == code)
            return i;
    return -1;
}

int TKlasPunten::IndexOfVakID(int id) const
{
    for (int i = int(FVakken.size()) - 1; i >= 0; --i)
        if (FVakken[i].ID == id)
            return i;
    return -1;
}

int TKlasPunten::IndexOfLeerlingID(int llID) const
{
    for (int i = int(FLeerlingen.size()) - 1; i >= 0; --i)
        if (FLeerlingen[i].LLID == llID)
            return i;
    return -1;
}

int TKlasPunten::LeerlingID(int index) const
{
    if (index < 0 || index >= FLeerlingen.size())
        return -1;
    return FLeerlingen[index].LLID;
}

// Both setters keep index and id in step. An index out of range gives id -1 but is stored as it
// is, and Punt then raises an error on it.
void TKlasPunten::SetCurrentLeerling(int index)
{
    FCurrentLeerling = index;
    FCurrentLeerlingID = LeerlingID(index);
}

void TKlasPunten::SetCurrentLeerlingID(int llID)
{
    FCurrentLeerlingID = llID;
    FCurrentLeerling = IndexOfLeerlingID(llID);
}

// ---------------------------------------------------------------------- grades

void TKlasPunten::ClearPunten()
{
    // Clearing alone may keep the memory reserved; shrink_to_fit asks to give it back. With the
    // counts at 0, CheckIndex refuses every index until the matrix is allocated again.
    FPunten.clear();
    FPunten.shrink_to_fit();
    FStatistieken.clear();
    FVakCount = 0;
    FPeriodeCount = 0;
    FLeerlingCount = 0;
}

// Makes the matrix fit the maps, with no grade in any cell; grades held before are lost. The
// counts are kept apart from the sizes of the maps, so that a later change to a map does not shift
// the layout of the matrix.
void TKlasPunten::AllocatePuntenFromMaps()
{
    ClearPunten();
    FPunten.assign(size_t(FVakken.size()) * size_t(FPeriodes.size()) * size_t(FLeerlingen.size()),
                   qint16(Rapporten::GeenPunt));
    FVakCount = int(FVakken.size());
    FPeriodeCount = int(FPeriodes.size());
    FLeerlingCount = int(FLeerlingen.size());
}

// Tests against the size of the matrix and not of the maps, so an index from a map that has grown
// since is refused too.
void TKlasPunten::CheckIndex(int leerling, int vak, int periode) const
{
    if (leerling < 0 || leerling >= FLeerlingCount)
        Raise(QStringLiteral("\"%d\" is geen geldige leerling index."), {leerling});
    if (vak < 0 || vak >= FVakCount)
        Raise(QStringLiteral("\"%d\" is geen geldige vak index."), {vak});
    if (periode < 0 || periode >= FPeriodeCount)
        Raise(QStringLiteral("\"%d\" is geen geldige periode index."), {periode});
}

// Pupils lie next to each other, then periods, then subjects. With 4 periods and 25 pupils, pupil
// 3, subject 2, period 1 is at (2 * 4 + 1) * 25 + 3 = 228. SaveToStream writes the array as it
// lies, so this order is part of the stored form. The indexes are not tested here.
size_t TKlasPunten::PuntIndex(int leerling, int vak, int periode) const
{
    return (size_t(vak) * size_t(FPeriodeCount) + size_t(periode)) * size_t(FLeerlingCount) + size_t(leerling);
}

qint16 TKlasPunten::Punten(int leerling, int vak, int periode) const
{
    CheckIndex(leerling, vak, periode);
    return FPunten[PuntIndex(leerling, vak, periode)];
}

void TKlasPunten::SetPunten(int leerling, int vak, int periode, qint16 value)
{
    CheckIndex(leerling, vak, periode);
    FPunten[PuntIndex(leerling, vak, periode)] = value;
    // Marks the statistics as out of date; Statistiek computes them again at the next request.
    FModified = true;
}

// An unknown period or subject gives PuntNietGevonden, but without a valid current pupil the index
// test raises ERapporten.
int TKlasPunten::Punt(const QString& periode, const QString& vak) const
{
    const int p = IndexOfPeriode(periode);
    const int v = IndexOfVak(vak);
    if (p < 0 || v < 0)
        return Rapporten::PuntNietGevonden;
    return Punten(FCurrentLeerling, v, p);
}

int TKlasPunten::LeerlingPunt(int llID, const QString& periode, const QString& vak) const
{
    const int l = IndexOfLeerlingID(llID);
    const int p = IndexOfPeriode(periode);
    const int v = IndexOfVak(vak);
    if (l < 0 || p < 0 || v < 0)
        return Rapporten::PuntNietGevonden;
    return Punten(l, v, p);
}

// ---------------------------------------------------------------------- remarks

int TKlasPunten::ZoekVak(const QString& vak) const
{
    const int v = IndexOfVak(vak);
    if (v < 0)
        Raise(QStringLiteral("\"%s\" is geen geldige vaknaam."), {vak});
    return v;
}

int TKlasPunten::ZoekPeriode(const QString& periode) const
{
    const int p = IndexOfPeriode(periode);
    if (p < 0)
        Raise(QStringLiteral("\"%s\" is geen geldige vaknaam."), {periode});
    return p;
}

// An unknown subject or period raises ERapporten, whereas an absent remark is an empty text. The
// search goes by ids and from the end, so of two remarks for the same pupil, subject and period
// the one added last is returned.
QString TKlasPunten::LeerlingOpmerking(int llID, const QString& vak, const QString& periode) const
{
    const int vakID = FVakken[ZoekVak(vak)].ID;
    const int periodeID = FPeriodes[ZoekPeriode(periode)].ID;
    for (int i = OpmerkingCount() - 1; i >= 0; --i) {
        const TOpmerking* o = FOpmerkingen.Items(i);
        if (o->LL_ID == llID && o->VK_ID == vakID && o->PE_ID == periodeID)
            return o->Opmerking;
    }
    return QString();
}

QString TKlasPunten::Opmerking(const QString& vak, const QString& periode) const
{
    return LeerlingOpmerking(FCurrentLeerlingID, vak, periode);
}

TOpmerking* TOpmerkingen::AddOpmerking(int llID, int vkID, int peID, const QString& opmerking)
{
    auto o = std::make_unique<TOpmerking>();
    o->LL_ID = llID;
    o->VK_ID = vkID;
    o->PE_ID = peID;
    o->Opmerking = opmerking;
    return Append(std::move(o));
}

void TKlasPunten::AddOpmerking(int llID, int vkID, int peID, const QString& opmerking)
{
    FOpmerkingen.AddOpmerking(llID, vkID, peID, opmerking);
}

// ---------------------------------------------------------------------- statistics

void TKlasPunten::CalcStatistics()
{
    // Six figures for each subject and period, -1 to begin with. Grades 8000, 4000, 5000 and a
    // letter give count 3, sum 17000, mean 5667 (17000 / 3 rounded), median 5000, least 4000 and
    // most 8000. Without a single grade the count is 0 and the others stay -1.
    FStatistieken.assign(size_t(FVakCount) * size_t(FPeriodeCount), TStatistiek{{-1, -1, -1, -1, -1, -1}});
    std::vector<qint64> punten;
    punten.reserve(size_t(FLeerlingCount));
    for (int v = 0; v < FVakCount; ++v) {
        for (int p = 0; p < FPeriodeCount; ++p) {
            punten.clear();
            qint64 som = 0;
            for (int l = 0; l < FLeerlingCount; ++l) {
                const qint16 punt = FPunten[PuntIndex(l, v, p)];
                // Letters, text codes and "no grade" are negative.
                if (punt < 0)
                    continue;
                punten.push_back(punt);
                som += punt;
            }
            std::sort(punten.begin(), punten.end());
            qint32* waarden = FStatistieken[size_t(v) * size_t(FPeriodeCount) + size_t(p)].Waarden;
            const qint64 aantal = qint64(punten.size());
            waarden[sdCount] = qint32(aantal);
            if (aantal == 0)
                continue;
            waarden[sdSum] = qint32(som);
            waarden[sdGemiddelde] = qint32(DeelAfgerond(som, aantal));
            const size_t midden = size_t(aantal / 2);
            // An even number of grades has no middle one, so the two around the middle are
            // averaged: 4000 and 5001 give 4500,5, which goes to the even 4500.
            waarden[sdMediaan] = aantal % 2 != 0 ? qint32(punten[midden])
                                                 : qint32(DeelAfgerond(punten[midden - 1] + punten[midden], 2));
            waarden[sdMin] = qint32(punten.front());
            waarden[sdMax] = qint32(punten.back());
        }
    }
    // From here the statistics match the grades; the flag says nothing about whether the grades
    // have been saved.
    FModified = false;
}

// Computes on demand: the whole table is built at the first request and again after a grade has
// changed, and is otherwise served from memory.
qint32 TKlasPunten::Statistiek(TStatisticalData kind, int vak, int periode)
{
    if (vak < 0 || vak >= FVakCount)
        Qumoutils::RaiseQumoError(QStringLiteral("\"%d\" is geen geldige vak index."), {vak});
    if (periode < 0 || periode >= FPeriodeCount)
        Qumoutils::RaiseQumoError(QStringLiteral("\"%d\" is geen geldige periode index."), {periode});
    if (FStatistieken.empty() || FModified)
        CalcStatistics();
    return FStatistieken[size_t(vak) * size_t(FPeriodeCount) + size_t(periode)].Waarden[kind];
}

// An unknown name gives -1, the same as a figure that cannot be computed, whereas Statistiek
// itself raises an error for an index outside the matrix.
qint32 TKlasPunten::GetStatistics(TStatisticalData kind, const QString& vak, const QString& periode)
{
    const int v = IndexOfVak(vak);
    const int p = IndexOfPeriode(periode);
    if (v < 0 || p < 0)
        return -1;
    return Statistiek(kind, v, p);
}

qint32 TKlasPunten::GetStatisticsByID(TStatisticalData kind, int vakID, int periodeID)
{
    const int v = IndexOfVakID(vakID);
    const int p = IndexOfPeriodeID(periodeID);
    if (v < 0 || p < 0)
        return -1;
    return Statistiek(kind, v, p);
}

// ---------------------------------------------------------------------- description lines

QString TKlasPunten::GetLLDescr(int index) const
{
    if (index < 0 || index >= FLeerlingen.size())
        Rapporten::RaiseIndexError(index, int(FLeerlingen.size()));
    const TKlasPuntenLeerling& l = FLeerlingen[index];
    return Sysutils::Format(QStringLiteral("%d : LL:%d IU:%d LB:%d"), {index, l.LLID, l.IUID, l.LBID});
}

QString TKlasPunten::GetVakDescr(int index) const
{
    if (index < 0 || index >= FVakken.size())
        Rapporten::RaiseIndexError(index, int(FVakken.size()));
    const TKlasPuntenVak& v = FVakken[index];
    return Sysutils::Format(QStringLiteral("%d : ID:%d Code:\"%s\" Oms:\"%s\""), {index, v.ID, v.Code, v.Naam});
}

QString TKlasPunten::GetPeriodeDescr(int index) const
{
    if (index < 0 || index >= FPeriodes.size())
        Rapporten::RaiseIndexError(index, int(FPeriodes.size()));
    const TKlasPuntenPeriode& p = FPeriodes[index];
    return Sysutils::Format(QStringLiteral("%d : ID:%d Code:\"%s\" Oms:\"%s\""), {index, p.ID, p.Code, p.Naam});
}

int TKlasPunten::GetLeerlingList(TStringList& list) const
{
    list.Clear();
    for (int i = 0; i < FLeerlingen.size(); ++i)
        list.Add(GetLLDescr(i));
    return list.Count();
}

int TKlasPunten::GetVakList(TStringList& list) const
{
    list.Clear();
    for (int i = 0; i < FVakken.size(); ++i)
        list.Add(GetVakDescr(i));
    return list.Count();
}

int TKlasPunten::GetPeriodeList(TStringList& list) const
{
    list.Clear();
    for (int i = 0; i < FPeriodes.size(); ++i)
        list.Add(GetPeriodeDescr(i));
    return list.Count();
}

// One line per subject: the description, " : " and then the stored grades, each with a comma in
// front. The descriptions come from the map and the grades from the matrix, so the two have to
// match. A pupil index outside the matrix raises ERapporten as soon as a grade is read.
int TKlasPunten::GetLeerlingPunten(int leerling, TStringList& list) const
{
    list.Clear();
    for (int v = 0; v < FVakCount; ++v) {
        QString regel = GetVakDescr(v) + QStringLiteral(" : ");
        for (int p = 0; p < FPeriodeCount; ++p)
            regel += QLatin1Char(',') + QString::number(Punten(leerling, v, p));
        list.Add(regel);
    }
    return list.Count();
}

// ---------------------------------------------------------------------- stream

void TKlasPunten::SaveToStream(QIODevice& stream) const
{
    // The stream gives no sizes for the matrix itself; they follow from the three map counts. With
    // a mismatch the reader would assign grades to the wrong pupil or run on into the remarks.
    if (FVakken.size() != FVakCount || FPeriodes.size() != FPeriodeCount || FLeerlingen.size() != FLeerlingCount)
        Raise(QStringLiteral("Interne fout: TKlasPunten.SaveToStream: de lijsten van %d vakken, %d periodes en "
                             "%d leerlingen passen niet bij de punten (%d x %d x %d)."),
              {int(FVakken.size()), int(FPeriodes.size()), int(FLeerlingen.size()), FVakCount, FPeriodeCount,
               FLeerlingCount});

    QByteArray body;
    {
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        WriteInt(buffer, qint32(FPeriodes.size()));
        for (const TKlasPuntenPeriode& p : FPeriodes) {
            WriteInt(buffer, p.ID);
            WriteInt(buffer, p.Positie);
            Streamcoll::ColWriteString(buffer, p.Code);
            Streamcoll::ColWriteString(buffer, p.Naam);
        }
        WriteInt(buffer, qint32(FVakken.size()));
        for (const TKlasPuntenVak& v : FVakken) {
            WriteInt(buffer, v.ID);
            Streamcoll::ColWriteString(buffer, v.Code);
            Streamcoll::ColWriteString(buffer, v.Naam);
        }
        WriteInt(buffer, qint32(FLeerlingen.size()));
        for (const TKlasPuntenLeerling& l : FLeerlingen) {
            WriteInt(buffer, l.LLID);
            WriteInt(buffer, l.LBID);
            WriteInt(buffer, l.IUID);
        }
        // The array is laid out as the stream wants it: pupils within
        // periods within subjects.
        QByteArray run(qsizetype(FPunten.size()) * 2, Qt::Uninitialized);
        for (size_t i = 0; i < FPunten.size(); ++i)
            qToLittleEndian<qint16>(FPunten[i], run.data() + 2 * i);
        buffer.write(run);
        WriteInt(buffer, OpmerkingCount());
        for (int i = 0; i < OpmerkingCount(); ++i) {
            const TOpmerking* o = FOpmerkingen.Items(i);
            WriteInt(buffer, o->LL_ID);
            WriteInt(buffer, o->VK_ID);
            WriteInt(buffer, o->PE_ID);
            Streamcoll::ColWriteString(buffer, o->Opmerking);
        }
    }
    // The version stands in front of the compressed part, so a reader can refuse a newer form
    // before it unpacks the rest.
    WriteInt(stream, Versie);
    Compression::Deflate(body, stream, Compression::BestCompression);
}

// Reads periods, subjects, pupils, grades and remarks in the order SaveToStream writes them, into
// locals; the members are replaced after the last read.
void TKlasPunten::LoadFromStream(QIODevice& stream)
{
    const qint32 versie = ReadInt(stream);
    if (versie > Versie)
        Raise(QStringLiteral("Ongeldige gegevensstroom: %D is geen geldig versienummer."), {versie});
    // The whole body first, so that every count can be checked against the
    // bytes behind it and a damaged blob changes nothing.
    QByteArray body = Compression::Inflate(stream, MaxKlasPuntenBody);
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);

    QList<TKlasPuntenPeriode> periodes;
    // 16 is the least a period takes: two integers, and two strings that still have a length in
    // front when they are empty. The 12 for a subject (one integer, two strings) and for a pupil
    // (three integers) is found in the same way.
    const qint32 p = ReadCount(buffer, 16);
    for (qint32 i = 0; i < p; ++i) {
        TKlasPuntenPeriode periode;
        periode.ID = ReadInt(buffer);
        periode.Positie = ReadInt(buffer);
        periode.Code = Streamcoll::ColReadString(buffer);
        periode.Naam = Streamcoll::ColReadString(buffer);
        periodes.append(periode);
    }
    QList<TKlasPuntenVak> vakken;
    const qint32 v = ReadCount(buffer, 12);
    for (qint32 i = 0; i < v; ++i) {
        TKlasPuntenVak vak;
        vak.ID = ReadInt(buffer);
        vak.Code = Streamcoll::ColReadString(buffer);
        vak.Naam = Streamcoll::ColReadString(buffer);
        vakken.append(vak);
    }
    QList<TKlasPuntenLeerling> leerlingen;
    const qint32 l = ReadCount(buffer, 12);
    for (qint32 i = 0; i < l; ++i) {
        TKlasPuntenLeerling leerling;
        leerling.LLID = ReadInt(buffer);
        leerling.LBID = ReadInt(buffer);
        leerling.IUID = ReadInt(buffer);
        leerlingen.append(leerling);
    }
    const qint64 aantalPunten = qint64(v) * qint64(p) * qint64(l);
    // Tested before the vector is made, so counts that promise more grades than the stream has do
    // not lead to a large allocation.
    if (aantalPunten * 2 > buffer.bytesAvailable())
        Raise(QStringLiteral("Ongeldige gegevensstroom: onverwacht einde"));
    std::vector<qint16> punten(size_t(aantalPunten), qint16(Rapporten::GeenPunt));
    for (qint64 i = 0; i < aantalPunten; ++i)
        punten[size_t(i)] = ReadInt16(buffer);

    TOpmerkingen opmerkingen;
    // In version 1 a remark has no period, which makes it 4 bytes shorter; it gets period id -1.
    const qint32 r = ReadCount(buffer, versie >= 2 ? 16 : 12);
    for (qint32 i = 0; i < r; ++i) {
        const qint32 llID = ReadInt(buffer);
        const qint32 vkID = ReadInt(buffer);
        const qint32 peID = versie >= 2 ? ReadInt(buffer) : -1;
        opmerkingen.AddOpmerking(llID, vkID, peID, Streamcoll::ColReadString(buffer));
    }

    // This also empties the statistics, so taking down FModified below does not leave old figures
    // in use.
    ClearPunten();
    FPeriodes = std::move(periodes);
    FVakken = std::move(vakken);
    FLeerlingen = std::move(leerlingen);
    // Called for the counts, which follow from the maps just taken over; the array it fills is
    // replaced right after by the one that was read.
    AllocatePuntenFromMaps();
    FPunten = std::move(punten);
    FOpmerkingen.Swap(opmerkingen);
    FModified = false;
}

void TKlasPunten::LoadFromBlobField(const TField& field)
{
    QByteArray bytes = FieldBytes(field);
    if (bytes.isEmpty()) {
        // A class whose grades were never stored.
        ClearPunten();
        ClearMaps();
        FOpmerkingen.Clear();
        FModified = false;
        return;
    }
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TKlasPunten::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    SetFieldBytes(field, bytes);
}
