#include "Zerozurl.h"

#include "Zerozurldetail.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include <cmath>

namespace {

constexpr int CumulAnnulatie = 21007;
constexpr int PlageUrenMelding = 21014;
constexpr int Uitdiensttreding = 21018;

QString Cut(const QString& value, int len)
{
    return value.left(len);
}

// A whole number with blanks around it allowed; false for anything else.
bool TextToInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

namespace Zerozurl {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TRLBericht>();
}

bool IsDatum(const QDate& date)
{
    return date.isValid() && date != QDate(1899, 12, 30);
}

} // namespace Zerozurl

using Zerozurl::IsDatum;

// ------------------------------------------------------------ TRLZending

TRLZending::TRLZending() = default;
TRLZending::~TRLZending() = default;

TBerichtClass TRLZending::BerichtTypeClass(const QString& /*type*/)
{
    return BerichtClass<TRLBericht>();
}

bool TRLZending::CheckNationaliteit(int /*valie*/) const
{
    return true;
}

// ------------------------------------------------------------ TRLBericht

TRLBericht::~TRLBericht() = default;

int TRLBericht::GetSoortGebeurtenis() const
{
    return 0;
}

QString TRLBericht::BerichtDescription() const
{
    return QStringLiteral("RL bericht");
}

TZendingLijnClass TRLBericht::LineTypeClass(const QString& type)
{
    int recordType = 0;
    if (!TextToInt(type, recordType))
        return nullptr;
    switch (recordType) {
    case 5:
        return LijnClass<TRLBerichtHeader>();
    case 2005:
        return LijnClass<TRL16Lijn>();
    case 2010:
        return LijnClass<TRL5Lijn>();
    case 2011:
        return LijnClass<TRL6Lijn>();
    case 2020:
        return LijnClass<TRL7Lijn>();
    case 2030:
        return LijnClass<TRL8Lijn>();
    case 2040:
        return LijnClass<TRL9Lijn>();
    case 2050:
        return LijnClass<TRL10Lijn>();
    case 2060:
        return LijnClass<TRL11Lijn>();
    case 2070:
        return LijnClass<TRL13Lijn>();
    case 2071:
        return LijnClass<TRL17Lijn>();
    case 2072:
        return LijnClass<TRL18Lijn>();
    case 2080:
        return LijnClass<TRL14Lijn>();
    case 2100:
        return LijnClass<TRL1Lijn>();
    case 2110:
        return LijnClass<TRL2Lijn>();
    case 2120:
        return LijnClass<TRL3Lijn>();
    case 2130:
        return LijnClass<TRL4Lijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TRLBerichtHeader

TRLBerichtHeader::~TRLBerichtHeader() = default;

void TRLBerichtHeader::InitLine()
{
    TBerichtHeader::InitLine();
    FStamboekNummer = -1;
}

QString TRLBerichtHeader::GetFieldValues(int index) const
{
    if (index == 5) {
        // An application for registration is made before there is a number.
        if (Soortgebeurtenis() == AanvraagImmatriculatie)
            return ZerozuInt64Number(0, 11);
        return ZerozuInt64Number(FStamboekNummer, 11);
    }
    return TBerichtHeader::GetFieldValues(index > 5 ? index - 1 : index);
}

QString TRLBerichtHeader::GetFieldNames(int index) const
{
    if (index == 5)
        return QStringLiteral("StamboekNummer");
    return TBerichtHeader::GetFieldNames(index > 5 ? index - 1 : index);
}

int TRLBerichtHeader::GetFieldCount() const
{
    return TBerichtHeader::GetFieldCount() + 1;
}

void TRLBerichtHeader::SetLine(const QString& line)
{
    // Stored quietly: the base reads the same characters again and reports
    // them once when they are not a number.
    int code = 0;
    if (!TextToInt(line.mid(12, 5), code))
        code = -1;
    SetSoortgebeurtenis(code);
    FStamboekNummer = ZerozuNumberToInt64(line, 18, 11);
    TBerichtHeader::SetLine(line);
}

void TRLBerichtHeader::Check()
{
    TBerichtHeader::Check();
    if (Bestemming() == QLatin1String("00"))
        AddtoErrors(QStringLiteral("Werkstation personeel is niet ingevuld bij de instelling"));
    if (FStamboekNummer == -1 && Soortgebeurtenis() != AanvraagImmatriculatie)
        AddtoErrors(QStringLiteral("Stamboeknummer is verplicht voor niet RL-9 zending"));
}

// ------------------------------------------------------------ TRLLijn

TRLLijn::~TRLLijn() = default;

void TRLLijn::InitLine()
{
    TZerozuLijn::InitLine();
    SetVersieNummer(3);
}

void TRLLijn::SetLine(const QString& line)
{
    ReadRecordHead(line);
}

TRLBericht* TRLLijn::RLBericht() const
{
    return dynamic_cast<TRLBericht*>(Bericht());
}

TRLZending* TRLLijn::RLZending() const
{
    return dynamic_cast<TRLZending*>(Zending());
}

int TRLLijn::GebeurtenisCode() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->GetGebeurtenisCode() : 0;
}

QDate TRLLijn::GeldigheidsDatum() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->GeldigheidsDatum() : QDate();
}

