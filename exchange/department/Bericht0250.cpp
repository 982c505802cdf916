#include "Bericht0250.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"

#include <QStringList>

namespace {

// The names the GOK checks report, flags 5 to 20.
const char* const GOKNamen[] = {
    "Spreektaal Moeder Nederlands",   "Spreektaal Moeder Frans",     "Spreektaal Moeder Andere",
    "Spreektaal Moeder Geen",         "Spreektaal Vader Nederlands", "Spreektaal Vader Frans",
    "Spreektaal Vader Andere",        "Spreektaal Vader Geen",       "Spreektaal Broer Zus Nederlands",
    "Spreektaal Broer Zus Frans",     "Spreektaal Broer Zus Andere", "Spreektaal Broer Zus Geen",
    "Spreektaal Vrienden Nederlands", "Spreektaal Vrienden Frans",   "Spreektaal Vrienden Andere",
    "Spreektaal Vrienden Geen",
};

// The field names of flags 5 to 20 in the lines.
const char* const SpreektaalVelden[] = {
    "Spreektaal moeder nederlands",   "Spreektaal moeder frans",     "Spreektaal moeder andere",
    "Spreektaal moeder geen",         "Spreektaal vader nederlands", "Spreektaal vader frans",
    "Spreektaal vader andere",        "Spreektaal vader geen",       "Spreektaal broer/zus nederlands",
    "Spreektaal broer/zus frans",     "Spreektaal broer/zus andere", "Spreektaal broer/zus geen",
    "Spreektaal vrienden nederlands", "Spreektaal vrienden frans",   "Spreektaal vrienden andere",
    "Spreektaal vrienden geen",
};

const QString OpleidingsniveauMoederNaam = QStringLiteral("Opleidingsniveau Moeder");

bool IsIn(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

QString Twee(int value)
{
    return Sysutils::Format(QStringLiteral("%.2d"), {value});
}

} // namespace

// ------------------------------------------------------------ TInschrijvingsLijn

TInschrijvingsLijn::~TInschrijvingsLijn() = default;

TZerozuBoolean TInschrijvingsLijn::GetBit(int index) const
{
    if (index < 0 || index >= BitCount)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: GOK-vlag %d bestaat niet"), {index});
    return FBits[size_t(index)];
}

void TInschrijvingsLijn::Setbit(int index, TZerozuBoolean value)
{
    if (index < 0 || index >= BitCount)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: GOK-vlag %d bestaat niet"), {index});
    FBits[size_t(index)] = value;
}

QString TInschrijvingsLijn::SpreektaalVeldNaam(int bit)
{
    if (bit < bitEersteSpreektaal || bit > bitLaatsteSpreektaal)
        return QString();
    return QString::fromUtf8(SpreektaalVelden[bit - bitEersteSpreektaal]);
}

void TInschrijvingsLijn::InitLine()
{
    TTellingLijn::InitLine();
    FVestigingsPlaats = -1;
    FHuidigeAdmGroep = -1;
    FFinancierBaarheid = -1;
    FLevensbeschouwing = -1;
    FDoelGroepLeerling = -1;
    FVorigeInstelling = -1;
    FVorigeAdmgroep = -1;
    FVerblijfsRegeling = -1;
    FOpleidingsNiveauMoeder = -1;
    FBits.fill(ebEmpty);
}

TIdentificatieLijn* TInschrijvingsLijn::Identificatierecord() const
{
    TBericht* bericht = Bericht();
    const int index = VolgNummer() - 1;
    if (!bericht || index < 0 || index >= bericht->GetLineCount())
        return nullptr;
    return dynamic_cast<TIdentificatieLijn*>(bericht->GetLine(index));
}

void TInschrijvingsLijn::Check()
{
    TTellingLijn::Check();
    const THoofdStructuur hs = HoofdStructuur();
    const bool buitengewoon = Admtypes::HSBuitengewoonOnderwijs.contains(hs);

    if (FVestigingsPlaats == -1)
        AddtoErrors(QStringLiteral("Vestigingsplaats is verplicht"));
    else if (FVestigingsPlaats == 0)
        AddtoErrors(QStringLiteral("Vestigingsplaats mag niet 000 zijn"));

    if (FHuidigeAdmGroep == -1) {
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    } else if (const TZerozuZending* zending = ZerozuZending()) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(FHuidigeAdmGroep, info);
        if (info.hoofdstr != hsOnbekend && info.hoofdstr != hs)
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %6.6d is niet gekend in hoofdstructuur %s"),
                           {FHuidigeAdmGroep, Admtypes::HSToString(hs)});
    }

    const bool financierbaar = Admtypes::HSLagerOnderWijs.contains(hs)
                                   ? IsIn(FFinancierBaarheid, {1, 2, 3})
                                   : IsIn(FFinancierBaarheid, {1, 2, 3, 99});
    if (!financierbaar)
        OngeldigeWaarde(QStringLiteral("financierbaarheid"), Twee(FFinancierBaarheid));

    bool levensbeschouwing = false;
    if (Admtypes::HSKleuterOnderwijs.contains(hs))
        levensbeschouwing = FLevensbeschouwing == 0;
    else
        levensbeschouwing = IsIn(FLevensbeschouwing, {52, 135, 136, 140, 187, 194, 225, 418, 9999}) ||
                            (FLevensbeschouwing == 63 && Admtypes::HSMiddelbaarOnderwijs.contains(hs));
    if (!levensbeschouwing)
        OngeldigeWaarde(QStringLiteral("Levensbeschouwing"),
                        Sysutils::Format(QStringLiteral("%.4d"), {int(FLevensbeschouwing)}),
                        QStringLiteral("Controleer de levensbeschouwing op de loopbaan (tabblad telling) die "
                                       "geldig is op de tellingsdatum."));

    bool verblijf = false;
    if (FVerblijfsRegeling == 0)
        verblijf = !buitengewoon;
    else if (FVerblijfsRegeling >= 1 && FVerblijfsRegeling <= 7)
        verblijf = buitengewoon;
    else if (FVerblijfsRegeling == 8)
        verblijf = Admtypes::HSSBBuitengewoonBasis.contains(hs);
    if (!verblijf)
        OngeldigeWaarde(QStringLiteral("verblijfsregeling"), Twee(FVerblijfsRegeling));
}

