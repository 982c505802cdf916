#include "Terugzending.h"

namespace {

using Zerozuzending::ToCode;

} // namespace

namespace Terugzending {

void RegisterBerichten()
{
    // The first class of a code keeps it: 90002 stays the staff message.
    Zerozuzending::RegisterZerozuBericht<TFoutBericht>();
    Zerozuzending::RegisterZerozuBericht<TBevestigingBericht>();
    Zerozuzending::RegisterZerozuBericht<TRijksRegisterBericht>();
    Zerozuzending::RegisterZerozuBericht<TStamboeknummerBericht>();
    Zerozuzending::RegisterZerozuBericht<TLeerlingRijksRegisterBericht>();
    Zerozuzending::RegisterZerozuBericht<TLeerlingGOKDetailsBericht>();
}

} // namespace Terugzending

// ------------------------------------------------------------ TTerugZendingHeader

TTerugZendingHeader::~TTerugZendingHeader() = default;

void TTerugZendingHeader::InitLine()
{
    TZerozuHeader::InitLine();
    SetInstellingsNummer(-1);
    FReferentie.clear();
    FEIC = -1;
    FDatum = QDate();
    FVolgNummer = -1;
}

QString TTerugZendingHeader::LineType() const
{
    return QString();
}

QString TTerugZendingHeader::GetFieldValues(int index) const
{
    switch (index) {
    case 1:
        return ZerozuNumber(InstellingsNummer(), 6);
    case 2:
        return ZerozuString(FReferentie, 20);
    case 3:
        return ZerozuNumber(FEIC, 3);
    case 4:
        return ZerozuDate(FDatum);
    case 5:
        return ZerozuNumber(FVolgNummer, 6);
    case 6:
        return Spaces(165);
    default:
        return TCustomZerozuLijn::GetFieldValues(index);
    }
}

QString TTerugZendingHeader::GetFieldNames(int index) const
{
    switch (index) {
    case 1:
        return QStringLiteral("Instelling");
    case 2:
        return QStringLiteral("Referentie");
    case 3:
        return QStringLiteral("EIC");
    case 4:
        return QStringLiteral("Datum");
    case 5:
        return QStringLiteral("Volgnummer");
    case 6:
        return QStringLiteral("Opvulling");
    default:
        return TCustomZerozuLijn::GetFieldNames(index);
    }
}

int TTerugZendingHeader::GetFieldCount() const
{
    return 6;
}

void TTerugZendingHeader::SetLine(const QString& line)
{
    SetInstellingsNummer(ZerozuNumberToInt(line, 1, 6));
    FReferentie = ZerozuStringToStr(line, 7, 20);
    FEIC = ZerozuNumberToInt(line, 27, 3);
    FDatum = ZerozuDateToDate(line, 30);
    FVolgNummer = ZerozuNumberToInt(line, 40, 6);
    CheckTrailer(line, 165);
}

void TTerugZendingHeader::Check()
{
    // The department's header: no test indicator or sender check applies.
    TCustomZerozuLijn::Check();
}

// ------------------------------------------------------------ TTerugZendingLijn

TTerugZendingLijn::~TTerugZendingLijn() = default;

int TTerugZendingLijn::GetFieldCount() const
{
    return 3 + EigenVeldenAantal();
}

void TTerugZendingLijn::SetLine(const QString& line)
{
    ReadRecordHead(line);
    ReadFields(line);
    if (OpvullingLengte() > 0)
        CheckTrailer(line, OpvullingLengte());
}

// ------------------------------------------------------------ TTerugberichtHeader

TTerugberichtHeader::~TTerugberichtHeader() = default;

void TTerugberichtHeader::InitLine()
{
    TTerugZendingLijn::InitLine();
    FSoortgebeurtenis = -1;
    FDatum = QDate();
}

QString TTerugberichtHeader::LineType() const
{
    return QStringLiteral("0006");
}

QString TTerugberichtHeader::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FSoortgebeurtenis, 5);
    case 5:
        return ZerozuDate(FDatum);
    case 6:
        return Spaces(183);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TTerugberichtHeader::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Gebeurtenis");
    case 5:
        return QStringLiteral("Datum");
    case 6:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TTerugberichtHeader::ReadFields(const QString& line)
{
    FSoortgebeurtenis = ZerozuNumberToInt(line, 13, 5);
    FDatum = ZerozuDateToDate(line, 18);
}

