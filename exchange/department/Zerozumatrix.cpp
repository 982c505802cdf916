#include "Zerozumatrix.h"

#include "checks/Insz.h"
#include "rtl/Format.h"

#include <QLatin1StringView>

#include <array>
#include <limits>

namespace {

// The characters from the 1-based position, as the files count them.
QString Copy(const QString& s, int pos, int len)
{
    if (len <= 0 || pos < 1)
        return QString();
    return s.mid(pos - 1, len);
}

bool IsBlank(const QString& s)
{
    for (const QChar c : s) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// A whole number, blanks around it allowed, nothing else.
bool ParseInt(const QString& text, int& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !(i == 0 && t.size() > 1 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

// "A code of n digits": without its surrounding blanks exactly n characters
// long and a whole number.
bool IsCode(const QString& text, int digits)
{
    const QString t = text.trimmed();
    int value = 0;
    return t.size() == digits && ParseInt(t, value);
}

// The diploma levels the department knows.
bool IsOpleidingsNiveau(int niveau)
{
    return (niveau >= 1 && niveau <= 4) || (niveau >= 6 && niveau <= 12) || niveau == 19 || niveau == 20
           || niveau == 22 || (niveau >= 100 && niveau <= 104) || (niveau >= 106 && niveau <= 116);
}

// A character field that may be blank: code 0 is written as a blank too.
bool IsBlankChar(QChar c)
{
    return c.unicode() == 0 || c == QLatin1Char(' ');
}

QString CharText(QChar c)
{
    return c.unicode() == 0 ? QStringLiteral(" ") : QString(c);
}

const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagCodes = {
    QLatin1StringView("ma"), QLatin1StringView("di"), QLatin1StringView("wo"), QLatin1StringView("do"),
    QLatin1StringView("vr"), QLatin1StringView("za"), QLatin1StringView("zo")};
const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagNamen = {
    QLatin1StringView("Ma"), QLatin1StringView("Di"), QLatin1StringView("Wo"), QLatin1StringView("Do"),
    QLatin1StringView("Vr"), QLatin1StringView("Za"), QLatin1StringView("Zo")};
const std::array<QLatin1StringView, TMatrixLesMomenten::DagCount> DagPrefixen = {
    QLatin1StringView("MA"), QLatin1StringView("DI"), QLatin1StringView("WO"), QLatin1StringView("DO"),
    QLatin1StringView("VR"), QLatin1StringView("ZA"), QLatin1StringView("ZO")};

// Each day block: the day (2 characters) and six times of 4.
constexpr int LesDagStart = 25;
constexpr int LesDagLengte = 26;
constexpr int LesDagEersteVeld = 6;
constexpr int LesDagVelden = 1 + TMatrixLesMomenten::TijdenPerDag;

} // namespace

// ------------------------------------------------------------ TMatrixZending

TMatrixZending::TMatrixZending()
{
    SetDatasetFieldNames(QStringLiteral("MZD_ID"), QStringLiteral("MZD_LIJN"), QStringLiteral("MZD_VOLGNUMMER"),
                         QStringLiteral("MZD_PRIVATE1"), QStringLiteral("MZD_PRIVATE2"),
                         QStringLiteral("MZD_PRIVATE3"));
}

TMatrixZending::~TMatrixZending() = default;

void TMatrixZending::PrepareWriteLine(QString& line)
{
    Q_UNUSED(line);
}

TBerichtClass TMatrixZending::BerichtTypeClass(const QString& type)
{
    int code = 0;
    if (!ParseInt(type, code))
        return nullptr;
    switch (code) {
    case 10000:
        return BerichtClass<TMatrixBerichtIntake>();
    case 10001:
        return BerichtClass<TMatrixBerichtCursus>();
    case 10018:
        return BerichtClass<TMatrixBerichtSchrapping>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ message kinds

TMatrixBericht::~TMatrixBericht() = default;

TZendingLijnClass TMatrixBericht::LineTypeClass(const QString& type)
{
    int recordType = 0;
    if (!ParseInt(type, recordType))
        return nullptr;
    switch (recordType) {
    case 5:
        return LijnClass<TMatrixBerichtHeader>();
    case 140:
        return LijnClass<TMatrixCursusIdentificatie>();
    case 141:
        return LijnClass<TMatrixCursistIdentificatie>();
    case 142:
        return LijnClass<TMatrixCursistInschrijving>();
    case 150:
        return LijnClass<TMatrixCursusIdentificatieAanvulling>();
    case 151:
        return LijnClass<TMatrixCursistIdentificatieAanvulling>();
    case 152:
        return LijnClass<TMatrixCursistInschrijvingAanvulling>();
    case 153:
        return LijnClass<TMatrixReservatie>();
    case 154:
        return LijnClass<TMatrixLesMomenten>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

TMatrixBerichtIntake::~TMatrixBerichtIntake() = default;

QString TMatrixBerichtIntake::BerichtDescription() const
{
    return QStringLiteral("Matrix decentrale intake");
}

int TMatrixBerichtIntake::GetSoortGebeurtenis() const
{
    return 10000;
}

TMatrixBerichtCursus::~TMatrixBerichtCursus() = default;

QString TMatrixBerichtCursus::BerichtDescription() const
{
    return QStringLiteral("Matrix melding cursus");
}

int TMatrixBerichtCursus::GetSoortGebeurtenis() const
{
    return 10001;
}

TMatrixBerichtSchrapping::~TMatrixBerichtSchrapping() = default;

QString TMatrixBerichtSchrapping::BerichtDescription() const
{
    return QStringLiteral("Matrix schrapping cursus");
}

int TMatrixBerichtSchrapping::GetSoortGebeurtenis() const
{
    return 10018;
}

// ------------------------------------------------------------ TMatrixBerichtHeader

TMatrixBerichtHeader::~TMatrixBerichtHeader() = default;

int TMatrixBerichtHeader::InstellingsNummer() const
{
    const TZerozuZending* zending = ZerozuZending();
    return zending ? zending->InstellingsNummer() : -1;
}

void TMatrixBerichtHeader::SetInstellingsNummer(int value)
{
    if (TZerozuZending* zending = ZerozuZending())
        zending->SetInstellingsNummer(value);
}

void TMatrixBerichtHeader::SetLine(const QString& line)
{
    TBerichtHeader::SetLine(line);
    SetInstellingsNummer(ZerozuNumberToInt(line, 18, 6));
}

// Fields 5 and 6 are this header's own; the base's fields 5 to 13 follow as
// 7 to 15.
QString TMatrixBerichtHeader::GetFieldValues(int index) const
{
    switch (index) {
    case 5:
        return ZerozuNumber(InstellingsNummer(), 6);
    case 6:
        return Spaces(5);
    default:
        return TBerichtHeader::GetFieldValues(index > 6 ? index - 2 : index);
    }
}

QString TMatrixBerichtHeader::GetFieldNames(int index) const
{
    switch (index) {
    case 5:
        return QStringLiteral("InstellingsNummer");
    case 6:
        return QStringLiteral("Blanco's");
    default:
        return TBerichtHeader::GetFieldNames(index > 6 ? index - 2 : index);
    }
}

int TMatrixBerichtHeader::GetFieldCount() const
{
    return TBerichtHeader::GetFieldCount() + 2;
}

void TMatrixBerichtHeader::Check()
{
    TBerichtHeader::Check();
    CheckInstellingsNummer(InstellingsNummer());
    if (HoofdStructuur() != hs317)
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 317 is toegelaten"));
    if (VolgNummer() != 1)
        AddtoErrors(QStringLiteral("Er mag maar 1 bericht in de zending voorkomen"));
    const QString bestemming = Bestemming();
    if (bestemming != QLatin1String("CVO") && bestemming != QLatin1String("HVN"))
        AddtoErrors(QStringLiteral("Foutieve bestemming, alleen CVO en HVN is toegelaten"));
}

// ------------------------------------------------------------ line bases

TMatrixLijn::~TMatrixLijn() = default;

void TMatrixLijn::ReadMatrixHead(const QString& line)
{
    ReadRecordHead(line);
}

TMatrixLijnInstelling::~TMatrixLijnInstelling() = default;

QString TMatrixLijnInstelling::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FInstellingsNummer, 6);
    case 5:
        return HoofdStructuurToStr(FHoofdStructuur);
    default:
        return TMatrixLijn::GetFieldValues(index);
    }
}

QString TMatrixLijnInstelling::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("InstellingsNummer");
    case 5:
        return QStringLiteral("HoofdStructuur");
    default:
        return TMatrixLijn::GetFieldNames(index);
    }
}

void TMatrixLijnInstelling::ReadInstellingHead(const QString& line)
{
    ReadMatrixHead(line);
    FInstellingsNummer = ZerozuNumberToInt(line, 13, 6);
    FHoofdStructuur = Admtypes::StringToHS(ZerozuStringToStr(line, 19, 3));
}

void TMatrixLijnInstelling::Check()
{
    TMatrixLijn::Check();
    if (const TZerozuZending* zending = ZerozuZending(); zending && FInstellingsNummer != zending->InstellingsNummer())
        AddtoErrorsFmt(QStringLiteral("InstellingsNummer (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
                       {FInstellingsNummer, zending->InstellingsNummer()});
    if (const TZerozuBericht* bericht = ZerozuBericht()) {
        const THoofdStructuur berichtHS = bericht->HoofdStructuur();
        if ((FHoofdStructuur == hs317) != (berichtHS == hs317))
            AddtoErrorsFmt(QStringLiteral("Hoofdstructuur (%s) komt niet overeen met bericht hoofdstructuur (%s)"),
                           {Admtypes::HSToString(FHoofdStructuur), Admtypes::HSToString(berichtHS)});
    }
}

TMatrixLijnCursist::~TMatrixLijnCursist() = default;

void TMatrixLijnCursist::Check()
{
    TMatrixLijnInstelling::Check();
    if (FStamboekNummer <= 0)
        AddtoErrors(QStringLiteral("Stamboeknummer niet gekend"));
}

// ------------------------------------------------------------ 0140

TMatrixCursusIdentificatie::~TMatrixCursusIdentificatie() = default;

QString TMatrixCursusIdentificatie::LineType() const
{
    return QStringLiteral("0140");
}

int TMatrixCursusIdentificatie::GetFieldCount() const
{
    return 19;
}

QString TMatrixCursusIdentificatie::GetFieldValues(int index) const
{
    switch (index) {
    case 6: return ZerozuNumber(FAdmGroep, 6);
    case 7: return ZerozuNumber(FEenheid, 6);
    case 8: return ZerozuNumber(FLineairModulair, 2);
    case 9: return ZerozuNumber(FNormaalContract, 2);
    case 10: return ZerozuNumber(FAantalLestijden, 5);
    case 11: return ZerozuNumber(FAangewendeLestijden, 5);
    case 12: return ZerozuDate(FBegindatum);
    case 13: return ZerozuDate(FEinddatum);
    case 14: return ZerozuDate(FRegistratiemoment);
    case 15: return ZerozuNumber(FWachtlijst, 5);
    case 16: return ZerozuString(FCursuscode, 6);
    case 17: return ZerozuNumber(FMaxDeelnemers, 3);
    case 18: return ZerozuNumber(FUitbestedingVDAB, 1);
    case 19: return Spaces(118);
    default: return TMatrixLijnInstelling::GetFieldValues(index);
    }
}

QString TMatrixCursusIdentificatie::GetFieldNames(int index) const
{
    switch (index) {
    case 6: return QStringLiteral("Adm. groep");
    case 7: return QStringLiteral("Module");
    case 8: return QStringLiteral("Lineair/Modulair");
    case 9: return QStringLiteral("Normaal/Contract");
    case 10: return QStringLiteral("Aantal lestijden");
    case 11: return QStringLiteral("Aangewende lestijden");
    case 12: return QStringLiteral("Begindatum");
    case 13: return QStringLiteral("Einddatum");
    case 14: return QStringLiteral("Registratiemoment");
    case 15: return QStringLiteral("Wachtcursus");
    case 16: return QStringLiteral("Cursusnummer");
    case 17: return QStringLiteral("Max. aantal deelnemers");
    case 18: return QStringLiteral("Uitbesteding VDAB");
    case 19: return QStringLiteral("Blanco's");
    default: return TMatrixLijnInstelling::GetFieldNames(index);
    }
}

void TMatrixCursusIdentificatie::SetLine(const QString& line)
{
    ReadInstellingHead(line);
    FAdmGroep = ZerozuNumberToInt(line, 22, 6);
    FEenheid = ZerozuNumberToInt(line, 28, 6);
    FLineairModulair = ZerozuNumberToInt(line, 34, 2);
    FNormaalContract = ZerozuNumberToInt(line, 36, 2);
    FAantalLestijden = ZerozuNumberToInt(line, 38, 5);
    FAangewendeLestijden = ZerozuNumberToInt(line, 43, 5);
    FBegindatum = ZerozuDateToDate(line, 48);
    FEinddatum = ZerozuDateToDate(line, 58);
    FRegistratiemoment = ZerozuDateToDate(line, 68);
    FWachtlijst = ZerozuNumberToInt(line, 78, 5);
    // Kept with its blanks: the code is compared as the department holds it.
    FCursuscode = Copy(line, 83, 6);
    FMaxDeelnemers = ZerozuNumberToInt(line, 89, 3);
    FUitbestedingVDAB = ZerozuNumberToInt(line, 92, 1);
}

void TMatrixCursusIdentificatie::Check()
{
    TMatrixLijnInstelling::Check();
    CheckVersieNummer(1);
    const THoofdStructuur hs = HoofdStructuur();
    if (!Admtypes::HSSocialePromotie.contains(hs))
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 317 en 417 toegelaten"));
    if (const TZerozuZending* zending = ZerozuZending(); zending && zending->OnGetAdmGroepInfo) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FAdmGroep, info);
        if (info.hoofdstr != hs)
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %.6d komt niet voor in hoofdstructuur %s"),
                           {FAdmGroep, Admtypes::HSToString(hs)});
        if (!Admtypes::HSSocialePromotie.contains(info.hoofdstr))
            AddtoErrors(QStringLiteral("Administratieve groep is niet toegelaten in Onderwijs voor Sociale Promotie"));
    }
    if (FLineairModulair == 1 && FEenheid != 999999)
        AddtoErrors(QStringLiteral("Lineair stelsel mag geen module hebben"));
    if (FLineairModulair != 1 && FLineairModulair != 2)
        OngeldigeWaarde(QStringLiteral("Lineair/Modulair"), FLineairModulair);
    if (FNormaalContract < -1 || FNormaalContract > 2)
        OngeldigeWaarde(QStringLiteral("Normaal/Contract"), FNormaalContract);
    // No date counts as the earliest, as the stored day 0 would.
    const auto voor = [](const QDate& a, const QDate& b) {
        const qint64 da = a.isValid() ? a.toJulianDay() : 0;
        const qint64 db = b.isValid() ? b.toJulianDay() : 0;
        return da < db;
    };
    if (voor(FEinddatum, FBegindatum))
        AddtoErrors(QStringLiteral("Begindatum moet voor einddatum liggen"));
    if (voor(FRegistratiemoment, FBegindatum))
        AddtoErrors(QStringLiteral("Registratiemoment moet na de begindatum vallen"));
    if (voor(FEinddatum, FRegistratiemoment))
        AddtoErrors(QStringLiteral("Registratiemoment moet voor de einddatum vallen"));
    if (FWachtlijst != 0 && FWachtlijst != 99999)
        AddtoErrors(QStringLiteral("Wachtlijst mag alleen 00000 of 99999 bevatten"));
    if (FCursuscode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
    if (FMaxDeelnemers == 0)
        AddtoErrors(QStringLiteral("Maximum deelnemers is verplicht in te vullen"));
    if (FUitbestedingVDAB != 0 && FUitbestedingVDAB != 1)
        AddtoErrors(QStringLiteral("Uitbesteding VDAB mag alleen de waarden 0 en 1 bevatten"));
}

// ------------------------------------------------------------ 0141

TMatrixCursistIdentificatie::~TMatrixCursistIdentificatie() = default;

QString TMatrixCursistIdentificatie::LineType() const
{
    return QStringLiteral("0141");
}

int TMatrixCursistIdentificatie::GetFieldCount() const
{
    return 16;
}

QString TMatrixCursistIdentificatie::GetFieldValues(int index) const
{
    switch (index) {
    case 6: return ZerozuNumber(StamboekNummer(), 7);
    case 7: return ZerozuInt64Number(FIdentificatieNummer, 11);
    case 8: return ZerozuString(FFamilieNaam, 50);
    case 9: return ZerozuString(FVoorNaam, 30);
    case 10: return ZerozuString(FAndereVoornamen, 15);
    case 11: return ZerozuNumber(FLand, 5);
    case 12: return ZerozuString(FAdres, 45);
    case 13: return ZerozuString(FPostcode, 10);
    case 14: return ZerozuNumber(FNationaliteit, 5);
    case 15: return ZerozuUnknownDate(FGeboortedatum, FGeboorteDatumOnbekend);
    case 16: return ZerozuChar(FGeslacht);
    default: return TMatrixLijnCursist::GetFieldValues(index);
    }
}

QString TMatrixCursistIdentificatie::GetFieldNames(int index) const
{
    switch (index) {
    case 6: return QStringLiteral("Stamnummer");
    case 7: return QStringLiteral("Identificatienummer");
    case 8: return QStringLiteral("Familienaam");
    case 9: return QStringLiteral("Voornaam");
    case 10: return QStringLiteral("Andere voornamen");
    case 11: return QStringLiteral("Land");
    case 12: return QStringLiteral("Adres");
    case 13: return QStringLiteral("Postcode");
    case 14: return QStringLiteral("Nationaliteit");
    case 15: return QStringLiteral("Geboortedatum");
    case 16: return QStringLiteral("Geslacht");
    default: return TMatrixLijnCursist::GetFieldNames(index);
    }
}

void TMatrixCursistIdentificatie::SetLine(const QString& line)
{
    ReadInstellingHead(line);
    SetStamboekNummer(ZerozuNumberToInt(line, 22, 7));
    FIdentificatieNummer = ZerozuNumberToInt64(line, 29, 11);
    FFamilieNaam = ZerozuStringToStr(line, 40, 50);
    FVoorNaam = ZerozuStringToStr(line, 90, 30);
    FAndereVoornamen = ZerozuStringToStr(line, 120, 15);
    FLand = ZerozuNumberToInt(line, 135, 5);
    FAdres = ZerozuStringToStr(line, 140, 45);
    FPostcode = ZerozuStringToStr(line, 185, 10);
    FNationaliteit = ZerozuNumberToInt(line, 195, 5);

    // A birth date needs at least its year: "00.00.0000" is no date here.
    const QString datum = Copy(line, 200, 10);
    int dag = 0;
    int maand = 0;
    int jaar = 0;
    QDate geboortedatum;
    bool onbekend = false;
    if (datum.size() == 10 && datum.at(2) == QLatin1Char('.') && datum.at(5) == QLatin1Char('.')
        && ParseInt(datum.mid(0, 2), dag) && ParseInt(datum.mid(3, 2), maand) && ParseInt(datum.mid(6, 4), jaar)
        && dag >= 0 && maand >= 0 && jaar >= 1) {
        onbekend = dag == 0 || maand == 0;
        geboortedatum = onbekend ? (maand <= 12 && dag <= 31 ? QDate(jaar, 1, 1) : QDate()) : QDate(jaar, maand, dag);
    }
    if (!geboortedatum.isValid()) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige datum \"%s\" op positie %d"), {datum, 200});
        FGeboortedatum = QDate();
    } else {
        FGeboortedatum = geboortedatum;
        FGeboorteDatumOnbekend = onbekend;
    }
    FGeslacht = ZerozuStringToChar(line, 210);
}

