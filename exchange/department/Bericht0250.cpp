/*
 * Lays out and checks the enrolment line of a pupil: a shared part with place, group and GOK
 * flags, and record 0250 on top of it. The count date selects one of three versions, and the
 * version decides the layout as well as part of the rules. The flags sit in one array behind
 * GetBit and Setbit, which layout and checks both use by index. The shared class offers two GOK
 * checks but leaves the choice between them to the derived record.
 */
#include "Bericht0250.h"

#include "Lijnindeling.h"
#include "Zerozutekst.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"

#include <QStringList>

namespace {

using Zerozutekst::IsIn;

// The names the GOK checks report, flags 5 to 20.
const char* const GOKNamen[] = {
    "Spreektaal Moeder Nederlands",   "Spreektaal Moeder Frans",     "Spreektaal Moeder Andere",
    "Spreektaal Moeder Geen",         "Spreektaal Vader Nederlands", "Spreektaal Vader Frans",
    "Spreektaal Vader Andere",        "Spreektaal Vader Geen",       "Spreektaal Broer Zus Nederlands",
    "Spreektaal Broer Zus Frans",     "Spreektaal Broer Zus Andere", "Spreektaal Broer Zus Geen",
    "Spreektaal Vrienden Nederlands", "Spreektaal Vrienden Frans",   "Spreektaal Vrienden Andere",
    "Spreektaal Vrienden Geen",
};

// The field names of flags 5 to 20 in the records.
const char* const SpreektaalVelden[] = {
    "Spreektaal moeder nederlands",   "Spreektaal moeder frans",     "Spreektaal moeder andere",
    "Spreektaal moeder geen",         "Spreektaal vader nederlands", "Spreektaal vader frans",
    "Spreektaal vader andere",        "Spreektaal vader geen",       "Spreektaal broer/zus nederlands",
    "Spreektaal broer/zus frans",     "Spreektaal broer/zus andere", "Spreektaal broer/zus geen",
    "Spreektaal vrienden nederlands", "Spreektaal vrienden frans",   "Spreektaal vrienden andere",
    "Spreektaal vrienden geen",
};

const QString OpleidingsniveauMoederNaam = QStringLiteral("Opleidingsniveau Moeder");

QString Twee(int value)
{
    return Sysutils::Format(QStringLiteral("%.2d"), {value});
}

} // namespace

// ------------------------------------------------------------ TInschrijvingsLijn

TInschrijvingsLijn::~TInschrijvingsLijn() = default;