THoofdStructuur TRLLijn::BerichtHoofdStructuur() const
{
    const TZerozuBericht* bericht = ZerozuBericht();
    return bericht ? bericht->HoofdStructuur() : hsOnbekend;
}

// ------------------------------------------------------------ 2120 remark

TRL3Lijn::~TRL3Lijn() = default;

void TRL3Lijn::SetOpmerking(const QString& value)
{
    FOpmerking = Cut(value, 198);
}

void TRL3Lijn::InitLine()
{
    TRLLijn::InitLine();
    FOpmerking.clear();
}

QString TRL3Lijn::LineType() const
{
    return QStringLiteral("2120");
}

int TRL3Lijn::GetFieldCount() const
{
    return 4;
}

QString TRL3Lijn::GetFieldValues(int index) const
{
    if (index == 4)
        return ZerozuString(FOpmerking, 198);
    return TRLLijn::GetFieldValues(index);
}

QString TRL3Lijn::GetFieldNames(int index) const
{
    if (index == 4)
        return QStringLiteral("Opmerking");
    return TRLLijn::GetFieldNames(index);
}

void TRL3Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FOpmerking = ZerozuStringToStr(line, 13, 198);
}

void TRL3Lijn::Check()
{
    TRLLijn::Check();
    if (FOpmerking.isEmpty())
        AddtoErrors(QStringLiteral("Lege opmerkingen zijn niet toegestaan."));
}

// ------------------------------------------------------------ 2130 dismissal

TRL4Lijn::~TRL4Lijn() = default;

void TRL4Lijn::InitLine()
{
    TRLLijn::InitLine();
    FOntSlagcode = -1;
}

QString TRL4Lijn::LineType() const
{
    return QStringLiteral("2130");
}

int TRL4Lijn::GetFieldCount() const
{
    return 5;
}

QString TRL4Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FOntSlagcode, 2);
    case 5:
        return Spaces(196);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL4Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Onstlagcode");
    case 5:
        return QStringLiteral("Opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL4Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FOntSlagcode = qint16(ZerozuNumberToInt(line, 13, 2));
    CheckTrailer(line, 196);
}

void TRL4Lijn::Check()
{
    TRLLijn::Check();
    if (FOntSlagcode < 1 || FOntSlagcode > 8)
        OngeldigeWaarde(QStringLiteral("Ontslagcode"), int(FOntSlagcode));
}

// ------------------------------------------------------------ address part

TRLALijn::~TRLALijn() = default;

void TRLALijn::SetStraat(const QString& value)
{
    FStraat = Cut(value, 32);
}

void TRLALijn::SetNummer(const QString& value)
{
    FNummer = Cut(value, 5);
}

void TRLALijn::SetBus(const QString& value)
{
    FBus = Cut(value, 4);
}

void TRLALijn::SetPostcode(const QString& value)
{
    FPostcode = Cut(value, 6);
}

void TRLALijn::InitLine()
{
    TRLLijn::InitLine();
    FStraat.clear();
    FNummer.clear();
    FBus.clear();
    FPostcode.clear();
}

int TRLALijn::GetFieldCount() const
{
    return 7;
}

