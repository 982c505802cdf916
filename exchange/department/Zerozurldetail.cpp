#include "Zerozurldetail.h"

#include "checks/Insz.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"

#include <cmath>
#include <initializer_list>

using Zerozurl::IsDatum;

namespace {

constexpr int AanvraagImmatriculatie = 21009;
constexpr int PersonenTenLaste = 21005;
constexpr int MeldingBurgerlijkeStaat = 21004;
constexpr int WijzigingRekeningnummer = 21011;

QString Cut(const QString& value, int len)
{
    return value.left(len);
}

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
    return std::nearbyint(value) == -1.0 ? 0.0 : value;
}

// The user's short date format.
QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

bool IsLeeg(QChar c)
{
    return c.unicode() == 0 || c == QLatin1Char(' ');
}

QString CharText(QChar c)
{
    return c.unicode() == 0 ? QString() : QString(c);
}

Zerozurldetail::TVandaagFunctie& VandaagFunctie()
{
    static Zerozurldetail::TVandaagFunctie functie;
    return functie;
}

} // namespace

namespace Zerozurldetail {

QDate Vandaag()
{
    const TVandaagFunctie& functie = VandaagFunctie();
    return functie ? functie() : QDate::currentDate();
}

void SetVandaag(TVandaagFunctie functie)
{
    VandaagFunctie() = std::move(functie);
}

} // namespace Zerozurldetail

// ------------------------------------------------------------ 2100 assignment

TRL1Lijn::~TRL1Lijn() = default;

void TRL1Lijn::SetOnderwijsVorm(const QString& value)
{
    FOnderwijsVorm = Cut(value, 3);
}

void TRL1Lijn::SetOnderwijsvormGelijkstelling(const QString& value)
{
    FOnderwijsvormGelijkstelling = Cut(value, 3);
}

void TRL1Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(6);
    FEindDatum = QDate();
    FMeldingTAO = ebEmpty;
    FMeldingRW = QChar();
    FATO = -1;
    FAantalUren = -1;
    FGeenKandidaatVevo = ebEmpty;
    FGeenKandidaatTaal = ebEmpty;
    FVolledigJaar = ebEmpty;
    FGeenKandidaatHoofdAmbt = ebEmpty;
    FAmbtCode = -1;
    FVakCode = -1;
    FGraad = QChar();
    FOnderwijsVorm.clear();
    FVakcodegelijkstelling = -1;
    FOnderwijsvormGelijkstelling.clear();
    FLeerjaar = -1;
    FVervangtStamboek = -1;
    FVervangtDO = -1;
    FTBSOB = -1;
    FAfstandTBSOB = -1;
    FCodeDO = -1;
    FUrenDO = -1;
    FEindDatumDO = QDate();
    FOpleidingsvorm = -1;
    FTADD = -1;
    FTivoli = -1;
    FPool = -1;
    FRichtgraad = -1;
    FModuleVWO = -1;
    FOpleidingVWO = -1;
    FStudiegebiedVWO = -1;
    FMandaatCode = -1;
}

QString TRL1Lijn::LineType() const
{
    return QStringLiteral("2100");
}

