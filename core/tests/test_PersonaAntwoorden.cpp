// The platform's answers, the error answer, responses, the job data of the
// notification jobs, the server's create result and the shared error list.

#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaFouten.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaTypes.h"

#include "classes/Classes.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace {

// A file that can't be opened gives a text with its name, so the comparison that uses it fails and
// shows which fixture is absent. Trimming keeps a line end at the end of the fixture from spoiling
// an exact comparison.
QString ReadFixture(const char* name)
{
    QFile f(Testpaths::Path(Testpaths::DataDir, "/persona/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(ontbreekt: %1)").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll()).trimmed();
}

// ------------------------------------------------------------------ answers

struct AnswerCase
{
    const char* className;
    // Gives a new object that the caller owns; the test puts it in a unique_ptr at once.
    std::function<TPersonaSuccesAntwoord*()> create;
    const char* key;      // compact form
    const char* property; // property-name form
};

// One row per answer class, so a new class gets its checks by adding a row. The company car answer
// is the only one here with its id under J; the others use A. The property name differs per kind
// of melding, while the person answers share persoon_id.
const AnswerCase answerCases[] = {
    {"TPersoonIDAntwoord", [] { return new TPersoonIDAntwoord; }, "A", "persoon_id"},
    {"TPersoonNieuwePersoonsgegevensAntwoord", [] { return new TPersoonNieuwePersoonsgegevensAntwoord; }, "A", "persoon_id"},
    {"TPersoonNieuweVerblijfplaatsAntwoord", [] { return new TPersoonNieuweVerblijfplaatsAntwoord; }, "A", "persoon_id"},
    {"TPersoonZetVerblijfplaatsStopAntwoord", [] { return new TPersoonZetVerblijfplaatsStopAntwoord; }, "A", "persoon_id"},
    {"TPersoonNieuweBetalingsgegevensAntwoord", [] { return new TPersoonNieuweBetalingsgegevensAntwoord; }, "A", "persoon_id"},
    {"TPersoonNieuweFiscaleToestandAntwoord", [] { return new TPersoonNieuweFiscaleToestandAntwoord; }, "A", "persoon_id"},
    {"TMeldingMKaartAntwoord", [] { return new TMeldingMKaartAntwoord; }, "A", "persoon_id"},
    {"TPersoonIdentificatieAntwoord", [] { return new TPersoonIdentificatieAntwoord; }, "A", "persoon_id"},
    {"TMeldingOverlijdensdatumAntwoord", [] { return new TMeldingOverlijdensdatumAntwoord; }, "A", "persoon_id"},
    {"TMaakPersoonAntwoord", [] { return new TMaakPersoonAntwoord; }, "A", "persoon_id"},
    {"TAangiftePlageMeldingAntwoord", [] { return new TAangiftePlageMeldingAntwoord; }, "A", "plage_melding_id"},
    {"TVAAMultimediaMeldingAntwoord", [] { return new TVAAMultimediaMeldingAntwoord; }, "A", "multimedia_melding_id"},
    {"TVAABedrijfswagenMeldingAntwoord", [] { return new TVAABedrijfswagenMeldingAntwoord; }, "J", "bedrijfswagen_melding_id"},
    {"TVAAHuisbewaarderMeldingAntwoord", [] { return new TVAAHuisbewaarderMeldingAntwoord; }, "A", "huisbewaarder_melding_id"},
    {"TVAAFietsleaseMeldingAntwoord", [] { return new TVAAFietsleaseMeldingAntwoord; }, "A", "fietslease_melding_id"},
};