void TTerugberichtHeader::Check()
{
    TTerugZendingLijn::Check();
    switch (FSoortgebeurtenis) {
    case 90000:
    case 90001:
    case 90002:
    case 90004:
    case 90005:
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige gebeurteniscode: %d"), {FSoortgebeurtenis});
        break;
    }
    if (!FDatum.isValid())
        AddtoErrors(QStringLiteral("Ongeldige datum"));
}

// ------------------------------------------------------------ TTerugberichtFooter

TTerugberichtFooter::~TTerugberichtFooter() = default;

QString TTerugberichtFooter::LineType() const
{
    return QStringLiteral("9996");
}

QString TTerugberichtFooter::GetLine() const
{
    return TTerugZendingLijn::GetLine().leftJustified(210, QLatin1Char(' '));
}

// ------------------------------------------------------------ TBevestigingLijn

TBevestigingLijn::~TBevestigingLijn() = default;

void TBevestigingLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FBerichtVolgNummer = -1;
    FStamboekNummer = -1;
    FSoortGebeurtenis = -1;
}

QString TBevestigingLijn::LineType() const
{
    return QStringLiteral("9000");
}

QString TBevestigingLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FBerichtVolgNummer, 6);
    case 5:
        return ZerozuInt64Number(FStamboekNummer, 11);
    case 6:
        return ZerozuNumber(FSoortGebeurtenis, 5);
    case 7:
        return Spaces(176);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TBevestigingLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Berichtvolgnummer");
    case 5:
        return QStringLiteral("StamboekNummer");
    case 6:
        return QStringLiteral("Soort Gebeurtenis");
    case 7:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TBevestigingLijn::ReadFields(const QString& line)
{
    FBerichtVolgNummer = ZerozuNumberToInt(line, 13, 6);
    FStamboekNummer = ZerozuNumberToInt64(line, 19, 11);
    FSoortGebeurtenis = ZerozuNumberToInt(line, 30, 5);
}

// ------------------------------------------------------------ TFoutReferentieLijn

TFoutReferentieLijn::~TFoutReferentieLijn() = default;

void TFoutReferentieLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FVolgNummerFoutInhoud = -1;
    FFoutBerichtVolgNummer = -1;
    FFoutRecordType = -1;
    FFoutRecordNummer = -1;
    FFoutRecordLijn = -1;
    FFoutRecordField = -1;
    FFoutRecordFieldName.clear();
    FFoutCode = -1;
    FFoutOmschrijving.clear();
}

QString TFoutReferentieLijn::LineType() const
{
    return QStringLiteral("9011");
}

QString TFoutReferentieLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuNumber(FVolgNummerFoutInhoud, 6);
    case 5:
        return ZerozuNumber(FFoutBerichtVolgNummer, 6);
    case 6:
        return ZerozuNumber(FFoutRecordType, 4);
    case 7:
        return ZerozuNumber(FFoutRecordNummer, 6);
    case 8:
        return ZerozuNumber(FFoutRecordLijn, 6);
    case 9:
        return ZerozuNumber(FFoutRecordField, 3);
    case 10:
        return ZerozuString(FFoutRecordFieldName, 30);
    case 11:
        return ZerozuNumber(FFoutCode, 7);
    case 12:
        return ZerozuString(FFoutOmschrijving, 125);
    case 13:
        return Spaces(5);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TFoutReferentieLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Foutinhoud volgnummer");
    case 5:
        return QStringLiteral("Volgnummer bericht");
    case 6:
        return QStringLiteral("Recordtype");
    case 7:
        return QStringLiteral("Volgnummer lijn");
    case 8:
        return QStringLiteral("Lijnnummer lijn");
    case 9:
        return QStringLiteral("Nummer veld");
    case 10:
        return QStringLiteral("Naam veld");
    case 11:
        return QStringLiteral("Foutcode");
    case 12:
        return QStringLiteral("Omschrijving");
    case 13:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TFoutReferentieLijn::ReadFields(const QString& line)
{
    FVolgNummerFoutInhoud = ZerozuNumberToInt(line, 13, 6);
    FFoutBerichtVolgNummer = ZerozuNumberToInt(line, 19, 6);
    FFoutRecordType = ZerozuNumberToInt(line, 25, 4);
    FFoutRecordNummer = ZerozuNumberToInt(line, 29, 6);
    FFoutRecordLijn = ZerozuNumberToInt(line, 35, 6);
    FFoutRecordField = ZerozuNumberToInt(line, 41, 3);
    FFoutRecordFieldName = ZerozuStringToStr(line, 44, 30);
    FFoutCode = ZerozuNumberToInt(line, 74, 7);
    FFoutOmschrijving = ZerozuStringToStr(line, 81, 125);
}

