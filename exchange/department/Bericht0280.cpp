#include "Bericht0280.h"

#include "Tellinglijnen.h"

#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <QStringList>

namespace {

bool InVakantie(const QDate& d)
{
    return d.isValid() && (d.month() == 7 || d.month() == 8);
}

// The whole value must be one of the codes; case does not matter.
bool IsEenVan(const QString& value, const QStringList& codes)
{
    return codes.contains(value.trimmed().toUpper());
}

} // namespace

namespace Tellinglijnen {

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

void TModuleLijn::InitLine()
{
    TExtraInfoLijn::InitLine();
    SetVersieNummer(1);
    FAdmGroep = -1;
    FTaalregime = -1;
    FTypeBuitengOnderwijs = -1;
    FVestigingsplaats = -1;
    FBegindatum = QDate();
    FEinddatum = QDate();
}

QString TModuleLijn::LineType() const
{
    return QStringLiteral("0280");
}

int TModuleLijn::GetFieldCount() const
{
    return 12;
}

void TModuleLijn::SetLine(const QString& line)
{
    TExtraInfoLijn::SetLine(line);
    FAdmGroep = ZerozuNumberToInt(line, 22, 6);
    FTaalregime = qint16(ZerozuNumberToInt(line, 28, 1));
    FTypeBuitengOnderwijs = qint16(ZerozuNumberToInt(line, 29, 2));
    FVestigingsplaats = qint16(ZerozuNumberToInt(line, 31, 3));
    FBegindatum = ZerozuDateToDate(line, 34);
    FEinddatum = ZerozuDateToDate(line, 44);
    CheckTrailer(line, 157);
}

QString TModuleLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 6:
        return ZerozuNumber(FAdmGroep, 6);
    case 7:
        return ZerozuNumber(FTaalregime, 1);
    case 8:
        return ZerozuNumber(FTypeBuitengOnderwijs, 2);
    case 9:
        return ZerozuNumber(FVestigingsplaats, 3);
    case 10:
        return ZerozuDate(FBegindatum);
    case 11:
        return ZerozuDate(FEinddatum);
    case 12:
        return Spaces(157);
    default:
        return TExtraInfoLijn::GetFieldValues(index);
    }
}

QString TModuleLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 6:
        return QStringLiteral("Adm. groep");
    case 7:
        return QStringLiteral("Taalregime");
    case 8:
        return QStringLiteral("Type buitengew. ond.");
    case 9:
        return QStringLiteral("Vestigingsplaats");
    case 10:
        return QStringLiteral("Begindatum");
    case 11:
        return QStringLiteral("Einddatum");
    case 12:
        return QStringLiteral("Blanco's");
    default:
        return TExtraInfoLijn::GetFieldNames(index);
    }
}

void TModuleLijn::Check()
{
    TExtraInfoLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();

    CheckVersieNummer(1);
    if (HoofdStructuur() != hs311)
        AddtoErrors(QStringLiteral("Alleen hoofdstructuur 311 toegelaten"));

    if (const TZerozuZending* zending = ZerozuZending()) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FAdmGroep, info);
        if (info.hoofdstr != HoofdStructuur())
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %.6d komt niet voor in hoofdstructuur %s"),
                           {FAdmGroep, Admtypes::HSToString(info.hoofdstr)});
    }

    if (FTaalregime != 1)
        AddtoErrors(QStringLiteral("Taalregime is verplicht 1"));
    if (FTypeBuitengOnderwijs != 0)
        AddtoErrors(QStringLiteral("Type buitengewoon onderwijs is verplicht 0"));

    if (FVestigingsplaats == -1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    else if (FVestigingsplaats == 0)
        AddtoErrors(QStringLiteral("Vestigingsplaats mag niet 000 zijn"));

    if (FEinddatum < FBegindatum)
        AddtoErrors(QStringLiteral("Begindatum moet voor einddatum liggen"));

    if (!bericht)
        return;
    const QDate telling = bericht->GeldigheidsDatum();
    const int gebeurtenis = bericht->GetGebeurtenisCode();
    if (gebeurtenis == 10019 && FBegindatum != telling)
        AddtoErrors(QStringLiteral("Begindatum moet gelijk zijn aan geldigheidsdatum"));
    else if (gebeurtenis == 10022 && FEinddatum != telling)
        AddtoErrors(QStringLiteral("Einddatum moet gelijk zijn aan geldigheidsdatum"));

    if (!telling.isValid())
        return;
    const QDate start = Dbchecks::GetSchooljaarStartFrom(telling);
    const QDate einde = Dbchecks::GetSchooljaarEndFrom(telling);
    if (!FBegindatum.isValid() || FBegindatum < start || FBegindatum > einde)
        AddtoErrors(QStringLiteral("Begindatum moet binnen schooljaar liggen"));
    if (!FEinddatum.isValid() || FEinddatum < start || FEinddatum > einde)
        AddtoErrors(QStringLiteral("Einddatum moet binnen schooljaar liggen"));
}