TEST(PersonaAntwoorden, EachAnswerCarriesItsIdUnderItsKeyAndGivesItAsPersonaID)
{
    const QString id = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    for (const AnswerCase& c : answerCases) {
        std::unique_ptr<TPersonaSuccesAntwoord> compact(c.create());
        EXPECT_EQ(compact->ClassName(), QLatin1String(c.className));
        // Construction ran and recorded the property-name check.
        EXPECT_TRUE(TPersonaCore::PropertiesChecked(QLatin1String(c.className))) << c.className;

        // The flag has opposite senses in the two directions. In FromJsonString true means the
        // compact keys; in ToJsonString true means the property names. Text written with
        // ToJsonString(false) is therefore read back with FromJsonString(..., true).
        compact->FromJsonString(QStringLiteral("{\"%1\":\"%2\"}").arg(QLatin1String(c.key), id), true);
        EXPECT_EQ(compact->PersonaID(), id) << c.className;

        // A second object, so that the id can't be left over from the compact read.
        std::unique_ptr<TPersonaSuccesAntwoord> names(c.create());
        names->FromJsonString(QStringLiteral("{\"%1\":\"%2\"}").arg(QLatin1String(c.property), id), false);
        EXPECT_EQ(names->PersonaID(), id) << c.className;

        // The id comes first in both forms.
        EXPECT_TRUE(compact->ToJsonString(false).startsWith(QStringLiteral("{\"%1\":\"%2\"").arg(QLatin1String(c.key), id)))
            << c.className;
        EXPECT_TRUE(names->ToJsonString(true).startsWith(QStringLiteral("{\"%1\":\"%2\"").arg(QLatin1String(c.property), id)))
            << c.className;
    }
}

TEST(PersonaAntwoorden, CompanyCarAnswerKeepsItsIdUnderJ)
{
    TVAABedrijfswagenMeldingAntwoord a;
    a.Setbedrijfswagen_melding_id(QStringLiteral("bw-1"));
    EXPECT_EQ(a.ToJsonString(false), QStringLiteral("{\"J\":\"bw-1\"}"));
    TVAABedrijfswagenMeldingAntwoord b;
    // Under A this class has no id to read, so the value is passed over and PersonaID stays empty;
    // no error is raised.
    b.FromJsonString(QStringLiteral("{\"A\":\"niet\"}"), true);
    EXPECT_TRUE(b.PersonaID().isEmpty());
}

TEST(PersonaAntwoorden, CreatePersonAnswerReadsTwoInformationLines)
{
    TMaakPersoonAntwoord a;
    // The fixture has the property names, so the flag is false. Both enumerations below are read
    // from their member names.
    a.FromJsonString(ReadFixture("maakpersoon_names.json"), false);
    EXPECT_EQ(a.PersonaID(), QStringLiteral("3b241101-e2bb-4255-8caf-4136c566a962"));
    // PersonaID is the general way to the id that each answer class offers; here it must give the
    // same value as the class's own property.
    EXPECT_EQ(a.persoon_id(), a.PersonaID());
    EXPECT_EQ(a.aanvraag_status(), TMaakPersoonAanvraagStatus::GEREGISTREERD);
    EXPECT_EQ(a.stamboeknummer(), QStringLiteral("12345678901"));
    ASSERT_EQ(a.informatie()->Count(), 2);
    EXPECT_EQ(a.informatie()->Items(0)->_type(), TInformatieBerichtTye::WAARSCHUWING);
    EXPECT_EQ(a.informatie()->Items(0)->identificatie(), QStringLiteral("W001"));
    EXPECT_EQ(a.informatie()->Items(1)->_type(), TInformatieBerichtTye::INFORMATIE);
    EXPECT_EQ(a.informatie()->Items(1)->diagnose(), QStringLiteral("Dossier wordt aangemaakt"));

    // Stored in the log in the compact form, and read back from it.
    const QString compact = a.ToJsonString(false);
    // Exact comparison fixes the letters, their order and the way values are written. Moving or
    // adding a property in the class changes this text, and text stored earlier is read by the
    // same letters.
    EXPECT_EQ(compact, ReadFixture("maakpersoon_compact.json"));
    TMaakPersoonAntwoord b;
    b.FromJsonString(compact, true);
    // The way through the compact form must not lose anything: names to object, to compact, to a
    // second object and back to names gives the fixture again.
    EXPECT_EQ(b.ToJsonString(true), a.ToJsonString(true));
    EXPECT_EQ(b.ToJsonString(true), ReadFixture("maakpersoon_names.json"));
}

