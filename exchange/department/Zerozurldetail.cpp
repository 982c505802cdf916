/*
 * Describes five staff record types as fixed-width layouts and checks their values against the
 * department's rules. Each layout is a static table of fields bound to member variables, so one
 * table serves all lines of its type; the version number, and for some types a date, decides which
 * table applies. InitLine gives a new line its version and thereby its layout. Check runs the
 * common line checks first and then collects messages without stopping at the first one. Many
 * rules depend on the event code and effective date of the message that holds the line, so a line
 * should be checked inside its message.
 */
#include "Zerozurldetail.h"

#include "Lijnindeling.h"
#include "Zerozutekst.h"

#include "checks/Insz.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"

#include <cmath>
#include <initializer_list>

using Zerozurl::IsDatum;

namespace {

using Zerozutekst::IsBlanco;
using Zerozutekst::Tekst;

// Whole event codes, compared as they are with GebeurtenisCode(). The 2110 checks work
// differently: they split their code into thousands and remainder.
constexpr int AanvraagImmatriculatie = 21009;
constexpr int PersonenTenLaste = 21005;
constexpr int MeldingBurgerlijkeStaat = 21004;
constexpr int WijzigingRekeningnummer = 21011;

// Surrounding blanks and leading zeros are accepted, so "06" gives 6. On unreadable text value is
// overwritten with 0, which is why a caller must look at the result before using the number.
bool TextToInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

bool In(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

// The value as the line writes it: an unset decimal (-1) is written as 0.
double AlsGeschreven(double value)
{
    // Rounding makes the test tolerant of small deviations: -1.0 and -1.2 both become 0, while 0.4
    // and 12.5 come back unchanged.
    return std::nearbyint(value) == -1.0 ? 0.0 : value;
}

// The user's short date format.
QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

// A static inside a function exists from the first call on, so the stored function can be set or
// asked for whatever the order in which other static objects are initialised. The reference lets
// SetVandaag replace it in place.
Zerozurldetail::TVandaagFunctie& VandaagFunctie()
{
    static Zerozurldetail::TVandaagFunctie functie;
    return functie;
}

} // namespace

namespace Zerozurldetail {

// The function is called again at each question and nothing is cached, so a date that changes
// while the program runs also changes the version and field names of the 2110 record.
QDate Vandaag()
{
    const TVandaagFunctie& functie = VandaagFunctie();
    return functie ? functie() : QDate::currentDate();
}

// Passing an empty function brings back the computer's own date.
void SetVandaag(TVandaagFunctie functie)
{
    VandaagFunctie() = std::move(functie);
}

} // namespace Zerozurldetail

// ------------------------------------------------------------ 2100 assignment

TRL1Lijn::~TRL1Lijn() = default;

void TRL1Lijn::SetOnderwijsVorm(const QString& value)
{
    ZetTekst(FOnderwijsVorm, value);
}

void TRL1Lijn::SetOnderwijsvormGelijkstelling(const QString& value)
{
    ZetTekst(FOnderwijsvormGelijkstelling, value);
}

void TRL1Lijn::InitLine()
{
    TRLLijn::InitLine();
    // Set after the base's initialisation, so that this version is the one that stays. Version 6
    // selects the layout with the three VWO fields but without Mandaatcode.
    SetVersieNummer(6);
}

QString TRL1Lijn::LineType() const
{
    return QStringLiteral("2100");
}

// The school year only means something for the training form 3 of office 5
// in special secondary education.
bool TRL1Lijn::SchrijftLeerjaar() const
{
    if (FAmbtCode != 5 || FOpleidingsvorm != 3 || !Bericht() || Bericht()->GetLineCount() == 0)
        return false;
    const auto* header = dynamic_cast<const TRLBerichtHeader*>(Bericht()->GetLine(0));
    return header && header->HoofdStructuur() == hs321;
}

TZerozuBoolean TRL1Lijn::MeldingTAOInLijn() const
{
    // Used for writing, while the layout names FMeldingTAO itself as the field behind it. With an
    // ATO other than 1 or 2, or any value but ebTrue, the line gets ebEmpty and the member keeps
    // what it had.
    return (FATO == 1 || FATO == 2) && FMeldingTAO == ebTrue ? ebTrue : ebEmpty;
}

int TRL1Lijn::LeerjaarInLijn() const
{
    // A school year that does not apply is written as 0, but stays in FLeerjaar, so it comes back
    // if the office, the training form or the header changes again.
    return SchrijftLeerjaar() ? FLeerjaar : 0;
}

// Each version adds fields before the closing blanks, which carry the name
// of the next version's field.
const TLijnIndeling& TRL1Lijn::Indeling() const
{
    using L = TRL1Lijn;
    // The order of the entries is the order of the fields in the line. Inserting or moving one
    // here shifts the fields after it in each version, because the later tables are built on this
    // one.
    static const TLijnIndeling tot4 = Kop().Plus({
        Veld::Datum<&L::FEindDatum>("EindDatum"),
        Veld::JaNee<&L::MeldingTAOInLijn, &L::FMeldingTAO>("MeldingTAO"),
        Veld::Teken<&L::FMeldingRW>("MeldingRW"),
        Veld::Getal<&L::FATO>("ATO", 1),
        Veld::Decimaal<&L::FAantalUren>("AantalUren", 9, 3),
        Veld::JaNee<&L::FGeenKandidaatVevo>("GeenKandidaatVevo"),
        Veld::JaNee<&L::FGeenKandidaatTaal>("GeenKandidaatTaal"),
        Veld::JaNee<&L::FVolledigJaar>("VolledigJaar"),
        Veld::JaNee<&L::FGeenKandidaatHoofdAmbt>("GeenKandidaatHoofdAmbt"),
        Veld::Blanco("nvt", 1),
        Veld::Blanco("nvt", 1),
        Veld::Getal<&L::FAmbtCode>("AmbtCode", 8),
        Veld::Getal<&L::FVakCode>("VakCode", 8),
        Veld::Teken<&L::FGraad>("Graad"),
        Veld::Tekst<&L::FOnderwijsVorm>("OnderwijsVorm", 3),
        Veld::Getal<&L::FVakcodegelijkstelling>("Vakcodegelijkstelling", 8),
        Veld::Tekst<&L::FOnderwijsvormGelijkstelling>("OnderwijsvormGelijkstelling", 3),
        Veld::Getal<&L::LeerjaarInLijn, &L::FLeerjaar>("Leerjaar", 2),
        Veld::Getal<&L::FVervangtStamboek>("VervangtStamboek", 11),
        Veld::Getal<&L::FVervangtDO>("VervangtDO", 3),
        Veld::Decimaal<&L::FTBSOB>("TBSOB", 9, 3),
        Veld::Decimaal<&L::FAfstandTBSOB>("AfstandTBSOB", 9, 3),
        Veld::Getal<&L::FCodeDO>("CodeDO", 3),
        Veld::Decimaal<&L::FUrenDO>("UrenDO", 9, 3),
        Veld::Datum<&L::FEindDatumDO>("EindDatumDO"),
        Veld::Getal<&L::FOpleidingsvorm>("Opleidingsvorm", 1),
        Veld::Getal<&L::FTADD>("TADD", 2),
        Veld::Getal<&L::FTivoli>("Tivoli", 2),
        Veld::Getal<&L::FPool>("Pool", 2),
    });
    // The tot tables have no closing blanks, since the next version continues from them; the
    // versie tables close them off. Version 6, for example, is tot4 plus Richtgraad plus the three
    // VWO fields plus a filler. Each static uses the one above it, so their order matters.
    static const TLijnIndeling tot5 = tot4.Plus({Veld::Getal<&L::FRichtgraad>("Richtgraad", 2)});
    static const TLijnIndeling tot6 = tot5.Plus({
        Veld::Getal<&L::FModuleVWO>("ModuleVWO", 8),
        Veld::Getal<&L::FOpleidingVWO>("OpleidingVWO", 4),
        Veld::Getal<&L::FStudiegebiedVWO>("StudiegebiedVWO", 4),
    });
    static const TLijnIndeling tot7 = tot6.Plus({Veld::Getal<&L::FMandaatCode>("Mandaatcode", 2)});
    static const TLijnIndeling versie4 = tot4.Plus({Veld::Opvulling("Richtgraad")});
    static const TLijnIndeling versie5 = tot5.Plus({Veld::Opvulling("ModuleVWO")});
    static const TLijnIndeling versie6 = tot6.Plus({Veld::Opvulling("Mandaatcode")});
    static const TLijnIndeling versie7 = tot7.Plus({Veld::Opvulling()});
    // Later versions are read without looking at their blanks.
    static const TLijnIndeling later = tot7.Plus({Veld::Blanco("Opvulling")});
    // Versions below 4 share the layout of version 4, and those above 7 take the lenient one. Each
    // version number therefore has a layout, and no case is left without a return value.
    const int versie = VersieNummer();
    if (versie <= 4)
        return versie4;
    if (versie == 5)
        return versie5;
    if (versie == 6)
        return versie6;
    return versie == 7 ? versie7 : later;
}

void TRL1Lijn::Check()
{
    TRLLijn::Check();
    const QDate d = GeldigheidsDatum();
    // The hours are compared as they will appear in the line. An unset value (-1) then equals an
    // entered 0; without this, unset interruption hours would count as filled in below and would
    // differ from a TBSOB of 0.
    const double aantalUren = AlsGeschreven(FAantalUren);
    const double urenDO = AlsGeschreven(FUrenDO);
    const double tbsob = AlsGeschreven(FTBSOB);

    if (!In(FATO, {1, 2, 3, 4, 8, 9}))
        AddtoErrorsFmt(QStringLiteral("Administratieve toestand bevat een verkeerde waarde (%d)"), {FATO});
    // Upper case is used for the test alone, so "h" passes as "H". An absent character and a blank
    // pass too, and of the digits just 7 is refused. The message shows the character as it was
    // stored.
    const QChar graad = FGraad.toUpper();
    if (!(graad.unicode() == 0 || graad == QLatin1Char(' ') || (graad >= QLatin1Char('0') && graad <= QLatin1Char('6'))
          || graad == QLatin1Char('8') || graad == QLatin1Char('9') || graad == QLatin1Char('H')))
        AddtoErrorsFmt(QStringLiteral("Graad bevat een verkeerde waarde (%s)"), {Tekst(FGraad)});
    if (FCodeDO == 120)
        AddtoErrors(QStringLiteral("Dienstonderbreking 120 mag niet gemeld worden"));
    if (FCodeDO == 67 && urenDO != tbsob)
        AddtoErrors(QStringLiteral("Bij dienstonderbreking 67 moet het aantal uren TBSOB gelijk zijn aan het aantal "
                                   "uren dienstonderbreking."));
    // The first of September 2003 itself belongs to the new rules: on that day 24 and 64 are
    // refused and 114 and 115 accepted. A line without a message has a null date, which sorts
    // before real dates and so falls under the old rules.
    if ((FCodeDO == 24 || FCodeDO == 64) && d >= QDate(2003, 9, 1))
        AddtoErrors(QStringLiteral("Dienstonderbreking 24 en 64 zijn niet meer toegelaten na 1/9/2003"));
    if ((FCodeDO == 114 || FCodeDO == 115) && d < QDate(2003, 9, 1))
        AddtoErrors(QStringLiteral("Dienstonderbreking 114 en 115 zijn alleen toegelaten na 1/9/2003"));
    if (urenDO > aantalUren)
        AddtoErrorsFmt(QStringLiteral("Het aantal uren DO (%.3f) mag niet groter zijn dan het aantal uren van de "
                                      "opdracht (%.3f)"),
                       {urenDO, aantalUren});
    // Counts how many of the three interruption values are present; none or three is correct. Code
    // 67 with 4 hours and no end date gives 2 and is reported, while a code of 0 or less counts as
    // absent.
    const int ingevuld = (FCodeDO > 0 ? 1 : 0) + (urenDO != 0.0 ? 1 : 0) + (IsDatum(FEindDatumDO) ? 1 : 0);
    if (ingevuld > 0 && ingevuld < 3)
        AddtoErrorsFmt(QStringLiteral("Code (%d), Uren (%.3f) en einddatum (%s) dienstonderbreking moeten alle drie "
                                      "ingevuld"),
                       {FCodeDO, urenDO, Sysutils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), FEindDatumDO)});
    // Interruption 221 covers the whole assignment: it needs tivoli 23 and as many hours as the
    // assignment has. Both conditions are tested, so one line can get both messages.
    if (FCodeDO == 221) {
        if (FTivoli != 23)
            AddtoErrors(QStringLiteral("Dienstonderbreking 221 is alleen toegelaten in combinatie met tivoli 23"));
        if (aantalUren != urenDO)
            AddtoErrors(QStringLiteral("Het aantal uren van de dienstonderbreking 221 moet gelijk zijn aan het aantal "
                                       "uren van de opdracht"));
    }
}

