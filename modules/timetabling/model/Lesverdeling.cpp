/*
 * Models the lines of a teaching-load simulation in memory, and the columns, filters and
 * statistics that read those lines by property name. A TLVKolom looks its property up through
 * LineProperty and reads a line through the typed getters, which refuse a property of another
 * kind; filters are columns too. TSortList orders lines by asking the columns' Compare in turn,
 * while TLVStatistiek groups them on the key that TLVKolomLijst::MakeSortText joins from the
 * columns' sort texts. Bereken runs a statistic from start to end: it clears the rows, adds the
 * lines, calls DoAfterCalc and puts the rows in key order. The line and column lists delete their
 * contents only when FOwnsObjects is set.
 */
#include "Lesverdeling.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"
#include "types/Admtypescodes.h"

#include <cmath>

// ---------------------------------------------------------------------------
// TLesVerdelingDetail

// The properties reachable by name, in the order of the line's fields, then
// the computed ones. Lines are never streamed: the description serves the
// columns, filters and statistics. CoOpdracht is published as an object of
// the base class, since the line's own description cannot name itself while
// it is being built; it is not owned by the line.
QUMO_BEGIN_CLASS(TLesVerdelingDetail, TPersistent)
    .Bool("PuntenbladExist", &TLesVerdelingDetail::PuntenbladExist, &TLesVerdelingDetail::SetPuntenbladExist)
    .Curr("UrenNoemer", &TLesVerdelingDetail::UrenNoemer, &TLesVerdelingDetail::SetUrenNoemer)
    .Curr("UrenTeller", &TLesVerdelingDetail::UrenTeller, &TLesVerdelingDetail::SetUrenTeller)
    .DateTime("TotUur", &TLesVerdelingDetail::TotUur, &TLesVerdelingDetail::SetTotUur)
    .DateTime("VanDatum", &TLesVerdelingDetail::VanDatum, &TLesVerdelingDetail::SetVanDatum)
    .DateTime("VanUur", &TLesVerdelingDetail::VanUur, &TLesVerdelingDetail::SetVanUur)
    .DateTime("TotDatum", &TLesVerdelingDetail::TotDatum, &TLesVerdelingDetail::SetTotDatum)
    .Object<TReference>("Onderwijsvorm", &TLesVerdelingDetail::Onderwijsvorm)
    .Object<TReference>("Instelling", &TLesVerdelingDetail::Instelling)
    .Object<TReference>("Leerjaar", &TLesVerdelingDetail::Leerjaar)
    .Object<TReference>("Lokaal", &TLesVerdelingDetail::Lokaal)
    .Object<TReference>("LLLesuur", &TLesVerdelingDetail::LLLesuur)
    .Object<TReference>("Graad", &TLesVerdelingDetail::Graad)
    .String("Opmerking", &TLesVerdelingDetail::Opmerking, &TLesVerdelingDetail::SetOpmerking)
    .Object<TReference>("AdmToestand", &TLesVerdelingDetail::AdmToestand)
    .Object<TReference>("Titularis", &TLesVerdelingDetail::Titularis)
    .Object<TReference>("PersoneelsLid", &TLesVerdelingDetail::PersoneelsLid)
    .Object<TReference>("OffVak", &TLesVerdelingDetail::OffVak)
    .Object<TReference>("IngVak", &TLesVerdelingDetail::IngVak)
    .Object<TReference>("Vestigingsplaats", &TLesVerdelingDetail::Vestigingsplaats)
    .Object<TReference>("Rubricering", &TLesVerdelingDetail::Rubricering)
    .Int("ID", &TLesVerdelingDetail::ID, &TLesVerdelingDetail::SetID)
    .Bool("CoLeerkracht", &TLesVerdelingDetail::CoLeerkracht, &TLesVerdelingDetail::SetCoLeerkracht)
    .Object<TPersistent>("CoOpdracht", &TLesVerdelingDetail::CoOpdracht)
    .Bool("Changed", &TLesVerdelingDetail::Changed, &TLesVerdelingDetail::SetChanged)
    .String("Vervangers", &TLesVerdelingDetail::Vervangers, &TLesVerdelingDetail::SetVervangers)
    .Curr("UrenExtra", &TLesVerdelingDetail::UrenExtra, &TLesVerdelingDetail::SetUrenExtra)
    .String("GroepOmschrijving", &TLesVerdelingDetail::GroepOmschrijving, &TLesVerdelingDetail::SetGroepOmschrijving)
    .Int("GroepID", &TLesVerdelingDetail::GroepID, &TLesVerdelingDetail::SetGroepID)
    .Curr("UrenPlage", &TLesVerdelingDetail::UrenPlage, &TLesVerdelingDetail::SetUrenPlage)
    .String("LesdagNaam", &TLesVerdelingDetail::LesdagNaam, nullptr)
    .String("GroepTypeDisplay", &TLesVerdelingDetail::GroepTypeDisplay, nullptr)
    .Int("CoOpdrachtSort", &TLesVerdelingDetail::CoOpdrachtSort, nullptr)
    .String("coopdrachttitularis", &TLesVerdelingDetail::coopdrachttitularis, nullptr)
    .String("coopdrachtleerkracht", &TLesVerdelingDetail::coopdrachtleerkracht, nullptr)
    .Bool("OpmerkingAanwezig", &TLesVerdelingDetail::OpmerkingAanwezig, nullptr)
QUMO_END_CLASS

namespace {

// Shared by the three hour setters. It never returns, so the setter that calls it leaves its field
// at the old value.
[[noreturn]] void RaiseUrenFout()
{
    Qumoutils::RaiseClientError(S("De som van uren plage en uren extra kan niet groter zijn dan uren teller."));
}

} // namespace

