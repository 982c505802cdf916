// The adult-education taxonomy import on the embedded server: code lists,
// places of establishment, tariffs, countries and training areas.

#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Davincitaxonomieimport.h"
#include "exchange/taxonomy/Kbitaxonomieimport.h"
#include "Testserver.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Taxonomie;
// The taxonomy's tariff, not the adult-education one of the same name.
using Taxonomie::TTarief;

namespace {

// Handed to the import as its start and compared with the time that every follow-up call receives.
const QDateTime StartDT(QDate(2026, 3, 2), QTime(9, 30));

// Items of this taxonomy carry their code in a separate key object, where the KBI items take it
// directly. Each call makes a new key, so no two items share one.
TCodeSleutel* Sleutel(const QString& ACode)
{
    auto* s = new TCodeSleutel;
    s->SetCode(ACode);
    return s;
}

// Builds a reference to another item that holds just its code. The import has to look up the row
// with that code, so a test must also add the item itself when the reference is meant to resolve.
template <class C>
C* Child(const QString& ACode)
{
    auto* c = new C;
    c->SetCode(ACode);
    return c;
}

// Model is part of the fixture, so a test, its helper lambdas and the SetUp of a derived fixture
// all fill the same taxonomy, and a second Run imports it again unchanged.
class TaxonomieImportVWO : public ::testing::Test
{
protected:
    TTestServer Server;
    QStringList Log;
    QList<std::pair<QString, int>> Inits;
    QList<TTaxonomieAfterImportAction> After;
    TDavinciTaxonomie Model;

    // Leaves the database without the demo rows that the tests would otherwise count or match,
    // then adds the one school to which the imported places can belong.
    void SetUp() override
    {
        Server.MakeDefault();
        // The import fills the countries and municipalities from none, not
        // from the demo school's.
        Server.ClearGemeenten();
        Server.Session()->Exec(QStringLiteral("DELETE FROM LANDEN"));
        // Nor beside the demo centre's own trainings, modules (with the
        // department's module - course combinations), tariffs, codes and KBI tests
        // (with what its participants, applicants, enrolments, classes and
        // certificates hold of them) and its Davinci location.
        Server.Session()->Exec(QStringLiteral("UPDATE VWOINSCHRIJVING SET VWI_VWOINGOPLEIDINGVARIANT_FK = NULL"));
        // Here the rows themselves stay and only their reference is cleared, because
        // VWOOFFLESPLAATS is emptied below while VWOLESPLAATS is not.
        Server.Session()->Exec(QStringLiteral("UPDATE VWOLESPLAATS SET VLP_VWOOFFLESPLAATS_FK = NULL"));
        Server.Session()->Exec(QStringLiteral("UPDATE VWOKLASMEMO SET VKM_TYPE_FKP = NULL"));
        // The order matters: rows that refer to others go first, such as VWOMODULEVARIANT before
        // VWOMODULE and VWOOPLEIDINGHIST before VWOOPLEIDING. VWOPARAMS comes last because tariffs
        // and KBI tests point to its codes. It is emptied completely, so a query by type finds
        // only what the import wrote.
        for (const char* table : {"VWOGETUIGSCHRIFT", "VWOATTESTPADDETAIL", "VWOATTESTPAD", "VWOATTEST",
                                  "VWOMODULEGROEPDETAIL", "VWOPARTICIPATIE", "VWOAFWEZIGHEIDSCODE",
                                  "VWOCURSISTINTERVENTIE", "VWOCURSISTBEGELEIDING", "VWOTEBETALEN", "VWOINGMODULEVARIANTDETAIL",
                                  "VWOINGMODULEVARDOC3B", "VWOLESMOMENT", "VWOMODULESTUDIEGEBIED", "VWOMODULEOPLEIDING", "VWOVRIJSTELLING",
                                  "VWOVOORVEREISTE", "VWOINGERICHTEMODULE", "VWOINGOPLVARVESTIGING", "VWOOPLEIDINGSBEVOEGDHEID",
                                  "HVNAANMELDING", "VWOMODULEVARINOPLEIDINGSVAR", "VWOLOOPBAAN", "VWOINGMODULEVARIANT", "VWOKLASOPLEIDING",
                                  "VWOINGOPLEIDINGSVARIANT", "VWOOFFLESPLAATS", "VWOVESTIGINGSPLAATS",
                                  "VWOOPLEIDINGHIST", "VWOMODULEVARIANT", "VWOMODULE", "VWOOPLEIDINGSVARIANT",
                                  "VWOOPLEIDING", "VWOTARIEF", "VWOOPLEIDINGSGEBIED", "KBITESTRESULTAAT",
                                  "KBIRESULTAATNIVEAU", "KBITESTVERSIE", "KBITEST", "VWOPARAMS"})
            Server.Session()->Exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // The number is stored with a leading zero. The tests name the institution both as "54321"
        // and as "054321", and both have to lead to school 501.
        Server.Session()->Exec(QStringLiteral(
            "INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (501, '054321', 'CVO Test')"));
    }
    // Takes the base class, so it serves the Davinci import in Run as well as the KBI probe import
    // at the end. The callbacks capture the fixture, which must outlive the import.
    void Prepare(TTaxonomieImport& AImport)
    {
        AImport.SetServer(Server.Connection());
        AImport.LogFunction = [this](const QString& fmt, const QList<Sysutils::FormatArg>& args) {
            Log << Sysutils::Format(fmt, std::span<const Sysutils::FormatArg>(args.constData(), size_t(args.size())));
        };
        AImport.InitFunction = [this](const QString& text, int count) { Inits.append({text, count}); };
        AImport.OnGetNewID = [this](const QString& prov, int& id) {
            id = int(Server.Connection()->GetNewID(prov));
        };
        // The start time is checked inside the callback, so each follow-up is tested in every
        // import, and only the actions are kept for comparing their order.
        AImport.DoAfterImport = [this](TTaxonomieAfterImportAction a, const QDateTime& dt) {
            EXPECT_EQ(dt, StartDT);
            After.append(a);
        };
        AImport.ImportStartedOn = StartDT;
        AImport.Clock = [] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); };
    }
    // Each call makes a new import over the same Model and database. Running twice therefore shows
    // whether the stored rows are found again by their keys.
    void Run()
    {
        TDavinciTaxonomieImport import(&Model);
        Prepare(import);
        import.DoImport();
    }
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // Joins the rows with line breaks into one std::string, so a whole result set is compared with
    // one literal. No rows give an empty string, and a NULL column shows as empty text.
    std::string Rows(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            rows << cols.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n')).toStdString();
    }
};

