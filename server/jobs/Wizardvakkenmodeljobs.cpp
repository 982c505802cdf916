/*
 * Derives a subject model from the subjects of a class or a package, first as preview rows and
 * then as real records. Both steps parse the job data with Lees and let Plan build the tree of
 * blocks, subjects and parts in memory, so they follow the same rules. Prepare flattens the tree
 * into job rows. Execute does not read those rows: it plans again and inserts the tree from the
 * top down. A change to the source subjects between the two steps therefore shows up in the model
 * but not in the earlier preview.
 */
#include "jobs/Wizardvakkenmodeljobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Wizardvakkenmodeljobs;

// The lowest level of the plan. IVID is the organised subject it comes from; several parts can
// carry the same one.
struct TOnderdeel
{
    QString Code;
    QString Omschrijving;
    int IVID = 0;
};

// A subject within a block. IVID stays 0 when the subject stands for a whole subject group, and
// Execute then stores null as its organised subject; the parts still carry their own ids.
struct TVak
{
    QString Code;
    QString Omschrijving;
    int IVID = 0;
    QList<TOnderdeel> Onderdelen;
};

struct TBlok
{
    QString Code;
    QString Omschrijving;
    QList<TVak> Vakken;
};

// The wizard's choices as read by Lees, in the order of the job data. Van and Tot stay variants
// because either may be absent; Datum converts them when the model is stored.
struct TKeuzes
{
    int KlasID = 0;
    int PakketID = 0;
    int BlokSoort = 0;
    int MeerdereSoort = 0;
    QList<std::pair<QString, QString>> Blokken;
    int VakSoort = 0;
    QList<std::pair<QString, QString>> Standaard;
    QString Code;
    QString Omschrijving;
    QVariant Van;
    QVariant Tot;
    int ISID = -1;
};

// Reads a list of [code, description] pairs and skips those with a blank code, so unused input
// lines do not become blocks or parts. value() gives an empty variant for a missing element, so a
// short pair does not fail. Order and duplicates are kept.
QList<std::pair<QString, QString>> Paren(const QVariant& value)
{
    QList<std::pair<QString, QString>> paren;
    for (const QVariant& rij : value.toList()) {
        const QVariantList velden = rij.toList();
        const QString code = velden.value(0).toString().trimmed();
        if (!code.isEmpty())
            paren << std::pair<QString, QString>(code, velden.value(1).toString().trimmed());
    }
    return paren;
}

// Raises on fewer than 12 values, which makes the at() calls below valid; further values are
// ignored. Numbers are not checked one by one: unreadable text becomes 0, which for the kinds
// means the first choice and for the class means none.
TKeuzes Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 12)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobWizardVakkenmodel});
    TKeuzes k;
    k.KlasID = data.at(0).toInt();
    k.PakketID = data.at(1).toInt();
    k.BlokSoort = data.at(2).toInt();
    k.MeerdereSoort = data.at(3).toInt();
    k.Blokken = Paren(data.at(4));
    k.VakSoort = data.at(5).toInt();
    k.Standaard = Paren(data.at(6));
    k.Code = data.at(7).toString().trimmed();
    k.Omschrijving = data.at(8).toString().trimmed();
    k.Van = data.at(9);
    k.Tot = data.at(10);
    k.ISID = data.at(11).toInt();
    return k;
}

struct TIngerichtVak
{
    int ID;
    QString Code;
    QString Naam;
};

