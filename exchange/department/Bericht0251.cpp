/*
 * Defines the two record classes for line type 0251, the enrolment of a secondary pupil: one with
 * a fixed layout version 7, the other with layouts 2 to 6 chosen from the count date. Record0251
 * picks the class for a version text, InitLine numbers a new line, and Indeling gives the ordered
 * field table that maps positions in the line to members. Check then tests the filled members
 * against main structure, administrative group, event code and school year, which mostly come from
 * the surrounding message. A failed rule adds an error to the line and checking goes on, so one
 * pass can report several. The helpers before the classes hold rules that both share.
 */
#include "Bericht0251.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"
#include "Zerozutekst.h"

#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <functional>
#include <initializer_list>

namespace {

using Zerozutekst::IsIn;

// Both ends belong to the range, so a single value is written with the same number twice, as in
// {33219, 33219}.
struct TBereik
{
    int Van;
    int Tot;
};

// A linear scan, so the ranges need no order and may touch. With {26600, 26601} and {26606, 26609}
// the value 26605 lies in the gap and gives false; an empty list gives false too.
bool InBereik(int value, std::initializer_list<TBereik> bereiken)
{
    for (const TBereik& b : bereiken) {
        if (value >= b.Van && value <= b.Tot)
            return true;
    }
    return false;
}

// Pads to two digits for the error texts, so that 7 shows as "07", the way a two-position field
// holds it, and 12 stays "12".
QString Twee(int value)
{
    return Sysutils::Format(QStringLiteral("%.2d"), {value});
}

// An unset character (code 0) is written as a blank, so both count as blank.
bool IsBlank(QChar c)
{
    return c.unicode() == 0 || c == QLatin1Char(' ');
}

// Keeps a character with code 0 out of the error texts by turning it into an empty string. A space
// is kept as a space.
QString CharTekst(QChar c)
{
    return c.unicode() == 0 ? QString() : QString(c);
}

// Case-sensitive membership test. The limit of 128 must come before the cast to char, which keeps
// just the low byte: U+0145 is 0x145 and would shrink to 0x45, the letter "E", and so match a list
// that contains it.
bool IsChar(QChar c, const char* toegelaten)
{
    return c.unicode() != 0 && c.unicode() < 128 && QByteArray(toegelaten).contains(char(c.unicode()));
}

// Looks the group up through the message the line belongs to. A line outside a message gets "?"
// for grade and year, which never equals a digit, so the last-year exemption in CheckVreemdeTalen
// cannot apply to it.
TAdmgroepInfo GroepInfo(const TZerozuLijn& lijn, int admGroep)
{
    TAdmgroepInfo info;
    if (const TZerozuZending* zending = lijn.ZerozuZending()) {
        zending->GetAdmGroepInfo(admGroep, info);
    } else {
        info.AdmGroepCode = admGroep;
        info.graad = QLatin1Char('?');
        info.leerjaaringraad = QLatin1Char('?');
    }
    return info;
}

// Without a message the result is 0, which matches none of the event codes compared in the checks.
// Such a line is judged as an ordinary event: no certificates, no early unenrolment and no first
// enrolment date.
int Gebeurtenis(const TZerozuLijn& lijn)
{
    const TZerozuBericht* bericht = lijn.ZerozuBericht();
    return bericht ? bericht->GetGebeurtenisCode() : 0;
}

// A school year is named by the calendar year it starts in: CheckEersteInschrijving takes 1
// September of this number as its first day, so 2008 means 2008-2009. Without a message the year
// is derived from an empty date.
int SchooljaarVan(const TZerozuLijn& lijn)
{
    const TZerozuBericht* bericht = lijn.ZerozuBericht();
    return bericht ? bericht->HuidigSchooljaar() : Dbchecks::GetSchooljaarFrom(QDate());
}

bool Buitengewoon(THoofdStructuur hs)
{
    return Admtypes::HSBuitengewoonOnderwijs.contains(hs);
}

// The subjects count up to the last filled one; an empty subject before it
// is an error like any wrong code.
void CheckVreemdeTalen(TInschrijvingsLijn& lijn, const qint16 (&vakken)[5], const TAdmgroepInfo& info)
{
    // Ends as the 1-based place of the last subject with a value of 1 or more. For 59, 0, 70, -1,
    // -1 it is 3, so the 0 in second place is reported below while the two trailing -1 are
    // ignored.
    int laatste = 0;
    for (int i = 0; i < 5; ++i) {
        if (vakken[i] >= 1)
            laatste = i + 1;
    }
    // With no subject at all there is one possible error: ASO and TSO need at least one, except in
    // year 3 of grade 3. Other forms may leave the list empty. The form is trimmed first because
    // the comparison is exact.
    if (laatste == 0) {
        const QString vorm = info.Onderwijsvorm.trimmed();
        const bool laatsteJaarDerdeGraad =
            info.graad == QLatin1Char('3') && info.leerjaaringraad == QLatin1Char('3');
        if ((vorm == QLatin1String("ASO") || vorm == QLatin1String("TSO")) && !laatsteJaarDerdeGraad)
            lijn.AddtoErrorsFmt(
                QStringLiteral("Minstens 1 vreemde taalvak dient ingevuld te worden voor adm.groep %6.6d"),
                {lijn.HuidigeAdmGroep()});
        return;
    }
    for (int i = 1; i <= laatste; ++i) {
        const int vak = vakken[i - 1];
        if (!IsIn(vak, {59, 70, 76, 137, 239, 257}))
            lijn.OngeldigeWaarde(QStringLiteral("vreemde taalvak ") + QString::number(i), vak);
        // Starting at i + 1 reports a pair once and never compares a subject with itself. Three
        // times 59 gives three errors, for the pairs 1-2, 1-3 and 2-3.
        for (int j = i + 1; j <= laatste; ++j) {
            if (vakken[j - 1] == vak)
                lijn.AddtoErrorsFmt(QStringLiteral("Vreemde taalvakken %d en %d hebben beiden waarde %d"),
                                    {i, j, vak});
        }
    }
}

// How a group treats the top-sport fields: they must be filled, may be filled, or must stay empty.
// The Check methods choose the mode from the administrative group, and for version 7 also from the
// school year.
enum class TTopsport { Verplicht, Optioneel, NietToegelaten };

// Checks status and kind of sport together. The set of valid kinds comes in as a function because
// the two record classes accept different numbers; the rest of the rule is the same for both.
void CheckTopsport(TInschrijvingsLijn& lijn, TTopsport modus, QChar statuut, int soort,
                   const std::function<bool(int)>& geldigeSoort)
{
    const bool aOfB = statuut == QLatin1Char('A') || statuut == QLatin1Char('B');
    switch (modus) {
    case TTopsport::Verplicht:
        // Status and kind are tested independently here, so a line with both wrong gets two
        // errors.
        if (!aOfB)
            lijn.OngeldigeWaarde(QStringLiteral("Topsportstatuut"), CharTekst(statuut));
        if (!geldigeSoort(soort))
            lijn.OngeldigeWaarde(QStringLiteral("Soort topsport"), soort);
        break;
    case TTopsport::Optioneel:
        // The status decides how the kind is judged. With A or B the kind must be a valid one,
        // with a blank status it must be 0. Any other status is itself the error, and the kind is
        // then left unjudged because there is nothing to measure it against.
        if (aOfB) {
            if (!geldigeSoort(soort))
                lijn.OngeldigeWaarde(QStringLiteral("Soort topsport"), soort);
        } else if (IsBlank(statuut)) {
            if (soort != 0)
                lijn.OngeldigeWaarde(QStringLiteral("Soort topsport"), soort);
        } else {
            lijn.OngeldigeWaarde(QStringLiteral("Topsportstatuut"), CharTekst(statuut));
        }
        break;
    case TTopsport::NietToegelaten:
        if (!IsBlank(statuut))
            lijn.AddtoErrors(QStringLiteral("Geen topsportstatuut toegelaten bij deze adm. groep."));
        // Only 0 counts as no kind of sport; a kind of -1 is reported as well.
        if (soort != 0)
            lijn.AddtoErrors(QStringLiteral("Geen soort topsport toegelaten bij deze adm. groep."));
        break;
    }
}

// The date is tied to two event codes: 10004 and 10013 require it and it may not lie before 1
// September of school year y, while at other events it must be empty. For y = 2009, 31 August 2009
// is refused and 1 September 2009 accepted.
void CheckEersteInschrijving(TInschrijvingsLijn& lijn, int e, int y, const QDate& datum)
{
    // 30 December 1899 is day zero of the Delphi and OLE date types, so a date number of 0 turns
    // into that day. It counts as empty, just like an invalid QDate.
    const bool leeg = !datum.isValid() || datum == QDate(1899, 12, 30);
    if (e == 10004 || e == 10013) {
        if (leeg)
            lijn.AddtoErrors(QStringLiteral("Eerste datum inschrijving is verplicht"));
        else if (datum < QDate(y, 9, 1))
            lijn.AddtoErrors(QStringLiteral("Eerste datum inschrijving kan niet voor het begin van het schooljaar liggen"));
    } else if (!leeg) {
        lijn.AddtoErrors(QStringLiteral("Eerste datum inschrijving moet leeg zijn"));
    }
}

// The two flags have three values, and ebFalse counts as filled. Outside special education an
// explicit yes or no is therefore needed; in special education even a "no" is an error.
void CheckThuisloosTrekkend(TInschrijvingsLijn& lijn, bool buitengewoon)
{
    if (buitengewoon) {
        if (lijn.Thuisloos() != ebEmpty)
            lijn.AddtoErrors(QStringLiteral("Thuisloos moet leeg zijn"));
        if (lijn.TrekkendeBevolking() != ebEmpty)
            lijn.AddtoErrors(QStringLiteral("Trekkende Bevolking moet leeg zijn"));
    } else {
        if (lijn.Thuisloos() == ebEmpty)
            lijn.AddtoErrors(QStringLiteral("Thuisloos is verplicht"));
        if (lijn.TrekkendeBevolking() == ebEmpty)
            lijn.AddtoErrors(QStringLiteral("Trekkende Bevolking is verplicht"));
    }
}

// GOK data go only with pupils outside special education or of the special
// types 1 and 3.
void CheckGOK(TInschrijvingsLijn& lijn, bool geenGOK)
{
    // The caller works out geenGOK from main structure and special type. In that case the
    // availability flag must be empty, and it is the one field looked at here.
    if (geenGOK) {
        if (lijn.GOKBeschikbaar() != ebEmpty)
            lijn.AddtoErrors(QStringLiteral("GOK mag niet doorgestuurd worden"));
        return;
    }
    // The availability flag decides what the other GOK fields must look like. When it is empty
    // there is no telling whether they should be filled or not, so just the flag itself is
    // reported.
    switch (lijn.GOKBeschikbaar()) {
    case ebFalse:
        lijn.CheckGOKEmpty();
        break;
    case ebTrue:
        lijn.CheckGOKvelden();
        break;
    case ebEmpty:
        lijn.AddtoErrors(QStringLiteral("GOK Beschikbaarheid mag niet leeg zijn"));
        break;
    }
}

// The two events at which certificate data are expected. In the layouts before version 7 other
// events must leave the certificate fields at their "nothing" value: 0 for the last certificate,
// "N" for the certificate obtained.
bool IsStudiebewijzen(int e)
{
    return e == 10007 || e == 10022;
}

} // namespace