int TRL1Lijn::GetFieldCount() const
{
    const int versie = VersieNummer();
    if (versie <= 4)
        return 33;
    if (versie == 5)
        return 34;
    if (versie == 6)
        return 37;
    return 38;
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

QString TRL1Lijn::GetFieldValues(int index) const
{
    const int versie = VersieNummer();
    switch (index) {
    case 4:
        return ZerozuDate(FEindDatum);
    case 5:
        return ZerozuBool((FATO == 1 || FATO == 2) && FMeldingTAO == ebTrue ? ebTrue : ebEmpty);
    case 6:
        return ZerozuChar(FMeldingRW);
    case 7:
        return ZerozuNumber(FATO, 1);
    case 8:
        return ZerozuDecimal(FAantalUren, 9, 3);
    case 9:
        return ZerozuBool(FGeenKandidaatVevo);
    case 10:
        return ZerozuBool(FGeenKandidaatTaal);
    case 11:
        return ZerozuBool(FVolledigJaar);
    case 12:
        return ZerozuBool(FGeenKandidaatHoofdAmbt);
    case 13:
    case 14:
        return Spaces(1);
    case 15:
        return ZerozuNumber(FAmbtCode, 8);
    case 16:
        return ZerozuNumber(FVakCode, 8);
    case 17:
        return ZerozuChar(FGraad);
    case 18:
        return ZerozuString(FOnderwijsVorm, 3);
    case 19:
        return ZerozuNumber(FVakcodegelijkstelling, 8);
    case 20:
        return ZerozuString(FOnderwijsvormGelijkstelling, 3);
    case 21:
        return SchrijftLeerjaar() ? ZerozuNumber(FLeerjaar, 2) : QStringLiteral("00");
    case 22:
        return ZerozuInt64Number(FVervangtStamboek, 11);
    case 23:
        return ZerozuNumber(FVervangtDO, 3);
    case 24:
        return ZerozuDecimal(FTBSOB, 9, 3);
    case 25:
        return ZerozuDecimal(FAfstandTBSOB, 9, 3);
    case 26:
        return ZerozuNumber(FCodeDO, 3);
    case 27:
        return ZerozuDecimal(FUrenDO, 9, 3);
    case 28:
        return ZerozuDate(FEindDatumDO);
    case 29:
        return ZerozuNumber(FOpleidingsvorm, 1);
    case 30:
        return ZerozuNumber(FTADD, 2);
    case 31:
        return ZerozuNumber(FTivoli, 2);
    case 32:
        return ZerozuNumber(FPool, 2);
    case 33:
        return versie <= 4 ? Spaces(76) : ZerozuNumber(FRichtgraad, 2);
    case 34:
        return versie == 5 ? Spaces(74) : ZerozuNumber(FModuleVWO, 8);
    case 35:
        return ZerozuNumber(FOpleidingVWO, 4);
    case 36:
        return ZerozuNumber(FStudiegebiedVWO, 4);
    case 37:
        return versie == 6 ? Spaces(58) : ZerozuNumber(FMandaatCode, 2);
    case 38:
        return Spaces(56);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL1Lijn::GetFieldNames(int index) const
{
    static const char* const namen[] = {
        "EindDatum", "MeldingTAO", "MeldingRW", "ATO", "AantalUren", "GeenKandidaatVevo", "GeenKandidaatTaal",
        "VolledigJaar", "GeenKandidaatHoofdAmbt", "nvt", "nvt", "AmbtCode", "VakCode", "Graad", "OnderwijsVorm",
        "Vakcodegelijkstelling", "OnderwijsvormGelijkstelling", "Leerjaar", "VervangtStamboek", "VervangtDO",
        "TBSOB", "AfstandTBSOB", "CodeDO", "UrenDO", "EindDatumDO", "Opleidingsvorm", "TADD", "Tivoli", "Pool",
        "Richtgraad", "ModuleVWO", "OpleidingVWO", "StudiegebiedVWO", "Mandaatcode", "Opvulling"};
    if (index >= 4 && index <= 38)
        return QString::fromLatin1(namen[index - 4]);
    return TRLLijn::GetFieldNames(index);
}

void TRL1Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    const int versie = VersieNummer();
    FEindDatum = ZerozuDateToDate(line, 13);
    FMeldingTAO = ZerozuBoolToBool(line, 23);
    FMeldingRW = ZerozuStringToChar(line, 24);
    FATO = ZerozuNumberToInt(line, 25, 1);
    FAantalUren = ZerozuDecimalToDouble(line, 26, 9);
    FGeenKandidaatVevo = ZerozuBoolToBool(line, 35);
    FGeenKandidaatTaal = ZerozuBoolToBool(line, 36);
    FVolledigJaar = ZerozuBoolToBool(line, 37);
    FGeenKandidaatHoofdAmbt = ZerozuBoolToBool(line, 38);
    FAmbtCode = ZerozuNumberToInt(line, 41, 8);
    FVakCode = ZerozuNumberToInt(line, 49, 8);
    FGraad = ZerozuStringToChar(line, 57);
    FOnderwijsVorm = ZerozuStringToStr(line, 58, 3);
    FVakcodegelijkstelling = ZerozuNumberToInt(line, 61, 8);
    FOnderwijsvormGelijkstelling = ZerozuStringToStr(line, 69, 3);
    FLeerjaar = ZerozuNumberToInt(line, 72, 2);
    FVervangtStamboek = ZerozuNumberToInt64(line, 74, 11);
    FVervangtDO = ZerozuNumberToInt(line, 85, 3);
    FTBSOB = ZerozuDecimalToDouble(line, 88, 9);
    FAfstandTBSOB = ZerozuDecimalToDouble(line, 97, 9);
    FCodeDO = ZerozuNumberToInt(line, 106, 3);
    FUrenDO = ZerozuDecimalToDouble(line, 109, 9);
    FEindDatumDO = ZerozuDateToDate(line, 118);
    FOpleidingsvorm = ZerozuNumberToInt(line, 128, 1);
    FTADD = ZerozuNumberToInt(line, 129, 2);
    FTivoli = ZerozuNumberToInt(line, 131, 2);
    FPool = ZerozuNumberToInt(line, 133, 2);
    if (versie <= 4) {
        CheckTrailer(line, 76);
        return;
    }
    FRichtgraad = ZerozuNumberToInt(line, 135, 2);
    if (versie == 5) {
        CheckTrailer(line, 74);
        return;
    }
    FModuleVWO = ZerozuNumberToInt(line, 137, 8);
    FOpleidingVWO = ZerozuNumberToInt(line, 145, 4);
    FStudiegebiedVWO = ZerozuNumberToInt(line, 149, 4);
    if (versie == 6) {
        CheckTrailer(line, 58);
        return;
    }
    FMandaatCode = ZerozuNumberToInt(line, 153, 2);
    if (versie == 7)
        CheckTrailer(line, 56);
}

void TRL1Lijn::Check()
{
    TRLLijn::Check();
    const QDate d = GeldigheidsDatum();
    const double aantalUren = AlsGeschreven(FAantalUren);
    const double urenDO = AlsGeschreven(FUrenDO);
    const double tbsob = AlsGeschreven(FTBSOB);

    if (!In(FATO, {1, 2, 3, 4, 8, 9}))
        AddtoErrorsFmt(QStringLiteral("Administratieve toestand bevat een verkeerde waarde (%d)"), {FATO});
    const QChar graad = FGraad.toUpper();
    if (!(graad.unicode() == 0 || graad == QLatin1Char(' ') || (graad >= QLatin1Char('0') && graad <= QLatin1Char('6'))
          || graad == QLatin1Char('8') || graad == QLatin1Char('9') || graad == QLatin1Char('H')))
        AddtoErrorsFmt(QStringLiteral("Graad bevat een verkeerde waarde (%s)"), {CharText(FGraad)});
    if (FCodeDO == 120)
        AddtoErrors(QStringLiteral("Dienstonderbreking 120 mag niet gemeld worden"));
    if (FCodeDO == 67 && urenDO != tbsob)
        AddtoErrors(QStringLiteral("Bij dienstonderbreking 67 moet het aantal uren TBSOB gelijk zijn aan het aantal "
                                   "uren dienstonderbreking."));
    if ((FCodeDO == 24 || FCodeDO == 64) && d >= QDate(2003, 9, 1))
        AddtoErrors(QStringLiteral("Dienstonderbreking 24 en 64 zijn niet meer toegelaten na 1/9/2003"));
    if ((FCodeDO == 114 || FCodeDO == 115) && d < QDate(2003, 9, 1))
        AddtoErrors(QStringLiteral("Dienstonderbreking 114 en 115 zijn alleen toegelaten na 1/9/2003"));
    if (urenDO > aantalUren)
        AddtoErrorsFmt(QStringLiteral("Het aantal uren DO (%.3f) mag niet groter zijn dan het aantal uren van de "
                                      "opdracht (%.3f)"),
                       {urenDO, aantalUren});
    const int ingevuld = (FCodeDO > 0 ? 1 : 0) + (urenDO != 0.0 ? 1 : 0) + (IsDatum(FEindDatumDO) ? 1 : 0);
    if (ingevuld > 0 && ingevuld < 3)
        AddtoErrorsFmt(QStringLiteral("Code (%d), Uren (%.3f) en einddatum (%s) dienstonderbreking moeten alle drie "
                                      "ingevuld"),
                       {FCodeDO, urenDO, Sysutils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), FEindDatumDO)});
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
    return bericht ? bericht->GetGebeurtenisCode() % 1000 : -1;
}