// Every parameter list in its place, with its type code.
TEST_F(TaxonomieImportVWO, ParameterListsInOrderWithTypeCodes)
{
    // The order of the pairs is part of the test: the position in this table, counted from one, is
    // the step number expected in the progress text. A list added to the import in between shifts
    // the numbers of those after it.
    const QList<std::pair<const char*, const char*>> lists = {
        {"CentrumTypes", "VWCT"}, {"ErkenningsTypes", "VWEK"}, {"TrajectTypes", "VWTT"},
        {"StudiebewijsTypes", "VWST"}, {"DerdeBetalerRegelingTypes", "VWDB"}, {"ModuleTypes", "VWMT"},
        {"ISCEDNiveauTypes", "VWIN"}, {"VlaamsKwalificatieNiveauTypes", "VWKN"},
        {"VrijstellingsgrondTypes", "VWVG"}, {"TaalTypes", "VWTA"}, {"OnderwijsVormTypes", "VWOV"},
        {"OrganisatieVormTypes", "VWGV"}, {"EvaluatieResultaatTypes", "VWER"},
        {"HoogstBehaaldeDiplomaTypes", "VWHD"}, {"ToelatingsVoorwaardeTypes", "VWTV"},
        {"PlaatsingsWeigeringTypeTypes", "VWPW"}, {"PlaatsingsStatusTypes", "VWPS"}, {"WerkRitmeTypes", "VWWR"},
        {"WerkSituatieTypes", "VWWS"}, {"PlafondTypes", "VWPO"}, {"VerblijfsDocumentTypes", "VWVD"},
        {"VerblijfsRedenTypes", "VWVR"}, {"StopzettingsMotivatieTypes", "VWSM"},
        {"VerificatieBeslissingTypes", "VWVB"}, {"VerificatieMotiveringTypes", "VWVM"},
        {"FinancieringsBronTypes", "VWFT"}, {"GeslachtTypes", "VWGT"}, {"GewenstLesMomentTypes", "VWLM"},
        {"LesPlaatsTypes", "VWLP"}, {"NationaliteitTypes", "VWNT"}, {"NaceCodeTypes", "WVNC"},
        {"ParitairComiteTypes", "VWPC"}, {"ParticipatieStatusTypes", "VWPA"},
        {"StatusOpzoekingsCyclusTypes", "VWOC"}, {"VerificatieStatusTypes", "VWVS"},
        {"VerificatieStudiebewijsBeslissingTypes", "VWSBB"}, {"VerificatieStudiebewijsMotiveringTypes", "VWSBM"},
        {"ArbeidsstatuutTypes", "VAST"}, {"DiplomaSecundairOnderwijsInLedStatusTypes", "VDSL"},
        {"DiplomaSecundairOnderwijsStatusTypes", "VDSO"}, {"WerkzoekendestatusTypes", "VWZS"},
        {"SignaalTypes", "DASG"}, {"SoortOverdrachtTypes", "CVOO"}, {"BeroepskwalificatieTypes", "VWBKT"},
        {"VOVTypes", "VWVOT"}, {"Decreten", "VWDC"}, {"OpleidingsTypes", "VWOT"}};
    ASSERT_EQ(lists.size(), 47);
    for (int i = 0; i < lists.size(); ++i) {
        TTaxonomieList* list = Model.GetList(QString::fromLatin1(lists[i].first));
        ASSERT_NE(list, nullptr) << lists[i].first;
        // The list tells which class its items have, so one loop can fill lists of different
        // types.
        TTaxonomieObject* item = CreateObject(*list->ObjectClass());
        // The code holds the position, C1 up to C47. If two lists swapped their type codes, the
        // query by type would return the code of the wrong list.
        const QString code = QStringLiteral("C%1").arg(i + 1);
        // The items come in three shapes: a decree with its own start date property, a type with a
        // name and no date set, and a type with a description and a start date. The last cast is
        // asserted, so a list with another kind of item stops the test before the pointer is used.
        if (auto* d = dynamic_cast<TDecreet*>(item)) {
            d->SetSleutel(Sleutel(code));
            d->SetOmschrijving(QStringLiteral("Decreet"));
            d->SetIngangsDatum(QDate(2019, 9, 1));
        } else if (auto* o = dynamic_cast<TCodeSleutel_AanvangsDatumNaam*>(item)) {
            o->SetSleutel(Sleutel(code));
            o->SetNaam(QStringLiteral("Type"));
        } else {
            auto* p = dynamic_cast<TCodeSleutel_AanvangsDatumOmschrijving*>(item);
            ASSERT_NE(p, nullptr) << lists[i].first;
            p->SetSleutel(Sleutel(code));
            p->SetOmschrijving(QStringLiteral("Omschrijving"));
            p->SetAanvangsDatum(QDate(2020, 1, 1));
        }
        list->Add(item);
    }
    // The flag ends up as "J" in VWA_EXTRA. It is set after the loop because the item is made
    // there through its general class.
    static_cast<TFinancieringsBronType*>(Model.FinancieringsBronTypes()->GetItem(0))
        ->SetFinancierbaarheid(TTaxonomieBool::True);
    Run();
    for (int i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(lists[i].first);
        EXPECT_TRUE(Inits.contains(
            std::make_pair(QStringLiteral("%1/59  Behandelen van %2").arg(i + 1).arg(QLatin1String(lists[i].first)), 0)));
        EXPECT_EQ(Value(QStringLiteral("SELECT VWA_CODE FROM VWOPARAMS WHERE VWA_TYPE = '%1'")
                            .arg(QLatin1String(lists[i].second)))
                      .toString(),
                  QStringLiteral("C%1").arg(i + 1));
    }
    // The step number can pass the total, which stays at 59 in the text. The -1 comes from the
    // list being empty.
    EXPECT_TRUE(Inits.contains(std::make_pair(QStringLiteral("61/59  Behandelen van LesPlaatsen"), -1)));
    EXPECT_TRUE(Inits.contains(std::make_pair(QStringLiteral("52/59  Behandelen van OpleidingsGebiedenHistorischeGegevens"), -1)));
    // Sorted by type, VWFT comes before VWVG. The first row holds the financing flag; the second
    // holds the item's own code, C9, as VrijstellingsgrondTypes is the ninth list.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VWA_EXTRA FROM VWOPARAMS WHERE VWA_TYPE IN ('VWVG', 'VWFT') ORDER BY "
                                  "VWA_TYPE")),
              "J\nC9");
    // Sorted by type, the rows are VWCT, VWDC and VWOT, one for each item shape above. The name,
    // the description and both kinds of start date land in the same columns; the type without a
    // date keeps an empty start but still gets the default end.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VWA_OMSCHRIJVING, VWA_RECORDTYPE, VWA_AANVANGSDATUM, VWA_EINDDATUM FROM "
                                  "VWOPARAMS WHERE VWA_TYPE IN ('VWDC', 'VWOT', 'VWCT') ORDER BY VWA_TYPE")),
              "Omschrijving|O|2020-01-01|2999-06-30\nDecreet|O|2019-09-01|2999-06-30\nType|O||2999-06-30");
    // The history and competence lists ask their follow-up even when empty,
    // in list order; the import's own comes last.
    EXPECT_EQ(After, (QList<TTaxonomieAfterImportAction>{
                         TTaxonomieAfterImportAction::aDoAfterImportOpleidingsgebiedHist,
                         TTaxonomieAfterImportAction::aDoAfterImportOpleidingHist,
                         TTaxonomieAfterImportAction::aDoAfterImportVWOOpleidingsBevoegdheden,
                         TTaxonomieAfterImportAction::aDoAfterImportVerdiendStudiebewijsTypes,
                         TTaxonomieAfterImportAction::aDoAfterDavinci}));
    EXPECT_TRUE(Log.contains(QStringLiteral("Einde import met 0 foutmeldingen")));
}