TEST(PersonaAntwoorden, DeathDateAnswerHoldsOneInformationLine)
{
    TMeldingOverlijdensdatumAntwoord a;
    // Here B holds a single object, where the create-person answer has a list. The letters start
    // again at A inside the nested object: A is identificatie, B is diagnose and C is _type.
    a.FromJsonString(QStringLiteral("{\"A\":\"p\",\"B\":{\"A\":\"I9\",\"B\":\"tekst\",\"C\":\"INFORMATIE\"}}"), true);
    EXPECT_EQ(a.informatie()->identificatie(), QStringLiteral("I9"));
    EXPECT_EQ(a.informatie()->_type(), TInformatieBerichtTye::INFORMATIE);
    EXPECT_EQ(a.ToJsonString(true),
              QStringLiteral("{\"persoon_id\":\"p\",\"informatie\":{\"identificatie\":\"I9\",\"diagnose\":\"tekst\",\"_type\":\"INFORMATIE\"}}"));
}

// A list that reports being freed.
int freedLists = 0;
// The answer holds the list by its base type. The count therefore also depends on the destructor
// being virtual, so that deleting through the base reaches this one.
class TTelBerichten : public TInformatieBerichten
{
public:
    ~TTelBerichten() override { ++freedLists; }
};

TEST(PersonaAntwoorden, SettersFreeTheReplacedObjectAndKeepTheSameOne)
{
    freedLists = 0;
    TMaakPersoonAntwoord a;
    auto* first = new TTelBerichten;
    a.Setinformatie(first);
    // Setting the object it already holds must do nothing. Freeing the old one first would leave
    // the answer with a pointer to a deleted list.
    a.Setinformatie(first);
    EXPECT_EQ(freedLists, 0);
    EXPECT_EQ(a.informatie(), first);
    // The answer owns what it is given: the first list is freed on replacement, so the test must
    // not delete it, nor use first after this line.
    a.Setinformatie(new TTelBerichten);
    EXPECT_EQ(freedLists, 1);
    // Null is allowed and frees the current list, the second one counted.
    a.Setinformatie(nullptr);
    EXPECT_EQ(freedLists, 2);
    // Created again on the next read.
    EXPECT_NE(a.informatie(), nullptr);
}

TEST(PersonaAntwoorden, ErrorAnswerReadsThePlatformsLines)
{
    TPersonaFoutAntwoord f;
    // Three levels are read here: the answer, its list of errors, and a list of annotations, each
    // a name with a value, inside the first error.
    f.FromJsonString(ReadFixture("fout_names.json"), false);
    ASSERT_EQ(f.uitzonderingen()->Count(), 2);
    TFoutBericht* first = f.uitzonderingen()->Items(0);
    EXPECT_EQ(first->identificatie(), QStringLiteral("13005"));
    EXPECT_EQ(first->type(), QStringLiteral("FOUT"));
    ASSERT_EQ(first->annotaties()->Count(), 1);
    EXPECT_EQ(first->annotaties()->Items(0)->naam(), QStringLiteral("veld"));
    EXPECT_EQ(first->annotaties()->Items(0)->waarde(), QStringLiteral("jaarlijkse_eigen_bijdrage"));
    EXPECT_FALSE(f.CommunicatieFout());

    // Set to true so that its absence from the text below means something. The flag is kept on the
    // object only and does not travel with the JSON.
    f.SetCommunicatieFout(true);
    const QString compact = f.ToJsonString(false);
    EXPECT_EQ(compact, ReadFixture("fout_compact.json"));
    EXPECT_FALSE(compact.contains(QStringLiteral("CommunicatieFout")));
    TPersonaFoutAntwoord g;
    g.FromJsonString(compact, true);
    // The two objects differ in the flag, yet their texts are equal, so the property-name form
    // leaves it out as well.
    EXPECT_EQ(g.ToJsonString(true), f.ToJsonString(true));
}

