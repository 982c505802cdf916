/*
 * Two server jobs write the data here: one adds a career line with its first history element to an
 * enrolment, the other links a pupil to a family of siblings. The career job first checks rights,
 * job data and enrolment, then clears or refuses lines on the start date, computes the end,
 * shortens the line before and inserts. ParseVelden turns the text assignments into names from a
 * fixed table plus typed values, and ApplyVelden writes these to a row that must already exist.
 * Because of that order, a bad assignment is refused before the first write.
 */
#include "Inschrijfwizardjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

using namespace Inschrijfwizardjobs;

// Edit right on either of these two forms is enough for job 7. RequireWizardOfLoopbaan tests them,
// since the job is registered with the key "*" and not with a form name.
constexpr auto cWizardRights = "TInschrijvingsWizardForm";
constexpr auto cLoopbaanRights = "TLoopbaanForm";
// Brothers and sisters are also linked by the arts-school enrolment wizards.
constexpr auto cBroerZusRights = "TInschrijvingsWizardForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm";

// The kinds of values the job accepts.
enum class TVeldSoort
{
    Code,     // the id of a code row: a whole number
    Vlag,     // '+' or '-'
    Getal,    // a whole number
    BinOr     // BIN_OR(<field>,<whole number>)
};

// One field that job data may set, with the form its value must have. The prefix of the name, LB_
// or HI_, also decides which of the two texts may contain it.
struct TToegelaten
{
    const char* Veld;
    TVeldSoort Soort;
};

// The names in this table are pasted into the SQL of ApplyVelden, so they must be real column
// names: LB_ ones of LOOPBAAN, HI_ ones of LOOPBAANHISTORIEK. Adding a row here is what opens a
// column to the job data.
constexpr TToegelaten cToegelaten[] = {
    {"LB_LEVENSBESCHOUWING_FKP", TVeldSoort::Code},
    {"LB_VRIJSTELLINGENVOORTAALVAKKEN", TVeldSoort::Vlag},
    {"LB_TYPEBO_FKP", TVeldSoort::Code},
    {"LB_ANDERSTALIGENIEUWKOMER", TVeldSoort::Vlag},
    {"LB_GEWEZENANDERSTALIG", TVeldSoort::Vlag},
    {"LB_FLAGS", TVeldSoort::BinOr},
    {"HI_VERBLIJFSREGELING_FKP", TVeldSoort::Code},
    {"HI_RONDTREKKENDBEROEP_FKP", TVeldSoort::Code},
    {"HI_FINANCIERBAARHEID_FKP", TVeldSoort::Code},
    {"HI_FLAGS", TVeldSoort::Getal},
};

// Raises the error that quotes the refused assignment as a whole. Callers rely on it not
// returning: ParseVelden uses the found table row right after the check, without another branch.
[[noreturn]] void Weiger(const QString& deel)
{
    Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige toekenning \"%s\""), {JobAanmaakLoopbaan, deel});
}

// Reads a whole number strictly, and refuses the assignment it came from when the text does not
// fit.
int Geheel(const QString& tekst, const QString& deel)
{
    // The pattern comes first because toInt alone would also accept "+5" or surrounding spaces.
    static const QRegularExpression getal(S("^-?[0-9]{1,10}$"));
    if (!getal.match(tekst).hasMatch())
        Weiger(deel);
    // Ten digits can still be too large for an int: "2147483648" passes the pattern but fails
    // here.
    bool ok = false;
    const int waarde = tekst.toInt(&ok);
    if (!ok)
        Weiger(deel);
    return waarde;
}

// The parts of the text, split on the commas outside parentheses.
QStringList Delen(const QString& tekst)
{
    QStringList delen;
    QString huidig;
    // The depth keeps the comma inside BIN_OR from splitting.
    // "LB_FLAGS=BIN_OR(LB_FLAGS,4),LB_TYPEBO_FKP=12" gives two parts, not three. When a closing
    // parenthesis is missing, the depth stays at 1 and the rest becomes one part, which
    // ParseVelden then refuses.
    int diepte = 0;
    for (const QChar c : tekst) {
        if (c == QLatin1Char('('))
            ++diepte;
        else if (c == QLatin1Char(')'))
            --diepte;
        if (c == QLatin1Char(',') && diepte == 0) {
            delen << huidig;
            huidig.clear();
        } else
            huidig += c;
    }
    // The last part has no comma behind it, so it is added here. A trailing comma thus gives an
    // empty part, which ParseVelden refuses because it has no "=".
    delen << huidig;
    return delen;
}