void TInschrijvingsLijn::CheckGOKEmpty()
{
    QStringList gevonden;
    for (int bit = bitEersteSpreektaal; bit <= bitLaatsteSpreektaal; ++bit) {
        if (GetBit(bit) != ebEmpty)
            gevonden << QString::fromUtf8(GOKNamen[bit - bitEersteSpreektaal]);
    }
    if (FOpleidingsNiveauMoeder > 0)
        gevonden << OpleidingsniveauMoederNaam;
    if (!gevonden.isEmpty())
        AddtoErrorsFmt(QStringLiteral("De GOK velden (%s) mogen niet ingevuld zijn"),
                       {gevonden.join(QStringLiteral(", "))});
}

void TInschrijvingsLijn::CheckGOKvelden()
{
    const TZerozuBoolean beschikbaar = GetBit(bitGOKBeschikbaar);
    if (beschikbaar == ebEmpty) {
        AddtoErrors(QStringLiteral("Gok Beschikbaar is verplicht"));
        return;
    }
    const bool moetIngevuld = beschikbaar == ebTrue;
    QStringList fout;
    for (int bit = bitEersteSpreektaal; bit <= bitLaatsteSpreektaal; ++bit) {
        if ((GetBit(bit) == ebEmpty) == moetIngevuld)
            fout << QString::fromUtf8(GOKNamen[bit - bitEersteSpreektaal]);
    }
    if (moetIngevuld) {
        if (FOpleidingsNiveauMoeder < 0)
            fout << OpleidingsniveauMoederNaam;
        else if (FOpleidingsNiveauMoeder > 5)
            AddtoErrorsFmt(QStringLiteral("Verkeerde waarde voor Opleidingsniveau Moeder (%d)"),
                           {FOpleidingsNiveauMoeder});
    } else if (FOpleidingsNiveauMoeder > 0) {
        fout << OpleidingsniveauMoederNaam;
    }
    if (fout.isEmpty())
        return;
    AddtoErrorsFmt(moetIngevuld ? QStringLiteral("GOK velden (%s) moeten ingevuld zijn")
                                : QStringLiteral("GOK velden (%s) mogen niet ingevuld zijn"),
                   {fout.join(QStringLiteral(", "))});
}