TEST(PersonaAntwoorden, ResponseSucceedsWithoutErrorAnswer)
{
    // Success means that there is no error answer. A response with nothing in it at all also
    // counts as a success, so callers have to test Antwoord for null themselves.
    TPersonaResponse empty;
    EXPECT_TRUE(empty.Succes());
    EXPECT_EQ(empty.Antwoord(), nullptr);

    TPersonaResponse ok;
    ok.SetAntwoord(new TPersoonIDAntwoord);
    EXPECT_TRUE(ok.GetSuccess());

    TPersonaResponse failed;
    failed.SetAntwoord(new TPersoonIDAntwoord);
    // The error answer decides even when an ordinary answer is present too.
    failed.SetFout(new TPersonaFoutAntwoord);
    EXPECT_FALSE(failed.Succes());
    TPersonaFoutAntwoord* same = failed.Fout();
    // As with the answer's setters, giving back the object it already holds must not free it.
    failed.SetFout(same);
    EXPECT_EQ(failed.Fout(), same);
    // Taking the error away makes the response a success again; the state is read from the pointer
    // and not remembered.
    failed.SetFout(nullptr);
    EXPECT_TRUE(failed.Succes());
}

TEST(PersonaAntwoorden, TypedResponsesGiveOnlyAnswersOfTheirClass)
{
    TVAAMultimediaMeldingResponse multimedia;
    // The setter accepts an answer of another class. The typed getter then gives null instead of a
    // pointer cast to the wrong class.
    multimedia.SetAntwoord(new TVAAHuisbewaarderMeldingAntwoord);
    EXPECT_EQ(multimedia.Antwoord(), nullptr);
    // Through the base class the same answer is still there. The cast is needed because the typed
    // Antwoord hides the base one; it doesn't override it, or this call would give null too.
    EXPECT_NE(static_cast<TPersonaResponse&>(multimedia).Antwoord(), nullptr);
    auto* answer = new TVAAMultimediaMeldingAntwoord;
    multimedia.SetAntwoord(answer);
    EXPECT_EQ(multimedia.Antwoord(), answer);

    TAangiftePlageDeleteResponse plage;
    auto* plageAnswer = new TAangiftePlageMeldingAntwoord;
    // The response to a delete carries the same answer class as a plage melding, so the typed
    // getter returns it.
    plage.SetAntwoord(plageAnswer);
    EXPECT_EQ(plage.Antwoord(), plageAnswer);

    TVAABedrijfswagenMeldingResponse car;
    // A car response given a bicycle lease answer hides it, while the lease response below returns
    // an answer of that same class.
    car.SetAntwoord(new TVAAFietsleaseMeldingAntwoord);
    EXPECT_EQ(car.Antwoord(), nullptr);
    TVAAFietsLeaseMeldingResponse lease;
    lease.SetAntwoord(new TVAAFietsleaseMeldingAntwoord);
    EXPECT_NE(lease.Antwoord(), nullptr);
    TVAAHuisbewaarderMeldingResponse house;
    EXPECT_EQ(house.Antwoord(), nullptr);
}

TEST(PersonaAntwoorden, ConsultationBaseGivesNoPersonaID)
{
    // Keys of the paging data, in order.
    TRaadplegenMetadata m;
    m.Settotal_elements(13);
    m.Settotal_pages(2);
    m.Setpage(1);
    m.Setnumber_of_elements_per_page(10);
    m.Setpage_size(10);
    m.Setis_first_page(true);
    // The letters follow the order of the properties, A to G. is_last_page was not set and is
    // still written, as false, so no letter is skipped.
    EXPECT_EQ(m.ToJsonString(false),
              QStringLiteral("{\"A\":13,\"B\":2,\"C\":1,\"D\":10,\"E\":10,\"F\":true,\"G\":false}"));
    EXPECT_EQ(m.ToJsonString(true),
              QStringLiteral("{\"total_elements\":13,\"total_pages\":2,\"page\":1,\"number_of_elements_per_page\":10,"
                             "\"page_size\":10,\"is_first_page\":true,\"is_last_page\":false}"));
}

// ------------------------------------------------------------------ job data

