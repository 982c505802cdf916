#include "pupils/Csvimportjobs.h"

#include "Embeddedserver.h"
#include "classes/Classes.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "rtl/Datetime.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using namespace Csvimportjobs;

constexpr auto cRightsKey = "TImportLeerlingenUitgebreidForm";

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// How a value of the record goes into its column.
enum class TKind { Text, YesNo, Key, Date, DateTime, Number };

struct TColumn
{
    const char* Property;
    const char* Column;
    TKind Kind;
};

constexpr TColumn cLeerling[] = {
    {"Voornaam", "LL_VOORNAAM", TKind::Text},
    {"Naam", "LL_NAAM", TKind::Text},
    {"Geboortedatum", "LL_GEBOORTEDATUM", TKind::Date},
    {"GeboortedatumOnbekend", "LL_GEBOORTEDATUMONGEKEND", TKind::YesNo},
    {"Rijksregisternummer", "LL_RIJKSREGISTERNR", TKind::Text},
    {"BisNummer", "LL_BISNUMMER", TKind::Text},
    {"NationaliteitFK", "LL_NATIONALITEIT_FK", TKind::Key},
    {"Roepnaam", "LL_ROEPNAAM", TKind::Text},
    {"AndereNamen", "LL_VOORNAAM2", TKind::Text},
    {"Geslacht", "LL_GESLACHT", TKind::Text},
    {"GeboortegemeenteFK", "LL_GEBOORTEGEMEENTE_FK", TKind::Key},
    {"LeerlingGSM", "LL_GSM", TKind::Text},
    {"LeerlingEmail", "LL_EMAIL", TKind::Text},
    {"Noodtelefoon", "LL_NOODTELEFOON", TKind::Text},
    {"NoodtelefoonBijFKP", "LL_NOODTELEFOONBIJ_FKP", TKind::Key},
    {"BankrekeningnummerLeerling", "LL_BANKREKENING", TKind::Text},
    {"RekeninghouderFKP", "LL_REKENINGHOUDER_FKP", TKind::Key},
    {"MoedertaalFKP", "LL_MOEDERTAAL_FKP", TKind::Key},
    {"ThuistaalFKP", "LL_THUISTAAL_FKP", TKind::Key},
    {"VaderNaam", "LL_VADERNAAM", TKind::Text},
    {"VaderVoornaam", "LL_VADERVOORNAAM", TKind::Text},
    {"VaderEmailadres", "LL_VADEREMAIL", TKind::Text},
    {"VaderGSM", "LL_VADERGSM", TKind::Text},
    {"BeroepVaderFKP", "LL_VADERBEROEP_FKP", TKind::Key},
    {"NationaliteitVaderFK", "LL_VADERNATIONALITEIT_FK", TKind::Key},
    {"BurgerlijkeStaatVaderFKP", "LL_VADERBURGERLIJKESTAAT_FKP", TKind::Key},
    {"MoederNaam", "LL_MOEDERNAAM", TKind::Text},
    {"MoederVoornaam", "LL_MOEDERVOORNAAM", TKind::Text},
    {"MoederEmailadres", "LL_MOEDEREMAIL", TKind::Text},
    {"MoederGSM", "LL_MOEDERGSM", TKind::Text},
    {"BeroepMoederFKP", "LL_MOEDERBEROEP_FKP", TKind::Key},
    {"NationaliteitMoederFK", "LL_MOEDERNATIONALITEIT_FK", TKind::Key},
    {"BurgerlijkeStaatMoederFKP", "LL_MOEDERBURGERLIJKESTAAT_FKP", TKind::Key},
    {"VoogdNaam", "LL_VOOGDNAAM", TKind::Text},
    {"VoogdVoornaam", "LL_VOOGDVOORNAAM", TKind::Text},
    {"VoogdEmailadres", "LL_VOOGDEMAIL", TKind::Text},
    {"VoogdGSM", "LL_VOOGDGSM", TKind::Text},
    {"LeerlingVrijVeld1", "LL_VRIJVELD1", TKind::Text},
    {"LeerlingVrijVeld2", "LL_VRIJVELD2", TKind::Text},
    {"LeerlingVrijVeld3", "LL_VRIJVELD3", TKind::Text},
    {"LeerlingVrijVeld4", "LL_VRIJVELD4", TKind::Text},
    {"LeerlingVrijVeld5", "LL_VRIJVELD5", TKind::Text},
    {"LeerlingVrijVeld6", "LL_VRIJVELD6", TKind::Text},
    {"LeerlingVrijVeld7", "LL_VRIJVELD7", TKind::Text},
    {"LeerlingVrijVeld8", "LL_VRIJVELD8", TKind::Text},
    {"LeerlingVrijVeld9", "LL_VRIJVELD9", TKind::Text},
    {"LeerlingVrijVeld10", "LL_VRIJVELD10", TKind::Text},
    {"LLVrijeParam1FKP", "LL_VRIJPARAM1_FKP", TKind::Key},
    {"LLVrijeParam2FKP", "LL_VRIJPARAM2_FKP", TKind::Key},
    {"LLVrijeParam3FKP", "LL_VRIJPARAM3_FKP", TKind::Key},
    {"LLVrijeParam4FKP", "LL_VRIJPARAM4_FKP", TKind::Key},
    {"LLVrijeParam5FKP", "LL_VRIJPARAM5_FKP", TKind::Key},
    {"VaderRijksregisternummer", "LL_RIJKSREGISTERNRVADER", TKind::Text},
    {"MoederRijksregisternummer", "LL_RIJKSREGISTERNRMOEDER", TKind::Text},
    {"VoogdRijksregisternummer", "LL_RIJKSREGISTERNRVOOGD", TKind::Text},
    {"TypeLastendragerFKP", "LL_LASTENDRAGERTYPE_FKP", TKind::Key},
    {"LastendragerVoornaam", "LL_LASTENDRAGERVOORNAAM", TKind::Text},
    {"LastendragerNaam", "LL_LASTENDRAGER", TKind::Text},
    {"LastendragerRijksregisternummer", "LL_RIJKSREGISTERNRLASTENDRAGER", TKind::Text},
    {"LastendragerCoouderschapPercentage", "LL_COOUDERSCHAPPERCENTAGE", TKind::Number},
};