TZerozuBoolean TInschrijvingsLijn::GetBit(int index) const
{
    // Valid indexes run from 0 to BitCount - 1. The test must come before the conversion to
    // size_t, which turns -1 into a huge index, and it counts on RaiseQumoError not returning.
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

const TLijnIndeling& TInschrijvingsLijn::GOK()
{
    using L = TInschrijvingsLijn;
    // One getter and setter pair serves all flags; Element tells each field which index to pass.
    static const TLijnIndeling gok = TLijnIndeling{
        Veld::JaNee<&L::GetBit, &L::Setbit>("Thuisloos").Element(bitThuisloos),
        Veld::JaNee<&L::GetBit, &L::Setbit>("Trekkende bevolking").Element(bitTrekkendeBevolking),
        Veld::JaNee<&L::GetBit, &L::Setbit>("GOK gegevens beschikbaar").Element(bitGOKBeschikbaar),
    }
        .Plus(Veld::Reeks(bitLaatsteSpreektaal - bitEersteSpreektaal + 1,
                          [](int i) {
                              // Entry i of the names belongs to flag bitEersteSpreektaal + i. With
                              // flags 5 to 20 there are 16 fields, i = 0 to 15, exactly the length
                              // of the table; range and table must grow together.
                              return Veld::JaNee<&L::GetBit, &L::Setbit>(SpreektaalVelden[i])
                                  .Element(bitEersteSpreektaal + i);
                          }))
        .Plus({Veld::Getal<&L::FOpleidingsNiveauMoeder>("Opleidingsniveau moeder", 1)});
    return gok;
}

TIdentificatieLijn* TInschrijvingsLijn::Identificatierecord() const
{
    TBericht* bericht = Bericht();
    // The sequence number less one is the index looked up: a line numbered 5 asks for index 4. The
    // result is null without a message, outside its lines, or when the line there is not an
    // identification record.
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
        // A group whose structure comes back as hsOnbekend raises no error; only a known structure
        // that differs from the line's does.
        if (info.hoofdstr != hsOnbekend && info.hoofdstr != hs)
            AddtoErrorsFmt(QStringLiteral("Administratieve groep %6.6d is niet gekend in hoofdstructuur %s"),
                           {FHuidigeAdmGroep, Admtypes::HSToString(hs)});
    }

    // Value 99 is accepted everywhere except in the structures of HSLagerOnderWijs, which allow 1,
    // 2 and 3.
    const bool financierbaar = Admtypes::HSLagerOnderWijs.contains(hs)
                                   ? IsIn(FFinancierBaarheid, {1, 2, 3})
                                   : IsIn(FFinancierBaarheid, {1, 2, 3, 99});
    if (!financierbaar)
        OngeldigeWaarde(QStringLiteral("financierbaarheid"), Twee(FFinancierBaarheid));

    bool levensbeschouwing = false;
    // Structures in HSKleuterOnderwijs must have exactly 0, the others a code from the list, with
    // 63 added only for HSMiddelbaarOnderwijs. So 0 is refused outside the first group.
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

    // Starts as refused, so a value outside 0 to 8 fails without a branch of its own. 0 is right
    // only outside HSBuitengewoonOnderwijs, 1 to 7 only inside it.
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
        // Any value other than ebEmpty counts as filled in, an explicit no included.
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
    // Without an answer here it is unknown whether the other fields must be filled or empty, so
    // they are not looked at.
    if (beschikbaar == ebEmpty) {
        AddtoErrors(QStringLiteral("Gok Beschikbaar is verplicht"));
        return;
    }
    const bool moetIngevuld = beschikbaar == ebTrue;
    QStringList fout;
    for (int bit = bitEersteSpreektaal; bit <= bitLaatsteSpreektaal; ++bit) {
        // One comparison covers both duties. When the fields are required, an empty flag makes
        // true == true and is listed; when they are forbidden, a filled flag makes false == false
        // and is listed.
        if ((GetBit(bit) == ebEmpty) == moetIngevuld)
            fout << QString::fromUtf8(GOKNamen[bit - bitEersteSpreektaal]);
    }
    if (moetIngevuld) {
        // When required, 0 to 5 pass, a negative value is listed as missing, and a higher one gets
        // its own error because it is filled in but wrong. When forbidden, 0 counts as empty.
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
    // Must come first: an invalid QDate sorts before every valid date and would otherwise give
    // version 1.
    if (!tellingsDatum.isValid())
        return 3;
    // Each limit belongs to the newer version: 30 September 2006 gives 1, 1 October 2006 and 31
    // August 2007 give 2, 1 September 2007 gives 3.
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
    // Check derives the expected version in the same way, so the two agree as long as the message
    // date does not change. Without a message the null date gives version 3.
    SetVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));
}

QString TBOInschrijvingsLijn::LineType() const
{
    return QStringLiteral("0250");
}

int TBOInschrijvingsLijn::AndersTaligeNieuwkomerInLijn() const
{
    // The layout reads the field through this getter, so from version 2 on the position holds 0
    // while FAndersTaligeNieuwkomer keeps its value.
    return VersieNummer() == 1 ? FAndersTaligeNieuwkomer : 0;
}

int TBOInschrijvingsLijn::DoelGroepInLijn() const
{
    return VersieNummer() <= 2 ? DoelGroepLeerling() : 0;
}

