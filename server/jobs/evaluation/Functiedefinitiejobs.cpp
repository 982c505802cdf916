/*
 * Copies a function definition and turns one into a questionnaire, as two server jobs that write
 * to the database and keep no state between runs. Each checks its right first, then the job data
 * and the definition, and reaches its first insert only after its last refusal; new checks belong
 * above the first generator call. The parent row goes in before its detail rows, which carry the
 * id drawn for it.
 */
#include "evaluation/Functiedefinitiejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QPair>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace Functiedefinitiejobs {

namespace {

constexpr auto cRightsKey = "TFunctieDefinitiesForm";
constexpr int cMaxTitel = 80;
constexpr int cVragenlijst = 3;

// Marked noreturn, so callers go on to use the values they tested with no return of their own.
[[noreturn]] void OngeldigeData(int job)
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {job});
}

// Copies the definition row with one INSERT ... SELECT that replaces only id, code, title and
// change stamp, then the lines one by one, since each needs an id of its own.
TJobResult Copieer(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urInsert);
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        OngeldigeData(JobCopierenFunctiedefinitie);
    bool ok = false;
    const int bron = data.at(0).toInt(&ok);
    const QString code = data.at(1).toString().trimmed();
    const QString titel = data.at(2).toString().trimmed().left(cMaxTitel);
    if (!ok || code.isEmpty() || titel.isEmpty())
        OngeldigeData(JobCopierenFunctiedefinitie);
    // The type limits the check on the code below: the same code may exist under another FB_TYPE.
    QSqlQuery def = session.Exec(S("SELECT FB_TYPE FROM FUNCTIEBESCHRIJVING WHERE FB_ID = :ID"), {{S("ID"), bron}});
    if (!def.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de functiedefinitie met ID %d bestaat niet"),
                                    {JobCopierenFunctiedefinitie, bron});
    const QVariant type = def.value(0);
    QSqlQuery bestaand = session.Exec(S("SELECT 1 FROM FUNCTIEBESCHRIJVING WHERE FB_TYPE = :TYPE AND FB_CODE = :CODE"),
                                      {{S("TYPE"), type}, {S("CODE"), code}});
    if (bestaand.next())
        Qumoutils::RaiseServerError(QStringLiteral("Code '%s' bestaat reeds !!!"), {code});
    const qint64 kopie = session.NextGeneratorValue(S("GEN_FUNCTIEBESCHRIJVING"));
    // :QUMO_USER and :QUMO_NOW are not in the parameter list, here and in the other inserts, so
    // session.Exec has to fill them in. A new column must be named in both lists of this statement
    // to be copied.
    session.Exec(S("INSERT INTO FUNCTIEBESCHRIJVING (FB_ID, FB_CODE, FB_TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE, "
                   "FB_FORMULIER, FB_GEPERSONALISEERDFORMULIER, FB_NIVEAU_FKP, FB_GRAAD_FKP, FB_SCHAAL_FK, FB_RANG_FK, "
                   "FB_EXTRA_FK, FB_VERANDERDDOOR, FB_VERANDERDOP) "
                   "SELECT :KOPIE, :CODE, :TITEL, FB_VAN, FB_TOT, FB_FLAGS, FB_TYPE, FB_FORMULIER, "
                   "FB_GEPERSONALISEERDFORMULIER, FB_NIVEAU_FKP, FB_GRAAD_FKP, FB_SCHAAL_FK, FB_RANG_FK, FB_EXTRA_FK, "
                   ":QUMO_USER, :QUMO_NOW FROM FUNCTIEBESCHRIJVING WHERE FB_ID = :BRON"),
                 {{S("KOPIE"), kopie}, {S("CODE"), code}, {S("TITEL"), titel}, {S("BRON"), bron}});
    QList<qint64> lijnen;
    {
        QSqlQuery q = session.Exec(S("SELECT FBD_ID FROM FUNCTIEBESCHRIJVINGDETAIL WHERE FBD_FUNCTIE_FK = :BRON "
                                     "ORDER BY FBD_SECTIENIVEAU, FBD_ID"),
                                   {{S("BRON"), bron}});
        while (q.next())
            lijnen << q.value(0).toLongLong();
    }
    for (qint64 lijn : std::as_const(lijnen))
        session.Exec(S("INSERT INTO FUNCTIEBESCHRIJVINGDETAIL (FBD_ID, FBD_FUNCTIE_FK, FBD_SECTIENIVEAU, "
                       "FBD_SECTIETYPE_FKP, FBD_CODE, FBD_OMSCHRIJVING, FBD_TYPERECORD, FBD_FLAGS, FBD_VERANDERDDOOR, "
                       "FBD_VERANDERDOP) SELECT :ID, :KOPIE, FBD_SECTIENIVEAU, FBD_SECTIETYPE_FKP, FBD_CODE, "
                       "FBD_OMSCHRIJVING, FBD_TYPERECORD, FBD_FLAGS, :QUMO_USER, :QUMO_NOW "
                       "FROM FUNCTIEBESCHRIJVINGDETAIL WHERE FBD_ID = :LIJN"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_FUNCTIEBESCHRIJVINGDETAIL"))},
                      {S("KOPIE"), kopie},
                      {S("LIJN"), lijn}});
    return {};
}