// Only VP1 belongs to the school in the database. VP2 is left out without counting as new or as an
// error, so the log reports one new record and no faults.
TEST_F(TaxonomieImportVWO, PlacesOfOtherInstitutionsAreSkipped)
{
    auto place = [&](const QString& code, const QString& instelling) {
        auto* p = new TVestigingsPlaats;
        p->SetSleutel(Sleutel(code));
        auto* c = new TChildCentrum;
        c->SetInstellingsNummer(instelling);
        p->SetCentrum(c);
        auto* g = new TGeografie;
        g->SetNaam(QStringLiteral("Gent"));
        p->SetGeografie(g);
        p->SetAanvangsDatum(QDate(2015, 9, 1));
        Model.VestigingsPlaatsen()->Add(p);
    };
    // Written without the leading zero of the stored '054321', yet it has to match school 501.
    place(QStringLiteral("VP1"), QStringLiteral("54321"));
    place(QStringLiteral("VP2"), QStringLiteral("77777"));
    Run();
    EXPECT_EQ(Rows(QStringLiteral("SELECT VVP_CODE, VVP_SCHOOL_FK, VVP_GEOGRAFIE, VVP_GEANNULEERD, VVP_AANVANGSDATUM, "
                                  "VVP_EINDDATUM FROM VWOVESTIGINGSPLAATS")),
              "VP1|501|Gent|-|2015-09-01|2999-06-30");
    EXPECT_TRUE(Log.contains(QStringLiteral("1 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")));
}