QString TRLALijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FStraat, 32);
    case 5:
        return ZerozuString(FNummer, 5);
    case 6:
        return ZerozuString(FBus, 4);
    case 7:
        return ZerozuString(FPostcode, 6);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRLALijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Straat");
    case 5:
        return QStringLiteral("Nummer");
    case 6:
        return QStringLiteral("Bus");
    case 7:
        return QStringLiteral("Postcode");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRLALijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FStraat = ZerozuStringToStr(line, 13, 32);
    FNummer = ZerozuStringToStr(line, 45, 5);
    FBus = ZerozuStringToStr(line, 50, 4);
    FPostcode = ZerozuStringToStr(line, 54, 6);
}

// ------------------------------------------------------------ 2010 address

TRL5Lijn::~TRL5Lijn() = default;

QString TRL5Lijn::LineType() const
{
    return QStringLiteral("2010");
}

int TRL5Lijn::GetFieldCount() const
{
    return 8;
}

QString TRL5Lijn::GetFieldValues(int index) const
{
    if (index == 8)
        return Spaces(151);
    return TRLALijn::GetFieldValues(index);
}

QString TRL5Lijn::GetFieldNames(int index) const
{
    if (index == 8)
        return QStringLiteral("Opvulling");
    return TRLALijn::GetFieldNames(index);
}

void TRL5Lijn::SetLine(const QString& line)
{
    TRLALijn::SetLine(line);
    CheckTrailer(line, 151);
}

void TRL5Lijn::Check()
{
    TRLALijn::Check();
    if (Postcode().isEmpty())
        AddtoErrors(QStringLiteral("Bij binnenlands adres, postcode verplicht"));
}

// ------------------------------------------------------------ 2011 address

TRL6Lijn::~TRL6Lijn() = default;

void TRL6Lijn::SetPostcodeBuitenland(const QString& value)
{
    FPostcodeBuitenland = Cut(value, 15);
}

void TRL6Lijn::SetGemeenteNaam(const QString& value)
{
    FGemeenteNaam = Cut(value, 40);
}

void TRL6Lijn::SetLandCode(const QString& value)
{
    FLandCode = Cut(value, 5);
}

void TRL6Lijn::InitLine()
{
    TRLALijn::InitLine();
    FPostcodeBuitenland.clear();
    FGemeenteNaam.clear();
    FLandCode.clear();
}

QString TRL6Lijn::LineType() const
{
    return QStringLiteral("2011");
}

int TRL6Lijn::GetFieldCount() const
{
    return 11;
}

QString TRL6Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 8:
        return ZerozuString(FPostcodeBuitenland, 15);
    case 9:
        return ZerozuString(FGemeenteNaam, 40);
    case 10:
        return ZerozuString(FLandCode, 5);
    case 11:
        return Spaces(91);
    default:
        return TRLALijn::GetFieldValues(index);
    }
}

QString TRL6Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 8:
        return QStringLiteral("Postcode buitenland");
    case 9:
        return QStringLiteral("Gemeente buitenland");
    case 10:
        return QStringLiteral("Landcode");
    case 11:
        return QStringLiteral("Opvulling");
    default:
        return TRLALijn::GetFieldNames(index);
    }
}

void TRL6Lijn::SetLine(const QString& line)
{
    TRLALijn::SetLine(line);
    FPostcodeBuitenland = ZerozuStringToStr(line, 60, 15);
    FGemeenteNaam = ZerozuStringToStr(line, 75, 40);
    FLandCode = ZerozuStringToStr(line, 115, 5);
    CheckTrailer(line, 91);
}

void TRL6Lijn::Check()
{
    TRLALijn::Check();
    if (FLandCode == LandBelgie) {
        if (!FPostcodeBuitenland.isEmpty() || !FGemeenteNaam.isEmpty())
            AddtoErrors(QStringLiteral("Bij binnenlands adres, geen postcode of gemeente buitenland"));
        if (Postcode().isEmpty())
            AddtoErrors(QStringLiteral("Bij binnenlands adres, postcode verplicht"));
    } else if (FPostcodeBuitenland.isEmpty() || FGemeenteNaam.isEmpty()) {
        AddtoErrors(QStringLiteral("Bij buitenlands adres, postcode en gemeente buitenland verplicht"));
    }
}