// The organised subjects of the package, or of the packages the class's
// groups follow, each once, in code order; only those of the institution.
QList<TIngerichtVak> Bronvakken(TEmbeddedSession& session, const TKeuzes& k)
{
    // A class id above 0 takes precedence, and the package id is then ignored. DISTINCT is needed
    // because several groups of a class can follow the same package, or packages that share a
    // subject. The institution is compared on the class or the package, so an id from another
    // institution gives an empty list, not an error.
    QSqlQuery q = k.KlasID > 0
                      ? session.Exec(S("SELECT DISTINCT IV_ID, IV_CODE, IV_NAAMGEBRUIKER FROM KLASGROEP "
                                       "JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                       "JOIN VAKKENPAKKETVAK ON VV_VAKKENPAKKET_FK = KG_VAKKENPAKKET_FK "
                                       "JOIN INGERICHTVAK ON IV_ID = VV_INGERICHTVAK_FK "
                                       "WHERE KG_KLAS_FK = :ID AND KL_INSTELLING_FK = :IS_ID ORDER BY IV_CODE, IV_ID"),
                                     {{S("ID"), k.KlasID}, {S("IS_ID"), k.ISID}})
                      : session.Exec(S("SELECT DISTINCT IV_ID, IV_CODE, IV_NAAMGEBRUIKER FROM VAKKENPAKKETVAK "
                                       "JOIN VAKKENPAKKET ON VK_ID = VV_VAKKENPAKKET_FK "
                                       "JOIN INGERICHTVAK ON IV_ID = VV_INGERICHTVAK_FK "
                                       "WHERE VV_VAKKENPAKKET_FK = :ID AND VK_INSTELLING_FK = :IS_ID "
                                       "ORDER BY IV_CODE, IV_ID"),
                                     {{S("ID"), k.PakketID}, {S("IS_ID"), k.ISID}});
    QList<TIngerichtVak> vakken;
    while (q.next())
        vakken << TIngerichtVak{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    return vakken;
}

// The first subject group of the institution (by code) that holds the
// organised subject; code and name empty when none does.
std::pair<QString, QString> Groep(TEmbeddedSession& session, int ivID, int isID)
{
    QSqlQuery q = session.Exec(S("SELECT VG_CODE, VG_NAAM FROM INGVAKVAKKENGROEP "
                                 "JOIN VAKKENGROEP ON VG_ID = GI_VAKKENGROEP_FK "
                                 "WHERE GI_INGERICHTVAK_FK = :IV_ID AND VG_INSTELLING_FK = :IS_ID "
                                 "ORDER BY VG_CODE, VG_ID"),
                               {{S("IV_ID"), ivID}, {S("IS_ID"), isID}});
    if (q.next())
        return {q.value(0).toString(), q.value(1).toString()};
    return {};
}

const std::pair<QString, QString> cOverige{S("OVER"), S("Overige vakken")};

// Finds the block with this code or appends it, so blocks appear in the order in which they are
// first needed. The reference points into the list and holds only until the list grows again; Plan
// uses it within one pass of its loop.
TBlok& BlokVoor(QList<TBlok>& blokken, const std::pair<QString, QString>& blok)
{
    for (TBlok& b : blokken)
        if (b.Code == blok.first)
            return b;
    blokken << TBlok{blok.first, blok.second, {}};
    return blokken.last();
}

// Builds the whole tree without writing anything. Codes of subjects and parts are cut to 5
// characters and their descriptions to 80 here, so the preview shows the same texts that Execute
// stores.
QList<TBlok> Plan(TEmbeddedSession& session, const TKeuzes& k)
{
    QList<TBlok> blokken;
    const bool groepBlokken = k.BlokSoort == 1 && k.MeerdereSoort == 1;
    // Typed blocks are all created up front, in the order typed, so that those after the first
    // exist in the model even though no subject is put in them.
    if (k.BlokSoort == 1 && k.MeerdereSoort == 0)
        for (const auto& blok : k.Blokken)
            blokken << TBlok{blok.first.left(5), blok.second.left(80), {}};
    // The single block exists even when there are no source subjects.
    if (k.BlokSoort != 1)
        blokken << TBlok{S("VAK"), S("Vakken"), {}};

    for (const TIngerichtVak& iv : Bronvakken(session, k)) {
        const QString code = iv.Code.left(5);
        const QString naam = iv.Naam.left(80);
        std::pair<QString, QString> groep;
        // The group is looked up only when it is used as block or as subject, which saves a query
        // per subject otherwise.
        if (groepBlokken || k.VakSoort == 1) {
            groep = Groep(session, iv.ID, k.ISID);
            if (groep.first.isEmpty())
                groep = cOverige;
        }
        // Without group blocks everything goes into the first block. The list can still be empty
        // here when several typed blocks were chosen but none had a code; the default block is
        // then made for the first subject and reused for the next ones.
        TBlok* blok = nullptr;
        if (groepBlokken)
            blok = &BlokVoor(blokken, groep);
        else if (!blokken.isEmpty())
            blok = &blokken.first();
        else
            blok = &BlokVoor(blokken, {S("VAK"), S("Vakken")});

        // Subjects of one group share a single entry within the block, so an existing entry is
        // searched first, by the shortened code under which it was added. The pointer stays valid
        // because the block gets no further subject before it is used.
        if (k.VakSoort == 1) {
            TVak* vak = nullptr;
            for (TVak& v : blok->Vakken)
                if (v.Code == groep.first.left(5))
                    vak = &v;
            if (!vak) {
                blok->Vakken << TVak{groep.first.left(5), groep.second.left(80), 0, {}};
                vak = &blok->Vakken.last();
            }
            vak->Onderdelen << TOnderdeel{code, naam, iv.ID};
        } else if (k.VakSoort == 2) {
            TVak vak{code, naam, iv.ID, {}};
            // With subject code "WISK1" and standard code "TH" the part becomes "WISK" + "T" =
            // "WISKT", which stays within 5 characters. Without standard parts the subject gets no
            // parts.
            for (const auto& standaard : k.Standaard)
                vak.Onderdelen << TOnderdeel{code.left(4) + standaard.first.left(1), standaard.second.left(80), iv.ID};
            blok->Vakken << vak;
        } else {
            blok->Vakken << TVak{code, naam, iv.ID, {TOnderdeel{code, naam, iv.ID}}};
        }
    }
    return blokken;
}

void CleanRows(TEmbeddedSession& session, int jobID)
{
    Builtinjobs::ClearJobRows(session, JobWizardVakkenmodel, jobID);
}

// Writes the preview, one row per part with its subject and block repeated. Blocks without
// subjects and subjects without parts give no row, although Execute does create them. The record
// type b + 1 numbers the blocks from 1, so an empty block leaves a gap.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TWizardVakkenmodelForm"), urRead);
    const TKeuzes k = Lees(jobData);
    CleanRows(session, jobID);
    const QList<TBlok> blokken = Plan(session, k);
    for (int b = 0; b < blokken.size(); ++b) {
        const TBlok& blok = blokken.at(b);
        for (const TVak& vak : blok.Vakken)
            for (const TOnderdeel& onderdeel : vak.Onderdelen)
                session.InsertJobRow(JobWizardVakkenmodel, jobID, b + 1,
                                     {{S("J_SHORTTEXT1"), onderdeel.Code},
                                      {S("J_LONGTEXT1"), onderdeel.Omschrijving},
                                      {S("J_SHORTTEXT2"), vak.Code},
                                      {S("J_LONGTEXT2"), vak.Omschrijving},
                                      {S("J_SHORTTEXT3"), blok.Code}});
    }
}

