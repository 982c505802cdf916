#include "Gontelling.h"

#include "Lijnindeling.h"
#include "Zerozutekst.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"

namespace {

using Zerozuzending::ToCode;
using Zerozutekst::IsBlanco;
using Zerozutekst::Tekst;

// A type of special education looked up between hyphens, so that only a
// whole code matches.
bool InLijst(const QString& lijst, const QString& type)
{
    return lijst.contains(QLatin1Char('-') + type + QLatin1Char('-'));
}

const QString AlleTypes = QStringLiteral("-BA-02-03-04-06-07-09-");

} // namespace

namespace Gontelling {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TGONTellingBericht>();
}

} // namespace Gontelling

// ------------------------------------------------------------ TGONTellingBericht

TGONTellingBericht::~TGONTellingBericht() = default;

QString TGONTellingBericht::BerichtDescription() const
{
    return QStringLiteral("Gegevens GON-leerlingen");
}

int TGONTellingBericht::GetSoortGebeurtenis() const
{
    return 10027;
}

TZendingLijnClass TGONTellingBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TGONTellingBerichtHeader>();
    case 211:
        return LijnClass<TGONIdentificatieLijn>();
    case 300:
        return LijnClass<TGONTellingLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TGONTellingBerichtHeader

TGONTellingBerichtHeader::~TGONTellingBerichtHeader() = default;

void TGONTellingBerichtHeader::Check()
{
    TTellingBerichtHeader::Check();
    if (Soortgebeurtenis() != 10027)
        AddtoErrors(QStringLiteral("Ongeldige gebeurteniscode"));
    const QDate datum = TellingsDatum();
    if (!datum.isValid() || datum.day() != 1 || datum.month() != 10)
        AddtoErrors(QStringLiteral("Ongeldige tellingsdatum"));
    if (HoofdStructuur() != hs221 && HoofdStructuur() != hs321)
        AddtoErrors(QStringLiteral("Ongeldige hoofdstructuur"));
}

// ------------------------------------------------------------ TGONIdentificatieLijn

TGONIdentificatieLijn::~TGONIdentificatieLijn() = default;

void TGONIdentificatieLijn::InitLine()
{
    TIdentificatieLijn::InitLine();
    SetNoGeboortedatumCheck(true);
}

void TGONIdentificatieLijn::Check()
{
    TIdentificatieLijn::Check();
    if (HoofdStructuur() != hs221 && HoofdStructuur() != hs321)
        AddtoErrors(QStringLiteral("Ongeldige hoofdstructuur"));
}

// ------------------------------------------------------------ TGONTellingLijn

TGONTellingLijn::~TGONTellingLijn() = default;

void TGONTellingLijn::SethoofdstrGewoonOnd(THoofdStructuur value)
{
    FhoofdstrGewoonOnd = Zerozuzending::GeenStructuurBij999(value);
}

void TGONTellingLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(4);
}

QString TGONTellingLijn::LineType() const
{
    return QStringLiteral("0300");
}

const TLijnIndeling& TGONTellingLijn::Indeling() const
{
    using L = TGONTellingLijn;
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FInstellingGewoonOnd>("Instelling gewoon onderwijs", 6),
        Veld::HoofdStructuurOf999<&L::FhoofdstrGewoonOnd>("hoofdstructuur gewoon onderwijs"),
        Veld::Teken<&L::FIntegratieplan>("Integratieplan"),
        Veld::Tekst<&L::FTypeBuitengewoon>("Type buitengewoon", 2),
        Veld::Getal<&L::FAardHandicap>("Aard handicap", 2),
        Veld::Teken<&L::FAardIntegratie1>("Aard integratie 1"),
        Veld::Teken<&L::FAardIntegratie2>("Aard integratie 2"),
        Veld::Teken<&L::FAutismeSpectrumStoornis>("Autismespectrumstoornis"),
        Veld::Teken<&L::FSoortVerslag>("Soort verslag"),
        Veld::Getal<&L::FFinancierbaarheidscode>("Financierbaarheidscode", 2),
        Veld::Blanco("Opvulling"),
    });
    return indeling;
}

void TGONTellingLijn::CheckKeuze(const QString& label, QChar waarde, const QString& toegelaten)
{
    if (IsBlanco(waarde))
        AddtoErrorsFmt(QStringLiteral("%s is verplicht"), {label});
    else if (!toegelaten.contains(waarde))
        AddtoErrorsFmt(QStringLiteral("%s bevat ongeldige waarde (%s)"), {label, Tekst(waarde)});
}