// ------------------------------------------------------------ 2110 service interruption

TRL2Lijn::~TRL2Lijn() = default;

int TRL2Lijn::DOCode() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    // The last three digits of the event code are the interruption code, so 24003 gives 3. Without
    // a message the result is -1, which equals none of the codes tested in Check; rules that
    // forbid a value outside a given code then still apply.
    return bericht ? bericht->GetGebeurtenisCode() % 1000 : -1;
}

void TRL2Lijn::SetOpdrachtGever(const QString& value)
{
    ZetTekst(FOpdrachtGever, value);
}

void TRL2Lijn::InitLine()
{
    TRLLijn::InitLine();
    // The version follows today's date and not the date of the message, because a new line is made
    // in the layout in force now. On the day of the change itself a new line already gets version
    // 5.
    SetVersieNummer(Zerozurldetail::Vandaag() < Zerozurldetail::NieuweDienstonderbreking() ? 4 : 5);
}

QString TRL2Lijn::LineType() const
{
    return QStringLiteral("2110");
}

// Version 5 adds the delivery performance (124). Field 14 is named after it
// from the day the computer's date reaches the new layout, in either version.
const TLijnIndeling& TRL2Lijn::Indeling() const
{
    using L = TRL2Lijn;
    static const char* const prestatie = "Prestatie op effectieve bevallingsdatum";
    static const TLijnIndeling basis = Kop().Plus({
        Veld::Datum<&L::FEindDatum>("EindDatum"),
        Veld::Datum<&L::FVermoedelijkeBevalling>("Vermoedelijke Bevalling"),
        Veld::Datum<&L::FEffectieveBevalling>("Effectieve Bevalling"),
        Veld::Getal<&L::FMiskraamDag>("Miskraam Dag", 3),
        Veld::Datum<&L::FMiskraam>("Miskraam"),
        Veld::Datum<&L::FDatumArbeidsOngeval>("Datum ArbeidsOngeval"),
        Veld::Decimaal<&L::FStakingDagen>("Staking Dagen", 7, 1),
        Veld::Decimaal<&L::FStakingUren>("Staking Uren", 9, 3),
        Veld::Tekst<&L::FOpdrachtGever>("Opdrachtgever", 40),
        Veld::Getal<&L::FAantalKinderen>("Aantal Kinderen", 2),
    });
    // Index 0 holds the names used before the change and index 1 those used from that day on. The
    // two entries differ in the name of one field, not in its place.
    static const TLijnIndeling versie4[] = {
        basis.Plus({Veld::Opvulling()}),
        basis.Plus({Veld::Opvulling(prestatie)}),
    };
    static const TLijnIndeling versie5[] = {
        basis.Plus({Veld::TekenOfLeeg<&L::FPrestatieBevalling>("Opvulling"), Veld::Opvulling()}),
        basis.Plus({Veld::TekenOfLeeg<&L::FPrestatieBevalling>(prestatie), Veld::Opvulling()}),
    };
    // Worked out at each call and kept out of the static tables, so the names follow the date even
    // in a program that keeps running past the change. The version alone decides whether the
    // delivery performance is part of the line.
    const int nieuw = Zerozurldetail::Vandaag() >= Zerozurldetail::NieuweDienstonderbreking() ? 1 : 0;
    return VersieNummer() >= 5 ? versie5[nieuw] : versie4[nieuw];
}