// ------------------------------------------------------------ TKleuterAanwezigheidLijn

TKleuterAanwezigheidLijn::~TKleuterAanwezigheidLijn() = default;

void TKleuterAanwezigheidLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(1);
    FAantalHalveDagen = -1;
}

QString TKleuterAanwezigheidLijn::LineType() const
{
    return QStringLiteral("0350");
}

int TKleuterAanwezigheidLijn::GetFieldCount() const
{
    return 8;
}

void TKleuterAanwezigheidLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FAantalHalveDagen = ZerozuNumberToInt(line, 31, 3);
    CheckTrailer(line, 177);
}

QString TKleuterAanwezigheidLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuNumber(FAantalHalveDagen, 3);
    case 8:
        return Spaces(177);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TKleuterAanwezigheidLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("Aantal halve dagen aaanwezigheid");
    case 8:
        return QStringLiteral("Blancos");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TKleuterAanwezigheidLijn::Check()
{
    TTellingLijn::Check();
    if (FAantalHalveDagen < 0)
        AddtoErrors(QStringLiteral("Het aantal halve dagen aanwezigheid is verplicht"));
    else if (FAantalHalveDagen > 340)
        AddtoErrors(QStringLiteral("Het aantal halve dagen aanwezigheid is maximaal 340"));
}

// ------------------------------------------------------------ TLeerlingOnderwijsAanhuisLijn

TLeerlingOnderwijsAanhuisLijn::~TLeerlingOnderwijsAanhuisLijn() = default;

bool TLeerlingOnderwijsAanhuisLijn::IsGeldigeSoort(const QString& soort, const QDate& beginDatum)
{
    if (beginDatum.isValid() && beginDatum >= QDate(2020, 9, 1))
        return IsEenVan(soort, {QStringLiteral("CZ"), QStringLiteral("LZ"), QStringLiteral("RG"),
                                QStringLiteral("MR")});
    return IsEenVan(soort, {QStringLiteral("TV"), QStringLiteral("TG"), QStringLiteral("TC"),
                            QStringLiteral("PV")});
}

void TLeerlingOnderwijsAanhuisLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(1);
    FBeginDatum = QDate();
    FEindDatum = QDate();
    FVervolg = QChar();
    FSoort.clear();
    FUren = 0;
    FVerblijfPlaats = 0;
    FStraat.clear();
    FHuisNummer = -1;
    FBusNummer.clear();
    FPostCode.clear();
    FLandCode = -1;
    FAfstand = -1;
}

QString TLeerlingOnderwijsAanhuisLijn::LineType() const
{
    return QStringLiteral("0400");
}

int TLeerlingOnderwijsAanhuisLijn::GetFieldCount() const
{
    return 19;
}

void TLeerlingOnderwijsAanhuisLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FBeginDatum = ZerozuDateToDate(line, 31);
    FEindDatum = ZerozuDateToDate(line, 41);
    const QString vervolg = ZerozuStringToStr(line, 51, 1);
    FVervolg = vervolg.isEmpty() ? QChar() : vervolg.at(0);
    FSoort = ZerozuStringToStr(line, 52, 2);
    FUren = quint8(ZerozuNumberToInt(line, 54, 1));
    FVerblijfPlaats = quint8(ZerozuNumberToInt(line, 55, 1));
    FStraat = ZerozuStringToStr(line, 56, 33);
    FHuisNummer = ZerozuNumberToInt(line, 89, 4);
    FBusNummer = ZerozuStringToStr(line, 93, 6);
    FPostCode = ZerozuStringToStr(line, 99, 8);
    FLandCode = ZerozuNumberToInt(line, 107, 5);
    FAfstand = ZerozuNumberToInt(line, 112, 3);
    CheckTrailer(line, 96);
}

QString TLeerlingOnderwijsAanhuisLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuDate(FBeginDatum);
    case 8:
        return ZerozuDate(FEindDatum);
    case 9:
        return ZerozuString(QString(FVervolg), 1);
    case 10:
        return ZerozuString(FSoort, 2);
    case 11:
        return ZerozuNumber(FUren, 1);
    case 12:
        return ZerozuNumber(FVerblijfPlaats, 1);
    case 13:
        return ZerozuString(FStraat, 33);
    case 14:
        return ZerozuNumber(FHuisNummer, 4);
    case 15:
        return ZerozuString(FBusNummer, 6);
    case 16:
        return ZerozuString(FPostCode, 8);
    case 17:
        return ZerozuNumber(FLandCode, 5);
    case 18:
        return ZerozuNumber(FAfstand, 3);
    case 19:
        return Spaces(96);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TLeerlingOnderwijsAanhuisLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("Begindatum");
    case 8:
        return QStringLiteral("EindDatum");
    case 9:
        return QStringLiteral("Vervolg");
    case 10:
        return QStringLiteral("Soort OAH");
    case 11:
        return QStringLiteral("Uren");
    case 12:
        return QStringLiteral("Verblijfplaats");
    case 13:
        return QStringLiteral("Straat");
    case 14:
        return QStringLiteral("Huisnr.");
    case 15:
        return QStringLiteral("Busnr.");
    case 16:
        return QStringLiteral("postcode");
    case 17:
        return QStringLiteral("landcode");
    case 18:
        return QStringLiteral("afstand");
    case 19:
        return QStringLiteral("Blancos");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TLeerlingOnderwijsAanhuisLijn::Check()
{
    TTellingLijn::Check();

    if (FEindDatum < FBeginDatum)
        AddtoErrors(QStringLiteral("Einddatum moet na begindatum liggen"));
    if (InVakantie(FBeginDatum))
        AddtoErrors(QStringLiteral("begindatum mag niet in vakantie liggen"));
    if (InVakantie(FEindDatum))
        AddtoErrors(QStringLiteral("einddatum mag niet in vakantie liggen"));

    if (FVervolg != QLatin1Char('H') && FVervolg != QLatin1Char('N') && FVervolg != QLatin1Char('V'))
        AddtoErrors(QStringLiteral("Vervolg moet een van N, V, of H zijn"));

    if (!IsGeldigeSoort(FSoort, FBeginDatum))
        AddtoErrors(FBeginDatum.isValid() && FBeginDatum >= QDate(2020, 9, 1)
                        ? QStringLiteral("Soort moet een van CZ, LZ, RG of MR zijn")
                        : QStringLiteral("Soort moet een van TV, TG, TC of PV zijn"));

    if (FUren < 1 || FUren > 4)
        AddtoErrors(QStringLiteral("Uren moet tussen 1 en 4 liggen"));
    if (FVerblijfPlaats < 1 || FVerblijfPlaats > 4)
        AddtoErrors(QStringLiteral("VerblijfPlaats moet tussen 1 en 4 liggen"));

    if (FVerblijfPlaats != 1) {
        if (FStraat.isEmpty())
            AddtoErrors(QStringLiteral("Straat is verplicht in te vullen indien niet woonplaats"));
        if (FPostCode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode is verplicht in te vullen indien niet woonplaats"));
        if (FLandCode <= 0)
            AddtoErrors(QStringLiteral("Landcode is verplicht in te vullen indien niet woonplaats"));
        else if (FLandCode != 103 && FLandCode != 111 && FLandCode != 113 && FLandCode != 128 &&
                 FLandCode != 150)
            AddtoErrors(QStringLiteral("Ongeldige waarde voor landcode"));
    }

    if (FAfstand <= 0)
        AddtoErrors(QStringLiteral("De afstand moet groter zijn dan 0"));
}

// ------------------------------------------------------------ TLeerlingClausuleringLijn

TLeerlingClausuleringLijn::~TLeerlingClausuleringLijn() = default;

bool TLeerlingClausuleringLijn::IsGeldigeOnderwijsVorm(const QString& vorm)
{
    return IsEenVan(vorm, {QStringLiteral("2A"), QStringLiteral("ASO"), QStringLiteral("TSO"),
                           QStringLiteral("KSO"), QStringLiteral("BSO")});
}

void TLeerlingClausuleringLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(1);
    FOnderwijsVorm.clear();
    FAdmGroep = -1;
    FBehalveAdmGroep = -1;
}

