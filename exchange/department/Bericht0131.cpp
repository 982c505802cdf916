#include "Bericht0131.h"

#include "Tellinglijnen.h"
#include "Zerozuleerlingentelling.h"

#include "comn/Qumoutils.h"
#include "rtl/Currency.h"

#include <iterator>

namespace {

// The names of fields 7 to 36, in field order.
const char* const VeldNamen[] = {
    "Adm. Groep",        "ToelatingsVoorwaarde", "Financierbaarheid",     "Geverifieerd",
    "Redenwijziging",    "Vak1",                 "Vrijstelling1",         "Vestigingsplaats1",
    "Vak2",              "Vrijstelling2",        "Vestigingsplaats2",     "Vak3",
    "Vrijstelling3",     "Vestigingsplaats3",    "Vak4",                  "Vrijstelling4",
    "Vestigingsplaats4", "Vak5",                 "Vrijstelling5",         "Vestigingsplaats5",
    "Vak6",              "Vrijstelling6",        "Vestigingsplaats6",     "Vak7",
    "Vrijstelling7",     "Vestigingsplaats7",    "EersteOptie",           "InschrijfGeld",
    "RedenVerminderdTarief", "Blancos",
};
constexpr int EersteEigenVeld = 7;
constexpr int VeldAantal = 36;
static_assert(std::size(VeldNamen) == VeldAantal - EersteEigenVeld + 1);

// Fields 12 to 32: subject i (1-based) starts at field 12 + 3(i-1) and at
// position 36 + 8i.
constexpr int EersteVakVeld = 12;
constexpr int LaatsteVakVeld = EersteVakVeld + 3 * TDKOInschrijvingsLijn::AantalVakken - 1;

int VakPositie(int i)
{
    return 36 + 8 * i;
}

bool IsIn(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

bool IsBlanco(QChar c)
{
    return c.isNull() || c == QLatin1Char(' ');
}

} // namespace

namespace Tellinglijnen {

TZendingLijnClass Record0131()
{
    return LijnClass<TDKOInschrijvingsLijn>();
}

} // namespace Tellinglijnen

TDKOInschrijvingsLijn::~TDKOInschrijvingsLijn() = default;

int TDKOInschrijvingsLijn::VakIndex(int index)
{
    if (index < 1 || index > AantalVakken)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: vak %d bestaat niet (1 tot 7)"), {index});
    return index - 1;
}

int TDKOInschrijvingsLijn::GetVak(int index) const
{
    return FVakken[size_t(VakIndex(index))];
}

void TDKOInschrijvingsLijn::SetVak(int index, int value)
{
    FVakken[size_t(VakIndex(index))] = value;
}

int TDKOInschrijvingsLijn::GetVrijstelling(int index) const
{
    return FVrijstellingen[size_t(VakIndex(index))];
}

void TDKOInschrijvingsLijn::SetVrijstelling(int index, int value)
{
    FVrijstellingen[size_t(VakIndex(index))] = value;
}

int TDKOInschrijvingsLijn::GetVestiging(int index) const
{
    return FVestigingen[size_t(VakIndex(index))];
}

void TDKOInschrijvingsLijn::SetVestiging(int index, int value)
{
    FVestigingen[size_t(VakIndex(index))] = value;
}

void TDKOInschrijvingsLijn::InitLine()
{
    TTellingLijn::InitLine();
    SetVersieNummer(4);
    FAdmGroep = -1;
    FToelatingsVoorwaarde = -1;
    FFinancierbaarheid = -1;
    FGeverifieerd = 0;
    FRedenwijziging = -1;
    FVakken.fill(-1);
    FVrijstellingen.fill(-1);
    FVestigingen.fill(-1);
    FEersteOptie = ebFalse;
    FInschrijvingsGeld = 0;
    FRedenVerminderdTarief = QChar();
}

QString TDKOInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0131");
}

int TDKOInschrijvingsLijn::GetFieldCount() const
{
    return VeldAantal;
}

void TDKOInschrijvingsLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FAdmGroep = ZerozuNumberToInt(line, 31, 6);
    FToelatingsVoorwaarde = ZerozuNumberToInt(line, 37, 2);
    FFinancierbaarheid = ZerozuNumberToInt(line, 39, 2);
    FGeverifieerd = ZerozuNumberToInt(line, 41, 1);
    FRedenwijziging = ZerozuNumberToInt(line, 42, 2);
    for (int i = 1; i <= AantalVakken; ++i) {
        const int pos = VakPositie(i);
        FVakken[size_t(i - 1)] = ZerozuNumberToInt(line, pos, 4);
        FVrijstellingen[size_t(i - 1)] = ZerozuNumberToInt(line, pos + 4, 1);
        FVestigingen[size_t(i - 1)] = ZerozuNumberToInt(line, pos + 5, 3);
    }
    FEersteOptie = ZerozuBoolToBool(line, 100);
    FInschrijvingsGeld = ZerozuNumberToInt(line, 101, 5);
    FRedenVerminderdTarief = ZerozuStringToChar(line, 106);
    CheckTrailer(line, 104);
}