// Accepts the forms in which clients send a Boolean: a real one, a "+"/"-" text, or a number where
// anything but 0 is true. A variant without a value counts as false.
bool Boolean(const QVariant& waarde)
{
    if (waarde.typeId() == QMetaType::Bool)
        return waarde.toBool();
    if (waarde.typeId() == QMetaType::QString)
        return Qumoutils::BoolcharToBool(waarde.toString().trimmed());
    return !waarde.isNull() && waarde.toInt() != 0;
}

// An id of the job data: -1 for Null, 0 or less.
int ID(const QVariantList& data, int index)
{
    if (index >= data.size() || data.at(index).isNull())
        return -1;
    // A value that is present but cannot be read as a number is bad job data, not "none"; only
    // Null, a missing element and numbers up to 0 become -1.
    bool ok = false;
    const int id = data.at(index).toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobAanmaakLoopbaan);
    return id > 0 ? id : -1;
}

// The way back from ID: -1 becomes a typed Null, so that the insert stores NULL in the reference
// column and not the number -1.
QVariant IDOfNull(int id)
{
    return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int));
}

// The start date: a date, a date-time, ISO text or a day number counted
// from 30 December 1899 as the older clients send it.
QDate StartDatum(const QVariant& waarde)
{
    // Only floating-point values are taken as day numbers. 45000.75 gives 15 March 2023: the cast
    // drops the fraction, which is the time of day.
    if (waarde.typeId() == QMetaType::Double || waarde.typeId() == QMetaType::Float)
        return QDate(1899, 12, 30).addDays(static_cast<qint64>(waarde.toDouble()));
    return Builtinjobs::DateOf(waarde);
}

// The wizard right is only tested, because lacking it is no error yet. The second right is then
// required, and that call refuses the session that has neither.
void RequireWizardOfLoopbaan(TEmbeddedSession& session)
{
    if ((session.UserRights(S(cWizardRights)) & urEdit) == 0)
        session.RequireRight(S(cLoopbaanRights), urEdit);
}

// Runs one UPDATE per assignment, in the order of the text. A field given twice therefore keeps
// its last plain value, while successive BIN_OR values add up. Table and key names go into the SQL
// as they are, so callers must pass fixed names.
void ApplyVelden(TEmbeddedSession& session, const QString& tabel, const QString& sleutel, qint64 id,
                 const QList<TVeldWaarde>& velden)
{
    for (const TVeldWaarde& v : velden) {
        // The field names come from the fixed list above, never from the text.
        const QString sql = v.BinOr
                                ? S("UPDATE %1 SET %2 = (%2 | :WAARDE) WHERE %3 = :ID").arg(tabel, v.Veld, sleutel)
                                : S("UPDATE %1 SET %2 = :WAARDE WHERE %3 = :ID").arg(tabel, v.Veld, sleutel);
        session.Exec(sql, {{S("WAARDE"), v.Waarde}, {S("ID"), id}});
    }
}