// ------------------------------------------------------------ 2030 cumulation

TRL8Lijn::~TRL8Lijn() = default;

void TRL8Lijn::InitLine()
{
    TRLLijn::InitLine();
    FInstellingsNummer = -1;
    FHoofdStructuur = hsOnbekend;
    FGrensbedrag = ebEmpty;
    FVolledigePrestatie = ebEmpty;
}

QString TRL8Lijn::LineType() const
{
    return QStringLiteral("2030");
}

int TRL8Lijn::GetFieldCount() const
{
    return 8;
}

QString TRL8Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FInstellingsNummer, 6);
    case 5:
        return HoofdStructuurToStr(FHoofdStructuur);
    case 6:
        return ZerozuBool(FGrensbedrag);
    case 7:
        return ZerozuBool(FVolledigePrestatie);
    case 8:
        return Spaces(187);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL8Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("InstellingsNummer");
    case 5:
        return QStringLiteral("HoofdStructuur");
    case 6:
        return QStringLiteral("Grensbedrag");
    case 7:
        return QStringLiteral("Voll. Prestaties");
    case 8:
        return QStringLiteral("opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL8Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FInstellingsNummer = ZerozuNumberToInt(line, 13, 6);
    FHoofdStructuur = Admtypes::StringToHS(line.mid(18, 3));
    FGrensbedrag = ZerozuBoolToBool(line, 22);
    FVolledigePrestatie = ZerozuBoolToBool(line, 23);
    CheckTrailer(line, 187);
}

void TRL8Lijn::Check()
{
    TRLLijn::Check();
    const int code = GebeurtenisCode();
    if (GeldigheidsDatum() >= QDate(2009, 9, 1))
        AddtoErrors(QStringLiteral("Vanaf 1/9/2009 kan geen cumulatie meer worden gemeld."));
    if (code != CumulAnnulatie) {
        if (FInstellingsNummer <= 0) {
            if (FHoofdStructuur != hsOnbekend)
                AddtoErrors(QStringLiteral("Hoofdstructuur niet toegelaten bij cumul buiten onderwijs."));
            if (FGrensbedrag == ebEmpty)
                AddtoErrors(QStringLiteral("Grensbedrag is vereist bij cumul buiten onderwijs."));
            if (FVolledigePrestatie == ebEmpty)
                AddtoErrors(QStringLiteral("Volledige prestatie is vereist bij cumul buiten onderwijs."));
        } else if (FHoofdStructuur == hsOnbekend) {
            AddtoErrors(QStringLiteral("Hoofdstructuur is verplicht bij cumul binnen het onderwijs."));
        }
    } else if (FInstellingsNummer != 0 || FHoofdStructuur != hsOnbekend || FGrensbedrag != ebEmpty
               || FVolledigePrestatie != ebEmpty) {
        AddtoErrors(QStringLiteral("RL8 Annulatie moet lege lijn bevatten"));
    }
}

// ------------------------------------------------------------ 2050 plage hours

TRL10Lijn::~TRL10Lijn() = default;

void TRL10Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FPlageUren = -1;
}

QString TRL10Lijn::LineType() const
{
    return QStringLiteral("2050");
}

int TRL10Lijn::GetFieldCount() const
{
    return 5;
}

QString TRL10Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuDecimal(FPlageUren, 9, 3);
    case 5:
        return Spaces(189);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL10Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Plage-uren");
    case 5:
        return QStringLiteral("Opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL10Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FPlageUren = ZerozuDecimalToDouble(line, 13, 9);
    CheckTrailer(line, 189);
}

void TRL10Lijn::Check()
{
    TRLLijn::Check();
    const THoofdStructuur hs = BerichtHoofdStructuur();
    if (GebeurtenisCode() == PlageUrenMelding) {
        // Two plage hours were allowed until the school year 2011-2012, one
        // since; nursery and primary schools may also report three.
        QList<double> toegelaten;
        if (GeldigheidsDatum() < QDate(2011, 9, 1))
            toegelaten = {1, 2};
        else
            toegelaten = {1};
        if (Admtypes::HSKleuterOnderwijs.contains(hs) || Admtypes::HSLagerOnderWijs.contains(hs))
            toegelaten.append(3);
        if (!toegelaten.contains(std::nearbyint(FPlageUren)))
            AddtoErrorsFmt(QStringLiteral("Incorrect aantal plage-uren: %.3f"), {FPlageUren});
    }
    if (HoofdStructuurToStr(hs).at(0) > QLatin1Char('3'))
        AddtoErrors(QStringLiteral("Plage uren mogen alleen gemeld worden bij basis en secundair onderwijs"));
}