void TRL2Lijn::SetOpdrachtGever(const QString& value)
{
    FOpdrachtGever = Cut(value, 40);
}

void TRL2Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(Zerozurldetail::Vandaag() < Zerozurldetail::NieuweDienstonderbreking() ? 4 : 5);
    FEindDatum = QDate();
    FVermoedelijkeBevalling = QDate();
    FEffectieveBevalling = QDate();
    FMiskraamDag = -1;
    FMiskraam = QDate();
    FDatumArbeidsOngeval = QDate();
    FStakingDagen = -1;
    FStakingUren = -1;
    FOpdrachtGever.clear();
    FAantalKinderen = -1;
    FPrestatieBevalling = QChar();
}

QString TRL2Lijn::LineType() const
{
    return QStringLiteral("2110");
}

int TRL2Lijn::GetFieldCount() const
{
    return VersieNummer() >= 5 ? 15 : 14;
}

QString TRL2Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuDate(FEindDatum);
    case 5:
        return ZerozuDate(FVermoedelijkeBevalling);
    case 6:
        return ZerozuDate(FEffectieveBevalling);
    case 7:
        return ZerozuNumber(FMiskraamDag, 3);
    case 8:
        return ZerozuDate(FMiskraam);
    case 9:
        return ZerozuDate(FDatumArbeidsOngeval);
    case 10:
        return ZerozuDecimal(FStakingDagen, 7, 1);
    case 11:
        return ZerozuDecimal(FStakingUren, 9, 3);
    case 12:
        return ZerozuString(FOpdrachtGever, 40);
    case 13:
        return ZerozuNumber(FAantalKinderen, 2);
    case 14:
        return VersieNummer() >= 5 ? ZerozuChar(FPrestatieBevalling) : Spaces(87);
    case 15:
        return Spaces(86);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL2Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("EindDatum");
    case 5:
        return QStringLiteral("Vermoedelijke Bevalling");
    case 6:
        return QStringLiteral("Effectieve Bevalling");
    case 7:
        return QStringLiteral("Miskraam Dag");
    case 8:
        return QStringLiteral("Miskraam");
    case 9:
        return QStringLiteral("Datum ArbeidsOngeval");
    case 10:
        return QStringLiteral("Staking Dagen");
    case 11:
        return QStringLiteral("Staking Uren");
    case 12:
        return QStringLiteral("Opdrachtgever");
    case 13:
        return QStringLiteral("Aantal Kinderen");
    case 14:
        return Zerozurldetail::Vandaag() >= Zerozurldetail::NieuweDienstonderbreking()
                   ? QStringLiteral("Prestatie op effectieve bevallingsdatum")
                   : QStringLiteral("Opvulling");
    case 15:
        return QStringLiteral("Opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL2Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FEindDatum = ZerozuDateToDate(line, 13);
    FVermoedelijkeBevalling = ZerozuDateToDate(line, 23);
    FEffectieveBevalling = ZerozuDateToDate(line, 33);
    FMiskraamDag = ZerozuNumberToInt(line, 43, 3);
    FMiskraam = ZerozuDateToDate(line, 46);
    FDatumArbeidsOngeval = ZerozuDateToDate(line, 56);
    FStakingDagen = ZerozuDecimalToDouble(line, 66, 7);
    FStakingUren = ZerozuDecimalToDouble(line, 73, 9);
    FOpdrachtGever = ZerozuStringToStr(line, 82, 40);
    FAantalKinderen = ZerozuNumberToInt(line, 122, 2);
    if (VersieNummer() >= 5) {
        const QChar prestatie = ZerozuStringToChar(line, 124);
        FPrestatieBevalling = prestatie == QLatin1Char(' ') ? QChar() : prestatie;
        CheckTrailer(line, 86);
    } else {
        CheckTrailer(line, 87);
    }
}