// ------------------------------------------------------------ TFoutInhoudLijn

TFoutInhoudLijn::~TFoutInhoudLijn() = default;

void TFoutInhoudLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FStamboekNummer.clear();
    FInhoud.clear();
}

QString TFoutInhoudLijn::LineType() const
{
    return QStringLiteral("9012");
}

QString TFoutInhoudLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FStamboekNummer, 120);
    case 5:
        return ZerozuString(FInhoud, 70);
    case 6:
        return Spaces(8);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TFoutInhoudLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("Referentie");
    case 5:
        return QStringLiteral("Inhoud");
    case 6:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TFoutInhoudLijn::ReadFields(const QString& line)
{
    FStamboekNummer = ZerozuStringToStr(line, 13, 120);
    FInhoud = ZerozuStringToStr(line, 133, 70);
}

// ------------------------------------------------------------ TRijksRegisterLijn

TRijksRegisterLijn::~TRijksRegisterLijn() = default;

void TRijksRegisterLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FRijksRegisterNummer.clear();
    FStamnummer = -1;
    FFamilienaam.clear();
    FVoornaam.clear();
    FAndereVoornaam.clear();
    FGeslacht = QChar();
    FGeboorteDatum = QDate();
}

QString TRijksRegisterLijn::LineType() const
{
    return QStringLiteral("9013");
}

QString TRijksRegisterLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FRijksRegisterNummer, 11);
    case 5:
        return ZerozuNumber(FStamnummer, 7);
    case 6:
        return ZerozuString(FFamilienaam, 80);
    case 7:
        return ZerozuString(FVoornaam, 30);
    case 8:
        return ZerozuString(FAndereVoornaam, 25);
    case 9:
        return ZerozuChar(FGeslacht);
    case 10:
        return ZerozuDate(FGeboorteDatum);
    case 11:
        return Spaces(34);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TRijksRegisterLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("RijksregisterNummer");
    case 5:
        return QStringLiteral("StamboekNummer");
    case 6:
        return QStringLiteral("Familienaam");
    case 7:
        return QStringLiteral("Voornaam");
    case 8:
        return QStringLiteral("Ander voornamen");
    case 9:
        return QStringLiteral("Geslacht");
    case 10:
        return QStringLiteral("Geboortedatum");
    case 11:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TRijksRegisterLijn::ReadFields(const QString& line)
{
    FRijksRegisterNummer = ZerozuStringToStr(line, 13, 11);
    FStamnummer = ZerozuNumberToInt(line, 24, 7);
    FFamilienaam = ZerozuStringToStr(line, 31, 80);
    FVoornaam = ZerozuStringToStr(line, 111, 30);
    FAndereVoornaam = ZerozuStringToStr(line, 141, 25);
    // The screens store the text regenerated from the fields: a sex not
    // read here would be lost for good.
    FGeslacht = ZerozuStringToChar(line, 166);
    if (FGeslacht == QLatin1Char(' '))
        FGeslacht = QChar();
    FGeboorteDatum = ZerozuDateToDate(line, 167);
}

// ------------------------------------------------------------ TStamboeknummerLijn

TStamboeknummerLijn::~TStamboeknummerLijn() = default;

void TStamboeknummerLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FINSZNummer = -1;
    FStamboekNummer = -1;
    FFamilieNaam.clear();
    FVoornaam.clear();
    FGeboorteDatum = QDate();
    FDatumImmatriculatie = QDate();
}

QString TStamboeknummerLijn::LineType() const
{
    return QStringLiteral("9056");
}

QString TStamboeknummerLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuInt64Number(FINSZNummer, 11);
    case 5:
        return ZerozuInt64Number(FStamboekNummer, 11);
    case 6:
        return ZerozuString(FFamilieNaam, 44);
    case 7:
        return ZerozuString(FVoornaam, 30);
    case 8:
        return ZerozuDate(FGeboorteDatum);
    case 9:
        return ZerozuDate(FDatumImmatriculatie);
    case 10:
        return Spaces(82);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TStamboeknummerLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("INSZ-nummer");
    case 5:
        return QStringLiteral("StamboekNummer");
    case 6:
        return QStringLiteral("Familienaam");
    case 7:
        return QStringLiteral("Voornaam");
    case 8:
        return QStringLiteral("Geboortedatum");
    case 9:
        return QStringLiteral("Datum Immatriculatie");
    case 10:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TStamboeknummerLijn::ReadFields(const QString& line)
{
    FINSZNummer = ZerozuNumberToInt64(line, 13, 11);
    FStamboekNummer = ZerozuNumberToInt64(line, 24, 11);
    FFamilieNaam = ZerozuStringToStr(line, 35, 44);
    FVoornaam = ZerozuStringToStr(line, 79, 30);
    FGeboorteDatum = ZerozuDateToDate(line, 109);
    FDatumImmatriculatie = ZerozuDateToDate(line, 119);
}

