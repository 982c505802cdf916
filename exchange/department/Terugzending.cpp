/*
 * Describes the fixed-width records and messages of the department's return files and turns the
 * codes found in a file into the classes that hold them. A shipment class gives its header class
 * and maps an event code to a message class, the message class maps a record type to a line class,
 * and the line class binds columns to its fields through `Indeling`. Field order and widths are
 * therefore the file format itself: moving or resizing one entry shifts the columns behind it.
 * Staff and pupil returns share the codes 90002 and 9013 with different meanings, so the meaning
 * depends on which shipment class reads the file.
 */
#include "Terugzending.h"

#include "Lijnindeling.h"

namespace {

using Zerozuzending::ToCode;

} // namespace

namespace Terugzending {

// Order matters: two of these classes report event code 90002.
void RegisterBerichten()
{
    // The first class of a code keeps it: 90002 stays the staff message.
    Zerozuzending::RegisterZerozuBericht<TFoutBericht>();
    Zerozuzending::RegisterZerozuBericht<TBevestigingBericht>();
    Zerozuzending::RegisterZerozuBericht<TRijksRegisterBericht>();
    Zerozuzending::RegisterZerozuBericht<TStamboeknummerBericht>();
    // Reports 90002 just like `TRijksRegisterBericht`, so it has to stay below it. Pupil files
    // still get this class, because `TLeerlingTerugzending::BerichtTypeClass` names it directly.
    Zerozuzending::RegisterZerozuBericht<TLeerlingRijksRegisterBericht>();
    Zerozuzending::RegisterZerozuBericht<TLeerlingGOKDetailsBericht>();
}

} // namespace Terugzending

// ------------------------------------------------------------ TTerugZendingHeader

TTerugZendingHeader::~TTerugZendingHeader() = default;

// The only layout here that doesn't start from `Kop()`: the institution number begins at position
// 1. That number goes through its getter and setter, the other fields are bound directly as
// members of this class.
const TLijnIndeling& TTerugZendingHeader::Indeling() const
{
    using L = TTerugZendingHeader;
    // Built at the first call and then shared by all objects of the class. It holds member
    // pointers, not values, so one layout serves every line and the returned reference stays
    // valid. The other layouts work the same way.
    static const TLijnIndeling indeling{
        Veld::Getal<&L::InstellingsNummer, &L::SetInstellingsNummer>("Instelling", 6),
        Veld::Tekst<&L::FReferentie>("Referentie", 20),
        Veld::Getal<&L::FEIC>("EIC", 3),
        Veld::Datum<&L::FDatum>("Datum"),
        Veld::Getal<&L::FVolgNummer>("Volgnummer", 6),
        Veld::Opvulling(),
    };
    return indeling;
}

// The qualified call goes past the direct base `TZerozuHeader`; calling that one instead would
// bring its header tests back.
void TTerugZendingHeader::Check()
{
    // The department's header: no test indicator or sender check applies.
    TCustomZerozuLijn::Check();
}

// Defined here and not in the header, so the class has a virtual member with one home in this
// library. Under the Itanium C++ ABI this also keeps the vtable in this unit.
TTerugZendingLijn::~TTerugZendingLijn() = default;

// ------------------------------------------------------------ 0006 and 9996

TTerugberichtHeader::~TTerugberichtHeader() = default;

QString TTerugberichtHeader::LineType() const
{
    // Written with its leading zeros to fill the four positions; the `LineTypeClass` switches
    // compare the number, so there it is case 6.
    return QStringLiteral("0006");
}

const TLijnIndeling& TTerugberichtHeader::Indeling() const
{
    using L = TTerugberichtHeader;
    // `Plus` puts these fields behind the common 12-character head, so the event code takes
    // positions 13-17 and the date starts at 18.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FSoortgebeurtenis>("Gebeurtenis", 5),
        Veld::Datum<&L::FDatum>("Datum"),
        Veld::Opvulling(),
    });
    return indeling;
}

// Adds to the errors of the base check and doesn't stop at the first: a header that was never
// filled has event code -1 and no date, and gets both messages.
void TTerugberichtHeader::Check()
{
    TTerugZendingLijn::Check();
    // The union of the staff and pupil tables, since the record doesn't know which kind of file it
    // is in. So 90004 in a staff return passes here although `TTerugzending::BerichtTypeClass` has
    // no class for it; 90003 is reported. A new message code has to be added here as well as in
    // the shipment's table.
    switch (FSoortgebeurtenis) {
    case 90000:
    case 90001:
    case 90002:
    case 90004:
    case 90005:
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige gebeurteniscode: %d"), {FSoortgebeurtenis});
        break;
    }
    if (!FDatum.isValid())
        AddtoErrors(QStringLiteral("Ongeldige datum"));
}

