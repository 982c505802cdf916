/*
 * Proposes domain, stream and grade for a new enrolment and filters the trainings and years to
 * choose from. The fixed table cDomeinen links each domain number to its caption and institution
 * flag, and BepaalDomein builds from it the items that VoorstelDomein checks its proposal against.
 * The stream from VoorstelStroom can be passed to VoorstelGraad, and ToonOpleiding and
 * ToonLeerjaar branch on the same stream values, so a new stream has to be considered in each of
 * them. No state is kept between calls.
 */
#include "Dkoiwleerjaarregels.h"

#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"

namespace Dkoiwleerjaarregels {

namespace {

struct TDomeinDef
{
    int Waarde;
    const char* Caption;
    int Vlag;
};

// The order of the rows is the order of the items on the page, and each flag must be a bit of its
// own.
constexpr TDomeinDef cDomeinen[] = {
    {1, "Beeldende en audiovisuele kunst", 0x10},
    {2, "Dans", 0x80},
    {3, "Muziek", 0x20},
    {4, "Woordkunst-drama", 0x40},
    {5, "Domeinoverschrijdend", 0x200000},
};

constexpr int cAantalDomeinItems = 5;

int Getal(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Both 0 and -1 count as empty.
bool Gevuld(int id)
{
    return id > 0;
}

} // namespace

QString StroomCaption(int stroom)
{
    switch (stroom) {
    case stInstromer:
        return S("Instromer");
    case stDoorstromerLang:
        return S("Doorstromer langlopende SR");
    case stDoorstromerKort:
        return S("Doorstromer kortlopende SR");
    case stLogischeDoorstromer:
        return S("Logische doorstromer");
    case stUitlijning:
        return S("Voor uitlijning");
    default:
        return QString();
    }
}

QString DomeinCaption(int domein)
{
    for (const TDomeinDef& d : cDomeinen)
        if (d.Waarde == domein)
            return S(d.Caption);
    return QString();
}

int DomeinVlag(int domein)
{
    for (const TDomeinDef& d : cDomeinen)
        if (d.Waarde == domein)
            return d.Vlag;
    return 0;
}

// Flags 0xA0 hold 0x80 and 0x20, so the list is Dans (2), Muziek (3) and three empty items.
QList<TDomeinItem> BepaalDomein(int instellingVlaggen)
{
    QList<TDomeinItem> items;
    for (const TDomeinDef& d : cDomeinen)
        if ((instellingVlaggen & d.Vlag) != 0)
            items << TDomeinItem{S(d.Caption), d.Waarde};
    while (items.size() < cAantalDomeinItems)
        items << TDomeinItem{};
    return items;
}

TDomeinVoorstel VoorstelDomein(int aantalOpties, const QString& inschrijvingDomeinCode, int startDomein,
                               const QList<TDomeinItem>& items, int leerlingID, int vorigJaarDomein)
{
    TDomeinVoorstel voorstel;
    int gevraagd = -1;
    if (aantalOpties > 1) {
        // The choice is fixed even when the code below is unreadable or not among the items;
        // Domein then stays -1.
        voorstel.Vast = true;
        gevraagd = Getal(inschrijvingDomeinCode);
    } else if (startDomein >= 1 && startDomein <= 5) {
        // There is no falling back from here: start domain 4 with only 2 and 3 among the items
        // proposes nothing.
        gevraagd = startDomein;
    } else {
        int aantal = 0;
        int enig = -1;
        // The padding items have value -1 and must not be counted, or an institution with one
        // domain would seem to have five.
        for (const TDomeinItem& item : items)
            if (item.Waarde > 0) {
                ++aantal;
                enig = item.Waarde;
            }
        if (aantal == 1)
            gevraagd = enig;
        else if (leerlingID != -1)
            gevraagd = vorigJaarDomein;
    }
    for (const TDomeinItem& item : items)
        if (gevraagd > 0 && item.Waarde == gevraagd)
            voorstel.Domein = gevraagd;
    return voorstel;
}

int VoorstelStroom(int leerlingID, int aantalOptiesVorigJaar, bool heeftCurrentOptie, int aantalOpties,
                   bool doorstroomEersteOptie)
{
    // A pupil with options last year is never proposed as a newcomer: if one of the three
    // conditions fails, no stream is chosen.
    if (leerlingID > 0 && aantalOptiesVorigJaar > 0)
        return heeftCurrentOptie && aantalOpties == 1 && doorstroomEersteOptie ? stLogischeDoorstromer : stGeen;
    return stInstromer;
}

TGraadVoorstel VoorstelGraad(int stroom, bool heeftCurrentOptie, const QString& domeinCode, int leeftijd,
                             int doorstroomGraadID)
{
    TGraadVoorstel voorstel;
    switch (stroom) {
    case stLogischeDoorstromer:
        voorstel.Wijzigen = true;
        voorstel.GraadID = doorstroomGraadID > 0 ? doorstroomGraadID : -1;
        break;
    // A change without id or code stands for an empty grade. ToonOpleiding shows this stream only
    // trainings without a grade, so a grade filter above 0 would leave none.
    case stDoorstromerKort:
        voorstel.Wijzigen = true;
        break;
    case stDoorstromerLang:
        voorstel.Wijzigen = true;
        voorstel.GraadCode = S("4");
        break;
    case stInstromer:
        if (heeftCurrentOptie) {
            voorstel.Wijzigen = true;
            voorstel.GraadCode = Dkocommon::GetGraadCodeVoorstel(domeinCode, leeftijd, true);
        }
        break;
    default:
        break;
    }
    return voorstel;
}

bool ToonOpleiding(const TOpleiding& opleiding, const TOpleidingFilter& filter)
{
    if ((opleiding.Flags & 1) != 0)
        return false;
    if (Getal(opleiding.DomeinCode) != filter.Domein)
        return false;
    // A negative id in the filter means no restriction; 0 is compared like any other id.
    if (filter.GraadID >= 0 && opleiding.GraadID != filter.GraadID)
        return false;
    if (filter.LeertrajectID >= 0 && opleiding.LeertrajectID != filter.LeertrajectID)
        return false;
    if (!filter.Promonaam.isEmpty() && !opleiding.Naam.contains(filter.Promonaam, Qt::CaseInsensitive))
        return false;
    switch (filter.Stroom) {
    case stDoorstromerLang:
        return Gevuld(opleiding.StudierichtingID);
    case stDoorstromerKort:
        return Gevuld(opleiding.StudierichtingID) && !Gevuld(opleiding.GraadID);
    // A training without a section is open to every newcomer; otherwise its code must equal the
    // one found for the age and domain.
    case stInstromer:
        return opleiding.SectieCode.isEmpty()
               || opleiding.SectieCode == Dkocommon::GetSectieCodeFromLeeftijd(filter.Leeftijd, filter.Domein);
    default:
        return true;
    }
}

bool ToonLeerjaar(const TLeerjaar& leerjaar, const TLeerjaarFilter& filter)
{
    // Years use bit 1 (value 2) as their inactive flag, where trainings use bit 0.
    if ((leerjaar.Flags & 2) != 0 || leerjaar.OpleidingID != filter.OpleidingID)
        return false;
    if (filter.AlleLeerjaren)
        return true;
    // Each of these two conditions is true for streams it does not concern, so a pupil in another
    // stream sees every active year of the training. A newcomer without a current option sees
    // none.
    const bool instromer = filter.Stroom != stInstromer
                           || (filter.HeeftCurrentOptie
                               && Getal(leerjaar.Leerjaar)
                                      == Dkocommon::GetLeerjaarVoorstelInstromer(filter.DomeinCode, filter.Leeftijd));
    // Either match is enough: a next year of 3 shows year "3", and a matching group shows its year
    // whatever the number. The tests above 0 keep an empty value (-1) from matching an unreadable
    // year or an empty group.
    const bool doorstromer = filter.Stroom != stLogischeDoorstromer
                             || (filter.Doorstroom.DoorstroomLJFromStudieAanbod > 0
                                 && Getal(leerjaar.Leerjaar) == filter.Doorstroom.DoorstroomLJFromStudieAanbod)
                             || (filter.Doorstroom.DoorstroomAGID > 0 && leerjaar.AGID == filter.Doorstroom.DoorstroomAGID);
    return instromer && doorstromer;
}

bool ExtraBedragZonderReden(Currency volledig, Currency reductie, int reden)
{
    // One amount that differs from the default is enough to require a reason, and a reason of 0 or
    // less counts as none.
    return (volledig != Currency() || reductie != Currency()) && reden <= 0;
}

bool IsNietOfficieel(const QString& agCode)
{
    return agCode.left(2) == S("99");
}

} // namespace Dkoiwleerjaarregels