// Everything that can be refused on the job data alone is checked first, then the enrolment, then
// the lines already there. Later steps depend on earlier ones: the end date is computed after the
// removal, and the values are applied after the insert.
TJobResult ExecuteLoopbaan(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireWizardOfLoopbaan(session);
    const QVariantList data = jobData.toList();
    // The elements 5 to 9 are read with at() below, which needs them to exist; ID() copes with a
    // short list by itself.
    if (data.size() < 10)
        Builtinjobs::RaiseBadJobData(JobAanmaakLoopbaan);
    const int leerling = ID(data, 0);
    const int inuit = ID(data, 1);
    int klas = ID(data, 2);
    int pakket = ID(data, 3);
    int groep = ID(data, 4);
    const bool overnemen = Boolean(data.at(5));
    const QDate van = StartDatum(data.at(6));
    const bool verwijderLater = Boolean(data.at(7));
    // Both texts are read before anything is written.
    const QList<TVeldWaarde> extra = ParseVelden(data.at(8).toString(), S("LB_"));
    // The prefix keeps the texts apart: an HI_ field in value 8, or an LB_ field in value 9, is
    // refused even though the table knows it.
    const QList<TVeldWaarde> historiek = ParseVelden(data.at(9).toString(), S("HI_"));
    if (leerling <= 0 || inuit <= 0 || !van.isValid())
        Builtinjobs::RaiseBadJobData(JobAanmaakLoopbaan);

    QDate inschrijvingVan, inschrijvingTot;
    {
        QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING FROM INUIT "
                                     "WHERE IU_ID = :IU_ID"),
                                   {{S("IU_ID"), inuit}});
        // The enrolment must belong to the pupil named in the job data, so a mismatched pair of
        // ids stops here instead of adding a line to someone else's career.
        if (!q.next() || q.value(0).toInt() != leerling)
            Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving met ID %d van leerling %d bestaat niet."),
                                        {JobAanmaakLoopbaan, inuit, leerling});
        inschrijvingVan = Builtinjobs::DateOf(q.value(1));
        inschrijvingTot = Builtinjobs::DateOf(q.value(2));
    }
    // Both ends count as inside: a line may start on the day of enrolment and also on the last
    // day.
    if (van < inschrijvingVan || van > inschrijvingTot)
        Qumoutils::RaiseServerError(S("Serverjob %d: de loopbaan vanaf %s valt buiten de inschrijving."),
                                    {JobAanmaakLoopbaan, van.toString(S("dd/MM/yyyy"))});
    // The package of the class group, the group of the package.
    if (pakket <= 0 && klas > 0) {
        QSqlQuery q = session.Exec(S("SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP WHERE KG_ID = :KG_ID"),
                                   {{S("KG_ID"), klas}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: klasgroep met ID %d bestaat niet."),
                                        {JobAanmaakLoopbaan, klas});
        // A class group without a package leaves -1, and the lookup of the group below is then
        // skipped.
        pakket = q.value(0).isNull() ? -1 : q.value(0).toInt();
    }
    // Ids given in the job data win; only the absent ones are derived. With just a class group the
    // chain runs from class group to package to group. A package that is not found leaves the
    // group empty, without an error.
    if (groep <= 0 && pakket > 0) {
        QSqlQuery q = session.Exec(S("SELECT VK_ADMGROEP_FK FROM VAKKENPAKKET WHERE VK_ID = :VK_ID"),
                                   {{S("VK_ID"), pakket}});
        if (q.next() && !q.value(0).isNull())
            groep = q.value(0).toInt();
    }

    // The history goes first, because its rows are found through the lines that the second
    // statement deletes. Lines that began before the start date stay, even when they run past it;
    // they are shortened further down.
    if (verwijderLater) {
        session.Exec(S("DELETE FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK IN "
                       "(SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN >= :VAN)"),
                     {{S("IU_ID"), inuit}, {S("VAN"), van}});
        session.Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN >= :VAN"),
                     {{S("IU_ID"), inuit}, {S("VAN"), van}});
    } else {
        // Without removal, a line with the same start date refuses the job. Lines that begin later
        // are allowed and limit the end of the new one.
        QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN = :VAN"),
                                   {{S("IU_ID"), inuit}, {S("VAN"), van}});
        if (q.next() && q.value(0).toInt() > 0)
            Qumoutils::RaiseServerError(S("Serverjob %d: er bestaat reeds een loopbaan vanaf %s."),
                                        {JobAanmaakLoopbaan, van.toString(S("dd/MM/yyyy"))});
    }

    // The end: the enrolment's, the school year's, or before the next line.
    QDate tot = inschrijvingTot;
    {
        // The start may also fall in the stretch up to SJ_GELDIGEXT. If several school years
        // match, the one that began last is used.
        QSqlQuery q = session.Exec(S("SELECT SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :VAN AND "
                                     "SJ_GELDIGEXT >= :VAN ORDER BY SJ_GELDIGVAN DESC"),
                                   {{S("VAN"), van}});
        if (q.next()) {
            const QDate einde = Builtinjobs::DateOf(q.value(0));
            // A year's end before the start is ignored. For example, with SJ_GELDIGTOT 30/06,
            // SJ_GELDIGEXT 31/08 and a start on 10/07, the year matches but its end has passed, so
            // the enrolment's end stands.
            if (einde.isValid() && einde >= van && einde < tot)
                tot = einde;
        }
    }
    {
        // If the next line begins on 01/02/2024, the new one ends on 31/01/2024 at the latest. As
        // that line begins after the start date, the end cannot fall before the start.
        QSqlQuery q = session.Exec(S("SELECT MIN(LB_VAN) FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :VAN"),
                                   {{S("IU_ID"), inuit}, {S("VAN"), van}});
        if (q.next() && !q.value(0).isNull()) {
            const QDate volgende = Builtinjobs::DateOf(q.value(0));
            if (volgende.addDays(-1) < tot)
                tot = volgende.addDays(-1);
        }
    }
    // The line before: it ends the day before, and gives its counting data
    // when asked.
    int vorige = -1;
    {
        QSqlQuery q = session.Exec(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN < :VAN "
                                     "ORDER BY LB_VAN DESC, LB_ID DESC"),
                                   {{S("IU_ID"), inuit}, {S("VAN"), van}});
        if (q.next())
            vorige = q.value(0).toInt();
    }
    // A line from 01/09 to 30/06 ends on 31/01 when the new one starts on 01/02. Lines that had
    // already ended earlier keep their end, so a gap is not filled.
    session.Exec(S("UPDATE LOOPBAAN SET LB_TOT = :TOT WHERE LB_INUIT_FK = :IU_ID AND LB_VAN < :VAN AND LB_TOT >= :VAN"),
                 {{S("TOT"), van.addDays(-1)}, {S("IU_ID"), inuit}, {S("VAN"), van}});

    const qint64 lbID = session.NextGeneratorValue(S("GEN_LOOPBAAN"));
    session.Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_KLASGROEP_FK, LB_VAKKENPAKKET_FK, "
                   "LB_ADMGROEP_FK) VALUES (:LB_ID, :IU_ID, :VAN, :TOT, :KG, :VK, :AG)"),
                 {{S("LB_ID"), lbID},
                  {S("IU_ID"), inuit},
                  {S("VAN"), van},
                  {S("TOT"), tot},
                  {S("KG"), IDOfNull(klas)},
                  {S("VK"), IDOfNull(pakket)},
                  {S("AG"), IDOfNull(groep)}});
    // Copies four columns from the line before into the new row. This has to come before
    // ApplyVelden, so that a value in the job data overrides the copied one.
    if (overnemen && vorige > 0)
        session.Exec(S("UPDATE LOOPBAAN SET "
                       "LB_LEVENSBESCHOUWING_FKP = (SELECT V.LB_LEVENSBESCHOUWING_FKP FROM LOOPBAAN V WHERE V.LB_ID = :VORIGE), "
                       "LB_TYPEBO_FKP = (SELECT V.LB_TYPEBO_FKP FROM LOOPBAAN V WHERE V.LB_ID = :VORIGE), "
                       "LB_ANDERSTALIGENIEUWKOMER = (SELECT V.LB_ANDERSTALIGENIEUWKOMER FROM LOOPBAAN V WHERE V.LB_ID = :VORIGE), "
                       "LB_GEWEZENANDERSTALIG = (SELECT V.LB_GEWEZENANDERSTALIG FROM LOOPBAAN V WHERE V.LB_ID = :VORIGE) "
                       "WHERE LB_ID = :LB_ID"),
                     {{S("VORIGE"), vorige}, {S("LB_ID"), lbID}});
    ApplyVelden(session, S("LOOPBAAN"), S("LB_ID"), lbID, extra);

    // The history element refers to the line by lbID, so it can only follow the insert of that
    // line. Its start is stored as a date-time, at midnight.
    const qint64 hiID = session.NextGeneratorValue(S("GEN_LOOPBAANHISTORIEK"));
    session.Exec(S("INSERT INTO LOOPBAANHISTORIEK (HI_ID, HI_LOOPBAAN_FK, HI_GELDIGVAN) VALUES (:HI_ID, :LB_ID, :VAN)"),
                 {{S("HI_ID"), hiID}, {S("LB_ID"), lbID}, {S("VAN"), QDateTime(van, QTime(0, 0))}});
    ApplyVelden(session, S("LOOPBAANHISTORIEK"), S("HI_ID"), hiID, historiek);
    return {};
}

