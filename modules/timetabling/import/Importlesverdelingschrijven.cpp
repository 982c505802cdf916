// Saving a matched weekly timetable import as weekly recurring agenda
// points: new points with their lesson data and agenda items, the ends of
// the points whose lesson is gone, room changes, week-type adjustments, and
// the points users derived from points that disappear.

#include "Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <algorithm>
#include <cmath>

namespace Importlesverdelingtijden {

namespace {

// A point for the step that re-attaches derived points: of a removed point
// or of a new one.
struct TAgendaPunt
{
    // The APU_ID of the point.
    qint64 FAPUID = 0;
    // Id of the pupil group, 0 when there is none. RegelO sorts both lists on it.
    qint64 FGroep = 0;
    int FWeekdag = 0;
    // Time of day as a fraction of a day, without a date.
    TDateTime FBeginuur = 0;
    // Holds the description of the subject, not its code. Removed and new points are both filled
    // that way, which is what makes them comparable.
    QString FVakCode;
};
using TAgendaPuntList = std::vector<TAgendaPunt>;

// Compares in whole milliseconds, 86400000 to the day. The same clock time reached by different
// calculations can differ in the last bits of the double, and == would then fail.
bool ZelfdeTijd(TDateTime a, TDateTime b)
{
    return std::llround(a * 86400000.0) == std::llround(b * 86400000.0);
}

// Entries of an exception list made elsewhere that survive a point that
// becomes every-week or irregular: those that begin with "*".
QString FilterUitzonderingen(const QString& lijst)
{
    // From "a;*b;c" only "*b" is left. Empty entries are dropped, and without a starred entry the
    // result is empty.
    QStringList blijven;
    for (const QString& entry : lijst.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (entry.startsWith(QLatin1Char('*')))
            blijven << entry;
    return blijven.join(QLatin1Char(';'));
}

// One lesson hour with where it hangs: a distribution hour (detail and
// line) or an hour of staff-group lesson data.
struct THuidigUur
{
    // For a faulty point Uur and Data may both be null, which is why Fout tests the pointers
    // before use. RegelH and RegelN do need Uur, and RegelN needs Detail and Lijn when Data is
    // null.
    TLesuur* Uur = nullptr;
    TDetail* Detail = nullptr;
    TUur* Lijn = nullptr;
    TLesData* Data = nullptr;
};

// Does the writing for one call of WriteTijden. It keeps references to the run and the four
// datasets, so these must outlive it, and Schrijf is the entry point that sets up the shared state
// the rule methods use.
class TSchrijver
{
public:
    TSchrijver(TTijdenImport& run, TQumoClientDataSet& punten, TQumoClientDataSet& items,
               TQumoClientDataSet& aanPunt, TQumoClientDataSet& lesdata, const QDate& vanaf, const QDate& tot)
        : FRun(run), FPunten(punten), FItems(items), FAanPunt(aanPunt), FLesdata(lesdata), FVanaf(vanaf), FTot(tot),
          FVanafDT(Sysutils::QDateToDateTime(vanaf))
    {
    }

    void Schrijf();

private:
    void BewaarPersoneelGroepen();
    void MaakUitzonderingen();
    void RegelF(int& flags, QString& uitzonderingen, const TLesuur& uur) const;
    bool RegelE(qint64 apuID, const THuidigUur& h, bool* verwijderd = nullptr);
    qint64 RegelN(const THuidigUur& h, bool lokaalWijziging, qint64* groepFK, QString* vakTekst);
    void RegelI(qint64 apuID, const THuidigUur& h, TLokaal* lokaalVoorItem);
    void RegelM(qint64 oudID, qint64 nieuwID);
    void RegelW(qint64 oudID);
    void RegelH(const THuidigUur& h);
    void RegelO();
    void VerplaatsData(const TLesuur& uur);
    QString Fout(const QString& prefix, const THuidigUur& h, const QString& tekst) const;
    qint64 BewaarLesdata(TLesData* gevonden, const THuidigUur& h, TVak* vak, TLokaal* lokaal, qint64* groepFK,
                         QString* vakTekst);

    TTijdenImport& FRun;
    TQumoClientDataSet& FPunten;
    TQumoClientDataSet& FItems;
    TQumoClientDataSet& FAanPunt;
    TQumoClientDataSet& FLesdata;
    QDate FVanaf;
    QDate FTot;
    // Midnight at the start of the import date, the border RegelE compares with.
    TDateTime FVanafDT;
    // The last second before the import date, which becomes the end of points that stop. Set in
    // Schrijf before the first RegelE.
    TDateTime FEindmoment = 0;
    QString FRecurring;
    // Exception texts per weekday, 1 for Monday to 7 for Sunday, for points of A weeks and of B
    // weeks. Index 0 stays empty and serves a day outside that range.
    QString FTekstA[8];
    QString FTekstB[8];
    // RegelH fills both lists while it walks the lesson hours; RegelO matches them afterwards.
    TAgendaPuntList FVerwijderd;
    TAgendaPuntList FNieuw;
};

QString TSchrijver::Fout(const QString& prefix, const THuidigUur& h, const QString& tekst) const
{
    QString wie;
    QString vakCode;
    QString ll;
    // Stays -1 in the message when the hour does not hang on a distribution line.
    qint64 ltd = -1;
    if (h.Detail) {
        wie = h.Detail->FPS ? h.Detail->FPS->volledigenaam() : QString();
        vakCode = h.Detail->FVak;
        ll = h.Detail->FLLgroep.Omschrijving();
        ltd = h.Lijn ? h.Lijn->FLTDID : -1;
    } else if (h.Data) {
        if (h.Data->Personeel)
            wie = h.Data->Personeel->volledigenaam();
        else if (h.Data->PersoneelGroep)
            wie = h.Data->PersoneelGroep->FOmschrijving;
        vakCode = h.Data->FVak ? h.Data->FVak->FCode : QString();
        ll = h.Data->FGroep ? h.Data->FGroep->GetOmschrijving() : QString();
    }
    return prefix
        + S(" PS %1, Vak %2, LL %3, LTD %4, dag %5, %6-%7:\r\n%8")
              .arg(wie, vakCode, ll)
              .arg(ltd)
              .arg(h.Uur ? h.Uur->FDag : 0)
              .arg(h.Uur ? Sysutils::TimeToStr(h.Uur->FBegin) : QString(),
                   h.Uur ? Sysutils::TimeToStr(h.Uur->FEind) : QString(), tekst);
}

// Stores the staff groups that have no id yet. It has to run before the points are written,
// because BewaarLesdata puts the id of the group in the lesson data.
void TSchrijver::BewaarPersoneelGroepen()
{
    TQumoClientDataSet* pgr = FRun.FCDSPGR;
    TQumoClientDataSet* pgd = FRun.FCDSPGD;
    // Without both datasets the step is left out as a whole, since a group and its members are
    // stored together.
    if (!pgr || !pgd)
        return;
    if (pgr->IDField().isEmpty())
        pgr->SetIDField(S("PGR_ID"));
    if (pgd->IDField().isEmpty())
        pgd->SetIDField(S("PGD_ID"));
    pgr->Close();
    pgr->ParamByName(S("PS_ID"))->SetAsInteger(-1);
    pgr->ParamByName(S("PGR_ID"))->SetAsInteger(-1);
    pgr->Open();
    pgd->Close();
    pgd->ParamByName(S("PS_ID"))->SetAsInteger(-1);
    pgd->ParamByName(S("PGR_ID"))->SetAsInteger(-1);
    pgd->Open();
    for (int i = 0; i < FRun.PersGroepen.Count(); ++i) {
        TPersoneelGroep* groep = FRun.PersGroepen.GetGroep(i);
        // -1 marks a group that is not stored yet. Stored groups and groups without members are
        // passed over.
        if (groep->FID != -1 || groep->Count() == 0)
            continue;
        try {
            pgr->Append();
            pgr->FieldByName(S("PGR_OMSCHRIJVING"))->SetAsString(groep->FOmschrijving);
            pgr->Post();
            // The id can be read after Post and is needed at once, because the member rows refer
            // to it.
            groep->FID = pgr->FieldByName(S("PGR_ID"))->AsLargeInt();
            for (int m = 0; m < groep->Count(); ++m) {
                pgd->Append();
                pgd->FieldByName(S("PGD_PERSONEELGROEP_FK"))->SetAsLargeInt(groep->FID);
                pgd->FieldByName(S("PGD_PERSONEEL_FK"))->SetAsLargeInt(groep->GetPers(m)->FID);
                pgd->Post();
            }
        } catch (const Exception& e) {
            FRun.Log(S("Fout bij bewaren personeelgroep %1: %2").arg(groep->FOmschrijving, e.Message()));
            // A failure is logged and the loop goes on with the next group. Both datasets must
            // leave the edit state first, or the next Append would start in the middle of a broken
            // record.
            if (pgr->State() != TDataSetState::dsBrowse)
                pgr->Cancel();
            if (pgd->State() != TDataSetState::dsBrowse)
                pgd->Cancel();
        }
    }
    pgr->Close();
    pgd->Close();
}

// Builds per weekday the list of dates on which a lesson of A weeks, or of B weeks, does not take
// place. The texts are appended to, so a second call would list each date twice.
void TSchrijver::MaakUitzonderingen()
{
    // 1 September starting the import date's school year (as the school
    // core's checks count it; this library links no school code).
    const QDate start(FVanaf.month() >= 9 ? FVanaf.year() : FVanaf.year() - 1, 9, 1);
    const QDate einde = start.addYears(1);
    // Week 0 is the week that holds 1 September and may begin in August: if the first is a
    // Thursday, day 4, the Monday is 1 - 4 = -3 days away.
    const QDate maandag0 = start.addDays(1 - start.dayOfWeek());
    // Bit w of the mask tells whether week w belongs to the type. With mask 5, weeks 0 and 2
    // belong and week 1 does not, since (5 >> 1) & 1 is 0. Weeks past 63 count as belonging, which
    // also avoids a shift beyond the width of the number.
    const auto bit = [](qint64 masker, int week) { return week > 63 || ((quint64(masker) >> week) & 1U) != 0; };
    // The "@" holds the place of the start time, which differs per lesson hour; RegelF fills it
    // in.
    const auto voegToe = [](QString& tekst, const QDate& dag) {
        if (!tekst.isEmpty())
            tekst += QLatin1Char(';');
        tekst += dag.toString(S("yyyyMMdd")) + QLatin1Char('@');
    };
    for (int w = 0;; ++w) {
        const QDate maandag = maandag0.addDays(7 * w);
        if (maandag >= einde)
            break;
        // Leaves out the weeks that lie wholly before the import date. w still counts them, so it
        // stays in step with the bits of the masks.
        if (maandag.addDays(7) <= FVanaf)
            continue;
        const bool a = bit(FRun.FWekenA, w);
        const bool b = bit(FRun.FWekenB, w);
        for (int d = 0; d < 7; ++d) {
            const QDate dag = maandag.addDays(d);
            // The first and last week can stick out of the period, so each day is tested as well.
            // The end, 1 September of the next year, is not included.
            if (dag < FVanaf || dag >= einde)
                continue;
            if (!a)
                voegToe(FTekstA[dag.dayOfWeek()], dag);
            if (!b)
                voegToe(FTekstB[dag.dayOfWeek()], dag);
        }
    }
}

// Sets week type and irregularity in flags and adapts the exception list to match. RegelN calls it
// for a new point and RegelH for an existing one, which is why the three flags are cleared first
// and other flags are left alone.
void TSchrijver::RegelF(int& flags, QString& uitzonderingen, const TLesuur& uur) const
{
    flags &= ~(cApuABWeken | cApuBWeken | cApuOnregelmatig);
    const int dag = uur.FDag >= 1 && uur.FDag <= 7 ? uur.FDag : 0;
    // In this format "nn" stands for the minutes, as "mm" is the month. Half past eight gives
    // "T083000".
    const QString tijd = S("T") + Sysutils::FormatDateTime(S("hhnnss"), uur.FBegin);
    // The mark "R" goes before the week type: such a point becomes irregular even if its hour
    // belongs to A or B weeks.
    if (uur.FRoosterlijn && uur.FRoosterlijn->FKenmerk == S("R")) {
        uitzonderingen = FilterUitzonderingen(uitzonderingen);
        flags |= cApuOnregelmatig;
    } else if (uur.FWeek == TWeektype::weekA) {
        // Replaces the old list completely, starred entries included. The copy matters: replace()
        // changes the string it is called on, and the stored text must keep its "@" for the next
        // hours.
        uitzonderingen = QString(FTekstA[dag]).replace(QLatin1Char('@'), tijd);
        flags |= cApuABWeken;
    } else if (uur.FWeek == TWeektype::weekB) {
        uitzonderingen = QString(FTekstB[dag]).replace(QLatin1Char('@'), tijd);
        // A B point carries both flags, an A point only cApuABWeken, so the first flag alone does
        // not tell the two apart.
        flags |= cApuABWeken | cApuBWeken;
    } else {
        uitzonderingen = FilterUitzonderingen(uitzonderingen);
    }
}

// Ends the point at the import date. Returns whether the point was found, so true also when
// changing it failed and was logged; verwijderd tells that the record itself was deleted.
bool TSchrijver::RegelE(qint64 apuID, const THuidigUur& h, bool* verwijderd)
{
    if (verwijderd)
        *verwijderd = false;
    if (!FPunten.Locate(S("APU_ID"), QVariant(apuID)))
        return false;
    try {
        TField* van = FPunten.FieldByName(S("APU_GELDIGVAN"));
        TField* tot = FPunten.FieldByName(S("APU_GELDIGTOT"));
        // A point that starts on or after the import date has no past to keep and is deleted. An
        // earlier start, or none, means that the point stays and gets an end date.
        if (!van->IsNull() && !(van->AsDateTime() < FVanafDT)) {
            FPunten.Delete();
            if (verwijderd)
                *verwijderd = true;
        } else if (!tot->IsNull() && tot->AsDateTime() < FVanafDT) {
            // ended earlier
        } else {
            FPunten.Edit();
            tot->SetAsDateTime(FEindmoment);
            FPunten.Post();
        }
    } catch (const Exception& e) {
        FRun.Log(Fout(S("Fout bij aanpassen einddatum van"), h, e.Message()));
        if (FPunten.State() != TDataSetState::dsBrowse)
            FPunten.Cancel();
        // Cancel drops the record being edited; this drops changes still waiting in the dataset,
        // so that the failed one does not go along with a later point.
        FPunten.CancelUpdates();
    }
    return true;
}

// Adds a lesson data record and returns its id. The content comes from gevonden, else from the
// staff-group data of the hour, else from the distribution detail; the room is the one passed in,
// not that of the source.
qint64 TSchrijver::BewaarLesdata(TLesData* gevonden, const THuidigUur& h, TVak* vak, TLokaal* lokaal,
                                 qint64* groepFK, QString* vakTekst)
{
    TPersoneel* ps = nullptr;
    TPersoneelGroep* pg = nullptr;
    TCodeItem* groep = nullptr;
    int groepType = 0;
    TLesData* bron = gevonden ? gevonden : h.Data;
    if (bron) {
        ps = bron->Personeel;
        pg = bron->PersoneelGroep;
        groep = bron->FGroep;
        groepType = bron->FGroeptype;
        if (!vak)
            vak = bron->FVak;
    } else if (h.Detail) {
        ps = h.Detail->FPS;
        groep = h.Detail->FLLgroep.FItem;
        groepType = h.Detail->FLLgroep.FGroepType;
    }
    FLesdata.Append();
    FLesdata.FieldByName(S("ALD_FLAGS"))->SetAsInteger(0);
    // Written only if the dataset has this column and nothing has filled it at Append.
    if (FLesdata.FindField(S("ALD_LESVERDELING_FK")) && FLesdata.FieldByName(S("ALD_LESVERDELING_FK"))->IsNull())
        FLesdata.FieldByName(S("ALD_LESVERDELING_FK"))->SetAsInteger(FRun.FLTID);
    if (groep) {
        FLesdata.FieldByName(S("ALD_GROEP"))->SetAsString(groep->GetOmschrijving());
        FLesdata.FieldByName(S("ALD_GROEP_FK"))->SetAsLargeInt(groep->FID);
    }
    // Stored one higher than the type in memory, so type 0 becomes 1.
    FLesdata.FieldByName(S("ALD_GROEPTYPE"))->SetAsInteger(groepType + 1);
    if (pg) {
        FLesdata.FieldByName(S("ALD_PERSONEEL"))->SetAsString(pg->FOmschrijving);
        // 1 means that the key refers to a staff group, 0 to a single person; a group goes first
        // when both are known.
        FLesdata.FieldByName(S("ALD_PERSONEELTYPE"))->SetAsInteger(1);
        FLesdata.FieldByName(S("ALD_PERSONEEL_FK"))->SetAsLargeInt(pg->FID);
    } else if (ps) {
        FLesdata.FieldByName(S("ALD_PERSONEEL"))->SetAsString(ps->FVoornaam + QLatin1Char(' ') + ps->FNaam);
        FLesdata.FieldByName(S("ALD_PERSONEELTYPE"))->SetAsInteger(0);
        FLesdata.FieldByName(S("ALD_PERSONEEL_FK"))->SetAsLargeInt(ps->FID);
    }
    if (vak) {
        FLesdata.FieldByName(S("ALD_VAK_FK"))->SetAsLargeInt(vak->FID);
        FLesdata.FieldByName(S("ALD_VAK"))->SetAsString(vak->FOMschrijving);
    }
    if (lokaal) {
        FLesdata.FieldByName(S("ALD_LOKAAL"))->SetAsString(lokaal->FCode + QLatin1Char(' ') + lokaal->FOmschrijving);
        FLesdata.FieldByName(S("ALD_LOKAAL_FK"))->SetAsLargeInt(lokaal->FID);
    }
    FLesdata.Post();
    // Read after Post, when the record has its id.
    const qint64 aldID = FLesdata.FieldByName(S("ALD_ID"))->AsLargeInt();
    *groepFK = groep ? groep->FID : 0;
    *vakTekst = vak ? vak->FOMschrijving : QString();
    // Stored once: the following points for the same lesson use this record.
    if (gevonden && gevonden->FID <= 0 && gevonden->Flokaal == lokaal)
        gevonden->FID = aldID;
    else if (groep && (ps || pg))
        FRun.Lesdata.Add(aldID, pg, pg ? nullptr : ps, vak, groep, lokaal);
    return aldID;
}

// Makes the point for one lesson hour, with lesson data and agenda items, and returns its id, or 0
// when an exception was caught. groepFK and vakTekst give the caller what RegelO matches on.
qint64 TSchrijver::RegelN(const THuidigUur& h, bool lokaalWijziging, qint64* groepFK, QString* vakTekst)
{
    TLesuur& uur = *h.Uur;
    try {
        int flags = cApuImport;
        QString uitzonderingen;
        RegelF(flags, uitzonderingen, uur);
        if (h.Lijn && h.Lijn->FVervanging)
            flags |= cApuVervanging;
        // The first date on or after the import date that falls on the lesson day, not the import
        // date itself.
        const QDate d = TTijdenImport::GeefStartDatumAgendaPunt(FVanaf, uur.FDag);
        const TDateTime dag = Sysutils::QDateToDateTime(d);
        // Stays null for a line without a room and for a code that is not found; the point is then
        // written without a room.
        TLokaal* r = nullptr;
        if (uur.FRoosterlijn && !uur.FRoosterlijn->FLokaal.isEmpty())
            r = FRun.lokaal.FindCode(uur.FRoosterlijn->FLokaal);

        FPunten.Append();
        FPunten.FieldByName(S("APU_RECURRING"))->SetAsString(FRecurring);
        FPunten.FieldByName(S("APU_RECURRINGEXCEPTIONS"))->SetAsString(uitzonderingen);
        FPunten.FieldByName(S("APU_TOT"))->SetAsDateTime(dag + uur.FEind);
        FPunten.FieldByName(S("APU_VAN"))->SetAsDateTime(dag + uur.FBegin);
        FPunten.FieldByName(S("APU_GELDIGVAN"))->SetAsDateTime(dag + uur.FBegin);
        FPunten.FieldByName(S("APU_GELDIGTOT"))->SetAsDate(FTot);
        FPunten.FieldByName(S("APU_AGENDA_FK"))->SetAsLargeInt(FRun.FLTAgendaFK);
        FPunten.FieldByName(S("APU_FLAGS"))->SetAsInteger(flags);

        TVak* vak = nullptr;
        TLesData* data = nullptr;
        qint64 vakID = 0;
        if (h.Data) {
            vak = h.Data->FVak;
            vakID = vak ? vak->FID : 0;
            data = h.Data;
            // The known lesson data belongs to the old room, so data for the new room is sought.
            // If there is none, data becomes null and BewaarLesdata takes the rest from h.Data.
            if (r && r != h.Data->Flokaal)
                data = FRun.Lesdata.FindLesdata(h.Data->PersoneelGroep, nullptr, vak, h.Data->FGroep, r);
            // Staff-group lessons do not hang on a distribution line, so there is no source to
            // refer to.
            FPunten.FieldByName(S("APU_BRON_FK"))->Clear();
        } else {
            FPunten.FieldByName(S("APU_BRON_FK"))->SetAsLargeInt(h.Lijn->FLTDID);
            vakID = h.Lijn->FVak;
            vak = FRun.vak.FindID(vakID);
            data = FRun.Lesdata.FindLesdata(nullptr, h.Detail->FPS, vak, h.Detail->FLLgroep.FItem, r);
        }
        if (vak)
            FPunten.FieldByName(S("APU_TITEL"))->SetAsString(vak->FOMschrijving);
        else
            FRun.Log(S("vak Id %1 niet gevonden in lijst").arg(vakID));

        qint64 aldID = 0;
        // An id above 0 means that the lesson data is stored and can be shared by this point.
        // Otherwise it is stored first, because the point needs its id before Post.
        if (data && data->FID > 0) {
            aldID = data->FID;
            *groepFK = data->FGroep ? data->FGroep->FID : 0;
            *vakTekst = data->FVak ? data->FVak->FOMschrijving : QString();
        } else {
            aldID = BewaarLesdata(data, h, h.Data ? vak : FRun.vak.FindID(vakID), r, groepFK, vakTekst);
        }
        FPunten.FieldByName(S("APU_AGENDALESDATA_FK"))->SetAsLargeInt(aldID);
        FPunten.Post();
        // The agenda items refer to this id, so they can be made only after the Post of the point.
        const qint64 apuID = FPunten.FieldByName(S("APU_ID"))->AsLargeInt();
        // The room whose agenda shows the point: for a lesson that changed
        // room the new one.
        TLokaal* itemLokaal = lokaalWijziging ? r : (h.Data ? h.Data->Flokaal : uur.FLokaal);
        RegelI(apuID, h, itemLokaal);
        return apuID;
    } catch (const Exception& e) {
        FRun.Log(Fout(S("Fout bij toevoegen van"), h, e.Message()));
        if (FPunten.State() != TDataSetState::dsBrowse)
            FPunten.Cancel();
        FPunten.CancelUpdates();
        if (FLesdata.State() != TDataSetState::dsBrowse)
            FLesdata.Cancel();
        return 0;
    }
}

// Puts the point in the agendas of the teacher or the members of the staff group, of the room and
// of the pupils. The agendas are gathered first and then written as one batch.
void TSchrijver::RegelI(qint64 apuID, const THuidigUur& h, TLokaal* lokaalVoorItem)
{
    QList<qint64> agendas;
    const auto groepAgendas = [&](TCodeItem* groep) {
        if (!groep)
            return;
        // A lesson group is made up of other items, so the point goes into the agenda of each part
        // and not into one of the group itself.
        if (auto* lg = dynamic_cast<TLesGroep*>(groep)) {
            for (TCodeItem* deel : lg->LeerlingObjecten)
                if (deel)
                    agendas << deel->FAgendaFK;
        } else {
            agendas << groep->FAgendaFK;
        }
    };
    if (h.Detail) {
        if (h.Detail->FPS)
            agendas << h.Detail->FPS->FAgendaFK;
        if (lokaalVoorItem)
            agendas << lokaalVoorItem->FAgendaFK;
        groepAgendas(h.Detail->FLLgroep.FItem);
    } else if (h.Data) {
        if (h.Data->Personeel)
            agendas << h.Data->Personeel->FAgendaFK;
        else if (h.Data->PersoneelGroep)
            for (TPersoneel* ps : h.Data->PersoneelGroep->FList)
                agendas << ps->FAgendaFK;
        if (lokaalVoorItem)
            agendas << lokaalVoorItem->FAgendaFK;
        groepAgendas(h.Data->FGroep);
    }
    FItems.Close();
    FItems.ParamByName(S("APU_ID"))->SetAsLargeInt(apuID);
    FItems.Open();
    for (qint64 agenda : std::as_const(agendas)) {
        // An id of 0 or lower is no agenda, so no item is made for it.
        if (agenda <= 0)
            continue;
        FItems.Append();
        FItems.FieldByName(S("AIT_AGENDA_FK"))->SetAsLargeInt(agenda);
        FItems.FieldByName(S("AIT_RECHTEN"))->SetAsInteger(-1);
        FItems.FieldByName(S("AIT_AGENDAPUNT_FK"))->SetAsLargeInt(apuID);
        FItems.Post();
    }
    // FItems does not commit by itself, as set in Schrijf; without this call the items would be
    // lost at Close.
    FItems.ApplyUpdates(0);
    FItems.Close();
}

// Hangs the points derived from oudID on nieuwID, so that they stay linked to the lesson that
// takes its place. A row that fails is logged and cancelled, and the others go on.
void TSchrijver::RegelM(qint64 oudID, qint64 nieuwID)
{
    FAanPunt.Close();
    FAanPunt.ParamByName(S("APU_ID"))->SetAsLargeInt(oudID);
    FAanPunt.ParamByName(S("vanaf"))->SetValue(FVanaf);
    FAanPunt.Open();
    for (FAanPunt.First(); !FAanPunt.Eof(); FAanPunt.Next()) {
        try {
            FAanPunt.Edit();
            FAanPunt.FieldByName(S("APU_ORIGINEELPUNT_FK"))->SetAsLargeInt(nieuwID);
            FAanPunt.Post();
        } catch (const Exception& e) {
            FRun.Log(S("Fout bij verplaatsen wees ID %1: %2")
                         .arg(FAanPunt.FieldByName(S("APU_ID"))->AsLargeInt())
                         .arg(e.Message()));
            FAanPunt.Cancel();
        }
    }
    FAanPunt.ApplyUpdates(0);
    FAanPunt.Close();
}

// The counterpart of RegelM when no new point fits: the derived points are kept, marked as orphans
// and lose their link to the original.
void TSchrijver::RegelW(qint64 oudID)
{
    FAanPunt.Close();
    FAanPunt.ParamByName(S("APU_ID"))->SetAsLargeInt(oudID);
    FAanPunt.ParamByName(S("vanaf"))->SetValue(FVanaf);
    FAanPunt.Open();
    for (FAanPunt.First(); !FAanPunt.Eof(); FAanPunt.Next()) {
        try {
            FAanPunt.Edit();
            TField* flags = FAanPunt.FieldByName(S("APU_FLAGS"));
            // Added with | so that the other flags of the point are kept.
            flags->SetAsInteger(flags->AsInteger() | cApuWees);
            FAanPunt.FieldByName(S("APU_ORIGINEELPUNT_FK"))->Clear();
            FAanPunt.Post();
        } catch (const Exception& e) {
            FRun.Log(S("Fout bij aanduiden wees ID %1: %2")
                         .arg(FAanPunt.FieldByName(S("APU_ID"))->AsLargeInt())
                         .arg(e.Message()));
            FAanPunt.Cancel();
        }
    }
    FAanPunt.ApplyUpdates(0);
    FAanPunt.Close();
}

// Moves the point to the first lesson day on or after the import date. FPunten must be on the
// right record and in edit state; the caller does Edit and Post.
void TSchrijver::VerplaatsData(const TLesuur& uur)
{
    const TDateTime dag = Sysutils::QDateToDateTime(TTijdenImport::GeefStartDatumAgendaPunt(FVanaf, uur.FDag));
    FPunten.FieldByName(S("APU_TOT"))->SetAsDateTime(dag + uur.FEind);
    FPunten.FieldByName(S("APU_GELDIGVAN"))->SetAsDateTime(dag + uur.FBegin);
    FPunten.FieldByName(S("APU_VAN"))->SetAsDateTime(dag + uur.FBegin);
}

// Decides per lesson hour from two marks. In both FQUMO and FImport: adjust the point; only in
// FImport: make a new one; only in FQUMO: end it. An hour with neither mark is left alone.
void TSchrijver::RegelH(const THuidigUur& h)
{
    TLesuur& uur = *h.Uur;
    const TRoosterLijn* lijn = uur.FRoosterlijn;
    // True for a point that starts after the import date and therefore can be brought forward. It
    // reads the current record, so Locate comes first.
    const auto naVanaf = [&] {
        TField* van = FPunten.FieldByName(S("APU_GELDIGVAN"));
        return !van->IsNull() && Sysutils::DateTimeToQDate(van->AsDateTime()) > FVanaf;
    };
    if (uur.FQUMO && uur.FImport) {
        // A changed room means a new point from the import date on, while the old one keeps its
        // room for the past. The derived points move straight to the new point, so neither goes
        // into the lists of RegelO.
        if ((lijn ? lijn->FLokaal : QString()) != uur.lokaalCode()) {
            RegelE(uur.FID, h);
            qint64 groepFK = 0;
            QString vakTekst;
            if (const qint64 nieuw = RegelN(h, true, &groepFK, &vakTekst))
                RegelM(uur.FID, nieuw);
            return;
        }
        // Besides testing that the point exists, this puts FPunten on the record that the steps
        // below read and edit.
        if (!FPunten.Locate(S("APU_ID"), QVariant(uur.FID)))
            return;
        const bool regelR = lijn && lijn->FKenmerk == S("R");
        // Changed before each step, so that the message of a caught exception names the step that
        // failed.
        QString prefix = S("Fout bij aanpassen begindatum of \"uitzonderingen mogelijk\" van");
        try {
            const int flags = FPunten.FieldByName(S("APU_FLAGS"))->AsInteger();
            // Reads the current flags and exceptions from the record and writes back what RegelF
            // makes of them. The dataset must be in edit state.
            const auto pasFAan = [&] {
                int nieuweFlags = FPunten.FieldByName(S("APU_FLAGS"))->AsInteger();
                QString uitz = FPunten.FieldByName(S("APU_RECURRINGEXCEPTIONS"))->AsString();
                RegelF(nieuweFlags, uitz, uur);
                FPunten.FieldByName(S("APU_FLAGS"))->SetAsInteger(nieuweFlags);
                FPunten.FieldByName(S("APU_RECURRINGEXCEPTIONS"))->SetAsString(uitz);
            };
            // Goes before the week type, because the mark "R" overrides that in RegelF as well.
            if (((flags & cApuOnregelmatig) != 0) != regelR) {
                FPunten.Edit();
                if (naVanaf())
                    VerplaatsData(uur);
                pasFAan();
                FPunten.Post();
            } else if (uur.BerekenWeekType() != GetWeekTypeFromFlags(flags)) {
                prefix = S("Fout bij aanpassen begindatum van");
                FPunten.Edit();
                if (naVanaf())
                    VerplaatsData(uur);
                if (GetWeekTypeFromFlags(flags) != uur.FWeek)
                    pasFAan();
                FPunten.Post();
            }
            prefix = S("Fout bij aanpassen begindatum van");
            // Also reached after the branches above. A point that was already moved may still
            // start after the import date, for instance on the Monday after a Wednesday; it then
            // gets the same values again.
            if (naVanaf()) {
                FPunten.Edit();
                VerplaatsData(uur);
                FPunten.Post();
            }
        } catch (const Exception& e) {
            FRun.Log(Fout(prefix, h, e.Message()));
            if (FPunten.State() != TDataSetState::dsBrowse)
                FPunten.Cancel();
            FPunten.CancelUpdates();
        }
        return;
    }
    if (uur.FImport) {
        TAgendaPunt punt;
        // Only a point that was really made, with an id other than 0, can take over derived points
        // in RegelO.
        if (const qint64 nieuw = RegelN(h, false, &punt.FGroep, &punt.FVakCode)) {
            punt.FAPUID = nieuw;
            punt.FWeekdag = uur.FDag;
            punt.FBeginuur = uur.FBegin;
            FNieuw.push_back(punt);
        }
        return;
    }
    if (uur.FQUMO) {
        TAgendaPunt punt;
        punt.FAPUID = uur.FID;
        punt.FWeekdag = uur.FDag;
        punt.FBeginuur = uur.FBegin;
        // Group and subject are looked up before RegelE, because that may delete the record they
        // are read from.
        if (FPunten.Locate(S("APU_ID"), QVariant(uur.FID)))
            if (TLesData* data = FRun.Lesdata.FindID(FPunten.FieldByName(S("APU_AGENDALESDATA_FK"))->AsLargeInt())) {
                punt.FGroep = data->FGroep ? data->FGroep->FID : 0;
                punt.FVakCode = data->FVak ? data->FVak->FOMschrijving : QString();
            }
        bool verwijderd = false;
        if (RegelE(uur.FID, h, &verwijderd)) {
            // Without group and subject a deleted point can match only a new point that has
            // neither, so as a rule its derived points become orphans in RegelO.
            if (verwijderd) {
                punt.FGroep = 0;
                punt.FVakCode.clear();
            }
            FVerwijderd.push_back(punt);
        }
    }
}

// Seeks for each point that is gone a new point with the same group, weekday, start time and
// subject. Sorting on the group lets both lists be walked side by side instead of comparing every
// pair.
void TSchrijver::RegelO()
{
    if (FVerwijderd.empty() || FNieuw.empty())
        return;
    const auto opGroep = [](const TAgendaPunt& a, const TAgendaPunt& b) { return a.FGroep < b.FGroep; };
    std::stable_sort(FVerwijderd.begin(), FVerwijderd.end(), opGroep);
    std::stable_sort(FNieuw.begin(), FNieuw.end(), opGroep);
    size_t start = 0;
    for (const TAgendaPunt& weg : FVerwijderd) {
        // start only moves forward and stops at the first new point of the group. With removed
        // groups 5, 5, 9 and new groups 3, 5, 5, 9 it is 1 for both fives and 3 for the nine.
        while (start < FNieuw.size() && FNieuw[start].FGroep < weg.FGroep)
            ++start;
        const TAgendaPunt* gevonden = nullptr;
        // Searches with its own index, so the next removed point of the same group sees all new
        // points of that group again. Of several that fit, the first one added wins, because the
        // sort is stable.
        for (size_t i = start; i < FNieuw.size() && FNieuw[i].FGroep == weg.FGroep; ++i)
            if (FNieuw[i].FWeekdag == weg.FWeekdag && ZelfdeTijd(FNieuw[i].FBeginuur, weg.FBeginuur)
                && FNieuw[i].FVakCode == weg.FVakCode) {
                gevonden = &FNieuw[i];
                break;
            }
        if (gevonden)
            RegelM(weg.FAPUID, gevonden->FAPUID);
        else
            RegelW(weg.FAPUID);
    }
}

// Runs the whole save in a fixed order: staff groups, settings and shared texts, faulty points,
// the lesson hours, and at the end the derived points.
void TSchrijver::Schrijf()
{
    BewaarPersoneelGroepen();
    FEindmoment = Sysutils::QDateToDateTime(FVanaf.addDays(-1)) + Sysutils::EncodeTime(23, 59, 59, 0);
    // Locate must be able to find each point by its id, and a filter left on the dataset would
    // hide some.
    FPunten.SetFiltered(false);
    FPunten.SetFilter(QString());
    FPunten.SetAutoCommit(true);
    FLesdata.SetAutoCommit(true);
    // Items and derived points are saved in batches, through the ApplyUpdates calls in RegelI,
    // RegelM and RegelW.
    FItems.SetAutoCommit(false);
    FAanPunt.SetAutoCommit(false);
    if (FPunten.IDField().isEmpty())
        FPunten.SetIDField(S("APU_ID"));
    if (FLesdata.IDField().isEmpty())
        FLesdata.SetIDField(S("ALD_ID"));
    if (FItems.IDField().isEmpty())
        FItems.SetIDField(S("AIT_ID"));
    MaakUitzonderingen();
    // The same rule text goes into each new point, so it is made once, before the first RegelN.
    FRecurring = S("FREQ=WEEKLY;UNTIL=") + FTot.toString(S("yyyyMMdd")) + QLatin1Char(';');

    for (int i = 0; i < FRun.FouteAgendapuntenIDs->Count(); ++i) {
        THuidigUur h;
        h.Data = static_cast<TLesData*>(FRun.FouteAgendapuntenIDs->GetObject(i));
        // The hour serves only to fill in the message if ending the point fails; RegelE works with
        // the id and also does its work without it.
        h.Uur = h.Data ? h.Data->FLesuren.FindID(FRun.FouteAgendapuntenIDs->GetID(i)) : nullptr;
        RegelE(FRun.FouteAgendapuntenIDs->GetID(i), h);
    }
    for (int d = 0; d < FRun.lesverdeling.Count(); ++d) {
        TDetail* detail = FRun.lesverdeling.Items(d);
        for (int u = 0; u < detail->FUren.Count(); ++u) {
            TUur* lijn = detail->FUren.Items(u);
            for (int h = 0; h < lijn->FLesuren.Count(); ++h)
                RegelH({lijn->FLesuren.Items(h), detail, lijn, nullptr});
        }
    }
    // The staff-group lessons are not below the distribution lines and need a pass of their own,
    // with Data filled instead of Detail and Lijn.
    for (size_t m = 0; m < FRun.MultiPersoneel.size(); ++m) {
        TLesData* data = FRun.MultiPersoneel[m];
        for (int h = 0; h < data->FLesuren.Count(); ++h)
            RegelH({data->FLesuren.Items(h), nullptr, nullptr, data});
    }
    // Comes last, because a point that is gone may match a new one made anywhere in the two
    // passes.
    RegelO();
}

} // namespace

QDate TTijdenImport::GeefStartDatumAgendaPunt(const QDate& vanafdatum, int lesdag)
{
    // In C++ the remainder of a negative number is negative, hence + 7 and a second % 7. From a
    // Thursday (4) to a Monday (1): -3 becomes 4 days later; the same weekday gives 0, the date
    // itself.
    return vanafdatum.addDays(((lesdag - vanafdatum.dayOfWeek()) % 7 + 7) % 7);
}

void TTijdenImport::WriteTijden(TQumoClientDataSet& CDSagendaPunten, TQumoClientDataSet& CDSItems,
                                TQumoClientDataSet& CDSPuntenAanPunt, TQumoClientDataSet& CDSLesdata,
                                const QDate& vanafDatum, const QDate& TotDatum)
{
    // A fresh writer for each call, so that exception texts and lists of an earlier save cannot
    // leak into this one.
    TSchrijver(*this, CDSagendaPunten, CDSItems, CDSPuntenAanPunt, CDSLesdata, vanafDatum, TotDatum).Schrijf();
}

} // namespace Importlesverdelingtijden