// ------------------------------------------------------------ 2060 out of service

TRL11Lijn::~TRL11Lijn() = default;

void TRL11Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FDatumUitdienst = QDate();
}

QString TRL11Lijn::LineType() const
{
    return QStringLiteral("2060");
}

int TRL11Lijn::GetFieldCount() const
{
    return 5;
}

QString TRL11Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuDate(FDatumUitdienst);
    case 5:
        return Spaces(188);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL11Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Datum uit dienst");
    case 5:
        return QStringLiteral("Opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL11Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FDatumUitdienst = ZerozuDateToDate(line, 13);
    CheckTrailer(line, 188);
}

void TRL11Lijn::Check()
{
    const QDate d = GeldigheidsDatum();
    const int code = GebeurtenisCode();
    if (d < QDate(2003, 1, 1))
        AddtoErrors(QStringLiteral("RL 11 kan slechts na 1/1/2003"));
    if (IsDatum(FDatumUitdienst)) {
        if (code == Uitdiensttreding)
            AddtoErrors(QStringLiteral("Datum uit dienst kan maar bij gebeurteniscode 21016 en 21017"));
        if (d > FDatumUitdienst)
            AddtoErrors(QStringLiteral("Datum uit dienst moet na geldigheidsdatum"));
    } else if (code != Uitdiensttreding) {
        AddtoErrors(QStringLiteral("Datum uit dienst verplicht bij gebeurteniscode 21016 en 21017"));
    }
}

// ------------------------------------------------------------ 2070 premium

TRL13Lijn::~TRL13Lijn() = default;

void TRL13Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FAdmToestand = -1;
    FBedragPremie = -1;
    FTypePremie = -1;
}

QString TRL13Lijn::LineType() const
{
    return QStringLiteral("2070");
}

int TRL13Lijn::GetFieldCount() const
{
    return 7;
}

QString TRL13Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FAdmToestand, 1);
    case 5:
        return ZerozuDecimal(FBedragPremie.ToDouble(), 9, 2);
    case 6:
        return ZerozuNumber(FTypePremie, 2);
    case 7:
        return Spaces(186);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL13Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Administratieve toestand");
    case 5:
        return QStringLiteral("Bedrag premie");
    case 6:
        return QStringLiteral("Type premie");
    case 7:
        return QStringLiteral("Opvulling");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL13Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FAdmToestand = ZerozuNumberToInt(line, 13, 1);
    FBedragPremie = Currency::FromDouble(ZerozuDecimalToDouble(line, 14, 9));
    FTypePremie = ZerozuNumberToInt(line, 23, 2);
    CheckTrailer(line, 186);
}

void TRL13Lijn::Check()
{
    TRLLijn::Check();
    if (FBedragPremie <= Currency(0))
        AddtoErrors(QStringLiteral("Bedrag premie moet ingevuld zijn"));
    const THoofdStructuur hs = BerichtHoofdStructuur();
    switch (hs) {
    case hs411:
    case hs511:
        if (FAdmToestand != 1 && FAdmToestand != 2 && FAdmToestand != 4)
            AddtoErrors(QStringLiteral("Adm. Toestand moet 1,2 of 4 zijn"));
        if (FTypePremie != 1 && FTypePremie != 2)
            AddtoErrors(QStringLiteral("Type premie moet 1 of 2 zijn voor deze hoofdstructuur"));
        break;
    case hs311:
    case hs312:
    case hs321:
        if (FAdmToestand != 2)
            AddtoErrors(QStringLiteral("Adm. Toestand moet 2 zijn"));
        // Secondary schools know only premium type 3; any other type, an
        // unset one included, is refused.
        if (FTypePremie != 3)
            AddtoErrors(QStringLiteral("Type premie moet 3 zijn voor deze hoofdstructuur"));
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Premie is niet mogelijk voor hoofdstructuur %s"), {Admtypes::HSToString(hs)});
        break;
    }
}