// ------------------------------------------------------------ TLeerlingTerugzendingLijn

TLeerlingTerugzendingLijn::~TLeerlingTerugzendingLijn() = default;

void TLeerlingTerugzendingLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FRijksRegisterNummer.clear();
    FStamboekNummer.clear();
    FFamilienaam.clear();
    FVoornaam.clear();
    FAndereVoornamen.clear();
    FGeslacht = QChar();
    FGeboorteDatum = QDate();
}

QString TLeerlingTerugzendingLijn::LineType() const
{
    return QStringLiteral("9013");
}

QString TLeerlingTerugzendingLijn::GetFieldValues(int index) const
{
    switch (index) {
    case 4:
        return ZerozuString(FRijksRegisterNummer, 11);
    case 5:
        return ZerozuString(FStamboekNummer, 17);
    case 6:
        return ZerozuString(FFamilienaam, 50);
    case 7:
        return ZerozuString(FVoornaam, 30);
    case 8:
        return ZerozuString(FAndereVoornamen, 15);
    case 9:
        return ZerozuChar(FGeslacht);
    case 10:
        return ZerozuDate(FGeboorteDatum);
    case 11:
        return Spaces(64);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TLeerlingTerugzendingLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 4:
        return QStringLiteral("RijksregisterNummer");
    case 5:
        return QStringLiteral("StamboekNummer");
    case 6:
        return QStringLiteral("Familienaam");
    case 7:
        return QStringLiteral("Voornaam");
    case 8:
        return QStringLiteral("Ander voornamen");
    case 9:
        return QStringLiteral("Geslacht");
    case 10:
        return QStringLiteral("Geboortedatum");
    case 11:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TLeerlingTerugzendingLijn::ReadFields(const QString& line)
{
    FRijksRegisterNummer = ZerozuStringToStr(line, 13, 11);
    FStamboekNummer = ZerozuStringToStr(line, 24, 17);
    FFamilienaam = ZerozuStringToStr(line, 41, 50);
    FVoornaam = ZerozuStringToStr(line, 91, 30);
    FAndereVoornamen = ZerozuStringToStr(line, 121, 15);
    // Read like every other field: the stored line is regenerated from them.
    FGeslacht = ZerozuStringToChar(line, 136);
    if (FGeslacht == QLatin1Char(' '))
        FGeslacht = QChar();
    FGeboorteDatum = ZerozuDateToDate(line, 137);
}

// ------------------------------------------------------------ TLeerlingGOKDetailLijn

namespace {

const char* const GOKVlagLabels[TLeerlingGOKDetailLijn::VlagAantal] = {
    "BG",   "SPMN", "SPMF", "SPMA", "SPMG", "SPVN", "SPVF", "SPVA", "SPVG", "SPBN",
    "SPBF", "SPBA", "SPBG", "SPKN", "SPKF", "SPKA", "SPKG", "Gewijzigd", "Thuisloos", "Trekkende bevolking"};

// Field 10 is BG (position 159), 11-26 the home-language flags (160-175),
// 27 the mother's education (176), 28-30 the last three flags (177-179).
int GOKVlagVanVeld(int index)
{
    if (index >= 10 && index <= 26)
        return index - 10;
    if (index >= 28 && index <= 30)
        return index - 28 + TLeerlingGOKDetailLijn::vGewijzigd;
    return -1;
}

int GOKVlagPositie(int vlag)
{
    return vlag < TLeerlingGOKDetailLijn::vGewijzigd ? 159 + vlag : 177 + (vlag - TLeerlingGOKDetailLijn::vGewijzigd);
}

} // namespace

TLeerlingGOKDetailLijn::~TLeerlingGOKDetailLijn() = default;

void TLeerlingGOKDetailLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FAdmGroepNr = -1;
    FAdmGroepNaam.clear();
    FStamboekNummer.clear();
    FRijksRegisterNummer.clear();
    FFamilienaam.clear();
    FVoornaam.clear();
    for (TZerozuBoolean& vlag : FVlaggen)
        vlag = ebEmpty;
    FOplM = 0;
}

QString TLeerlingGOKDetailLijn::LineType() const
{
    return QStringLiteral("9062");
}

QString TLeerlingGOKDetailLijn::GetFieldValues(int index) const
{
    if (const int vlag = GOKVlagVanVeld(index); vlag >= 0)
        return ZerozuBool(FVlaggen[vlag]);
    switch (index) {
    case 4:
        return ZerozuNumber(FAdmGroepNr, 6);
    case 5:
        return ZerozuString(FAdmGroepNaam, 40);
    case 6:
        return ZerozuString(FStamboekNummer, 9);
    case 7:
        return ZerozuString(FRijksRegisterNummer, 11);
    case 8:
        return ZerozuString(FFamilienaam, 50);
    case 9:
        return ZerozuString(FVoornaam, 30);
    case 27:
        return ZerozuNumber(FOplM, 1);
    case 31:
        return Spaces(31);
    default:
        return TTerugZendingLijn::GetFieldValues(index);
    }
}

QString TLeerlingGOKDetailLijn::GetFieldNames(int index) const
{
    if (const int vlag = GOKVlagVanVeld(index); vlag >= 0)
        return QString::fromUtf8(GOKVlagLabels[vlag]);
    switch (index) {
    case 4:
        return QStringLiteral("Adm. groep");
    case 5:
        return QStringLiteral("Adm. groep omschrijving");
    case 6:
        return QStringLiteral("Stamnummer");
    case 7:
        return QStringLiteral("Rijksregisternummer");
    case 8:
        return QStringLiteral("Naam");
    case 9:
        return QStringLiteral("Voornaam");
    case 27:
        return QStringLiteral("Opleidingsniveau moeder");
    case 31:
        return QStringLiteral("Opvulling");
    default:
        return TTerugZendingLijn::GetFieldNames(index);
    }
}

void TLeerlingGOKDetailLijn::SetLine(const QString& line)
{
    ReadRecordHead(line);
    ReadFields(line);
}

void TLeerlingGOKDetailLijn::ReadFields(const QString& line)
{
    FAdmGroepNr = ZerozuNumberToInt(line, 13, 6);
    FAdmGroepNaam = ZerozuStringToStr(line, 19, 40);
    FStamboekNummer = ZerozuStringToStr(line, 59, 9);
    FRijksRegisterNummer = ZerozuStringToStr(line, 68, 11);
    FFamilienaam = ZerozuStringToStr(line, 79, 50);
    FVoornaam = ZerozuStringToStr(line, 129, 30);
    for (int vlag = 0; vlag < VlagAantal; ++vlag)
        FVlaggen[vlag] = ZerozuBoolToBool(line, GOKVlagPositie(vlag));
    FOplM = ZerozuNumberToInt(line, 176, 1);
}

// ------------------------------------------------------------ TLeerlingOngekendLijn

TLeerlingOngekendLijn::~TLeerlingOngekendLijn() = default;

void TLeerlingOngekendLijn::InitLine()
{
    TTerugZendingLijn::InitLine();
    FKop.clear();
    FInhoud.clear();
}

QString TLeerlingOngekendLijn::LineType() const
{
    return QStringLiteral("7777");
}

QString TLeerlingOngekendLijn::GetFieldValues(int index) const
{
    if (!FKop.isEmpty()) {
        switch (index) {
        case 1:
            return FKop.mid(0, 4);
        case 2:
            return FKop.mid(4, 2);
        case 3:
            return FKop.mid(6, 6);
        default:
            break;
        }
    }
    if (index == 4)
        return ZerozuString(FInhoud, 198);
    return TTerugZendingLijn::GetFieldValues(index);
}

QString TLeerlingOngekendLijn::GetFieldNames(int index) const
{
    if (index == 4)
        return QStringLiteral("Inhoud");
    return TTerugZendingLijn::GetFieldNames(index);
}

void TLeerlingOngekendLijn::SetLine(const QString& line)
{
    ReadFields(line);
}

void TLeerlingOngekendLijn::ReadFields(const QString& line)
{
    // What the department may add later is kept unparsed, head included.
    FKop = line.left(12).leftJustified(12, QLatin1Char(' '));
    FInhoud = line.mid(12, 198);
}

// ------------------------------------------------------------ messages

TTerugZendingBericht::~TTerugZendingBericht() = default;

TZendingLijnClass TTerugZendingBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 6:
        return LijnClass<TTerugberichtHeader>();
    case 9000:
        return LijnClass<TBevestigingLijn>();
    case 9011:
        return LijnClass<TFoutReferentieLijn>();
    case 9012:
        return LijnClass<TFoutInhoudLijn>();
    case 9013:
        return LijnClass<TRijksRegisterLijn>();
    case 9056:
        return LijnClass<TStamboeknummerLijn>();
    case 9996:
        return LijnClass<TTerugberichtFooter>();
    default:
        return nullptr;
    }
}

