#include "Probafw.h"

#include "Bericht0250.h"
#include "Bericht0251.h"

#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Admtypescodes.h"

namespace {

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

bool IsLeeg(QChar c)
{
    return c.isNull() || c == QLatin1Char(' ');
}

// Flag fields of the current 0230: 12-31 causes, 32 other causes, 33-57
// parties, 58 other externals, 59 worrying, 60 padding.
constexpr int EersteOorzaakVeld = 12;
constexpr int AndereOorzakenVeld = 32;
constexpr int EersteBetrokkenVeld = 33;
constexpr int AndereExternenVeld = 58;
constexpr int ZorgwekkendVeld = 59;

} // namespace

namespace Probafw {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TMeldingProbAfwBericht>();
}

} // namespace Probafw

// ------------------------------------------------------------ messages

TProbAfwBericht::~TProbAfwBericht() = default;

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
        if (!ParseCode(FLLTV, versie))
            versie = 3;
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
        if (!ParseCode(FLLTV, versie))
            versie = -1;
        if (versie > 6)
            return LijnClass<TSOInschrijvingsLijn>();
        return LijnClass<TOudeSOInschrijvingsLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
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

bool TOorzakenExternenLijn::IsSecundair() const
{
    return Admtypes::HSMiddelbaarOnderwijs.contains(HoofdStructuur());
}

void TOorzakenExternenLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(4);
    FAfwezigCode = QChar();
    FAantalCodes = 0;
    FDatumEersteCode = QDate();
    FDatumTweedeCode = QDate();
    FDatumDerdeCode = QDate();
    FAndereOorzaken.clear();
    FAndereExternen.clear();
    FOorzaken.fill(ebEmpty);
    FBetrokken.fill(ebEmpty);
    FExtraInfo.fill(ebEmpty);
}

QString TOorzakenExternenLijn::LineType() const
{
    return QStringLiteral("0230");
}

int TOorzakenExternenLijn::GetFieldCount() const
{
    return 60;
}

void TOorzakenExternenLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FAfwezigCode = ZerozuStringToChar(line, 31);
    if (FAfwezigCode == QLatin1Char(' '))
        FAfwezigCode = QChar();
    FAantalCodes = ZerozuNumberToInt(line, 32, 3);
    FDatumEersteCode = ZerozuDateToDate(line, 35);
    FDatumTweedeCode = ZerozuDateToDate(line, 45);
    FDatumDerdeCode = ZerozuDateToDate(line, 55);
    for (int i = 1; i <= OorzaakAantal; ++i)
        FOorzaken[size_t(i - 1)] = ZerozuBoolToBool(line, 64 + i);
    FAndereOorzaken = ZerozuStringToStr(line, 85, 30);
    for (int i = 1; i <= BetrokkenAantal; ++i)
        FBetrokken[size_t(i - 1)] = ZerozuBoolToBool(line, 114 + i);
    FAndereExternen = ZerozuStringToStr(line, 140, 30);
    FExtraInfo[0] = ZerozuBoolToBool(line, 170);
    CheckTrailer(line, 40);
}