void TRL2Lijn::Check()
{
    TRLLijn::Check();
    const QDate d = GeldigheidsDatum();
    const int c = DOCode();
    // The thousands of the event code tell the kind of report, and 24 is a supplement to an
    // earlier interruption. Code 24017 gives 24 here and 17 in DOCode().
    const int b = GebeurtenisCode() / 1000;
    const bool aanvulling = b == 24;
    const bool vermoedelijk = IsDatum(FVermoedelijkeBevalling);
    const bool effectief = IsDatum(FEffectieveBevalling);
    // A blank or an absent character is not a letter, so both count as not filled in.
    const bool prestatieLetter = FPrestatieBevalling.isLetter();

    // An interruption of a single day is allowed, since equal dates pass. A null end date sorts
    // before real dates, so inside a dated message it brings this message along with the one about
    // the mandatory end date.
    if (d > FEindDatum)
        AddtoErrorsFmt(QStringLiteral("Einddatum (%s) moet na de begindatum vallen (%s)"),
                       {KorteDatum(FEindDatum), KorteDatum(d)});
    // A supplement is limited to these interruption codes: 24033 passes, 24004 does not.
    if (aanvulling && !In(c, {3, 17, 18, 33, 53, 55}))
        AddtoErrors(QStringLiteral("Aanvulling dienstonderbreking Kan alleen voor codes 3,17,18,33,53,55"));
    if (!IsDatum(FEindDatum))
        AddtoErrors(QStringLiteral("Einddatum dienstonderbreking is verplicht"));
    // The interruption may not end before the school year limit that belongs to the start of the
    // school's exchange; an end date on the limit itself passes. When the start is unknown the
    // rule is skipped.
    if (const TRLBericht* bericht = RLBericht(); bericht && IsDatum(bericht->SchoolZerozuSinds())) {
        const QDate grens = Dbchecks::GetSchooljaarEndExtFrom(bericht->SchoolZerozuSinds());
        if (grens > FEindDatum)
            AddtoErrorsFmt(QStringLiteral("Einddatum dienstonderbreking moet na %s"), {KorteDatum(grens)});
    }
    // 31 December 2999 stands for an end that is not known yet. The accepted codes differ from
    // those for a supplement: 50 is allowed here and 55 is not.
    if (FEindDatum == QDate(2999, 12, 31) && !In(c, {3, 17, 18, 33, 50, 53}))
        AddtoErrors(QStringLiteral("Ondbekende einddatum alleen toegelaten bij codes 3,17,18,33,50,53"));
    if (vermoedelijk) {
        if (c != 3)
            AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling alleen bij code 3 (bevallingsverlof)"));
        // Once the actual date is known, the distance to the expected one no longer matters.
        // Before that both limits are included: for leave starting on 1 March, 8 March is 7 days
        // later and passes, 7 March is 6 days later and is refused.
        if (!effectief) {
            const qint64 dagen = d.daysTo(FVermoedelijkeBevalling);
            if (dagen < 7)
                AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling minimaal 7 dagen na geldigheidsdatum"));
            else if (dagen > 63)
                AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling maximaal 63 dagen na geldigheidsdatum"));
        }
    }
    if (effectief) {
        if (c != 3 && c != 4)
            AddtoErrors(QStringLiteral("Datum effectieve bevalling alleen bij code 3 (bevallingsverlof)"));
        // Up to and including 31 August 2021 the leave had to start no later than the day of
        // delivery. After that the start depends on whether the staff member still worked on that
        // day, which is why the performance letter becomes mandatory.
        if (d <= QDate(2021, 8, 31)) {
            if (d > FEffectieveBevalling)
                AddtoErrors(QStringLiteral("Datum effectieve bevalling mag niet voor geldigheidsdatum"));
        } else if (!prestatieLetter) {
            AddtoErrors(QStringLiteral("Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve "
                                       "bevallingsdatum\" ingevuld zijn"));
        } else if (FPrestatieBevalling == QLatin1Char('N') && d > FEffectieveBevalling.addDays(1)) {
            // Without work on the day of delivery, the leave may start at the latest one day after
            // it. For a delivery on 10 March a start on 11 March or earlier passes, and 12 March
            // is refused.
            AddtoErrors(QStringLiteral("De effectieve bevallingsdatum moet binnen het bevallingsverlof vallen als er "
                                       "geen prestaties zijn uitgevoerd op de effectieve bevallingsdatum"));
        } else if (FPrestatieBevalling == QLatin1Char('J') && d != FEffectieveBevalling.addDays(1)) {
            // With work on the day of delivery, the leave starts exactly one day later: a delivery
            // on 10 March requires 11 March as the start, neither earlier nor later.
            AddtoErrors(QStringLiteral("Bij prestatie op de effectieve bevallingsdatum moet de effectieve "
                                       "bevallingsdatum verplicht gelijk zijn aan de begindatum van de bevallingsrust "
                                       "min 1 dag"));
        }
    } else if (c == 4) {
        AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling verplicht bij code 4 (uitgesteld bevallingsverlof)"));
    }
    if (prestatieLetter && c != 3)
        AddtoErrors(QStringLiteral("Prestatie op effectieve bevallingsdatum alleen bij code 3 (bevallingsverlof)"));
    // The expected date stays mandatory after the delivery. A supplement to maternity leave
    // therefore needs both the expected and the actual date.
    if (c == 3 && !vermoedelijk)
        AddtoErrors(QStringLiteral("Bij bevallingsverlof moet datum vermoedelijke bevalling"));
    if (c == 3 && aanvulling && !effectief)
        AddtoErrors(QStringLiteral("Bij aanvulling van bevallingsverlof moet effectieve bevallingsdatum ingevuld zijn."));
    // A day of 0 or less counts as not filled in. The limit itself is refused, so 181 is the first
    // value that passes.
    if (FMiskraamDag > 0) {
        if (c != 3)
            AddtoErrors(QStringLiteral("Dag miskraam alleen bij code 3 (bevallingsverlof)"));
        else if (FMiskraamDag <= 180)
            AddtoErrors(QStringLiteral("Dag miskraam moet strikt groter dan 180 zijn"));
    }
    const bool miskraam = IsDatum(FMiskraam);
    if (miskraam) {
        // The miscarriage date has to be repeated as the actual delivery date. If that one is
        // empty the two differ, and this message appears as well.
        if (c == 3 && FMiskraam != FEffectieveBevalling)
            AddtoErrors(QStringLiteral("Datum miskraam moet gelijk zijn aan datum effectieve bevalling"));
        else if (c != 3)
            AddtoErrors(QStringLiteral("Datum miskraam alleen bij code 3 (bevallingsverlof)"));
    }
    // Reports the case where one of the two is filled in and the other is not. It is limited to
    // code 3 because under other codes the tests above already refuse each of them separately.
    if (c == 3 && miskraam != (FMiskraamDag > 0))
        AddtoErrors(QStringLiteral("Dag en Datum miskraam moeten samen ingevuld zijn"));
    if (IsDatum(FDatumArbeidsOngeval) && c != 8)
        AddtoErrors(QStringLiteral("Datum arbeidsongeval alleen bij melding arbeidsongeval"));
    else if (!IsDatum(FDatumArbeidsOngeval) && c == 8)
        AddtoErrors(QStringLiteral("Datum arbeidsongeval verplicht bij melding arbeidsongeval"));
    // An unset value has to count as 0 here too. With 2 strike days and hours left at -1, the last
    // branch would otherwise see two filled values and refuse a correct line. Under code 45
    // exactly one of the two must be filled in.
    const double stakingDagen = AlsGeschreven(FStakingDagen);
    const double stakingUren = AlsGeschreven(FStakingUren);
    if (c != 45) {
        if (std::nearbyint(stakingDagen) > 0)
            AddtoErrors(QStringLiteral("Staking in dagen alleen bij melding staking"));
        if (std::nearbyint(stakingUren) > 0)
            AddtoErrors(QStringLiteral("Staking in uren alleen bij melding staking"));
    } else if (stakingDagen == 0.0 && stakingUren == 0.0) {
        AddtoErrors(QStringLiteral("Bij staking moet staking in dagen of staking in uren opgegeven worden"));
    } else if (stakingDagen != 0.0 && stakingUren != 0.0) {
        AddtoErrors(QStringLiteral("Staking in dagen niet samen met staking in uren invullen"));
    }
    if (!FOpdrachtGever.isEmpty() && !In(c, {17, 18, 25, 31}))
        AddtoErrors(QStringLiteral("Opdrachtgever alleen bij codes 17,18,25,31"));
    // Maternity leave needs 1 to 9 children, although the field has room for two digits. A value
    // of 0 or less counts as missing, which is an error under code 3 and correct under other
    // codes.
    if (FAantalKinderen > 0) {
        if (c != 3)
            AddtoErrors(QStringLiteral("Aantal kinderen alleen bij code 3 (bevallingsverlof)"));
        if (FAantalKinderen > 9)
            AddtoErrors(QStringLiteral("teveel kinderen bij bevalling"));
    } else if (c == 3) {
        AddtoErrors(QStringLiteral("Aantal kinderen verplicht bij code 3"));
    }
}

