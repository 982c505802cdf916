/*
 * Merges two pupil records: what is kept of the source pupil moves to the target pupil, what the
 * caller drops is deleted, and the source record goes last. The job data names both pupils and
 * gives lists of signed ids that say which addresses, enrolments, career lines, OSP and VWO
 * enrolments are kept or dropped. Execute checks the action and the delete right, then TRemap
 * validates the lists and walks through its steps in a fixed order. Preview and execution share
 * that walk and its refusals; a preview skips the writes to the pupil data. Either way the log
 * lines end up in one job row.
 */
#include "jobs/Remapleerlingjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using Remapleerlingjobs::JobRemapLeerling;

// The tables whose rows belong to a pupil and follow him to the record that
// is kept; the enrolments, addresses and eID cards are handled on their own.
const char* const cLeerlingTabellen[][2] = {
    {"DISCIMUSID", "ID_LEERLING_FK"},         {"LEERLINGKENMERK", "LLK_LEERLING_FK"},
    {"LEERLINGAFWEZIGHEID", "LAF_LEERLING_FK"}, {"KBITESTRESULTAAT", "KBR_LEERLING_FK"},
    {"ATTITUDEEVALUATIE", "AE_LEERLING_FK"},  {"LEERLINGBEGELEIDING", "BG_LEERLING_FK"},
    {"LEERLINGINTERVENTIE", "LI_LEERLING_FK"}, {"LEERLINGHISTORIEK", "LHI_LEERLING_FK"},
    {"DIMONA", "DIM_LEERLING_FK"},            {"LEERLINGPUNT", "LP_LEERLING_FK"},
    {"LEERLINGGROEPLID", "LGL_LEERLING_FK"},  {"LEERLINGMEMO", "LM_LEERLING_FK"},
    {"LESVERDELINGLEERLING", "LVL_LEERLING_FK"}, {"IRINSCHRIJVING", "IRI_LEERLING_FK"},
    {"GEWEIGERDEINSCHRIJVING", "DWE_LEERLING_FK"}, {"LEERLINGVERVOER", "VR_LEERLING_FK"},
    {"LEERLINGAFWACTIE", "AO_LEERLING_FK"},   {"LEERLINGIQ", "LQ_LEERLING_FK"},
    {"LEERLINGVERSLAG", "LLV_LEERLING_FK"},   {"WEBGEBRUIKER", "U_LEERLING_FK"},
    {"PERSONEELBEZOLDIGING", "PB_LEERLING_FK"}, {"LEERLINGSES", "LSE_LEERLING_FK"},
    {"SESBEREKENING", "SB_LEERLING_FK"},      {"AANWEZIGHEIDSREGISTER", "AR_LEERLING_FK"},
    {"DEELBETALING", "BT_LEERLING_FK"},       {"BETAALPLAN", "BP_LEERLING_FK"},
    {"KORTINGLEERLING", "KA_LEERLING_FK"},    {"TOELATINGSVOORWAARDE", "TV_LEERLING_FK"},
    {"STAMBOEKREGISTER", "SR_LEERLING_FK"},   {"VWOINSCHRIJVING", "VWI_LEERLING_FK"},
    {"KBIDOSSIER", "KBD_LEERLING_FK"},        {"HVNAANMELDING", "HA_LEERLING_FK"},
    {"LEERLINGCVO", "CLL_LEERLING_FK"},       {"DISCIMUSRRVERZOEK", "DRR_LEERLING_FK"},
    {"LEERLINGCVOMATRIX", "LX_LEERLING_FK"},  {"VWOCURSISTBEGELEIDING", "VBG_LEERLING_FK"},
    {"VWOPARTICIPATIE", "VWP_LEERLING_FK"},   {"LEERLINGLED", "LED_LEERLING_FK"},
    {"MAGDAKBIDOSSIER", "MKD_LEERLING_FK"},
    {"MIJNLEERLING", "FA_SOURCE2_FK"},         {"LEERLINGBIOMETRIE", "BMT_SOURCE_FK"},
    {"LEERLINGBROERZUS", "BZ_VANLL_FK"},       {"LEERLINGBROERZUS", "BZ_NAARLL_FK"},
};