void TGONTellingLijn::Check()
{
    TTellingLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const TZerozuZending* zending = ZerozuZending();

    if (bericht && bericht->GeldigheidsDatum().isValid() && bericht->GeldigheidsDatum() >= QDate(2016, 9, 1) &&
        VersieNummer() != 4)
        AddtoErrors(QStringLiteral("Ongeldig versienummer: %1").arg(VersieNummer()));

    if (FhoofdstrGewoonOnd == hsOnbekend)
        AddtoErrors(QStringLiteral("Hoofdstructuur gewoon onderwijs is verplicht"));

    CheckKeuze(QStringLiteral("Aard integratie 1"), FAardIntegratie1, QStringLiteral("GV"));
    CheckKeuze(QStringLiteral("Aard integratie 2"), FAardIntegratie2, QStringLiteral("PT"));

    // No school is written as zeros and reads back as 0: both mean none.
    const bool schoolIngevuld = FInstellingGewoonOnd > 0;
    if (!schoolIngevuld && (FhoofdstrGewoonOnd == hs411 || FhoofdstrGewoonOnd == hs511))
        AddtoErrors(QStringLiteral("School gewoon onderwijs is verplicht met hoofdstructuur 411 of 511"));
    if (schoolIngevuld && FInstellingGewoonOnd != 999999 && zending &&
        !zending->CheckInstellingsNummer(FInstellingGewoonOnd))
        AddtoErrorsFmt(QStringLiteral("School gewoon onderwijs (%d) is geen gekende instelling"),
                       {FInstellingGewoonOnd});

    QString lijst;
    switch (FhoofdstrGewoonOnd) {
    case hs111:
        lijst = QStringLiteral("-02-03-04-06-07-09-");
        break;
    case hs211:
    case hs311:
    case hs312:
        lijst = AlleTypes;
        break;
    case hs411:
    case hs511:
        lijst = QStringLiteral("-03-04-06-07-09-");
        break;
    default:
        break;
    }
    if (lijst.isEmpty())
        AddtoErrors(QStringLiteral("Ongeldige waarde voor hoofdstructuur gewoon onderwijs"));
    else if (!InLijst(lijst, FTypeBuitengewoon))
        AddtoErrors(QStringLiteral("Combinatie van Type buitengewoon en hoofdstructuur gewoon onderwijs mag niet"));

    if (!IsBlanco(FIntegratieplan))
        AddtoErrors(QStringLiteral("Integratieplan mag niet meer ingevuld worden"));

    if (FTypeBuitengewoon.isEmpty())
        AddtoErrors(QStringLiteral("Type buitengewoon is verplicht"));
    else if (!InLijst(AlleTypes, FTypeBuitengewoon))
        AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor type buitengewoon onderwijs (%s)"),
                       {FTypeBuitengewoon});

    QString handicapTypes;
    switch (FAardHandicap) {
    case 0:
        handicapTypes = QStringLiteral("-BA-02-03-09-");
        break;
    case 4:
    case 5:
        handicapTypes = QStringLiteral("-04-");
        break;
    case 6:
    case 7:
        handicapTypes = QStringLiteral("-06-");
        break;
    case 8:
    case 9:
        handicapTypes = QStringLiteral("-07-");
        break;
    default:
        break;
    }
    if (handicapTypes.isEmpty())
        AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor AardHandicap (%d)"), {FAardHandicap});
    else if (!InLijst(handicapTypes, FTypeBuitengewoon))
        AddtoErrors(QStringLiteral("Combinatie van Type buitengewoon en aard handicap mag niet"));

    if (!IsBlanco(FAutismeSpectrumStoornis))
        AddtoErrors(QStringLiteral("Autismespectrumstoornis mag niet meer ingevuld worden"));

    CheckKeuze(QStringLiteral("Soort verslag"), FSoortVerslag, QStringLiteral("GIV"));

    if (FFinancierbaarheidscode != 20 && FFinancierbaarheidscode != 22)
        AddtoErrors(QStringLiteral("Financierbaarhiedscode moet 20 of 22 zijn"));
}

// ------------------------------------------------------------ TRecord300Vuller

TRecord300Vuller::~TRecord300Vuller() = default;

void TRecord300Vuller::BindFields()
{
    TTellingVuller::BindFields();
    FInstellingGewoon = FieldByName(QStringLiteral("IU_InstellingGewoon"));
    FHoofdStructuurGewoon = FieldByName(QStringLiteral("IU_HoofdStructuurGewoon"));
    FIntegratiePlan = FieldByName(QStringLiteral("LB_IntegratiePlan"));
    FTypeBuitengewoon = FieldByName(QStringLiteral("LB_TypeBuitengewoon"));
    FAardHandicap = FieldByName(QStringLiteral("LB_AardHandicap"));
    FAardIntegratie1 = FieldByName(QStringLiteral("LB_AardIntegratie1"));
    FAardIntegratie2 = FieldByName(QStringLiteral("LB_AardIntegratie2"));
    FGONASSCode = FieldByName(QStringLiteral("LB_GONASSCODE"));
    FFlags = FieldByName(QStringLiteral("IU_FLAGS"));
    FFinancierbaar = FieldByName(QStringLiteral("LB_FINANCIERBAARGON"));
}

void TRecord300Vuller::DoVullijn(TZendingLijn& lijn)
{
    TTellingVuller::DoVullijn(lijn);
    auto& gon = LijnAls<TGONTellingLijn>(lijn);
    const THoofdStructuur gewoon = FieldToHS(*FHoofdStructuurGewoon);
    gon.SethoofdstrGewoonOnd(gewoon);
    gon.SetInstellingGewoonOnd(gewoon == hs411 || gewoon == hs511 ? FieldToInt(FInstellingGewoon) : -1);
    gon.SetTypeBuitengewoon(FTypeBuitengewoon->AsString());
    gon.SetAardHandicap(FieldToInt(FAardHandicap));
    gon.SetAardIntegratie1(FieldToChar(*FAardIntegratie1));
    gon.SetAardIntegratie2(FieldToChar(*FAardIntegratie2));
    // The integration plan and the autism-spectrum code are no longer sent.
    gon.SetIntegratieplan(QChar());
    gon.SetAutismeSpectrumStoornis(QChar());
    // An empty or unreadable flags field has no bit set (the "unset" -1 of
    // the conversion would have them all).
    const int waarde = FieldToInt(FFlags);
    const int flags = waarde == -1 ? 0 : (waarde & 0xFFFF);
    if (flags & (1 << 13))
        gon.SetSoortVerslag(QLatin1Char('G'));
    else if (flags & (1 << 14))
        gon.SetSoortVerslag(QLatin1Char('I'));
    else
        gon.SetSoortVerslag(QLatin1Char('V'));
    bool ok = false;
    const int code = FFinancierbaar->AsString().trimmed().toInt(&ok);
    gon.SetFinancierbaarheidscode(ok ? code : 0);
}