TEST(PersonaJobdata, DefaultsAndThePropertyNameForm)
{
    TPersonaMeldingJobdataRequest make;
    // -1 stands for not filled in, since 0 could be taken for a key.
    EXPECT_EQ(make.DataFk(), -1);
    EXPECT_FALSE(make.Raadpleging());
    // For job data the flag makes no difference: both calls write property names. That is unlike
    // the answers, which have a compact form.
    EXPECT_EQ(make.ToJsonString(true), make.ToJsonString(false));
    EXPECT_EQ(make.ToJsonString(true), ReadFixture("jobdata_make_default.json"));

    TPersonaOverzichtMeldingenJObdataRequest overview;
    EXPECT_EQ(overview.MeldingenVanID(), -1);
    // The filters of the overview start at -1 as well, not at 0, so a request that leaves them
    // alone sends -1 for each.
    for (int v : {overview.AangemaaktDoor(), overview.VerzondenDoor(), overview.PSID(), overview.TypeMelding(),
                  overview.MeldingStatus(), overview.BatchID()})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(overview.ToJsonString(false), ReadFixture("jobdata_overview_default.json"));

    TPersonaSendMeldingenJobDataRequest send;
    send.SetMeldingenVan(TMeldingenVan::mvScholenGemeenschap);
    send.SetMeldingenVanID(7);
    send.SetTypeMelding(11);
    send.SetJID(3);
    send.SetPEMID(12);
    send.SetNeedBatch(true);
    send.SetDatabaseRegName(QStringLiteral("school"));
    EXPECT_EQ(send.ToJsonString(true),
              QStringLiteral("{\"MeldingenVan\":\"mvScholenGemeenschap\",\"MeldingenVanID\":7,\"TypeMelding\":11,"
                             "\"JID\":3,\"PEMID\":12,\"NeedBatch\":true,\"DatabaseRegName\":\"school\"}"));
}

TEST(PersonaJobdata, MakeRequestRoundTripsWithDateTimesInIso)
{
    TPersonaMeldingJobdataRequest a;
    a.SetMeldingType(TPersonaMeldingTypes::FietsLeaseMelding);
    a.SetPSID(41);
    a.SetISID(2);
    const QDateTime begin(QDate(2025, 1, 1), QTime(8, 15, 30));
    a.SetBeginDatum(begin);
    a.SetHandtekeningVanPSID(5);
    a.SetDirectSend(true);
    // Too large for 32 bits, whose signed maximum is 2147483647. It shows that the key stays 64
    // bits wide when set, written and read.
    a.SetDataFk(9000000000LL);
    a.SetPersonaIDType(TPersonaIDType::FietsLease);
    a.SetDatabaseRegName(QStringLiteral("QUMO"));
    a.SetMethod(THTTPMethod::mtPUT);
    a.SetRaadpleging(true);
    const QString text = a.ToJsonString(true);
    // The time is written with milliseconds, here 2025-01-01T08:15:30.000. The expected text is
    // made from begin itself.
    EXPECT_TRUE(text.contains(QStringLiteral("\"BeginDatum\":\"%1\"").arg(begin.toString(Qt::ISODateWithMs)))) << text.toStdString();
    // The start and the end of the text are fixed literally. What lies between them is covered by
    // reading the text back and writing it again below.
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\"MeldingType\":\"FietsLeaseMelding\",\"PSID\":41,\"ISID\":2,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\"DataFk\":9000000000,\"PersonaIDType\":\"FietsLease\","
                                             "\"DatabaseRegName\":\"QUMO\",\"Method\":\"mtPUT\",\"Raadpleging\":true}")));

    TPersonaMeldingJobdataRequest b;
    // False, because the text has property names.
    b.FromJsonString(text, false);
    EXPECT_EQ(b.BeginDatum(), begin);
    EXPECT_EQ(b.DataFk(), 9000000000LL);
    EXPECT_EQ(b.Method(), THTTPMethod::mtPUT);
    EXPECT_EQ(b.ToJsonString(true), text);
}