// The closing blanks of versions 1 and 2 stand where version 3 goes on, and
// carry the name of the field they stand for.
const TLijnIndeling& TBOInschrijvingsLijn::Indeling() const
{
    using L = TBOInschrijvingsLijn;
    static const TLijnIndeling basis = Kop().Plus({
        Veld::Getal<&L::VestigingsPlaats, &L::SetVestigingsPlaats>("VestigingsPlaats", 3),
        Veld::Getal<&L::FOnderwijsTaal>("Onderwijstaal", 1),
        Veld::Getal<&L::HuidigeAdmGroep, &L::SetHuidigeAdmGroep>("Adm. Groep", 6),
        Veld::Getal<&L::FinancierBaarheid, &L::SetFinancierBaarheid>("FinancierBaarheid", 2),
        Veld::Getal<&L::Levensbeschouwing, &L::SetLevensbeschouwing>("Levensbeschouwing", 4),
        Veld::Getal<&L::FTweedeTaal>("Tweede taal", 1),
        Veld::Getal<&L::VerblijfsRegeling, &L::SetVerblijfsRegeling>("VerblijfsRegeling", 2),
        Veld::Getal<&L::AndersTaligeNieuwkomerInLijn, &L::FAndersTaligeNieuwkomer>("AndersTalige Nieuwkomer", 1),
        Veld::Getal<&L::DoelGroepInLijn, &L::SetDoelGroepLeerling>("DoelGroepLeerling", 1),
        Veld::Getal<&L::VorigeAdmgroep, &L::SetVorigeAdmgroep>("Vorige Adm.groep", 6).NegensVoorLeeg(),
        Veld::Getal<&L::VorigeInstelling, &L::SetVorigeInstelling>("Vorige Instelling", 6).NegensVoorLeeg(),
    });
    static const TLijnIndeling taalinitiatie = basis.Plus({
        Veld::Vlag<&L::FTaalInitiatieFrans>("Taalinitiatie Frans", "10"),
        Veld::Getal<&L::FTaalinitiatieAndere>("Taalinitiatie andere", 4).NegensVoorLeeg(),
    });
    static const TLijnIndeling versie1 = basis.Plus({Veld::Opvulling("Taalinitiatie Frans")});
    static const TLijnIndeling versie2 = taalinitiatie.Plus({Veld::Opvulling("Thuisloos")});
    static const TLijnIndeling versie3 = taalinitiatie.Plus(GOK()).Plus({Veld::Opvulling()});
    // All layouts are built on the first call, whichever version asks. Any version number other
    // than 1 or 2 gets the layout of version 3.
    switch (VersieNummer()) {
    case 1:
        return versie1;
    case 2:
        return versie2;
    default:
        return versie3;
    }
}

bool TBOInschrijvingsLijn::GOKVerplichting() const
{
    if (!Admtypes::HSBuitengewoonOnderwijs.contains(HoofdStructuur()))
        return true;
    // Inside HSBuitengewoonOnderwijs the GOK fields are required only for these groups or these
    // institutions; one match is enough.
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
    // The rules below follow the version the line carries, not the one its date calls for; a
    // difference between them is left to CheckVersieNummer.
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

    // Leaves out 0, negative values and 999999. A group with a known structure must belong to
    // basic education; an unknown one is let through.
    if (VorigeAdmgroep() >= 1 && VorigeAdmgroep() <= 999998 && zending) {
        TAdmgroepInfo info;
        zending->GetAdmGroepInfo(VorigeAdmgroep(), info);
        if (info.hoofdstr != hsOnbekend && !Admtypes::HSBasisOnderwijs.contains(info.hoofdstr))
            AddtoErrorsFmt(QStringLiteral("Administratieve groep vorig schooljaar %6.6d is niet correct %s"),
                           {VorigeAdmgroep(), Admtypes::HSToString(hs)});
    }

    // -1 is an error in any case. 999999 is accepted without a lookup, and other numbers are
    // looked up only when there is a consignment.
    if (VorigeInstelling() == -1) {
        AddtoErrors(QStringLiteral("School vorig jaar is verplicht"));
    } else if (VorigeInstelling() != 999999 && zending &&
               !zending->CheckInstellingsNummer(VorigeInstelling())) {
        AddtoErrorsFmt(QStringLiteral("School vorig jaar (%d) is geen gekend instellingsnummer"),
                       {VorigeInstelling()});
    }

    // Another language may be given when the French flag is set or, from version 3, when the
    // second language is 2. So 70 with second language 2 passes in version 3, but in version 2
    // only with the flag. Otherwise 9999 and values up to 0 are still accepted.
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

    // The GOK flags are part of the line from version 3 on, so older lines are done here.
    if (versie < 3)
        return;
    // The two flags swap duty: empty for HSBuitengewoonOnderwijs, filled in for the rest, where an
    // explicit no is also an answer.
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
    // Exactly one of the two GOK checks runs. Where the fields are not required, the availability
    // flag must be empty as well, which CheckGOKEmpty does not test itself.
    if (GOKVerplichting()) {
        CheckGOKvelden();
    } else {
        if (GetBit(bitGOKBeschikbaar) != ebEmpty)
            AddtoErrors(QStringLiteral("GOB beschikbaarheid moet leeg zijn"));
        CheckGOKEmpty();
    }
}