TTerugberichtFooter::~TTerugberichtFooter() = default;

QString TTerugberichtFooter::LineType() const
{
    return QStringLiteral("9996");
}

const TLijnIndeling& TTerugberichtFooter::Indeling() const
{
    // Closes with `Aanvulling` where most records use `Opvulling`: the rest of the record is
    // filled out without counting as a field.
    static const TLijnIndeling indeling = Kop().Plus({Veld::Aanvulling()});
    return indeling;
}

// ------------------------------------------------------------ 9000

TBevestigingLijn::~TBevestigingLijn() = default;

QString TBevestigingLijn::LineType() const
{
    return QStringLiteral("9000");
}

const TLijnIndeling& TBevestigingLijn::Indeling() const
{
    using L = TBevestigingLijn;
    // An 11-digit registration number can reach 99999999999, far above the 2147483647 of a 32-bit
    // int, so its field is a `qint64`. The three fields take 22 positions and end at 34.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FBerichtVolgNummer>("Berichtvolgnummer", 6),
        Veld::Getal<&L::FStamboekNummer>("StamboekNummer", 11),
        Veld::Getal<&L::FSoortGebeurtenis>("Soort Gebeurtenis", 5),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9011

TFoutReferentieLijn::~TFoutReferentieLijn() = default;

QString TFoutReferentieLijn::LineType() const
{
    return QStringLiteral("9011");
}

const TLijnIndeling& TFoutReferentieLijn::Indeling() const
{
    using L = TFoutReferentieLijn;
    // The widths add up to 193; with the head of 12 the description ends at position 205, which
    // leaves 5 of the 210 for the filler. Widening a field by more than that no longer fits the
    // record.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FVolgNummerFoutInhoud>("Foutinhoud volgnummer", 6),
        Veld::Getal<&L::FFoutBerichtVolgNummer>("Volgnummer bericht", 6),
        Veld::Getal<&L::FFoutRecordType>("Recordtype", 4),
        Veld::Getal<&L::FFoutRecordNummer>("Volgnummer lijn", 6),
        Veld::Getal<&L::FFoutRecordLijn>("Lijnnummer lijn", 6),
        Veld::Getal<&L::FFoutRecordField>("Nummer veld", 3),
        Veld::Tekst<&L::FFoutRecordFieldName>("Naam veld", 30),
        Veld::Getal<&L::FFoutCode>("Foutcode", 7),
        Veld::Tekst<&L::FFoutOmschrijving>("Omschrijving", 125),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9012

TFoutInhoudLijn::~TFoutInhoudLijn() = default;

QString TFoutInhoudLijn::LineType() const
{
    return QStringLiteral("9012");
}

const TLijnIndeling& TFoutInhoudLijn::Indeling() const
{
    using L = TFoutInhoudLijn;
    // The column labelled "Referentie" is stored in `FStamboekNummer`, as text of 120 characters
    // and not as a number. Head, reference and content end at position 202.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FStamboekNummer>("Referentie", 120),
        Veld::Tekst<&L::FInhoud>("Inhoud", 70),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9013 (staff)

TRijksRegisterLijn::~TRijksRegisterLijn() = default;

QString TRijksRegisterLijn::LineType() const
{
    // The same type as `TLeerlingTerugzendingLijn`; the record can't tell the two apart, the
    // message class decides.
    return QStringLiteral("9013");
}

// The screens store the text regenerated from the fields: every field is
// read, the sex too, or it would be lost for good.
const TLijnIndeling& TRijksRegisterLijn::Indeling() const
{
    using L = TRijksRegisterLijn;
    // Not interchangeable with the pupil layout of 9013: the registration number is 7 wide here,
    // so the family name starts at position 31, against 41 for a pupil.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FRijksRegisterNummer>("RijksregisterNummer", 11),
        Veld::Getal<&L::FStamnummer>("StamboekNummer", 7),
        Veld::Tekst<&L::FFamilienaam>("Familienaam", 80),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::Tekst<&L::FAndereVoornaam>("Ander voornamen", 25),
        Veld::TekenOfLeeg<&L::FGeslacht>("Geslacht"),
        Veld::Datum<&L::FGeboorteDatum>("Geboortedatum"),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9056

TStamboeknummerLijn::~TStamboeknummerLijn() = default;

QString TStamboeknummerLijn::LineType() const
{
    return QStringLiteral("9056");
}

const TLijnIndeling& TStamboeknummerLijn::Indeling() const
{
    using L = TStamboeknummerLijn;
    // Both 11-digit numbers are read as `qint64`, while the 9013 records keep the register number
    // as text. Code that compares the two has to convert one of them.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FINSZNummer>("INSZ-nummer", 11),
        Veld::Getal<&L::FStamboekNummer>("StamboekNummer", 11),
        Veld::Tekst<&L::FFamilieNaam>("Familienaam", 44),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::Datum<&L::FGeboorteDatum>("Geboortedatum"),
        Veld::Datum<&L::FDatumImmatriculatie>("Datum Immatriculatie"),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9013 (pupils)

TLeerlingTerugzendingLijn::~TLeerlingTerugzendingLijn() = default;

QString TLeerlingTerugzendingLijn::LineType() const
{
    return QStringLiteral("9013");
}

const TLijnIndeling& TLeerlingTerugzendingLijn::Indeling() const
{
    using L = TLeerlingTerugzendingLijn;
    // The registration number is text of 17 characters here, where the staff record has a number
    // of 7. The other names get 15 positions instead of 25.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FRijksRegisterNummer>("RijksregisterNummer", 11),
        Veld::Tekst<&L::FStamboekNummer>("StamboekNummer", 17),
        Veld::Tekst<&L::FFamilienaam>("Familienaam", 50),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::Tekst<&L::FAndereVoornamen>("Ander voornamen", 15),
        Veld::TekenOfLeeg<&L::FGeslacht>("Geslacht"),
        Veld::Datum<&L::FGeboorteDatum>("Geboortedatum"),
        Veld::Opvulling(),
    });
    return indeling;
}

// ------------------------------------------------------------ 9062

TLeerlingGOKDetailLijn::~TLeerlingGOKDetailLijn() = default;

QString TLeerlingGOKDetailLijn::LineType() const
{
    return QStringLiteral("9062");
}

const TLijnIndeling& TLeerlingGOKDetailLijn::Indeling() const
{
    using L = TLeerlingGOKDetailLijn;
    // The list order fixes the place in the file, `Element` the slot in `FVlaggen`. A wrong
    // element would still read and write back the same text, but the accessors would return
    // another flag. `FOplM` stands between `vSPKG` (slot 16) and `vGewijzigd` (slot 17), so the
    // flags are not one unbroken run of columns. The closing `Blanco` is what leaves the final
    // blanks unchecked, unlike `Opvulling`.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FAdmGroepNr>("Adm. groep", 6),
        Veld::Tekst<&L::FAdmGroepNaam>("Adm. groep omschrijving", 40),
        Veld::Tekst<&L::FStamboekNummer>("Stamnummer", 9),
        Veld::Tekst<&L::FRijksRegisterNummer>("Rijksregisternummer", 11),
        Veld::Tekst<&L::FFamilienaam>("Naam", 50),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::JaNee<&L::FVlaggen>("BG").Element(vBG),
        Veld::JaNee<&L::FVlaggen>("SPMN").Element(vSPMN),
        Veld::JaNee<&L::FVlaggen>("SPMF").Element(vSPMF),
        Veld::JaNee<&L::FVlaggen>("SPMA").Element(vSPMA),
        Veld::JaNee<&L::FVlaggen>("SPMG").Element(vSPMG),
        Veld::JaNee<&L::FVlaggen>("SPVN").Element(vSPVN),
        Veld::JaNee<&L::FVlaggen>("SPVF").Element(vSPVF),
        Veld::JaNee<&L::FVlaggen>("SPVA").Element(vSPVA),
        Veld::JaNee<&L::FVlaggen>("SPVG").Element(vSPVG),
        Veld::JaNee<&L::FVlaggen>("SPBN").Element(vSPBN),
        Veld::JaNee<&L::FVlaggen>("SPBF").Element(vSPBF),
        Veld::JaNee<&L::FVlaggen>("SPBA").Element(vSPBA),
        Veld::JaNee<&L::FVlaggen>("SPBG").Element(vSPBG),
        Veld::JaNee<&L::FVlaggen>("SPKN").Element(vSPKN),
        Veld::JaNee<&L::FVlaggen>("SPKF").Element(vSPKF),
        Veld::JaNee<&L::FVlaggen>("SPKA").Element(vSPKA),
        Veld::JaNee<&L::FVlaggen>("SPKG").Element(vSPKG),
        Veld::Getal<&L::FOplM>("Opleidingsniveau moeder", 1),
        Veld::JaNee<&L::FVlaggen>("Gewijzigd").Element(vGewijzigd),
        Veld::JaNee<&L::FVlaggen>("Thuisloos").Element(vTHL),
        Veld::JaNee<&L::FVlaggen>("Trekkende bevolking").Element(vTRB),
        Veld::Blanco("Opvulling"),
    });
    return indeling;
}

// ------------------------------------------------------------ other records of 90004

TLeerlingOngekendLijn::~TLeerlingOngekendLijn() = default;

QString TLeerlingOngekendLijn::LineType() const
{
    // Stands in for a type that isn't known beforehand. After `SetLine` the head fields come from
    // `FKop`, so the type that was read shows instead of this one.
    return QStringLiteral("7777");
}

const TLijnIndeling& TLeerlingOngekendLijn::Indeling() const
{
    using L = TLeerlingOngekendLijn;
    // One field for the whole body: 12 positions of head and 198 of content make 210.
    static const TLijnIndeling indeling = Kop().Plus({Veld::Tekst<&L::FInhoud>("Inhoud", 198)});
    return indeling;
}

// Gives the head fields from the stored text, the rest from the layout. Without this override the
// head would be regenerated and a record of unknown type would not come back as read.
QString TLeerlingOngekendLijn::GetFieldValues(int index) const
{
    // `FKop` is empty only until `SetLine` has run, as that pads it to the full head. Field
    // indexes and positions count from 1 and `mid` from 0, hence the -1.
    if (!FKop.isEmpty() && index >= 1 && index <= Kop().Aantal())
        return FKop.mid(Kop().Positie(index) - 1, Kop().Breedte(index));
    // Reached for the content field, and for the head of a line that was built in code and never
    // read.
    return TTerugZendingLijn::GetFieldValues(index);
}

// Replaces the normal parsing and doesn't call the base, so nothing is converted or reported.
void TLeerlingOngekendLijn::SetLine(const QString& line)
{
    // What the department may add later is kept unparsed, head included.
    const int kop = Kop().Lengte();
    // Padding keeps the head at full width for short input: a line of 5 characters gives those 5
    // plus 7 blanks, and an empty line gives 12 blanks, so `FKop` still counts as read.
    FKop = line.left(kop).leftJustified(kop, QLatin1Char(' '));
    // Takes at most 198 characters and drops what lies beyond position 210. A shorter line gives
    // shorter content, and one that ends within the head gives none.
    FInhoud = line.mid(kop, TLijnIndeling::LijnLengte - kop);
}

// ------------------------------------------------------------ messages

TTerugZendingBericht::~TTerugZendingBericht() = default;

// The default table, with 9013 as the staff record. Null means this message has no class for the
// type; the pupil messages override this method where they differ.
TZendingLijnClass TTerugZendingBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 6:
        return LijnClass<TTerugberichtHeader>();
    case 9000:
        return LijnClass<TBevestigingLijn>();
    case 9011:
        return LijnClass<TFoutReferentieLijn>();
    case 9012:
        return LijnClass<TFoutInhoudLijn>();
    case 9013:
        return LijnClass<TRijksRegisterLijn>();
    case 9056:
        return LijnClass<TStamboeknummerLijn>();
    case 9996:
        return LijnClass<TTerugberichtFooter>();
    default:
        return nullptr;
    }
}