TEST(PersonaJobdata, MakeRequestNeedsAnIdKind)
{
    TPersonaMeldingJobdataRequest r;
    TQumoCheckVraagResult result;
    // Validate puts what it finds in the given result and does not raise for it. The only entry
    // here is about the kind of id, which has no code and no type, just a text.
    r.Validate(&result);
    ASSERT_EQ(result.fouten()->Count(), 1); // DataFk -1 passes the required test
    EXPECT_TRUE(result.fouten()->Items(0)->identificatie().isEmpty());
    EXPECT_EQ(result.fouten()->Items(0)->diagnose(), QStringLiteral("Type personID moet gezet worden in de request"));
    EXPECT_TRUE(result.fouten()->Items(0)->type().isEmpty());

    r.SetPersonaIDType(TPersonaIDType::Persoon);
    // A new result, so that the entry found above can't be in it.
    TQumoCheckVraagResult clean;
    r.Validate(&clean);
    EXPECT_FALSE(clean.HasErrors());
    // A null result is a mistake by the caller, not a finding about the request, so this does
    // raise.
    EXPECT_THROW(r.Validate(nullptr), EQumoError);
}

TEST(PersonaJobdata, EnumerationsAreWrittenWithTheSharedMemberNames)
{
    TPersonaMeldingJobdataRequest make;
    TPersonaMeldingenJobDataRequest list;
    // The names recorded for a property are what its JSON text uses, and PersonaTypes keeps names
    // for the same enumeration. The comparison covers both content and order: if a member were
    // added or moved in one list only, a value could be written under another member's name.
    EXPECT_EQ(Typinfo::GetPropInfo(make, QStringLiteral("MeldingType")).Names,
              PersonaTypes::EnumNames<TPersonaMeldingTypes>());
    EXPECT_EQ(Typinfo::GetPropInfo(make, QStringLiteral("PersonaIDType")).Names,
              PersonaTypes::EnumNames<TPersonaIDType>());
    EXPECT_EQ(Typinfo::GetPropInfo(make, QStringLiteral("Method")).Names, PersonaTypes::EnumNames<THTTPMethod>());
    EXPECT_EQ(Typinfo::GetPropInfo(list, QStringLiteral("MeldingenVan")).Names,
              PersonaTypes::EnumNames<TMeldingenVan>());
    TInformatieBericht info;
    EXPECT_EQ(Typinfo::GetPropInfo(info, QStringLiteral("_type")).Names,
              PersonaTypes::EnumNames<TInformatieBerichtTye>());
    TMaakPersoonAntwoord maak;
    EXPECT_EQ(Typinfo::GetPropInfo(maak, QStringLiteral("aanvraag_status")).Names,
              PersonaTypes::EnumNames<TMaakPersoonAanvraagStatus>());
}

// ------------------------------------------------------------------ create result

TEST(PersonaCreateResult, EmptyTextKeepsMinusOne)
{
    TQumoCreateMeldingResult r;
    EXPECT_EQ(r.PEMID(), -1);
    // Empty text is accepted and leaves the object as it was, so -1 still says that no melding was
    // made.
    r.FromJsonString(QString());
    EXPECT_EQ(r.PEMID(), -1);
    EXPECT_FALSE(r.SuccesSend());
}

TEST(PersonaCreateResult, ReadsRefusalsAndWritesPropertyNames)
{
    TQumoCreateMeldingResult r;
    // No form flag is passed here: both reading and writing use property names by default, which
    // is why the same fixture serves as input and as expected output.
    r.FromJsonString(ReadFixture("createresult.json"));
    EXPECT_EQ(r.PEMID(), 118);
    EXPECT_TRUE(r.SuccesSend());
    // The refusals are a nested object of their own. A result can have an id, report that it was
    // sent, and still hold entries here.
    ASSERT_TRUE(r.VraagErrors()->HasErrors());
    EXPECT_EQ(r.VraagErrors()->fouten()->Items(0)->diagnose(), QStringLiteral("Waarde is verplicht"));
    EXPECT_EQ(r.ToJsonString(), ReadFixture("createresult.json"));
}

// ------------------------------------------------------------------ errors