// ------------------------------------------------------------ TSOInschrijvingsLijn

TSOInschrijvingsLijn::~TSOInschrijvingsLijn() = default;

// Numbered from 1 to 5, as in the field names, and shifted by one to index the array. Another
// number returns -1 instead of raising an error, unlike GetBit of the base class.
qint16 TSOInschrijvingsLijn::VreemdeTaalVak(int nr) const
{
    return nr >= 1 && nr <= 5 ? FVreemdeTaalVak[nr - 1] : qint16(-1);
}

// A number outside 1 to 5 is ignored silently; the caller gets no sign that nothing was stored.
void TSOInschrijvingsLijn::SetVreemdeTaalVak(int nr, qint16 value)
{
    if (nr >= 1 && nr <= 5)
        FVreemdeTaalVak[nr - 1] = value;
}

void TSOInschrijvingsLijn::SetTypeBO(const QString& value)
{
    ZetTekst(FTypeBO, value);
}

void TSOInschrijvingsLijn::InitLine()
{
    TInschrijvingsLijn::InitLine();
    // The version is fixed whatever the count date. Check asks for the same 7 and Record0251
    // chooses this class from "07" on, so the three places must change together.
    SetVersieNummer(7);
}

QString TSOInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0251");
}

const TLijnIndeling& TSOInschrijvingsLijn::Indeling() const
{
    using L = TSOInschrijvingsLijn;
    // The order of this table is the order of the fields in the line. The first five fields after
    // the header take 3 + 6 + 2 + 4 + 1 = 16 positions and the language subjects 5 x 4 = 20 more,
    // so a changed width or an inserted field shifts what follows. The table is built at the first
    // call and shared by all lines of this class, so it may hold nothing that belongs to a single
    // line.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::Getal<&L::VestigingsPlaats, &L::SetVestigingsPlaats>("VestigingsPlaats", 3),
            Veld::Getal<&L::HuidigeAdmGroep, &L::SetHuidigeAdmGroep>("Adm. Groep", 6),
            Veld::Getal<&L::FinancierBaarheid, &L::SetFinancierBaarheid>("FinancierBaarheid", 2),
            Veld::Getal<&L::Levensbeschouwing, &L::SetLevensbeschouwing>("Levensbeschouwing", 4),
            Veld::Getal<&L::FTaalregime>("Taalregime", 1),
        })
        .Plus(Veld::Reeks(5, [](int i) {
            // Element takes the 0-based array index, Genummerd the 1-based number for the field
            // name. Element 0 is thus "Vreemde TaalVak 1", the same number that VreemdeTaalVak and
            // the error texts use.
            return Veld::Getal<&L::FVreemdeTaalVak>("Vreemde TaalVak %1", 4).Element(i).Genummerd(i + 1);
        }))
        .Plus({
            Veld::Teken<&L::FSportStatuut>("SportStatuut"),
            Veld::Getal<&L::FSoortSport>("Soort Sport", 2),
            Veld::JaNee<&L::FInclusiefOnderw>("Inclusief onderwijs"),
            Veld::Teken<&L::FSpreidingLesProgramma>("Spreiding Lesprogramma"),
            Veld::JaNee<&L::FOKAN>("OKAN in DBSO"),
            Veld::Tekst<&L::FTypeBO>("Type BO", 2),
            Veld::Getal<&L::VerblijfsRegeling, &L::SetVerblijfsRegeling>("VerblijfsRegeling", 2),
            Veld::Getal<&L::FStatuutVerpleegkunde>("Statuut verpleegkunde", 1),
            Veld::HoofdStructuurOf999<&L::FVorigeHoofdStructuur>("Hoofdstructuur vorige inschrijving"),
            Veld::Datum<&L::FDatumEersteInschrijving>("Datum eerste inschrijving"),
            Veld::Teken<&L::FRedenVroegeUitschrijving>("Aanleiding Vroege Uitschrijving"),
            Veld::Getal<&L::FSituatieNaUitschrijving>("Situatie Na Uitschrijving", 2),
        })
        .Plus(GOK())
        .Plus({Veld::Opvulling()});
    return indeling;
}