// ------------------------------------------------------------ 2020 civil status

TRL7Lijn::~TRL7Lijn() = default;

void TRL7Lijn::SetPartnerNaam(const QString& value)
{
    ZetTekst(FPartnerNaam, value);
}

void TRL7Lijn::SetPartnerVoorNaam(const QString& value)
{
    ZetTekst(FPartnerVoorNaam, value);
}

void TRL7Lijn::SetPartnerBeroep(const QString& value)
{
    ZetTekst(FPartnerBeroep, value);
}

void TRL7Lijn::InitLine()
{
    TRLLijn::InitLine();
    // This record has a single layout, so the version number does not influence which fields are
    // read or written.
    SetVersieNummer(4);
}

QString TRL7Lijn::LineType() const
{
    return QStringLiteral("2020");
}

// "0" is how the database says "none"; the file has a blank for it, so the
// checks treat it as none too.
bool TRL7Lijn::HeeftBurgerlijkeStaat() const
{
    return !IsBlanco(FBurgerlijkestaat) && FBurgerlijkestaat != QLatin1Char('0');
}

QChar TRL7Lijn::BurgerlijkeStaatInLijn() const
{
    // The stored "0" is left alone and just the line gets the empty character. After writing and
    // reading back, the member therefore no longer holds "0", but the checks treat both in the
    // same way.
    return HeeftBurgerlijkeStaat() ? FBurgerlijkestaat : QChar();
}