TZendingLijnClass TTerugZendingBericht::EindeBerichtTypeLijn() const
{
    return LijnClass<TTerugberichtFooter>();
}

TBevestigingBericht::~TBevestigingBericht() = default;

QString TBevestigingBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending bevestingsbericht");
}

int TBevestigingBericht::GetSoortGebeurtenis() const
{
    return 90000;
}

TFoutBericht::~TFoutBericht() = default;

QString TFoutBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Foutbericht");
}

int TFoutBericht::GetSoortGebeurtenis() const
{
    return 90001;
}

TRijksRegisterBericht::~TRijksRegisterBericht() = default;

QString TRijksRegisterBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Rijksregisternummers");
}

int TRijksRegisterBericht::GetSoortGebeurtenis() const
{
    return 90002;
}

TStamboeknummerBericht::~TStamboeknummerBericht() = default;

QString TStamboeknummerBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Stamboeknummer");
}

int TStamboeknummerBericht::GetSoortGebeurtenis() const
{
    return 90005;
}

TLeerlingRijksRegisterBericht::~TLeerlingRijksRegisterBericht() = default;

QString TLeerlingRijksRegisterBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending Rijksregisternummers");
}

int TLeerlingRijksRegisterBericht::GetSoortGebeurtenis() const
{
    return 90002;
}