// The flags record what is not allowed: 1 when the country may not be a country of birth, 2 when
// it may not be one of residence. Country 111 allows neither and gets 3, 150 allows residence and
// gets 1, 112 allows both and gets 0. Codes are padded to five digits, so 111 becomes 00111.
TEST_F(TaxonomieImportVWO, CountryFlagsAndPaddedCode)
{
    auto land = [&](const QString& code, bool geboorte, bool domicilie) {
        auto* l = new TLand;
        l->SetSleutel(Sleutel(code));
        l->SetOmschrijving(QStringLiteral("Land ") + code);
        l->SetAanvangsDatum(QDate(2000, 1, 1));
        l->SetToegelatenAlsGeboorteland(geboorte ? TTaxonomieBool::True : TTaxonomieBool::False);
        l->SetToegelatenAlsDomicilieland(domicilie ? TTaxonomieBool::True : TTaxonomieBool::False);
        Model.Landen()->Add(l);
    };
    land(QStringLiteral("150"), false, true);
    land(QStringLiteral("111"), false, false);
    land(QStringLiteral("112"), true, true);
    Run();
    EXPECT_EQ(Rows(QStringLiteral("SELECT LN_NISCODE, LN_RECORDTYPE, LN_FLAGS, LN_ISOCODE, LN_EU, LN_ACTIEF, "
                                  "LN_EINDDATUM FROM LANDEN ORDER BY LN_NISCODE")),
              "00111|O|3|??|-|+|2999-06-30\n00112|O|0|??|-|+|2999-06-30\n00150|O|1|??|-|+|2999-06-30");
}

class TaxonomieImportVWOTarieven : public TaxonomieImportVWO
{
protected:
    // The amounts follow the position in the given list, 10 and 1.5 for the first version, 20 and
    // 3 for the second. After the import has sorted the versions by date, the amount still tells
    // which one a row came from. A null end date leaves the tariff open.
    TTarief* Tarief(const QString& code, const QList<QDate>& versies, const QDate& eind = {})
    {
        auto* t = new TTarief;
        t->SetSleutel(Sleutel(code));
        t->SetNaam(QStringLiteral("Tarief ") + code);
        t->SetEindDatum(eind);
        t->SetCentrumType(Child<TTariefCentrumTypeCode>(QStringLiteral("CT")));
        for (int i = 0; i < versies.size(); ++i) {
            auto* v = new TTarief::THistorischeVersie;
            v->SetGeldigVan(versies[i]);
            v->SetBedragUitFonds(10 * (i + 1));
            v->SetBedragVoorCursisten(1.5 * (i + 1));
            t->HistorischeGegevens()->Add(v);
        }
        Model.Tarieven()->Add(t);
        return t;
    }
    // The base call is needed first for the cleared tables and the school. The two items added
    // here are the targets of the CT and OT codes that tariffs and training areas refer to.
    void SetUp() override
    {
        TaxonomieImportVWO::SetUp();
        auto* ct = new TCentrumTypes_CentrumType;
        ct->SetSleutel(Sleutel(QStringLiteral("CT")));
        ct->SetOmschrijving(QStringLiteral("CVO"));
        Model.CentrumTypes()->Add(ct);
        auto* type = new TOpleidingsType;
        type->SetSleutel(Sleutel(QStringLiteral("OT")));
        type->SetNaam(QStringLiteral("Opleidingstype"));
        Model.OpleidingsTypes()->Add(type);
    }
};

// A version ends the day before the next one starts: that of 2020-01-01 ends on 2021-08-31. The
// last one takes the tariff's own end, 2024-06-30 for T2, or the default 2999-06-30. T1 is given
// newest first, so its 2020 row holds 20 and its 2021 row 10.
TEST_F(TaxonomieImportVWOTarieven, VersionRowsWithEndDates)
{
    // File order newest first: the import sorts the versions.
    Tarief(QStringLiteral("T1"), {QDate(2021, 9, 1), QDate(2020, 1, 1)});
    Tarief(QStringLiteral("T2"), {QDate(2020, 1, 1), QDate(2021, 9, 1)}, QDate(2024, 6, 30));
    // Two versions with the same start give one row, and the later one in the list wins: the
    // amount is 20, not 10.
    Tarief(QStringLiteral("T3"), {QDate(2022, 1, 1), QDate(2022, 1, 1)});
    Run();
    const int ct = Value(QStringLiteral("SELECT VWA_ID FROM VWOPARAMS WHERE VWA_TYPE = 'VWCT'")).toInt();
    // The comparison in the query turns the reference into 1 when it points to the imported centre
    // type, which keeps generated ids out of the expected text.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VTA_CODE, VTA_AANVANGSDATUM, VTA_EINDDATUM, VTA_BEDRAGUITFONDS, "
                                  "VTA_CENTRUMTYPE_FK = %1 FROM VWOTARIEF ORDER BY VTA_CODE, VTA_AANVANGSDATUM")
                       .arg(ct)),
              "T1|2020-01-01|2021-08-31|20|1\nT1|2021-09-01|2999-06-30|10|1\n"
              "T2|2020-01-01|2021-08-31|10|1\nT2|2021-09-01|2024-06-30|20|1\n"
              "T3|2022-01-01|2999-06-30|20|1");
    // A second run finds every version again.
    Run();
    // Two rows each for T1 and T2 and one for T3.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM VWOTARIEF")).toInt(), 5);
}