void TSOInschrijvingsLijn::Check()
{
    TInschrijvingsLijn::Check();
    // These values are fetched once and shared by the rules below. Event and school year come from
    // the message, so the same line can pass in one message and fail in another.
    const THoofdStructuur hs = HoofdStructuur();
    const bool buitengewoon = Buitengewoon(hs);
    const int e = Gebeurtenis(*this);
    const int y = SchooljaarVan(*this);
    const int groep = HuidigeAdmGroep();
    const TAdmgroepInfo info = GroepInfo(*this, groep);

    CheckVersieNummer(7);

    if (FTaalregime != 1 && FTaalregime != 2)
        OngeldigeWaarde(QStringLiteral("taalregime"), int(FTaalregime));

    CheckVreemdeTalen(*this, FVreemdeTaalVak, info);

    TTopsport topsport = TTopsport::NietToegelaten;
    // The listed groups are tested first, so they stay mandatory from 2012 on, when the fields
    // become optional for other groups. Group 26602 lies between two ranges: in 2011 its fields
    // must be empty, in 2012 they may be filled.
    if (InBereik(groep, {{26600, 26601}, {26606, 26609}, {26612, 26613}, {33209, 33216}, {33219, 33219},
                         {35503, 35506}, {35513, 35513}}))
        topsport = TTopsport::Verplicht;
    else if (groep == 6246 || y >= 2012)
        topsport = TTopsport::Optioneel;
    // Kind 0 is in this set, so status A or B may go with kind 0 here. Kind 16 and kinds 22 to 98
    // are refused.
    CheckTopsport(*this, topsport, FSportStatuut, FSoortSport,
                  [](int soort) { return InBereik(soort, {{0, 15}, {17, 21}, {99, 99}}); });

    // An explicit answer is needed in every main structure; "yes" is refused for hs321 alone.
    if (FInclusiefOnderw == ebEmpty)
        AddtoErrors(QStringLiteral("Inclusief onderwijs is niet ingevuld"));
    else if (FInclusiefOnderw == ebTrue && hs == hs321)
        AddtoErrors(QStringLiteral("Ongeldige waarde \"Ja\" voor inclusief onderwijs"));

    if (!IsBlank(FSpreidingLesProgramma) && !IsChar(FSpreidingLesProgramma, "DMU"))
        AddtoErrorsFmt(QStringLiteral("Ongeldige waarde %s voor spreiding lesprogramma"),
                       {CharTekst(FSpreidingLesProgramma)});

    if (FOKAN == ebEmpty)
        AddtoErrors(QStringLiteral("OKAN in DBSO is niet ingevuld"));
    else if (FOKAN == ebTrue && (hs == hs311 || hs == hs321))
        AddtoErrors(QStringLiteral("Ongeldige waarde \"Ja\" voor OKAN"));

    // The dashes on both sides make the substring search match whole codes. "01" is looked up as
    // "-01-" and found, "1" as "-1-" and not found. An empty type becomes "--" and is refused, so
    // a pupil outside special education must carry "00".
    const QString typeLijst = buitengewoon ? QStringLiteral("-BA-01-02-03-04-06-07-08-09-") : QStringLiteral("-00-");
    if (!typeLijst.contains(QLatin1Char('-') + FTypeBO + QLatin1Char('-')))
        OngeldigeWaarde(QStringLiteral("type buitengewoon onderwijs"), FTypeBO);

    // Two different rules for "not filled". After 2011, or at an event without certificates, both
    // 0 and -1 pass. Up to 2011, at a certificate event, the value must lie in 0 to 3, so 0 is a
    // real answer and -1 is an error.
    if (y > 2011 || !IsStudiebewijzen(e)) {
        if (FStatuutVerpleegkunde != 0 && FStatuutVerpleegkunde != -1)
            OngeldigeWaarde(QStringLiteral("Statuut verpleegkunde mag niet ingevuld zijn"),
                            int(FStatuutVerpleegkunde));
    } else if (FStatuutVerpleegkunde < 0 || FStatuutVerpleegkunde > 3) {
        OngeldigeWaarde(QStringLiteral("Statuut verpleegkunde"), int(FStatuutVerpleegkunde));
    }

    // hsOnbekend is in the set, so an unknown previous structure passes.
    if (!THoofdstructuurSet{hs211, hs221, hs311, hs312, hs313, hs314, hs321, hs801, hs802, hsOnbekend}.contains(
            FVorigeHoofdStructuur))
        OngeldigeWaarde(QStringLiteral("hoofdstructuur vorige inschrijving"),
                        Admtypes::HSToString(FVorigeHoofdStructuur));

    CheckEersteInschrijving(*this, e, y, FDatumEersteInschrijving);

    // Reason and situation belong to event 10006 alone. There the reason must be one of the six
    // letters and the situation a listed number (2, 3, 8 and 11 fall in the gaps). At other events
    // the reason must be blank and the situation exactly 0.
    if (e == 10006) {
        if (!IsChar(FRedenVroegeUitschrijving, "EOPSTW"))
            OngeldigeWaarde(QStringLiteral("Aanleiding vroege uitschrijving"), CharTekst(FRedenVroegeUitschrijving));
        if (!InBereik(FSituatieNaUitschrijving, {{0, 1}, {4, 7}, {9, 10}, {12, 20}}))
            OngeldigeWaarde(QStringLiteral("situatie na vroege uitschrijving"), Twee(FSituatieNaUitschrijving));
    } else {
        if (!IsBlank(FRedenVroegeUitschrijving))
            OngeldigeWaarde(QStringLiteral("reden van vroege uitschrijving"), CharTekst(FRedenVroegeUitschrijving));
        if (FSituatieNaUitschrijving != 0)
            OngeldigeWaarde(QStringLiteral("situatie na vroege uitschrijving"), Twee(FSituatieNaUitschrijving));
    }

    CheckThuisloosTrekkend(*this, buitengewoon);
    // The special type is text in this class, so it is compared with its leading zero.
    // TOudeSOInschrijvingsLijn keeps it as a number and compares with 1 and 3.
    CheckGOK(*this, buitengewoon && FTypeBO != QLatin1String("01") && FTypeBO != QLatin1String("03"));
}

// ------------------------------------------------------------ TOudeSOInschrijvingsLijn

TOudeSOInschrijvingsLijn::~TOudeSOInschrijvingsLijn() = default;