void TMatrixCursistIdentificatie::Check()
{
    TMatrixLijnCursist::Check();
    CheckVersieNummer(1);

    if (FIdentificatieNummer > 0 && FIdentificatieNummer != 99999999999LL && FIdentificatieNummer != 99999999998LL) {
        const QString nummer = QString::number(FIdentificatieNummer).rightJustified(11, QLatin1Char('0'));
        const TInszresult result =
            TINSZ::ControleINSZNummer(nummer, FGeboortedatum, CharText(FGeslacht).trimmed(), FGeboorteDatumOnbekend);
        // Each message of the result comes after a line break; the first
        // one would only push the warning down a line.
        const QString fout = result.Foutcode.trimmed();
        if (!fout.isEmpty())
            AddtoWarnings(fout);
    } else if (FIdentificatieNummer <= 0) {
        AddtoWarnings(QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)"));
    }

    const int schooljaar = ZerozuBericht() ? ZerozuBericht()->HuidigSchooljaar() : 0;
    const auto kommaOfPunt = [](const QString& s) {
        return s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('.'));
    };
    if (FFamilieNaam.isEmpty())
        AddtoErrors(QStringLiteral("Familienaam is niet ingevuld"));
    else if (FFamilieNaam == QLatin1String("ONBEKEND"))
        AddtoWarnings(QStringLiteral("Familienaam is niet gekend"));
    else if (schooljaar <= 2004 && kommaOfPunt(FFamilieNaam))
        AddtoErrors(QStringLiteral("Famillienaam mag geen komma's of punten bevatten"));

    if (FVoorNaam.isEmpty()) {
        AddtoErrors(QStringLiteral("Voornaam is niet ingevuld"));
    } else if (FVoorNaam == QLatin1String("ONBEKEND")) {
        AddtoWarnings(QStringLiteral("Voornaam is niet gekend"));
    } else {
        if (FVoorNaam.contains(QLatin1Char(' ')))
            AddtoErrors(QStringLiteral("Voornaam mag geen spatie bevatten"));
        if (schooljaar <= 2004 && kommaOfPunt(FVoorNaam))
            AddtoErrors(QStringLiteral("Voornaam mag geen komma's of punten bevatten"));
    }

    switch (FLand) {
    case 111:
    case 113:
    case 134:
        if (FPostcode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode mag niet leeg zijn"));
        break;
    case 129:
    case 999:
        break;
    case 150:
        if (FPostcode.size() != 4 && FPostcode.size() != 6)
            AddtoErrors(QStringLiteral("Foutieve lengte Belgische postcode"));
        break;
    case -1:
        AddtoErrors(QStringLiteral("Geen officieel adres gevonden"));
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige landcode: %5.5d"), {FLand});
        break;
    }

    if (FNationaliteit <= 0)
        AddtoErrors(QStringLiteral("Nationaliteitscode is niet ingevuld"));

    if (!FGeboortedatum.isValid()) {
        AddtoErrors(QStringLiteral("Geboortedatum is verplicht"));
    } else if (FGeboortedatum < QDate(1900, 1, 1) || FGeboortedatum > QDate(schooljaar - 12, 12, 31)) {
        AddtoErrorsFmt(QStringLiteral("Ongeldige geboortedatum: %s"),
                       {FGeboortedatum.toString(QStringLiteral("dd/MM/yyyy"))});
    }

    if (FGeslacht != QLatin1Char('M') && FGeslacht != QLatin1Char('V'))
        AddtoErrors(QStringLiteral("Ongeldig geslacht: ") + CharText(FGeslacht));
}