bool TRL7Lijn::IsBurgerlijkeStaat2() const
{
    // The layout uses this as the condition for writing the partner's disability, so the stored
    // value can remain when the civil status changes.
    return FBurgerlijkestaat == QLatin1Char('2');
}

const TLijnIndeling& TRL7Lijn::Indeling() const
{
    using L = TRL7Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Teken<&L::BurgerlijkeStaatInLijn, &L::FBurgerlijkestaat>("Burgerlijke staat"),
        Veld::Tekst<&L::FPartnerNaam>("Partner Naam", 48),
        Veld::Tekst<&L::FPartnerVoorNaam>("Partner VoorNaam", 48),
        Veld::OnbekendeDatum<&L::FGeboorteDatum, &L::FGeboortedatumOnbekend>("Partner GeboorteDatum"),
        Veld::Datum<&L::FOverlijdensDatum>("Partner OverlijdensDatum"),
        Veld::Tekst<&L::FPartnerBeroep>("Partner Beroep", 48),
        Veld::JaNee<&L::FPartnerInvalide>("Partner Invalide").GeschrevenAlleen<&L::IsBurgerlijkeStaat2>(),
        Veld::Teken<&L::FPartnerInkomen>("Partner Inkomen"),
        Veld::Getal<&L::FInvalideKinderen>("Invalide Kinderen", 2),
        Veld::Getal<&L::FInvalideAnderen>("Invalide Andere Personen", 2),
        Veld::Getal<&L::FKinderen>("Kinderen", 2),
        Veld::Getal<&L::FAnderePersonen>("Andere Personen", 2),
        Veld::Getal<&L::FZijverwant65j>("Asc/Zijverwanten >= 65j", 2),
        Veld::Getal<&L::FInvalideZijverwant65j>("Invalide Asc/Zijverwanten >= 65j", 2),
        Veld::JaNee<&L::FInvalide>("Personeelslid Invalide"),
        Veld::Opvulling(),
    });
    return indeling;
}