QString TOorzakenExternenLijn::GetFieldValues(int index) const
{
    if (index >= EersteOorzaakVeld && index <= ZorgwekkendVeld) {
        const bool secundair = IsSecundair();
        if (index < AndereOorzakenVeld)
            return secundair ? ZerozuBool(ReadOorzaak(index - EersteOorzaakVeld + 1)) : Spaces(1);
        if (index == AndereOorzakenVeld)
            return ZerozuString(secundair ? FAndereOorzaken : QString(), 30);
        if (index < AndereExternenVeld) {
            const int partij = index - EersteBetrokkenVeld + 1;
            if (!secundair)
                return Spaces(1);
            // The department no longer takes parties 18 to 25; it expects N.
            return partij >= 18 ? ZerozuBool(ebFalse) : ZerozuBool(ReadBetrokken(partij));
        }
        if (index == AndereExternenVeld)
            return ZerozuString(secundair ? FAndereExternen : QString(), 30);
        return secundair ? ZerozuBool(Zorgwekkend()) : Spaces(1);
    }
    switch (index) {
    case 7:
        return ZerozuChar(FAfwezigCode);
    case 8:
        return ZerozuNumber(FAantalCodes, 3);
    case 9:
        return ZerozuDate(FDatumEersteCode);
    case 10:
        return ZerozuDate(FDatumTweedeCode);
    case 11:
        return ZerozuDate(FDatumDerdeCode);
    case 60:
        return Spaces(40);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TOorzakenExternenLijn::GetFieldNames(int index) const
{
    if (index >= EersteOorzaakVeld && index < AndereOorzakenVeld)
        return QStringLiteral("Oorzaak ") + QString::number(index - EersteOorzaakVeld + 1);
    if (index >= EersteBetrokkenVeld && index < AndereExternenVeld)
        return QStringLiteral("Betrokken externen ") + QString::number(index - EersteBetrokkenVeld + 1);
    switch (index) {
    case 7:
        return QStringLiteral("Afwezigheidscode");
    case 8:
        return QStringLiteral("Aantal afwezigheidscodes");
    case 9:
        return QStringLiteral("Datum eerste afwezigheid");
    case 10:
        return QStringLiteral("Datum 10e B-Code");
    case 11:
        return QStringLiteral("Datum 30e B-Code");
    case AndereOorzakenVeld:
        return QStringLiteral("Andere oorzaken");
    case AndereExternenVeld:
        return QStringLiteral("Andere externen");
    case ZorgwekkendVeld:
        return QStringLiteral("Zorgwekkend");
    case 60:
        return QStringLiteral("Blanco's");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TOorzakenExternenLijn::Check()
{
    TTellingLijn::Check();
    if (VersieNummer() != 4)
        OngeldigeWaarde(QStringLiteral("Versienummer zerozu lijn"), VersieNummer());

    const bool secundair = IsSecundair();
    const bool bCode = FAfwezigCode == QLatin1Char('B');
    if (IsLeeg(FAfwezigCode))
        AddtoErrors(QStringLiteral("Afwezigheidscode is verplicht"));
    else if (!bCode && !(secundair && FAfwezigCode == QLatin1Char('T')))
        AddtoErrorsFmt(QStringLiteral("Afwezigheidscode \"%s\" niet toegestaan"), {QString(FAfwezigCode)});

    if (FAantalCodes > 0 && !FDatumEersteCode.isValid())
        AddtoErrors(QStringLiteral("Datum eerste afwezigheiddscode is verplicht indien er afwezigheden zijn."));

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
        if (FDatumTweedeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 10e B code mag alleen bij afwezigcode B ingevuld worden"));
        if (FDatumDerdeCode.isValid())
            AddtoErrors(QStringLiteral("Datum 30e B code mag alleen bij afwezigcode B ingevuld worden"));
    }

    if (!secundair)
        return;
    for (int n = 1; n <= OorzaakAantal; ++n) {
        const TZerozuBoolean oorzaak = ReadOorzaak(n);
        if (bCode && oorzaak == ebEmpty)
            AddtoErrors(QStringLiteral("Oorzaak ") + QString::number(n) + QStringLiteral(" is verplicht"));
        else if (!bCode && oorzaak == ebTrue)
            AddtoErrors(QStringLiteral("Oorzaak ") + QString::number(n) + QStringLiteral(" mag alleen bij B codes ingevuld"));
    }
    for (int n = 1; n <= 17; ++n) {
        if (ReadBetrokken(n) == ebEmpty)
            AddtoErrors(QStringLiteral("Betrokken externen ") + QString::number(n) + QStringLiteral(" is verplicht"));
    }
    if (Zorgwekkend() == ebEmpty)
        AddtoErrors(QStringLiteral("Zorgwekkend is verplicht"));
}

// ------------------------------------------------------------ TOudeOorzakenExternenLijn

TOudeOorzakenExternenLijn::~TOudeOorzakenExternenLijn() = default;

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
    SetVersieNummer(2);
    FOorzaken.fill(-1);
    FBetrokken.fill(-1);
    FAndereOorzaken.clear();
    for (QString& tekst : FAndereExternen)
        tekst.clear();
    FToekomstPerspectieven1 = QChar();
    FToekomstPerspectieven2.clear();
    FToekomstPerspectieven3 = QChar();
    FToekomstPerspectieven4 = QChar();
    FMelding = -1;
    FAantalBCode = -1;
}

QString TOudeOorzakenExternenLijn::LineType() const
{
    return QStringLiteral("0230");
}

// 7-11 causes, 12 other causes, 13-17 parties, 18-20 other externals,
// 21-24 future perspectives, 25 report, 26 half days, 27 padding.
int TOudeOorzakenExternenLijn::GetFieldCount() const
{
    return 27;
}

void TOudeOorzakenExternenLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    for (int i = 0; i < 5; ++i)
        FOorzaken[size_t(i)] = ZerozuNumberToInt(line, 31 + 2 * i, 2);
    FAndereOorzaken = ZerozuStringToStr(line, 41, 30);
    for (int i = 0; i < 5; ++i)
        FBetrokken[size_t(i)] = ZerozuNumberToInt(line, 71 + 2 * i, 2);
    for (int i = 0; i < 3; ++i)
        FAndereExternen[size_t(i)] = ZerozuStringToStr(line, 81 + 28 * i, 28);
    const auto teken = [&line](int pos) {
        const QChar c = ZerozuStringToChar(line, pos);
        return c == QLatin1Char(' ') ? QChar() : c;
    };
    FToekomstPerspectieven1 = teken(165);
    FToekomstPerspectieven2 = ZerozuStringToStr(line, 166, 30);
    FToekomstPerspectieven3 = teken(196);
    FToekomstPerspectieven4 = teken(197);
    FMelding = ZerozuNumberToInt(line, 198, 1);
    FAantalBCode = ZerozuNumberToInt(line, 199, 3);
    CheckTrailer(line, 9);
}

QString TOudeOorzakenExternenLijn::GetFieldValues(int index) const
{
    if (index >= 7 && index <= 11)
        return ZerozuNumber(FOorzaken[size_t(index - 7)], 2);
    if (index >= 13 && index <= 17)
        return ZerozuNumber(FBetrokken[size_t(index - 13)], 2);
    if (index >= 18 && index <= 20)
        return ZerozuString(FAndereExternen[size_t(index - 18)], 28);
    switch (index) {
    case 12:
        return ZerozuString(FAndereOorzaken, 30);
    case 21:
        return ZerozuChar(FToekomstPerspectieven1);
    case 22:
        return ZerozuString(FToekomstPerspectieven2, 30);
    case 23:
        return ZerozuChar(FToekomstPerspectieven3);
    case 24:
        return ZerozuChar(FToekomstPerspectieven4);
    case 25:
        return ZerozuNumber(FMelding, 1);
    case 26:
        return ZerozuNumber(FAantalBCode, 3);
    case 27:
        return Spaces(9);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TOudeOorzakenExternenLijn::GetFieldNames(int index) const
{
    if (index >= 7 && index <= 11)
        return QStringLiteral("Oorzaak %1").arg(index - 6);
    if (index >= 13 && index <= 17)
        return QStringLiteral("Betrokken Externen %1").arg(index - 12);
    if (index >= 18 && index <= 20)
        return QStringLiteral("Andere Externen %1").arg(index - 17);
    if (index >= 21 && index <= 24)
        return QStringLiteral("ToekomstPerspectieven %1").arg(index - 20);
    switch (index) {
    case 12:
        return QStringLiteral("Andere Oorzaken");
    case 25:
        return QStringLiteral("Melding");
    case 26:
        return QStringLiteral("Aantal halve dagen B-Code");
    case 27:
        return QStringLiteral("Opvulling");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TOudeOorzakenExternenLijn::Check()
{
    TTellingLijn::Check();
    if (VersieNummer() != 2)
        OngeldigeWaarde(QStringLiteral("Versienummer zerozu lijn"), VersieNummer());

    const int oorzaak1 = FOorzaken[0];
    if (oorzaak1 < 1 || oorzaak1 > 15)
        OngeldigeWaarde(QStringLiteral("Oorzaak 1"), oorzaak1);
    for (int n = 2; n <= 5; ++n) {
        const int oorzaak = FOorzaken[size_t(n - 1)];
        if (oorzaak < -1 || oorzaak > 14)
            OngeldigeWaarde(QStringLiteral("Oorzaak ") + QString::number(n), oorzaak);
    }
    const bool andereOorzaken = !FAndereOorzaken.trimmed().isEmpty();
    if (oorzaak1 == 15 && !andereOorzaken)
        AddtoErrors(QStringLiteral("Andere oorzaken dient ingevuld te worden bij oorzaak 1 = 15"));
    else if (oorzaak1 != 15 && andereOorzaken)
        AddtoErrors(QStringLiteral("Andere oorzaken mag alleen ingevuld indien oorzaak 1 = 15"));

    const int betrokken1 = FBetrokken[0];
    if (betrokken1 < -1 || betrokken1 > 23)
        OngeldigeWaarde(QStringLiteral("BetrokkenExternen 1"), betrokken1);
    for (int n = 2; n <= 5; ++n) {
        const int betrokken = FBetrokken[size_t(n - 1)];
        if (betrokken < -1 || betrokken > 22)
            OngeldigeWaarde(QStringLiteral("BetrokkenExternen ") + QString::number(n), betrokken);
    }
    if (betrokken1 == 23) {
        if (FAndereExternen[0].trimmed().isEmpty())
            AddtoErrors(QStringLiteral("Andere externen 1 dient ingevuld indien betrokken externen 1 = 23"));
        for (int n = 1; n <= 3; ++n) {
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

    const auto jaNee = [this](QChar c, const QString& label) {
        if (c != QLatin1Char('J') && c != QLatin1Char('N'))
            OngeldigeWaarde(label, Teken(c));
    };
    jaNee(FToekomstPerspectieven1, QStringLiteral("toekomstperspectieven 1"));
    jaNee(FToekomstPerspectieven3, QStringLiteral("toekomstperspectieven 3"));
    jaNee(FToekomstPerspectieven4, QStringLiteral("toekomstperspectieven 4"));
    if (FMelding != 1 && FMelding != 2)
        OngeldigeWaarde(QStringLiteral("melding"), FMelding);
    if (FAantalBCode <= 1)
        OngeldigeWaarde(QStringLiteral("Aantal halve dagen B-Code"), FAantalBCode);
}

// ------------------------------------------------------------ TIdBegeleiders

TIdBegeleiders::~TIdBegeleiders() = default;

void TIdBegeleiders::InitLine()
{
    TTellingLijn::InitLine();
    FNaamVerantwSchool.clear();
    FTelefoonVerantwSchool.clear();
    FNaamVerantwCLB.clear();
    FTelefoonVerantwCLB.clear();
    FDatumOverleg = QDate();
}

QString TIdBegeleiders::LineType() const
{
    return QStringLiteral("0231");
}

int TIdBegeleiders::GetFieldCount() const
{
    return 12;
}

void TIdBegeleiders::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FNaamVerantwSchool = ZerozuStringToStr(line, 31, 30);
    FTelefoonVerantwSchool = ZerozuStringToStr(line, 61, 15);
    FNaamVerantwCLB = ZerozuStringToStr(line, 76, 30);
    FTelefoonVerantwCLB = ZerozuStringToStr(line, 106, 15);
    FDatumOverleg = ZerozuDateToDate(line, 121);
    CheckTrailer(line, 80);
}

QString TIdBegeleiders::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuString(FNaamVerantwSchool, 30);
    case 8:
        return ZerozuString(FTelefoonVerantwSchool, 15);
    case 9:
        return ZerozuString(FNaamVerantwCLB, 30);
    case 10:
        return ZerozuString(FTelefoonVerantwCLB, 15);
    case 11:
        return ZerozuDate(FDatumOverleg);
    case 12:
        return Spaces(80);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TIdBegeleiders::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("Naam Verantw. School");
    case 8:
        return QStringLiteral("Tel. Verantw. School");
    case 9:
        return QStringLiteral("Naam Verantw. CLB");
    case 10:
        return QStringLiteral("Tel. Verantw. CLB");
    case 11:
        return QStringLiteral("Datum Overleg");
    case 12:
        return QStringLiteral("Opvulling");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TIdBegeleiders::Check()
{
    TTellingLijn::Check();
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

void TIdLeerplichtVerantwoordelijke::InitLine()
{
    TTellingLijn::InitLine();
    FNaam.clear();
    FVoornaam.clear();
    FGeslacht = QChar();
    FStraat.clear();
    FStraatNr = -1;
    FBusNummer.clear();
    FPostcode.clear();
    FLand = -1;
}

QString TIdLeerplichtVerantwoordelijke::LineType() const
{
    return QStringLiteral("0232");
}

int TIdLeerplichtVerantwoordelijke::GetFieldCount() const
{
    return 15;
}

void TIdLeerplichtVerantwoordelijke::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FNaam = ZerozuStringToStr(line, 31, 50);
    FVoornaam = ZerozuStringToStr(line, 81, 30);
    FGeslacht = ZerozuStringToChar(line, 111);
    if (FGeslacht == QLatin1Char(' '))
        FGeslacht = QChar();
    FStraat = ZerozuStringToStr(line, 112, 33);
    FStraatNr = ZerozuNumberToInt(line, 145, 4);
    FBusNummer = ZerozuStringToStr(line, 149, 6);
    FPostcode = ZerozuStringToStr(line, 155, 8);
    FLand = ZerozuNumberToInt(line, 163, 5);
    CheckTrailer(line, 43);
}

QString TIdLeerplichtVerantwoordelijke::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuString(FNaam, 50);
    case 8:
        return ZerozuString(FVoornaam, 30);
    case 9:
        return ZerozuChar(FGeslacht);
    case 10:
        return ZerozuString(FStraat, 33);
    case 11:
        return ZerozuNumber(FStraatNr, 4);
    case 12:
        return ZerozuString(FBusNummer, 6);
    case 13:
        return ZerozuString(FPostcode, 8);
    case 14:
        return FLand <= 0 ? QStringLiteral("00999") : ZerozuNumber(FLand, 5);
    case 15:
        return Spaces(43);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TIdLeerplichtVerantwoordelijke::GetFieldNames(int index) const
{
    const char* format = nullptr;
    switch (index) {
    case 7:
        format = "Naam %sleerplichtverantw.";
        break;
    case 8:
        format = "Voornaam %sleerplichtverantw.";
        break;
    case 9:
        format = "Geslacht %sleerplichtverantw.";
        break;
    case 10:
        format = "Straat %sleerplichtverantw.";
        break;
    case 11:
        format = "Nummer %sleerplichtverantw.";
        break;
    case 12:
        format = "Bus %sleerplichtverantw.";
        break;
    case 13:
        format = "Postcode %sleerplichtverantw.";
        break;
    case 14:
        format = "Land %sleerplichtverantw.";
        break;
    case 15:
        return QStringLiteral("opvulling");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
    return Sysutils::Format(QString::fromLatin1(format), {QString()});
}

QString TIdLeerplichtVerantwoordelijke::GetGeslachtCodes() const
{
    return QStringLiteral("MV");
}

void TIdLeerplichtVerantwoordelijke::Check()
{
    TTellingLijn::Check();
    FPersoon = RecordType() == 232 ? QStringLiteral("eerste leerplichtverantwoordelijke")
                                   : QStringLiteral("tweede leerplichtverantwoordelijke");
    CheckStraatPostLand();
    CheckGeslacht();
}

void TIdLeerplichtVerantwoordelijke::CheckStraatPostLand()
{
    if (FStraatNr == -1)
        AddtoErrorsFmt(QStringLiteral("Huisnummer %s mag niet leeg zijn of bevat niet alleen cijfers"), {FPersoon});
    CheckLand();
}

void TIdLeerplichtVerantwoordelijke::CheckLand()
{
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

void TIdTweedeLeerplichtVerantwoordelijke::CheckStraatPostLand()
{
    // A second person is optional: without a country there is no address.
    if (Land() != -1)
        CheckLand();
}
