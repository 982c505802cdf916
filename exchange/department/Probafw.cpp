/*
 * Builds, lays out and validates the record lines of the messages that report problematic absence.
 * LineTypeClass turns the type code of a line into the class that handles it, and for two record
 * types the version text FLLTV decides between an older and a newer class. Each line class then
 * describes its fields in a static layout that Indeling returns, while Check first runs the check
 * of TTellingLijn and adds its own errors to a list without stopping at the first one. The layout
 * and the check of a class belong together: several values are altered or blanked on their way
 * into the line, and the checks take that into account.
 */
#include "Probafw.h"

#include "Lijnindeling.h"

#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Zerozutekst.h"

#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Admtypescodes.h"

namespace {

using Zerozutekst::IsBlanco;

// Surrounding spaces and leading zeros are accepted, so "0230" gives 230. On failure value becomes
// 0, because toInt returns 0, and does not keep what it held before. A caller that needs another
// fallback has to assign it after the false result, as LineTypeClass does for the version.
bool ParseCode(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// A character field's value for messages: code 0 shows as a blank.
QChar Teken(QChar c)
{
    return c.isNull() ? QLatin1Char(' ') : c;
}

} // namespace

namespace Probafw {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TMeldingProbAfwBericht>();
}

} // namespace Probafw

// ------------------------------------------------------------ messages

TProbAfwBericht::~TProbAfwBericht() = default;

// Works on the number and not on the text, so "0005" and "5" select the same class. Record types
// 230 and 251 exist in two forms, and there the message's FLLTV must already be set when the class
// is asked for.
TZendingLijnClass TProbAfwBericht::LineTypeClass(const QString& type)
{
    int code = 0;
    if (!ParseCode(type, code))
        code = 0;
    int versie = 0;
    switch (code) {
    case 5:
        return LijnClass<TLeerlingTellingBerichtHeader>();
    case 211:
        return LijnClass<TIdentificatieLijn>();
    case 230:
        // A failed parse leaves 0 in versie, which would select the old class below. The fallback
        // of 3 makes an absent or unreadable version mean the newer form.
        if (!ParseCode(FLLTV, versie))
            versie = 3;
        // FLLTV "2" gives the old line with numbered causes, "3" the line with yes/no fields.
        if (versie < 3)
            return LijnClass<TOudeOorzakenExternenLijn>();
        return LijnClass<TOorzakenExternenLijn>();
    case 231:
        return LijnClass<TIdBegeleiders>();
    case 232:
        return LijnClass<TIdLeerplichtVerantwoordelijke>();
    case 233:
        return LijnClass<TIdTweedeLeerplichtVerantwoordelijke>();
    case 250:
        return LijnClass<TBOInschrijvingsLijn>();
    case 251:
        // Here the fallback goes the other way than for record 230: an unreadable version becomes
        // -1 and so selects the old class.
        if (!ParseCode(FLLTV, versie))
            versie = -1;
        // The boundary is strict: version 6 still gives the old class, version 7 the new one.
        if (versie > 6)
            return LijnClass<TSOInschrijvingsLijn>();
        return LijnClass<TOudeSOInschrijvingsLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        // Reached for unknown codes and also for text that is no number, which was turned into 0
        // above. The caller has to handle the null class.
        return nullptr;
    }
}

TMeldingProbAfwBericht::~TMeldingProbAfwBericht() = default;

QString TMeldingProbAfwBericht::BerichtDescription() const
{
    return QStringLiteral("Melding problematische afwezigheid.");
}

int TMeldingProbAfwBericht::GetSoortGebeurtenis() const
{
    return 10010;
}

TSchrappingMeldingProbAfwBericht::~TSchrappingMeldingProbAfwBericht() = default;

QString TSchrappingMeldingProbAfwBericht::BerichtDescription() const
{
    return QStringLiteral("Schrapping melding problematische afwezigheid");
}

int TSchrappingMeldingProbAfwBericht::GetSoortGebeurtenis() const
{
    return 10016;
}

// ------------------------------------------------------------ TOorzakenExternenLijn