// Each reference and list is made here and lives as long as the line, so the getters and AssignRef
// can use them without a null test. CoOpdracht is the exception: it points to another line and may
// be null.
TLesVerdelingDetail::TLesVerdelingDetail()
    : FOnderwijsvorm(std::make_unique<TReference>()),
      FInstelling(std::make_unique<TReference>()),
      FLeerjaar(std::make_unique<TReference>()),
      FLokaal(std::make_unique<TReference>()),
      FLLLesuur(std::make_unique<TReference>()),
      FGraad(std::make_unique<TReference>()),
      FAdmToestand(std::make_unique<TReference>()),
      FTitularis(std::make_unique<TReference>()),
      FPersoneelsLid(std::make_unique<TReference>()),
      FOffVak(std::make_unique<TReference>()),
      FIngVak(std::make_unique<TReference>()),
      FVestigingsplaats(std::make_unique<TReference>()),
      FRubricering(std::make_unique<TReference>()),
      FKlassen(std::make_unique<TIDList>()),
      FInstellingen(std::make_unique<TIDList>())
{
}

TLesVerdelingDetail::~TLesVerdelingDetail() = default;

// The three hour setters together keep UrenExtra + UrenPlage <= UrenTeller. With 2 extra and 4
// plage hours the numerator may drop to 6, but 5 is refused. To lower all three, reduce extra and
// plage first; to raise them, start with the numerator.
void TLesVerdelingDetail::SetUrenTeller(Currency value)
{
    if (value < FUrenExtra + FUrenPlage)
        RaiseUrenFout();
    FUrenTeller = value;
}

// Checked against the plage hours already on the line: with a numerator of 20 and 4 plage hours,
// 16 extra hours are accepted and 17 are refused.
void TLesVerdelingDetail::SetUrenExtra(Currency value)
{
    if (FUrenTeller < value + FUrenPlage)
        RaiseUrenFout();
    FUrenExtra = value;
}

void TLesVerdelingDetail::SetUrenPlage(Currency value)
{
    if (FUrenTeller < FUrenExtra + value)
        RaiseUrenFout();
    FUrenPlage = value;
}

// The line keeps its own TReference object and only has it take over the value, so a pointer
// obtained earlier from the getter stays valid and shows the new reference. The four reference
// setters below work the same way.
void TLesVerdelingDetail::SetInstelling(const TReference* value)
{
    FInstelling->AssignRef(value);
}

void TLesVerdelingDetail::SetAdmToestand(const TReference* value)
{
    FAdmToestand->AssignRef(value);
}

void TLesVerdelingDetail::SetTitularis(const TReference* value)
{
    FTitularis->AssignRef(value);
}

void TLesVerdelingDetail::SetPersoneelsLid(const TReference* value)
{
    FPersoneelsLid->AssignRef(value);
}

void TLesVerdelingDetail::SetRubricering(const TReference* value)
{
    FRubricering->AssignRef(value);
}

QString TLesVerdelingDetail::LesdagNaam() const
{
    return Lesverdeling::LesdagNaam(FLesdag);
}

// The group type has a value even on a line without a group, so the id decides whether there is a
// name to show.
QString TLesVerdelingDetail::GroepTypeDisplay() const
{
    if (FGroepID > 0)
        return Lesverdeling::GroepTypeNaam(FGroepType);
    return QString();
}

int TLesVerdelingDetail::CoOpdrachtSort() const
{
    if (FCoOpdracht)
        return FCoOpdracht->ID() * 2 + 1;
    return FID * 2;
}

// Read from the main line at the moment of asking, so a change of its titular shows at once. A
// line that is no co-assignment gives an empty text.
QString TLesVerdelingDetail::coopdrachttitularis() const
{
    return FCoOpdracht ? FCoOpdracht->Titularis()->Caption() : QString();
}

QString TLesVerdelingDetail::coopdrachtleerkracht() const
{
    return FCoOpdracht ? FCoOpdracht->PersoneelsLid()->Caption() : QString();
}

// Takes over the content of another line but not its identity: ID, Changed and Vervangers keep the
// values this line had. References and id lists are copied into the line's own objects, so the two
// lines can be changed separately afterwards.
void TLesVerdelingDetail::CopyFrom(const TLesVerdelingDetail& source)
{
    FOnderwijsvorm->AssignRef(source.FOnderwijsvorm.get());
    FInstelling->AssignRef(source.FInstelling.get());
    FVestigingsplaats->AssignRef(source.FVestigingsplaats.get());
    FLeerjaar->AssignRef(source.FLeerjaar.get());
    FLokaal->AssignRef(source.FLokaal.get());
    FLLLesuur->AssignRef(source.FLLLesuur.get());
    FIngVak->AssignRef(source.FIngVak.get());
    FOffVak->AssignRef(source.FOffVak.get());
    FGraad->AssignRef(source.FGraad.get());
    FPersoneelsLid->AssignRef(source.FPersoneelsLid.get());
    FTitularis->AssignRef(source.FTitularis.get());
    FAdmToestand->AssignRef(source.FAdmToestand.get());
    FRubricering->AssignRef(source.FRubricering.get());

    // The numerator first: this line's own extra and plage hours take part
    // in its check, so a copy onto a fresh line always passes.
    SetUrenTeller(source.FUrenTeller);
    // The denominator has no part in the hours check and is assigned directly; extra and plage go
    // through their setters, so the rule on the sum also holds for the copy.
    FUrenNoemer = source.FUrenNoemer;
    SetUrenExtra(source.FUrenExtra);
    SetUrenPlage(source.FUrenPlage);

    FVanDatum = source.FVanDatum;
    FTotDatum = source.FTotDatum;
    FVanUur = source.FVanUur;
    FTotUur = source.FTotUur;
    FOpmerking = source.FOpmerking;
    FLesdag = source.FLesdag;
    FCoLeerkracht = source.FCoLeerkracht;
    FPuntenbladExist = source.FPuntenbladExist;
    // Only the pointer is copied: both lines then refer to the same main line, which neither of
    // them owns.
    FCoOpdracht = source.FCoOpdracht;
    FGroepID = source.FGroepID;
    FGroepType = source.FGroepType;
    FGroepOmschrijving = source.FGroepOmschrijving;

    FKlassen->Assign(*source.FKlassen);
    FInstellingen->Assign(*source.FInstellingen);
}

// ---------------------------------------------------------------------------
// Properties by name