TZendingLijnClass TTerugZendingBericht::EindeBerichtTypeLijn() const
{
    // Has to be the class that `LineTypeClass` returns for 9996, or the closing record would not
    // be recognised as the end.
    return LijnClass<TTerugberichtFooter>();
}

TBevestigingBericht::~TBevestigingBericht() = default;

QString TBevestigingBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending bevestingsbericht");
}

int TBevestigingBericht::GetSoortGebeurtenis() const
{
    return 90000;
}

// This part of the unit lies outside the namespace, so the class needs its qualified name to be
// told from a global `TFoutBericht`.
Terugzending::TFoutBericht::~TFoutBericht() = default;

QString Terugzending::TFoutBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Foutbericht");
}

int Terugzending::TFoutBericht::GetSoortGebeurtenis() const
{
    return 90001;
}

TRijksRegisterBericht::~TRijksRegisterBericht() = default;

QString TRijksRegisterBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Rijksregisternummers");
}

int TRijksRegisterBericht::GetSoortGebeurtenis() const
{
    // Shared with `TLeerlingRijksRegisterBericht`; the code alone doesn't identify the class.
    return 90002;
}

TStamboeknummerBericht::~TStamboeknummerBericht() = default;

QString TStamboeknummerBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Stamboeknummer");
}