constexpr TColumn cOfficieelAdres[] = {
    {"OfficieelAdresStraat", "LA_STRAAT", TKind::Text},
    {"OfficieelAdresNummer", "LA_STRAATNR", TKind::Text},
    {"OfficieelAdresBus", "LA_STRAATBUS", TKind::Text},
    {"OfficieelAdresFK", "LA_GEMEENTE_FK", TKind::Key},
    {"OfficieelAdresTelefoon", "LA_TELEFOON", TKind::Text},
};

constexpr TColumn cInschrijving[] = {
    {"SchoolFK", "IU_SCHOOL_FK", TKind::Key},
    {"DatumInschrijving", "IU_DATUMINSCHRIJVING", TKind::Date},
    {"DatumUitschrijving", "IU_DATUMUITSCHRIJVING", TKind::Date},
    {"Aanmeldingstijdstip", "IU_DATUMAANMELDING", TKind::DateTime},
    {"RedenUitschrijvingFKP", "IU_REDENUITSCHRIJVING_FKP", TKind::Key},
    {"InschrijvingVrijVeld1", "IU_VRIJVELD1", TKind::Text},
    {"InschrijvingVrijVeld2", "IU_VRIJVELD2", TKind::Text},
    {"InschrijvingVrijVeld3", "IU_VRIJVELD3", TKind::Text},
    {"InschrijvingVrijVeld4", "IU_VRIJVELD4", TKind::Text},
    {"InschrijvingVrijVeld5", "IU_VRIJVELD5", TKind::Text},
    {"InschrijvingVrijVeld6", "IU_VRIJVELD6", TKind::Text},
    {"InschrijvingVrijVeld7", "IU_VRIJVELD7", TKind::Text},
    {"InschrijvingVrijVeld8", "IU_VRIJVELD8", TKind::Text},
    {"InschrijvingVrijVeld9", "IU_VRIJVELD9", TKind::Text},
    {"InschrijvingVrijVeld10", "IU_VRIJVELD10", TKind::Text},
    {"IUVrijParam1FKP", "IU_VRIJPARAM1_FKP", TKind::Key},
    {"IUVrijParam2FKP", "IU_VRIJPARAM2_FKP", TKind::Key},
    {"IUVrijParam3FKP", "IU_VRIJPARAM3_FKP", TKind::Key},
    {"IUVrijParam4FKP", "IU_VRIJPARAM4_FKP", TKind::Key},
    {"IUVrijParam5FKP", "IU_VRIJPARAM5_FKP", TKind::Key},
};