namespace Lesverdeling {

namespace {

// Names a kind for the message of RequireKind. The switch has no default, so a compiler that
// checks enum switches can report a kind added later without a name.
QString KindName(TLVPropertyKind kind)
{
    switch (kind) {
    case TLVPropertyKind::Integer:
        return S("geheel getal");
    case TLVPropertyKind::Boolean:
        return S("ja/nee-waarde");
    case TLVPropertyKind::Currency:
        return S("bedrag");
    case TLVPropertyKind::DateTime:
        return S("datum");
    case TLVPropertyKind::Text:
        return S("tekst");
    case TLVPropertyKind::Reference:
        return S("referentie");
    case TLVPropertyKind::Line:
        return S("lesverdelingslijn");
    }
    return QString();
}

// The gate in front of every typed getter. Without it a wrong property name would give a silently
// converted value, or an object cast to the wrong class; now it throws EPropertyError with the
// property and the expected kind.
void RequireKind(const TPropInfo& property, TLVPropertyKind kind)
{
    if (PropertyKind(property) != kind)
        throw EPropertyError(S("Eigenschap %1 van een lesverdelingslijn is geen %2").arg(property.Name, KindName(kind)));
}

} // namespace

// Throws on an unknown name instead of returning null, so callers can use the result without a
// test.
const TPropInfo& LineProperty(const QString& name)
{
    const TPropInfo* property = TLesVerdelingDetail::StaticClassInfo().FindProperty(name);
    if (!property)
        throw EPropertyError(S("Onbekende eigenschap \"%1\" in TLesVerdelingDetail").arg(name));
    return *property;
}

// Maps the published kinds onto the kinds the columns know.
TLVPropertyKind PropertyKind(const TPropInfo& property)
{
    switch (property.Kind) {
    case TPropKind::Integer:
        return TLVPropertyKind::Integer;
    case TPropKind::Boolean:
        return TLVPropertyKind::Boolean;
    case TPropKind::Currency:
        return TLVPropertyKind::Currency;
    case TPropKind::DateTime:
        return TLVPropertyKind::DateTime;
    case TPropKind::Object:
        // Object properties are told apart by their class. CoOpdracht is the one object published
        // as something other than TReference, and so becomes Line; another object property of a
        // different class would also be taken for a line, and GetLineProp would cast it wrongly.
        return property.ValueClass == &TReference::StaticClassInfo() ? TLVPropertyKind::Reference
                                                                      : TLVPropertyKind::Line;
    default:
        // Strings end up here, as does any published kind without a case above.
        return TLVPropertyKind::Text;
    }
}

TLVPropertyKind PropertyKind(const QString& name)
{
    return PropertyKind(LineProperty(name));
}

int GetIntegerProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Integer);
    return property.Getter(line).toInt();
}

bool GetBoolProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Boolean);
    return property.Getter(line).toBool();
}

// The value travels in a variant as a Currency, so its four decimals arrive exactly, without a
// detour through a double.
Currency GetCurrencyProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Currency);
    return property.Getter(line).value<Currency>();
}

// A TDateTime is a double with the days before the decimal point and the time of day behind it,
// which is why the variant is read as a double.
TDateTime GetDateTimeProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::DateTime);
    return property.Getter(line).toDouble();
}

QString GetTextProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Text);
    return property.Getter(line).toString();
}

TReference* GetReferenceProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Reference);
    // The references are the line's own objects; reading them changes nothing.
    return static_cast<TReference*>(property.ObjectGetter(const_cast<TLesVerdelingDetail&>(line)));
}

// Null when the line is no co-assignment. The cast down from TPersistent is valid because
// CoOpdracht, the only property of this kind, holds a line.
TLesVerdelingDetail* GetLineProp(const TLesVerdelingDetail& line, const TPropInfo& property)
{
    RequireKind(property, TLVPropertyKind::Line);
    return static_cast<TLesVerdelingDetail*>(property.ObjectGetter(const_cast<TLesVerdelingDetail&>(line)));
}

// Days run from 1 for Monday to 7 for Sunday; a number outside that range, such as 0, gives an
// empty text rather than an error.
QString LesdagNaam(int lesdag)
{
    switch (lesdag) {
    case 1:
        return S("Maandag");
    case 2:
        return S("Dinsdag");
    case 3:
        return S("Woensdag");
    case 4:
        return S("Donderdag");
    case 5:
        return S("Vrijdag");
    case 6:
        return S("Zaterdag");
    case 7:
        return S("Zondag");
    default:
        return QString();
    }
}

QString GroepTypeNaam(TMijnGroepType groepType)
{
    switch (groepType) {
    case TMijnGroepType::mgtKlas:
        return S("klas");
    case TMijnGroepType::mgtKlasGroep:
        return S("klasgroep");
    case TMijnGroepType::mgtLeseenheid:
        return S("leseenheid");
    case TMijnGroepType::mgtLeerlingGroep:
        return S("lesgroep");
    }
    return QString();
}

} // namespace Lesverdeling

// ---------------------------------------------------------------------------
// TLesverdelingDetails

TLesverdelingDetails::TLesverdelingDetails() = default;

TLesverdelingDetails::~TLesverdelingDetails()
{
    Clear();
}

// An index outside 0 to Count - 1 raises an error that carries the index and the number of lines.
TLesVerdelingDetail* TLesverdelingDetails::GetGroep(int index) const
{
    if (index < 0 || index >= FItems.size())
        Qumoutils::RaiseQumoError(S("Lijn %d bestaat niet (%d lijnen)"), {index, int(FItems.size())});
    return FItems.at(index);
}

// A list that does not own its lines only forgets them, so one line can be in several lists as
// long as a single one owns it.
void TLesverdelingDetails::Clear()
{
    if (FOwnsObjects) {
        for (qsizetype i = FItems.size() - 1; i >= 0; --i)
            delete FItems.at(i);
    }
    FItems.clear();
}

TLesVerdelingDetail* TLesverdelingDetails::Add()
{
    auto* line = new TLesVerdelingDetail;
    FItems.append(line);
    return line;
}

// Makes no check for duplicates. An owning list deletes the line later, so the same line must not
// be added to it twice, nor be owned elsewhere.
void TLesverdelingDetails::AddDetail(TLesVerdelingDetail* aLine)
{
    FItems.append(aLine);
}

// A line that is not in the list is neither removed nor deleted. In an owning list the pointer is
// invalid after the call, so co-assignment lines that refer to this line must be removed or
// redirected before it.
void TLesverdelingDetails::Delete(TLesVerdelingDetail* aLine)
{
    const int index = IndexOf(aLine);
    if (index < 0)
        return;
    FItems.removeAt(index);
    if (FOwnsObjects)
        delete aLine;
}

