/*
 * Reads, lays out and checks the four records of a course count in social promotion education: the
 * organised unit (0140), the participant (0141), the enrolment (0142) and the certificate (0143).
 * Lines are judged against each other by position: course lines look for the unit at a fixed place
 * in the message, an enrolment looks for its participant just before it, and a certificate for its
 * enrolment just before it. Where such a line, the message or the shipment is absent, the
 * comparisons that need it are skipped. The school year, the record version and some dates choose
 * between older and newer rules. Findings are collected as errors or, for some participant data,
 * as warnings.
 */
#include "Bericht0140.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"
#include "Zerozutekst.h"

#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <initializer_list>

namespace {

using Zerozutekst::IsIn;

// Both bounds belong to the range: 1 and 7 both lie in 1 to 7.
bool IsTussen(int value, int laagste, int hoogste)
{
    return value >= laagste && value <= hoogste;
}

// Both end dates count as inside. Qt sorts an invalid date before all valid ones, so an unfilled
// date falls outside the period and is reported by the callers.
bool IsTussen(const QDate& d, const QDate& van, const QDate& tot)
{
    return d >= van && d <= tot;
}

QString HSCode(THoofdStructuur hs)
{
    return Admtypes::HSToString(hs);
}

// A character of a line in a message text: a blank for code 0.
QString Teken(QChar c)
{
    return c.isNull() ? QStringLiteral(" ") : QString(c);
}

bool HeeftKommaOfPunt(const QString& tekst)
{
    return tekst.contains(QLatin1Char(',')) || tekst.contains(QLatin1Char('.'));
}

// Stand for "no national number": the department fills in its own.
constexpr qint64 GeenRijksregisterNummer = 99999999998LL;
constexpr qint64 OnbekendRijksregisterNummer = 99999999999LL;

// From this begin date the forms of organisation 5 and 6 replace 4.
const QDate NieuweOrganisatieVormen(2009, 9, 1);

int PartnerIndex(int index)
{
    // Partner numbers run from 1 to 5 and array positions from 0 to 4. The raise leaves the
    // method, so the accessors never index outside their arrays.
    if (index < 1 || index > TIngEenheidLijn::AantalPartners)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: partner %d bestaat niet (1 tot 5)"), {index});
    return index - 1;
}

// The birth date of a participant's identification line (0211 or 0141).
QDate GeboortedatumVan(const TTellingLijn* lijn)
{
    // The two identification classes are tried in turn. A null line fails both casts and ends in
    // an invalid date, which callers have to test with isValid before calculating an age.
    if (const auto* id = dynamic_cast<const TIdentificatieLijn*>(lijn))
        return id->Geboortedatum();
    if (const auto* osp = dynamic_cast<const TOSPIdentificatieLijn*>(lijn))
        return osp->Geboortedatum();
    return QDate();
}

} // namespace

namespace Tellinglijnen {

TZendingLijnClass Record0140()
{
    return LijnClass<TOSPIngEenheidLijn>();
}

TZendingLijnClass Record0141()
{
    return LijnClass<TOSPIdentificatieLijn>();
}

TZendingLijnClass Record0142()
{
    return LijnClass<TOSPInschrijvingsLijn>();
}

TZendingLijnClass Record0143()
{
    return LijnClass<TOSPStudiebewijsLijn>();
}

} // namespace Tellinglijnen

// ------------------------------------------------------------ TIngEenheidLijn

TIngEenheidLijn::~TIngEenheidLijn() = default;

int TIngEenheidLijn::SoortPartner(int index) const
{
    return FSoortPartners[size_t(PartnerIndex(index))];
}

void TIngEenheidLijn::SetSoortPartner(int index, int value)
{
    FSoortPartners[size_t(PartnerIndex(index))] = value;
}

int TIngEenheidLijn::Partner(int index) const
{
    return FPartners[size_t(PartnerIndex(index))];
}

void TIngEenheidLijn::SetPartner(int index, int value)
{
    FPartners[size_t(PartnerIndex(index))] = value;
}

int TIngEenheidLijn::VersieVoorSchooljaar(int schooljaar)
{
    // School year 2006 gives version 1 and 2007 gives version 2. Check compares the version read
    // from the line with this outcome.
    return schooljaar >= 2007 ? 2 : 1;
}

QString TIngEenheidLijn::LineType() const
{
    return QStringLiteral("0140");
}

int TIngEenheidLijn::ContractOfFinancieringsbron() const
{
    // The two versions use this value for different things, a contract kind or a funding source.
    // The layout gets its value through this method, so the version has to be known before the
    // value is asked for.
    return VersieNummer() == 1 ? FNormaalContract : FFinancieringsbron;
}