// Two things must not reach the history table: the cancelled version, and a tariff named twice
// with a different case. The one row left also shows that a reference to a tariff covers the rows
// of all its versions.
TEST_F(TaxonomieImportVWOTarieven, AreaHistoryWithCancelledVersionAndNoDuplicates)
{
    Tarief(QStringLiteral("T1"), {QDate(2020, 1, 1), QDate(2021, 9, 1)});
    Tarief(QStringLiteral("T2"), {QDate(2020, 1, 1)});
    auto* gebied = new TOpleidingsGebied;
    gebied->SetSleutel(Sleutel(QStringLiteral("123")));
    gebied->SetNaam(QStringLiteral("Talen"));
    gebied->SetEindDatum(QDate(2030, 8, 31));
    gebied->SetOpleidingsType(Child<TOpleidingsTypeCode>(QStringLiteral("OT")));
    auto* v1 = new TOpleidingsGebied::THistorischeVersie;
    v1->SetGeldigVan(QDate(2020, 9, 1));
    // T2 is named before T1, yet the stored list has the two ids of T1 first. The lower-case "t1"
    // below counts as the same code and adds nothing.
    v1->Tarieven()->Add(Child<TTariefCode>(QStringLiteral("T2")));
    v1->Tarieven()->Add(Child<TTariefCode>(QStringLiteral("T1")));
    v1->Tarieven()->Add(Child<TTariefCode>(QStringLiteral("t1")));
    auto* v2 = new TOpleidingsGebied::THistorischeVersie;
    // Starts after v1 but is cancelled, so it neither gets a row nor cuts v1 short: v1 runs to the
    // area's end, 2030-08-31, and not to 2022-08-31.
    v2->SetGeldigVan(QDate(2022, 9, 1));
    v2->SetGeannuleerd(TTaxonomieBool::True);
    gebied->HistorischeGegevens()->Add(v2);
    gebied->HistorischeGegevens()->Add(v1);
    Model.OpleidingsGebieden()->Add(gebied);
    Run();
    // Gives the ids of both T1 rows, oldest version first, joined by a comma as in the stored
    // column.
    const QString t1 = Rows(QStringLiteral("SELECT GROUP_CONCAT(VTA_ID) FROM (SELECT VTA_ID FROM VWOTARIEF WHERE "
                                           "VTA_CODE = 'T1' ORDER BY VTA_AANVANGSDATUM)"))
                           .c_str();
    const QString t2 = Value(QStringLiteral("SELECT VTA_ID FROM VWOTARIEF WHERE VTA_CODE = 'T2'")).toString();
    const QString vog = Value(QStringLiteral("SELECT VOG_ID FROM VWOOPLEIDINGSGEBIED")).toString();
    // The area code is padded to eight digits. No start date was set on the area itself, so
    // VOG_VAN is empty between the two bars.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VOG_CODE, VOG_VAN, VOG_TOT FROM VWOOPLEIDINGSGEBIED")),
              "00000123||2030-08-31");
    const std::string expected =
        QStringLiteral("%1|2020-09-01|2030-08-31|%2,%3").arg(vog, t1, t2).toStdString();
    const QString hist = QStringLiteral("SELECT OGH_VWOOPLEIDINGSGEBIED_FK, OGH_GELDIGVAN, OGH_GELDIGTOT, "
                                        "OGH_TARIEVEN FROM VWOOPLEIDINGSGEBIEDHIST");
    EXPECT_EQ(Rows(hist), expected);
    EXPECT_EQ(After.first(), TTaxonomieAfterImportAction::aDoAfterImportOpleidingsgebiedHist);
    // A second import updates the stored version instead of adding one.
    Run();
    EXPECT_EQ(Rows(hist), expected);
}