int TLesverdelingDetails::IndexOf(const TLesVerdelingDetail* line) const
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
        if (FItems.at(i) == line)
            return int(i);
    }
    return -1;
}

// Searches from the end, so when several lines carry the same id the one added last is found. Null
// when there is none.
TLesVerdelingDetail* TLesverdelingDetails::FindID(int aID) const
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
        if (FItems.at(i)->ID() == aID)
            return FItems.at(i);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Lesson groups

QUMO_BEGIN_CLASS(TLesgroepDeel, TCollectionItem)
    .Enum<TMijnGroepType>("DeelType", {"mgtKlas", "mgtKlasGroep", "mgtLeseenheid", "mgtLeerlingGroep"},
                          &TLesgroepDeel::DeelType, &TLesgroepDeel::SetDeelType)
    .Int("DeelID", &TLesgroepDeel::DeelID, &TLesgroepDeel::SetDeelID)
    .String("Omschrijving", &TLesgroepDeel::Omschrijving, &TLesgroepDeel::SetOmschrijving)
    .String("Code", &TLesgroepDeel::Code, &TLesgroepDeel::SetCode)
    .String("KlasCode", &TLesgroepDeel::KlasCode, &TLesgroepDeel::SetKlasCode)
QUMO_END_CLASS

TLesgroepDeel::TLesgroepDeel() = default;
TLesgroepDeel::~TLesgroepDeel() = default;

TLesgroep::TLesgroep() = default;
TLesgroep::~TLesgroep() = default;

// Returns null when the group already has this part, so a caller must test the result before using
// it. This keeps the parts of a lesson group unique.
TLesgroepDeel* TLesgroep::AddGroep(TMijnGroepType AType, int anID, const QString& aklascode, const QString& aCode,
                                   const QString& anOmschrijving)
{
    if (Heeft(AType, anID))
        return nullptr;
    TLesgroepDeel* deel = Add();
    deel->SetDeelType(AType);
    deel->SetDeelID(anID);
    deel->SetKlasCode(aklascode);
    deel->SetCode(aCode);
    deel->SetOmschrijving(anOmschrijving);
    return deel;
}

// A part is identified by type and id together, since ids of different types can coincide: class 5
// and class group 5 are two different parts.
int TLesgroep::IndexOf(TMijnGroepType AType, int anID) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        const TLesgroepDeel* deel = Items(i);
        if (deel->DeelType() == AType && deel->DeelID() == anID)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Columns

namespace {

// -1, 0 or 1 as a is smaller, equal or greater.
template <class V>
int Sign(V a, V b)
{
    if (a < b)
        return -1;
    return a > b ? 1 : 0;
}

} // namespace

TLVKolom::TLVKolom(const QString& aCaption, const QString& aPropName, int aMaxSize)
    : FCaption(aCaption), FPropertyName(aPropName), FMaxSize(aMaxSize)
{
    // Only an empty name is refused here. A name that is not a property of a line comes to light
    // at the first call of Property.
    if (aCaption.isEmpty() || aPropName.isEmpty())
        Qumoutils::RaiseClientError(S("Een kolom moet steeds een property naam en een titel tekst hebben"));
}

TLVKolom::~TLVKolom() = default;

// The cached property belongs to the old name and has to go with it; otherwise the column would
// keep reading the old property. TLVStatistiekPers::Add relies on this when it switches its first
// column between two references.
void TLVKolom::SetPropertyName(const QString& value)
{
    FPropertyName = value;
    FProperty = nullptr;
}

// Looks the property up at first use and keeps the pointer, so sorting many lines does not search
// by name for each comparison.
const TPropInfo& TLVKolom::Property() const
{
    if (!FProperty)
        FProperty = &Lesverdeling::LineProperty(FPropertyName);
    return *FProperty;
}

// Works only for a column on a reference property; on any other kind the getter throws
// EPropertyError.
TReference& TLVKolom::Reference(const TLesVerdelingDetail& aLine) const
{
    return *Lesverdeling::GetReferenceProp(aLine, Property());
}

// Pads with spaces and cuts off to exactly FMaxSize characters, so that columns joined in one key
// line up. With a size of 5, "Jan" becomes "Jan" with two spaces and "Janssens" becomes "Janss".
QString TLVKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::Format(S("%-*.*s"), {FMaxSize, FMaxSize, AsDisplayText(aLine)});
}

// -1 tells that the column has no reference to look up; columns on a reference override this with
// its id.
int TLVKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    Q_UNUSED(aLine);
    return -1;
}

TLVRefIDKolom::TLVRefIDKolom(const QString& aCaption, const QString& aPropName, int aMaxSize)
    : TLVKolom(aCaption, aPropName, aMaxSize)
{
    SetShowInGrid(false);
}

QString TLVRefIDKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return QString::number(Reference(aLine).ID());
}

// Zeros in front up to 15 digits let positive ids sort as text in numeric order: 9 comes before
// 10.
QString TLVRefIDKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::Format(S("%.15d"), {Reference(aLine).ID()});
}

int TLVRefIDKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).ID();
}

int TLVRefIDKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Reference(Line1).ID() - Reference(Line2).ID());
}

QString TLVIntegerKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return QString::number(Lesverdeling::GetIntegerProp(aLine, Property()));
}

// The column size is the least number of digits: with size 4, 12 becomes "0012". A longer number
// is not cut off.
QString TLVIntegerKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::Format(S("%.*d"), {MaxSize(), Lesverdeling::GetIntegerProp(aLine, Property())});
}

int TLVIntegerKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Lesverdeling::GetIntegerProp(Line1, Property()) - Lesverdeling::GetIntegerProp(Line2, Property()));
}

Currency TLVCurrencyKolom::Value(const TLesVerdelingDetail& aLine) const
{
    return Lesverdeling::GetCurrencyProp(aLine, Property());
}

QString TLVCurrencyKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::CurrToStr(Value(aLine));
}

// The amount is written in ten-thousandths and aligned to the right in the column size, so that
// texts of equal width follow the order of positive amounts. With size 12, 2.5 becomes
// "25000.0000" behind two spaces.
QString TLVCurrencyKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::Format(S("%*.4f"), {MaxSize(), Value(aLine) * 10000});
}

int TLVCurrencyKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sign(Value(Line1), Value(Line2)));
}

// Only the display differs from the base column: a zero amount stays blank, but still sorts and
// counts as 0.
QString TLVCurrencyWithEmptyKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    if (Value(aLine) == Currency())
        return QString();
    return TLVCurrencyKolom::AsDisplayText(aLine);
}

QString TLVRefCodeKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).Code();
}

int TLVRefCodeKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).ID();
}

// Compares the whole code without regard to case, not the sort text, so codes that differ only
// beyond the column size are still told apart.
int TLVRefCodeKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sysutils::CompareText(AsDisplayText(Line1), AsDisplayText(Line2)));
}

QString TLVRefDescrKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).Description();
}

int TLVRefDescrKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).ID();
}

int TLVRefDescrKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sysutils::CompareText(AsDisplayText(Line1), AsDisplayText(Line2)));
}

QString TLVRefCaptionKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).Caption();
}

int TLVRefCaptionKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).ID();
}

int TLVRefCaptionKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sysutils::CompareText(AsDisplayText(Line1), AsDisplayText(Line2)));
}

QString TLVStringKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Lesverdeling::GetTextProp(aLine, Property());
}

int TLVStringKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sysutils::CompareText(AsDisplayText(Line1), AsDisplayText(Line2)));
}

QString TLVDateKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    const TDateTime value = Lesverdeling::GetDateTimeProp(aLine, Property());
    // Day 0 stands for no date. A value with only a time, such as 0.5, therefore shows nothing.
    if (std::trunc(value) != 0)
        return Sysutils::DateToStr(value);
    return QString();
}

QString TLVDateKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::FormatDateTime(S("yyyymmdd"), Lesverdeling::GetDateTimeProp(aLine, Property()));
}

int TLVDateKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sign(Lesverdeling::GetDateTimeProp(Line1, Property()), Lesverdeling::GetDateTimeProp(Line2, Property())));
}

QString TLVTimeKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    const TDateTime value = Lesverdeling::GetDateTimeProp(aLine, Property());
    // The fraction is the time of day: 45000.5 gives 0.5, which is noon. Midnight has fraction 0
    // and is shown as empty, just like a time that was not filled in; the small margin keeps
    // rounding noise from showing as a time.
    double whole = 0;
    const double fraction = std::modf(std::fabs(value), &whole);
    if (fraction > 1e-9 && fraction <= 1)
        return Sysutils::TimeToStr(value);
    return QString();
}

QString TLVTimeKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Sysutils::FormatDateTime(S("hh:nn:ss"), Lesverdeling::GetDateTimeProp(aLine, Property()));
}

int TLVTimeKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sign(Lesverdeling::GetDateTimeProp(Line1, Property()), Lesverdeling::GetDateTimeProp(Line2, Property())));
}

QString TLVBoolKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return Lesverdeling::GetBoolProp(aLine, Property()) ? S("Ja") : S("Nee");
}

// "Ja" gets a space behind it so that both values are three characters wide in a joined key.
QString TLVBoolKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return Lesverdeling::GetBoolProp(aLine, Property()) ? S("Ja ") : S("Nee");
}

int TLVBoolKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sign(int(Lesverdeling::GetBoolProp(Line1, Property())), int(Lesverdeling::GetBoolProp(Line2, Property()))));
}

// CoLeerkracht goes first, so a line that has both the mark and a main line shows "Ja" and not
// "Co".
QString TLVCoLesKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    if (aLine.CoLeerkracht())
        return S("Ja");
    if (aLine.CoOpdracht())
        return S("Co");
    return QString();
}

// Two spaces keep the width equal to that of "Ja" and "Co" when the line is neither.
QString TLVCoLesKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    const QString text = AsDisplayText(aLine);
    return text.isEmpty() ? S("  ") : text;
}

// As text, empty comes before "Co" and "Co" before "Ja"; the minus sign reverses that. The result
// deliberately does not pass through Ordered, which the ordinary columns use.
int TLVCoLesKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    // "Ja", then "Co", then the others, in either sort direction.
    return -Sysutils::CompareText(AsDisplayText(Line1), AsDisplayText(Line2));
}

// Ranks code 3 first, then 2, then the rest. An empty or non-numeric code is read as 9 and so
// falls in the last group instead of raising an error.
int TLVGraad3Kolom::Volgorde(const TLesVerdelingDetail& aLine) const
{
    switch (Sysutils::StrToIntDef(Reference(aLine).Code(), 9)) {
    case 3:
        return 0;
    case 2:
        return 1;
    default:
        return 2;
    }
}

QString TLVGraad3Kolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    return QString::number(Volgorde(aLine));
}

QString TLVGraad3Kolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    return AsDisplayText(aLine);
}

int TLVGraad3Kolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Volgorde(Line1) - Volgorde(Line2));
}

QString TLVStatistiekKolom::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    const TReference& reference = Reference(aLine);
    return reference.Code() + QLatin1Char(' ') + reference.Description();
}

// The description leads, so statistics come out in alphabetical order. With FUseCode the code
// follows behind a slash, which keeps two references with the same description in separate rows,
// provided MaxSize leaves room for it. The text is cut off at MaxSize but not padded.
QString TLVStatistiekKolom::AsSortText(const TLesVerdelingDetail& aLine) const
{
    const TReference& reference = Reference(aLine);
    const QString text =
        FUseCode ? reference.Description() + QLatin1Char('/') + reference.Code() : reference.Description();
    return Sysutils::Format(S("%.*s"), {MaxSize(), text});
}

int TLVStatistiekKolom::LookupID(const TLesVerdelingDetail& aLine) const
{
    return Reference(aLine).ID();
}

// Sorts on the code with case taken into account, while the sort text used for grouping starts
// with the description.
int TLVStatistiekKolom::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Ordered(Sysutils::CompareStr(Reference(Line1).Code(), Reference(Line2).Code()));
}

// ---------------------------------------------------------------------------
// TLVKolomLijst

TLVKolomLijst::TLVKolomLijst() = default;

TLVKolomLijst::~TLVKolomLijst()
{
    Clear();
}

