/*
 * Defines five kinds of fixed-width message line and the class handles under which they are looked
 * up by record number. For a line, LineType gives the four-digit code, Indeling maps positions in
 * the text to the object's fields, and Check validates the field values. Each Check first runs the
 * one of its base class and then adds its own findings through AddtoErrors, so one pass can report
 * several problems. Only the module line also consults its shipment and message, and it skips the
 * rules that depend on them when they are absent.
 */
#include "Bericht0280.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"

#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <QStringList>

namespace {

// True from 1 July through 31 August of any year: 30 June and 1 September fall outside. An invalid
// date counts as not in the holiday, so an empty field gives no holiday error.
bool InVakantie(const QDate& d)
{
    return d.isValid() && (d.month() == 7 || d.month() == 8);
}

// The whole value must be one of the codes; case does not matter.
bool IsEenVan(const QString& value, const QStringList& codes)
{
    // List entries are compared as whole strings, so " cz " matches "CZ" but "C" does not. The
    // codes passed in must be upper case, because only the value is converted. An empty value
    // matches none of the lists used below.
    return codes.contains(value.trimmed().toUpper());
}

} // namespace

namespace Tellinglijnen {

// The digits in the name of each of these functions equal what LineType returns for the class it
// hands out; keep the two in step when adding a record.
TZendingLijnClass Record0280()
{
    return LijnClass<TModuleLijn>();
}

TZendingLijnClass Record0350()
{
    return LijnClass<TKleuterAanwezigheidLijn>();
}

TZendingLijnClass Record0400()
{
    return LijnClass<TLeerlingOnderwijsAanhuisLijn>();
}

TZendingLijnClass Record0410()
{
    return LijnClass<TLeerlingClausuleringLijn>();
}

TZendingLijnClass Record0500()
{
    return LijnClass<TVoltijdsEngagementLijn>();
}

} // namespace Tellinglijnen

// ------------------------------------------------------------ TModuleLijn

TModuleLijn::~TModuleLijn() = default;

QString TModuleLijn::LineType() const
{
    return QStringLiteral("0280");
}

const TLijnIndeling& TModuleLijn::Indeling() const
{
    using L = TModuleLijn;
    // Built once, on the first call, and shared by all lines of this class. It refers to fields
    // through member pointers, so it holds no values of a particular line. The sequence of entries
    // is the sequence in the text: changing a width or the order shifts whatever follows.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Getal<&L::FTaalregime>("Taalregime", 1),
        Veld::Getal<&L::FTypeBuitengOnderwijs>("Type buitengew. ond.", 2),
        Veld::Getal<&L::FVestigingsplaats>("Vestigingsplaats", 3),
        Veld::Datum<&L::FBegindatum>("Begindatum"),
        Veld::Datum<&L::FEinddatum>("Einddatum"),
        Veld::Opvulling("Blanco's"),
    });
    return indeling;
}

void TModuleLijn::Check()
{
    TExtraInfoLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();

    CheckVersieNummer(1);
    if (HoofdStructuur() != hs311)
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 311 toegelaten"));

    // The group can only be looked up through a shipment; a line without one skips this rule.
    if (const TZerozuZending* zending = ZerozuZending()) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FAdmGroep, info);
        // Compares with the line's own structure, not with 311. A line in 312 whose group is also
        // in 312 therefore gets only the error above.
        if (info.hoofdstr != HoofdStructuur())
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %.6d komt niet voor in hoofdstructuur %s"),
                           {FAdmGroep, Admtypes::HSToString(info.hoofdstr)});
    }

    // A new line holds -1 in both of these fields, so they must be set explicitly, even the type
    // whose required value is 0.
    if (FTaalregime != 1)
        AddtoErrors(QStringLiteral("Taalregime is verplicht 1"));
    if (FTypeBuitengOnderwijs != 0)
        AddtoErrors(QStringLiteral("Type buitengewoon onderwijs is verplicht 0"));

    // -1 means never filled in and 0 means filled in as 000; they are separated to give each its
    // own message.
    if (FVestigingsplaats == -1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    else if (FVestigingsplaats == 0)
        AddtoErrors(QStringLiteral("Vestigingsplaats mag niet 000 zijn"));

    // Equal dates pass. An invalid QDate sorts before every valid one, so a missing end date after
    // a filled begin date is reported here, while two missing dates are not; the school year rules
    // below catch those.
    if (FEinddatum < FBegindatum)
        AddtoErrors(QStringLiteral("Begindatum moet voor einddatum liggen"));

    // Everything from here on is measured against the message's validity date.
    if (!bericht)
        return;
    const QDate telling = bericht->GeldigheidsDatum();
    const int gebeurtenis = bericht->GetGebeurtenisCode();
    // Event 10019 ties the begin date to the validity date and 10022 ties the end date; other
    // events tie neither.
    if (gebeurtenis == 10019 && FBegindatum != telling)
        AddtoErrors(QStringLiteral("Begindatum moet gelijk zijn aan geldigheidsdatum"));
    else if (gebeurtenis == 10022 && FEinddatum != telling)
        AddtoErrors(QStringLiteral("Einddatum moet gelijk zijn aan geldigheidsdatum"));

    // No school year can be derived from an invalid date, so the range rules are dropped.
    if (!telling.isValid())
        return;
    const QDate start = Dbchecks::GetSchooljaarStartFrom(telling);
    const QDate einde = Dbchecks::GetSchooljaarEndFrom(telling);
    // Both bounds are inclusive, and a missing date is reported as outside the school year.
    if (!FBegindatum.isValid() || FBegindatum < start || FBegindatum > einde)
        AddtoErrors(QStringLiteral("Begindatum moet binnen schooljaar liggen"));
    if (!FEinddatum.isValid() || FEinddatum < start || FEinddatum > einde)
        AddtoErrors(QStringLiteral("Einddatum moet binnen schooljaar liggen"));
}