// What hangs under a career line, a certificate, an enrolment, a module
// enrolment, a curriculum, a VWO enrolment and a VWO career: it goes with it.
const char* const cOnderLoopbaan[][2] = {
    {"LOOPBAANHISTORIEK", "HI_LOOPBAAN_FK"}, {"LOOPBAANINFO", "IN_LOOPBAAN_FK"},
    {"LOOPBAANMEMO", "BM_LOOPBAAN_FK"},      {"LOOPBAANLESEENHEID", "LH_LOOPBAAN_FK"},
    {"RAPPORTOPMERKING", "RO_LOOPBAAN_FK"},  {"LOOPBAANMODULE", "LD_LOOPBAAN_FK"},
};
// These rows are keyed by the certificate, not by the career line, so VerwijderLoopbaan reaches
// them through a subselect on GETUIGSCHRIFT.
const char* const cOnderGetuigschrift[][2] = {
    {"GETUIGSCHRIFTCLAUSULERING", "GTC_GETUIGSCHRIFT_FK"}, {"GETUIGSCHRIFTSPECIFICATIE", "GTS_GETUIGSCHRIFT_FK"},
    {"GETUIGSCHRIFTKWALIFICATIE", "GTK_GETUIGSCHRIFT_FK"}, {"DOCSIGNPAKKET", "DSP_GETUIGSCHRIFT_FK"},
};
// LEERLINGGROEPLID, LEERLINGAFWEZIGHEID and AANWEZIGHEIDSREGISTER are also in cLeerlingTabellen
// under their pupil column. Rows tied to a dropped enrolment are deleted through this list first;
// those that remain follow the pupil afterwards.
const char* const cOnderInschrijving[][2] = {
    {"VWOVRIJSTELLING", "VVS_INUIT_FK"},       {"HBOVRIJSTELLING", "HV_INUIT_FK"},
    {"LEERLINGCONTRACT", "LC_INUIT_FK"},       {"LEERLINGGROEPLID", "LGL_INUIT_FK"},
    {"LEERLINGEXTERNDOCUMENT", "EL_INUIT_FK"}, {"LEERLINGAFWEZIGHEID", "LAF_INUIT_FK"},
    {"LEERLINGTUCHTMELDING", "LTM_INUIT_FK"},  {"LEERLINGONDERSTEUNING", "LLO_INUIT_FK"},
    {"INUITAANWEZIGHEIDSREGISTER", "IAR_INUIT_FK"}, {"LEERLINGONDERWIJSAANHUIS", "LOH_INUIT_FK"},
    {"LEERLINGPROBAFW", "LP_INUIT_FK"},        {"HBOINSCHRIJVING", "HBI_INUIT_FK"},
    {"LESUURAANWEZIGHEID", "LUA_INUIT_FK"},    {"AANWEZIGHEIDSREGISTER", "AR_INUIT_FK"},
    {"AFWEZIGHEID", "AF_INUIT_FK"},
};
// CURRICULUM is left out because it has dependent rows of its own, which VerwijderOspInschrijving
// must delete before it.
const char* const cOnderOsp[][2] = {
    {"OSPMATERIAAL", "ED_OSPINSCHRIJVING_FK"}, {"CURRICULUMTEBETALEN", "UB_OSPINSCHRIJVING_FK"},
    {"OSPBETALINGEN", "OB_OSPINSCHRIJVING_FK"},
};
// VWOLOOPBAAN is left out for the same reason: VerwijderVwoInschrijving first clears what refers
// to it.
const char* const cOnderVwo[][2] = {
    {"VWOTEBETALEN", "VTB_VWOINSCHRIJVING_FK"}, {"VWOBETALING", "VWB_VWOINSCHRIJVING_FK"},
};
// The other rows that point to an address of a pupil.
const char* const cAdresVerwijzingen[][2] = {
    {"LEERLINGVERVOER", "VR_OPSTAPPLAATS_FK"}, {"LEERLINGVERVOER", "VR_AFSTAPPLAATS_FK"},
    {"LEERLINGVERVOER", "VR_AFSTAPPLAATSAFWEZIG_FK"}, {"LEERLINGONDERWIJSAANHUIS", "LOH_ADRES_FK"},
};

// One id of a list: kept (positive) or dropped (negated).
struct TKeuze
{
    // Holds the id without its sign; the sign ends up in Behouden.
    int ID = 0;
    bool Behouden = true;
};

// Reads a comma-separated list in which the sign carries the choice: "12,-7" gives 12 kept and 7
// dropped. An empty text is a valid empty list, which leaves the default of Behouden, keep, for
// everything.
QList<TKeuze> IDLijst(const QVariant& value)
{
    QList<TKeuze> result;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return result;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        // Zero has no sign to carry a choice, so it is refused like text that is no number. An
        // empty part, as in "12,,7", is refused too.
        if (!ok || id == 0)
            Builtinjobs::RaiseBadJobData(JobRemapLeerling);
        result << TKeuze{id < 0 ? -id : id, id > 0};
    }
    return result;
}