TLVKolom* TLVKolomLijst::GetKolom(int index) const
{
    if (index < 0 || index >= FItems.size())
        Qumoutils::RaiseQumoError(S("Kolom %d bestaat niet (%d kolommen)"), {index, int(FItems.size())});
    return FItems.at(index);
}

void TLVKolomLijst::SetKolom(int index, TLVKolom* aKolom)
{
    // Called only for its range check; an invalid index raises the error before the list is
    // touched.
    GetKolom(index);
    FItems[index] = aKolom;
}

void TLVKolomLijst::Clear()
{
    if (FOwnsObjects) {
        for (qsizetype i = FItems.size() - 1; i >= 0; --i)
            delete FItems.at(i);
    }
    FItems.clear();
}

// The column class is passed as a function that creates the column. The new column goes last, so
// it weighs least in sorting and in the key.
TLVKolom* TLVKolomLijst::Add(TLVKolomClass aType, const QString& aCaption, const QString& aPropName, int aMaxSize)
{
    TLVKolom* kolom = aType(aCaption, aPropName, aMaxSize);
    FItems.append(kolom);
    return kolom;
}

// A column already present is not added again and keeps its place. This also prevents an owning
// list from deleting the same column twice.
void TLVKolomLijst::AddKolom(TLVKolom* aKolom)
{
    if (GetKolomIndex(aKolom) < 0)
        FItems.append(aKolom);
}

// Does nothing for a column that is not in the list; in particular that column is not deleted.
void TLVKolomLijst::Delete(TLVKolom* aKolom)
{
    const int index = GetKolomIndex(aKolom);
    if (index < 0)
        return;
    FItems.removeAt(index);
    if (FOwnsObjects)
        delete aKolom;
}

// Joins the sort texts in list order without a separator, so the first column weighs most.
// TLVStatistiek uses the result as the key of a row, which means that changing a column's sort
// text also changes how lines are grouped.
QString TLVKolomLijst::MakeSortText(const TLesVerdelingDetail& aLine) const
{
    QString text;
    for (const TLVKolom* kolom : FItems)
        text += kolom->AsSortText(aLine);
    return text;
}

TLVKolom* TLVKolomLijst::FindKolom(const QString& aCaption) const
{
    const int index = FindKolomIndex(aCaption);
    return index < 0 ? nullptr : FItems.at(index);
}

// Captions are compared without regard to case, and of several equal captions the last one is
// found. Gives -1 when there is none.
int TLVKolomLijst::FindKolomIndex(const QString& aCaption) const
{
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
        if (Sysutils::SameText(FItems.at(i)->Caption(), aCaption))
            return int(i);
    }
    return -1;
}

int TLVKolomLijst::GetKolomIndex(const TLVKolom* aKolom) const
{
    return int(FItems.indexOf(const_cast<TLVKolom*>(aKolom)));
}

// ---------------------------------------------------------------------------
// TSortList

TSortList::TSortList() = default;
TSortList::~TSortList() = default;

// Sorts on the line objects attached to the entries and ignores the strings. The first column with
// a difference decides; a later column matters only between lines that are equal on those before
// it. Without columns all lines count as equal.
void TSortList::Sorteer()
{
    CustomSort([this](TStringList& list, int index1, int index2) {
        if (!FSortKolommen)
            return 0;
        // The cast is unchecked: each entry must have a TLesVerdelingDetail as its object.
        const auto& line1 = *static_cast<const TLesVerdelingDetail*>(list.Objects(index1));
        const auto& line2 = *static_cast<const TLesVerdelingDetail*>(list.Objects(index2));
        for (int i = 0; i < FSortKolommen->Count(); ++i) {
            const int result = FSortKolommen->Kolom(i)->Compare(line1, line2);
            if (result != 0)
                return result;
        }
        return 0;
    });
}

// ---------------------------------------------------------------------------
// Column positions

QUMO_BEGIN_CLASS(TKolpos, TCollectionItem)
    .Int("Position", &TKolpos::Position, &TKolpos::SetPosition)
    .Int("Width", &TKolpos::Width, &TKolpos::SetWidth)
QUMO_END_CLASS

TKolpos::TKolpos() = default;
TKolpos::~TKolpos() = default;

TKolPosList::TKolPosList() = default;
TKolPosList::~TKolPosList() = default;

// Inserts at the front, so the position added last is the first in the list.
TKolpos* TKolPosList::Add(TLVKolom* aKolom, int aPos, int aWidth)
{
    TKolpos* positie = Insert(0);
    positie->SetKolom(aKolom);
    positie->SetPosition(aPos);
    positie->SetWidth(aWidth);
    return positie;
}

// ---------------------------------------------------------------------------
// Filters

TLVFilterDetail::TLVFilterDetail(const QString& aCaption, const QString& aPropName, int aMaxSize)
    : TLVKolom(aCaption, aPropName, aMaxSize), FKolomPosities(std::make_unique<TKolPosList>())
{
}

TLVFilterDetail::~TLVFilterDetail() = default;

TKolpos* TLVFilterDetail::AddKolPos(TLVKolom* aKolom, int aPos, int aWidth)
{
    return FKolomPosities->Add(aKolom, aPos, aWidth);
}

// A filter can stand in a column list without effect: its texts are empty, so it adds nothing to a
// key, and its Compare gives 0, so the next column decides.
QString TLVFilterDetail::AsDisplayText(const TLesVerdelingDetail& aLine) const
{
    Q_UNUSED(aLine);
    return QString();
}

QString TLVFilterDetail::AsSortText(const TLesVerdelingDetail& aLine) const
{
    Q_UNUSED(aLine);
    return QString();
}

int TLVFilterDetail::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    Q_UNUSED(Line1);
    Q_UNUSED(Line2);
    return 0;
}

// The test on a negative id keeps lines without a valid reference out, even when the filter value
// itself is -1.
bool TLVFilterReference::IsFiltered(const TLesVerdelingDetail& aLine) const
{
    const int id = Reference(aLine).ID();
    return id >= 0 && id == FIDWaarde;
}

// Tells only whether the references are equal; 1 means different, not greater, so it gives no
// usable sort order.
int TLVFilterReference::Compare(const TLesVerdelingDetail& Line1, const TLesVerdelingDetail& Line2) const
{
    return Reference(Line1).ID() == Reference(Line2).ID() ? 0 : 1;
}