void TRL7Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    // Event 21005 forbids a civil status and 21004 requires one; other events may leave it out,
    // but a given value is still tested. A "0" under 21004 is reported as missing and not as
    // invalid, because it does not get past this test.
    if (HeeftBurgerlijkeStaat()) {
        if (code == PersonenTenLaste) {
            AddtoErrors(QStringLiteral("Burgerlijke staat mag slechts bij melding burgerlijke staat ingevuld zijn."));
        } else if (FBurgerlijkestaat < QLatin1Char('1') || FBurgerlijkestaat > QLatin1Char('8')) {
            AddtoErrorsFmt(QStringLiteral("Ongeldige burgerlijke staat: \"%s\"."), {QString(FBurgerlijkestaat)});
        } else if (FBurgerlijkestaat == QLatin1Char('2')) {
            // "R" was accepted until the end of November 2005.
            const QChar inkomen = FPartnerInkomen;
            // The letters must be upper case. A blank is refused as well, which makes the
            // partner's income mandatory for civil status 2 and leaves it unchecked for the
            // others.
            const bool toegelaten = inkomen == QLatin1Char('J') || inkomen == QLatin1Char('N')
                                    || inkomen == QLatin1Char('B')
                                    || (inkomen == QLatin1Char('R') && GeldigheidsDatum() < QDate(2005, 12, 1));
            if (!toegelaten)
                AddtoErrors(
                    QStringLiteral("Partner beroepsinkomen mag enkel J,N of B bevatten bij burgerlijke staat 2"));
        }
    } else if (code == MeldingBurgerlijkeStaat) {
        AddtoErrors(QStringLiteral("Burgerlijke staat is verplicht bij melding burgerlijke staat."));
    }
}

// ------------------------------------------------------------ 2040 identity

TRL9Lijn::~TRL9Lijn() = default;

void TRL9Lijn::SetNaam(const QString& value)
{
    // The setters of this type pass the old layout themselves, because the result of Indeling()
    // varies with the version and the message date. It contains the fields that are set here and
    // has the widest names: 48 positions for the family name against 44, and 30 for the other
    // names against 18.
    ZetTekst(FNaam, value, OudeIndeling());
}

void TRL9Lijn::SetVoornaam(const QString& value)
{
    ZetTekst(FVoornaam, value, OudeIndeling());
}

void TRL9Lijn::SetAndereVoornaam(const QString& value)
{
    ZetTekst(FAndereVoornaam, value, OudeIndeling());
}

void TRL9Lijn::SetStraat(const QString& value)
{
    ZetTekst(FStraat, value, OudeIndeling());
}

void TRL9Lijn::SetNummer(const QString& value)
{
    ZetTekst(FNummer, value, OudeIndeling());
}

void TRL9Lijn::SetBus(const QString& value)
{
    ZetTekst(FBus, value, OudeIndeling());
}

void TRL9Lijn::SetPostcode(const QString& value)
{
    ZetTekst(FPostcode, value, OudeIndeling());
}

void TRL9Lijn::SetRijksRegisterNummer(const QString& value)
{
    ZetTekst(FRijksRegisterNummer, value, OudeIndeling());
}

void TRL9Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(5);
}

QString TRL9Lijn::LineType() const
{
    return QStringLiteral("2040");
}

bool TRL9Lijn::OudeNaamLengte() const
{
    // Version 5 only exists in the later layout.
    return VersieNummer() != 5 && GeldigheidsDatum() < NieuweNaamLengte();
}

QChar TRL9Lijn::GeslachtInLijn() const
{
    // The line gets a capital even if a small letter was stored. Check converts in the same way,
    // so "m" is accepted and written as "M".
    return FGeslacht.toUpper();
}

const TLijnIndeling& TRL9Lijn::OudeIndeling()
{
    using L = TRL9Lijn;
    // This layout has no fields for the dates in and out of service; values set for those do not
    // reach the line while it applies.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Teken<&L::GeslachtInLijn, &L::FGeslacht>("Geslacht"),
        Veld::Datum<&L::FGeboortedatum>("Geboortedatum"),
        Veld::Tekst<&L::FNaam>("Familienaam", 48),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::Tekst<&L::FAndereVoornaam>("Andere namen", 30),
        Veld::Tekst<&L::FStraat>("Straatnaam", 32),
        Veld::Tekst<&L::FNummer>("Huisnummer", 5),
        Veld::Tekst<&L::FBus>("Busnummer", 4),
        Veld::Tekst<&L::FPostcode>("Postcode", 6),
        Veld::Getal<&L::FRekeningNummer>("Rekeningnummer", 12),
        Veld::Tekst<&L::FRijksRegisterNummer>("Rijksregisternummer", 11),
        Veld::Getal<&L::FNationaliteit>("Nationaliteit", 5),
        Veld::Opvulling(),
    });
    return indeling;
}

// From 2003 the family name and other names are shorter; version 5 has no
// account number.
const TLijnIndeling& TRL9Lijn::Indeling() const
{
    using L = TRL9Lijn;
    // The part that the two later layouts share. They separate after the postcode, so a change
    // here affects both of them but not the old layout, which has its own complete list.
    static const TLijnIndeling begin = Kop().Plus({
        Veld::Teken<&L::GeslachtInLijn, &L::FGeslacht>("Geslacht"),
        Veld::Datum<&L::FGeboortedatum>("Geboortedatum"),
        Veld::Tekst<&L::FNaam>("Familienaam", 44),
        Veld::Tekst<&L::FVoornaam>("Voornaam", 30),
        Veld::Tekst<&L::FAndereVoornaam>("Andere namen", 18),
        Veld::Tekst<&L::FStraat>("Straatnaam", 32),
        Veld::Tekst<&L::FNummer>("Huisnummer", 5),
        Veld::Tekst<&L::FBus>("Busnummer", 4),
        Veld::Tekst<&L::FPostcode>("Postcode", 6),
    });
    static const TLijnIndeling nieuw = begin.Plus({
        Veld::Getal<&L::FRekeningNummer>("Rekeningnummer", 12),
        Veld::Tekst<&L::FRijksRegisterNummer>("Rijksregisternummer", 11),
        Veld::Getal<&L::FNationaliteit>("Nationaliteit", 5),
        Veld::Datum<&L::FDatumIndienst>("Datum in dienst"),
        Veld::Datum<&L::FDatumUitDienst>("Datum uit dienst"),
    });
    // Without the account number the national register number follows directly after the postcode.
    // Reading a version 5 line with the other table would therefore shift the fields from this
    // point on.
    static const TLijnIndeling versie5 = begin.Plus({
        Veld::Tekst<&L::FRijksRegisterNummer>("Rijksregisternummer", 11),
        Veld::Getal<&L::FNationaliteit>("Nationaliteit", 5),
        Veld::Datum<&L::FDatumIndienst>("Datum in dienst"),
        Veld::Datum<&L::FDatumUitDienst>("Datum uit dienst"),
        Veld::Opvulling(),
    });
    if (VersieNummer() == 5)
        return versie5;
    return OudeNaamLengte() ? OudeIndeling() : nieuw;
}