qint16 TOudeSOInschrijvingsLijn::VreemdeTaalVak(int nr) const
{
    return nr >= 1 && nr <= 5 ? FVreemdeTaalVak[nr - 1] : qint16(-1);
}

void TOudeSOInschrijvingsLijn::SetVreemdeTaalVak(int nr, qint16 value)
{
    if (nr >= 1 && nr <= 5)
        FVreemdeTaalVak[nr - 1] = value;
}

// The limits are tried in ascending order and the limit day itself belongs to the next version: 29
// June 2010 gives 5, 30 June 2010 gives 6. The test for a missing date must come first, because Qt
// orders an invalid QDate before valid ones and it would otherwise end up as version 2. InitLine
// and Check share this rule.
int TOudeSOInschrijvingsLijn::VersieVoorTellingsDatum(const QDate& tellingsDatum)
{
    if (!tellingsDatum.isValid())
        return 6;
    if (tellingsDatum < QDate(2003, 9, 1))
        return 2;
    if (tellingsDatum < QDate(2004, 10, 1))
        return 3;
    if (tellingsDatum < QDate(2007, 9, 1))
        return 4;
    if (tellingsDatum < QDate(2010, 6, 30))
        return 5;
    return 6;
}

// The groups for which the questions on Dutch-language basic education and home language must be
// answered with "J" or "N". Check wants a fixed "no answer" value for the other groups.
bool TOudeSOInschrijvingsLijn::NederlandstaligeAdmGroep(int admGroep)
{
    return InBereik(admGroep, {{6247, 6247},
                               {16501, 16501},
                               {20108, 20371},
                               {20581, 20583},
                               {20586, 20588},
                               {20598, 20599},
                               {20866, 20866},
                               {21230, 21230},
                               {22121, 22121},
                               {22192, 22192},
                               {25550, 25552},
                               {25708, 25708},
                               {26304, 26305},
                               {29141, 30458},
                               {30509, 30512},
                               {30900, 30903},
                               {32178, 32178}});
}

int TOudeSOInschrijvingsLijn::Schooljaar() const
{
    return SchooljaarVan(*this);
}

void TOudeSOInschrijvingsLijn::InitLine()
{
    TInschrijvingsLijn::InitLine();
    const TZerozuBericht* bericht = ZerozuBericht();
    // A line without a message passes an empty date and so gets version 6.
    SetVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));
}

QString TOudeSOInschrijvingsLijn::LineType() const
{
    // Both record classes return the same type, so the type alone does not tell them apart;
    // Record0251 does that by the version.
    return QStringLiteral("0251");
}

// This and the next two conditions are methods because the field table takes them as template
// arguments. The table is shared by lines of different versions and years, so a field that depends
// on these must ask the line itself.
bool TOudeSOInschrijvingsLijn::VoorVersie5() const
{
    return VersieNummer() < 5;
}

bool TOudeSOInschrijvingsLijn::InVersie3Of4() const
{
    return VersieNummer() == 3 || VersieNummer() == 4;
}

// Goes by school year because the version is too coarse: version 5 runs from 1 September 2007 to
// 29 June 2010 and so covers years on both sides of this limit.
bool TOudeSOInschrijvingsLijn::TotSchooljaar2007() const
{
    return Schooljaar() <= 2007;
}

// Position 105 held the grade of part-time education up to 2007; from
// version 6 on it holds the certificate of alternating training.
QString TOudeSOInschrijvingsLijn::GraadOfStudiebewijsAB(const TVeld&) const
{
    // The school year is tested before the version. Up to 2007 the grade is written whatever the
    // version; from 2008 on version 5 gives a blank and version 6 the certificate. The blank has
    // to be written, or the fields after it would move up one position.
    if (TotSchooljaar2007())
        return ZerozuChar(FGraadDBSO);
    return VersieNummer() >= 6 ? ZerozuChar(FStudiebewijsAB) : Spaces(1);
}

void TOudeSOInschrijvingsLijn::LeesGraadOfStudiebewijsAB(const QString& line, int pos, const TVeld&)
{
    // The character is stored as grade in any version and from version 6 on as certificate too, so
    // both members then hold the same value. Check does not mix them up: it looks at the grade
    // before 2008 and at the certificate from 2009 on.
    FGraadDBSO = ZerozuStringToChar(line, pos);
    if (VersieNummer() >= 6)
        FStudiebewijsAB = ZerozuStringToChar(line, pos);
}

// Every version ends in blanks where the next one goes on; they carry the
// name of the field they stand for. A field a version or school year no
// longer fills is written blank ("Ongebruikt").
const TLijnIndeling& TOudeSOInschrijvingsLijn::Indeling() const
{
    using L = TOudeSOInschrijvingsLijn;
    // The fields that all versions of this class begin with. The later tables extend this one, so
    // a change here reaches versions 2 to 6 at once, and the tables must stay in this order
    // because each static is built from those above it.
    static const TLijnIndeling basis = Kop()
        .Plus({
            Veld::Getal<&L::VestigingsPlaats, &L::SetVestigingsPlaats>("VestigingsPlaats", 3),
            Veld::Getal<&L::HuidigeAdmGroep, &L::SetHuidigeAdmGroep>("Adm. Groep", 6),
            Veld::Getal<&L::FinancierBaarheid, &L::SetFinancierBaarheid>("FinancierBaarheid", 2),
            Veld::Getal<&L::Levensbeschouwing, &L::SetLevensbeschouwing>("Levensbeschouwing", 4),
            Veld::Getal<&L::FTaalregime>("Taalregime", 1),
            Veld::Getal<&L::DoelGroepLeerling, &L::SetDoelGroepLeerling>("Ongebruikt", 1).Alleen<&L::VoorVersie5>(),
        })
        .Plus(Veld::Reeks(5, [](int i) {
            return Veld::Getal<&L::FVreemdeTaalVak>("Vreemde TaalVak %1", 4).Element(i).Genummerd(i + 1);
        }))
        .Plus({
            Veld::Teken<&L::FSportStatuut>("SportStatuut"),
            Veld::Getal<&L::FSoortSport>("Soort Sport", 2),
            Veld::Getal<&L::FSoortDeeltijdsOnderwijs>("Ongebruikt", 1)
                .BlancoIsOngezet()
                .GeschrevenAlleen<&L::TotSchooljaar2007>(),
            Veld::Getal<&L::FSoortContract>("SoortContract", 2),
            Veld::Getal<&L::FTypeBO>("Type BO", 2),
            Veld::Getal<&L::VerblijfsRegeling, &L::SetVerblijfsRegeling>("VerblijfsRegeling", 2),
            Veld::Teken<&L::FRedenVroegeUitschrijving>("Aanleiding Vroege Uitschrijving"),
            Veld::Getal<&L::FSituatieNaUitschrijving>("Situatie Na Uitschrijving", 2),
            Veld::HoofdStructuurOf999<&L::FVorigeHoofdStructuur>("Vorige HoofdStructuur"),
            Veld::Getal<&L::VorigeInstelling, &L::SetVorigeInstelling>("Vorige Instelling", 6),
            Veld::Getal<&L::VorigeAdmgroep, &L::SetVorigeAdmgroep>("Vorige Adm.groep", 6),
            Veld::Getal<&L::FVorigTypeBO>("Vorig Type BO", 2),
            Veld::Getal<&L::FVorigAttest>("Vorig Attest", 1),
            Veld::Getal<&L::FLaatsteStudieBewijs>("Laatste Studiebewijs", 2),
            Veld::Teken<&L::FDiplomaVerpleegkunde>("DiplomaVerpleegkunde"),
            Veld::Teken<&L::FBehaaldCertificaat>("BehaaldCertificaat"),
            Veld::Getal<&L::FBehaaldAttest>("Behaald attest", 1),
            Veld::Getal<&L::FStatuutVerpleegkunde>("Statuut verpleegkunde", 1),
        });
    // What version 3 adds and the later ones keep. Version 4 extends this table in turn, so a
    // field added here appears from version 3 on.
    static const TLijnIndeling vanaf3 = basis.Plus({
        Veld::Eigen<&L::GraadOfStudiebewijsAB, &L::LeesGraadOfStudiebewijsAB>(
            "Studiebewijs alternerend beroepsonderwijs", 1),
        Veld::Teken<&L::FBasisOnderwijsNL>("Getuigschrift basisonderwijs behaald in het Nederlandstalig onderwijs"),
        Veld::Teken<&L::FThuisTaalNL>("Ongebruikt").GeschrevenAlleen<&L::InVersie3Of4>(),
    });
    static const TLijnIndeling vanaf4 = vanaf3.Plus({
        Veld::Teken<&L::FGetuigSchrift2GDBSO>("Ongebruikt").GeschrevenAlleen<&L::TotSchooljaar2007>(),
        Veld::Teken<&L::FGetuigSchriftBB>("Getuigschrift basiskennis bedrijfsbeheer"),
    });
    static const TLijnIndeling versie2 = basis.Plus({Veld::Opvulling("Studiebewijs alternerend beroepsonderwijs")});
    static const TLijnIndeling versie3 = vanaf3.Plus({Veld::Opvulling("Ongebruikt")});
    static const TLijnIndeling versie4 = vanaf4.Plus({Veld::Opvulling("Datum eerste inschrijving")});
    // Serves versions 5 and 6 alike. They have the same positions; the difference lies in what
    // GraadOfStudiebewijsAB puts in its single position.
    static const TLijnIndeling versie5 = vanaf4.Plus({Veld::Datum<&L::FDatumEersteInschrijving>("Datum eerste inschrijving")})
                                             .Plus(GOK())
                                             .Plus({Veld::Opvulling()});
    const int versie = VersieNummer();
    // Any version number gets a table: 2 and lower take the layout of 2, 5 and higher that of 5.
    // Whether the number suits the count date is left to Check.
    if (versie <= 2)
        return versie2;
    if (versie == 3)
        return versie3;
    if (versie == 4)
        return versie4;
    return versie5;
}