const TLijnIndeling& TIngEenheidLijn::Indeling() const
{
    using L = TIngEenheidLijn;
    // Built once and shared by all lines of this class, in record order. The funding entry is read
    // through a method but stored straight into the funding source, since this layout is the one
    // for lines that are not version 1.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::Getal<&L::FLesplaats>("Lesplaats", 3),
            Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
            Veld::Getal<&L::FEenheid>("Module", 6),
            Veld::Tekst<&L::FCursusCode>("Cursuscode", 10),
            Veld::Getal<&L::FLineairModulair>("Lineair/Modulair", 2),
            Veld::Getal<&L::ContractOfFinancieringsbron, &L::FFinancieringsbron>("Decretaal/Contract", 2),
            Veld::Getal<&L::FAantalLestijden>("Aantal lestijden", 5),
            Veld::Datum<&L::FBegindatum>("Begindatum"),
            Veld::Datum<&L::FEinddatum>("Einddatum"),
            Veld::Datum<&L::FRegistratiemoment>("Registratiemoment"),
            Veld::Getal<&L::FOrganisatieVorm>("Contact/afstands", 2),
            Veld::Getal<&L::FAantalContactUren>("Aantal contactlestijden", 5),
            Veld::Getal<&L::FIndicatieLesmoment>("Indicatie lesmoment", 2),
            Veld::Getal<&L::FSamenwerkingsverband>("Samenwerkingsverband", 2),
        })
        .Plus(Veld::Reeks(AantalPartners, [](int i) {
            // Each of the five partners takes 2 + 6 = 8 characters, its kind followed by its
            // number, although the two are kept in separate arrays.
            return std::vector<TVeld>{
                Veld::Getal<&L::FSoortPartners>("Soort partner %1", 2).Element(i).Genummerd(i + 1),
                Veld::Getal<&L::FPartners>("Partner %1", 6).Element(i).Genummerd(i + 1),
            };
        }))
        .Plus({
            Veld::Getal<&L::FAantalNietVermeldePartners>("Niet vermelde partners", 2),
            Veld::Blanco("Blanco's"),
        });
    return indeling;
}

void TIngEenheidLijn::SetLine(const QString& line)
{
    // The layout of version 1, only ever read.
    using L = TIngEenheidLijn;
    static const TLijnIndeling versie1 = Kop().Plus(Veld::TCursusEenheid::Velden<L>("Decretaal/Contract"));
    // The head is read first because it holds the version number that selects the layout for the
    // rest. The second read starts at the field after the head, so the head is not read twice.
    Kop().Lees(*this, line);
    (VersieNummer() == 1 ? versie1 : Indeling()).Lees(*this, line, Kop().Aantal() + 1);
}

void TIngEenheidLijn::Check()
{
    TExtraInfoLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const THoofdStructuur hs = HoofdStructuur();

    // A line outside a message takes its school year from its own registration date.
    const int schooljaar = bericht ? bericht->HuidigSchooljaar() : Dbchecks::GetSchooljaarFrom(FRegistratiemoment);
    CheckVersieNummer(VersieVoorSchooljaar(schooljaar));

    if (!Admtypes::HSSocialePromotie.contains(hs))
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 317 en 417 toegelaten"));
    if (bericht && hs != bericht->HoofdStructuur())
        AddtoErrorsFmt(QStringLiteral("Hoofdstructuur (%s) verschillend van bericht hoofdstructuur (%s)"),
                       {HSCode(hs), HSCode(bericht->HoofdStructuur())});

    // The shipment is asked to which main structure the administrative group belongs. The message
    // pads the group to six digits: 123 is shown as 000123.
    if (const TZerozuZending* zending = ZerozuZending()) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FAdmGroep, info);
        if (info.hoofdstr != hs)
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %.6d komt niet voor in hoofdstructuur %s"),
                           {FAdmGroep, HSCode(hs)});
    }
    if (bericht && !Admtypes::HSSocialePromotie.contains(bericht->HoofdStructuur()))
        AddtoErrors(QStringLiteral("Administratieve groep is niet toegelaten in Onderwijs voor Sociale Promotie"));

    // 1 stands for linear and 2 for modular. A linear course has no units, so its unit must hold
    // the constant for none.
    if (FLineairModulair == 1 && FEenheid != GeenEenheid)
        AddtoErrors(QStringLiteral("Lineair stelsel mag geen eenheid hebben"));
    if (FLineairModulair != 1 && FLineairModulair != 2)
        OngeldigeWaarde(QStringLiteral("Lineair/Modulair"), FLineairModulair);

    // The allowed values of the two versions do not overlap, so a contract kind of 1 or 2 is
    // refused as a funding source and the other way round.
    if (VersieNummer() == 1) {
        if (FNormaalContract != 1 && FNormaalContract != 2)
            OngeldigeWaarde(QStringLiteral("Normaal/Contract"), FNormaalContract);
    } else if (!IsIn(FFinancieringsbron, {3, 4, 5})) {
        OngeldigeWaarde(QStringLiteral("Financieringsbron"), FFinancieringsbron);
    }

    if (FEinddatum < FBegindatum)
        AddtoErrors(QStringLiteral("Begindatum moet voor einddatum liggen"));
    if (FRegistratiemoment < FBegindatum)
        AddtoErrors(QStringLiteral("Registratiemoment moet na de begindatum vallen"));

    // The period rules below count from the year of the message's validity date and cannot be
    // applied without it.
    if (!bericht || !bericht->GeldigheidsDatum().isValid())
        return;
    const int y = bericht->GeldigheidsDatum().year();
    if (VersieNummer() == 1)
        CheckPeriodesVersie1(y);
    else
        CheckVersie2(y);
}