// ------------------------------------------------------------ TBOInschrijvingsLijn

TBOInschrijvingsLijn::~TBOInschrijvingsLijn() = default;

int TBOInschrijvingsLijn::VersieVoorTellingsDatum(const QDate& tellingsDatum)
{
    if (!tellingsDatum.isValid())
        return 3;
    if (tellingsDatum < QDate(2006, 10, 1))
        return 1;
    if (tellingsDatum < QDate(2007, 9, 1))
        return 2;
    return 3;
}

void TBOInschrijvingsLijn::InitLine()
{
    TInschrijvingsLijn::InitLine();
    const TZerozuBericht* bericht = ZerozuBericht();
    SetVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));
    FOnderwijsTaal = -1;
    FTweedeTaal = -1;
    FAndersTaligeNieuwkomer = -1;
    FTaalInitiatieFrans = false;
    FTaalinitiatieAndere = -1;
}

QString TBOInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0250");
}

int TBOInschrijvingsLijn::GetFieldCount() const
{
    switch (VersieNummer()) {
    case 1:
        return 18;
    case 2:
        return 20;
    default:
        return 40;
    }
}

void TBOInschrijvingsLijn::SetLine(const QString& line)
{
    TInschrijvingsLijn::SetLine(line);
    SetVestigingsPlaats(qint16(ZerozuNumberToInt(line, 31, 3)));
    FOnderwijsTaal = qint8(ZerozuNumberToInt(line, 34, 1));
    SetHuidigeAdmGroep(ZerozuNumberToInt(line, 35, 6));
    SetFinancierBaarheid(qint8(ZerozuNumberToInt(line, 41, 2)));
    SetLevensbeschouwing(qint16(ZerozuNumberToInt(line, 43, 4)));
    FTweedeTaal = qint8(ZerozuNumberToInt(line, 47, 1));
    SetVerblijfsRegeling(qint8(ZerozuNumberToInt(line, 48, 2)));
    FAndersTaligeNieuwkomer = qint8(ZerozuNumberToInt(line, 50, 1));
    SetDoelGroepLeerling(qint8(ZerozuNumberToInt(line, 51, 1)));
    SetVorigeAdmgroep(ZerozuNumberToInt(line, 52, 6));
    SetVorigeInstelling(ZerozuNumberToInt(line, 58, 6));
    if (VersieNummer() == 1) {
        CheckTrailer(line, 147);
        return;
    }
    FTaalInitiatieFrans = ZerozuStringToChar(line, 64) == QLatin1Char('1');
    FTaalinitiatieAndere = ZerozuNumberToInt(line, 65, 4);
    if (VersieNummer() == 2) {
        CheckTrailer(line, 142);
        return;
    }
    Setbit(bitThuisloos, ZerozuBoolToBool(line, 69));
    Setbit(bitTrekkendeBevolking, ZerozuBoolToBool(line, 70));
    Setbit(bitGOKBeschikbaar, ZerozuBoolToBool(line, 71));
    for (int bit = bitEersteSpreektaal; bit <= bitLaatsteSpreektaal; ++bit)
        Setbit(bit, ZerozuBoolToBool(line, 72 + bit - bitEersteSpreektaal));
    SetOpleidingsNiveauMoeder(ZerozuNumberToInt(line, 88, 1));
    CheckTrailer(line, 122);
}