TZendingLijnClass TLeerlingRijksRegisterBericht::LineTypeClass(const QString& type)
{
    if (ToCode(type) == 9013)
        return LijnClass<TLeerlingTerugzendingLijn>();
    return TTerugZendingBericht::LineTypeClass(type);
}

TLeerlingGOKDetailsBericht::~TLeerlingGOKDetailsBericht() = default;

QString TLeerlingGOKDetailsBericht::BerichtDescription() const
{
    return QStringLiteral("Terugzending GOK Leerlingen kenmerken detail");
}

int TLeerlingGOKDetailsBericht::GetSoortGebeurtenis() const
{
    return 90004;
}

TZendingLijnClass TLeerlingGOKDetailsBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 6:
        return LijnClass<TTerugberichtHeader>();
    case 9062:
        return LijnClass<TLeerlingGOKDetailLijn>();
    case 9996:
        return LijnClass<TTerugberichtFooter>();
    default:
        return LijnClass<TLeerlingOngekendLijn>();
    }
}

// ------------------------------------------------------------ shipments

TTerugzending::TTerugzending()
{
    SetLineSeparator(QByteArray());
}

TTerugzending::~TTerugzending() = default;

TZendingLijnClass TTerugzending::ZendingHeaderClass() const
{
    return LijnClass<TTerugZendingHeader>();
}

TBerichtClass TTerugzending::BerichtTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 90000:
        return BerichtClass<TBevestigingBericht>();
    case 90001:
        return BerichtClass<TFoutBericht>();
    case 90002:
        return BerichtClass<TRijksRegisterBericht>();
    case 90005:
        return BerichtClass<TStamboeknummerBericht>();
    default:
        return nullptr;
    }
}

TLeerlingTerugzending::TLeerlingTerugzending()
{
    SetLineSeparator(QByteArray());
}

TLeerlingTerugzending::~TLeerlingTerugzending() = default;

TZendingLijnClass TLeerlingTerugzending::ZendingHeaderClass() const
{
    return LijnClass<TTerugZendingHeader>();
}

TBerichtClass TLeerlingTerugzending::BerichtTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 90001:
        return BerichtClass<TFoutBericht>();
    case 90002:
        return BerichtClass<TLeerlingRijksRegisterBericht>();
    case 90004:
        return BerichtClass<TLeerlingGOKDetailsBericht>();
    default:
        return nullptr;
    }
}