void TIngEenheidLijn::CheckPeriodesVersie1(int y)
{
    // The spring term of the count's year, or the school year from
    // September on, each with its own latest date.
    const auto inPeriode = [y](const QDate& d, const QDate& laatste) {
        // With y = 2006 a date passes from 1 February to 30 June 2006, or from 1 September 2006 up
        // to the given latest date. January, July and August of 2006 fall outside both parts.
        return IsTussen(d, QDate(y, 2, 1), QDate(y, 6, 30)) || IsTussen(d, QDate(y, 9, 1), laatste);
    };
    // The three dates share the spring part and differ only in how far they may run into the next
    // year: a begin date to 31 January, an end date to 30 June and a registration date to 30
    // April.
    if (!inPeriode(FBegindatum, QDate(y + 1, 1, 31)))
        AddtoErrors(QStringLiteral("Begindatum ligt buiten de referteperiode"));
    if (!inPeriode(FEinddatum, QDate(y + 1, 6, 30)))
        AddtoErrors(QStringLiteral("Einddatum ligt buiten de toegelaten periode"));
    if (!inPeriode(FRegistratiemoment, QDate(y + 1, 4, 30)))
        AddtoErrors(QStringLiteral("Het registratiemoment ligt buiten de toegelaten periode"));
}

void TIngEenheidLijn::CheckVersie2(int y)
{
    // For a count in 2008 this is 1 April 2008 to 31 March 2009. Unlike version 1, the begin and
    // end dates are not held to a period.
    if (!IsTussen(FRegistratiemoment, QDate(y, 4, 1), QDate(y + 1, 3, 31)))
        AddtoErrors(QStringLiteral("Het registratiemoment ligt buiten de referte periode"));

    CheckContactLestijden();

    if (!IsTussen(FIndicatieLesmoment, 1, 7))
        OngeldigeWaarde(QStringLiteral("Indicatie lesmoment"), FIndicatieLesmoment);
    if (FSamenwerkingsverband != 1 && FSamenwerkingsverband != 2)
        OngeldigeWaarde(QStringLiteral("Samenwerkingsverband"), FSamenwerkingsverband);
    for (int n = 1; n <= AantalPartners; ++n) {
        // Only the upper bound is tested, so 0 or a negative kind raises nothing.
        if (SoortPartner(n) > 12)
            OngeldigeWaarde(Sysutils::Format(QStringLiteral("Soort Partner %d"), {n}), SoortPartner(n));
    }
}

void TIngEenheidLijn::CheckContactLestijden()
{
    const QString verplicht = QStringLiteral("Aantal contactlestijden is verplicht");
    const QString verboden = QStringLiteral("Aantal contactlestijden mag niet ingevuld zijn");
    const QString kleiner = QStringLiteral("Aantal contactlestijden moet kleiner zijn dan aantal lestijden");
    const bool ingevuld = FAantalContactUren > 0;

    // The begin date of the course chooses the rules, not the school year: a course that starts on
    // 31 August 2009 still falls under the older ones below.
    if (FBegindatum >= NieuweOrganisatieVormen) {
        if (!IsIn(FOrganisatieVorm, {1, 2, 3, 5, 6}))
            OngeldigeWaarde(QStringLiteral("OrganisatieVorm"), FOrganisatieVorm);
        // Forms 1 and 3 require contact hours and form 2 forbids them; for forms 5 and 6 they may
        // be given or left out.
        if ((FOrganisatieVorm == 1 || FOrganisatieVorm == 3) && !ingevuld)
            AddtoErrors(verplicht);
        if (FOrganisatieVorm == 2 && ingevuld)
            AddtoErrors(verboden);
        if (FOrganisatieVorm == 3 && FAantalContactUren > FAantalLestijden)
            AddtoErrors(kleiner);
        // Form 1 is contact teaching throughout: with 40 lesson hours, 40 contact hours pass and
        // 30 do not.
        if (FOrganisatieVorm == 1 && FAantalContactUren != FAantalLestijden)
            AddtoErrors(QStringLiteral("Aantal contactlestijden moet gelijk zijn aan aantal lestijden"));
        // The older rules must not run as well: they forbid contact hours for form 1, which the
        // newer rules require.
        return;
    }

    if (!IsTussen(FOrganisatieVorm, 1, 4))
        OngeldigeWaarde(QStringLiteral("OrganisatieVorm"), FOrganisatieVorm);
    // Under the older rules forms 3 and 4 require contact hours, and every other form forbids
    // them.
    if (FOrganisatieVorm == 3 || FOrganisatieVorm == 4) {
        if (!ingevuld)
            AddtoErrors(verplicht);
    } else if (ingevuld) {
        AddtoErrors(verboden);
    }
    // Applies to every form of the older rules and is strict: of 40 lesson hours, 39 contact hours
    // pass and 40 do not.
    if (FAantalContactUren >= FAantalLestijden)
        AddtoErrors(kleiner);
}

// ------------------------------------------------------------ TOSPIngEenheidLijn

TOSPIngEenheidLijn::~TOSPIngEenheidLijn() = default;

void TOSPIngEenheidLijn::SetLine(const QString& line)
{
    TIngEenheidLijn::SetLine(line);
    CheckTrailer(line, Indeling().Breedte(Indeling().Aantal()));
}

