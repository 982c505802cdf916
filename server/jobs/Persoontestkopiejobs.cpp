/*
 * Copies a questionnaire under a new code and description, together with its owners and its
 * questions. The checks on right, data, source and code all come before the first insert. The
 * definition is then inserted first, because the rows for owners and questions refer to its new
 * id. Nothing is kept between runs and no job rows are written: the copy in the tables is the
 * outcome.
 */
#include "jobs/Persoontestkopiejobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

using Persoontestkopiejobs::JobCopierenPersoneeltest;

// The person tests of an institution and the evaluation forms of a
// governing body are copied alike.
constexpr auto cRightsKey = "TPersoonTestForm|TPersoneelTestForm";

// Of the four values, 0 is the id of the source, 2 the new code and 3 the new description. The job
// id is not used.
TJobResult Copieer(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urInsert);
    const QVariantList data = jobData.toList();
    bool idOk = false;
    const int definitie = data.size() == 4 ? data.at(0).toInt(&idOk) : -1;
    // The code is trimmed before it is compared and stored: " A1 " becomes "A1", and a code of
    // only spaces is refused as empty. The description is taken as it comes and may be empty.
    const QString code = data.size() == 4 ? data.at(2).toString().trimmed() : QString();
    const QString omschrijving = data.size() == 4 ? data.at(3).toString() : QString();
    if (!idOk || code.isEmpty())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobCopierenPersoneeltest});

    // The order of these columns matters: the insert below takes them by position, 0 for the type
    // up to 6 for the governing body.
    QSqlQuery bron = session.Exec(S("SELECT VD_TYPE, VD_VAN, VD_TOT, VD_FLAGS, VD_FORMULIER, VD_INVULLEERAAR, VD_INRICHTENDEMACHT_FK "
                                    "FROM EVALUATIEDEFINITIE WHERE VD_ID = :VD_ID"),
                                  {{S("VD_ID"), definitie}});
    if (!bron.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de vragenlijst met ID %d bestaat niet"),
                                    {JobCopierenPersoneeltest, definitie});
    // The same code for the same owner twice is refused; another case is
    // another code.
    QSqlQuery bestaand = session.Exec(
        S("SELECT 1 FROM EVALUATIEDEFINITIE D "
          "JOIN EVALUATIEVOOR N ON N.EVO_EVALUATIEDEFINITIE_FK = D.VD_ID "
          "JOIN EVALUATIEVOOR O ON O.EVO_VOOR_FK = N.EVO_VOOR_FK AND O.EVO_VOORTYPE = N.EVO_VOORTYPE "
          "WHERE O.EVO_EVALUATIEDEFINITIE_FK = :VD_ID AND D.VD_CODE = :CODE"),
        {{S("VD_ID"), definitie}, {S("CODE"), code}});
    // O holds the owners of the source, N those of any definition with the same owner id and owner
    // type, so equal ids of different types do not clash. The source matches itself, so copying an
    // owned list under its own code is refused too.
    if (bestaand.next())
        Qumoutils::RaiseServerError(QStringLiteral("Code '%s' bestaat reeds !!!"), {code});
    // The same for the forms of one governing body.
    QSqlQuery bestaandIM = session.Exec(
        S("SELECT 1 FROM EVALUATIEDEFINITIE D JOIN EVALUATIEDEFINITIE O "
          "ON O.VD_INRICHTENDEMACHT_FK = D.VD_INRICHTENDEMACHT_FK "
          "WHERE O.VD_ID = :VD_ID AND D.VD_CODE = :CODE"),
        {{S("VD_ID"), definitie}, {S("CODE"), code}});
    // In SQL null never equals null, so a source without a governing body finds no match here and
    // is only held to the check on owners.
    if (bestaandIM.next())
        Qumoutils::RaiseServerError(QStringLiteral("Code '%s' bestaat reeds !!!"), {code});

    const qint64 kopie = session.NextGeneratorValue(S("GEN_EVALUATIEDEFINITIE"));
    // Only the id, code and description differ from the source. Period, flags and form are taken
    // over unchanged.
    session.Exec(S("INSERT INTO EVALUATIEDEFINITIE (VD_ID, VD_CODE, VD_OMSCHRIJVING, VD_TYPE, VD_VAN, VD_TOT, "
                   "VD_FLAGS, VD_FORMULIER, VD_INVULLEERAAR, VD_INRICHTENDEMACHT_FK) "
                   "VALUES (:ID, :CODE, :OMSCHRIJVING, :TYPE, :VAN, :TOT, :FLAGS, :FORMULIER, :INVULLEERAAR, :IM)"),
                 {{S("ID"), kopie},
                  {S("CODE"), code},
                  {S("OMSCHRIJVING"), omschrijving},
                  {S("TYPE"), bron.value(0)},
                  {S("VAN"), bron.value(1)},
                  {S("TOT"), bron.value(2)},
                  {S("FLAGS"), bron.value(3)},
                  {S("FORMULIER"), bron.value(4)},
                  {S("INVULLEERAAR"), bron.value(5)},
                  {S("IM"), bron.value(6)}});

    // The copy gets every owner of the source, so it belongs to the same ones from the start.
    QSqlQuery voor = session.Exec(S("SELECT EVO_VOOR_FK, EVO_VOORTYPE FROM EVALUATIEVOOR "
                                    "WHERE EVO_EVALUATIEDEFINITIE_FK = :VD_ID ORDER BY EVO_ID"),
                                  {{S("VD_ID"), definitie}});
    // Collected first, so that no insert into EVALUATIEVOOR runs while a select on that same table
    // is still being read.
    QList<QVariantList> eigenaars;
    while (voor.next())
        eigenaars << QVariantList{voor.value(0), voor.value(1)};
    for (const QVariantList& eigenaar : eigenaars)
        session.Exec(S("INSERT INTO EVALUATIEVOOR (EVO_ID, EVO_EVALUATIEDEFINITIE_FK, EVO_VOOR_FK, EVO_VOORTYPE) "
                       "VALUES (:ID, :VD_ID, :VOOR, :TYPE)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_EVALUATIEVOOR"))},
                      {S("VD_ID"), kopie},
                      {S("VOOR"), eigenaar.at(0)},
                      {S("TYPE"), eigenaar.at(1)}});

    // The questions are read in the order of their ids and get new ids in that same order. With a
    // generator that counts up, questions 40 and 41 become for example 90 and 91, and sorting by
    // id still gives the order of the source.
    QSqlQuery details = session.Exec(
        S("SELECT VDD_CRITERIUM, VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, "
          "VDD_VERPLICHT, VDD_GROEP FROM EVALUATIEDEFINITIEDETAILS WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID "
          "ORDER BY VDD_ID"),
        {{S("VD_ID"), definitie}});
    QList<QVariantList> rijen;
    while (details.next()) {
        QVariantList rij;
        // The 9 is the number of columns in the select above. A column added there needs a higher
        // count here and its own place in the insert below.
        for (int i = 0; i < 9; ++i)
            rij << details.value(i);
        rijen << rij;
    }
    // The positions 0 to 8 follow the select, from VDD_CRITERIUM to VDD_GROEP. Moving a column in
    // one place without the other would store values in the wrong field.
    for (const QVariantList& rij : rijen)
        session.Exec(S("INSERT INTO EVALUATIEDEFINITIEDETAILS (VDD_ID, VDD_EVALUATIEDEFINITIE_FK, VDD_CRITERIUM, "
                       "VDD_VRAAG, VDD_CODE, VDD_OMSCHRIJVING, VDD_TYPEVRAAG, VDD_LIJST, VDD_FLAGS, VDD_VERPLICHT, "
                       "VDD_GROEP) VALUES (:ID, :VD_ID, :CRITERIUM, :VRAAG, :CODE, :OMSCHRIJVING, :TYPEVRAAG, "
                       ":LIJST, :FLAGS, :VERPLICHT, :GROEP)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_EVALUATIEDEFINITIEDETAILS"))},
                      {S("VD_ID"), kopie},
                      {S("CRITERIUM"), rij.at(0)},
                      {S("VRAAG"), rij.at(1)},
                      {S("CODE"), rij.at(2)},
                      {S("OMSCHRIJVING"), rij.at(3)},
                      {S("TYPEVRAAG"), rij.at(4)},
                      {S("LIJST"), rij.at(5)},
                      {S("FLAGS"), rij.at(6)},
                      {S("VERPLICHT"), rij.at(7)},
                      {S("GROEP"), rij.at(8)}});
    return {};
}

} // namespace

namespace Persoontestkopiejobs {

void RegisterPersoontestkopieJobs(TEmbeddedServer& server)
{
    // Clean does nothing, so a finished copy stays. The key is the same string that Copieer passes
    // when it asks for the insert right.
    server.RegisterJobHandler(JobCopierenPersoneeltest,
                              {
                                  .Execute = &Copieer,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsKey),
                              });
}

} // namespace Persoontestkopiejobs