// Follows a training through three tables: its own row, one history row per version, and the
// competence that links it to a place of establishment.
TEST_F(TaxonomieImportVWO, TrainingsHistoryAndCompetences)
{
    // Training 12 has to find the row with code '0012' and take id 901. Training 12345 has no
    // counterpart and gets 0, not the 902 of the '0000' row.
    Server.Session()->Exec(QStringLiteral("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_TYPERECORD) VALUES "
                                          "(901, '0012', 'O'), (902, '0000', 'O')"));
    // VP1 belongs to the school of the fixture and VP9 to another institution, so only VP1 gets a
    // row that a competence can refer to.
    for (const auto& [code, instelling] : {std::make_pair("VP1", "54321"), std::make_pair("VP9", "77777")}) {
        auto* p = new TVestigingsPlaats;
        p->SetSleutel(Sleutel(QLatin1String(code)));
        auto* c = new TChildCentrum;
        c->SetInstellingsNummer(QLatin1String(instelling));
        p->SetCentrum(c);
        Model.VestigingsPlaatsen()->Add(p);
    }
    auto opleiding = [&](const QString& code, const QList<QDate>& versies) {
        auto* o = new TOpleiding;
        o->SetSleutel(Sleutel(code));
        o->SetNaam(QStringLiteral("Opleiding ") + code);
        for (const QDate& d : versies) {
            auto* v = new TOpleiding::THistorischeVersie;
            v->SetGeldigVan(d);
            o->HistorischeGegevens()->Add(v);
        }
        Model.Opleidingen()->Add(o);
    };
    // Versions out of order in the file.
    opleiding(QStringLiteral("12"), {QDate(2023, 9, 1), QDate(2020, 9, 1)});
    opleiding(QStringLiteral("12345"), {QDate(2021, 9, 1)});
    // Each competence is made cancelled. Unlike a cancelled version of an area it is still stored,
    // with VOB_FLAGS set to 1.
    auto bevoegdheid = [&](const char* plaats) {
        auto* b = new TOpleidingsBevoegdheid;
        b->SetOpleiding(Child<TOpleidingChild>(QStringLiteral("12")));
        b->SetVestigingsPlaats(Child<TVestigingsplaatsCode>(QLatin1String(plaats)));
        b->SetAanvangsDatum(QDate(2020, 9, 1));
        b->SetGeannuleerd(TTaxonomieBool::True);
        Model.OpleidingsBevoegdheden()->Add(b);
    };
    bevoegdheid("VP1");
    // Its place was skipped because of the institution, so this competence is left out too, and
    // without an error.
    bevoegdheid("VP9");
    Run();
    EXPECT_EQ(Rows(QStringLiteral("SELECT VO_CODE, VO_OSPOFFOPLEIDING_FK FROM VWOOPLEIDING ORDER BY VO_CODE")),
              "12|901\n12345|0");
    // The join shows the training code instead of generated ids. Sorting by start date makes the
    // expected text independent of the order in which the versions were given.
    const QString hist = QStringLiteral("SELECT VO_CODE, VOH_GELDIGVAN, VOH_GELDIGTOT FROM VWOOPLEIDINGHIST JOIN "
                                        "VWOOPLEIDING ON VO_ID = VOH_VWOOPLEIDING_FK ORDER BY VO_CODE, VOH_GELDIGVAN");
    const std::string expectedHist =
        "12|2020-09-01|2023-08-31\n12|2023-09-01|2999-06-30\n12345|2021-09-01|2999-06-30";
    EXPECT_EQ(Rows(hist), expectedHist);
    const QString bev = QStringLiteral("SELECT VVP_CODE, VOB_FLAGS, VOB_EINDDATUM FROM VWOOPLEIDINGSBEVOEGDHEID JOIN "
                                       "VWOVESTIGINGSPLAATS ON VVP_ID = VOB_VWOVESTIGINGSPLAATS_FK");
    EXPECT_EQ(Rows(bev), "VP1|1|2999-06-30");
    // A second import writes no second history or competence row.
    Run();
    EXPECT_EQ(Rows(hist), expectedHist);
    EXPECT_EQ(Rows(bev), "VP1|1|2999-06-30");
    EXPECT_TRUE(Log.contains(QStringLiteral("Einde import met 0 foutmeldingen")));
}

// The municipality is looked for by post code and name, and row 801, "ONBEKEND", is the fallback.
// Post code 9050 has two rows, so there the name has to decide.
TEST_F(TaxonomieImportVWO, LessonPlacesAndMunicipalities)
{
    Server.Session()->Exec(QStringLiteral(
        "INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_FUSIEGEMEENTE, GM_RECORDTYPE) VALUES "
        "(801, '0', 'ONBEKEND', 'O'), (802, '9000', 'Gent', 'O'), (803, '9050', 'Gent', 'O'), "
        "(804, '9050', 'Gentbrugge', 'O'), (805, '0', 'ANDER', 'O'), (806, '9000', 'Oud', 'H')"));
    auto* p = new TVestigingsPlaats;
    p->SetSleutel(Sleutel(QStringLiteral("VP1")));
    auto* c = new TChildCentrum;
    c->SetInstellingsNummer(QStringLiteral("054321"));
    p->SetCentrum(c);
    Model.VestigingsPlaatsen()->Add(p);
    // The key of a lesson place consists of its own code and that of the place of establishment.
    // Without a post code the item gets no address object at all, which is the case of L3.
    auto lesplaats = [&](const QString& code, const QString& vp, const QString& post, const QString& naam) {
        auto* l = new TLesPlaats;
        auto* s = new TLesplaatsSleutel;
        s->SetCode(code);
        s->SetVestigingsPlaats(Child<TVestigingsplaatsCode>(vp));
        l->SetSleutel(s);
        l->SetNaam(QStringLiteral("Lesplaats ") + code);
        if (!post.isEmpty()) {
            auto* a = new TAdres;
            a->SetPostCode(post);
            a->SetGemeenteNaam(naam);
            a->SetStraatNaam(QStringLiteral("Straat"));
            l->SetAdres(a);
        }
        Model.LesPlaatsen()->Add(l);
    };
    lesplaats(QStringLiteral("L1"), QStringLiteral("VP1"), QStringLiteral("9000"), QStringLiteral("Gent"));
    // The name differs from the stored 'Gentbrugge' in case only and has to lead to 804, not to
    // 803, which shares the post code.
    lesplaats(QStringLiteral("L2"), QStringLiteral("VP1"), QStringLiteral("9050"), QStringLiteral("GENTBRUGGE"));
    // Two post code "0" rows: not one, so the "ONBEKEND" one.
    lesplaats(QStringLiteral("L3"), QStringLiteral("VP1"), QString(), QString());
    // A name with a quote is compared, never spliced into a filter.
    lesplaats(QStringLiteral("L4"), QStringLiteral("VP1"), QStringLiteral("9050"), QStringLiteral("x' OR '1'='1"));
    // VP9 is not in the model, so this lesson place is skipped and the log still reports no
    // errors.
    lesplaats(QStringLiteral("L5"), QStringLiteral("VP9"), QStringLiteral("9000"), QStringLiteral("Gent"));
    Run();
    const QString sql = QStringLiteral("SELECT VOLP_CODE, VOLP_GEMEENTE_FK, IFNULL(VOLP_STRAAT, '') FROM "
                                       "VWOOFFLESPLAATS ORDER BY VOLP_CODE");
    // L4 has an address but a name that matches neither row for 9050, so it gets 801 and keeps its
    // street. L3 gets 801 as well, with an empty street.
    EXPECT_EQ(Rows(sql), "L1|802|Straat\nL2|804|Straat\nL3|801|\nL4|801|Straat");
    EXPECT_TRUE(Log.contains(QStringLiteral("Einde import met 0 foutmeldingen")));
    Run();
    EXPECT_EQ(Rows(sql), "L1|802|Straat\nL2|804|Straat\nL3|801|\nL4|801|Straat");
}