// Links the pupil with the named sibling and with those directly linked to that sibling. If 7 is
// linked to 9 and pupil 5 is joined to 7, the pairs 5-7, 7-5, 5-9 and 9-5 result. The search goes
// one step, and other siblings that pupil 5 already had are not linked to 7 or 9.
TJobResult ExecuteBroerZussen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int leerling = Builtinjobs::JobInt(data, 0, JobBroerZussen);
    const int broerZus = Builtinjobs::JobInt(data, 1, JobBroerZussen);
    if (leerling <= 0 || broerZus <= 0 || leerling == broerZus)
        Builtinjobs::RaiseBadJobData(JobBroerZussen);
    // Both pupils are looked up before any link is written, so an unknown id leaves no half
    // family.
    for (const int id : {leerling, broerZus}) {
        QSqlQuery q = session.Exec(S("SELECT 1 FROM LEERLING WHERE LL_ID = :LL_ID"), {{S("LL_ID"), id}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: leerling met ID %d bestaat niet."), {JobBroerZussen, id});
    }
    // The set starts with the sibling himself and takes links in either direction, so a link
    // stored one way only is found too.
    QSet<int> familie{broerZus};
    {
        QSqlQuery q = session.Exec(S("SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = :LL_ID "
                                     "UNION SELECT BZ_VANLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = :LL_ID"),
                                   {{S("LL_ID"), broerZus}});
        while (q.next())
            familie.insert(q.value(0).toInt());
    }
    // If the two were linked before, the pupil is in this set himself; left there, he would become
    // his own sibling.
    familie.remove(leerling);
    QList<int> ids = familie.values();
    // A QSet has no fixed order; sorting makes the links, and the ids they draw, come in the order
    // of the pupils.
    std::sort(ids.begin(), ids.end());
    // Adds one direction of a link unless it is there. Each direction is checked apart, so running
    // the job again adds nothing and a one-way link gets its missing half.
    const auto koppel = [&session](int van, int naar) {
        QSqlQuery q = session.Exec(S("SELECT 1 FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = :VAN AND BZ_NAARLL_FK = :NAAR"),
                                   {{S("VAN"), van}, {S("NAAR"), naar}});
        if (q.next())
            return;
        q.finish();
        session.Exec(S("INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK) VALUES (:ID, :VAN, :NAAR)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_LEERLINGBROERZUS"))}, {S("VAN"), van}, {S("NAAR"), naar}});
    };
    for (const int id : std::as_const(ids)) {
        koppel(leerling, id);
        koppel(id, leerling);
    }
    return {};
}

} // namespace