QString TBOInschrijvingsLijn::GetFieldValues(int index) const
{
    const int versie = VersieNummer();
    switch (index) {
    case 7:
        return ZerozuNumber(VestigingsPlaats(), 3);
    case 8:
        return ZerozuNumber(FOnderwijsTaal, 1);
    case 9:
        return ZerozuNumber(HuidigeAdmGroep(), 6);
    case 10:
        return ZerozuNumber(FinancierBaarheid(), 2);
    case 11:
        return ZerozuNumber(Levensbeschouwing(), 4);
    case 12:
        return ZerozuNumber(FTweedeTaal, 1);
    case 13:
        return ZerozuNumber(VerblijfsRegeling(), 2);
    case 14:
        return versie == 1 ? ZerozuNumber(FAndersTaligeNieuwkomer, 1) : QStringLiteral("0");
    case 15:
        return versie <= 2 ? ZerozuNumber(DoelGroepLeerling(), 1) : QStringLiteral("0");
    case 16:
        return VorigeAdmgroep() > 0 ? ZerozuNumber(VorigeAdmgroep(), 6) : QStringLiteral("999999");
    case 17:
        return VorigeInstelling() > 0 ? ZerozuNumber(VorigeInstelling(), 6) : QStringLiteral("999999");
    case 18:
        if (versie == 1)
            return Spaces(147);
        return FTaalInitiatieFrans ? QStringLiteral("1") : QStringLiteral("0");
    case 19:
        return FTaalinitiatieAndere > 0 ? ZerozuNumber(FTaalinitiatieAndere, 4) : QStringLiteral("9999");
    case 20:
        if (versie == 2)
            return Spaces(142);
        return ZerozuBool(GetBit(bitThuisloos));
    case 21:
        return ZerozuBool(GetBit(bitTrekkendeBevolking));
    case 22:
        return ZerozuBool(GetBit(bitGOKBeschikbaar));
    case 39:
        return ZerozuNumber(OpleidingsNiveauMoeder(), 1);
    case 40:
        return Spaces(122);
    default:
        if (index >= 23 && index <= 38)
            return ZerozuBool(GetBit(bitEersteSpreektaal + index - 23));
        return TInschrijvingsLijn::GetFieldValues(index);
    }
}

QString TBOInschrijvingsLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("VestigingsPlaats");
    case 8:
        return QStringLiteral("Onderwijstaal");
    case 9:
        return QStringLiteral("Adm. Groep");
    case 10:
        return QStringLiteral("FinancierBaarheid");
    case 11:
        return QStringLiteral("Levensbeschouwing");
    case 12:
        return QStringLiteral("Tweede taal");
    case 13:
        return QStringLiteral("VerblijfsRegeling");
    case 14:
        return QStringLiteral("AndersTalige Nieuwkomer");
    case 15:
        return QStringLiteral("DoelGroepLeerling");
    case 16:
        return QStringLiteral("Vorige Adm.groep");
    case 17:
        return QStringLiteral("Vorige Instelling");
    case 18:
        return QStringLiteral("Taalinitiatie Frans");
    case 19:
        return QStringLiteral("Taalinitiatie andere");
    case 20:
        return QStringLiteral("Thuisloos");
    case 21:
        return QStringLiteral("Trekkende bevolking");
    case 22:
        return QStringLiteral("GOK gegevens beschikbaar");
    case 39:
        return QStringLiteral("Opleidingsniveau moeder");
    case 40:
        return QStringLiteral("Opvulling");
    default:
        if (index >= 23 && index <= 38)
            return SpreektaalVeldNaam(bitEersteSpreektaal + index - 23);
        return TInschrijvingsLijn::GetFieldNames(index);
    }
}

bool TBOInschrijvingsLijn::GOKVerplichting() const
{
    if (!Admtypes::HSBuitengewoonOnderwijs.contains(HoofdStructuur()))
        return true;
    return IsIn(HuidigeAdmGroep(), {15066, 15072, 15074}) ||
           IsIn(InstellingsNummer(), {3327, 25321, 25379, 25403, 25411});
}