constexpr TColumn cLoopbaan[] = {
    {"LoopbaanVan", "LB_VAN", TKind::Date},
    {"LoopbaanTot", "LB_TOT", TKind::Date},
    {"KlasgroepFK", "LB_KLASGROEP_FK", TKind::Key},
    {"AdmGroepFK", "LB_ADMGROEP_FK", TKind::Key},
    {"VakkenPakketFK", "LB_VAKKENPAKKET_FK", TKind::Key},
    {"LevensbeschouwingFKP", "LB_LEVENSBESCHOUWING_FKP", TKind::Key},
    {"TypeBOFKP", "LB_TYPEBO_FKP", TKind::Key},
    {"RegimeFKP", "LB_REGIME_FKP", TKind::Key},
    {"FinancierbaarheidFKP", "LB_FINANCIEERBAARHEID_FKP", TKind::Key},
    {"VerblijfsregelingFKP", "LB_VERBLIJFSREGELING_FKP", TKind::Key},
    {"LoopbaanVrijVeld1", "LB_VRIJVELD1", TKind::Text},
    {"LoopbaanVrijVeld2", "LB_VRIJVELD2", TKind::Text},
    {"LoopbaanVrijVeld3", "LB_VRIJVELD3", TKind::Text},
    {"LoopbaanVrijVeld4", "LB_VRIJVELD4", TKind::Text},
    {"LoopbaanVrijVeld5", "LB_VRIJVELD5", TKind::Text},
    {"LBVrijParam1FKP", "LB_VRIJPARAM1_FKP", TKind::Key},
    {"LBVrijParam2FKP", "LB_VRIJPARAM2_FKP", TKind::Key},
    {"LBVrijParam3FKP", "LB_VRIJPARAM3_FKP", TKind::Key},
    {"LBVrijParam4FKP", "LB_VRIJPARAM4_FKP", TKind::Key},
    {"LBVrijParam5FKP", "LB_VRIJPARAM5_FKP", TKind::Key},
    {"LBVrijParam6FKP", "LB_VRIJPARAM6_FKP", TKind::Key},
    {"LBVrijParam7FKP", "LB_VRIJPARAM7_FKP", TKind::Key},
    {"LBVrijParam8FKP", "LB_VRIJPARAM8_FKP", TKind::Key},
    {"LBVrijParam9FKP", "LB_VRIJPARAM9_FKP", TKind::Key},
    {"LBVrijParam10FKP", "LB_VRIJPARAM10_FKP", TKind::Key},
};

// Column values of a row to write, by column name.
using TValues = QMap<QString, QVariant>;

TParamValues Params(const TValues& values)
{
    TParamValues result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.append({it.key(), it.value()});
    return result;
}

class TImport
{
public:
    TImport(TEmbeddedSession& session, int jobID, const TImportLLUitgebreidCommonClass& record)
        : FSession(session)
        , FJobID(jobID)
        , FRecord(record)
    {
    }

    void Run()
    {
        const int llID = Leerling();
        OfficieelAdres(llID);
        const int iuID = Inschrijving(llID);
        Loopbaan(iuID);
    }

private:
    bool Imported(const char* property) const
    {
        return Typinfo::GetPropValue(FRecord, S("di") + S(property)).toBool();
    }