void TOudeSOInschrijvingsLijn::Check()
{
    TInschrijvingsLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const THoofdStructuur hs = HoofdStructuur();
    const bool buitengewoon = Buitengewoon(hs);
    const bool deeltijds = Admtypes::HSDeeltijdsOnderwijs.contains(hs);
    const int e = Gebeurtenis(*this);
    const int y = Schooljaar();
    // Two yardsticks are used below. The version tells which fields the line has, the school year
    // mostly which values were valid in them. They do not change on the same dates, so a rule must
    // keep the one it uses.
    const int versie = VersieNummer();
    const int groep = HuidigeAdmGroep();
    const TAdmgroepInfo info = GroepInfo(*this, groep);
    const bool studiebewijzen = IsStudiebewijzen(e);

    // 1. The layout of the count date.
    CheckVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));

    // 2. The nursing-module groups go only in nursing-module messages.
    if (versie == 3) {
        const int soort = bericht ? bericht->GetSoortGebeurtenis() : 0;
        const bool moduleGroep = InBereik(groep, {{32984, 32990}, {33076, 33076}});
        const bool moduleBericht = soort >= 10019 && soort <= 10026;
        // The test works both ways: a nursing-module group outside these messages is an error, and
        // so is another group inside them. Group 32984 with event kind 10005 fails, and group
        // 33000 with 10020 fails too.
        if (moduleGroep != moduleBericht)
            AddtoErrors(QStringLiteral("Combinatie van soort gebeurtenis en administratieve groep niet toegelaten"));
    }

    // 3.
    if (FTaalregime != 1 && FTaalregime != 2)
        OngeldigeWaarde(QStringLiteral("taalregime"), int(FTaalregime));

    // 4. Contracts of part-time education 3 need fundability 3.
    if (y < 2008) {
        // The contract kinds this rule covers grow with the years: 4 alone up to 2003, 6 to 9
        // added in 2004, 3 in 2005 and 10 in 2006. Contract 10 with part-time kind 3 therefore
        // demands fundability 3 in 2006 but not in 2005.
        bool contractInSet = false;
        if (y <= 2003)
            contractInSet = FSoortContract == 4;
        else if (y == 2004)
            contractInSet = InBereik(FSoortContract, {{4, 4}, {6, 9}});
        else if (y == 2005)
            contractInSet = InBereik(FSoortContract, {{3, 4}, {6, 9}});
        else
            contractInSet = InBereik(FSoortContract, {{3, 4}, {6, 10}});
        if (contractInSet && FSoortDeeltijdsOnderwijs == 3 && FinancierBaarheid() != 3)
            OngeldigeWaarde(QStringLiteral("Financierbaarheid moet 3 zijn bij soort contract 3,4,5,6,7,8,9 of 10 en "
                                           "soort deeltijds onderwijs 3"),
                            Twee(FinancierBaarheid()));
    }

    // 5.
    if (versie < 5) {
        // The field exists before version 5 only, the same limit as VoorVersie5. Special education
        // may give 1 or 2; elsewhere it must be 2, so leaving it at -1 is an error.
        const bool doelgroep = buitengewoon ? IsIn(DoelGroepLeerling(), {1, 2}) : DoelGroepLeerling() == 2;
        if (!doelgroep)
            OngeldigeWaarde(QStringLiteral("doelgroepleerling"), int(DoelGroepLeerling()));
    }

    // 6.
    CheckVreemdeTalen(*this, FVreemdeTaalVak, info);

    // 7.
    TTopsport topsport = TTopsport::NietToegelaten;
    // Narrower than the list for version 7: 33210, 33212 and the groups from 35503 on are absent,
    // so sport data are refused for them here. The school year plays no part in the choice.
    if (InBereik(groep, {{26600, 26601}, {26606, 26609}, {26612, 26613}, {33209, 33209}, {33211, 33211},
                         {33213, 33216}, {33219, 33219}}))
        topsport = TTopsport::Verplicht;
    else if (groep == 6246)
        topsport = TTopsport::Optioneel;
    // Kind 0 is not valid here, unlike in version 7. A pupil with status A or B must have a kind
    // from 1 to 17 or 99; 0 goes just with a blank status.
    CheckTopsport(*this, topsport, FSportStatuut, FSoortSport,
                  [](int soort) { return InBereik(soort, {{1, 17}, {99, 99}}); });

    // 8.
    if (y < 2008) {
        // hs313 is tested before the part-time set and so takes kind 4 whether or not that set
        // contains it. Outside part-time education the kind must be 0.
        bool goed = false;
        if (hs == hs313)
            goed = FSoortDeeltijdsOnderwijs == 4;
        else if (deeltijds)
            goed = FSoortDeeltijdsOnderwijs >= 1 && FSoortDeeltijdsOnderwijs <= 3;
        else
            goed = FSoortDeeltijdsOnderwijs == 0;
        if (!goed)
            OngeldigeWaarde(QStringLiteral("Soort deeltijds onderwijs"), int(FSoortDeeltijdsOnderwijs));
    }

    // 9.
    {
        // The highest contract kind for part-time education: 4 up to 2003, 9 in 2004 and 2005, 11
        // in 2006 and 13 afterwards. Contract 10 is refused in 2005 and accepted in 2006.
        int hoogste = 13;
        if (y <= 2003)
            hoogste = 4;
        else if (y <= 2005)
            hoogste = 9;
        else if (y == 2006)
            hoogste = 11;
        bool goed = false;
        // Outside part-time education one value is right, but which one depends on the year: 4 up
        // to 2003 and 0 from 2004 on.
        if (deeltijds)
            goed = FSoortContract >= 1 && FSoortContract <= hoogste;
        else
            goed = FSoortContract == (y <= 2003 ? 4 : 0);
        if (!goed)
            OngeldigeWaarde(QStringLiteral("Soort contract"), Twee(FSoortContract));
    }

    // 10.
    {
        // The type is a number here: 1 to 4 or 6 to 8 in special education, with 5 refused, and
        // exactly 0 elsewhere.
        const bool goed = buitengewoon ? InBereik(FTypeBO, {{1, 4}, {6, 8}}) : FTypeBO == 0;
        if (!goed)
            OngeldigeWaarde(QStringLiteral("type buitengewoon onderwijs"), Twee(FTypeBO));
    }

    // 11. Early unenrolment.
    if (e == 10006) {
        // The codes changed with the years. From 2007 on the reasons are E, O, P, S and T, joined
        // by W in 2008, and the situations have gaps. Before 2007 the reasons are E, S and T and
        // any situation from 0 to 11 passes, so situation 8 is valid in 2006 and refused in 2007.
        if (y >= 2007) {
            if (!IsChar(FRedenVroegeUitschrijving, y >= 2008 ? "EOPSTW" : "EOPST"))
                OngeldigeWaarde(QStringLiteral("Aanleiding vroege uitschrijving"),
                                CharTekst(FRedenVroegeUitschrijving));
            if (!InBereik(FSituatieNaUitschrijving, {{0, 1}, {4, 7}, {9, 10}, {12, 20}}))
                OngeldigeWaarde(QStringLiteral("situatie na vroege uitschrijving"), Twee(FSituatieNaUitschrijving));
        } else {
            // In 2005 and 2006 the reason may stay blank, provided the situation is 7. With
            // situation 6, or in 2004, a blank reason is an error.
            const bool blancoMetZeven = y >= 2005 && IsBlank(FRedenVroegeUitschrijving) && FSituatieNaUitschrijving == 7;
            if (!IsChar(FRedenVroegeUitschrijving, "EST") && !blancoMetZeven)
                OngeldigeWaarde(QStringLiteral("reden van vroege uitschrijving"), CharTekst(FRedenVroegeUitschrijving));
            if (FSituatieNaUitschrijving < 0 || FSituatieNaUitschrijving > 11)
                OngeldigeWaarde(QStringLiteral("situatie na vroege uitschrijving"), Twee(FSituatieNaUitschrijving));
        }
    } else {
        if (!IsBlank(FRedenVroegeUitschrijving))
            OngeldigeWaarde(QStringLiteral("reden van vroege uitschrijving"), CharTekst(FRedenVroegeUitschrijving));
        if (FSituatieNaUitschrijving != 0)
            OngeldigeWaarde(QStringLiteral("situatie na vroege uitschrijving"), Twee(FSituatieNaUitschrijving));
    }

    // 12. Previous main structure.
    {
        // The starting set holds up to 2007. The year 2008 is a transition that accepts both hs313
        // and hs314; from 2009 on hs313 is dropped.
        THoofdstructuurSet toegelaten{hs211, hs221, hs311, hs312, hs313, hs321, hsOnbekend};
        if (y >= 2009)
            toegelaten = THoofdstructuurSet{hs211, hs221, hs311, hs312, hs314, hs321, hs801, hs802, hsOnbekend};
        else if (y == 2008)
            toegelaten = THoofdstructuurSet{hs211, hs221, hs311, hs312, hs313, hs314, hs321, hs801, hs802, hsOnbekend};
        if (!toegelaten.contains(FVorigeHoofdStructuur))
            OngeldigeWaarde(QStringLiteral("hoofdstructuur vorige inschrijving"),
                            Admtypes::HSToString(FVorigeHoofdStructuur));
    }

    // 13 and 14. Previous enrolment.
    if (y >= 2008)
        CheckVorigeInschrijvingVanaf2008(e);
    else
        CheckVorigeInschrijvingTot2007(e, y);

    // 15 to 18.
    CheckStudiebewijzen(e, y, info);

    // 19.
    if (versie >= 3) {
        if (studiebewijzen) {
            if (FStatuutVerpleegkunde < 0 || FStatuutVerpleegkunde > 3)
                OngeldigeWaarde(QStringLiteral("Statuut verpleegkunde"), int(FStatuutVerpleegkunde));
        } else if (FStatuutVerpleegkunde != 0 && FStatuutVerpleegkunde != -1) {
            OngeldigeWaarde(QStringLiteral("Statuut verpleegkunde mag niet ingevuld zijn"),
                            int(FStatuutVerpleegkunde));
        }

        // Ends at the same year as TotSchooljaar2007, since the position carries the grade just up
        // to then. Part-time pupils need 2, 3 or M, others a blank.
        if (y < 2008) {
            if (deeltijds) {
                if (!IsChar(FGraadDBSO, "23M"))
                    OngeldigeWaarde(QStringLiteral("Graad DBSO"), CharTekst(FGraadDBSO));
            } else if (!IsBlank(FGraadDBSO)) {
                OngeldigeWaarde(QStringLiteral("Graad DBSO mag niet ingevuld zijn"), CharTekst(FGraadDBSO));
            }
        }

        if (y >= 2009) {
            // Raised to upper case first, so a small "a" or "g" passes as well. A blank is always
            // accepted; a letter needs a certificate event, training form "3" and a group with
            // alternating training. The error text lists the values that applied to this line.
            const QChar ab = FStudiebewijsAB.toUpper();
            const bool metAB = studiebewijzen && info.OPleidingsVorm == QLatin1String("3") && info.AltBeroepsOpl;
            const bool goed = IsBlank(ab) || (metAB && IsChar(ab, "AG"));
            if (!goed)
                OngeldigeWaarde(Sysutils::Format(QStringLiteral("Studiebewijs alternerende beroepsopleiding (toegestaan: %s)"),
                                                 {metAB ? QStringLiteral("\"A\", \"G\"") : QStringLiteral("\" \"")}),
                                QLatin1Char('"') + CharTekst(ab) + QLatin1Char('"'));
        }

        // Groups on the list must answer "J" or "N". For the others the "no answer" value depends
        // on the version: an "N" in version 3, a blank from version 4 on.
        const bool nederlandstalig = NederlandstaligeAdmGroep(groep);
        if (nederlandstalig) {
            if (!IsChar(FBasisOnderwijsNL, "JN"))
                OngeldigeWaarde(QStringLiteral("Getuigschrift Basisonderwijs Nederlandstalig onderwijs"),
                                CharTekst(FBasisOnderwijsNL));
        } else if (versie == 3 ? FBasisOnderwijsNL != QLatin1Char('N') : !IsBlank(FBasisOnderwijsNL)) {
            OngeldigeWaarde(QStringLiteral("Getuigschrift Basisonderwijs Nederlandstalig onderwijs"),
                            CharTekst(FBasisOnderwijsNL));
        }

        // The home language is written in these two versions only (InVersie3Of4), so later ones
        // skip the test. The "no answer" value follows the version just as above.
        if (versie == 3 || versie == 4) {
            bool goed = false;
            if (nederlandstalig)
                goed = IsChar(FThuisTaalNL, "JN");
            else
                goed = versie == 3 ? FThuisTaalNL == QLatin1Char('N') : IsBlank(FThuisTaalNL);
            if (!goed)
                OngeldigeWaarde(QStringLiteral("Thuistaal Nederlands"), CharTekst(FThuisTaalNL));
        }
    }

    // 20.
    if (versie >= 4) {
        // "J" or "N" is needed when both hold: part-time education and a certificate event. In any
        // other case up to 2007 the position must be blank.
        if (y < 2008) {
            const bool goed = deeltijds && studiebewijzen ? IsChar(FGetuigSchrift2GDBSO, "JN")
                                                          : IsBlank(FGetuigSchrift2GDBSO);
            if (!goed)
                OngeldigeWaarde(QStringLiteral("Getuigschrift 2de graad DBSO"), CharTekst(FGetuigSchrift2GDBSO));
        }
        if (studiebewijzen && !IsBlank(FGetuigSchriftBB) && !IsChar(FGetuigSchriftBB, "JN"))
            OngeldigeWaarde(QStringLiteral("Getuigschrift basiskennis bedrijfsbeheer"), CharTekst(FGetuigSchriftBB));
    }

    // 21.
    if (versie >= 5) {
        CheckEersteInschrijving(*this, e, y, FDatumEersteInschrijving);
        // Three regimes. From 2008 on the availability flag steers the check, through CheckGOK. In
        // 2007 special education must leave the flag and the GOK fields empty whatever the special
        // type, while other pupils go straight to CheckGOKvelden.
        if (y >= 2008) {
            CheckThuisloosTrekkend(*this, buitengewoon);
            CheckGOK(*this, buitengewoon && FTypeBO != 1 && FTypeBO != 3);
        } else if (buitengewoon) {
            CheckThuisloosTrekkend(*this, true);
            if (GOKBeschikbaar() != ebEmpty)
                AddtoErrors(QStringLiteral("GOB beschikbaarheid moet leeg zijn"));
            CheckGOKEmpty();
        } else {
            CheckThuisloosTrekkend(*this, false);
            CheckGOKvelden();
        }
    }
}