void TRL2Lijn::Check()
{
    TRLLijn::Check();
    const QDate d = GeldigheidsDatum();
    const int c = DOCode();
    const int b = GebeurtenisCode() / 1000;
    const bool aanvulling = b == 24;
    const bool vermoedelijk = IsDatum(FVermoedelijkeBevalling);
    const bool effectief = IsDatum(FEffectieveBevalling);
    const bool prestatieLetter = FPrestatieBevalling.isLetter();

    if (d > FEindDatum)
        AddtoErrorsFmt(QStringLiteral("Einddatum (%s) moet na de begindatum vallen (%s)"),
                       {KorteDatum(FEindDatum), KorteDatum(d)});
    if (aanvulling && !In(c, {3, 17, 18, 33, 53, 55}))
        AddtoErrors(QStringLiteral("Aanvulling dienstonderbreking Kan alleen voor codes 3,17,18,33,53,55"));
    if (!IsDatum(FEindDatum))
        AddtoErrors(QStringLiteral("Einddatum dienstonderbreking is verplicht"));
    if (const TRLBericht* bericht = RLBericht(); bericht && IsDatum(bericht->SchoolZerozuSinds())) {
        const QDate grens = Dbchecks::GetSchooljaarEndExtFrom(bericht->SchoolZerozuSinds());
        if (grens > FEindDatum)
            AddtoErrorsFmt(QStringLiteral("Einddatum dienstonderbreking moet na %s"), {KorteDatum(grens)});
    }
    if (FEindDatum == QDate(2999, 12, 31) && !In(c, {3, 17, 18, 33, 50, 53}))
        AddtoErrors(QStringLiteral("Ondbekende einddatum alleen toegelaten bij codes 3,17,18,33,50,53"));
    if (vermoedelijk) {
        if (c != 3)
            AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling alleen bij code 3 (bevallingsverlof)"));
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
        if (d <= QDate(2021, 8, 31)) {
            if (d > FEffectieveBevalling)
                AddtoErrors(QStringLiteral("Datum effectieve bevalling mag niet voor geldigheidsdatum"));
        } else if (!prestatieLetter) {
            AddtoErrors(QStringLiteral("Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve "
                                       "bevallingsdatum\" ingevuld zijn"));
        } else if (FPrestatieBevalling == QLatin1Char('N') && d > FEffectieveBevalling.addDays(1)) {
            AddtoErrors(QStringLiteral("De effectieve bevallingsdatum moet binnen het bevallingsverlof vallen als er "
                                       "geen prestaties zijn uitgevoerd op de effectieve bevallingsdatum"));
        } else if (FPrestatieBevalling == QLatin1Char('J') && d != FEffectieveBevalling.addDays(1)) {
            AddtoErrors(QStringLiteral("Bij prestatie op de effectieve bevallingsdatum moet de effectieve "
                                       "bevallingsdatum verplicht gelijk zijn aan de begindatum van de bevallingsrust "
                                       "min 1 dag"));
        }
    } else if (c == 4) {
        AddtoErrors(QStringLiteral("Datum vermoedelijke bevalling verplicht bij code 4 (uitgesteld bevallingsverlof)"));
    }
    if (prestatieLetter && c != 3)
        AddtoErrors(QStringLiteral("Prestatie op effectieve bevallingsdatum alleen bij code 3 (bevallingsverlof)"));
    if (c == 3 && !vermoedelijk)
        AddtoErrors(QStringLiteral("Bij bevallingsverlof moet datum vermoedelijke bevalling"));
    if (c == 3 && aanvulling && !effectief)
        AddtoErrors(QStringLiteral("Bij aanvulling van bevallingsverlof moet effectieve bevallingsdatum ingevuld zijn."));
    if (FMiskraamDag > 0) {
        if (c != 3)
            AddtoErrors(QStringLiteral("Dag miskraam alleen bij code 3 (bevallingsverlof)"));
        else if (FMiskraamDag <= 180)
            AddtoErrors(QStringLiteral("Dag miskraam moet strikt groter dan 180 zijn"));
    }
    const bool miskraam = IsDatum(FMiskraam);
    if (miskraam) {
        if (c == 3 && FMiskraam != FEffectieveBevalling)
            AddtoErrors(QStringLiteral("Datum miskraam moet gelijk zijn aan datum effectieve bevalling"));
        else if (c != 3)
            AddtoErrors(QStringLiteral("Datum miskraam alleen bij code 3 (bevallingsverlof)"));
    }
    if (c == 3 && miskraam != (FMiskraamDag > 0))
        AddtoErrors(QStringLiteral("Dag en Datum miskraam moeten samen ingevuld zijn"));
    if (IsDatum(FDatumArbeidsOngeval) && c != 8)
        AddtoErrors(QStringLiteral("Datum arbeidsongeval alleen bij melding arbeidsongeval"));
    else if (!IsDatum(FDatumArbeidsOngeval) && c == 8)
        AddtoErrors(QStringLiteral("Datum arbeidsongeval verplicht bij melding arbeidsongeval"));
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
    FPartnerNaam = Cut(value, 48);
}