// ------------------------------------------------------------ 0142

TMatrixCursistInschrijving::~TMatrixCursistInschrijving() = default;

QString TMatrixCursistInschrijving::LineType() const
{
    return QStringLiteral("0142");
}

int TMatrixCursistInschrijving::GetFieldCount() const
{
    return 18;
}

QString TMatrixCursistInschrijving::GetFieldValues(int index) const
{
    switch (index) {
    case 6: return ZerozuNumber(Fvestigingsplaats, 3);
    case 7: return ZerozuNumber(FAdmGroep, 6);
    case 8: return ZerozuNumber(FEenheid, 6);
    case 9: return ZerozuNumber(StamboekNummer(), 7);
    case 10: return ZerozuNumber(FInkomenSituatie, 2);
    case 11: return ZerozuNumber(FOpleidingsNiveau, 3);
    case 12: return Spaces(2);
    case 13: return Spaces(2);
    case 14: return Spaces(1);
    case 15: return Spaces(3);
    case 16: return ZerozuString(FPersoonID, 36);
    case 17: return ZerozuString(FCursusCode, 6);
    case 18: return Spaces(112);
    default: return TMatrixLijnCursist::GetFieldValues(index);
    }
}

QString TMatrixCursistInschrijving::GetFieldNames(int index) const
{
    switch (index) {
    case 6: return QStringLiteral("Vestigingsplaats");
    case 7: return QStringLiteral("Adm. groep");
    case 8: return QStringLiteral("Module");
    case 9: return QStringLiteral("Stamnummer");
    case 10: return QStringLiteral("Inkomensituatie");
    case 11: return QStringLiteral("LaatstBehaaldDiploma");
    case 12:
    case 13:
    case 14:
    case 15: return QStringLiteral("nvt");
    case 16: return QStringLiteral("PerssonID HvN");
    case 17: return QStringLiteral("Cursuscode");
    case 18: return QStringLiteral("Blanco's");
    default: return TMatrixLijnCursist::GetFieldNames(index);
    }
}