QString TLeerlingClausuleringLijn::LineType() const
{
    return QStringLiteral("0410");
}

int TLeerlingClausuleringLijn::GetFieldCount() const
{
    return 9;
}

void TLeerlingClausuleringLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FOnderwijsVorm = ZerozuStringToStr(line, 31, 3);
    FAdmGroep = ZerozuNumberToInt(line, 34, 6);
    CheckTrailer(line, 171);
}

QString TLeerlingClausuleringLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuString(FOnderwijsVorm, 3);
    case 8:
        return ZerozuNumber(FAdmGroep, 6);
    case 9:
        return Spaces(171);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TLeerlingClausuleringLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("Onderwijsvorm");
    case 8:
        return QStringLiteral("Adm. groep");
    case 9:
        return QStringLiteral("Spaties");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TLeerlingClausuleringLijn::Check()
{
    TTellingLijn::Check();
    if (FOnderwijsVorm.trimmed().isEmpty())
        AddtoErrors(QStringLiteral("Veld onderwijsvorm moet steeds ingevuld zijn"));
    else if (!IsGeldigeOnderwijsVorm(FOnderwijsVorm))
        AddtoErrors(QStringLiteral("Onderwijsvorm moet een van 2A, ASO, TSO, KSO of BSO zijn"));
}

// ------------------------------------------------------------ TVoltijdsEngagementLijn

TVoltijdsEngagementLijn::~TVoltijdsEngagementLijn() = default;

void TVoltijdsEngagementLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(1);
    FKCodes = -1;
    FMCodes = -1;
}

QString TVoltijdsEngagementLijn::LineType() const
{
    return QStringLiteral("0500");
}

int TVoltijdsEngagementLijn::GetFieldCount() const
{
    return 9;
}

void TVoltijdsEngagementLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FKCodes = ZerozuNumberToInt(line, 31, 3);
    FMCodes = ZerozuNumberToInt(line, 34, 3);
    CheckTrailer(line, 174);
}

QString TVoltijdsEngagementLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 7:
        return ZerozuNumber(FKCodes, 3);
    case 8:
        return ZerozuNumber(FMCodes, 3);
    case 9:
        return Spaces(174);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TVoltijdsEngagementLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("K Codes");
    case 8:
        return QStringLiteral("M Codes");
    case 9:
        return QStringLiteral("Spaties");
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TVoltijdsEngagementLijn::Check()
{
    TTellingLijn::Check();
    CheckHoofdStructuur(QStringLiteral("Alleen 312 mogelijk"), HoofdStructuur(), THoofdstructuurSet{hs312});
}