    QVariant Value(const TColumn& column) const
    {
        const QVariant v = Typinfo::GetPropValue(FRecord, S(column.Property));
        switch (column.Kind) {
        case TKind::Text: {
            const QString text = v.toString().trimmed();
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        case TKind::Number: {
            bool ok = false;
            const int number = v.toString().trimmed().toInt(&ok);
            return ok ? QVariant(number) : QVariant();
        }
        case TKind::YesNo:
            return S(v.toString().trimmed().compare(S("J"), Qt::CaseInsensitive) == 0 ? "+" : "-");
        case TKind::Key:
            return v.toInt() > 0 ? v : QVariant();
        case TKind::Date:
            return v.toDouble() == 0 ? QVariant() : QVariant(Sysutils::DateTimeToQDate(v.toDouble()));
        case TKind::DateTime:
            return v.toDouble() == 0 ? QVariant() : QVariant(Sysutils::DateTimeToQDateTime(v.toDouble()));
        }
        return {};
    }

    // The imported columns of the list with their values.
    template <size_t N>
    TValues Values(const TColumn (&columns)[N]) const
    {
        TValues values;
        for (const TColumn& column : columns)
            if (Imported(column.Property))
                values.insert(S(column.Column), Value(column));
        return values;
    }

    // Inserts the row (id -1, with the fixed values) or updates it; the
    // row's id.
    int Write(const QString& table, const QString& prefix, const QString& generator, int id, TValues values,
              const TValues& fixed, TCSVImportTableType logTable, const QString& message)
    {
        values.insert(prefix + S("VERANDERDDOOR"), FSession.UserName());
        values.insert(prefix + S("VERANDERDOP"), FSession.GetServerDateTime());
        QStringList names;
        TValues params;
        if (id > 0) {
            QSqlQuery exists = FSession.Exec(S("SELECT 1 FROM %1 WHERE %2ID = :ID").arg(table, prefix), {{S("ID"), id}});
            if (!exists.next())
                Qumoutils::RaiseServerError(S("%s met id %d bestaat niet"), {table, id});
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                names << S("%1 = :%1").arg(it.key());
                params.insert(it.key(), it.value());
            }
            params.insert(S("ID"), id);
            FSession.Exec(S("UPDATE %1 SET %2 WHERE %3ID = :ID").arg(table, names.join(S(", ")), prefix), Params(params));
            Log(ietEdit, logTable, message);
            return id;
        }
        FSession.RequireRight(S(cRightsKey), urInsert);
        id = int(FSession.NextGeneratorValue(generator));
        for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
            values.insert(it.key(), it.value());
        values.insert(prefix + S("ID"), id);
        QStringList placeholders;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            names << it.key();
            placeholders << S(":") + it.key();
        }
        FSession.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(S(", ")), placeholders.join(S(", "))),
                      Params(values));
        Log(ietInsert, logTable, message);
        return id;
    }

    void Log(TInsertOrEditType kind, TCSVImportTableType table, const QString& message)
    {
        FSession.InsertJobRow(JobImportLeerlingenCSV, FJobID, 0,
                              {{S("J_TEXT1"), FSession.GetServerDateTime().toString(S("dd/MM/yyyy HH:mm:ss"))},
                               {S("J_INTEGER1"), int(kind)},
                               {S("J_INTEGER2"), int(table)},
                               {S("J_EXTRALONGTEXT1"), message.left(255)}});
    }

    int Leerling()
    {
        TValues values = Values(cLeerling);
        if (values.contains(S("LL_NAAM")))
            values.insert(S("LL_NAAMSORT"), values.value(S("LL_NAAM")).toString().toLower());
        if (values.contains(S("LL_VOORNAAM")))
            values.insert(S("LL_VOORNAAMSORT"), values.value(S("LL_VOORNAAM")).toString().toLower());
        const int id = FRecord.LLID();
        if (id <= 0 && (FRecord.Naam().trimmed().isEmpty() || FRecord.Voornaam().trimmed().isEmpty()))
            Qumoutils::RaiseServerError(S("Naam en voornaam van een nieuwe leerling zijn verplicht."));
        return Write(S("LEERLING"), S("LL_"), S("GEN_LEERLING"), id, values, {}, ittLeerling,
                     (FRecord.Voornaam() + S(" ") + FRecord.Naam()).trimmed());
    }

    void OfficieelAdres(int llID)
    {
        TValues values = Values(cOfficieelAdres);
        if (values.isEmpty())
            return;
        if (values.contains(S("LA_GEMEENTE_FK"))) {
            QSqlQuery gm = FSession.Exec(S("SELECT GM_POSTNUMMER, GM_DEELGEMEENTE FROM GEMEENTE WHERE GM_ID = :ID"),
                                         {{S("ID"), values.value(S("LA_GEMEENTE_FK"))}});
            if (gm.next()) {
                values.insert(S("LA_POSTNUMMER"), gm.value(0));
                values.insert(S("LA_GEMEENTE"), gm.value(1));
            }
        }
        QSqlQuery q = FSession.Exec(
            S("SELECT MIN(LA_ID) FROM LEERLINGADRES JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP "
              "WHERE LA_LEERLING_FK = :LL_ID AND P_TYPE = 'TPAD' AND P_CODE = 'O'"),
            {{S("LL_ID"), llID}});
        const int id = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : -1;
        // No address to make from a record without any of its values.
        if (id <= 0 && std::all_of(values.cbegin(), values.cend(), [](const QVariant& v) { return v.isNull(); }))
            return;
        QSqlQuery type = FSession.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'"));
        const QVariant typeID = type.next() ? type.value(0) : QVariant();
        const QString message = S("Officieel adres: %1 %2").arg(FRecord.OfficieelAdresStraat(), FRecord.OfficieelAdresNummer());
        Write(S("LEERLINGADRES"), S("LA_"), S("GEN_LEERLINGADRES"), id, values,
              {{S("LA_LEERLING_FK"), llID}, {S("LA_TYPEADRES_FKP"), typeID}}, ittOfficieelAdres, message.trimmed());
    }

    // The enrolment's id; -1 when the record has none to import.
    int Inschrijving(int llID)
    {
        TValues values = Values(cInschrijving);
        int id = FRecord.IUID();
        if (id <= 0 && (!values.contains(S("IU_SCHOOL_FK")) || values.value(S("IU_SCHOOL_FK")).isNull()
                        || values.value(S("IU_DATUMINSCHRIJVING")).isNull()))
            return -1;
        if (values.contains(S("IU_DATUMUITSCHRIJVING")) && values.value(S("IU_DATUMUITSCHRIJVING")).isNull())
            values.insert(S("IU_DATUMUITSCHRIJVING"), QDate(2999, 6, 30));
        const QString message = S("Inschrijving: %1").arg(Sysutils::DateTimeToQDate(FRecord.DatumInschrijving())
                                                              .toString(S("dd/MM/yyyy")));
        return Write(S("INUIT"), S("IU_"), S("GEN_INUIT"), id, values, {{S("IU_LEERLING_FK"), llID}}, ittInUit,
                     message);
    }

    void Loopbaan(int iuID)
    {
        TValues values = Values(cLoopbaan);
        const int id = FRecord.LBID();
        if (iuID <= 0 || (id <= 0 && (values.value(S("LB_VAN")).isNull() || values.value(S("LB_TOT")).isNull())))
            return;
        const QString message = S("Loopbaan: %1 - %2")
                                    .arg(Sysutils::DateTimeToQDate(FRecord.LoopbaanVan()).toString(S("dd/MM/yyyy")),
                                         Sysutils::DateTimeToQDate(FRecord.LoopbaanTot()).toString(S("dd/MM/yyyy")));
        Write(S("LOOPBAAN"), S("LB_"), S("GEN_LOOPBAAN"), id, values, {{S("LB_INUIT_FK"), iuID}}, ittLoopbaan,
              message);
    }

    TEmbeddedSession& FSession;
    int FJobID;
    const TImportLLUitgebreidCommonClass& FRecord;
};

TJobResult ImportLeerling(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.isEmpty() || data.at(0).toString().trimmed().isEmpty())
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobImportLeerlingenCSV});
    TImportLLUitgebreidCommonClass record;
    try {
        Jsonmapper::JsonStringToObject(data.at(0).toString(), record);
    } catch (const EJsonMapperError& e) {
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens (%s)"), {JobImportLeerlingenCSV, e.Message()});
    }
    TImport(session, jobID, record).Run();
    return TJobResult{};
}

} // namespace

namespace Csvimportjobs {

void RegisterCsvimportJobs(TEmbeddedServer& server)
{
    TServerJobHandler import;
    import.Execute = &ImportLeerling;
    import.RightsKey = S(cRightsKey);
    server.RegisterJobHandler(JobImportLeerlingenCSV, std::move(import));
}

} // namespace Csvimportjobs