void TOudeSOInschrijvingsLijn::CheckVorigeInschrijvingVanaf2008(int e)
{
    const bool nieuweLeerling = IsIn(e, {10005, 10015, 10020, 10024});
    const TIdentificatieLijn* identificatie = Identificatierecord();
    // A known pupil is one who is not newly enrolled and whose identification record carries a
    // positive number. Identificatierecord can return nullptr, so the pointer must be tested
    // before the number is read.
    const bool gekend = !nieuweLeerling && identificatie && identificatie->IdentificatieNummer() > 0;
    const THoofdStructuur vorige = FVorigeHoofdStructuur;

    if (THoofdstructuurSet{hs311, hs312, hs313, hs321}.contains(vorige)) {
        // For a known pupil the previous institution and group may be missing. For others both are
        // required, and -1 and 999999 equally count as not filled.
        if (!gekend) {
            if (VorigeInstelling() == -1 || VorigeInstelling() == 999999)
                AddtoErrors(QStringLiteral("Instellingsnummer vorige inschrijving is verplicht"));
            if (VorigeAdmgroep() == -1 || VorigeAdmgroep() == 999999)
                AddtoErrors(QStringLiteral("Administratieve groep vorige inschrijving is verplicht"));
        }
        // The previous special type is asked for when both the previous and the current structure
        // are hs321, and must then be 1 to 7; a known pupil may also leave it at 0. In other cases
        // 0 and -1 pass and anything higher is an error.
        if (vorige == hs321 && HoofdStructuur() == hs321) {
            const bool goed = (FVorigTypeBO >= 1 && FVorigTypeBO <= 7) || (gekend && FVorigTypeBO == 0);
            if (!goed)
                OngeldigeWaarde(QStringLiteral("Type buitengewoon onderwijs vorige inschrijving "), Twee(FVorigTypeBO));
        } else if (FVorigTypeBO > 0) {
            AddtoErrors(QStringLiteral("Type buitengewoon onderwijs vorige inschrijving mag niet ingevuld"));
        }
        // The valid certificate of the year depends first on the pupil: 4 or 5 for a new one.
        // Otherwise it is 1 to 4 after hs311 or hs321, and 4 alone after hs312 or hs313.
        bool goed = false;
        if (nieuweLeerling)
            goed = FVorigAttest == 4 || FVorigAttest == 5;
        else if (vorige == hs311 || vorige == hs321)
            goed = FVorigAttest >= 1 && FVorigAttest <= 4;
        else
            goed = FVorigAttest == 4;
        if (!goed)
            OngeldigeWaarde(QStringLiteral("attest vorige inschrijving"), int(FVorigAttest));
        // The rules below are the opposite ones, for a previous structure outside the four;
        // falling through would report the fields just required as not allowed.
        return;
    }

    // Filled means 1 to 999998. The values -1, 0 and 999999 stand for nothing and pass.
    if (VorigeInstelling() >= 1 && VorigeInstelling() <= 999998)
        AddtoErrors(QStringLiteral("Instellingsnummer vorige inschrijving mag niet ingevuld"));
    if (VorigeAdmgroep() >= 1 && VorigeAdmgroep() <= 999998)
        AddtoErrors(QStringLiteral("Administratieve groep vorige inschrijving mag niet ingevuld"));
    if (FVorigTypeBO > 0)
        AddtoErrors(QStringLiteral("Type buitengewoon onderwijs vorige inschrijving mag niet ingevuld"));
    if (FVorigAttest != 4)
        OngeldigeWaarde(QStringLiteral("attest vorige inschrijving"), int(FVorigAttest));
}

