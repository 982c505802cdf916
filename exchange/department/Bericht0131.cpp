/*
 * Lays out and checks the enrolment line of one pupil in part-time arts education. All indexed
 * access to the three parallel subject arrays goes through one range check, so the subject,
 * exemption code and establishment of one number always belong together. Check adds a message for
 * each broken rule and carries on, which lets one pass report several problems. The fee rules are
 * a separate step that asks the surrounding shipment which amounts are official and which are
 * reduced.
 */
#include "Bericht0131.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozutekst.h"

#include "comn/Qumoutils.h"
#include "rtl/Currency.h"

namespace {

using Zerozutekst::IsBlanco;
using Zerozutekst::IsIn;
} // namespace

namespace Tellinglijnen {

TZendingLijnClass Record0131()
{
    return LijnClass<TDKOInschrijvingsLijn>();
}

} // namespace Tellinglijnen

TDKOInschrijvingsLijn::~TDKOInschrijvingsLijn() = default;

// Turns a subject number from 1 to 7 into an array position from 0 to 6: 7 gives 6, while 0 and 8
// raise. Because the raise leaves the method, the casts to size_t in the accessors never see a
// negative value.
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
    // The base initialises first, so that version 4 is what remains afterwards.
    TTellingLijn::InitLine();
    SetVersieNummer(4);
}

QString TDKOInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0131");
}

const TLijnIndeling& TDKOInschrijvingsLijn::Indeling() const
{
    using L = TDKOInschrijvingsLijn;
    // Built once and shared by all lines of this class. The order of the entries is the order of
    // the fields in the record, so moving one shifts all fields after it.
    static const TLijnIndeling indeling = Kop()
        .Plus({
            Veld::Getal<&L::FAdmGroep>("Adm. Groep", 6),
            Veld::Getal<&L::FToelatingsVoorwaarde>("ToelatingsVoorwaarde", 2),
            Veld::Getal<&L::FFinancierbaarheid>("Financierbaarheid", 2),
            Veld::Getal<&L::FGeverifieerd>("Geverifieerd", 1),
            Veld::Getal<&L::FRedenwijziging>("Redenwijziging", 2),
        })
        .Plus(Veld::Reeks(AantalVakken, [](int i) {
            // Each subject takes 4 + 1 + 3 = 8 characters, 56 for all seven. The three values of a
            // subject stand together, although they are kept in separate arrays.
            return std::vector<TVeld>{
                Veld::Getal<&L::FVakken>("Vak%1", 4).Element(i).Genummerd(i + 1),
                Veld::Getal<&L::FVrijstellingen>("Vrijstelling%1", 1).Element(i).Genummerd(i + 1),
                Veld::Getal<&L::FVestigingen>("Vestigingsplaats%1", 3).Element(i).Genummerd(i + 1),
            };
        }))
        .Plus({
            Veld::JaNee<&L::FEersteOptie>("EersteOptie"),
            Veld::Getal<&L::FInschrijvingsGeld>("InschrijfGeld", 5),
            Veld::Teken<&L::FRedenVerminderdTarief>("RedenVerminderdTarief"),
            Veld::Opvulling("Blancos"),
        });
    return indeling;
}

void TDKOInschrijvingsLijn::CheckInschrijvingsGeld()
{
    // The cast is null both without a shipment and in a shipment of another kind; there are no
    // official fees to compare with then.
    const auto* zending = dynamic_cast<const TDKOZending*>(ZerozuZending());
    if (!zending)
        return;
    const Currency bedrag(FInschrijvingsGeld);
    // The two findings exclude each other: an amount that is not official is reported as such, and
    // only an official reduced amount is asked for its reason.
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
    // An administrative group that was never set holds -1 and is caught here as well.
    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));
    if (!IsIn(FToelatingsVoorwaarde, {1, 2, 3}))
        AddtoErrors(QStringLiteral("Toelatingsvoorwaarde moet 1, 2 of 3 zijn."));
    if (!IsIn(FFinancierbaarheid, {1, 2, 3, 4, 8, 9, 15, 99}))
        AddtoErrors(QStringLiteral("Financierbaarheid moet een van 1,2,3,4,8,9,15 of 99 zijn."));

    if (FGeverifieerd != 0 && FGeverifieerd != 1)
        AddtoErrors(QStringLiteral("Geverifieerd moet 0 of 1 zijn."));
    // A verified line may give reason 0 to 12, 19 or 20, so 13 and 18 are refused. Every other
    // value of the flag, including an invalid 2, requires reason 0; flag 2 with reason 5 therefore
    // gives two messages.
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
        // Both 0 and the initial -1 mean an empty place. Only place 1 is mandatory and gaps are
        // allowed: subjects in places 1 and 3 with 2 empty pass, provided place 2 has no
        // establishment or exemption code either.
        if (vak < 1) {
            if (i == 1)
                AddtoErrors(QStringLiteral("De leerling moet minstens 1 vak hebben."));
            if (vestiging > 0)
                AddtoErrorsFmt(QStringLiteral("Vestigingsplaats maar geen vak bij vak %d"), {i});
            if (vrijstelling > 0)
                AddtoErrorsFmt(QStringLiteral("Code vrijstelling maar geen vak bij vak %d"), {i});
            continue;
        }
        // Comparing only with earlier places reports a pair once, at its later place: codes 12,
        // 30, 12 give one message, for subject 3.
        for (int j = 1; j < i; ++j) {
            if (GetVak(j) >= 1 && GetVak(j) == vak)
                AddtoErrorsFmt(QStringLiteral("Vak %d met code %d komt 2 maal voor"), {i, vak});
        }
        // Exemption code 1 needs an establishment; a higher code passes without one.
        if (vrijstelling == 1 && vestiging < 1)
            AddtoErrorsFmt(QStringLiteral("Geen vestigingsplaats bij vak %d"), {i});
        if (vrijstelling < 1)
            AddtoErrorsFmt(QStringLiteral("Geen code vrijstelling bij vak %d"), {i});
    }

    if (FEersteOptie == ebEmpty)
        AddtoErrors(QStringLiteral("Eerste optie moet ingevuld zijn"));

    // Null outside a part-time arts shipment. The experiment test is then skipped and a second
    // option must have fee 0.
    const auto* dko = dynamic_cast<const TDKOZending*>(ZerozuZending());
    if (FEersteOptie == ebFalse) {
        // A second option pays no fee, except in a group that runs an
        // experiment.
        if (dko && dko->AdmgroepIsExperiment(FAdmGroep))
            CheckInschrijvingsGeld();
        else if (FInschrijvingsGeld != 0)
            AddtoErrors(QStringLiteral("Inschrijvingsgeld bij tweede optie mag niet ingevuld zijn"));
    } else {
        // An option left empty also arrives here, so besides its own message its fee is judged
        // like that of a first option.
        CheckInschrijvingsGeld();
    }

    // The test ignores case, so "c" passes as "C", while "J" is refused. The message shows the
    // character as it was given.
    const QChar reden = FRedenVerminderdTarief.toUpper();
    const bool redenGoed = IsBlanco(reden) || (reden >= QLatin1Char('A') && reden <= QLatin1Char('I')) ||
                           reden == QLatin1Char('Z');
    if (!redenGoed)
        OngeldigeWaarde(QStringLiteral("Reden verminderd tarief"), FRedenVerminderdTarief);
}