TOorzakenExternenLijn::~TOorzakenExternenLijn() = default;

// The index counts from 1, as the causes are numbered in the messages, while the array counts from
// 0: cause 1 is FOorzaken[0]. An index out of range reads as ebEmpty, the same answer as a cause
// that was not filled in.
TZerozuBoolean TOorzakenExternenLijn::ReadOorzaak(int index) const
{
    return index >= 1 && index <= OorzaakAantal ? FOorzaken[size_t(index - 1)] : ebEmpty;
}

TZerozuBoolean TOorzakenExternenLijn::ReadBetrokken(int index) const
{
    return index >= 1 && index <= BetrokkenAantal ? FBetrokken[size_t(index - 1)] : ebEmpty;
}

TZerozuBoolean TOorzakenExternenLijn::ReadExtraInfo(int index) const
{
    return index >= 1 && index <= ExtraInfoAantal ? FExtraInfo[size_t(index - 1)] : ebEmpty;
}

// An index outside 1 to OorzaakAantal is dropped without a sign to the caller; the range test
// keeps the write inside the array. The two setters below work the same way.
void TOorzakenExternenLijn::WriteOorzaak(int index, TZerozuBoolean value)
{
    if (index >= 1 && index <= OorzaakAantal)
        FOorzaken[size_t(index - 1)] = value;
}

void TOorzakenExternenLijn::WriteBetrokken(int index, TZerozuBoolean value)
{
    if (index >= 1 && index <= BetrokkenAantal)
        FBetrokken[size_t(index - 1)] = value;
}

void TOorzakenExternenLijn::WriteExtraInfo(int index, TZerozuBoolean value)
{
    if (index >= 1 && index <= ExtraInfoAantal)
        FExtraInfo[size_t(index - 1)] = value;
}

// Decides both what is written and what is checked: Indeling passes it as the condition of the
// secondary-only fields, and Check stops early when it is false. Changing it therefore affects the
// two together.
bool TOorzakenExternenLijn::IsSecundair() const
{
    return Admtypes::HSMiddelbaarOnderwijs.contains(HoofdStructuur());
}

void TOorzakenExternenLijn::InitLine()
{
    TTellingLijn::InitLine();
    // Set after the inherited initialisation so that 4 is the value that remains. Check refuses
    // any other version for this class.
    SetVersieNummer(4);
}

QString TOorzakenExternenLijn::LineType() const
{
    return QStringLiteral("0230");
}

// Causes, parties and the worrying flag only for a secondary main
// structure, blanks otherwise. The department no longer takes parties 18
// to 25; it expects N.
TZerozuBoolean TOorzakenExternenLijn::BetrokkenInLijn(int index) const
{
    // The index counts from 0 here, unlike in ReadBetrokken. Index 16 is party 17 and gives the
    // stored value; index 17 is party 18 and gives ebFalse, whatever is stored.
    return index + 1 >= 18 ? ebFalse : FBetrokken[size_t(index)];
}