// ------------------------------------------------------------ TOSPIdentificatieLijn

TOSPIdentificatieLijn::~TOSPIdentificatieLijn() = default;

bool TOSPIdentificatieLijn::Schooljaar2004() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    // True for every school year before 2005, not for 2004 alone. Without a message it is false,
    // and the ban on commas and full stops in names is then not applied.
    return bericht && bericht->HuidigSchooljaar() < 2005;
}

QString TOSPIdentificatieLijn::LineType() const
{
    return QStringLiteral("0141");
}

// The head without the nine-digit register number of the base. A day or
// month of 0 in the birth date: only the year is known.
const TLijnIndeling& TOSPIdentificatieLijn::Indeling() const
{
    using L = TOSPIdentificatieLijn;
    static const TLijnIndeling indeling = KopZonderStamboek().Plus(Veld::TCursistIdentiteit::Velden<L>());
    return indeling;
}

void TOSPIdentificatieLijn::Check()
{
    TTellingLijn::Check();
    CheckVersieNummer(1);
    const TZerozuBericht* bericht = ZerozuBericht();

    if (bericht && HoofdStructuur() != bericht->HoofdStructuur())
        AddtoErrorsFmt(QStringLiteral("Hoofdstructuur (%s) verschillend van bericht hoofdstructuur (%s)"),
                       {HSCode(HoofdStructuur()), HSCode(bericht->HoofdStructuur())});

    // The department replaces a missing number itself; its findings on a
    // given one never block the shipment.
    if (FIdentificatieNummer > 0) {
        if (FIdentificatieNummer != GeenRijksregisterNummer && FIdentificatieNummer != OnbekendRijksregisterNummer) {
            // The number is kept as an integer and loses its leading zeros, so it is padded back
            // to eleven digits: 1234567890 becomes "01234567890".
            const QString nummer = QStringLiteral("%1").arg(FIdentificatieNummer, 11, 10, QLatin1Char('0'));
            // The birth date, the sex and the mark that the birth date is uncertain go along, so
            // that the number can be compared with them.
            const TInszresult result =
                TINSZ::ControleINSZNummer(nummer, FGeboortedatum, Teken(FGeslacht), FGeboorteDatumOnbekend);
            // A code that is empty after trimming means there is no finding.
            const QString fout = result.Foutcode.trimmed();
            if (!fout.isEmpty())
                AddtoWarnings(fout);
        }
    } else {
        AddtoWarnings(QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)"));
    }

    CheckNamen();
    CheckAdres();

    if (FNationaliteit <= 0)
        AddtoErrors(QStringLiteral("Nationaliteitscode is niet ingevuld"));

    CheckGeboortedatum();

    // Only the capitals are accepted. A character that was never set is shown as a blank in the
    // message.
    if (FGeslacht != QLatin1Char('M') && FGeslacht != QLatin1Char('V'))
        AddtoErrors(QStringLiteral("Ongeldig geslacht: ") + Teken(FGeslacht));
}

void TOSPIdentificatieLijn::CheckNamen()
{
    const bool voor2005 = Schooljaar2004();
    const QString onbekend = QStringLiteral("ONBEKEND");

    // The tests form a chain, so a family name gets at most one message. The exact word "ONBEKEND"
    // is accepted with a warning, whereas an empty name is an error.
    if (FFamilieNaam.isEmpty())
        AddtoErrors(QStringLiteral("Familienaam is niet ingevuld"));
    else if (FFamilieNaam == onbekend)
        AddtoWarnings(QStringLiteral("Familienaam is niet gekend"));
    else if (voor2005 && HeeftKommaOfPunt(FFamilieNaam))
        AddtoErrors(QStringLiteral("Famillienaam mag geen komma's of punten bevatten"));

    if (FVoorNaam.isEmpty()) {
        AddtoErrors(QStringLiteral("Voornaam is niet ingevuld"));
    } else if (FVoorNaam == onbekend) {
        AddtoWarnings(QStringLiteral("Voornaam is niet gekend"));
    } else {
        // These two tests are independent, so before 2005 a first name such as "Jan, Piet" gets
        // both messages. The ban on spaces applies in every year and to first names only.
        if (FVoorNaam.contains(QLatin1Char(' ')))
            AddtoErrors(QStringLiteral("Voornaam mag geen spatie bevatten"));
        if (voor2005 && HeeftKommaOfPunt(FVoorNaam))
            AddtoErrors(QStringLiteral("Voornaam mag geen komma's of punten bevatten"));
    }
}