QString TDKOInschrijvingsLijn::GetFieldValues(int index) const
{
    if (index >= EersteVakVeld && index <= LaatsteVakVeld) {
        const size_t vak = size_t((index - EersteVakVeld) / 3);
        switch ((index - EersteVakVeld) % 3) {
        case 0:
            return ZerozuNumber(FVakken[vak], 4);
        case 1:
            return ZerozuNumber(FVrijstellingen[vak], 1);
        default:
            return ZerozuNumber(FVestigingen[vak], 3);
        }
    }
    switch (index) {
    case 7:
        return ZerozuNumber(FAdmGroep, 6);
    case 8:
        return ZerozuNumber(FToelatingsVoorwaarde, 2);
    case 9:
        return ZerozuNumber(FFinancierbaarheid, 2);
    case 10:
        return ZerozuNumber(FGeverifieerd, 1);
    case 11:
        return ZerozuNumber(FRedenwijziging, 2);
    case 33:
        return ZerozuBool(FEersteOptie);
    case 34:
        return ZerozuNumber(FInschrijvingsGeld, 5);
    case 35:
        return ZerozuChar(FRedenVerminderdTarief);
    case 36:
        return Spaces(104);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TDKOInschrijvingsLijn::GetFieldNames(int index) const
{
    if (index >= EersteEigenVeld && index <= VeldAantal)
        return QString::fromUtf8(VeldNamen[index - EersteEigenVeld]);
    return TTellingLijn::GetFieldNames(index);
}

void TDKOInschrijvingsLijn::CheckInschrijvingsGeld()
{
    const auto* zending = dynamic_cast<const TDKOZending*>(ZerozuZending());
    if (!zending)
        return;
    const Currency bedrag(FInschrijvingsGeld);
    if (!zending->CheckInschrijvingsGeld(bedrag))
        AddtoErrorsFmt(QStringLiteral("Het inschrijvingsgeld %d is geen officieel toegelaten bedrag"),
                       {FInschrijvingsGeld});
    else if (zending->IsReducInschrijvingsGeld(bedrag) && IsBlanco(FRedenVerminderdTarief))
        AddtoErrorsFmt(QStringLiteral("Geen reden vermindering opgegeven bij verminderd inschrijvingsgeld %d"),
                       {FInschrijvingsGeld});
}

void TDKOInschrijvingsLijn::Check()
{
    TTellingLijn::Check();

    if (VersieNummer() != 4)
        AddtoErrors(QStringLiteral("Versienummer moet 4 zijn"));
    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (!IsIn(FToelatingsVoorwaarde, {1, 2, 3}))
        AddtoErrors(QStringLiteral("Toelatingsvoorwaarde moet 1, 2 of 3 zijn."));
    if (!IsIn(FFinancierbaarheid, {1, 2, 3, 4, 8, 9, 15, 99}))
        AddtoErrors(QStringLiteral("Financierbaarheid moet een van 1,2,3,4,8,9,15 of 99 zijn."));

    if (FGeverifieerd != 0 && FGeverifieerd != 1)
        AddtoErrors(QStringLiteral("Geverifieerd moet 0 of 1 zijn."));
    if (FGeverifieerd == 1) {
        if (!(FRedenwijziging >= 0 && FRedenwijziging <= 12) && FRedenwijziging != 19 && FRedenwijziging != 20)
            AddtoErrors(QStringLiteral("Reden wijziging moet 0-12, 19 of 20 zijn"));
    } else if (FRedenwijziging != 0) {
        AddtoErrors(QStringLiteral("Reden wijziging moet 0 zijn indien niet geverifieerd"));
    }

    for (int i = 1; i <= AantalVakken; ++i) {
        const int vak = GetVak(i);
        const int vrijstelling = GetVrijstelling(i);
        const int vestiging = GetVestiging(i);
        if (vak < 1) {
            if (i == 1)
                AddtoErrors(QStringLiteral("De leerling moet minstens 1 vak hebben."));
            if (vestiging > 0)
                AddtoErrorsFmt(QStringLiteral("Vestigingsplaats maar geen vak bij vak %d"), {i});
            if (vrijstelling > 0)
                AddtoErrorsFmt(QStringLiteral("Code vrijstelling maar geen vak bij vak %d"), {i});
            continue;
        }
        for (int j = 1; j < i; ++j) {
            if (GetVak(j) >= 1 && GetVak(j) == vak)
                AddtoErrorsFmt(QStringLiteral("Vak %d met code %d komt 2 maal voor"), {i, vak});
        }
        if (vrijstelling == 1 && vestiging < 1)
            AddtoErrorsFmt(QStringLiteral("Geen vestigingsplaats bij vak %d"), {i});
        if (vrijstelling < 1)
            AddtoErrorsFmt(QStringLiteral("Geen code vrijstelling bij vak %d"), {i});
    }

    if (FEersteOptie == ebEmpty)
        AddtoErrors(QStringLiteral("Eerste optie moet ingevuld zijn"));

    const auto* dko = dynamic_cast<const TDKOZending*>(ZerozuZending());
    if (FEersteOptie == ebFalse) {
        // A second option pays no fee, except in a group that runs an
        // experiment.
        if (dko && dko->AdmgroepIsExperiment(FAdmGroep))
            CheckInschrijvingsGeld();
        else if (FInschrijvingsGeld != 0)
            AddtoErrors(QStringLiteral("Inschrijvingsgeld bij tweede optie mag niet ingevuld zijn"));
    } else {
        CheckInschrijvingsGeld();
    }

    const QChar reden = FRedenVerminderdTarief.toUpper();
    const bool redenGoed = IsBlanco(reden) || (reden >= QLatin1Char('A') && reden <= QLatin1Char('I')) ||
                           reden == QLatin1Char('Z');
    if (!redenGoed)
        OngeldigeWaarde(QStringLiteral("Reden verminderd tarief"), FRedenVerminderdTarief);
}