// Builds a chain of references: module variant 5 belongs to module 77, training variant 6 to
// training 12, one item links the two variants, and the earned certificate names a certificate
// type and a training variant. Each link resolves only if the item it names was imported before
// it.
TEST_F(TaxonomieImportVWO, ModulesVariantsAndEarnedCertificates)
{
    auto* st = new TStudiebewijsType;
    st->SetSleutel(Sleutel(QStringLiteral("SB")));
    Model.StudiebewijsTypes()->Add(st);
    auto* m = new TModule;
    m->SetSleutel(Sleutel(QStringLiteral("77")));
    m->SetNaam(QStringLiteral("Module"));
    // An empty version is enough: the module needs at least one history entry to be imported, and
    // none of its values matter here.
    m->HistorischeGegevens()->Add(new TModuleHistorischeVersie);
    Model.Modules()->Add(m);
    auto* kaal = new TModule; // no history: fails alone
    kaal->SetSleutel(Sleutel(QStringLiteral("78")));
    Model.Modules()->Add(kaal);
    auto* mv = new TModuleVariant;
    mv->SetSleutel(Sleutel(QStringLiteral("5")));
    mv->SetModule(Child<TModuleVariantModuleCode>(QStringLiteral("77")));
    Model.ModuleVarianten()->Add(mv);
    auto* o = new TOpleiding;
    o->SetSleutel(Sleutel(QStringLiteral("12")));
    Model.Opleidingen()->Add(o);
    auto* ov = new TOpleidingsVariant;
    ov->SetSleutel(Sleutel(QStringLiteral("6")));
    ov->SetOpleiding(Child<TOpleidingChild>(QStringLiteral("12")));
    Model.OpleidingsVarianten()->Add(ov);
    // This item has no code of its own. Its key is the pair of variants, so a second import has to
    // recognise the row by the two ids.
    auto* mio = new TModuleVariantInOpleidingsVariant;
    auto* mioKey = new TModuleVariantInOpleidingsVariant::TSleutel;
    mioKey->SetModuleVariant(Child<TModuleVariantCode>(QStringLiteral("5")));
    mioKey->SetOpleidingsVariant(Child<TOpleidingsVariantCode>(QStringLiteral("6")));
    mio->SetSleutel(mioKey);
    Model.ModuleVariantInOpleidingsVarianten()->Add(mio);
    // The key is a certificate type plus a list of training variants. The list is stored as text
    // with row ids; with one variant in it, the column holds just that id.
    auto* vst = new TVerdiendStudiebewijsType;
    auto* vstKey = new TVerdiendStudiebewijsType::TSleutel;
    vstKey->SetStudiebewijsType(Child<TStudiebewijsTypeCode>(QStringLiteral("SB")));
    vstKey->OpleidingsVarianten()->Add(Child<TOpleidingsVariantCode>(QStringLiteral("6")));
    vst->SetSleutel(vstKey);
    vst->SetPremie(TTaxonomieBool::True);
    Model.VerdiendStudiebewijsTypes()->Add(vst);
    Run();
    // The ids are generated during the import, so they are read back here to build the expected
    // rows. Each table holds one row at this point.
    const QString vmv = Value(QStringLiteral("SELECT VMV_ID FROM VWOMODULEVARIANT")).toString();
    const QString voo = Value(QStringLiteral("SELECT VOO_ID FROM VWOOPLEIDINGSVARIANT")).toString();
    const QString sb = Value(QStringLiteral("SELECT VWA_ID FROM VWOPARAMS WHERE VWA_TYPE = 'VWST'")).toString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT VOM_CODE FROM VWOMODULE")), "00000077");
    // Module 77 is stored with its code padded to eight digits, and it is the only row: module 78
    // failed without stopping the import.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VMV_CODE, VMV_VWOMODULE_FK = (SELECT VOM_ID FROM VWOMODULE) FROM "
                                  "VWOMODULEVARIANT")),
              "00000005|1");
    EXPECT_EQ(Rows(QStringLiteral("SELECT MIO_MODULEVARIANT_FK, MIO_OPLEIDINGSVARIANT_FK FROM "
                                  "VWOMODULEVARINOPLEIDINGSVAR")),
              QStringLiteral("%1|%2").arg(vmv, voo).toStdString());
    EXPECT_EQ(Rows(QStringLiteral("SELECT VST_OPLEIDINGSVARIANTEN, VST_STUDIEBEWIJSTYPE, VST_PREMIE FROM "
                                  "VWOVERDIENDSTUDIEBEWIJSTYPE")),
              QStringLiteral("%1|%2|+").arg(voo, sb).toStdString());
    EXPECT_TRUE(Log.contains(QStringLiteral("Module 78 heeft geen historische gegevens")));
    Run();
    // Both tables have composed keys, and the count of one after the second import shows that the
    // stored rows were found again.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM VWOMODULEVARINOPLEIDINGSVAR")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM VWOVERDIENDSTUDIEBEWIJSTYPE")).toInt(), 1);
}