namespace Inschrijfwizardjobs {

QList<TVeldWaarde> ParseVelden(const QString& tekst, const QString& prefix)
{
    QList<TVeldWaarde> velden;
    // Empty text means no assignments. Without this test Delen would return one empty part, and
    // that would be refused.
    if (tekst.trimmed().isEmpty())
        return velden;
    static const QRegularExpression vlag(S("^'([+-])'$"));
    for (const QString& ruw : Delen(tekst)) {
        const QString deel = ruw.trimmed();
        // The split is at the first "=". The test refuses both a missing sign (-1) and an empty
        // field name (0).
        const int is = deel.indexOf(QLatin1Char('='));
        if (is <= 0)
            Weiger(deel);
        const QString veld = deel.left(is).trimmed().toUpper();
        const QString waarde = deel.mid(is + 1).trimmed();
        const TToegelaten* gevonden = nullptr;
        for (const TToegelaten& t : cToegelaten)
            if (veld == QLatin1String(t.Veld) && veld.startsWith(prefix))
                gevonden = &t;
        if (gevonden == nullptr)
            Weiger(deel);
        TVeldWaarde v;
        // The name is taken from the table and not from the text, which is what lets ApplyVelden
        // put it in the SQL.
        v.Veld = S(gevonden->Veld);
        switch (gevonden->Soort) {
        case TVeldSoort::Code:
        case TVeldSoort::Getal:
            v.Waarde = Geheel(waarde, deel);
            break;
        case TVeldSoort::Vlag: {
            const QRegularExpressionMatch m = vlag.match(waarde);
            if (!m.hasMatch())
                Weiger(deel);
            // Only the sign between the quotes is kept: '+' with quotes in the text is stored as a
            // bare plus.
            v.Waarde = m.captured(1);
            break;
        }
        case TVeldSoort::BinOr: {
            // The field inside the parentheses must be the one being set, as in
            // LB_FLAGS=BIN_OR(LB_FLAGS,4), which gives the value 4 with BinOr on. Case is ignored
            // because only the name before the "=" was put in capitals.
            const QRegularExpression binOr(
                S("^BIN_OR\\(\\s*%1\\s*,\\s*(-?[0-9]{1,10})\\s*\\)$").arg(v.Veld),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = binOr.match(waarde);
            if (!m.hasMatch())
                Weiger(deel);
            v.Waarde = Geheel(m.captured(1), deel);
            v.BinOr = true;
            break;
        }
        }
        velden << v;
    }
    return velden;
}

// Job 7 checks its two alternative rights itself, hence the key "*". Job 8 does no check of its
// own and depends entirely on the forms in its key.
void RegisterInschrijfwizardJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobAanmaakLoopbaan, {.Execute = &ExecuteLoopbaan, .RightsKey = S("*")});

    server.RegisterJobHandler(JobBroerZussen,
                              {.Execute = &ExecuteBroerZussen, .RightsKey = S(cBroerZusRights)});
}

} // namespace Inschrijfwizardjobs
