#include "Goktelling.h"

#include "Lijnindeling.h"

#include "db/Db.h"
#include "types/Admtypes.h"

namespace {

using Zerozuzending::ToCode;

bool IsGOKStructuur(THoofdStructuur hs)
{
    return hs == hs111 || hs == hs211 || hs == hs311;
}

} // namespace

namespace Goktelling {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TGOKTellingBericht>();
}

} // namespace Goktelling

// ------------------------------------------------------------ TGOKTellingBericht

TGOKTellingBericht::~TGOKTellingBericht() = default;

QString TGOKTellingBericht::BerichtDescription() const
{
    return QStringLiteral("GOK telling");
}

int TGOKTellingBericht::GetSoortGebeurtenis() const
{
    return 10012;
}

TZendingLijnClass TGOKTellingBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TGOKTellingBerichtHeader>();
    case 270:
        return LijnClass<TGOKTellingLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TGOKTellingBerichtHeader

TGOKTellingBerichtHeader::~TGOKTellingBerichtHeader() = default;

void TGOKTellingBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    TBerichtHeader::SetHoofdStructuur(value);
    switch (value) {
    case hs111:
    case hs211:
        SetBestemming(QStringLiteral("SBTBAS"));
        break;
    case hs311:
        SetBestemming(QStringLiteral("SBTSEC"));
        break;
    default:
        SetBestemming(QStringLiteral("??????"));
        break;
    }
}

void TGOKTellingBerichtHeader::Check()
{
    TTellingBerichtHeader::Check();
    const THoofdStructuur hs = HoofdStructuur();
    if (hs == hsOnbekend)
        AddtoErrors(QStringLiteral("Geen hoofdstructuur ingevuld"));
    else if (!IsGOKStructuur(hs))
        AddtoErrors(QStringLiteral("Hoofdstructuur moet 111,211 of 311 zijn."));
    const QDate datum = TellingsDatum();
    if (!datum.isValid() || datum.day() != 1 || datum.month() != 2)
        AddtoErrors(QStringLiteral("Ongeldige tellingsdatum : Datum moet 1 februari zijn"));
}

// ------------------------------------------------------------ TGOKTellingLijn

TGOKTellingLijn::~TGOKTellingLijn() = default;

QString TGOKTellingLijn::LineType() const
{
    return QStringLiteral("00270");
}

const TLijnIndeling& TGOKTellingLijn::Indeling() const
{
    using L = TGOKTellingLijn;
    static const TLijnIndeling indeling = Kop().Plus(Veld::InstellingEnHoofdStructuur<L>()).Plus({
        Veld::Getal<&L::FVestigingsplaats>("Vestigingsplaats", 3),
        Veld::Vlag<&L::FVervangingsinkomen>("VervangingsInkomen", "JN"),
        Veld::Vlag<&L::FThuisloos>("thuisloos", "JN"),
        Veld::Vlag<&L::FTrekkendeBevolking>("trekkende bevoldking", "JN"),
        Veld::Vlag<&L::FLageOpleidingMoeder>("lage opleiding moeder", "JN"),
        Veld::Vlag<&L::FThuistaalGeenNL>("Thuistaal geen nederlands", "JN"),
        Veld::Opvulling(),
    });
    return indeling;
}

void TGOKTellingLijn::Check()
{
    TZerozuLijn::Check();
    if (const TZerozuZending* zending = ZerozuZending(); zending && FInstellingsNummer != zending->InstellingsNummer())
        AddtoErrorsFmt(
            QStringLiteral(
                "InstellingsNummer leerling (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
            {FInstellingsNummer, zending->InstellingsNummer()});
    if (FHoofdStructuur == hsOnbekend)
        AddtoErrors(QStringLiteral("Geen hoofdstructuur ingevuld"));
    if (!IsGOKStructuur(FHoofdStructuur))
        AddtoErrors(QStringLiteral("Hoofdstructuur moet 111,211 of 311 zijn."));
    if (FHoofdStructuur == hs311 && FVestigingsplaats != 1)
        AddtoErrors(QStringLiteral("Vestigingsplaats moet 001 zijn voor hoofdstructuur 311"));
}

// ------------------------------------------------------------ TRecord270Vuller

TRecord270Vuller::~TRecord270Vuller() = default;

void TRecord270Vuller::BindFields()
{
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FHoofdStructuur = FieldByName(QStringLiteral("AG_HOOFDSTRUCTUUR"));
    FVestigingsplaats = FieldByName(QStringLiteral("VP_CODE"));
    FVervangingsinkomen = FieldByName(QStringLiteral("LL_VERVANGINGSINKOMEN"));
    FInschrijvingID = FieldByName(QStringLiteral("IU_ID"));
    FLeerlingID = FieldByName(QStringLiteral("LL_ID"));
    FLoopbaanID = FieldByName(QStringLiteral("LB_ID"));
    FGOK = FieldByName(QStringLiteral("LL_GOK"));
}

void TRecord270Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto* regel = dynamic_cast<TGOKTellingLijn*>(&lijn);
    if (!regel)
        Error(QStringLiteral("Ongeldige lijn: TGOKTellingLijn verwacht, %1 gekregen.").arg(lijn.ClassName()));
    TGOKTellingLijn& gok = *regel;
    gok.SetInstellingsNummer(FieldToInt(FInstelling));
    gok.SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
    if (gok.HoofdStructuur() == hs311) {
        // Secondary schools count all their pupils on their first establishment.
        gok.SetVestigingsplaats(1);
    } else {
        bool ok = false;
        const int vestiging = FVestigingsplaats->AsString().trimmed().toInt(&ok);
        gok.SetVestigingsplaats(ok ? vestiging : 0);
    }
    gok.SetPrivate(FieldToInt(FLeerlingID), FieldToInt(FInschrijvingID), FieldToInt(FLoopbaanID));
    gok.SetVervangingsinkomen(FieldToBool(*FVervangingsinkomen));
    // A pupil without indicator data has none set; the "unset" -1 of the
    // conversion would set them all.
    const int bits = FGOK->IsNull() ? 0 : qMax(0, FieldToInt(FGOK));
    gok.SetThuisloos((bits & (1 << 1)) != 0);
    gok.SetTrekkendeBevolking((bits & (1 << 2)) != 0);
    gok.SetLageOpleidingMoeder((bits & (1 << 3)) != 0);
    gok.SetThuistaalGeenNL((bits & (1 << 4)) != 0);
}