const TLijnIndeling& TOorzakenExternenLijn::Indeling() const
{
    using L = TOorzakenExternenLijn;
    // Built once, at the first call, and then shared by all lines of this class. It may therefore
    // hold only member pointers and fixed settings, never a value taken from the current object.
    // The order of the parts is the order of the fields in the line.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::TekenOfLeeg<&L::FAfwezigCode>("Afwezigheidscode"),
            Veld::Getal<&L::FAantalCodes>("Aantal afwezigheidscodes", 3),
            Veld::Datum<&L::FDatumEersteCode>("Datum eerste afwezigheid"),
            Veld::Datum<&L::FDatumTweedeCode>("Datum 10e B-Code"),
            Veld::Datum<&L::FDatumDerdeCode>("Datum 30e B-Code"),
        })
        .Plus(Veld::Reeks(OorzaakAantal, [](int i) {
            // The series counts from 0: Element picks the array entry and Genummerd the number in
            // the label, so i = 0 is FOorzaken[0], shown as "Oorzaak 1".
            return Veld::JaNee<&L::FOorzaken>("Oorzaak %1").Element(i).Genummerd(i + 1).GeschrevenAlleen<&L::IsSecundair>();
        }))
        .Plus({Veld::Tekst<&L::FAndereOorzaken>("Andere oorzaken", 30).GeschrevenAlleen<&L::IsSecundair>()})
        .Plus(Veld::Reeks(BetrokkenAantal, [](int i) {
            // Uses the computed BetrokkenInLijn next to the stored FBetrokken, so that the fixed N
            // for the later parties does not overwrite what the object holds.
            return Veld::JaNee<&L::BetrokkenInLijn, &L::FBetrokken>("Betrokken externen %1")
                .Element(i)
                .Genummerd(i + 1)
                .GeschrevenAlleen<&L::IsSecundair>();
        }))
        .Plus({
            Veld::Tekst<&L::FAndereExternen>("Andere externen", 30).GeschrevenAlleen<&L::IsSecundair>(),
            Veld::JaNee<&L::FExtraInfo>("Zorgwekkend").Element(0).GeschrevenAlleen<&L::IsSecundair>(),
            Veld::Opvulling("Blanco's"),
        });
    return indeling;
}