void TOudeSOInschrijvingsLijn::CheckVorigeInschrijvingTot2007(int e, int y)
{
    const THoofdStructuur vorige = FVorigeHoofdStructuur;
    const bool vorigeSecundair = vorige == hs311 || vorige == hs321;
    // Two combinations ask for the previous enrolment. After hs311 or hs321 it is needed at six
    // events; at 10005, 10010 and 10021 also after hs312 or hs313. With hs312 it is thus required
    // at 10005 and not at 10004.
    const bool vereist =
        (vorigeSecundair && IsIn(e, {10004, 10006, 10007, 10019, 10020, 10022})) ||
        (THoofdstructuurSet{hs311, hs312, hs313, hs321}.contains(vorige) && IsIn(e, {10005, 10010, 10021}));
    if (vereist) {
        if (VorigeInstelling() == -1 || VorigeInstelling() == 999999)
            AddtoErrors(QStringLiteral("Instellingsnummer vorige inschrijving is verplicht"));
        // That institution has no administrative groups.
        if (VorigeInstelling() != 108233 && (VorigeAdmgroep() == -1 || VorigeAdmgroep() == 999999))
            AddtoErrors(QStringLiteral("Administratieve groep vorige inschrijving is verplicht"));
    }

    const bool vorigeBuitengewoon = Buitengewoon(vorige);
    const bool huidigBuitengewoon = Buitengewoon(HoofdStructuur());
    // When the previous special type is needed narrowed over the years: up to 2004 after any
    // special education, in 2005 if the current structure is special too, and from 2006 on if
    // moreover the previous one was hs321. Where it is not needed it must be exactly 0, so -1 is
    // refused.
    const bool typeVereist = (vorigeBuitengewoon && y < 2005) ||
                             (vorigeBuitengewoon && y == 2005 && huidigBuitengewoon) ||
                             (vorige == hs321 && y > 2005 && huidigBuitengewoon);
    if (typeVereist ? !(FVorigTypeBO >= 1 && FVorigTypeBO <= 8) : FVorigTypeBO != 0)
        OngeldigeWaarde(QStringLiteral("type buitengewoon onderwijs vorige inschrijving"), Twee(FVorigTypeBO));

    // The previous group 25002 takes no certificate of the year.
    const bool metAttest = vorige == hs311 && VorigeAdmgroep() != 25002;
    // The event selects the valid certificates. After hs311 the range is open, up to 4 or 5
    // depending on the event; without a certificate 4 is the one value left. Events 10005 and
    // 10020 ignore the previous structure and refuse 3, and events not named here accept 1 to 5.
    bool goed = false;
    if (IsIn(e, {10004, 10019}))
        goed = metAttest ? FVorigAttest >= 1 && FVorigAttest <= 4 : FVorigAttest == 4;
    else if (IsIn(e, {10005, 10020}))
        goed = IsIn(FVorigAttest, {1, 2, 4, 5});
    else if (IsIn(e, {10007, 10010, 10022}))
        goed = metAttest ? FVorigAttest >= 1 && FVorigAttest <= 5 : FVorigAttest == 4;
    else
        goed = FVorigAttest >= 1 && FVorigAttest <= 5;
    if (!goed)
        OngeldigeWaarde(QStringLiteral("attest vorige inschrijving"), int(FVorigAttest));
}

