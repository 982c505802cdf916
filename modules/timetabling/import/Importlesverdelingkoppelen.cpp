// Matching the import lines of a weekly timetable with the lesson hours of
// the distribution's agenda, placing the new ones, and the preview of what
// saving will change.

#include "Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <cmath>

namespace Importlesverdelingtijden {

namespace {

// Begin and end times less than 5 seconds apart are the same moment;
// compared in whole milliseconds so that exactly 5 seconds never passes.
bool BijnaGelijk(TDateTime a, TDateTime b)
{
    // A TDateTime counts in days, so the difference times 86400000 is in milliseconds. 08:30:00
    // against 08:30:04 gives 4000 and is equal; against 08:30:05 it gives 5000 and is not.
    return std::llabs(std::llround((a - b) * 86400000.0)) < 5000;
}

// Compares only day and times. A different room or week does not prevent a link; OverzichtWrite
// reports those as changes of an existing hour.
bool ZelfdeMoment(const TRoosterLijn& lijn, const TLesuur& uur)
{
    return lijn.FDag == uur.FDag && BijnaGelijk(lijn.FBegin, uur.FBegin) && BijnaGelijk(lijn.FEinde, uur.FEind);
}

// Links both ways with plain pointers, so the line and the hour must stay where they are in memory
// as long as the run is used. When a second line is linked to the same hour, the hour points to
// the last one.
void Koppel(TRoosterLijn& lijn, TLesuur& uur)
{
    uur.FImport = true;
    lijn.FLesuur = &uur;
    uur.FRoosterlijn = &lijn;
}

// The first hour of the list at the moment of the line, linked to it.
bool KoppelEerste(TRoosterLijn& lijn, TLesuren& uren)
{
    for (int i = 0; i < uren.Count(); ++i)
        if (ZelfdeMoment(lijn, *uren.Items(i))) {
            Koppel(lijn, *uren.Items(i));
            return true;
        }
    return false;
}

// The whole part of (length / 50 minutes + 0.3), on whole seconds so that
// 35 minutes gives exactly one hour.
int AantalUren(TDateTime begin, TDateTime einde)
{
    // 50 minutes is 3000 seconds, so both sides are multiplied by ten to keep 0.3 whole: 9000 out
    // of 30000. For 35 minutes, 21000 + 9000 gives 1; for 34 minutes, 29400 gives 0; for 85
    // minutes, 60000 gives 2. The second branch rounds down for negative values, where the
    // division of C++ would round towards zero.
    const qint64 seconden = std::llround((einde - begin) * 86400.0);
    const qint64 teller = seconden * 10 + 9000;
    return static_cast<int>(teller >= 0 ? teller / 30000 : -((-teller + 29999) / 30000));
}

const char* const cWeekdagen[] = {"Maandag ", "Dinsdag ", "Woensdag ", "Donderdag ", "Vrijdag ", "Zaterdag ",
                                  "Zondag "};

// Day 1 is Monday, and a day outside 1 to 7 leaves the name out instead of reading past the table.
// Day 1 from 08:30 to 09:20 becomes "Maandag 08:30 - 09:20; ".
QString Moment(const TLesuur& uur)
{
    const QString dag = uur.FDag >= 1 && uur.FDag <= 7 ? S(cWeekdagen[uur.FDag - 1]) : QString();
    return dag + Sysutils::FormatDateTime(S("hh:nn"), uur.FBegin) + S(" - ")
        + Sysutils::FormatDateTime(S("hh:nn"), uur.FEind) + S("; ");
}

QString Lokaal(const QString& code)
{
    return code.isEmpty() ? S("<geen lokaal>") : code;
}

} // namespace

// Shows the room the hour has now, so in a room change this is the old room, and OverzichtWrite
// adds the new one after "naar".
QString TTijdenImport::Omschrijving(const TDetail& detail, const TLesuur& uur)
{
    return Moment(uur) + detail.FVak + S("; ") + (detail.FPS ? detail.FPS->volledigenaam() : QString()) + S("; ")
        + detail.FLLgroep.Omschrijving() + S("; ") + Lokaal(uur.lokaalCode());
}

// A teacher goes before a staff group when both are set. Parts that are missing stay empty but
// keep their semicolon. The room is that of the lesson data, not of the hour.
QString TTijdenImport::Omschrijving(const TLesData& data, const TLesuur& uur)
{
    QString wie;
    if (data.Personeel)
        wie = data.Personeel->volledigenaam();
    else if (data.PersoneelGroep)
        wie = data.PersoneelGroep->FOmschrijving;
    return Moment(uur) + (data.FVak ? data.FVak->FCode : QString()) + S("; ") + wie + S("; ")
        + (data.FGroep ? data.FGroep->GetOmschrijving() : QString()) + S("; ")
        + Lokaal(data.Flokaal ? data.Flokaal->FCode : QString());
}

// Tries to give each line an hour that is already in the agenda. A line without a pupil group is
// logged and left alone, even if its teacher is known. Lines that find no hour at their moment
// remain unlinked for LinkNieuwe.
void TTijdenImport::LinkBestaande()
{
    Log(S("Bestaande agendapunten vergelijken met ingelezen uren"));
    for (int l = 0; l < rooster.Count(); ++l) {
        TRoosterLijn& lijn = *rooster.GetLijn(l);
        if (!lijn.FLLGroep.IsIngevuld()) {
            Log(S("Geen leerling groep voor lijn nr %1").arg(lijn.FNr));
        } else if (lijn.FPers) {
            TDetail* detail = lesverdeling.FindDetail(lijn.FPers, lijn.FCoop, lijn.FVak, lijn.FLLGroep);
            if (!detail) {
                // The message has never had a closing parenthesis.
                Log(S("Geen lesverdeling combinatie gevonden voor lijn nr %1 (pers id %2, %3; vak %4, leerlingen %5")
                        .arg(lijn.FNr)
                        .arg(lijn.FPers->FID)
                        .arg(lijn.FPers->volledigenaam(), lijn.FVak, lijn.FLLGroep.Omschrijving()));
                continue;
            }
            // Kept even when no hour fits below, because LinkNieuwe uses it to know where the new
            // hour belongs.
            lijn.FDetail = detail;
            for (int u = 0; u < detail->FUren.Count(); ++u)
                if (KoppelEerste(lijn, detail->FUren.Items(u)->FLesuren))
                    break;
        } else if (lijn.FPG) {
            // For a staff group the lesson data is found by group, pupil group and subject code;
            // the room is not compared. If a match has no hour at this moment, the search goes on
            // with the next one.
            for (TLesData* data : MultiPersoneel) {
                if (data->PersoneelGroep != lijn.FPG || data->FGroeptype != lijn.FLLGroep.FGroepType
                    || data->FGroep != lijn.FLLGroep.FItem || !data->FVak || data->FVak->FCode != lijn.FVak)
                    continue;
                if (KoppelEerste(lijn, data->FLesuren))
                    break;
            }
        } else {
            Log(S("Geen personeelslid of personeelgroep voor lijn nr %1").arg(lijn.FNr));
        }
    }
    Log(QString());
}

// Adds an hour for each line that LinkBestaande left without one, as far as its place is known.
// Lines without a detail and without a complete staff group are passed over.
void TTijdenImport::LinkNieuwe()
{
    for (int l = 0; l < rooster.Count(); ++l) {
        TRoosterLijn& lijn = *rooster.GetLijn(l);
        if (lijn.FLesuur)
            continue;
        TLesuren* uren = nullptr;
        TLokaal* lk = nullptr;
        if (lijn.FDetail) {
            if (lijn.FDetail->FUren.Count() == 0)
                continue;
            TUur* uur = nullptr;
            // Prefers the first entry that still has free hours. If all are full, the first entry
            // takes the hour, so that it is not dropped.
            for (int u = 0; u < lijn.FDetail->FUren.Count() && !uur; ++u)
                if (lijn.FDetail->FUren.Items(u)->vrijeuren() > 0)
                    uur = lijn.FDetail->FUren.Items(u);
            if (!uur)
                uur = lijn.FDetail->FUren.Items(0);
            if (!lijn.FLokaal.isEmpty()) {
                // The same room code may be in use at several institutions, so the one of this
                // entry is tried first. A code that is found nowhere leaves lk null, and the hour
                // is added without a room.
                lk = lokaal.FindISCode(uur->FISID, lijn.FLokaal);
                if (!lk)
                    lk = lokaal.FindCode(lijn.FLokaal);
            }
            uren = &uur->FLesuren;
        } else if (lijn.FPG && lijn.FLLGroep.IsIngevuld()) {
            TVak* v = vak.FindISCode(lijn.FLLGroep.FItem->FISID, lijn.FVak);
            // A subject unknown at the institution of the pupil group leaves the line without an
            // hour.
            if (!v)
                continue;
            if (!lijn.FLokaal.isEmpty())
                lk = lokaal.FindCode(lijn.FLokaal);
            TLesData* data = nullptr;
            // Here the room must match too, unlike in LinkBestaande, because the lesson data holds
            // the room itself: the same lesson in two rooms needs two entries.
            for (TLesData* d : MultiPersoneel)
                if (d->PersoneelGroep == lijn.FPG && d->FVak == v && d->FGroeptype == lijn.FLLGroep.FGroepType
                    && d->FGroep == lijn.FLLGroep.FItem && d->Flokaal == lk) {
                    data = d;
                    break;
                }
            if (!data) {
                data = Lesdata.Add(-1, lijn.FPG, nullptr, v, lijn.FLLGroep.FItem, lk);
                // Makes the new entry available to later lines of the same lesson and to the
                // preview, which walks this list.
                MultiPersoneel.push_back(data);
            }
            uren = &data->FLesuren;
        } else {
            continue;
        }
        // Koppel sets FImport on the new hour, which the preview needs to list it as an addition.
        TLesuur* nieuw = uren->Add(-1, lijn.FDag, lijn.FBegin, lijn.FEinde, lijn.FWeek, lk);
        nieuw->FAantal = AantalUren(lijn.FBegin, lijn.FEinde);
        Koppel(lijn, *nieuw);
    }
}

// Changes no data but moves the cursor of the data set it receives. It must run after both link
// steps, because it judges each hour by whether it was stored (FQUMO) and whether a line is linked
// to it (FImport).
void TTijdenImport::OverzichtWrite(TDataSet& CDSAgendaPunten)
{
    if (!LokaalNietGekend.isEmpty()) {
        Log(S("Lokalen in het import bestand die niet teruggevonden werden bij een instelling van de lesverdeling:"));
        Log(S("  ") + LokaalNietGekend.join(S(" / ")));
    }
    Log(QString());
    Log(S("Bewaren gaat het volgende doen:"));
    Log(QString());
    int verwijderd = 0;
    int nieuw = 0;
    int lokaalGewijzigd = 0;
    int ongewijzigd = 0;
    for (int i = 0; i < FouteAgendapuntenIDs->Count(); ++i) {
        // The list holds an id with its lesson data, which may be null. The point is counted as
        // removed in any case; without a matching hour the log line only lacks its description.
        const auto* data = static_cast<const TLesData*>(FouteAgendapuntenIDs->GetObject(i));
        const TLesuur* uur = data ? data->FLesuren.FindID(FouteAgendapuntenIDs->GetID(i)) : nullptr;
        Log(S("Verwijderen ") + (uur ? Omschrijving(*data, *uur) : QString()));
        ++verwijderd;
    }
    // Both marks mean an existing hour that stays, only FImport a new one, only FQUMO one to
    // remove. The description comes as a function, so it is built only for hours that are logged.
    const auto overzicht = [&](const TLesuur& uur, const std::function<QString()>& omschrijving) {
        if (uur.FQUMO && uur.FImport) {
            const TRoosterLijn* lijn = uur.FRoosterlijn;
            const QString lijnLokaal = lijn ? lijn->FLokaal : QString();
            // A line without a room differs from an hour that has one and is logged as a change to
            // "<geen lokaal>". The return means that an hour with another room and other weeks is
            // reported once, as a room change.
            if (lijnLokaal != uur.lokaalCode()) {
                Log(S("Wijziging lokaal ") + omschrijving() + S(" naar ") + Lokaal(lijnLokaal));
                ++lokaalGewijzigd;
                return;
            }
            bool aanpassen = false;
            if (CDSAgendaPunten.Locate(S("APU_ID"), QVariant(uur.FID))) {
                const int flags = CDSAgendaPunten.FieldByName(S("APU_FLAGS"))->AsInteger();
                // Two things call for an adjustment: the irregular flag of the stored point
                // differs from the mark "R" on the line, or the week type computed from the hour
                // differs from the one in the flags. A point not found in the data set counts as
                // unchanged.
                const bool regelR = lijn && lijn->FKenmerk == S("R");
                aanpassen = (((flags & cApuOnregelmatig) != 0) != regelR)
                    || uur.BerekenWeekType() != GetWeekTypeFromFlags(flags);
            }
            if (aanpassen)
                Log(S("Aanpassen onregelmatige weken ") + omschrijving());
            else
                ++ongewijzigd;
        } else if (uur.FImport) {
            Log(S("Toevoegen ") + omschrijving());
            ++nieuw;
        } else if (uur.FQUMO) {
            Log(S("Verwijderen ") + omschrijving());
            ++verwijderd;
        }
    };
    // The hours are in two places, under the details of the distribution and in MultiPersoneel, so
    // both are walked to cover lessons of one teacher and of a staff group.
    for (int d = 0; d < lesverdeling.Count(); ++d) {
        const TDetail& detail = *lesverdeling.Items(d);
        for (int u = 0; u < detail.FUren.Count(); ++u) {
            const TLesuren& uren = detail.FUren.Items(u)->FLesuren;
            for (int h = 0; h < uren.Count(); ++h)
                overzicht(*uren.Items(h), [&] { return Omschrijving(detail, *uren.Items(h)); });
        }
    }
    for (const TLesData* data : MultiPersoneel)
        for (int h = 0; h < data->FLesuren.Count(); ++h)
            overzicht(*data->FLesuren.Items(h), [&] { return Omschrijving(*data, *data->FLesuren.Items(h)); });
    Log(QString());
    Log(S("Verwijderen agendapunt    : %1").arg(verwijderd));
    Log(S("Nieuwe agendapunten       : %1").arg(nieuw));
    Log(S("Veranderingen van lokaal  : %1").arg(lokaalGewijzigd));
    Log(S("Ongewijzigde agendapunten : %1").arg(ongewijzigd));
}

} // namespace Importlesverdelingtijden