// ------------------------------------------------------------ TKleuterAanwezigheidLijn

TKleuterAanwezigheidLijn::~TKleuterAanwezigheidLijn() = default;

QString TKleuterAanwezigheidLijn::LineType() const
{
    return QStringLiteral("0350");
}

const TLijnIndeling& TKleuterAanwezigheidLijn::Indeling() const
{
    using L = TKleuterAanwezigheidLijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FAantalHalveDagen>("Aantal halve dagen aaanwezigheid", 3),
        Veld::Opvulling("Blancos"),
    });
    return indeling;
}

void TKleuterAanwezigheidLijn::Check()
{
    TTellingLijn::Check();
    // Zero is an accepted count; a negative number, such as the initial -1, means not filled in.
    // 340 itself still passes.
    if (FAantalHalveDagen < 0)
        AddtoErrors(QStringLiteral("Het aantal halve dagen aanwezigheid is verplicht"));
    else if (FAantalHalveDagen > 340)
        AddtoErrors(QStringLiteral("Het aantal halve dagen aanwezigheid is maximaal 340"));
}

// ------------------------------------------------------------ TLeerlingOnderwijsAanhuisLijn

TLeerlingOnderwijsAanhuisLijn::~TLeerlingOnderwijsAanhuisLijn() = default;

bool TLeerlingOnderwijsAanhuisLijn::IsGeldigeSoort(const QString& soort, const QDate& beginDatum)
{
    // The begin date alone selects the set, even if the period runs past the changeover: "TV" is
    // valid from 31 August 2020 and invalid from 1 September 2020. Without a valid begin date the
    // older set applies, so "CZ" is then refused.
    if (beginDatum.isValid() && beginDatum >= QDate(2020, 9, 1))
        return IsEenVan(soort, {QStringLiteral("CZ"), QStringLiteral("LZ"), QStringLiteral("RG"),
                                QStringLiteral("MR")});
    return IsEenVan(soort, {QStringLiteral("TV"), QStringLiteral("TG"), QStringLiteral("TC"),
                            QStringLiteral("PV")});
}

QString TLeerlingOnderwijsAanhuisLijn::LineType() const
{
    return QStringLiteral("0400");
}

const TLijnIndeling& TLeerlingOnderwijsAanhuisLijn::Indeling() const
{
    using L = TLeerlingOnderwijsAanhuisLijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Datum<&L::FBeginDatum>("Begindatum"),
        Veld::Datum<&L::FEindDatum>("EindDatum"),
        Veld::TekenOfLeeg<&L::FVervolg>("Vervolg"),
        Veld::Tekst<&L::FSoort>("Soort OAH", 2),
        Veld::Getal<&L::FUren>("Uren", 1),
        Veld::Getal<&L::FVerblijfPlaats>("Verblijfplaats", 1),
        Veld::Tekst<&L::FStraat>("Straat", 33),
        Veld::Getal<&L::FHuisNummer>("Huisnr.", 4),
        Veld::Tekst<&L::FBusNummer>("Busnr.", 6),
        Veld::Tekst<&L::FPostCode>("postcode", 8),
        Veld::Getal<&L::FLandCode>("landcode", 5),
        Veld::Getal<&L::FAfstand>("afstand", 3),
        Veld::Opvulling("Blancos"),
    });
    return indeling;
}