// Code and Omschrijving come from PARMTAB and are empty when the section type has no row there.
struct TSectie
{
    qint64 ID;
    QString Code;
    QString Omschrijving;
    QList<QPair<QString, QString>> Lijnen; // code, description
};

// Reads options, answers and sections into memory, inserts the EVALUATIEDEFINITIE row, then writes
// headings and questions through the lambda rij.
TJobResult NaarVragenlijst(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        OngeldigeData(JobFunctiebeschrijvingNaarVragenlijst);
    bool ok = false;
    const int fb = data.at(0).toInt(&ok);
    // The mask has a flag of its own because a failed conversion gives 0, which is also the valid
    // mask for no options.
    bool maskOk = false;
    const int opties = data.at(1).toInt(&maskOk);
    if (!ok || !maskOk)
        OngeldigeData(JobFunctiebeschrijvingNaarVragenlijst);
    QStringList antwoorden = data.at(2).toString().split(QRegularExpression(S("\r\n|\n|\r")), Qt::SkipEmptyParts);
    for (QString& antwoord : antwoorden)
        antwoord = antwoord.trimmed();
    // SkipEmptyParts keeps a line of only spaces, which is empty once trimmed and goes out here.
    // The fixed answer is added afterwards, so it comes last and the list is never empty.
    antwoorden.removeAll(QString());
    antwoorden << S(NietVanToepassing);
    QList<qint64> gekozen;
    // Empty parts and blanks around an id are accepted, so "3, 17," gives 3 and 17; a part that is
    // no number refuses the job. An empty text chooses no section, and no question is made.
    for (const QString& id : data.at(3).toString().split(u',', Qt::SkipEmptyParts)) {
        bool idOk = false;
        const qint64 waarde = id.trimmed().toLongLong(&idOk);
        if (!idOk)
            OngeldigeData(JobFunctiebeschrijvingNaarVragenlijst);
        gekozen << waarde;
    }
    const QString vraagstelling = data.at(4).toString().trimmed();

    QSqlQuery def = session.Exec(S("SELECT FB_CODE, FB_TITEL, FB_VAN, FB_TOT FROM FUNCTIEBESCHRIJVING WHERE FB_ID = :ID"),
                                 {{S("ID"), fb}});
    if (!def.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de functiedefinitie met ID %d bestaat niet"),
                                    {JobFunctiebeschrijvingNaarVragenlijst, fb});
    const QString code = def.value(0).toString();
    const QString titel = def.value(1).toString();
    const QVariant van = def.value(2);
    const QVariant tot = def.value(3);

    QList<TSectie> secties;
    {
        QSqlQuery q = session.Exec(S("SELECT FBD_SECTIETYPE_FKP, COALESCE(P_CODE, ''), COALESCE(P_OMSCHRIJVING, ''), "
                                     "COALESCE(FBD_CODE, ''), COALESCE(FBD_OMSCHRIJVING, '') "
                                     "FROM FUNCTIEBESCHRIJVINGDETAIL LEFT JOIN PARMTAB ON P_ID = FBD_SECTIETYPE_FKP "
                                     "WHERE FBD_FUNCTIE_FK = :ID ORDER BY FBD_SECTIENIVEAU, FBD_ID"),
                                   {{S("ID"), fb}});
        while (q.next()) {
            const qint64 sectie = q.value(0).toLongLong();
            if (!gekozen.contains(sectie))
                continue;
            // Lines of one section need not be adjacent, as the query sorts by section level.
            // Types 3, 17, 3 give section 3 with two lines, then section 17: the order of first
            // appearance, not the order chosen.
            auto it = std::find_if(secties.begin(), secties.end(), [sectie](const TSectie& s) { return s.ID == sectie; });
            if (it == secties.end()) {
                secties.append({sectie, q.value(1).toString(), q.value(2).toString(), {}});
                // The append may move the elements, so the iterator is taken anew.
                it = secties.end() - 1;
            }
            it->Lijnen.append({q.value(3).toString(), q.value(4).toString()});
        }
    }

    const qint64 vd = session.NextGeneratorValue(S("GEN_EVALUATIEDEFINITIE"));
    session.Exec(S("INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, "
                   "VD_VERANDERDDOOR, VD_VERANDERDOP) VALUES (:ID, :CODE, :OMSCHRIJVING, :TYPE, :VAN, :TOT, :FLAGS, "
                   ":QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), vd},
                  {S("CODE"), code.left(10)},
                  {S("OMSCHRIJVING"), titel.left(50)},
                  {S("TYPE"), cVragenlijst},
                  {S("VAN"), van},
                  {S("TOT"), tot},
                  {S("FLAGS"), (opties & OptieVrijeNavigatie) ? 2 : 0}});
    const QString lijst = antwoorden.join(u'\n');
    // One bit per answer position, from bit 0 up to bit 9 at most: three given answers plus the
    // fixed one make 1 << 3 = 8, twelve in all make 1 << 9 = 512.
    const int uitleg = (opties & OptieUitlegBijLaatste) ? 1 << (std::min<qsizetype>(antwoorden.size(), 10) - 1) : 0;
    const QString verplicht = (opties & OptieAllesVerplicht) ? S("+") : S("-");
    // Inserts one detail row. Question number 0 is a rubric's heading, with type 0, no answer
    // list, no flags and not mandatory; the questions count from 1 and share the same list, flags
    // and mandatory mark.
    const auto rij = [&](int criterium, int vraag, const QString& rijCode, const QString& tekst) {
        session.Exec(S("INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, "
                       "VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, "
                       "VDD_VERANDERDDOOR, VDD_VERANDERDOP) VALUES (:ID, :VD, :CRITERIUM, :VRAAG, :CODE, :TEKST, :TYPE, "
                       ":LIJST, :FLAGS, :VERPLICHT, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_EVALUATIEDEFINITIEDETAILS"))},
                      {S("VD"), vd},
                      {S("CRITERIUM"), criterium},
                      {S("VRAAG"), vraag},
                      {S("CODE"), rijCode.left(10)},
                      {S("TEKST"), tekst.left(2048)},
                      {S("TYPE"), vraag == 0 ? 0 : 1},
                      {S("LIJST"), vraag == 0 ? QVariant() : QVariant(lijst)},
                      {S("FLAGS"), vraag == 0 ? 0 : uitleg},
                      {S("VERPLICHT"), vraag == 0 ? S("-") : verplicht}});
    };
    // "Beoordeel" and "plannen" give "Beoordeel plannen"; without a question text the part stands
    // alone.
    const auto vraag = [&vraagstelling](const QString& onderdeel) {
        return vraagstelling.isEmpty() ? onderdeel : vraagstelling + u' ' + onderdeel;
    };
    // This bit goes before OptieAlleenSecties, which is read in the other branch only, so mask 17
    // still gives a question per line. Sections of two lines and one line give (1,0), (1,1),
    // (1,2), (2,0), (2,1).
    if (opties & OptieRubriekPerSectie) {
        for (int i = 0; i < secties.size(); ++i) {
            const TSectie& sectie = secties.at(i);
            rij(i + 1, 0, sectie.Code, sectie.Omschrijving);
            for (int j = 0; j < sectie.Lijnen.size(); ++j)
                rij(i + 1, j + 1, sectie.Lijnen.at(j).first, vraag(sectie.Lijnen.at(j).second));
        }
    } else {
        rij(1, 0, code, titel);
        // Runs on over the sections, so numbers stay unique within the single rubric: the same two
        // sections give questions 1 to 3, or 1 and 2 with OptieAlleenSecties.
        int volgorde = 0;
        for (const TSectie& sectie : std::as_const(secties)) {
            if (opties & OptieAlleenSecties) {
                rij(1, ++volgorde, sectie.Code, vraag(sectie.Omschrijving));
                continue;
            }
            for (const auto& lijn : sectie.Lijnen)
                rij(1, ++volgorde, lijn.first, vraag(lijn.second));
        }
    }
    TJobResult result;
    // Cut as VD_CODE was, so the answer equals the stored code.
    result.Text = code.left(10);
    return result;
}

void Register(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute)
{
    server.RegisterJobHandler(job, {
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = S(cRightsKey),
                                   });
}

} // namespace

void RegisterFunctiedefinitieJobs(TEmbeddedServer& server)
{
    Register(server, JobCopierenFunctiedefinitie, &Copieer);
    Register(server, JobFunctiebeschrijvingNaarVragenlijst, &NaarVragenlijst);
}

} // namespace Functiedefinitiejobs