// ------------------------------------------------------------ 2080 IBAN

TRL14Lijn::~TRL14Lijn() = default;

void TRL14Lijn::SetIBAN(const QString& value)
{
    FIBAN = Cut(value, 34);
}

void TRL14Lijn::SetBIC(const QString& value)
{
    FBIC = Cut(value, 11);
}

void TRL14Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FIBAN.clear();
    FBIC.clear();
}

QString TRL14Lijn::LineType() const
{
    return QStringLiteral("2080");
}

int TRL14Lijn::GetFieldCount() const
{
    return 6;
}

QString TRL14Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FIBAN, 34);
    case 5:
        return ZerozuString(FBIC, 11);
    case 6:
        return Spaces(153);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL14Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("IBAN nummer");
    case 5:
        return QStringLiteral("BIC code");
    case 6:
        return QStringLiteral("Spaces");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL14Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FIBAN = ZerozuStringToStr(line, 13, 34);
    FBIC = ZerozuStringToStr(line, 47, 11);
    CheckTrailer(line, 153);
}

void TRL14Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
    if (FIBAN.isEmpty() || FBIC.isEmpty()) {
        AddtoErrors(QStringLiteral("IBAN en BIC zijn verplichte velden"));
        return;
    }
    if (!FIBAN.startsWith(QLatin1String("BE")))
        return;
    // A Belgian IBAN carries the old account number (bank code, account,
    // check digits) in characters 5 to 16.
    try {
        Dbchecks::CheckAccountNumber(FIBAN.mid(4, 12), QStringLiteral("IBAN bevat een ongeldig bankrekeningnummer"));
    } catch (const EQumoError& error) {
        AddtoWarnings(error.Message());
    }
}

// ------------------------------------------------------------ 2005 end of part-time employment

TRL16Lijn::~TRL16Lijn() = default;

void TRL16Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FDatum = QDate(2999, 12, 31);
}

QString TRL16Lijn::LineType() const
{
    return QStringLiteral("2005");
}

int TRL16Lijn::GetFieldCount() const
{
    return 5;
}

QString TRL16Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuDate(FDatum);
    case 5:
        return Spaces(188);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL16Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Einddatum deeltijdse tewerkstelling");
    case 5:
        return QStringLiteral("Spaces");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL16Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FDatum = ZerozuDateToDate(line, 13);
    CheckTrailer(line, 188);
}

void TRL16Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
}

// ------------------------------------------------------------ 2072 end of a benefit in kind

TRL18Lijn::~TRL18Lijn() = default;

void TRL18Lijn::SetRedenStopzetting(const QString& value)
{
    FRedenStopzetting = Cut(value, 2);
}

void TRL18Lijn::InitLine()
{
    TRLLijn::InitLine();
    SetVersieNummer(1);
    FRedenStopzetting.clear();
}

QString TRL18Lijn::LineType() const
{
    return QStringLiteral("2072");
}

int TRL18Lijn::GetFieldCount() const
{
    return 5;
}

QString TRL18Lijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FRedenStopzetting, 2);
    case 5:
        return Spaces(196);
    default:
        return TRLLijn::GetFieldValues(index);
    }
}

QString TRL18Lijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Reden stopzetting");
    case 5:
        return QStringLiteral("Spaces");
    default:
        return TRLLijn::GetFieldNames(index);
    }
}

void TRL18Lijn::SetLine(const QString& line)
{
    TRLLijn::SetLine(line);
    FRedenStopzetting = ZerozuStringToStr(line, 13, 2);
    CheckTrailer(line, 196);
}

void TRL18Lijn::Check()
{
    TRLLijn::Check();
    CheckVersieNummer(1);
    int reden = 0;
    if (!TextToInt(FRedenStopzetting, reden) || reden != 1)
        AddtoErrors(QStringLiteral("Reden stopzetting moet 01 zijn"));
    if (GeldigheidsDatum().day() != 1)
        AddtoErrors(QStringLiteral("Geldigheidsdatum moet 1ste van de maand zijn"));
}