TEST(PersonaFouten, ErrorTextAndRaiseErrors)
{
    TPersonaErrors errors;
    EXPECT_FALSE(errors.HasErrors());
    EXPECT_TRUE(errors.ErrorText().isEmpty());
    // Ready-made constants and errors put together on the spot go into the same list, and the
    // order of adding is the order in the text.
    errors.AddError(PersonaFouten::cWError1004);
    errors.AddError(TPersonaError{QStringLiteral("13036"), QStringLiteral("Het flexbudget is lager dan de gevorderde leasekost")});
    EXPECT_TRUE(errors.HasErrors());
    // Each error becomes its text followed by its code in brackets. A carriage return and line
    // feed stand between two errors, with none after the last.
    const QString expected = QStringLiteral("Begindatum ligt na de einddatum (w1004)\r\n"
                                            "Het flexbudget is lager dan de gevorderde leasekost (13036)");
    EXPECT_EQ(errors.ErrorText(), expected);
    try {
        // Raises one exception with the whole text, so the user sees all errors at once and not
        // just the first.
        errors.RaiseErrors();
        FAIL() << "RaiseErrors returned";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), expected);
    }
    // Raising also empties the list, even though the call ends in an exception. The same object
    // can then gather errors again without repeating the old ones.
    EXPECT_FALSE(errors.HasErrors());
    errors.AddError(PersonaFouten::cError13037);
    // Empties the list without raising, for a caller that wants to drop the errors.
    errors.FreeErrors();
    EXPECT_FALSE(errors.HasErrors());
}

TEST(PersonaFouten, ConstantsAndTheirUse)
{
    // The code is repeated here as plain text, so a changed constant shows up. Codes from the
    // shared list that start with w stand beside purely numeric ones.
    const struct
    {
        TPersonaError error;
        const char* code;
    } table[] = {
        {PersonaFouten::cWError1001, "w1001"}, {PersonaFouten::cWError1002, "w1002"},
        {PersonaFouten::cWError1003, "w1003"}, {PersonaFouten::cWError1004, "w1004"},
        {PersonaFouten::cWError2001, "w2001"}, {PersonaFouten::cWError2002, "w2002"},
        {PersonaFouten::cError13036, "13036"}, {PersonaFouten::cError13037, "13037"},
        {PersonaFouten::cError13040, "13040"},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.error.Code, QLatin1String(row.code));
    EXPECT_EQ(PersonaFouten::cError13040.Fout.toString(),
              QStringLiteral("De begin- en einddatum van de gevorderde leasekost dienen in hetzelfde kalenderjaar te vallen"));
    EXPECT_TRUE(PersonaFouten::cWError2002.Fout.toString().contains(QStringLiteral("fietslease_melding_id")));

    try {
        // Raises at once for a single error, without a list, and builds the message in the same
        // way: text, then code in brackets.
        PersonaFouten::PersonaError(PersonaFouten::cWError1002);
        FAIL() << "PersonaError returned";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("De school mag niet meer gewijzigd worden indien gemeld bij Persona (w1002)"));
    }

    TFoutBerichten lines;
    // Made from a constant, the line takes its code and text from it and gets the type FOUT. The
    // list keeps the line; the pointer is only for looking at it.
    TFoutBericht* a = lines.AddFoutBericht(PersonaFouten::cError13036);
    EXPECT_EQ(a->identificatie(), QStringLiteral("13036"));
    EXPECT_EQ(a->diagnose(), QStringLiteral("Het flexbudget is lager dan de gevorderde leasekost"));
    EXPECT_EQ(a->type(), QStringLiteral("FOUT"));
    // With separate values the type is the one given, and the text is taken over as it is,
    // including the space at its end.
    TFoutBericht* b = lines.AddFoutBericht(QStringLiteral("0"), QStringLiteral("tekst "), QStringLiteral("WAARSCHUWING"));
    EXPECT_EQ(b->diagnose(), QStringLiteral("tekst "));
    EXPECT_EQ(b->annotaties()->Count(), 0);
    EXPECT_EQ(lines.Count(), 2);
}

} // namespace