// Matches on the performer as well as on the titular, so a replaced staff member also finds the
// lines that somebody else performs for him.
bool TLVFilterPersoneel::IsFiltered(const TLesVerdelingDetail& aLine) const
{
    return IDWaarde() == aLine.PersoneelsLid()->ID() || IDWaarde() == aLine.Titularis()->ID();
}

// With FGepresteerd set every line matches. Otherwise only lines with a titular other than the
// performer do, that is, hours the titular does not perform himself: titular 12 with performer 15
// matches, titular 12 with performer 12 does not.
bool TLVFilterGepresteerd::IsFiltered(const TLesVerdelingDetail& aLine) const
{
    if (FGepresteerd)
        return true;
    const int titularis = aLine.Titularis()->ID();
    return titularis != 0 && titularis != aLine.PersoneelsLid()->ID();
}

// One filter serves both questions: with FToegekend true it matches lines where the reference is
// filled in, with false those where it is not. An id of 0 or less counts as not filled in.
bool TLVFilterToegekend::IsFiltered(const TLesVerdelingDetail& aLine) const
{
    return (Reference(aLine).ID() > 0) == FToegekend;
}

bool TLVFilterKlas::IsFiltered(const TLesVerdelingDetail& aLine) const
{
    // A co-assignment is judged by the classes of its main line, so that both match the same class
    // filter together.
    const TLesVerdelingDetail& lijn = aLine.CoOpdracht() ? *aLine.CoOpdracht() : aLine;
    return lijn.Klassen()->Contains(FIDWaarde);
}

// ---------------------------------------------------------------------------
// Statistics

QUMO_BEGIN_CLASS(TLVStatistiekDetail, TCollectionItem)
    .Curr("Uren", &TLVStatistiekDetail::Uren, &TLVStatistiekDetail::SetUren)
QUMO_END_CLASS

TLVStatistiekDetail::TLVStatistiekDetail() = default;
TLVStatistiekDetail::~TLVStatistiekDetail() = default;

// Entries have the form written by FindDetail: sort text, "=", id, ";" and display text.
// "Jansen=12;J. Jansen" gives "J. Jansen". Without an "=" the whole entry is returned, and without
// a ";" all that follows the "=".
QString TLVStatistiekDetail::GetDisplayValue(int index) const
{
    const QString entry = FDisplayValues.Strings(index);
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0)
        return entry;
    const QString rest = entry.mid(equals + 1);
    return rest.mid(rest.indexOf(QLatin1Char(';')) + 1);
}

// Takes the number between "=" and ";": "Jansen=12;J. Jansen" gives 12. A missing or unreadable
// number gives -1, the same value as a column without a reference.
int TLVStatistiekDetail::GetDisplayID(int index) const
{
    const QString entry = FDisplayValues.Strings(index);
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0)
        return -1;
    const qsizetype semicolon = entry.indexOf(QLatin1Char(';'), equals + 1);
    const QString id = semicolon < 0 ? entry.mid(equals + 1) : entry.mid(equals + 1, semicolon - equals - 1);
    return Sysutils::StrToIntDef(id, -1);
}

// Extra hours do not count in Uren, but plage hours do: a numerator of 20 with 2 extra and 4 plage
// hours adds 18.
void TLVStatistiekDetail::Add(const TLesVerdelingDetail& aLine)
{
    FUren += aLine.UrenTeller() - aLine.UrenExtra();
}

// A key that was never set reads as 0, so AddToExtraValue can start adding without first creating
// the key.
double TLVStatistiekDetail::GetValue(const QString& aKey) const
{
    if (!FValues)
        return 0;
    return Sysutils::StrToFloatDef(FValues->Values(aKey), 0);
}

// Values are kept as text under their key, and the list is made only when the first value arrives,
// so rows without extra values have none.
void TLVStatistiekDetail::SetValue(const QString& aKey, double Value)
{
    if (!FValues)
        FValues = std::make_unique<TStringList>();
    FValues->SetValues(aKey, Sysutils::FloatToStr(Value));
}

void TLVStatistiekDetail::AddToExtraValue(const QString& aKey, double aValue)
{
    SetValue(aKey, GetValue(aKey) + aValue);
}

TLVStatistiekDetails::TLVStatistiekDetails() = default;
TLVStatistiekDetails::~TLVStatistiekDetails() = default;

TLVStatistiek::TLVStatistiek()
{
    // Find needs a sorted list. Since case is ignored, keys that differ only in case share one
    // row.
    FSortList.SetSorted(true);
    FSortList.SetCaseSensitive(false);
    FKolommen.SetOwnsObjects(true);
}

TLVStatistiek::~TLVStatistiek() = default;

// Takes the property name before the caption, the reverse of the order in TLVKolomLijst::Add. The
// statistic owns the column, so the caller must not delete it.
TLVStatistiekKolom* TLVStatistiek::AddKolom(const QString& aRefPropname, const QString& aCaption, int aMaxSize,
                                            bool AddCode)
{
    auto* kolom = FKolommen.Add<TLVStatistiekKolom>(aCaption, aRefPropname, aMaxSize);
    kolom->SetUseCode(AddCode);
    return kolom;
}

// Can be called again after the lines have changed; previous rows are dropped first, so pointers
// to them must not be kept.
void TLVStatistiek::Bereken(const TLesverdelingDetails& Lijnen)
{
    FSortList.Clear();
    FDetails.Clear();
    for (int i = 0; i < Lijnen.Count(); ++i)
        Add(*Lijnen.Details(i));
    // Runs while the rows are still in the order in which they were made; only after it do they
    // get their sorted place.
    DoAfterCalc();
    // Moves the rows in the collection to the order of the sorted keys. Going upwards, each step
    // fixes one place and leaves the earlier ones intact.
    for (int i = 0; i < FSortList.Count(); ++i)
        static_cast<TLVStatistiekDetail*>(FSortList.Objects(i))->SetIndex(i);
}

void TLVStatistiek::DoAfterCalc()
{
    if (OnAfterCalc)
        OnAfterCalc(*this);
}