// Carries out one merge, or describes it when FUitvoeren is false. The constructor does the
// validation, so Run starts from two known pupils and lists that name their items alone. The
// object is meant for a single Run, as the log only grows.
class TRemap
{
public:
    // Reads items 0 to 6 of the job data without checking the size; Execute has done that before.
    TRemap(TEmbeddedSession& session, const QVariantList& data, bool uitvoeren)
        : FSession(session)
        , FUitvoeren(uitvoeren)
    {
        FTarget = Builtinjobs::JobInt(data, 0, JobRemapLeerling);
        FSource = Builtinjobs::JobInt(data, 1, JobRemapLeerling);
        // Naam returns an empty text for an unknown id, so this also checks that both pupils
        // exist. Equal ids are refused because Run would otherwise delete the very record it has
        // to keep.
        if (FTarget == FSource || Naam(FTarget).isEmpty() || Naam(FSource).isEmpty())
            Builtinjobs::RaiseBadJobData(JobRemapLeerling);
        // The order of the lists in the job data is fixed: addresses, enrolments, career lines,
        // OSP enrolments, VWO enrolments.
        FAdressen = IDLijst(data.at(2));
        FInschrijvingen = IDLijst(data.at(3));
        FLoopbanen = IDLijst(data.at(4));
        FOsp = IDLijst(data.at(5));
        FVwo = IDLijst(data.at(6));
        // Every item must be one of the two pupils': the lists name nothing else.
        Eigenaars(FAdressen, S("SELECT LA_LEERLING_FK FROM LEERLINGADRES WHERE LA_ID = :ID"));
        // Career lines and OSP enrolments below find their pupil through the enrolment, while
        // addresses, enrolments and VWO enrolments carry the pupil's id themselves.
        Eigenaars(FInschrijvingen, S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = :ID"));
        Eigenaars(FLoopbanen, S("SELECT IU_LEERLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE LB_ID = :ID"));
        Eigenaars(FOsp, S("SELECT IU_LEERLING_FK FROM OSPINSCHRIJVING JOIN INUIT ON IU_ID = OI_INUIT_FK WHERE OI_ID = :ID"));
        Eigenaars(FVwo, S("SELECT VWI_LEERLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = :ID"));
    }

    // The order of the steps matters. Kept items must leave the dropped enrolments before those
    // are deleted with everything under them, and must be found while their enrolments still
    // belong to the source pupil. Only then do the kept enrolments change pupil. Addresses and the
    // remaining tables follow, so that the source record is deleted after its data has moved.
    QStringList Run()
    {
        Log(S("Leerling %1 (ID %2) wordt behouden, leerling %3 (ID %4) wordt verwijderd.")
                .arg(Naam(FTarget)).arg(FTarget).arg(Naam(FSource)).arg(FSource));
        VerplaatsOnderdelen();
        VerwijderLoopbanen();
        VerwijderOsp();
        VerwijderVwo();
        VerwijderInschrijvingen();
        VerplaatsInschrijvingen();
        Adressen();
        OverigeGegevens();
        // Logged before the deletion because Naam reads the name from the LEERLING row.
        Log(S("Leerling %1 (ID %2) %3 verwijderd.").arg(Naam(FSource), QString::number(FSource), Wordt()));
        if (FUitvoeren)
            Exec(S("DELETE FROM LEERLING WHERE LL_ID = :ID"), {{S("ID"), FSource}});
        return FLog;
    }

private:
    // Past tense for an execution, present tense for a preview; for the rest the log texts are the
    // same.
    QString Wordt() const { return FUitvoeren ? S("werd") : S("wordt"); }
    void Log(const QString& line) { FLog << line; }
    QSqlQuery Exec(const QString& sql, const TParamValues& params = {}) { return FSession.Exec(sql, params); }

    // First name after surname, trimmed; empty when there is no such pupil, which the constructor
    // relies on.
    QString Naam(int llID)
    {
        QSqlQuery q = Exec(S("SELECT LL_NAAM, LL_VOORNAAM FROM LEERLING WHERE LL_ID = :ID"), {{S("ID"), llID}});
        return q.next() ? (q.value(0).toString() + S(" ") + q.value(1).toString()).trimmed() : QString();
    }

    // Refuses the job when an item belongs to another pupil or does not exist: a missing row gives
    // owner 0, which matches neither pupil here. The owners found are remembered under the SQL
    // text, so that a later step can look them up without a new query.
    void Eigenaars(const QList<TKeuze>& lijst, const QString& sql)
    {
        for (const TKeuze& keuze : lijst) {
            QSqlQuery q = Exec(sql, {{S("ID"), keuze.ID}});
            const int eigenaar = q.next() ? q.value(0).toInt() : 0;
            if (eigenaar != FTarget && eigenaar != FSource)
                Builtinjobs::RaiseBadJobData(JobRemapLeerling);
            FEigenaar[sql].insert(keuze.ID, eigenaar);
        }
    }

    // Tells whether an item is kept, going by its list. If an id occurs twice, the first
    // occurrence decides.
    bool Behouden(const QList<TKeuze>& lijst, int id) const
    {
        for (const TKeuze& keuze : lijst)
            if (keuze.ID == id)
                return keuze.Behouden;
        // What the lists do not name stays where it is.
        return true;
    }

    // The kept enrolment of the pupil to keep in the school that covers the
    // period; 0 when none.
    int DoelInschrijving(int school, const QDate& van, const QDate& tot)
    {
        QSqlQuery q = Exec(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :LL AND IU_SCHOOL_FK = :SC "
                             "AND IU_DATUMINSCHRIJVING <= :VAN AND IU_DATUMUITSCHRIJVING >= :TOT "
                             "ORDER BY IU_DATUMINSCHRIJVING, IU_ID"),
                           {{S("LL"), FTarget}, {S("SC"), school}, {S("VAN"), van}, {S("TOT"), tot}});
        while (q.next())
            if (Behouden(FInschrijvingen, q.value(0).toInt()))
                return q.value(0).toInt();
        // Enrolments of the pupil to remove that are kept move along with him.
        QSqlQuery s = Exec(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :LL AND IU_SCHOOL_FK = :SC "
                             "AND IU_DATUMINSCHRIJVING <= :VAN AND IU_DATUMUITSCHRIJVING >= :TOT "
                             "ORDER BY IU_DATUMINSCHRIJVING, IU_ID"),
                           {{S("LL"), FSource}, {S("SC"), school}, {S("VAN"), van}, {S("TOT"), tot}});
        while (s.next())
            if (Behouden(FInschrijvingen, s.value(0).toInt()))
                return s.value(0).toInt();
        return 0;
    }

    // Gives the school number for the error message, or the plain id when the school row is
    // missing.
    QString Instellingsnummer(int school)
    {
        QSqlQuery q = Exec(S("SELECT SC_INSTELLINGSNUMMER FROM SCHOOL WHERE SC_ID = :ID"), {{S("ID"), school}});
        return q.next() ? q.value(0).toString() : QString::number(school);
    }

    // Kept career lines, module and VWO enrolments of the pupil to remove
    // whose enrolment is dropped go to a kept enrolment of the same school.
    void VerplaatsOnderdelen()
    {
        // Describes one kind of item so that a single loop can treat the three kinds. Each Select
        // must return the same five columns in order: item id, enrolment id, school, start and
        // end. OSP and VWO enrolments have one date, which is selected twice and makes a period of
        // one day.
        struct TOnderdeel
        {
            // Points to the member list itself; the address also tells the loop below which kind
            // it is handling.
            const QList<TKeuze>* Lijst;
            QString Select;
            QString Update;
            QString Tekst;
        };
        const QList<TOnderdeel> onderdelen = {
            {&FLoopbanen,
             S("SELECT LB_ID, LB_INUIT_FK, IU_SCHOOL_FK, LB_VAN, LB_TOT FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
               "WHERE IU_LEERLING_FK = :LL ORDER BY LB_VAN, LB_ID"),
             S("UPDATE LOOPBAAN SET LB_INUIT_FK = :DOEL WHERE LB_ID = :ID"), S("Loopbaan")},
            {&FOsp,
             S("SELECT OI_ID, OI_INUIT_FK, IU_SCHOOL_FK, OI_INSCHRIJVINGOP, OI_INSCHRIJVINGOP FROM OSPINSCHRIJVING "
               "JOIN INUIT ON IU_ID = OI_INUIT_FK WHERE IU_LEERLING_FK = :LL ORDER BY OI_ID"),
             S("UPDATE OSPINSCHRIJVING SET OI_INUIT_FK = :DOEL WHERE OI_ID = :ID"), S("OSP inschrijving")},
            {&FVwo,
             S("SELECT VWI_ID, VWI_INUIT_FK, IU_SCHOOL_FK, VWI_INSCHRIJVINGOP, VWI_INSCHRIJVINGOP FROM VWOINSCHRIJVING "
               "JOIN INUIT ON IU_ID = VWI_INUIT_FK WHERE VWI_LEERLING_FK = :LL ORDER BY VWI_ID"),
             S("UPDATE VWOINSCHRIJVING SET VWI_INUIT_FK = :DOEL WHERE VWI_ID = :ID"), S("VWO inschrijving")},
        };
        for (const TOnderdeel& onderdeel : onderdelen) {
            struct TRij
            {
                int ID, Inschrijving, School;
                QDate Van, Tot;
            };
            // The rows are read completely before anything is updated, as the updates change the
            // enrolment column that the query joins on.
            QList<TRij> rijen;
            QSqlQuery q = Exec(onderdeel.Select, {{S("LL"), FSource}});
            while (q.next())
                rijen << TRij{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                              Builtinjobs::DateOf(q.value(3)), Builtinjobs::DateOf(q.value(4))};
            for (const TRij& rij : std::as_const(rijen)) {
                // Two cases need no move: a dropped item is deleted in a later step, and an item
                // under a kept enrolment travels along with it.
                if (!Behouden(*onderdeel.Lijst, rij.ID) || Behouden(FInschrijvingen, rij.Inschrijving))
                    continue;
                const int doel = DoelInschrijving(rij.School, rij.Van, rij.Tot);
                // Raised in a preview as well, so the user learns of it before anything is
                // changed. Carrying on would let the kept item be deleted together with its
                // enrolment.
                if (doel == 0)
                    Qumoutils::RaiseServerError(S("Er werd geen te houden inschrijving gevonden in school %s voor %s %d"),
                                                {Instellingsnummer(rij.School), onderdeel.Tekst, rij.ID});
                Log(S("%1 %2 %3 overgezet naar inschrijving %4.").arg(onderdeel.Tekst).arg(rij.ID).arg(Wordt()).arg(doel));
                if (FUitvoeren) {
                    Exec(onderdeel.Update, {{S("DOEL"), doel}, {S("ID"), rij.ID}});
                    if (onderdeel.Lijst == &FOsp) {
                        // A curriculum row has its own enrolment column next to the OSP enrolment.
                        // Left on the old enrolment, it would be deleted by
                        // VerwijderInschrijvingen, which removes CURRICULUM rows by CU_INUIT_FK.
                        Exec(S("UPDATE CURRICULUM SET CU_INUIT_FK = :DOEL WHERE CU_OSPINSCHRIJVING_FK = :ID"),
                             {{S("DOEL"), doel}, {S("ID"), rij.ID}});
                        // The certificates hold the enrolment too and are deleted by it later, so
                        // they have to move for the same reason. They are found through the
                        // curriculum rows of this OSP enrolment.
                        Exec(S("UPDATE OSPGETUIGSCHRIFT SET OG_INUIT_FK = :DOEL WHERE OG_CURRICULUM_FK IN "
                               "(SELECT CU_ID FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :ID)"),
                             {{S("DOEL"), doel}, {S("ID"), rij.ID}});
                    } else if (onderdeel.Lijst == &FVwo) {
                        // Same need for the VWO certificates, which are found through the VWO
                        // career lines.
                        Exec(S("UPDATE VWOGETUIGSCHRIFT SET VGT_INUIT_FK = :DOEL WHERE VGT_VWOLOOPBAAN_FK IN "
                               "(SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :ID)"),
                             {{S("DOEL"), doel}, {S("ID"), rij.ID}});
                    }
                }
            }
        }
    }

    // Deletes the dependent rows from a list of table and column pairs. The ids text lands between
    // the brackets of IN, so it is either ":ID" for one parent or a subselect that yields several;
    // params must bind what that text uses. The array is taken by reference to let the compiler
    // deduce its length.
    template <size_t N>
    void VerwijderOnder(const char* const (&tabellen)[N][2], const QString& ids, const TParamValues& params)
    {
        for (const auto& tabel : tabellen)
            Exec(S("DELETE FROM %1 WHERE %2 IN (%3)").arg(QLatin1String(tabel[0]), QLatin1String(tabel[1]), ids), params);
    }

    // Deletes from the bottom up. The rows under the certificates come first, because their
    // subselect needs the GETUIGSCHRIFT rows to be there still. Used for career lines dropped by
    // name as well as for those under a dropped enrolment.
    void VerwijderLoopbaan(int id)
    {
        const TParamValues params{{S("ID"), id}};
        VerwijderOnder(cOnderGetuigschrift, S("SELECT GT_ID FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = :ID"), params);
        VerwijderOnder(cOnderLoopbaan, S(":ID"), params);
        Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = :ID"), {{S("ID"), id}});
        // Other career lines may name this one as that of the previous year; they stay, but lose
        // the link.
        Exec(S("UPDATE LOOPBAAN SET LB_VORIGJAARLOOPBAAN_FK = NULL WHERE LB_VORIGJAARLOOPBAAN_FK = :ID"), {{S("ID"), id}});
        Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = :ID"), {{S("ID"), id}});
    }

    // The absences and certificates are found through CURRICULUM, so both must be deleted before
    // the curriculum rows themselves.
    void VerwijderOspInschrijving(int id)
    {
        VerwijderOnder(cOnderOsp, S(":ID"), {{S("ID"), id}});
        Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK IN "
               "(SELECT CU_ID FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :ID)"),
             {{S("ID"), id}});
        Exec(S("DELETE FROM OSPGETUIGSCHRIFT WHERE OG_CURRICULUM_FK IN "
               "(SELECT CU_ID FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :ID)"),
             {{S("ID"), id}});
        Exec(S("DELETE FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = :ID"), {{S("ID"), id}});
        Exec(S("DELETE FROM OSPINSCHRIJVING WHERE OI_ID = :ID"), {{S("ID"), id}});
    }

    void VerwijderVwoInschrijving(int id)
    {
        VerwijderOnder(cOnderVwo, S(":ID"), {{S("ID"), id}});
        // Amounts due can hang on the VWO enrolment or on one of its career lines. The list above
        // removed the first kind; this removes the second, while VWOLOOPBAAN still has the rows to
        // find them by.
        Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK IN "
               "(SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :ID)"),
             {{S("ID"), id}});
        Exec(S("DELETE FROM VWOGETUIGSCHRIFT WHERE VGT_VWOLOOPBAAN_FK IN "
               "(SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :ID)"),
             {{S("ID"), id}});
        Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :ID"), {{S("ID"), id}});
        Exec(S("DELETE FROM VWOINSCHRIJVING WHERE VWI_ID = :ID"), {{S("ID"), id}});
    }

    // Deletes the career lines dropped by name, of either pupil. A preview writes the same log
    // lines and stops there.
    void VerwijderLoopbanen()
    {
        for (const TKeuze& keuze : std::as_const(FLoopbanen))
            if (!keuze.Behouden) {
                Log(S("Loopbaan %1 %2 verwijderd.").arg(keuze.ID).arg(Wordt()));
                if (FUitvoeren)
                    VerwijderLoopbaan(keuze.ID);
            }
    }

    void VerwijderOsp()
    {
        for (const TKeuze& keuze : std::as_const(FOsp))
            if (!keuze.Behouden) {
                Log(S("OSP inschrijving %1 %2 verwijderd.").arg(keuze.ID).arg(Wordt()));
                if (FUitvoeren)
                    VerwijderOspInschrijving(keuze.ID);
            }
    }

    void VerwijderVwo()
    {
        for (const TKeuze& keuze : std::as_const(FVwo))
            if (!keuze.Behouden) {
                Log(S("VWO inschrijving %1 %2 verwijderd.").arg(keuze.ID).arg(Wordt()));
                if (FUitvoeren)
                    VerwijderVwoInschrijving(keuze.ID);
            }
    }

    // Collects the ids in a list before returning, so callers can delete or update the same rows
    // without a query still reading them.
    QList<int> Ids(const QString& sql, int id)
    {
        QList<int> ids;
        QSqlQuery q = Exec(sql, {{S("ID"), id}});
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    // A dropped enrolment goes with all that still hangs under it.
    void VerwijderInschrijvingen()
    {
        // The list may hold enrolments of both pupils, so a dropped enrolment of the pupil who
        // stays is removed here as well.
        for (const TKeuze& keuze : std::as_const(FInschrijvingen)) {
            if (keuze.Behouden)
                continue;
            Log(S("Inschrijving %1 %2 verwijderd met alle onderliggende gegevens.").arg(keuze.ID).arg(Wordt()));
            // A preview gives one line for the enrolment and does not list what goes with it.
            if (!FUitvoeren)
                continue;
            const TParamValues id{{S("ID"), keuze.ID}};
            // Career lines, OSP and VWO enrolments have layers of their own below them and go
            // through their own delete methods. The statements after these loops handle what
            // refers to the enrolment directly.
            for (const int loopbaan : Ids(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :ID"), keuze.ID))
                VerwijderLoopbaan(loopbaan);
            for (const int osp : Ids(S("SELECT OI_ID FROM OSPINSCHRIJVING WHERE OI_INUIT_FK = :ID"), keuze.ID))
                VerwijderOspInschrijving(osp);
            for (const int vwo : Ids(S("SELECT VWI_ID FROM VWOINSCHRIJVING WHERE VWI_INUIT_FK = :ID"), keuze.ID))
                VerwijderVwoInschrijving(vwo);
            // Catches certificates tied to the enrolment that the OSP deletion above did not reach
            // through a curriculum.
            Exec(S("DELETE FROM OSPGETUIGSCHRIFT WHERE OG_INUIT_FK = :ID"), id);
            // Curriculum rows without an OSP enrolment of this enrolment are still there; their
            // absences go first, since they are found through them.
            Exec(S("DELETE FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK IN (SELECT CU_ID FROM CURRICULUM "
                   "WHERE CU_INUIT_FK = :ID)"),
                 id);
            Exec(S("DELETE FROM CURRICULUM WHERE CU_INUIT_FK = :ID"), id);
            VerwijderOnder(cOnderInschrijving, S(":ID"), id);
            Exec(S("DELETE FROM VWOGETUIGSCHRIFT WHERE VGT_INUIT_FK = :ID"), id);
            // ID_DATA_FK is matched together with the type, so that a row of another type that
            // happens to hold the same number is left alone.
            Exec(S("DELETE FROM DISCIMUSID WHERE ID_TYPE = 2 AND ID_DATA_FK = :ID"), id);
            // Last, once the rows that refer to the enrolment have been deleted.
            Exec(S("DELETE FROM INUIT WHERE IU_ID = :ID"), id);
        }
    }

    // Links the source's enrolments to the target. Those that the lists do not name count as kept
    // and move too.
    void VerplaatsInschrijvingen()
    {
        const QList<int> ids = Ids(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = :ID ORDER BY IU_ID"), FSource);
        for (const int id : ids) {
            // After an execution the dropped enrolments are already gone; in a preview they are
            // still in the table and have to be skipped here to keep the log right.
            if (!Behouden(FInschrijvingen, id))
                continue;
            Log(S("Inschrijving %1 %2 gekoppeld aan leerling %3.").arg(id).arg(Wordt()).arg(FTarget));
            if (FUitvoeren)
                Exec(S("UPDATE INUIT SET IU_LEERLING_FK = :LL WHERE IU_ID = :ID"), {{S("LL"), FTarget}, {S("ID"), id}});
        }
    }

    // Settles the addresses: dropped ones are deleted after clearing what points to them, kept
    // ones of the source move to the target.
    void Adressen()
    {
        QSqlQuery gebruikt = Exec(S("SELECT LL_VADERADRES_FK, LL_MOEDERADRES_FK, LL_VOOGDADRES_FK, LL_LASTENDRAGERADRES_FK "
                                    "FROM LEERLING WHERE LL_ID = :ID"),
                                  {{S("ID"), FTarget}});
        // The addresses the target record uses for father, mother, guardian or payer. Empty
        // columns are left out.
        QList<int> inGebruik;
        if (gebruikt.next())
            for (int i = 0; i < 4; ++i)
                if (!gebruikt.value(i).isNull())
                    inGebruik << gebruikt.value(i).toInt();
        for (const TKeuze& keuze : std::as_const(FAdressen)) {
            // The SQL text is the key under which Eigenaars stored the owners, so it must stay
            // identical to the text in the constructor. With any difference the owner would read
            // as 0 and the lines about moved addresses would vanish from the log.
            const int eigenaar = FEigenaar.value(S("SELECT LA_LEERLING_FK FROM LEERLINGADRES WHERE LA_ID = :ID")).value(keuze.ID);
            if (!keuze.Behouden) {
                // Checked before the log line and in a preview too. An address that is in use by
                // the kept pupil stops the job instead of being unlinked from him.
                if (inGebruik.contains(keuze.ID))
                    Qumoutils::RaiseServerError(S("Adres met id %d mag niet verwijderd worden omdat het gebruikt wordt"),
                                                {keuze.ID});
                Log(S("Adres %1 %2 verwijderd.").arg(keuze.ID).arg(Wordt()));
                if (FUitvoeren) {
                    // Clearing the source record is enough: the check above has already refused
                    // addresses that the target record uses.
                    for (const char* kolom : {"LL_VADERADRES_FK", "LL_MOEDERADRES_FK", "LL_VOOGDADRES_FK", "LL_LASTENDRAGERADRES_FK"})
                        Exec(S("UPDATE LEERLING SET %1 = NULL WHERE LL_ID = :LL AND %1 = :ID").arg(QLatin1String(kolom)),
                             {{S("LL"), FSource}, {S("ID"), keuze.ID}});
                    // Transport and home-teaching rows survive without the address, so their
                    // column is emptied instead of the row being deleted.
                    for (const auto& verwijzing : cAdresVerwijzingen)
                        Exec(S("UPDATE %1 SET %2 = NULL WHERE %2 = :ID")
                                 .arg(QLatin1String(verwijzing[0]), QLatin1String(verwijzing[1])),
                             {{S("ID"), keuze.ID}});
                    Exec(S("DELETE FROM LEERLINGADRES WHERE LA_ID = :ID"), {{S("ID"), keuze.ID}});
                }
            } else if (eigenaar == FSource) {
                Log(S("Adres %1 %2 gekoppeld aan leerling %3.").arg(keuze.ID).arg(Wordt()).arg(FTarget));
                if (FUitvoeren)
                    Exec(S("UPDATE LEERLINGADRES SET LA_LEERLING_FK = :LL WHERE LA_ID = :ID"),
                         {{S("LL"), FTarget}, {S("ID"), keuze.ID}});
            }
        }
        // Addresses the lists did not name follow the pupil as well.
        if (FUitvoeren)
            Exec(S("UPDATE LEERLINGADRES SET LA_LEERLING_FK = :LL WHERE LA_LEERLING_FK = :BRON"),
                 {{S("LL"), FTarget}, {S("BRON"), FSource}});
    }

    // Moves what still hangs on the source pupil: eID cards first, then the tables of
    // cLeerlingTabellen.
    void OverigeGegevens()
    {
        // The eID cards the kept pupil has already are dropped, the others move.
        const TParamValues beide{{S("LL"), FTarget}, {S("BRON"), FSource}};
        // Counts the source's cards whose chip number also occurs with the target. The counts are
        // taken before any change, so a preview can report them as well.
        QSqlQuery dubbel = Exec(S("SELECT COUNT(*) FROM LEERLINGEID B WHERE B.LLE_LEERLING_FK = :BRON AND EXISTS "
                                  "(SELECT 1 FROM LEERLINGEID T WHERE T.LLE_LEERLING_FK = :LL AND T.LLE_CHIPNUMMER = B.LLE_CHIPNUMMER)"),
                                beide);
        const int dubbele = dubbel.next() ? dubbel.value(0).toInt() : 0;
        QSqlQuery eid = Exec(S("SELECT COUNT(*) FROM LEERLINGEID WHERE LLE_LEERLING_FK = :BRON"), {{S("BRON"), FSource}});
        const int kaarten = eid.next() ? eid.value(0).toInt() : 0;
        if (dubbele > 0)
            Log(S("%1 eID kaart(en) %2 verwijderd: de te behouden leerling heeft ze al.").arg(dubbele).arg(Wordt()));
        // With 3 cards of which 1 is a duplicate, the log reports 1 removed and 2 linked.
        if (kaarten > dubbele)
            Log(S("%1 eID kaart(en) %2 gekoppeld aan leerling %3.").arg(kaarten - dubbele).arg(Wordt()).arg(FTarget));
        if (FUitvoeren) {
            // The duplicates must go before the update below, or the target would end up with the
            // same chip number twice.
            Exec(S("DELETE FROM LEERLINGEID WHERE LLE_LEERLING_FK = :BRON AND LLE_CHIPNUMMER IN "
                   "(SELECT LLE_CHIPNUMMER FROM LEERLINGEID WHERE LLE_LEERLING_FK = :LL)"),
                 beide);
            Exec(S("UPDATE LEERLINGEID SET LLE_LEERLING_FK = :LL WHERE LLE_LEERLING_FK = :BRON"), beide);
        }
        // A sibling link between the two records themselves goes.
        if (FUitvoeren)
            Exec(S("DELETE FROM LEERLINGBROERZUS WHERE (BZ_VANLL_FK = :LL AND BZ_NAARLL_FK = :BRON) "
                   "OR (BZ_VANLL_FK = :BRON AND BZ_NAARLL_FK = :LL)"),
                 beide);
        // Both pupil columns of LEERLINGBROERZUS are in this list. A link between the two records
        // has to be gone by now, or the updates would turn it into a link of the kept pupil with
        // himself.
        for (const auto& tabel : cLeerlingTabellen) {
            const QString tafel = QLatin1String(tabel[0]);
            const QString kolom = QLatin1String(tabel[1]);
            QSqlQuery q = Exec(S("SELECT COUNT(*) FROM %1 WHERE %2 = :BRON").arg(tafel, kolom), {{S("BRON"), FSource}});
            const int aantal = q.next() ? q.value(0).toInt() : 0;
            // Tables without rows for the source give no log line and no update.
            if (aantal == 0)
                continue;
            Log(S("%1 rij(en) van %2 %3 gekoppeld aan leerling %4.").arg(aantal).arg(tafel, Wordt()).arg(FTarget));
            if (FUitvoeren)
                Exec(S("UPDATE %1 SET %2 = :LL WHERE %2 = :BRON").arg(tafel, kolom), beide);
        }
    }

    TEmbeddedSession& FSession;
    // False for a preview: the queries and the log run, the writes to pupil data are skipped.
    bool FUitvoeren;
    // The pupil who stays; FSource is the one whose record disappears.
    int FTarget = 0;
    int FSource = 0;
    QList<TKeuze> FAdressen, FInschrijvingen, FLoopbanen, FOsp, FVwo;
    // Owner per item id, grouped by the SQL text of the ownership query. Ids of different tables
    // can be equal, so one flat map would mix them up.
    QHash<QString, QHash<int, int>> FEigenaar;
    QStringList FLog;
};

// Handles both actions of the job. Preview and execution run the same code, so what the user sees
// beforehand comes from the same checks and choices.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // TRemap reads its items by position, so the number of items has to be right before it is
    // constructed.
    if (data.size() != 9)
        Builtinjobs::RaiseBadJobData(JobRemapLeerling);
    const int actie = Builtinjobs::JobInt(data, 7, JobRemapLeerling);
    // An unknown action is refused instead of being treated as a preview.
    if (actie != Remapleerlingjobs::ActieVoorbeeld && actie != Remapleerlingjobs::ActieUitvoeren)
        Builtinjobs::RaiseBadJobData(JobRemapLeerling);
    const bool uitvoeren = actie == Remapleerlingjobs::ActieUitvoeren;
    // A preview passes without the delete right. The check comes before TRemap is built, so a
    // refusal precedes any change.
    if (uitvoeren)
        session.RequireRight(S(Remapleerlingjobs::Rights), urDelete);
    TRemap remap(session, data, uitvoeren);
    const QStringList log = remap.Run();
    // Removes the rows of an earlier run under the same job id, so that the log of an execution
    // replaces that of its preview.
    Builtinjobs::ClearJobRows(session, JobRemapLeerling, jobID);
    // The whole log goes into one memo, one line of text per step.
    session.InsertJobRow(JobRemapLeerling, jobID, 0, {{S("J_MEMO"), log.join(QLatin1Char('\n'))}});
    return TJobResult{};
}

// The job leaves nothing besides its log, which the server cleans.
void Clean(TEmbeddedSession&, int, const QVariant&) {}

} // namespace

namespace Remapleerlingjobs {

void RegisterRemapLeerlingJobs(TEmbeddedServer& server)
{
    // The rights key registered here applies to the job as a whole; the delete right for an
    // execution is asked for separately in Execute.
    server.RegisterJobHandler(JobRemapLeerling,
                              {.Execute = &Execute, .Clean = &Clean, .RightsKey = S(Rights)});
}

} // namespace Remapleerlingjobs