void TOorzakenExternenLijn::Check()
{
    TTellingLijn::Check();
    if (VersieNummer() != 4)
        OngeldigeWaarde(QStringLiteral("Versienummer zerozu lijn"), VersieNummer());

    // The rules depend on two facts. Code B is accepted for every main structure and code T only
    // for a secondary one; B also makes the dates and causes below compulsory.
    const bool secundair = IsSecundair();
    const bool bCode = FAfwezigCode == QLatin1Char('B');
    if (IsBlanco(FAfwezigCode))
        AddtoErrors(QStringLiteral("Afwezigheidscode is verplicht"));
    else if (!bCode && !(secundair && FAfwezigCode == QLatin1Char('T')))
        AddtoErrorsFmt(QStringLiteral("Afwezigheidscode \"%s\" niet toegestaan"), {QString(FAfwezigCode)});

    // Applies to both codes, B and T. An invalid QDate stands for a date that was not filled in.
    if (FAantalCodes > 0 && !FDatumEersteCode.isValid())
        AddtoErrors(QStringLiteral("Datum eerste afwezigheiddscode is verplicht indien er afwezigheden zijn."));

    // With code B the three dates must rise strictly: a tenth code on the same day as the first
    // absence is refused. Dates are compared only when both are valid, so a missing date gives its
    // own message and not a second one about the order.
    if (bCode) {
        if (FAantalCodes <= 0)
            AddtoErrors(QStringLiteral("Aantal afwezigheidscodes is verplicht"));
        if (!FDatumTweedeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 10e B code is verplicht"));
        else if (FDatumEersteCode.isValid() && FDatumTweedeCode <= FDatumEersteCode)
            AddtoErrors(QStringLiteral("Datum 10e B code moet na datum eerste afwezigheidscode vallen"));
        if (!FDatumDerdeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 30e B code is verplicht"));
        else if (FDatumTweedeCode.isValid() && FDatumDerdeCode <= FDatumTweedeCode)
            AddtoErrors(QStringLiteral("Datum 30e B code moet na datum 10e B-code vallen"));
    } else {
        // Also reached when the code is blank or not allowed, so such a line can get these errors
        // on top of the one about the code.
        if (FDatumTweedeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 10e B code mag alleen bij afwezigcode B ingevuld worden"));
        if (FDatumDerdeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 30e B code mag alleen bij afwezigcode B ingevuld worden"));
    }

    // For other main structures the causes, parties and worrying flag are left blank in the line,
    // so missing values there are no error.
    if (!secundair)
        return;
    for (int n = 1; n <= OorzaakAantal; ++n) {
        const TZerozuBoolean oorzaak = ReadOorzaak(n);
        // With code B each cause needs an answer, yes or no. With another code only a yes is
        // refused; both a no and an empty value pass.
        if (bCode && oorzaak == ebEmpty)
            AddtoErrors(QStringLiteral("Oorzaak ") + QString::number(n) + QStringLiteral(" is verplicht"));
        else if (!bCode && oorzaak == ebTrue)
            AddtoErrors(QStringLiteral("Oorzaak ") + QString::number(n) + QStringLiteral(" mag alleen bij B codes ingevuld"));
    }
    // Stops at 17 because BetrokkenInLijn writes N for the higher numbers, so an empty value there
    // never reaches the line. Unlike the causes, these are required whatever the absence code is.
    for (int n = 1; n <= 17; ++n) {
        if (ReadBetrokken(n) == ebEmpty)
            AddtoErrors(QStringLiteral("Betrokken externen ") + QString::number(n) + QStringLiteral(" is verplicht"));
    }
    if (Zorgwekkend() == ebEmpty)
        AddtoErrors(QStringLiteral("Zorgwekkend is verplicht"));
}

// ------------------------------------------------------------ TOudeOorzakenExternenLijn

TOudeOorzakenExternenLijn::~TOudeOorzakenExternenLijn() = default;

// Indexes count from 1. Out of range gives -1, which Check also accepts as the value of causes 2
// to 5, so a caller cannot tell the two apart.
int TOudeOorzakenExternenLijn::Oorzaak(int index) const
{
    return index >= 1 && index <= 5 ? FOorzaken[size_t(index - 1)] : -1;
}

void TOudeOorzakenExternenLijn::SetOorzaak(int index, int value)
{
    if (index >= 1 && index <= 5)
        FOorzaken[size_t(index - 1)] = value;
}

int TOudeOorzakenExternenLijn::BetrokkenExternen(int index) const
{
    return index >= 1 && index <= 5 ? FBetrokken[size_t(index - 1)] : -1;
}

void TOudeOorzakenExternenLijn::SetBetrokkenExternen(int index, int value)
{
    if (index >= 1 && index <= 5)
        FBetrokken[size_t(index - 1)] = value;
}

QString TOudeOorzakenExternenLijn::AndereExternen(int index) const
{
    return index >= 1 && index <= 3 ? FAndereExternen[size_t(index - 1)] : QString();
}

void TOudeOorzakenExternenLijn::SetAndereExternen(int index, const QString& value)
{
    if (index >= 1 && index <= 3)
        FAndereExternen[size_t(index - 1)] = value;
}

void TOudeOorzakenExternenLijn::InitLine()
{
    TTellingLijn::InitLine();
    // LineTypeClass picks this class for versions below 3, but Check accepts only version 2.
    SetVersieNummer(2);
}

QString TOudeOorzakenExternenLijn::LineType() const
{
    return QStringLiteral("0230");
}

const TLijnIndeling& TOudeOorzakenExternenLijn::Indeling() const
{
    using L = TOudeOorzakenExternenLijn;
    // Shared by all lines of this class after the first call, as in the newer line. Causes and
    // parties are two-digit numbers here, not yes/no fields, and the condition on the main
    // structure is absent: the fields are written for every school.
    static const TLijnIndeling indeling = Kop()
        .Plus(Veld::Reeks(5, [](int i) { return Veld::Getal<&L::FOorzaken>("Oorzaak %1", 2).Element(i).Genummerd(i + 1); }))
        .Plus({Veld::Tekst<&L::FAndereOorzaken>("Andere Oorzaken", 30)})
        .Plus(Veld::Reeks(5, [](int i) {
            return Veld::Getal<&L::FBetrokken>("Betrokken Externen %1", 2).Element(i).Genummerd(i + 1);
        }))
        .Plus(Veld::Reeks(3, [](int i) {
            return Veld::Tekst<&L::FAndereExternen>("Andere Externen %1", 28).Element(i).Genummerd(i + 1);
        }))
        .Plus({
            Veld::TekenOfLeeg<&L::FToekomstPerspectieven1>("ToekomstPerspectieven 1"),
            Veld::Tekst<&L::FToekomstPerspectieven2>("ToekomstPerspectieven 2", 30),
            Veld::TekenOfLeeg<&L::FToekomstPerspectieven3>("ToekomstPerspectieven 3"),
            Veld::TekenOfLeeg<&L::FToekomstPerspectieven4>("ToekomstPerspectieven 4"),
            Veld::Getal<&L::FMelding>("Melding", 1),
            Veld::Getal<&L::FAantalBCode>("Aantal halve dagen B-Code", 3),
            Veld::Opvulling(),
        });
    return indeling;
}

void TOudeOorzakenExternenLijn::Check()
{
    TTellingLijn::Check();
    if (VersieNummer() != 2)
        OngeldigeWaarde(QStringLiteral("Versienummer zerozu lijn"), VersieNummer());

    // The first cause is compulsory and is the only one that may be 15, the value that goes with
    // the free text. Causes 2 to 5 run from -1 to 14, so they may stay unfilled.
    const int oorzaak1 = FOorzaken[0];
    if (oorzaak1 < 1 || oorzaak1 > 15)
        OngeldigeWaarde(QStringLiteral("Oorzaak 1"), oorzaak1);
    for (int n = 2; n <= 5; ++n) {
        const int oorzaak = FOorzaken[size_t(n - 1)];
        if (oorzaak < -1 || oorzaak > 14)
            OngeldigeWaarde(QStringLiteral("Oorzaak ") + QString::number(n), oorzaak);
    }
    // Text and code 15 require each other. Text of spaces only counts as empty, so it does not
    // satisfy code 15 and does no harm with another code.
    const bool andereOorzaken = !FAndereOorzaken.trimmed().isEmpty();
    if (oorzaak1 == 15 && !andereOorzaken)
        AddtoErrors(QStringLiteral("Andere oorzaken dient ingevuld te worden bij oorzaak 1 = 15"));
    else if (oorzaak1 != 15 && andereOorzaken)
        AddtoErrors(QStringLiteral("Andere oorzaken mag alleen ingevuld indien oorzaak 1 = 15"));

    // Unlike the first cause, the first party may be absent (-1). Only this one may be 23, the
    // value that opens the free texts; the others end at 22.
    const int betrokken1 = FBetrokken[0];
    if (betrokken1 < -1 || betrokken1 > 23)
        OngeldigeWaarde(QStringLiteral("BetrokkenExternen 1"), betrokken1);
    for (int n = 2; n <= 5; ++n) {
        const int betrokken = FBetrokken[size_t(n - 1)];
        if (betrokken < -1 || betrokken > 22)
            OngeldigeWaarde(QStringLiteral("BetrokkenExternen ") + QString::number(n), betrokken);
    }
    // With 23 the first free text is required and the second and third are optional. Without 23
    // all three must be empty.
    if (betrokken1 == 23) {
        if (FAndereExternen[0].trimmed().isEmpty())
            AddtoErrors(QStringLiteral("Andere externen 1 dient ingevuld indien betrokken externen 1 = 23"));
        for (int n = 1; n <= 3; ++n) {
            // Compares the whole trimmed text, ignoring case: " clb " is refused, but a longer
            // text that merely contains CLB passes.
            if (FAndereExternen[size_t(n - 1)].trimmed().compare(QLatin1String("CLB"), Qt::CaseInsensitive) == 0)
                AddtoErrors(QStringLiteral("Andere externen ") + QString::number(n)
                            + QStringLiteral(" mag niet met CLB opgevuld"));
        }
    } else {
        for (int n = 1; n <= 3; ++n) {
            if (!FAndereExternen[size_t(n - 1)].trimmed().isEmpty())
                AddtoErrors(QStringLiteral("Andere externen ") + QString::number(n)
                            + QStringLiteral(" mag alleen ingevuld indien betrokken externen 1 = 23"));
        }
    }

    // Only capital J and N pass, so a field that was not filled in is an error too. Teken turns a
    // null character into a blank to keep it out of the message text.
    const auto jaNee = [this](QChar c, const QString& label) {
        if (c != QLatin1Char('J') && c != QLatin1Char('N'))
            OngeldigeWaarde(label, Teken(c));
    };
    jaNee(FToekomstPerspectieven1, QStringLiteral("toekomstperspectieven 1"));
    jaNee(FToekomstPerspectieven3, QStringLiteral("toekomstperspectieven 3"));
    jaNee(FToekomstPerspectieven4, QStringLiteral("toekomstperspectieven 4"));
    if (FMelding != 1 && FMelding != 2)
        OngeldigeWaarde(QStringLiteral("melding"), FMelding);
    // The lowest accepted number is 2: both 0 and 1 are refused.
    if (FAantalBCode <= 1)
        OngeldigeWaarde(QStringLiteral("Aantal halve dagen B-Code"), FAantalBCode);
}

// ------------------------------------------------------------ TIdBegeleiders

TIdBegeleiders::~TIdBegeleiders() = default;

QString TIdBegeleiders::LineType() const
{
    return QStringLiteral("0231");
}

const TLijnIndeling& TIdBegeleiders::Indeling() const
{
    using L = TIdBegeleiders;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FNaamVerantwSchool>("Naam Verantw. School", 30),
        Veld::Tekst<&L::FTelefoonVerantwSchool>("Tel. Verantw. School", 15),
        Veld::Tekst<&L::FNaamVerantwCLB>("Naam Verantw. CLB", 30),
        Veld::Tekst<&L::FTelefoonVerantwCLB>("Tel. Verantw. CLB", 15),
        Veld::Datum<&L::FDatumOverleg>("Datum Overleg"),
        Veld::Opvulling(),
    });
    return indeling;
}

void TIdBegeleiders::Check()
{
    TTellingLijn::Check();
    // Tested only on a name that is filled in, so an empty name gives one error. A title or
    // initial written with a dot is enough to have the name refused.
    const auto heeftKommaOfPunt = [](const QString& naam) {
        return naam.contains(QLatin1Char(',')) || naam.contains(QLatin1Char('.'));
    };
    if (FNaamVerantwSchool.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Naam verantwoordelijke leerlingbegeleiding school is verplicht"));
    else if (heeftKommaOfPunt(FNaamVerantwSchool))
        AddtoErrors(QStringLiteral("Naam verantwoordelijke leerlingbegeleiding school mag geen komma of punt bevatten"));
    if (FTelefoonVerantwSchool.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Telefoon verantwoordelijke leerlingbegeleider is verplicht"));
    if (FNaamVerantwCLB.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Naam verantwoordelijke leerlingbegeleiding CLB is verplicht"));
    else if (heeftKommaOfPunt(FNaamVerantwCLB))
        AddtoErrors(QStringLiteral("Naam verantwoordelijke leerlingbegeleiding CLB mag geen komma of punt bevatten"));
    if (FTelefoonVerantwCLB.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Telefoon verantwoordelijke leerlingbegeleider CLB is verplicht"));
    if (!FDatumOverleg.isValid())
        AddtoErrors(QStringLiteral("Datum overleg is verplicht"));
}

// ------------------------------------------------------------ TIdLeerplichtVerantwoordelijke

TIdLeerplichtVerantwoordelijke::~TIdLeerplichtVerantwoordelijke() = default;

QString TIdLeerplichtVerantwoordelijke::LineType() const
{
    return QStringLiteral("0232");
}

// Affects the written line only: a country of 0 or less goes out as 999. CheckLand looks at the
// stored FLand, so -1 is still reported there as a missing address even though the line would show
// 999.
int TIdLeerplichtVerantwoordelijke::LandInLijn() const
{
    return FLand <= 0 ? 999 : FLand;
}

const TLijnIndeling& TIdLeerplichtVerantwoordelijke::Indeling() const
{
    using L = TIdLeerplichtVerantwoordelijke;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Tekst<&L::FNaam>("Naam leerplichtverantw.", 50),
        Veld::Tekst<&L::FVoornaam>("Voornaam leerplichtverantw.", 30),
        Veld::TekenOfLeeg<&L::FGeslacht>("Geslacht leerplichtverantw."),
        Veld::Tekst<&L::FStraat>("Straat leerplichtverantw.", 33),
        Veld::Getal<&L::FStraatNr>("Nummer leerplichtverantw.", 4),
        Veld::Tekst<&L::FBusNummer>("Bus leerplichtverantw.", 6),
        Veld::Tekst<&L::FPostcode>("Postcode leerplichtverantw.", 8),
        Veld::Getal<&L::LandInLijn, &L::FLand>("Land leerplichtverantw.", 5),
        Veld::Opvulling("opvulling"),
    });
    return indeling;
}

// The accepted characters, in capitals. The second person's version adds a blank, which makes the
// field optional there.
QString TIdLeerplichtVerantwoordelijke::GetGeslachtCodes() const
{
    return QStringLiteral("MV");
}

void TIdLeerplichtVerantwoordelijke::Check()
{
    TTellingLijn::Check();
    // Must be set before the two checks below, which put FPersoon in their messages. The record
    // type tells the persons apart, because this Check serves both records.
    FPersoon = RecordType() == 232 ? QStringLiteral("eerste leerplichtverantwoordelijke")
                                   : QStringLiteral("tweede leerplichtverantwoordelijke");
    CheckStraatPostLand();
    CheckGeslacht();
}

// The house number is tested apart from the country, so it is required even with country 999. The
// version for the second person leaves this test out.
void TIdLeerplichtVerantwoordelijke::CheckStraatPostLand()
{
    if (FStraatNr == -1)
        AddtoErrorsFmt(QStringLiteral("Huisnummer %s mag niet leeg zijn of bevat niet alleen cijfers"), {FPersoon});
    CheckLand();
}

void TIdLeerplichtVerantwoordelijke::CheckLand()
{
    // Only the five listed countries require a street and a postcode, and the form of the postcode
    // is tested only when there is one. Code 999 passes without either, -1 means that no address
    // was found, and any other value, 0 included, is an invalid code.
    switch (FLand) {
    case 111:
    case 113:
    case 129:
    case 134:
    case 150:
        if (FStraat.trimmed().isEmpty())
            AddtoErrorsFmt(QStringLiteral("Straat %s mag niet leeg zijn"), {FPersoon});
        if (FPostcode.trimmed().isEmpty())
            AddtoErrorsFmt(QStringLiteral("Postcode %s mag niet leeg zijn"), {FPersoon});
        else if (!Admtypes::CheckZerozuPostCode(FLand, FPostcode))
            AddtoErrors(QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land"));
        break;
    case 999:
        break;
    case -1:
        AddtoErrorsFmt(QStringLiteral("Geen adres %s gevonden"), {FPersoon});
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige landcode %s: %5.5d"), {FPersoon, FLand});
        break;
    }
}

void TIdLeerplichtVerantwoordelijke::CheckGeslacht()
{
    // A null character becomes a blank before the lookup. That is how a missing value matches the
    // "MV " of the second person, while "MV" of the first person refuses it.
    const QChar geslacht = Teken(FGeslacht);
    if (!GetGeslachtCodes().contains(geslacht))
        OngeldigeWaarde(QStringLiteral("geslacht ") + FPersoon, geslacht);
}

// ------------------------------------------------------------ TIdTweedeLeerplichtVerantwoordelijke

TIdTweedeLeerplichtVerantwoordelijke::~TIdTweedeLeerplichtVerantwoordelijke() = default;

QString TIdTweedeLeerplichtVerantwoordelijke::LineType() const
{
    return QStringLiteral("0233");
}

QString TIdTweedeLeerplichtVerantwoordelijke::GetGeslachtCodes() const
{
    return QStringLiteral("MV ");
}

// Replaces the stricter check of the first person. A country other than -1 brings in the full
// country rules, so a listed country still needs street and postcode, but the house number is not
// tested.
void TIdTweedeLeerplichtVerantwoordelijke::CheckStraatPostLand()
{
    // A second person is optional: without a country there is no address.
    if (Land() != -1)
        CheckLand();
}