// Finds the row for the line's key or makes it. The key depends on the columns as they are set at
// this moment, which TLVStatistiekPers::Add uses to reach two different rows from one line.
TLVStatistiekDetail* TLVStatistiek::FindDetail(const TLesVerdelingDetail& aLine)
{
    const QString key = FKolommen.MakeSortText(aLine);
    int index = 0;
    if (FSortList.Find(key, index))
        return static_cast<TLVStatistiekDetail*>(FSortList.Objects(index));
    TLVStatistiekDetail* detail = FDetails.Add();
    for (int i = 0; i < FKolommen.Count(); ++i) {
        const TLVKolom* kolom = FKolommen.Kolom(i);
        // One entry per column, in column order, so that an index in GetDisplayValue and
        // GetDisplayID is a column index. The texts come from the first line of the group and are
        // not renewed for later ones.
        detail->DisplayValueList().Add(kolom->AsSortText(aLine) + QLatin1Char('=') +
                                       QString::number(kolom->LookupID(aLine)) + QLatin1Char(';') +
                                       kolom->AsDisplayText(aLine));
    }
    FSortList.AddObject(key, detail);
    return detail;
}

// OnExtraCalc comes after the hours have been added, so a handler sees Uren with this line
// included.
void TLVStatistiek::Add(TLesVerdelingDetail& aLine)
{
    TLVStatistiekDetail* detail = FindDetail(aLine);
    detail->Add(aLine);
    if (OnExtraCalc)
        OnExtraCalc(aLine, *detail);
}

TLVStatistiekPers::TLVStatistiekPers() = default;
TLVStatistiekPers::~TLVStatistiekPers() = default;

namespace {

// The weighting of hours over the line's denominator; a denominator of 0 is
// the user's to mend, on the line of the staff member who performs it.
double Weging(Currency uren, const TLesVerdelingDetail& aLine)
{
    if (aLine.UrenNoemer() == Currency())
        Qumoutils::RaiseClientError(S("Noemer met waarde 0 moet aangepast worden voor %s"),
                                    {aLine.PersoneelsLid()->Description()});
    return uren.ToDouble() / aLine.UrenNoemer().ToDouble();
}

} // namespace

// Books one line on up to two rows, that of the performer and that of another titular. Take
// numerator 20, extra 2, plage 4 and denominator 20. The performer gets 18 hours, 4 plage hours
// and weight 14/20 = 0.7; a different titular gets 18 hours not performed with weight 18/20 = 0.9,
// and 18 titular hours. A line with neither is not counted.
void TLVStatistiekPers::Add(TLesVerdelingDetail& aLine)
{
    using namespace Lesverdeling;
    // The grouping on persons works by redirecting the first column, so that one must exist and be
    // a statistics column; otherwise the error stops the calculation before anything is booked.
    TLVStatistiekKolom* kolom =
        Kolommen().Count() > 0 ? dynamic_cast<TLVStatistiekKolom*>(Kolommen().Kolom(0)) : nullptr;
    if (!kolom)
        Qumoutils::RaiseQumoError(S("De statistiek per personeelslid groepeert eerst op een referentiekolom"));

    const Currency teller = aLine.UrenTeller();
    const Currency extra = aLine.UrenExtra();
    const Currency plage = aLine.UrenPlage();
    const Currency gepresteerd = teller - plage - extra;
    const Currency uren = teller - extra;
    const int personeelslid = aLine.PersoneelsLid()->ID();
    const int titularis = aLine.Titularis()->ID();

    // Has to be set again for each line, because the previous one may have left the column on the
    // titular.
    kolom->SetPropertyName(S("PersoneelsLid"));
    if (personeelslid > 0) {
        TLVStatistiekDetail* detail = FindDetail(aLine);
        detail->Add(aLine);
        if (plage > Currency())
            detail->AddToExtraValue(S(KeyPlageUren), plage.ToDouble());
        detail->AddToExtraValue(S(KeyPonderatie), Weging(gepresteerd, aLine));
        // Without a titular, or when he performs the line himself, the titular hours belong to the
        // performer; otherwise they go to the titular's row below, so they are counted once.
        if (titularis <= 0 || titularis == personeelslid)
            detail->AddToExtraValue(S(KeyUrenTitularis), uren.ToDouble());
    }
    if (titularis > 0 && titularis != personeelslid) {
        // The titular's own group: the key is made from his reference, as
        // for the lines he performs himself. His Uren stay as they are.
        kolom->SetPropertyName(S("Titularis"));
        TLVStatistiekDetail* detail = FindDetail(aLine);
        detail->AddToExtraValue(S(KeyUrenNietGepresteerd), uren.ToDouble());
        detail->AddToExtraValue(S(KeyPonderatieNietGepresteerd), Weging(uren, aLine));
        detail->AddToExtraValue(S(KeyUrenTitularis), uren.ToDouble());
    }
}

void TLVStatistiekPers::DoAfterCalc()
{
    using namespace Lesverdeling;
    TLVStatistiek::DoAfterCalc();
    // Adds the totals to each row once all lines are in. The base call above has already run
    // OnAfterCalc, so a handler does not find these totals yet.
    for (int i = 0; i < GetCount(); ++i) {
        TLVStatistiekDetail* detail = GetDetail(i);
        // Currency keeps four decimals, rounding halves to even.
        const Currency a = Currency::FromDouble(detail->GetValue(S(KeyPonderatie)));
        const Currency b = Currency::FromDouble(detail->GetValue(S(KeyPonderatieNietGepresteerd)));
        // Both parts are rounded before they are added, so the total always equals the sum of the
        // rounded parts: 1/3 and 1/3 give 0.3333 + 0.3333 = 0.6666, not 0.6667.
        const Currency totaal = a + b;
        detail->SetValue(S(KeyTotaalPonderatie), totaal.ToDouble());
        // Raw is the amount as a whole number of ten-thousandths: 0.95 is stored as 9500. The same
        // is done for the two parts, so they can be added further without rounding differences.
        detail->SetValue(S(KeyTotaalPonderatie10000), double(totaal.Raw()));
        detail->SetValue(S(KeyPonderatie10000), double(a.Raw()));
        detail->SetValue(S(KeyPonderatieNietGepresteerd10000), double(b.Raw()));
    }
}