// Reduces a date to its ISO text without time: "2024-09-01T00:00:00" becomes "2024-09-01". A
// missing value becomes null.
QVariant Datum(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    const QString text = value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate) : value.toString();
    return text.left(10);
}

// Stores the model. All checks and the planning come before the first insert, so a refusal there
// leaves no partial model.
TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TVakkenModelForm"), urInsert);
    const TKeuzes k = Lees(jobData);
    if (k.Code.isEmpty() || k.Omschrijving.isEmpty())
        Qumoutils::RaiseServerError(S("Code en omschrijving van het vakkenmodel zijn verplicht."));
    // Institution 0 is refused even if such a record exists.
    QSqlQuery is = session.Exec(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_ID <> 0"),
                                {{S("IS_ID"), k.ISID}});
    if (!is.next() || is.value(0).toInt() == 0)
        Qumoutils::RaiseServerError(S("De instelling van het vakkenmodel werd niet gevonden."));
    const QList<TBlok> blokken = Plan(session, k);

    // Each id is drawn before its insert because the level below refers to it: model, block,
    // subject, part.
    const qint64 mvID = session.NextGeneratorValue(S("GEN_VAKKENMODEL"));
    session.Exec(S("INSERT INTO VAKKENMODEL (MV_ID, MV_INSTELLING_FK, MV_CODE, MV_OMSCHRIJVING, MV_VAN, MV_TOT, "
                   "MV_VERANDERDDOOR, MV_VERANDERDOP) VALUES (:ID, :IS_ID, :CODE, :OMS, :VAN, :TOT, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), mvID},
                  {S("IS_ID"), k.ISID},
                  {S("CODE"), k.Code.left(5)},
                  {S("OMS"), k.Omschrijving.left(80)},
                  {S("VAN"), Datum(k.Van)},
                  {S("TOT"), Datum(k.Tot)}});
    int blokVolgorde = 0;
    for (const TBlok& blok : blokken) {
        const qint64 mbID = session.NextGeneratorValue(S("GEN_VAKKENBLOK"));
        session.Exec(S("INSERT INTO VAKKENBLOK (MB_ID, MB_VAKKENMODEL_FK, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE, "
                       "MB_VERANDERDDOOR, MB_VERANDERDOP) VALUES (:ID, :MV_ID, :CODE, :OMS, :VOLGORDE, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), mbID}, {S("MV_ID"), mvID}, {S("CODE"), blok.Code}, {S("OMS"), blok.Omschrijving},
                      {S("VOLGORDE"), ++blokVolgorde}});
        // Order numbers start again at 1 within each block, and those of the parts within each
        // subject.
        int vakVolgorde = 0;
        for (const TVak& vak : blok.Vakken) {
            const qint64 maID = session.NextGeneratorValue(S("GEN_VAKKENMODELVAK"));
            session.Exec(S("INSERT INTO VAKKENMODELVAK (MA_ID, MA_VAKKENBLOK_FK, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, "
                           "MA_INGERICHTVAK_FK, MA_VERANDERDDOOR, MA_VERANDERDOP) "
                           "VALUES (:ID, :MB_ID, :CODE, :OMS, :VOLGORDE, :IV_ID, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), maID}, {S("MB_ID"), mbID}, {S("CODE"), vak.Code}, {S("OMS"), vak.Omschrijving},
                          {S("VOLGORDE"), ++vakVolgorde}, {S("IV_ID"), vak.IVID > 0 ? QVariant(vak.IVID) : QVariant()}});
            int onderdeelVolgorde = 0;
            for (const TOnderdeel& onderdeel : vak.Onderdelen)
                session.Exec(S("INSERT INTO VAKONDERDEEL (MN_ID, MN_VAK_FK, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, "
                               "MN_INGERICHTVAK_FK, MN_VERANDERDDOOR, MN_VERANDERDOP) "
                               "VALUES (:ID, :MA_ID, :CODE, :OMS, :VOLGORDE, :IV_ID, :QUMO_USER, :QUMO_NOW)"),
                             {{S("ID"), session.NextGeneratorValue(S("GEN_VAKONDERDEEL"))},
                              {S("MA_ID"), maID},
                              {S("CODE"), onderdeel.Code},
                              {S("OMS"), onderdeel.Omschrijving},
                              {S("VOLGORDE"), ++onderdeelVolgorde},
                              {S("IV_ID"), onderdeel.IVID > 0 ? QVariant(onderdeel.IVID) : QVariant()}});
        }
    }
    return TJobResult{};
}

} // namespace

namespace Wizardvakkenmodeljobs {

// The handlers check the rights themselves: the preview and the creation ask for rights on
// different forms.
void RegisterWizardVakkenmodelJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobWizardVakkenmodel,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Wizardvakkenmodeljobs