void TMatrixCursistInschrijving::SetLine(const QString& line)
{
    ReadInstellingHead(line);
    Fvestigingsplaats = ZerozuNumberToInt(line, 22, 3);
    FAdmGroep = ZerozuNumberToInt(line, 25, 6);
    FEenheid = ZerozuNumberToInt(line, 31, 6);
    SetStamboekNummer(ZerozuNumberToInt(line, 37, 7));
    FInkomenSituatie = ZerozuNumberToInt(line, 44, 2);
    FOpleidingsNiveau = ZerozuNumberToInt(line, 46, 3);
    FPersoonID = ZerozuStringToStr(line, 57, 36);
    FCursusCode = ZerozuStringToStr(line, 93, 6);
}

void TMatrixCursistInschrijving::Check()
{
    TMatrixLijnCursist::Check();
    CheckVersieNummer(1);
    if (Fvestigingsplaats < 1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is niet ingevuld"));
    if (FInkomenSituatie > 12)
        AddtoErrorsFmt(QStringLiteral("Ongeldig inkomensituatie: %.2d"), {FInkomenSituatie});
    if (!IsOpleidingsNiveau(FOpleidingsNiveau))
        AddtoErrorsFmt(QStringLiteral("Opleidingsniveau: %.2d"), {FOpleidingsNiveau});
}

// ------------------------------------------------------------ 0150

TMatrixCursusIdentificatieAanvulling::~TMatrixCursusIdentificatieAanvulling() = default;

QString TMatrixCursusIdentificatieAanvulling::LineType() const
{
    return QStringLiteral("0150");
}

int TMatrixCursusIdentificatieAanvulling::GetFieldCount() const
{
    return 10;
}

QString TMatrixCursusIdentificatieAanvulling::GetFieldValues(int index) const
{
    switch (index) {
    case 4: return ZerozuString(FCursusCode, 6);
    case 5: return ZerozuString(FCursusOmschrijving, 50);
    case 6: return ZerozuString(FBegeleider, 20);
    case 7: return ZerozuString(FLesPlaats, 20);
    case 8: return ZerozuString(FCursusPrijs, 7);
    case 9: return ZerozuNumber(FAantalEffectiefInschr, 3);
    case 10: return Spaces(92);
    default: return TMatrixLijn::GetFieldValues(index);
    }
}

QString TMatrixCursusIdentificatieAanvulling::GetFieldNames(int index) const
{
    switch (index) {
    case 4: return QStringLiteral("Cursuscode");
    case 5: return QStringLiteral("Omschrijving");
    case 6: return QStringLiteral("Begeleider");
    case 7: return QStringLiteral("Lesplaats");
    case 8: return QStringLiteral("Cursusprijs");
    case 9: return QStringLiteral("Effectieve inschr.");
    case 10: return QStringLiteral("Blanco's");
    default: return TMatrixLijn::GetFieldNames(index);
    }
}

void TMatrixCursusIdentificatieAanvulling::SetLine(const QString& line)
{
    ReadMatrixHead(line);
    FCursusCode = ZerozuStringToStr(line, 13, 6);
    FCursusOmschrijving = ZerozuStringToStr(line, 19, 50);
    FBegeleider = ZerozuStringToStr(line, 69, 20);
    FLesPlaats = ZerozuStringToStr(line, 89, 20);
    // The price is right-aligned: its leading blanks belong to it.
    FCursusPrijs = ZerozuStringToStr(line, 109, 7);
    FAantalEffectiefInschr = ZerozuNumberToInt(line, 116, 3);
}

void TMatrixCursusIdentificatieAanvulling::Check()
{
    TMatrixLijn::Check();
    if (FCursusCode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
    if (FCursusOmschrijving.isEmpty())
        AddtoErrors(QStringLiteral("Cursusomschrijving is verplicht"));
    if (FLesPlaats.isEmpty())
        AddtoErrors(QStringLiteral("Lesplaats is verplicht"));
    if (FAantalEffectiefInschr < 0)
        AddtoErrors(QStringLiteral("Aantal effectieve inschrijvingen is verplicht"));
}

// ------------------------------------------------------------ 0151

TMatrixCursistIdentificatieAanvulling::~TMatrixCursistIdentificatieAanvulling() = default;

namespace {

// Fifteen zeros and three blanks: the department's "no telephone".
const QString GeenTelefoon = QString(15, QLatin1Char('0')) + QString(3, QLatin1Char(' '));

} // namespace

QString TMatrixCursistIdentificatieAanvulling::LineType() const
{
    return QStringLiteral("0151");
}

int TMatrixCursistIdentificatieAanvulling::GetFieldCount() const
{
    return 36;
}

QString TMatrixCursistIdentificatieAanvulling::GetFieldValues(int index) const
{
    switch (index) {
    case 4: return ZerozuDate(FAankomstBelgie);
    case 5: return ZerozuNumber(FOpleidingsNiveau, 3);
    case 6: return ZerozuNumber(FPlaatsDiploma, 5);
    case 7: return QStringLiteral("0");
    case 8: return ZerozuNumber(FLandHerkomst, 5);
    case 9: return QStringLiteral("0000");
    case 10: return QStringLiteral("000");
    case 11: return ZerozuString(FVerblijfsdocument, 20);
    case 12: return Spaces(10);
    case 13: return QStringLiteral("00");
    case 14: return ZerozuString(FKennisAlfabet, 2);
    case 15: return QStringLiteral("00");
    case 16: return ZerozuNumber(FWerksituatie, 2);
    case 17: return ZerozuNumber(FCovaarPunten, 3);
    case 18: return ZerozuNumber(FCovaarMaximum, 3);
    case 19: return FCovaarDatum.isValid() ? ZerozuDate(FCovaarDatum) : Spaces(10);
    case 20: return ZerozuNumber(FNiveaubepalingstest, 2);
    case 21: return FDatumNivBepalingstest.isValid() ? ZerozuDate(FDatumNivBepalingstest) : Spaces(10);
    case 22: return ZerozuNumber(FScholingsgraad, 2);
    case 23: return Spaces(1);
    case 24: return ZerozuChar(FKennisNedInformeel);
    case 25: return FTelefoon.isEmpty() ? GeenTelefoon : ZerozuString(FTelefoon, 18);
    case 26: return ZerozuString(FGeboorteplaats, 10);
    case 27: return ZerozuNumber(FGeboorteland, 5);
    case 28: return ZerozuNumber(FToekomstperspectief, 2);
    case 29: return ZerozuChar(FNogInOnderwijs);
    case 30: return ZerozuNumber(FVoorkeurLesmoment, 2);
    case 31: return ZerozuString(FVoorkeurplaats, 10);
    case 32: return ZerozuNumber(FJarenScholing, 2);
    case 33: return ZerozuNumber(FMoedertaal, 5);
    case 34: return ZerozuNumber(FContacttaal, 5);
    case 35: return FDoelgroep < 0 ? QStringLiteral("3") : ZerozuNumber(FDoelgroep, 1);
    case 36: return ZerozuString(FPersoonID, 36);
    default: return TMatrixLijn::GetFieldValues(index);
    }
}

QString TMatrixCursistIdentificatieAanvulling::GetFieldNames(int index) const
{
    switch (index) {
    case 4: return QStringLiteral("Aankomst Belgie");
    case 5: return QStringLiteral("LaatstBehaaldDiploma");
    case 6: return QStringLiteral("Plaats Diploma");
    case 8: return QStringLiteral("Land Herkomst");
    case 7:
    case 9:
    case 10:
    case 12:
    case 13:
    case 15:
    case 23: return QStringLiteral("nvt");
    case 11: return QStringLiteral("Verblijfsdocument");
    case 14: return QStringLiteral("Kennis Alfabet");
    case 16: return QStringLiteral("Werksituatie");
    case 17: return QStringLiteral("Punten Covaar");
    case 18: return QStringLiteral("Maximum Covaar");
    case 19: return QStringLiteral("Datum Covaar");
    case 20: return QStringLiteral("Niveaubepalingstest");
    case 21: return QStringLiteral("Datum Niv.bepalingstest");
    case 22: return QStringLiteral("Scholingsgraad");
    case 24: return QStringLiteral("Kennis Ned. informeel");
    case 25: return QStringLiteral("Telefoon");
    case 26: return QStringLiteral("Geboorteplaats");
    case 27: return QStringLiteral("Geboorteland");
    case 28: return QStringLiteral("Toekomstperspectief");
    case 29: return QStringLiteral("Nog in onderwijs");
    case 30: return QStringLiteral("Voorkeur lesmoment");
    case 31: return QStringLiteral("Voorkeurplaats");
    case 32: return QStringLiteral("Jaren scholing");
    case 33: return QStringLiteral("Moedertaal");
    case 34: return QStringLiteral("Contacttaal");
    case 35: return QStringLiteral("Doelgroep");
    case 36: return QStringLiteral("PersoonID HvN");
    default: return TMatrixLijn::GetFieldNames(index);
    }
}

void TMatrixCursistIdentificatieAanvulling::SetLine(const QString& line)
{
    ReadMatrixHead(line);
    // Dates written as blanks when there is none.
    const auto blankDatum = [&](int pos) { return IsBlank(Copy(line, pos, 10)) ? QDate() : ZerozuDateToDate(line, pos); };
    FAankomstBelgie = ZerozuDateToDate(line, 13);
    FOpleidingsNiveau = ZerozuNumberToInt(line, 23, 3);
    FPlaatsDiploma = ZerozuNumberToInt(line, 26, 5);
    FLandHerkomst = ZerozuNumberToInt(line, 32, 5);
    FVerblijfsdocument = ZerozuStringToStr(line, 44, 20);
    FKennisAlfabet = ZerozuStringToStr(line, 76, 2);
    FWerksituatie = ZerozuNumberToInt(line, 80, 2);
    FCovaarPunten = ZerozuNumberToInt(line, 82, 3);
    FCovaarMaximum = ZerozuNumberToInt(line, 85, 3);
    FCovaarDatum = blankDatum(88);
    FNiveaubepalingstest = ZerozuNumberToInt(line, 98, 2);
    FDatumNivBepalingstest = blankDatum(100);
    FScholingsgraad = ZerozuNumberToInt(line, 110, 2);
    FKennisNedInformeel = ZerozuStringToChar(line, 113);
    FTelefoon = Copy(line, 114, 18) == GeenTelefoon ? QString() : ZerozuStringToStr(line, 114, 18);
    FGeboorteplaats = ZerozuStringToStr(line, 132, 10);
    FGeboorteland = ZerozuNumberToInt(line, 142, 5);
    FToekomstperspectief = ZerozuNumberToInt(line, 147, 2);
    FNogInOnderwijs = ZerozuStringToChar(line, 149);
    FVoorkeurLesmoment = ZerozuNumberToInt(line, 150, 2);
    FVoorkeurplaats = ZerozuStringToStr(line, 152, 10);
    FJarenScholing = ZerozuNumberToInt(line, 162, 2);
    FMoedertaal = ZerozuNumberToInt(line, 164, 5);
    FContacttaal = ZerozuNumberToInt(line, 169, 5);
    FDoelgroep = ZerozuNumberToInt(line, 174, 1);
    FPersoonID = ZerozuStringToStr(line, 175, 36);
}

void TMatrixCursistIdentificatieAanvulling::Check()
{
    TMatrixLijn::Check();

    if (!FAankomstBelgie.isValid())
        AddtoErrors(QStringLiteral("Datum aankomst België is verplicht"));

    if (FOpleidingsNiveau <= 0)
        AddtoErrors(QStringLiteral("Opleidingsniveau is verplcht"));
    else if (!IsOpleidingsNiveau(FOpleidingsNiveau))
        AddtoErrorsFmt(QStringLiteral("Opleidingsniveau: %.3d"), {FOpleidingsNiveau});

    if (FOpleidingsNiveau != 1 && FPlaatsDiploma <= 0)
        AddtoErrors(QStringLiteral("Plaats diploma is verplicht indien er een diploma behaald is"));

    if (FLandHerkomst <= 0)
        AddtoErrors(QStringLiteral("Land herkomst is verplicht"));

    if (FVerblijfsdocument.isEmpty()) {
        AddtoErrors(QStringLiteral("Verblijfsdocument is verplicht"));
    } else {
        int nummer = -1;
        if (ParseInt(FVerblijfsdocument, nummer) && nummer == 0)
            AddtoErrors(QStringLiteral("Verblijfsdocument is verplicht en mag niet 000 zijn."));
    }

    if (FKennisAlfabet.isEmpty())
        AddtoErrors(QStringLiteral("Kennis alfabet is verplicht"));
    else if (FKennisAlfabet != QLatin1String("01") && FKennisAlfabet != QLatin1String("02")
             && FKennisAlfabet != QLatin1String("03"))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor kennis alfabet, alleen 01,02,03 toegelaten"),
                       {FKennisAlfabet});

    if (FWerksituatie <= 0)
        AddtoErrors(QStringLiteral("Werksituatie is verplicht"));
    else if (!((FWerksituatie >= 1 && FWerksituatie <= 8) || FWerksituatie == 98 || FWerksituatie == 99))
        AddtoErrorsFmt(QStringLiteral("Foutive waarde (%d) voor werksituatie"), {FWerksituatie});

    if (FCovaarDatum.isValid()) {
        if (FCovaarPunten <= 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar is verplicht indien test is afgenomen"));
        if (FCovaarMaximum <= 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar is verplicht indien test is afgenomen"));
    } else {
        if (FCovaarPunten > 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen."));
        if (FCovaarMaximum > 0)
            AddtoErrors(QStringLiteral("Behaalde punten Covaar mag maar ingevuld worden indien test is afgenomen."));
    }

    if (FDatumNivBepalingstest.isValid()) {
        if (FNiveaubepalingstest <= 0)
            AddtoErrors(QStringLiteral("Resultaat niveaubepalingstest is verplicht indien test is afgenomen"));
        else if (FNiveaubepalingstest > 10)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor resultaat niveaubepalingstest"),
                           {FNiveaubepalingstest});
    } else if (FNiveaubepalingstest > 0) {
        AddtoErrors(QStringLiteral("Resultaat niveaubepalingstestmag maar ingevuld worden indien test is afgenomen."));
    }

    if (FScholingsgraad <= 0)
        AddtoErrors(QStringLiteral("Scholingsgraad is verplicht"));
    else if (FScholingsgraad > 4)
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor scholingsgraad"), {FScholingsgraad});

    if (!IsBlankChar(FKennisNedInformeel) && FKennisNedInformeel != QLatin1Char('J')
        && FKennisNedInformeel != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor kennis nederlands door informele wijze"),
                       {CharText(FKennisNedInformeel)});

    if (FGeboorteland <= 0) {
        AddtoErrors(QStringLiteral("Geboorteland is verplicht"));
    } else {
        bool goed = true;
        if (FGeboorteland == 150)
            goed = FGeboorteplaats.size() == 4 ? IsCode(FGeboorteplaats, 4) : IsCode(FGeboorteplaats, 6);
        else if (FGeboorteland == 129)
            goed = IsCode(FGeboorteplaats, 4);
        if (!goed)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor geboorteplaats"), {FGeboorteplaats});
    }

    if (FToekomstperspectief <= 0)
        AddtoErrors(QStringLiteral("Toekomstperspectief is verplicht"));
    else if (FToekomstperspectief > 10)
        AddtoErrors(QStringLiteral("Foutive waarde voor toekomstperspectief"));

    if (!IsBlankChar(FNogInOnderwijs) && FNogInOnderwijs != QLatin1Char('J') && FNogInOnderwijs != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor nog bezig met onderwijs"), {CharText(FNogInOnderwijs)});

    if (!((FVoorkeurLesmoment >= 1 && FVoorkeurLesmoment <= 10) || FVoorkeurLesmoment == 99))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor voorkeur lesmoment"), {FVoorkeurLesmoment});

    if (!FVoorkeurplaats.isEmpty()) {
        const bool goed = FVoorkeurplaats.size() == 4 ? IsCode(FVoorkeurplaats, 4) : IsCode(FVoorkeurplaats, 6);
        if (!goed)
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor voorkeurplaats"), {FVoorkeurplaats});
    }

    if (FMoedertaal <= 0)
        AddtoErrors(QStringLiteral("Moedertaal is verplicht"));

    if (FDoelgroep < 0 || FDoelgroep > 3)
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor doelgroep"), {FDoelgroep});
}

// ------------------------------------------------------------ 0152

TMatrixCursistInschrijvingAanvulling::~TMatrixCursistInschrijvingAanvulling() = default;

QString TMatrixCursistInschrijvingAanvulling::LineType() const
{
    return QStringLiteral("0152");
}

int TMatrixCursistInschrijvingAanvulling::GetFieldCount() const
{
    return 10;
}

QString TMatrixCursistInschrijvingAanvulling::GetFieldValues(int index) const
{
    switch (index) {
    case 4: return ZerozuDate(FInstapdatum);
    case 5: return ZerozuDate(FUitstapdatum);
    case 6: return ZerozuNumber(FUitstapReden, 2);
    case 7: return ZerozuChar(FGeslaagd);
    case 8: return ZerozuNumber(Fafwezigaantal, 3);
    case 9: return ZerozuDate(Fafwezigdoorsturing);
    case 10: return Spaces(162);
    default: return TMatrixLijn::GetFieldValues(index);
    }
}

QString TMatrixCursistInschrijvingAanvulling::GetFieldNames(int index) const
{
    switch (index) {
    case 4: return QStringLiteral("Instapdatum");
    case 5: return QStringLiteral("Uitstapdatum");
    case 6: return QStringLiteral("Uitstapreden");
    case 7: return QStringLiteral("Geslaagd");
    case 8: return QStringLiteral("Aantal afwezigheden");
    case 9: return QStringLiteral("Datum doorsturing afwezigheden");
    case 10: return QStringLiteral("Blanco's");
    default: return TMatrixLijn::GetFieldNames(index);
    }
}

void TMatrixCursistInschrijvingAanvulling::SetLine(const QString& line)
{
    ReadMatrixHead(line);
    FInstapdatum = ZerozuDateToDate(line, 13);
    FUitstapdatum = ZerozuDateToDate(line, 23);
    FUitstapReden = ZerozuNumberToInt(line, 33, 2);
    FGeslaagd = ZerozuStringToChar(line, 35);
    Fafwezigaantal = ZerozuNumberToInt(line, 36, 3);
    Fafwezigdoorsturing = ZerozuDateToDate(line, 39);
}

void TMatrixCursistInschrijvingAanvulling::Check()
{
    TMatrixLijn::Check();
    if (!FInstapdatum.isValid())
        AddtoErrors(QStringLiteral("Instapdatum is verplicht"));
    if (FGeslaagd != QLatin1Char('J') && FGeslaagd != QLatin1Char('N'))
        AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%s) voor geslaagd"), {CharText(FGeslaagd)});
}

// ------------------------------------------------------------ 0153

TMatrixReservatie::~TMatrixReservatie() = default;

QString TMatrixReservatie::LineType() const
{
    return QStringLiteral("0153");
}

int TMatrixReservatie::GetFieldCount() const
{
    return 14;
}

QString TMatrixReservatie::GetFieldValues(int index) const
{
    switch (index) {
    case 6: return ZerozuNumber(FVestigingsplaats, 3);
    case 7: return ZerozuNumber(FAdmGroep, 6);
    case 8: return ZerozuNumber(Feenheid, 6);
    case 9: return ZerozuInt64Number(FStamnummer, 7);
    case 10: return ZerozuString(FPersoonId, 36);
    case 11: return ZerozuChar(FReservatiestatus);
    case 12: return ZerozuNumber(FAnnulatiereden, 2);
    case 13: return ZerozuString(FCursusCode, 6);
    case 14: return Spaces(122);
    default: return TMatrixLijnInstelling::GetFieldValues(index);
    }
}

QString TMatrixReservatie::GetFieldNames(int index) const
{
    switch (index) {
    case 6: return QStringLiteral("Vestigingsplaats");
    case 7: return QStringLiteral("Adm. groep");
    case 8: return QStringLiteral("Module");
    case 9: return QStringLiteral("Stamnr. cursist");
    case 10: return QStringLiteral("PersoonsID HvN");
    case 11: return QStringLiteral("Reservatiestatus");
    case 12: return QStringLiteral("Reden annulatie");
    case 13: return QStringLiteral("Cursuscode");
    case 14: return QStringLiteral("Blanco's");
    default: return TMatrixLijnInstelling::GetFieldNames(index);
    }
}

void TMatrixReservatie::SetLine(const QString& line)
{
    ReadInstellingHead(line);
    FVestigingsplaats = ZerozuNumberToInt(line, 22, 3);
    FAdmGroep = ZerozuNumberToInt(line, 25, 6);
    Feenheid = ZerozuNumberToInt(line, 31, 6);
    FStamnummer = ZerozuNumberToInt64(line, 37, 7);
    FPersoonId = ZerozuStringToStr(line, 44, 36);
    FReservatiestatus = ZerozuStringToChar(line, 80);
    FAnnulatiereden = ZerozuNumberToInt(line, 81, 2);
    FCursusCode = ZerozuStringToStr(line, 83, 6);
}

void TMatrixReservatie::Check()
{
    TMatrixLijnInstelling::Check();
    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (Feenheid < 1)
        AddtoErrors(QStringLiteral("Module is verplicht"));
    if (FVestigingsplaats < 1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    if (FReservatiestatus != QLatin1Char('A') && FReservatiestatus != QLatin1Char('R'))
        AddtoErrorsFmt(QStringLiteral("Foutive waarde (%s) voor Reservatiestatus"), {CharText(FReservatiestatus)});
    if (FReservatiestatus == QLatin1Char('A')) {
        if (!((FAnnulatiereden >= 1 && FAnnulatiereden <= 4) || FAnnulatiereden == 99))
            AddtoErrorsFmt(QStringLiteral("Foutieve waarde (%d) voor annulatiereden"), {FAnnulatiereden});
    } else if (FAnnulatiereden > 0) {
        AddtoErrors(QStringLiteral("Annulatiereden mag alleen ingevuld indien reservatiestatus = A (annulatie)"));
    }
    if (FCursusCode.isEmpty())
        AddtoErrors(QStringLiteral("Cursuscode is verplicht"));
}

// ------------------------------------------------------------ 0154

TMatrixLesMomenten::~TMatrixLesMomenten() = default;

QString TMatrixLesMomenten::Tijd(int dag, int tijd) const
{
    if (dag < 0 || dag >= DagCount || tijd < 0 || tijd >= TijdenPerDag)
        return QString();
    return FTijden[dag][tijd];
}

void TMatrixLesMomenten::SetTijd(int dag, int tijd, const QString& value)
{
    if (dag < 0 || dag >= DagCount || tijd < 0 || tijd >= TijdenPerDag)
        return;
    FTijden[dag][tijd] = value.left(4);
}

QString TMatrixLesMomenten::LineType() const
{
    return QStringLiteral("0154");
}

int TMatrixLesMomenten::GetFieldCount() const
{
    return 55;
}

QString TMatrixLesMomenten::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(Fadmgroep, 6);
    case 5:
        return ZerozuNumber(Feenheid, 6);
    case 55:
        return Spaces(4);
    default:
        break;
    }
    if (index >= LesDagEersteVeld && index < LesDagEersteVeld + DagCount * LesDagVelden) {
        const int dag = (index - LesDagEersteVeld) / LesDagVelden;
        const int veld = (index - LesDagEersteVeld) % LesDagVelden;
        if (veld == 0)
            return QString(DagCodes[dag]);
        return ZerozuString(FTijden[dag][veld - 1], 4);
    }
    return TMatrixLijn::GetFieldValues(index);
}

QString TMatrixLesMomenten::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Adm. groep");
    case 5:
        return QStringLiteral("Module");
    case 55:
        return QStringLiteral("blanco's");
    default:
        break;
    }
    if (index >= LesDagEersteVeld && index < LesDagEersteVeld + DagCount * LesDagVelden) {
        const int dag = (index - LesDagEersteVeld) / LesDagVelden;
        const int veld = (index - LesDagEersteVeld) % LesDagVelden;
        if (veld == 0)
            return QString(DagNamen[dag]);
        const int moment = (veld - 1) / 2 + 1;
        const bool start = (veld - 1) % 2 == 0;
        return Sysutils::Format(QStringLiteral("%s %d %s"),
                                {QString(DagPrefixen[dag]), moment, start ? QStringLiteral("start") : QStringLiteral("einde")});
    }
    return TMatrixLijn::GetFieldNames(index);
}