void TBOInschrijvingsLijn::Check()
{
    TInschrijvingsLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const TZerozuZending* zending = ZerozuZending();
    const THoofdStructuur hs = HoofdStructuur();
    const bool buitengewoon = Admtypes::HSBuitengewoonOnderwijs.contains(hs);
    const int versie = VersieNummer();

    CheckVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));

    if (FOnderwijsTaal != 1 && FOnderwijsTaal != 2)
        OngeldigeWaarde(QStringLiteral("onderwijstaal"), int(FOnderwijsTaal));
    if (FTweedeTaal == FOnderwijsTaal)
        AddtoErrorsFmt(QStringLiteral("Tweede taal (%d) moet verschillen van onderwijstaal (%d)"),
                       {int(FTweedeTaal), int(FOnderwijsTaal)});
    if (!IsIn(FTweedeTaal, {1, 2, 9}))
        OngeldigeWaarde(QStringLiteral("TweedeTaal"), int(FTweedeTaal));

    if (versie == 1 && FAndersTaligeNieuwkomer != 0)
        OngeldigeWaarde(QStringLiteral("anderstalige nieuwkomer"), int(FAndersTaligeNieuwkomer));
    if (versie <= 2) {
        const bool doelgroep = buitengewoon ? IsIn(DoelGroepLeerling(), {1, 2, 9}) : DoelGroepLeerling() == 9;
        if (!doelgroep)
            OngeldigeWaarde(QStringLiteral("Doelgroepleerling"), int(DoelGroepLeerling()));
    }

    if (VorigeAdmgroep() >= 1 && VorigeAdmgroep() <= 999998 && zending) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(VorigeAdmgroep(), info);
        if (info.hoofdstr != hsOnbekend && !Admtypes::HSBasisOnderwijs.contains(info.hoofdstr))
            AddtoErrorsFmt(QStringLiteral("Administratieve groep vorig schooljaar %6.6d is niet correct %s"),
                           {VorigeAdmgroep(), Admtypes::HSToString(hs)});
    }

    if (VorigeInstelling() == -1) {
        AddtoErrors(QStringLiteral("School vorig jaar is verplicht"));
    } else if (VorigeInstelling() != 999999 && zending &&
               !zending->CheckInstellingsNummer(VorigeInstelling())) {
        AddtoErrorsFmt(QStringLiteral("School vorig jaar (%d) is geen gekend instellingsnummer"),
                       {VorigeInstelling()});
    }

    if (FTaalInitiatieFrans || (versie >= 3 && FTweedeTaal == 2)) {
        if (FTaalinitiatieAndere > 0 &&
            !IsIn(FTaalinitiatieAndere, {59, 70, 137, 239, 257, 859, 860, 863, 865, 869, 870, 871, 9999}))
            AddtoErrorsFmt(QStringLiteral("Taalinitiatie andere taal bevat een verkeerde waarde (%d)"),
                           {FTaalinitiatieAndere});
    } else if (FTaalinitiatieAndere > 0 && FTaalinitiatieAndere != 9999) {
        AddtoErrors(versie >= 3 ? QStringLiteral("Er mag alleen een andere taal initiatie ingevuld worden "
                                                 "indien taalinitiatie Frans of tweede taal Frans (2) is.")
                                : QStringLiteral("Er mag alleen een andere taal initiatie ingevuld worden "
                                                 "indien taalinitiatie Frans is."));
    }

    if (versie < 3)
        return;
    if (buitengewoon) {
        if (GetBit(bitThuisloos) != ebEmpty)
            AddtoErrors(QStringLiteral("Thuisloos moet leeg zijn"));
        if (GetBit(bitTrekkendeBevolking) != ebEmpty)
            AddtoErrors(QStringLiteral("Trekkende Bevolking moet leeg zijn"));
    } else {
        if (GetBit(bitThuisloos) == ebEmpty)
            AddtoErrors(QStringLiteral("Thuisloos is verplicht"));
        if (GetBit(bitTrekkendeBevolking) == ebEmpty)
            AddtoErrors(QStringLiteral("Trekkende Bevolking is verplicht"));
    }
    if (GOKVerplichting()) {
        CheckGOKvelden();
    } else {
        if (GetBit(bitGOKBeschikbaar) != ebEmpty)
            AddtoErrors(QStringLiteral("GOB beschikbaarheid moet leeg zijn"));
        CheckGOKEmpty();
    }
}