void TOSPIdentificatieLijn::CheckAdres()
{
    // The country code decides what is asked of the postcode: for 111, 113 and 134 that it is
    // filled in, for 129 a length of 4, for 150 a length of 4 or 6, and for 999 nothing.
    switch (FLand) {
    case 111:
    case 113:
    case 134:
        if (FPostcode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode mag niet leeg zijn"));
        break;
    case 129:
        if (FPostcode.size() != 4)
            AddtoErrors(QStringLiteral("Foutieve lengte Nederlandse postcode (geen letters toegelaten)"));
        break;
    case 150:
        if (FPostcode.size() != 4 && FPostcode.size() != 6)
            AddtoErrors(QStringLiteral("Foutieve lengte Belgische postcode"));
        break;
    case 999:
        break;
    // -1 means that no address was found, which gets a message of its own and not the one for an
    // invalid country code.
    case -1:
        AddtoErrors(QStringLiteral("Geen officieel adres gevonden"));
        break;
    default:
        // The code is shown with five digits: 42 appears as 00042.
        AddtoErrorsFmt(QStringLiteral("Ongeldige landcode: %5.5d"), {FLand});
        break;
    }
}

void TOSPIdentificatieLijn::CheckGeboortedatum()
{
    if (!FGeboortedatum.isValid()) {
        AddtoErrors(QStringLiteral("Geboortedatum is verplicht"));
        // The range test below would report an invalid date a second time.
        return;
    }
    const TZerozuBericht* bericht = ZerozuBericht();
    if (!bericht)
        return;
    // The participant must turn 12 no later than the calendar year in which the school year
    // starts. For school year 2008 the latest birth date is 31 December 1996, and 1 January 1997
    // is refused.
    const QDate laatste(bericht->HuidigSchooljaar() - 12, 12, 31);
    if (!IsTussen(FGeboortedatum, QDate(1900, 1, 1), laatste))
        AddtoErrorsFmt(QStringLiteral("Ongeldige geboortedatum: %s"),
                       {FGeboortedatum.toString(QStringLiteral("dd/MM/yyyy"))});
}

// ------------------------------------------------------------ TCursistBasisLijn

TCursistBasisLijn::~TCursistBasisLijn() = default;

TIngEenheidLijn* TCursistBasisLijn::Eenheidslijn() const
{
    const TBericht* bericht = Bericht();
    // The unit is expected at index 1, the second line of the message, so at least two lines are
    // needed. Another kind of line at that place gives null through the cast.
    if (!bericht || bericht->GetLineCount() < 2)
        return nullptr;
    return dynamic_cast<TIngEenheidLijn*>(bericht->GetLine(1));
}

int TCursistBasisLijn::Opleiding(bool& bekend) const
{
    // The flag tells a group whose main structure is unknown from a real answer, since the
    // returned number is 0 when there is no shipment or the group is unknown. Callers that ignore
    // the flag compare with that 0.
    bekend = false;
    const TZerozuZending* zending = ZerozuZending();
    if (!zending)
        return 0;
    TAdmgroepInfo info;
    zending->GetAdmGroepInfo(FAdmGroep, info);
    bekend = info.hoofdstr != hsOnbekend;
    return bekend ? info.ospopleiding : 0;
}

// Positions 22-30 hold the course part here, not the register number.
const TLijnIndeling& TCursistBasisLijn::Basis()
{
    using L = TCursistBasisLijn;
    // The enrolment and certificate records both append their own fields to this common part, so a
    // change in a width here shifts the fields of both.
    static const TLijnIndeling basis = KopZonderStamboek().Plus({
        Veld::Getal<&L::FVestigingsplaats>("Vestigingsplaats", 3),
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Getal<&L::FEenheid>("Eenheid", 6),
        Veld::Tekst<&L::FCursusCode>("Cursuscode", 10),
        Veld::Getal<&L::StamboekNummer, &L::SetStamboekNummer>("Stamnummer", 9),
    });
    return basis;
}

const TLijnIndeling& TCursistBasisLijn::Indeling() const
{
    return Basis();
}

void TCursistBasisLijn::Check()
{
    TTellingLijn::Check();
    // -1 means the establishment was never filled in and 0 that it was given as 000; each has its
    // own message.
    if (FVestigingsplaats == -1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    else if (FVestigingsplaats == 0)
        AddtoErrors(QStringLiteral("Vestigingsplaats mag niet 000 zijn"));

    const TIngEenheidLijn* eenheid = Eenheidslijn();
    if (!eenheid)
        return;
    // The group and the unit are repeated on each participant's line and have to equal those of
    // the unit line, which ties the line to that course.
    if (FAdmGroep != eenheid->AdmGroep())
        AddtoErrorsFmt(
            QStringLiteral("Adm. groep (%.6d) verschilt van de adm. groep van 'ingerichte eenheid'-lijn (%.6d)"),
            {FAdmGroep, eenheid->AdmGroep()});
    if (FEenheid != eenheid->Eenheid())
        AddtoErrorsFmt(
            QStringLiteral("Eenheid (%.6d) verschilt van de eenheid van 'ingerichte eenheid'-lijn (%.6d)"),
            {FEenheid, eenheid->Eenheid()});
}

// ------------------------------------------------------------ TOSPInschrijvingsLijn

TOSPInschrijvingsLijn::~TOSPInschrijvingsLijn() = default;

bool TOSPInschrijvingsLijn::IsNT2OfHebreeuws(int opleiding)
{
    // The ranges include their ends: 343 and 349 count, 342 and 350 do not. The age and exemption
    // rules use this set to make their exceptions.
    return opleiding == 337 || IsTussen(opleiding, 343, 349) || IsTussen(opleiding, 386, 389) ||
           IsTussen(opleiding, 439, 442);
}

TTellingLijn* TOSPInschrijvingsLijn::GetLeerlingLijn() const
{
    const TBericht* bericht = Bericht();
    if (!bericht)
        return nullptr;
    // The participant has to stand directly before the enrolment. With an index below 1 there is
    // no such line.
    const int index = bericht->IndexOf(this);
    if (index < 1)
        return nullptr;
    TZendingLijn* vorige = bericht->GetLine(index - 1);
    // Both kinds of identification line are accepted and returned as their common base, which the
    // static cast may do because the type has just been established. Another counting line at that
    // place gives null and not a wrong participant.
    if (dynamic_cast<TIdentificatieLijn*>(vorige) || dynamic_cast<TOSPIdentificatieLijn*>(vorige))
        return static_cast<TTellingLijn*>(vorige);
    return nullptr;
}

void TOSPInschrijvingsLijn::InitLine()
{
    TCursistBasisLijn::InitLine();
    // The only layout of the record.
    SetVersieNummer(2);
}

QString TOSPInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0142");
}

const TLijnIndeling& TOSPInschrijvingsLijn::Indeling() const
{
    using L = TOSPInschrijvingsLijn;
    static const TLijnIndeling indeling = Basis().Plus({
        Veld::Getal<&L::FSocEcStatuut>("Soc. ec. statuut", 2),
        Veld::Getal<&L::FOpleidingsNiveau>("Opleidingsniveau", 2),
        Veld::Getal<&L::FFinancierbaarheid>("Financierbaarheid", 2),
        Veld::Getal<&L::FVrijstellingInschrGeld>("Vrijstelling inschr. geld", 2),
        Veld::Teken<&L::FKredieturen>("Kredieturen"),
        Veld::Getal<&L::FUrenVrijstelling>("Uren vrijstelling", 3),
        Veld::Getal<&L::FEersteLesAanwezig>("Eerste les gevolgd", 2),
        Veld::Datum<&L::FInschrijvingsdatum>("Inschrijvingsdatum"),
        Veld::Decimaal<&L::FInschrijvingsbedrag>("Inschrijvingsbedrag", 7, 2),
        Veld::Getal<&L::FGeboorteland>("Geboorteland", 5),
        Veld::Getal<&L::FDiplomaland>("Diplomaland", 5),
        Veld::Getal<&L::FWervingskanaal>("Wervingskanaal", 2),
        Veld::Opvulling("Blanco's"),
    });
    return indeling;
}

void TOSPInschrijvingsLijn::Check()
{
    TCursistBasisLijn::Check();
    CheckVersieNummer(2);
    const TIngEenheidLijn* eenheid = Eenheidslijn();
    const TZerozuBericht* bericht = ZerozuBericht();
    // A line outside a message is judged by the rules of today's school year.
    const int schooljaar =
        bericht ? bericht->HuidigSchooljaar() : Dbchecks::GetSchooljaarFrom(QDate::currentDate());

    if (!IsTussen(FSocEcStatuut, 1, 16))
        AddtoErrorsFmt(QStringLiteral("Ongeldig soc. ec. statuut: %.2d"), {FSocEcStatuut});
    if (FKredieturen != QLatin1Char('J') && FKredieturen != QLatin1Char('N'))
        AddtoErrors(QStringLiteral("Ongeldige kredieturen: ") + Teken(FKredieturen));
    // Hours of exemption can only be weighed against the unit line. In a modular course of 40
    // hours, an exemption of 60 breaks both rules and gives two messages.
    if (FUrenVrijstelling > 0 && eenheid) {
        if (eenheid->LineairModulair() == 2)
            AddtoErrors(QStringLiteral("Uren vrijstelling mag niet ingevuld bij het modulaire stelsel"));
        if (FUrenVrijstelling > eenheid->AantalLestijden())
            AddtoErrors(QStringLiteral("Uren vrijstelling mag niet groter zijn dan aantal lestijden."));
    }

    // From 2007 the code lists are different, so the older tests must not follow: fundability ran
    // from 1 to 3 and now runs from 11 to 14, and each list would refuse the other's values.
    if (schooljaar >= 2007) {
        CheckVanaf2007(eenheid);
        return;
    }
    if (!IsTussen(FOpleidingsNiveau, 1, 9))
        AddtoErrorsFmt(QStringLiteral("Ongeldig opleidingsniveau: %.2d"), {FOpleidingsNiveau});
    if (!IsTussen(FFinancierbaarheid, 1, 3))
        AddtoErrorsFmt(QStringLiteral("Ongeldige financierbaarheid: %.2d"), {FFinancierbaarheid});
    if (!IsTussen(FVrijstellingInschrGeld, 1, 10) && FVrijstellingInschrGeld != 99)
        AddtoErrorsFmt(QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: %.2d"), {FVrijstellingInschrGeld});
}

void TOSPInschrijvingsLijn::CheckVanaf2007(const TIngEenheidLijn* eenheid)
{
    const int fin = FFinancierbaarheid;
    const int code = FVrijstellingInschrGeld;

    // Levels 6 to 8, accepted before 2007, are refused here, while 10 to 12, 98 and 99 are new.
    if (!IsTussen(FOpleidingsNiveau, 1, 5) && !IsTussen(FOpleidingsNiveau, 9, 12) &&
        !IsIn(FOpleidingsNiveau, {98, 99}))
        AddtoErrorsFmt(QStringLiteral("Ongeldig opleidingsniveau: %.2d"), {FOpleidingsNiveau});

    if (!IsTussen(fin, 11, 14))
        AddtoErrorsFmt(QStringLiteral("Ongeldige financierbaarheid: %.2d"), {fin});
    if (eenheid) {
        // Fundability 13 and 14 belong to the forms of organisation 6 and 5,
        // both ways round.
        const int vorm = eenheid->OrganisatieVorm();
        // Each of the four tests covers one direction, so one wrong pair can give two messages:
        // fundability 14 with form 6 is refused because 14 needs form 5 and because form 6 needs
        // 13.
        if (fin == 13 && vorm != 6)
            AddtoErrors(QStringLiteral("Financierbaarheid 13 kan alleen bij organisatievorm 6 gebruikt worden"));
        if (fin == 14 && vorm != 5)
            AddtoErrors(QStringLiteral("Financierbaarheid 14 kan alleen bij organisatievorm 5 gebruikt worden"));
        if (vorm == 6 && fin != 13)
            AddtoErrors(QStringLiteral("Financierbaarheid 13 is verplicht bij organisatievorm 6"));
        if (vorm == 5 && fin != 14)
            AddtoErrors(QStringLiteral("Financierbaarheid 14 is verplicht bij organisatievorm 5"));
        // Enrolling on the registration date itself is still accepted; one day later is not. The
        // rule concerns fundability 12 only and is skipped when either date is missing.
        if (fin == 12 && FInschrijvingsdatum.isValid() && eenheid->Registratiemoment().isValid() &&
            FInschrijvingsdatum > eenheid->Registratiemoment())
            AddtoErrors(
                QStringLiteral("Een cursist die ingeschreven is na het registratiemoment is nooit financierbaar"));
    }

    if (!IsIn(code, {3, 5, 81, 82, 83, 98, 99}) && !IsTussen(code, 11, 26))
        AddtoErrorsFmt(QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: %.2d"), {code});
    const TZerozuBericht* bericht = ZerozuBericht();
    // The date that counts is the validity date of the message, not the enrolment date, and 1
    // September 2009 itself already excludes the code.
    if (code == 16 && bericht && bericht->GeldigheidsDatum() >= QDate(2009, 9, 1))
        AddtoErrors(QStringLiteral("Vrijstelling inschrijvingsgeld code 16 mag niet na 1/9/2009"));

    if (eenheid && FInschrijvingsdatum.isValid() && eenheid->Einddatum().isValid() &&
        FInschrijvingsdatum > eenheid->Einddatum())
        AddtoErrors(QStringLiteral("Inschrijvingsdatum moet voor de einddatum vallen"));

    if (FEersteLesAanwezig != 1 && FEersteLesAanwezig != 2)
        AddtoErrors(QStringLiteral("Eeste les gevolgd bevat een verkeerde waarde"));

    bool bekend = false;
    // Looked up once for both checks below. Only the age check receives the flag; the exemption
    // check works with the number alone, which is 0 for an unknown group.
    const int opleiding = Opleiding(bekend);
    CheckLeeftijden(eenheid, bekend, opleiding);
    CheckVrijstellingOpleiding(eenheid, opleiding);
}

void TOSPInschrijvingsLijn::CheckLeeftijden(const TIngEenheidLijn* eenheid, bool bekend, int opleiding)
{
    const int fin = FFinancierbaarheid;
    const int code = FVrijstellingInschrGeld;
    // Invalid when no identification line stands directly before this one; the age rules are then
    // skipped.
    const QDate geboren = GeboortedatumVan(GetLeerlingLijn());

    // The flag is needed because an unknown training would come through as 0, which is not in the
    // exempted set, and would wrongly be held to these rules.
    if (bekend && fin == 12 && !IsNT2OfHebreeuws(opleiding)) {
        if (code == 17)
            AddtoErrors(QStringLiteral("Financierbaarheid 12, vrijstelling 17 kan alleen bij NT2 of hebreeuws"));
        // The fifteenth birthday may not fall after the registration date. Someone born on 10
        // October 1994 turns 15 on 10 October 2009, so a registration date of 1 October 2009 is
        // refused and 10 October is accepted.
        if (eenheid && geboren.isValid() && eenheid->Registratiemoment().isValid() &&
            geboren.addYears(15) > eenheid->Registratiemoment())
            AddtoErrors(QStringLiteral("Cursisten jonger dan 15 zijn niet financierbaar tenzij in NT2 of Hebreeuws"));
    }

    // Exemption 17 is for pupils still of compulsory school age.
    if (code == 17 && eenheid && geboren.isValid() && eenheid->Begindatum().isValid() &&
        geboren.addYears(16) < eenheid->Begindatum())
        AddtoErrors(QStringLiteral("Cursisten ouder dan of gelijk aan 16 kunnen niet voltijds leerplichtig zijn"));
}

void TOSPInschrijvingsLijn::CheckVrijstellingOpleiding(const TIngEenheidLijn* eenheid, int opleiding)
{
    // Only the codes listed here are tied to a particular training, group or form; the others pass
    // without a further condition.
    switch (FVrijstellingInschrGeld) {
    case 98:
        // The form is compared only when there is a unit line, whereas fundability is on this line
        // itself and is always tested.
        if (eenheid && eenheid->OrganisatieVorm() != 5)
            AddtoErrors(QStringLiteral("Vrijstellingscode 98 kan alleen maar voor organisatievorm 5"));
        if (FFinancierbaarheid != 14)
            AddtoErrors(QStringLiteral("Vrijstellingscode 98 kan alleen maar voor financierbaarheid 14"));
        break;
    case 84:
        if (!IsIn(opleiding, {337, 346, 347}))
            AddtoErrors(QStringLiteral("Vrijstellingscode 84 kan alleen maar voor opleidingen 337, 346, 347"));
        break;
    case 85:
        if (AdmGroep() != 36888)
            AddtoErrors(QStringLiteral("Vrijstellingscode 85 kan alleen maar voor adm. groep 36888"));
        break;
    case 18:
        // This set is narrower than the one in IsNT2OfHebreeuws: training 348 belongs to that one
        // but does not allow code 18.
        if (opleiding != 337 && !IsTussen(opleiding, 343, 347))
            AddtoErrors(
                QStringLiteral("Vrijstellingscode 18 kan alleen maar voor opleidingen 343, 344 , 345, 346, 347, 337"));
        break;
    case 26:
        // For an unknown group the training is 0, so the code is refused there too.
        if (opleiding != 707)
            AddtoErrors(QStringLiteral("Vrijstellingscode 26 kan alleen maar voor opleiding 707"));
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ TOSPStudiebewijsLijn

TOSPStudiebewijsLijn::~TOSPStudiebewijsLijn() = default;

TOSPInschrijvingsLijn* TOSPStudiebewijsLijn::InschrijvingsLijn() const
{
    const TBericht* bericht = Bericht();
    if (!bericht)
        return nullptr;
    const int index = bericht->IndexOf(this);
    // At index 1 only the first line of the message stands before this one, which is not taken for
    // an enrolment. Further down, the cast gives null when the line just before is of another
    // kind.
    if (index <= 1)
        return nullptr;
    return dynamic_cast<TOSPInschrijvingsLijn*>(bericht->GetLine(index - 1));
}

QString TOSPStudiebewijsLijn::LineType() const
{
    return QStringLiteral("0143");
}

const TLijnIndeling& TOSPStudiebewijsLijn::Indeling() const
{
    using L = TOSPStudiebewijsLijn;
    static const TLijnIndeling indeling = Basis().Plus({
        Veld::Getal<&L::FEvaluatieResultaat>("Evaluatieresultaat", 2),
        Veld::Getal<&L::FStudiebewijs>("Studiebewijs", 2),
        Veld::Blanco("Blankos"),
    });
    return indeling;
}

void TOSPStudiebewijsLijn::Check()
{
    TCursistBasisLijn::Check();
    const int resultaat = FEvaluatieResultaat;
    const int bewijs = FStudiebewijs;

    if (!IsTussen(resultaat, 1, 4))
        AddtoErrors(QStringLiteral("Ongeldige waarde voor evaluatieresultaat"));
    if (!IsTussen(bewijs, 1, 7))
        AddtoErrors(QStringLiteral("Studiebewijs bevat een ongeldige waarde"));
    // Results 1 to 3 leave only certificate value 7, so result 2 with certificate 3 is refused.
    if (IsTussen(resultaat, 1, 3) && bewijs != 7)
        AddtoErrors(QStringLiteral("Studiebewijs bevat een ongeldige waarde: Alleen 7 toegestaan."));
    if (resultaat == 4 && !IsTussen(bewijs, 1, 6))
        AddtoErrors(QStringLiteral("Studiebewijs bevat een ongeldige waarde. Toegestane waarden zijn 1 t.e.m. 6."));

    // The enrolment's fundability narrows the result further: 13 allows only 2, and 14 allows 2 to
    // 4, so result 1 is refused with either. Without an enrolment directly before this line, or
    // with a code outside 11 to 14, no narrowing applies.
    if (const TOSPInschrijvingsLijn* inschrijving = InschrijvingsLijn()) {
        switch (inschrijving->Financierbaarheid()) {
        case 11:
        case 12:
            if (!IsTussen(resultaat, 1, 4))
                AddtoErrors(QStringLiteral(
                    "Evaluatieresultaat bevat een ongeldige waarde. Toegestane waarden zijn 1 t.e.m. 4."));
            break;
        case 13:
            if (resultaat != 2)
                AddtoErrors(QStringLiteral(
                    "Evaluatieresultaat bevat een ongeldige waarde. Enkel 2 is toegestaan bij financierbaarheid 13"));
            break;
        case 14:
            if (!IsTussen(resultaat, 2, 4))
                AddtoErrors(QStringLiteral("Evaluatieresultaat bevat een ongeldige waarde. Enkel 2,3 en 4 zijn "
                                           "toegestaan bij financierbaarheid 14"));
            break;
        default:
            break;
        }
    }

    bool bekend = false;
    const int opleiding = Opleiding(bekend);
    if (bekend && resultaat == 4 && bewijs == 7 && opleiding != 677)
        AddtoErrors(QStringLiteral("Geslaagd (4) zonder studiebewijs (7) kan alleen bij maatwerk"));
}