// Padding goes on the left, and a text already longer than the length stays whole: nine digits
// asked to be eight remain nine. A pair is split at the first equals sign, so the value may
// contain others.
TEST(TaxonomieImportHelpers, MakeLengthAndSplitNameValue)
{
    EXPECT_EQ(TTaxonomieImporter::MakeLength(QStringLiteral("123"), 8, QLatin1Char('0')), QStringLiteral("00000123"));
    EXPECT_EQ(TTaxonomieImporter::MakeLength(QStringLiteral("123456789"), 8, QLatin1Char('0')),
              QStringLiteral("123456789"));
    EXPECT_EQ(TTaxonomieImporter::SplitNameValue(QStringLiteral("Type=A=B")),
              std::make_pair(QStringLiteral("Type"), QStringLiteral("A=B")));
}

// Start and end dates with and without the default end.
class TProbeDatesImporter : public TTestTypesImporter
{
public:
    using TTestTypesImporter::TTestTypesImporter;
    // Static because ImportList creates the importer itself from its template argument, so the
    // test has no object on which to set this. It has to be set before DoImport.
    static inline bool UseDefault = true;
    // Calls the parameter importer directly, past the override its parent class may have, and then
    // writes two null dates over whatever was filled in. The order matters: the other way round,
    // the item's own dates could replace them.
    void ImportFields() override
    {
        TKBIParameterImporter::ImportFields();
        CopyAanvangsEinddatum(QStringLiteral("VWA_Aanvangsdatum"), QStringLiteral("VWA_Einddatum"), QDate(), QDate(),
                              UseDefault);
    }
};

class TProbeDatesImport : public TKBITaxonomieImport
{
public:
    using TKBITaxonomieImport::TKBITaxonomieImport;
    // Runs just the test types, with the probe importer in place of the usual one, between the
    // normal setup and finish.
    void DoImport() override
    {
        SetupImport();
        ImportList<TProbeDatesImporter>(Taxonomie()->TestTypes(), QStringLiteral("DSPVWOParams"),
                                        QStringLiteral("VWA"), QStringLiteral("Type=KBIT"));
        DoFinishImport();
    }
};

// The item has dates of its own, 2020-01-01 and 2021-01-01, yet neither may appear, since the
// probe importer passes null dates. Uses this fixture because its SetUp empties VWOPARAMS, so the
// query needs no filter.
TEST_F(TaxonomieImportVWO, EmptyDatesWithAndWithoutDefault)
{
    TKBITaxonomie kbi;
    auto* item = new TTestType;
    item->SetCode(QStringLiteral("X"));
    item->SetGeldigVanaf(QDate(2020, 1, 1));
    item->SetGeldigTot(QDate(2021, 1, 1));
    kbi.TestTypes()->Add(item);
    // IFNULL replaces only a real NULL, so "leeg" proves that no date was stored, where Rows alone
    // would show NULL and empty text alike.
    const QString sql =
        QStringLiteral("SELECT IFNULL(VWA_AANVANGSDATUM, 'leeg'), IFNULL(VWA_EINDDATUM, 'leeg') FROM VWOPARAMS");
    // The second round meets the row of the first, which ends on 2999-06-30. Without the default,
    // the import has to clear that stored date, and the single row in the result shows that it was
    // changed in place.
    for (const auto& [useDefault, expected] :
         {std::make_pair(true, "leeg|2999-06-30"), std::make_pair(false, "leeg|leeg")}) {
        TProbeDatesImporter::UseDefault = useDefault;
        TProbeDatesImport import(&kbi);
        Prepare(import);
        import.DoImport();
        EXPECT_EQ(Rows(sql), expected);
    }
}

} // namespace