void TRL7Lijn::SetPartnerVoorNaam(const QString& value)
{
    FPartnerVoorNaam = Cut(value, 48);
}

void TRL7Lijn::SetPartnerBeroep(const QString& value)
{
    FPartnerBeroep = Cut(value, 48);
}

void TRL7Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(4);
    FBurgerlijkestaat = QChar();
    FPartnerNaam.clear();
    FPartnerVoorNaam.clear();
    FGeboorteDatum = QDate();
    FGeboortedatumOnbekend = false;
    FOverlijdensDatum = QDate();
    FPartnerBeroep.clear();
    FPartnerInvalide = ebEmpty;
    FPartnerInkomen = QChar();
    FInvalideKinderen = -1;
    FInvalideAnderen = -1;
    FKinderen = -1;
    FAnderePersonen = -1;
    FZijverwant65j = -1;
    FInvalideZijverwant65j = -1;
    FInvalide = ebEmpty;
}

QString TRL7Lijn::LineType() const
{
    return QStringLiteral("2020");
}

int TRL7Lijn::GetFieldCount() const
{
    return 19;
}

// "0" is how the database says "none"; the file has a blank for it, so the
// checks treat it as none too.
bool TRL7Lijn::HeeftBurgerlijkeStaat() const
{
    return !IsLeeg(FBurgerlijkestaat) && FBurgerlijkestaat != QLatin1Char('0');
}

QString TRL7Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return HeeftBurgerlijkeStaat() ? QString(FBurgerlijkestaat) : Spaces(1);
    case 5:
        return ZerozuString(FPartnerNaam, 48);
    case 6:
        return ZerozuString(FPartnerVoorNaam, 48);
    case 7:
        return ZerozuUnknownDate(FGeboorteDatum, FGeboortedatumOnbekend);
    case 8:
        return ZerozuDate(FOverlijdensDatum);
    case 9:
        return ZerozuString(FPartnerBeroep, 48);
    case 10:
        return FBurgerlijkestaat == QLatin1Char('2') ? ZerozuBool(FPartnerInvalide) : Spaces(1);
    case 11:
        return ZerozuChar(FPartnerInkomen);
    case 12:
        return ZerozuNumber(FInvalideKinderen, 2);
    case 13:
        return ZerozuNumber(FInvalideAnderen, 2);
    case 14:
        return ZerozuNumber(FKinderen, 2);
    case 15:
        return ZerozuNumber(FAnderePersonen, 2);
    case 16:
        return ZerozuNumber(FZijverwant65j, 2);
    case 17:
        return ZerozuNumber(FInvalideZijverwant65j, 2);
    case 18:
        return ZerozuBool(FInvalide);
    case 19:
        return Spaces(18);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL7Lijn::GetFieldNames(int index) const
{
    static const char* const namen[] = {"Burgerlijke staat",
                                        "Partner Naam",
                                        "Partner VoorNaam",
                                        "Partner GeboorteDatum",
                                        "Partner OverlijdensDatum",
                                        "Partner Beroep",
                                        "Partner Invalide",
                                        "Partner Inkomen",
                                        "Invalide Kinderen",
                                        "Invalide Andere Personen",
                                        "Kinderen",
                                        "Andere Personen",
                                        "Asc/Zijverwanten >= 65j",
                                        "Invalide Asc/Zijverwanten >= 65j",
                                        "Personeelslid Invalide",
                                        "Opvulling"};
    if (index >= 4 && index <= 19)
        return QString::fromLatin1(namen[index - 4]);
    return TRLLijn::GetFieldNames(index);
}

void TRL7Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FBurgerlijkestaat = ZerozuStringToChar(line, 13);
    FPartnerNaam = ZerozuStringToStr(line, 14, 48);
    FPartnerVoorNaam = ZerozuStringToStr(line, 62, 48);
    FGeboorteDatum = ZerozuDateToUnknownDate(line, 110, FGeboortedatumOnbekend);
    FOverlijdensDatum = ZerozuDateToDate(line, 120);
    FPartnerBeroep = ZerozuStringToStr(line, 130, 48);
    FPartnerInvalide = ZerozuBoolToBool(line, 178);
    FPartnerInkomen = ZerozuStringToChar(line, 179);
    FInvalideKinderen = ZerozuNumberToInt(line, 180, 2);
    FInvalideAnderen = ZerozuNumberToInt(line, 182, 2);
    FKinderen = ZerozuNumberToInt(line, 184, 2);
    FAnderePersonen = ZerozuNumberToInt(line, 186, 2);
    FZijverwant65j = ZerozuNumberToInt(line, 188, 2);
    FInvalideZijverwant65j = ZerozuNumberToInt(line, 190, 2);
    FInvalide = ZerozuBoolToBool(line, 192);
    CheckTrailer(line, 18);
}