int TStamboeknummerBericht::GetSoortGebeurtenis() const
{
    return 90005;
}

TLeerlingRijksRegisterBericht::~TLeerlingRijksRegisterBericht() = default;

QString TLeerlingRijksRegisterBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Rijksregisternummers");
}

int TLeerlingRijksRegisterBericht::GetSoortGebeurtenis() const
{
    return 90002;
}

// Replaces only 9013. Other types go to the base table, so an error record 9011 in this message
// still becomes a `TFoutReferentieLijn`.
TZendingLijnClass TLeerlingRijksRegisterBericht::LineTypeClass(const QString& type)
{
    if (ToCode(type) == 9013)
        return LijnClass<TLeerlingTerugzendingLijn>();
    return TTerugZendingBericht::LineTypeClass(type);
}

TLeerlingGOKDetailsBericht::~TLeerlingGOKDetailsBericht() = default;

QString TLeerlingGOKDetailsBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending GOK Leerlingen kenmerken detail");
}

int TLeerlingGOKDetailsBericht::GetSoortGebeurtenis() const
{
    return 90004;
}

// Doesn't fall back on the base table and never returns null. A 9011 or 9013 inside this message
// therefore becomes a `TLeerlingOngekendLijn`, not the typed record it is elsewhere.
TZendingLijnClass TLeerlingGOKDetailsBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 6:
        return LijnClass<TTerugberichtHeader>();
    case 9062:
        return LijnClass<TLeerlingGOKDetailLijn>();
    // Must be named here: under the default a 9996 would become an unknown line, while the
    // inherited `EindeBerichtTypeLijn` waits for a `TTerugberichtFooter`.
    case 9996:
        return LijnClass<TTerugberichtFooter>();
    default:
        return LijnClass<TLeerlingOngekendLijn>();
    }
}