void TRL9Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    // A message of this type holds a single line, so a sequence number other than 1 means that
    // there are more or that the numbering is wrong.
    if (VolgNummer() != 1)
        AddtoErrors(QStringLiteral("RL9 bericht mag slechts 1 lijn bevatten"));

    // A change of account may carry nothing else about the person. The two dates share one text,
    // so the same message appears twice when both are filled in.
    if (code == WijzigingRekeningnummer) {
        const QString geenDatum = QStringLiteral("Geen datum in dienst toegestaan bij melding bankrekeningwijziging");
        if (IsDatum(FDatumIndienst))
            AddtoErrors(geenDatum);
        if (IsDatum(FDatumUitDienst))
            AddtoErrors(geenDatum);
        // Called once for each field, so that the user sees all superfluous values together and
        // not one at a time. A nationality of 0 or less counts as empty.
        const auto nietInvullen = [this](bool ingevuld, const char* naam) {
            if (ingevuld)
                AddtoErrorsFmt(QStringLiteral("%s mag niet ingevuld bij melding wijziging bankrekeningnummer"),
                               {QString::fromLatin1(naam)});
        };
        nietInvullen(!IsBlanco(FGeslacht), "geslacht");
        nietInvullen(IsDatum(FGeboortedatum), "geboortedatum");
        nietInvullen(!FNaam.isEmpty(), "naam");
        nietInvullen(!FVoornaam.isEmpty(), "Voornaam");
        nietInvullen(!FAndereVoornaam.isEmpty(), "Andere voornaam");
        nietInvullen(!FRijksRegisterNummer.isEmpty(), "Rijksregisternummer");
        nietInvullen(FNationaliteit > 0, "Nationaliteit");
        nietInvullen(!FPostcode.isEmpty(), "postcode");
        nietInvullen(!FStraat.isEmpty(), "straat");
        nietInvullen(!FNummer.isEmpty(), "Huisnummer");
        nietInvullen(!FBus.isEmpty(), "Busnummer");
    }

    if (code == AanvraagImmatriculatie) {
        const QChar geslacht = FGeslacht.toUpper();
        if (geslacht != QLatin1Char('M') && geslacht != QLatin1Char('V'))
            AddtoErrorsFmt(QStringLiteral("Geslacht \"%s\" is geen geldige waarde"), {Tekst(FGeslacht)});
        if (!IsDatum(FGeboortedatum))
            AddtoErrors(QStringLiteral("Geboortedatum verplicht bij aanvraag immatriculatie"));
        if (FNaam.isEmpty())
            AddtoErrors(QStringLiteral("Familienaam verplicht bij aanvraag immatriculatie"));
        if (FVoornaam.isEmpty())
            AddtoErrors(QStringLiteral("Voornaam verplicht bij aanvraag immatriculatie"));
        if (FRijksRegisterNummer.isEmpty())
            AddtoErrors(QStringLiteral("Rijksregisternummer verplicht bij aanvraag immatriculatie"));
        // The code is looked up only when it is at least 1, so a missing code gives one message
        // and not two. Without a shipment there is nothing to ask and the lookup is skipped.
        if (FNationaliteit < 1) {
            AddtoErrors(QStringLiteral("Nationaliteitscode is verplicht bij aanvraag immatriculatie"));
        } else if (const TRLZending* zending = RLZending(); zending && !zending->CheckNationaliteit(FNationaliteit)) {
            AddtoErrorsFmt(QStringLiteral("Onbestaande nationaliteitscode: %d"), {FNationaliteit});
        }
        // Comparing the two outcomes refuses exactly the mixed cases: a street without a postcode,
        // or a postcode without a street.
        if (FPostcode.isEmpty() != FStraat.isEmpty())
            AddtoErrors(QStringLiteral("Straatnaam en postcode moeten samen ingevuld zijn of samen leeg zijn."));
        // An empty number has already been reported above, so the control is limited to a filled
        // one.
        if (!FRijksRegisterNummer.isEmpty()) {
            // The number is compared with the date of birth and the sex. A date that is not filled
            // in, including the day-0 date, is passed as a null date, and a blank sex as empty
            // text. A failed control gives a warning, not an error.
            const TInszresult result = TINSZ::ControleINSZNummer(
                FRijksRegisterNummer, IsDatum(FGeboortedatum) ? FGeboortedatum : QDate(), Tekst(FGeslacht.toUpper()).trimmed(),
                FGeboortedatumOnbekend);
            if (!result.Foutcode.isEmpty())
                AddtoWarningsFmt(QStringLiteral("Foutief rijksregisternummer : \"%s\" ?"), {result.Foutcode});
        }
    }

    // Applies to each event and not just to a change of account. It stops at version 4 because the
    // version 5 layout has no field for the number.
    if (FRekeningNummer == 0 && VersieNummer() <= 4)
        AddtoErrors(QStringLiteral("Rekeningnummer is verplicht"));
}

// ------------------------------------------------------------ 2071 benefit in kind

TRL17Lijn::~TRL17Lijn() = default;

void TRL17Lijn::SetTypeVaa(const QString& value)
{
    ZetTekst(FTypeVaa, value);
}

void TRL17Lijn::SetTypeGebruik(const QString& value)
{
    ZetTekst(FTypeGebruik, value);
}

void TRL17Lijn::SetNummerplaat(const QString& value)
{
    ZetTekst(FNummerplaat, value);
}