void TRL7Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    if (HeeftBurgerlijkeStaat()) {
        if (code == PersonenTenLaste) {
            AddtoErrors(QStringLiteral("Burgerlijke staat mag slechts bij melding burgerlijke staat ingevuld zijn."));
        } else if (FBurgerlijkestaat < QLatin1Char('1') || FBurgerlijkestaat > QLatin1Char('8')) {
            AddtoErrorsFmt(QStringLiteral("Ongeldige burgerlijke staat: \"%s\"."), {QString(FBurgerlijkestaat)});
        } else if (FBurgerlijkestaat == QLatin1Char('2')) {
            // "R" was accepted until the end of November 2005.
            const QChar inkomen = FPartnerInkomen;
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
    FNaam = Cut(value, 48);
}

void TRL9Lijn::SetVoornaam(const QString& value)
{
    FVoornaam = Cut(value, 30);
}

void TRL9Lijn::SetAndereVoornaam(const QString& value)
{
    FAndereVoornaam = Cut(value, 30);
}

void TRL9Lijn::SetStraat(const QString& value)
{
    FStraat = Cut(value, 32);
}

void TRL9Lijn::SetNummer(const QString& value)
{
    FNummer = Cut(value, 5);
}

void TRL9Lijn::SetBus(const QString& value)
{
    FBus = Cut(value, 4);
}

void TRL9Lijn::SetPostcode(const QString& value)
{
    FPostcode = Cut(value, 6);
}

void TRL9Lijn::SetRijksRegisterNummer(const QString& value)
{
    FRijksRegisterNummer = Cut(value, 11);
}

void TRL9Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(5);
    FGeslacht = QChar();
    FGeboortedatum = QDate();
    FGeboortedatumOnbekend = false;
    FNaam.clear();
    FVoornaam.clear();
    FAndereVoornaam.clear();
    FStraat.clear();
    FNummer.clear();
    FBus.clear();
    FPostcode.clear();
    FRijksRegisterNummer.clear();
    FRekeningNummer = -1;
    FNationaliteit = -1;
    FDatumIndienst = QDate();
    FDatumUitDienst = QDate();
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

int TRL9Lijn::GetFieldCount() const
{
    return OudeNaamLengte() ? 16 : 17;
}

QString TRL9Lijn::GetFieldValues(int index) const
{
    const bool oud = OudeNaamLengte();
    switch (index) {
    case 4:
        return ZerozuChar(FGeslacht.toUpper());
    case 5:
        return ZerozuDate(FGeboortedatum);
    case 6:
        return ZerozuString(FNaam, oud ? 48 : 44);
    case 7:
        return ZerozuString(FVoornaam, 30);
    case 8:
        return ZerozuString(FAndereVoornaam, oud ? 30 : 18);
    case 9:
        return ZerozuString(FStraat, 32);
    case 10:
        return ZerozuString(FNummer, 5);
    case 11:
        return ZerozuString(FBus, 4);
    case 12:
        return ZerozuString(FPostcode, 6);
    default:
        break;
    }
    if (VersieNummer() == 5) {
        switch (index) {
        case 13:
            return ZerozuString(FRijksRegisterNummer, 11);
        case 14:
            return ZerozuNumber(FNationaliteit, 5);
        case 15:
            return ZerozuDate(FDatumIndienst);
        case 16:
            return ZerozuDate(FDatumUitDienst);
        case 17:
            return Spaces(12);
        default:
            return TRLLijn::GetFieldValues(index);
        }
    }
    switch (index) {
    case 13:
        return ZerozuInt64Number(FRekeningNummer, 12);
    case 14:
        return ZerozuString(FRijksRegisterNummer, 11);
    case 15:
        return ZerozuNumber(FNationaliteit, 5);
    case 16:
        return oud ? Spaces(4) : ZerozuDate(FDatumIndienst);
    case 17:
        return oud ? TRLLijn::GetFieldValues(index) : ZerozuDate(FDatumUitDienst);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL9Lijn::GetFieldNames(int index) const
{
    static const char* const namen[] = {"Geslacht",       "Geboortedatum",  "Familienaam",         "Voornaam",
                                        "Andere namen",   "Straatnaam",     "Huisnummer",          "Busnummer",
                                        "Postcode",       "Rijksregisternummer", "Nationaliteit",  "Datum in dienst",
                                        "Datum uit dienst", "Opvulling"};
    if (index >= 4 && index <= 17)
        return QString::fromLatin1(namen[index - 4]);
    return TRLLijn::GetFieldNames(index);
}

void TRL9Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    const bool oud = OudeNaamLengte();
    const int naam = oud ? 48 : 44;
    const int andere = oud ? 30 : 18;
    const int verschuiving = oud ? 16 : 0;
    FGeslacht = ZerozuStringToChar(line, 13);
    FGeboortedatum = ZerozuDateToDate(line, 14);
    FNaam = ZerozuStringToStr(line, 24, naam);
    FVoornaam = ZerozuStringToStr(line, 24 + naam, 30);
    FAndereVoornaam = ZerozuStringToStr(line, 54 + naam, andere);
    FStraat = ZerozuStringToStr(line, 116 + verschuiving, 32);
    FNummer = ZerozuStringToStr(line, 148 + verschuiving, 5);
    FBus = ZerozuStringToStr(line, 153 + verschuiving, 4);
    FPostcode = ZerozuStringToStr(line, 157 + verschuiving, 6);
    if (VersieNummer() == 5) {
        FRijksRegisterNummer = ZerozuStringToStr(line, 163, 11);
        FNationaliteit = ZerozuNumberToInt(line, 174, 5);
        FDatumIndienst = ZerozuDateToDate(line, 179);
        FDatumUitDienst = ZerozuDateToDate(line, 189);
        CheckTrailer(line, 12);
        return;
    }
    FRekeningNummer = ZerozuNumberToInt64(line, 163 + verschuiving, 12);
    FRijksRegisterNummer = ZerozuStringToStr(line, 175 + verschuiving, 11);
    FNationaliteit = ZerozuNumberToInt(line, 186 + verschuiving, 5);
    if (oud) {
        CheckTrailer(line, 4);
        return;
    }
    FDatumIndienst = ZerozuDateToDate(line, 191);
    FDatumUitDienst = ZerozuDateToDate(line, 201);
}

void TRL9Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    if (VolgNummer() != 1)
        AddtoErrors(QStringLiteral("RL9 bericht mag slechts 1 lijn bevatten"));

    if (code == WijzigingRekeningnummer) {
        const QString geenDatum = QStringLiteral("Geen datum in dienst toegestaan bij melding bankrekeningwijziging");
        if (IsDatum(FDatumIndienst))
            AddtoErrors(geenDatum);
        if (IsDatum(FDatumUitDienst))
            AddtoErrors(geenDatum);
        const auto nietInvullen = [this](bool ingevuld, const char* naam) {
            if (ingevuld)
                AddtoErrorsFmt(QStringLiteral("%s mag niet ingevuld bij melding wijziging bankrekeningnummer"),
                               {QString::fromLatin1(naam)});
        };
        nietInvullen(!IsLeeg(FGeslacht), "geslacht");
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
            AddtoErrorsFmt(QStringLiteral("Geslacht \"%s\" is geen geldige waarde"), {CharText(FGeslacht)});
        if (!IsDatum(FGeboortedatum))
            AddtoErrors(QStringLiteral("Geboortedatum verplicht bij aanvraag immatriculatie"));
        if (FNaam.isEmpty())
            AddtoErrors(QStringLiteral("Familienaam verplicht bij aanvraag immatriculatie"));
        if (FVoornaam.isEmpty())
            AddtoErrors(QStringLiteral("Voornaam verplicht bij aanvraag immatriculatie"));
        if (FRijksRegisterNummer.isEmpty())
            AddtoErrors(QStringLiteral("Rijksregisternummer verplicht bij aanvraag immatriculatie"));
        if (FNationaliteit < 1) {
            AddtoErrors(QStringLiteral("Nationaliteitscode is verplicht bij aanvraag immatriculatie"));
        } else if (const TRLZending* zending = RLZending(); zending && !zending->CheckNationaliteit(FNationaliteit)) {
            AddtoErrorsFmt(QStringLiteral("Onbestaande nationaliteitscode: %d"), {FNationaliteit});
        }
        if (FPostcode.isEmpty() != FStraat.isEmpty())
            AddtoErrors(QStringLiteral("Straatnaam en postcode moeten samen ingevuld zijn of samen leeg zijn."));
        if (!FRijksRegisterNummer.isEmpty()) {
            const TInszresult result = TINSZ::ControleINSZNummer(
                FRijksRegisterNummer, IsDatum(FGeboortedatum) ? FGeboortedatum : QDate(), CharText(FGeslacht.toUpper()).trimmed(),
                FGeboortedatumOnbekend);
            if (!result.Foutcode.isEmpty())
                AddtoWarningsFmt(QStringLiteral("Foutief rijksregisternummer : \"%s\" ?"), {result.Foutcode});
        }
    }

    if (FRekeningNummer == 0 && VersieNummer() <= 4)
        AddtoErrors(QStringLiteral("Rekeningnummer is verplicht"));
}

// ------------------------------------------------------------ 2071 benefit in kind

TRL17Lijn::~TRL17Lijn() = default;

void TRL17Lijn::SetTypeVaa(const QString& value)
{
    FTypeVaa = Cut(value, 4);
}

void TRL17Lijn::SetTypeGebruik(const QString& value)
{
    FTypeGebruik = Cut(value, 2);
}

void TRL17Lijn::SetNummerplaat(const QString& value)
{
    FNummerplaat = Cut(value, 10);
}

void TRL17Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FTypeVaa.clear();
    FBedragVaa = -1;
    FEindDatum = QDate();
    FAto = -1;
    FAanduidingOnderzoeker = ebEmpty;
    FPriveGebruikTebetalen = QChar();
    FEigenBijdrage = -1;
    FTypeGebruik.clear();
    FSolidariteisbijdrage = -1;
    FNummerplaat.clear();
}