void TLeerlingOnderwijsAanhuisLijn::Check()
{
    TTellingLijn::Check();

    if (FEindDatum < FBeginDatum)
        AddtoErrors(QStringLiteral("Einddatum moet na begindatum liggen"));
    // Only the two end points are tested; a period from 30 June to 1 September passes.
    if (InVakantie(FBeginDatum))
        AddtoErrors(QStringLiteral("begindatum mag niet in vakantie liggen"));
    if (InVakantie(FEindDatum))
        AddtoErrors(QStringLiteral("einddatum mag niet in vakantie liggen"));

    // An exact comparison: unlike the kind below, a lower-case letter is refused, and so is an
    // empty character.
    if (FVervolg != QLatin1Char('H') && FVervolg != QLatin1Char('N') && FVervolg != QLatin1Char('V'))
        AddtoErrors(QStringLiteral("Vervolg moet een van N, V, of H zijn"));

    // The date condition repeats the one in IsGeldigeSoort so that the message lists the codes
    // that were really applied; change both together.
    if (!IsGeldigeSoort(FSoort, FBeginDatum))
        AddtoErrors(FBeginDatum.isValid() && FBeginDatum >= QDate(2020, 9, 1)
                        ? QStringLiteral("Soort moet een van CZ, LZ, RG of MR zijn")
                        : QStringLiteral("Soort moet een van TV, TG, TC of PV zijn"));

    // Hours and place of stay start at 0, so leaving them unset is reported as out of range.
    if (FUren < 1 || FUren > 4)
        AddtoErrors(QStringLiteral("Uren moet tussen 1 en 4 liggen"));
    if (FVerblijfPlaats < 1 || FVerblijfPlaats > 4)
        AddtoErrors(QStringLiteral("VerblijfPlaats moet tussen 1 en 4 liggen"));

    // Any value other than 1 asks for the address, including an out-of-range one: a new line with
    // 0 gets the range error and the address errors together. House and box number stay optional.
    if (FVerblijfPlaats != 1) {
        if (FStraat.isEmpty())
            AddtoErrors(QStringLiteral("Straat is verplicht in te vullen indien niet woonplaats"));
        if (FPostCode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode is verplicht in te vullen indien niet woonplaats"));
        // Both -1 and 0 count as missing. The else keeps a missing code from also being reported
        // as an invalid one.
        if (FLandCode <= 0)
            AddtoErrors(QStringLiteral("Landcode is verplicht in te vullen indien niet woonplaats"));
        else if (FLandCode != 103 && FLandCode != 111 && FLandCode != 113 && FLandCode != 128 &&
                 FLandCode != 150)
            AddtoErrors(QStringLiteral("Ongeldige waarde voor landcode"));
    }

    // Applies to every place of stay, the pupil's residence included.
    if (FAfstand <= 0)
        AddtoErrors(QStringLiteral("De afstand moet groter zijn dan 0"));
}

// ------------------------------------------------------------ TLeerlingClausuleringLijn

TLeerlingClausuleringLijn::~TLeerlingClausuleringLijn() = default;

bool TLeerlingClausuleringLijn::IsGeldigeOnderwijsVorm(const QString& vorm)
{
    // Matching ignores case and surrounding blanks, so "aso" is accepted.
    return IsEenVan(vorm, {QStringLiteral("2A"), QStringLiteral("ASO"), QStringLiteral("TSO"),
                           QStringLiteral("KSO"), QStringLiteral("BSO")});
}

QString TLeerlingClausuleringLijn::LineType() const
{
    return QStringLiteral("0410");
}

const TLijnIndeling& TLeerlingClausuleringLijn::Indeling() const
{
    using L = TLeerlingClausuleringLijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FOnderwijsVorm>("Onderwijsvorm", 3),
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Opvulling("Spaties"),
    });
    return indeling;
}

void TLeerlingClausuleringLijn::Check()
{
    TTellingLijn::Check();
    // A blank value would fail the list test too; testing it first gives it the message that the
    // field is missing.
    if (FOnderwijsVorm.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Veld onderwijsvorm moet steeds ingevuld zijn"));
    else if (!IsGeldigeOnderwijsVorm(FOnderwijsVorm))
        AddtoErrors(QStringLiteral("Onderwijsvorm moet een van 2A, ASO, TSO, KSO of BSO zijn"));
}

// ------------------------------------------------------------ TVoltijdsEngagementLijn

TVoltijdsEngagementLijn::~TVoltijdsEngagementLijn() = default;

QString TVoltijdsEngagementLijn::LineType() const
{
    return QStringLiteral("0500");
}

const TLijnIndeling& TVoltijdsEngagementLijn::Indeling() const
{
    using L = TVoltijdsEngagementLijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FKCodes>("K Codes", 3),
        Veld::Getal<&L::FMCodes>("M Codes", 3),
        Veld::Opvulling("Spaties"),
    });
    return indeling;
}

void TVoltijdsEngagementLijn::Check()
{
    TTellingLijn::Check();
    // The allowed set has one member, so a line in any structure other than 312 is refused.
    CheckHoofdStructuur(QStringLiteral("Alleen 312 mogelijk"), HoofdStructuur(), THoofdstructuurSet{hs312});
}