void TMatrixLesMomenten::SetLine(const QString& line)
{
    ReadMatrixHead(line);
    Fadmgroep = ZerozuNumberToInt(line, 13, 6);
    Feenheid = ZerozuNumberToInt(line, 19, 6);
    for (int dag = 0; dag < DagCount; ++dag) {
        const int start = LesDagStart + dag * LesDagLengte + 2;
        for (int tijd = 0; tijd < TijdenPerDag; ++tijd)
            FTijden[dag][tijd] = ZerozuStringToStr(line, start + tijd * 4, 4);
    }
}

void TMatrixLesMomenten::Check()
{
    TMatrixLijn::Check();
    if (Fadmgroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (Feenheid < 1)
        AddtoErrors(QStringLiteral("Module is verplicht"));
    for (int dag = 0; dag < DagCount; ++dag) {
        for (int tijd = 0; tijd < TijdenPerDag; ++tijd) {
            const QString& text = FTijden[dag][tijd];
            int uren = -1;
            int minuten = -1;
            const bool goed = ParseInt(text.mid(0, 2), uren) && ParseInt(text.mid(2, 2), minuten) && uren >= 0
                              && uren <= 23 && minuten >= 0 && minuten <= 59;
            if (!goed)
                AddtoErrors(text + QStringLiteral("is geen correcte tijdsaanduiding"));
        }
    }
}