QString TRL17Lijn::LineType() const
{
    return QStringLiteral("2071");
}

int TRL17Lijn::GetFieldCount() const
{
    return 14;
}

QString TRL17Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FTypeVaa, 4);
    case 5:
        return ZerozuDecimal(FBedragVaa.ToDouble(), 9, 2);
    case 6:
        return ZerozuDate(FEindDatum);
    case 7:
        return ZerozuNumber(FAto, 1);
    case 8:
        return ZerozuBool(FAanduidingOnderzoeker);
    case 9:
        return ZerozuChar(FPriveGebruikTebetalen);
    case 10:
        return ZerozuDecimal(FEigenBijdrage.ToDouble(), 9, 2);
    case 11:
        return ZerozuString(FTypeGebruik, 2);
    case 12:
        return ZerozuDecimal(FSolidariteisbijdrage.ToDouble(), 9, 2);
    case 13:
        return ZerozuString(FNummerplaat, 10);
    case 14:
        return Spaces(142);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL17Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Type VAA");
    case 5:
        return QStringLiteral("Bedrag VAA");
    case 6:
        return QStringLiteral("Einddatum");
    case 7:
        return QStringLiteral("Administratieve toestand");
    case 8:
        return QStringLiteral("Aanduiding onderzoeker");
    case 9:
        return QStringLiteral("Privégebruik te betalen");
    case 10:
        return QStringLiteral("Eigen bijdrage");
    case 11:
        return QStringLiteral("Type gebruik");
    case 12:
        return QStringLiteral("Solidariteitsbijdrage");
    case 13:
        return QStringLiteral("Nummerplaat");
    case 14:
        return QStringLiteral("Spaces");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL17Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FTypeVaa = ZerozuStringToStr(line, 13, 4);
    FBedragVaa = Currency::FromDouble(ZerozuDecimalToDouble(line, 17, 9));
    FEindDatum = ZerozuDateToDate(line, 26);
    FAto = ZerozuNumberToInt(line, 36, 1);
    FAanduidingOnderzoeker = ZerozuBoolToBool(line, 37);
    FPriveGebruikTebetalen = ZerozuStringToChar(line, 38);
    FEigenBijdrage = Currency::FromDouble(ZerozuDecimalToDouble(line, 39, 9));
    FTypeGebruik = ZerozuStringToStr(line, 48, 2);
    FSolidariteisbijdrage = Currency::FromDouble(ZerozuDecimalToDouble(line, 50, 9));
    FNummerplaat = ZerozuStringToStr(line, 59, 10);
    CheckTrailer(line, 142);
}