// ------------------------------------------------------------ shipments

TTerugzending::TTerugzending()
{
    // Records follow each other directly, so they are found by length alone: the third starts at
    // offset 420. Set in the constructor so that it holds before anything is read.
    SetLineSeparator(QByteArray());
}

TTerugzending::~TTerugzending() = default;

TZendingLijnClass TTerugzending::ZendingHeaderClass() const
{
    return LijnClass<TTerugZendingHeader>();
}

// The staff table. It names its classes itself because the registry holds one class per code and
// can't separate staff from pupils for 90002. The pupil code 90004 gives null.
TBerichtClass TTerugzending::BerichtTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 90000:
        return BerichtClass<TBevestigingBericht>();
    case 90001:
        return BerichtClass<Terugzending::TFoutBericht>();
    case 90002:
        return BerichtClass<TRijksRegisterBericht>();
    case 90005:
        return BerichtClass<TStamboeknummerBericht>();
    default:
        return nullptr;
    }
}

TLeerlingTerugzending::TLeerlingTerugzending()
{
    SetLineSeparator(QByteArray());
}

TLeerlingTerugzending::~TLeerlingTerugzending() = default;

TZendingLijnClass TLeerlingTerugzending::ZendingHeaderClass() const
{
    return LijnClass<TTerugZendingHeader>();
}

// The pupil table: 90002 gives the pupil message here, and with it the pupil layout of 9013.
// Errors (90001) use the same class as staff returns, while the staff codes 90000 and 90005 give
// null.
TBerichtClass TLeerlingTerugzending::BerichtTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 90001:
        return BerichtClass<Terugzending::TFoutBericht>();
    case 90002:
        return BerichtClass<TLeerlingRijksRegisterBericht>();
    case 90004:
        return BerichtClass<TLeerlingGOKDetailsBericht>();
    default:
        return nullptr;
    }
}