void TOudeSOInschrijvingsLijn::CheckStudiebewijzen(int e, int y, const TAdmgroepInfo& info)
{
    const THoofdStructuur hs = HoofdStructuur();
    const bool studiebewijzen = IsStudiebewijzen(e);
    const int bewijs = FLaatsteStudieBewijs;

    // 15. Last study certificate.
    bool goed = false;
    // The order of these branches matters. Outside a certificate event the value must be 0, and
    // fundability 1 then forces 5 in every main structure. A pupil in hs311 with fundability 1 may
    // therefore not have 2, although the hs311 list contains it.
    if (!studiebewijzen) {
        goed = bewijs == 0;
    } else if (FinancierBaarheid() == 1) {
        goed = bewijs == 5;
    } else if (hs == hs311) {
        goed = IsIn(bewijs, {0, 1, 2, 3, 5, 11, 12, 99});
    } else if (Admtypes::HSDeeltijdsOnderwijs.contains(hs)) {
        goed = y >= 2008 ? IsIn(bewijs, {0, 1, 2, 3, 11, 12, 99}) : IsIn(bewijs, {0, 5, 8, 9, 11, 99});
    } else if (hs == hs321) {
        // From 2009 on the training form widens the list: form "3" adds 10, 13, 14 and 15, form
        // "4" adds 1. In 2008 value 10 was open to any form, and up to 2007 so were 8 and 9.
        if (y >= 2009)
            goed = IsIn(bewijs, {0, 2, 3, 5, 11, 99}) ||
                   (info.OPleidingsVorm == QLatin1String("3") && IsIn(bewijs, {10, 13, 14, 15})) ||
                   (info.OPleidingsVorm == QLatin1String("4") && bewijs == 1);
        else if (y == 2008)
            goed = IsIn(bewijs, {0, 2, 3, 5, 10, 11, 99});
        else
            goed = IsIn(bewijs, {0, 2, 3, 5, 8, 9, 10, 11, 99});
    } else {
        goed = IsIn(bewijs, {0, 11, 99});
    }
    if (!goed)
        OngeldigeWaarde(QStringLiteral("laatst behaald studiebewijs"), Twee(bewijs));

    // 16. Nursing diploma.
    const bool verpleegkunde =
        studiebewijzen && InBereik(HuidigeAdmGroep(), {{26327, 26327},
                                                       {26330, 26330},
                                                       {32626, 32628},
                                                       {32984, 32988},
                                                       {33076, 33076},
                                                       {36997, 37001}});
    // The condition describes the error. The nursing groups must answer "J" or "N" at a
    // certificate event; in any other case the value must be "N", and a blank is refused.
    if (verpleegkunde ? !IsChar(FDiplomaVerpleegkunde, "JN") : FDiplomaVerpleegkunde != QLatin1Char('N'))
        OngeldigeWaarde(QStringLiteral("diploma verpleegkunde"), CharTekst(FDiplomaVerpleegkunde));

    // 17. Certificate obtained.
    bool certificaat = false;
    // The code set changed in 2008: "J" or "N" before, a blank, "D" or "M" since. At events
    // without certificates the value stays "N" in every year.
    if (!studiebewijzen)
        certificaat = FBehaaldCertificaat == QLatin1Char('N');
    else if (y >= 2008)
        certificaat = IsBlank(FBehaaldCertificaat) || IsChar(FBehaaldCertificaat, "DM");
    else
        certificaat = IsChar(FBehaaldCertificaat, "JN");
    if (!certificaat)
        OngeldigeWaarde(QStringLiteral("behaald certificaat"), CharTekst(FBehaaldCertificaat));

    // 18. Certificate of the year obtained.
    if (studiebewijzen) {
        // At a certificate event 0 to 9 passes and -1 is refused; at other events 0 and -1 both
        // count as empty.
        if (FBehaaldAttest < 0 || FBehaaldAttest > 9)
            OngeldigeWaarde(QStringLiteral("behaald attest"), int(FBehaaldAttest));
    } else if (FBehaaldAttest != 0 && FBehaaldAttest != -1) {
        AddtoErrors(QStringLiteral("Behaald attest mag niet ingevuld zijn"));
    }
}

// ------------------------------------------------------------ record-type table

namespace Tellinglijnen {

// The older layouts have versions "02" to "06"; what compares below "07" is
// read with them.
TZendingLijnClass Record0251(const QString& versie)
{
    // This is a comparison of texts, not of numbers. It orders versions correctly because they
    // have two digits with a leading zero: "06" sorts before "07" and "10" after it, but a bare
    // "6" would also sort after "07" and get the newer class.
    if (versie < QLatin1String("07"))
        return LijnClass<TOudeSOInschrijvingsLijn>();
    return LijnClass<TSOInschrijvingsLijn>();
}

} // namespace Tellinglijnen