void TRL17Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
    int t = -1;
    if (!TextToInt(FTypeVaa, t))
        t = -1;
    if (t < 1 || t > 10)
        AddtoErrors(QStringLiteral("Type voordeel niet in toegelaten waardes"));
    const Currency nul(0);

    if (t == 6 || t == 9) {
        if (FBedragVaa <= nul)
            AddtoErrors(QStringLiteral("Bedrag moet ingevuld zijn bij types 6 en 9"));
    } else if (FBedragVaa > nul) {
        AddtoErrors(QStringLiteral("Bedrag mag enkel ingevuld zijn bij types 6 en 9"));
    }
    if (t >= 1 && t <= 5 && FEindDatum.addDays(1).day() != 1)
        AddtoErrors(QStringLiteral("Voor types 1 t.e.m. 5 moet de einddatum de laatste dag van de maand zijn."));
    if (!In(FAto, {1, 2, 3, 4, 8, 9}))
        AddtoErrorsFmt(QStringLiteral("Administratieve toestand bevat een verkeerde waarde (%d)"), {FAto});
    if (In(t, {1, 4, 10})) {
        if (!In(FPriveGebruikTebetalen.unicode(), {'N', 'W', 'S'}))
            AddtoErrors(QStringLiteral("Voor types 1, 4 en 10 moet privegebruik te betalen N,W of S zijn"));
    } else if (!IsLeeg(FPriveGebruikTebetalen)) {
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
        if (!TextToInt(FTypeGebruik, gebruik) || !In(gebruik, {1, 2, 3}))
            AddtoErrors(QStringLiteral("Type gebruik moet 1, 2 of 3 zijn bij type voordeel 9"));
        if (FSolidariteisbijdrage <= nul)
            AddtoErrors(QStringLiteral("Solidariteitsbijdrage moet ingevuld zijn bij type voordeel 9"));
        if (FNummerplaat.isEmpty())
            AddtoErrors(QStringLiteral("Nummerplaat moet ingevuld zijn bij type voordeel 9"));
    } else {
        if (FTypeGebruik != QLatin1String("00"))
            AddtoErrors(QStringLiteral("Type gebruik mag enkel ingevuld zijn bij voordeel type 9"));
        if (FSolidariteisbijdrage > nul)
            AddtoErrors(QStringLiteral("Solidariteisbijdrage mag enkel ingevuld zijn bij voordeel type 9"));
        if (!FNummerplaat.isEmpty())
            AddtoErrors(QStringLiteral("Nummerplaat mag enkel ingevuld zijn bij voordeel type 9"));
    }
}