void TRL17Lijn::InitLine()
{
    TRLLijn::InitLine();
    // Check insists on this same version, so a new version has to be changed in both places.
    SetVersieNummer(1);
}

QString TRL17Lijn::LineType() const
{
    return QStringLiteral("2071");
}

const TLijnIndeling& TRL17Lijn::Indeling() const
{
    using L = TRL17Lijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FTypeVaa>("Type VAA", 4),
        Veld::Decimaal<&L::FBedragVaa>("Bedrag VAA", 9, 2),
        Veld::Datum<&L::FEindDatum>("Einddatum"),
        Veld::Getal<&L::FAto>("Administratieve toestand", 1),
        Veld::JaNee<&L::FAanduidingOnderzoeker>("Aanduiding onderzoeker"),
        Veld::Teken<&L::FPriveGebruikTebetalen>("Privégebruik te betalen"),
        Veld::Decimaal<&L::FEigenBijdrage>("Eigen bijdrage", 9, 2),
        Veld::Tekst<&L::FTypeGebruik>("Type gebruik", 2),
        Veld::Decimaal<&L::FSolidariteisbijdrage>("Solidariteitsbijdrage", 9, 2),
        Veld::Tekst<&L::FNummerplaat>("Nummerplaat", 10),
        Veld::Opvulling("Spaces"),
    });
    return indeling;
}

void TRL17Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
    // The type is stored as text and compared as a number, so "06" and "6" both mean 6. Unreadable
    // text becomes -1; it is reported as an unknown type and then follows the branches for lines
    // without a special type.
    int t = -1;
    if (!TextToInt(FTypeVaa, t))
        t = -1;
    if (t < 1 || t > 10)
        AddtoErrors(QStringLiteral("Type voordeel niet in toegelaten waardes"));
    // The comparisons stay in fixed-point values, so the limits below are exact: an own
    // contribution of 60 passes for type 1 and 60.01 does not.
    const Currency nul(0);

    // A zero or negative amount counts as not filled in, so an unset -1 is refused for types 6 and
    // 9 and accepted for the others.
    if (t == 6 || t == 9) {
        if (FBedragVaa <= nul)
            AddtoErrors(QStringLiteral("Bedrag moet ingevuld zijn bij types 6 en 9"));
    } else if (FBedragVaa > nul) {
        AddtoErrors(QStringLiteral("Bedrag mag enkel ingevuld zijn bij types 6 en 9"));
    }
    // An end date is the last of its month when the next day is a first. 28 February 2023 passes,
    // but 28 February 2024 is followed by the 29th and is refused. A null date has day 0 and is
    // refused too.
    if (t >= 1 && t <= 5 && FEindDatum.addDays(1).day() != 1)
        AddtoErrors(QStringLiteral("Voor types 1 t.e.m. 5 moet de einddatum de laatste dag van de maand zijn."));
    if (!In(FAto, {1, 2, 3, 4, 8, 9}))
        AddtoErrorsFmt(QStringLiteral("Administratieve toestand bevat een verkeerde waarde (%d)"), {FAto});
    if (In(t, {1, 4, 10})) {
        // The comparison is made on character codes, which is why the list holds plain characters.
        // Small letters and a blank are refused for these types, while other types require a
        // blank.
        if (!In(FPriveGebruikTebetalen.unicode(), {'N', 'W', 'S'}))
            AddtoErrors(QStringLiteral("Voor types 1, 4 en 10 moet privegebruik te betalen N,W of S zijn"));
    } else if (!IsBlanco(FPriveGebruikTebetalen)) {
        AddtoErrors(QStringLiteral("Privegebruik te betalen mag enkel ingevuld zijn bij types 1, 4 en 10"));
    }
    if ((t == 7 || t == 8) && FEigenBijdrage > nul)
        AddtoErrors(QStringLiteral("Eigen bijdrage mag niet ingevuld worden bij types 7 en 8"));

    // The flat rates of the department for each type of device.
    if (t == 1 && FEigenBijdrage > Currency(60))
        AddtoErrorsFmt(QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait internet %d"), {60});
    else if (t == 2 && FEigenBijdrage > Currency(72))
        AddtoErrorsFmt(QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait PC - laptop %d"), {72});
    else if ((t == 3 || t == 5) && FEigenBijdrage > Currency(36))
        AddtoErrorsFmt(QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait Smartphone, gsm, tablet %d"),
                       {36});
    else if (t == 4 && FEigenBijdrage > Currency(48))
        AddtoErrorsFmt(QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait telefoon abonnement %d"), {48});

    if (t == 9) {
        int gebruik = 0;
        // The number is looked at only after the text was read successfully. "02" and "2" are both
        // accepted as use 2, and empty text is refused.
        if (!TextToInt(FTypeGebruik, gebruik) || !In(gebruik, {1, 2, 3}))
            AddtoErrors(QStringLiteral("Type gebruik moet 1, 2 of 3 zijn bij type voordeel 9"));
        if (FSolidariteisbijdrage <= nul)
            AddtoErrors(QStringLiteral("Solidariteitsbijdrage moet ingevuld zijn bij type voordeel 9"));
        if (FNummerplaat.isEmpty())
            AddtoErrors(QStringLiteral("Nummerplaat moet ingevuld zijn bij type voordeel 9"));
    } else {
        // For the other types the text must be exactly "00". It is compared as text and not as a
        // number, so an empty value or a single "0" is reported as well.
        if (FTypeGebruik != QLatin1String("00"))
            AddtoErrors(QStringLiteral("Type gebruik mag enkel ingevuld zijn bij voordeel type 9"));
        if (FSolidariteisbijdrage > nul)
            AddtoErrors(QStringLiteral("Solidariteisbijdrage mag enkel ingevuld zijn bij voordeel type 9"));
        if (!FNummerplaat.isEmpty())
            AddtoErrors(QStringLiteral("Nummerplaat mag enkel ingevuld zijn bij voordeel type 9"));
    }
}
