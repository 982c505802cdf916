// The study-result rules that hang on official certificate codes, the clause
// rules of the B attest and the age rule, over control data whose official
// certificates carry the department's real codes.

#include "pupils/Studiebewijzen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Must stay above MLeeftijd, which is built from it: constants at namespace scope in one source
// file are initialised in the order they are written.
const QString CRLF = QStringLiteral("\r\n");

// A local dataset that gives its rows again each time it is opened: the
// control data closes and reopens what it reads.
class TKeptDataSet : public TQumoClientDataSet
{
public:
    // Takes a snapshot of the rows as they are now and switches InternalOpen over to it. Rows
    // posted after this call are not in the snapshot, so call it after the last Post, as Rows
    // does.
    void Keep()
    {
        FPacket = ToPacket();
        FKept = true;
    }

protected:
    // Until Keep has run, opening is left to the base class, so that a new dataset can be created
    // and filled in the normal way. From then on each opening loads the snapshot again.
    void InternalOpen() override
    {
        if (FKept)
            AssignPacket(FPacket);
        else
            TQumoClientDataSet::InternalOpen();
    }

private:
    TDataPacket FPacket;
    // Tells a kept dataset from one still being filled. A separate flag also lets a snapshot
    // without rows count as kept.
    bool FKept = false;
};

// Columns "NAME" (integer), "NAME:S" (text) or "NAME:D" (date).
std::unique_ptr<TKeptDataSet> Rows(const QStringList& columns, const QList<QVariantList>& rows)
{
    // Builds the columns, then the rows, then calls Keep, and hands the dataset to the caller as
    // its owner. Row values are matched to columns by position, with names holding the column
    // names without their type suffix.
    auto ds = std::make_unique<TKeptDataSet>();
    QStringList names;
    for (const QString& c : columns) {
        const bool text = c.endsWith(QStringLiteral(":S"));
        const bool date = c.endsWith(QStringLiteral(":D"));
        // Both suffixes are two characters long, so one chop serves them: "OSB_CODE:S" becomes
        // "OSB_CODE", while "OSB_ID" stays whole and becomes an integer column.
        names << ((text || date) ? c.chopped(2) : c);
        ds->FieldDefs().Add(names.last(),
                            text   ? TFieldType::ftString
                            : date ? TFieldType::ftDate
                                   : TFieldType::ftInteger,
                            text ? 60 : 0);
    }
    // The dataset is made from the field definitions, so they have to be complete before this
    // call.
    ds->CreateDataSet();
    for (const QVariantList& row : rows) {
        ds->Append();
        // The loop runs over the row, not over the columns, so a row may be shorter: its last
        // columns are then never set. The OSB rows give five values for seven columns and so leave
        // both date columns unset. A row longer than the column list would index past the end of
        // names.
        for (int i = 0; i < row.size(); ++i)
            if (!row.at(i).isNull())
                ds->FieldByName(names.at(i))->SetValue(row.at(i));
        ds->Post();
    }
    ds->Keep();
    return ds;
}

// Turns a raised Exception into its message, so that a test can compare the text with EXPECT_EQ.
// If nothing is raised the marker text comes back and the comparison fails with a readable
// difference. Exceptions of types not derived from Exception pass through to the test framework.
QString RaisedText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Adds the ids in the given order and does not filter doubles. The cases for 30210, 30211 and
// 30212 depend on that, since they put the same id in a list twice.
void Fill(TIDList* list, QList<int> ids)
{
    for (int id : ids)
        list->Add(id);
}

// Shared by the four parameter tables below: grades, years, education forms and finalities. Only
// the finalities fill P_EXTRA, which the 5 TSO clause cases look at.
const QStringList ParamColumns{QStringLiteral("P_ID"), QStringLiteral("P_CODE:S"),
                               QStringLiteral("P_EXTRA:S")};

// Education forms: 1 ASO, 2 TSO, 3 BSO, 4 2A and 258, a second TSO whose id
// does not fit a byte. Finalities: 1 with extra code "2", 2 with "1".
//
// Groups (id code: grade/year in grade/form), all in combination group 100:
//   1 100001 2/1/ASO   plain        2 016500 1/1/ASO   first year A
//   3 500001 3/1/TSO   5 TSO        4 500002 3/1/TSO(258)
//   5 400001 2/2/BSO   4 BSO        6 600001 3/1/BSO   5 BSO
//   11..18: the groups of the fixed first-year-A clauses.
// Combination group 100 has one end-of-year combination in which every
// official certificate is an exact combination of its own, so any single
// certificate dated 30 June passes 30301, 30302 and 30601.
//
// Attests (id code -> official code): 1 B->472, 2 UB->124, 3 GGB->284,
// 4 GR->314, 5 GBO->474, 6 GLB->475, 7 K952->952, 8 K953->953, 9 LEEG->"",
// 10 A->A1.
struct TRegelsFixture
{
    // The order of the members matters. CD takes plain pointers to these datasets and SR takes one
    // to CD, so the datasets must be declared first. Members are destroyed in reverse order, so SR
    // and CD are gone before the rows they point to.
    std::unique_ptr<TKeptDataSet> Graden = Rows(ParamColumns, {{1, "1", ""}, {2, "2", ""}, {3, "3", ""}});
    std::unique_ptr<TKeptDataSet> Leerjaren = Rows(ParamColumns, {{1, "1", ""}, {2, "2", ""}});
    std::unique_ptr<TKeptDataSet> Vormen =
        Rows(ParamColumns, {{1, "ASO", ""}, {2, "TSO", ""}, {3, "BSO", ""}, {4, "2A", ""}, {258, "TSO", ""}});
    std::unique_ptr<TKeptDataSet> Finaliteiten = Rows(ParamColumns, {{1, "D", "2"}, {2, "A", "1"}});
    // OSB_ID is what AT_OFFSTUDIEBEWIJS_FK in Attesten and SBD_OFFSTUDIEBEWIJS_FK in SBD refer to.
    // A new certificate needs a row in all three tables, with a combination number of its own in
    // SBD, to stay silent on the combination rules.
    std::unique_ptr<TKeptDataSet> OSB = Rows({"OSB_ID", "OSB_CODE:S", "OSB_OMSCHRIJVING:S", "OSB_AFKORTING:S",
                                              "OSB_FLAGS", "OSB_GELDIGVAN:D", "OSB_GELDIGTOT:D"},
                                             {{20, "472", "B-attest", "", 0},
                                              {21, "124", "Uitgesteld", "", 0},
                                              {22, "284", "Geen getuigschrift basisonderwijs", "", 0},
                                              {23, "314", "Diploma gegradueerde", "", 0},
                                              {24, "474", "Getuigschrift basisonderwijs", "", 0},
                                              {25, "475", "Gelijkwaardig basisonderwijs", "", 0},
                                              {26, "952", "Kwalificatie 952", "", 0},
                                              {27, "953", "Kwalificatie 953", "", 0},
                                              {28, "", "Zonder code", "", 0},
                                              {29, "A1", "A-attest", "", 0}});
    std::unique_ptr<TKeptDataSet> SBC =
        Rows({"SBC_ID", "SBC_STUDIEBEWIJSCOMBGROEP_FK", "UITREIKDATUM:S"}, {{1000, 100, "ESJ"}});
    std::unique_ptr<TKeptDataSet> SBD =
        Rows({"SBD_ID", "SBD_STUDIEBEWIJSCOMBINATIE_FK", "SBD_COMBINATIE", "SBD_OFFSTUDIEBEWIJS_FK"},
             {{1, 1000, 1, 20},
              {2, 1000, 2, 21},
              {3, 1000, 3, 22},
              {4, 1000, 4, 23},
              {5, 1000, 5, 24},
              {6, 1000, 6, 25},
              {7, 1000, 7, 26},
              {8, 1000, 8, 27},
              {9, 1000, 9, 28},
              {10, 1000, 10, 29}});
    // The last three columns are form, year and grade, the reverse of the grade/year/form notation
    // used above. Row 5 ends in 3, 2, 2: form BSO, year 2, grade 2, which is 4 BSO.
    std::unique_ptr<TKeptDataSet> AG =
        Rows({"AG_ID", "AG_CODE:S", "AG_STUDIEBEWIJSCOMBGROEP_FK", "AG_ONDERWIJSVORM_FKP",
              "AG_LEERJAARINGRAAD_FKP", "AG_GRAAD_FKP"},
             {{1, "100001", 100, 1, 1, 2},
              {2, "016500", 100, 1, 1, 1},
              {3, "500001", 100, 2, 1, 3},
              {4, "500002", 100, 258, 1, 3},
              {5, "400001", 100, 3, 2, 2},
              {6, "600001", 100, 3, 1, 3},
              {11, "020091", 100, 1, 1, 1},
              {12, "020096", 100, 1, 1, 1},
              {13, "020098", 100, 1, 1, 1},
              {14, "020100", 100, 1, 1, 1},
              {15, "020104", 100, 1, 1, 1},
              {16, "020589", 100, 1, 1, 1},
              {17, "021225", 100, 1, 1, 1},
              {18, "020580", 100, 1, 1, 1}});
    // IS_SCHOOL_FK is 7 in each row, the same school id that the constructor and Add set on the
    // result and its certificates. Keep them equal when adding an attest.
    std::unique_ptr<TKeptDataSet> Attesten =
        Rows({"AT_ID", "AT_CODE:S", "AT_NAAMOFFICIEEL:S", "AT_OFFSTUDIEBEWIJS_FK", "IS_ID", "IS_SCHOOL_FK"},
             {{1, "B", "", 20, 5, 7},
              {2, "UB", "", 21, 5, 7},
              {3, "GGB", "", 22, 5, 7},
              {4, "GR", "", 23, 5, 7},
              {5, "GBO", "", 24, 5, 7},
              {6, "GLB", "", 25, 5, 7},
              {7, "K952", "", 26, 5, 7},
              {8, "K953", "", 27, 5, 7},
              {9, "LEEG", "", 28, 5, 7},
              {10, "A", "", 29, 5, 7}});

    // The unique_ptr members keep ownership of the datasets; the control data is only given their
    // addresses.
    std::unique_ptr<TStudiebewijsControleData> CD{TStudiebewijsControleData::MyCreate(
        nullptr, true, OSB.get(), AG.get(), SBC.get(), SBD.get(), Attesten.get(), Graden.get(),
        Leerjaren.get(), Vormen.get(), Finaliteiten.get())};
    TStudieresultaat SR{CD.get()};

    // A result that passes every rule until a case spoils it.
    TRegelsFixture()
    {
        // School year 2021 goes with the default date of 30 June 2022 in Add. A case that changes
        // the school year must also pass a matching date, as the cases for 2020 do with 30 June
        // 2021.
        SR.SetGRPStatus(3);
        SR.SetSchooljaar(2021);
        SR.SetDSRSCID(7);
        SR.SetGRPSCID(7);
    }
    // Adds a certificate for an attest id and a group id and fills in what the general rules ask
    // for. The returned pointer comes from the list of SR and is meant for further setup by the
    // caller, who does not delete it.
    TStudiebewijs* Add(int atid, int agid, const QDate& date = QDate(2022, 6, 30))
    {
        TStudiebewijs* sb = SR.Studiebewijzen()->Add(atid, agid);
        sb->SetUitreikingsdatum(date);
        sb->SetSCID(7);
        return sb;
    }
    // With false as second argument the messages are only collected, and the whole list is
    // returned in order. With true the check raises them as one exception, which
    // AgeRuleMessageBreaksWithCrLfWhenRaised uses.
    QStringList Check()
    {
        SR.CheckStudieResultaat(false, false);
        return SR.FoutenLijst()->ToQStringList();
    }
};

// One row of a table test: setup changes a fresh fixture, and expected is what Check must then
// return. An empty expected list means that no rule at all may speak.
struct TRuleCase
{
    const char* name;
    std::function<void(TRegelsFixture&)> setup;
    QStringList expected; // the whole message list
};

// Each case gets its own fixture, so certificates and settings do not carry over to the next one.
// The comparison covers order and repeats, so an extra message from an unrelated rule fails the
// case too.
void ExpectMessages(const TRuleCase& c)
{
    TRegelsFixture f;
    c.setup(f);
    EXPECT_EQ(f.Check(), c.expected) << c.name;
}

const QString M30706 = QStringLiteral("30706: In 5 TSO mag men enkel clausuleren voor de dubbele finaliteit");
const QString M30705 = QStringLiteral(
    "30705: In het 1e leerjaar A mag men enkel clausuleren voor vaststaande combinaties van adm groepen");
const QString M4BSO = QStringLiteral("Geen geldige clausulering voor 4BSO");
const QString MLeeftijd =
    QStringLiteral(
        "'Geen getuigschrift basisonderwijs behaald' mag in het gewoon onderwijs alleen uitgereikt worden "
        "aan kinderen ") +
    CRLF +
    QStringLiteral(
        "die nog aan de leeftijdsvoorwaarden voldoen om in het lager onderwijs te zitten (d.w.z. >= 8 en "
        "<15 op 1 januari van het lopende schooljaar)");

} // namespace

// Shows that the fixture by itself yields no messages. Without this, an unexpected message in
// another test could come from the control data instead of from the case.
TEST(StudiebewijzenRegels, PlainCertificateIsSilent)
{
    TRegelsFixture f;
    f.Add(10, 1);
    EXPECT_EQ(f.Check(), QStringList());
}

TEST(StudiebewijzenRegels, AgeRule)
{
    struct Case
    {
        int schooljaar;
        int geboortejaar;
        int atid;
        QString hoofdstructuur;
        bool message;
    };
    // The age noted beside a case is the school year less the birth year: 2021 - 2013 = 8 and 2021
    // - 2007 = 14 are the outer ages without a message, 7 and 15 the first ones with it.
    const Case cases[] = {
        {2021, 2014, 3, "21", true},                                 // age 7
        {2021, 2013, 3, "21", false},                                // age 8
        {2021, 2007, 3, "21", false},                                // age 14
        {2021, 2006, 3, "21", true},                                 // age 15
        {2022, 2007, 3, "21", true},                                 // age 15 a year later
        {2020, 2006, 3, "21", false},                                // before 2021 the rule does not apply
        {2021, 2006, 3, "22", false},                                // not ordinary education
        {2021, 2006, 3, "1", false},                                 // main-structure code too short
        {2021, 2006, 3, "", false},   {2021, 2006, 10, "21", false}, // another certificate
    };
    for (const Case& c : cases) {
        TRegelsFixture f;
        f.SR.SetSchooljaar(c.schooljaar);
        // The last day of the year is used here, while the next test uses 1 January 2014. Both
        // expect the message for school year 2021, so the day within the birth year must not
        // change the outcome at this border.
        f.SR.SetLLGeboortedatum(QDate(c.geboortejaar, 12, 31));
        // The date moves with the school year, so that the certificate stays at the end of its own
        // year and the date rules keep silent.
        f.Add(c.atid, 1, QDate(c.schooljaar + 1, 6, 30))->SetHoofdstructuur(c.hoofdstructuur);
        EXPECT_EQ(f.Check(), c.message ? QStringList{MLeeftijd} : QStringList())
            << c.schooljaar << " " << c.geboortejaar << " " << c.hoofdstructuur.toStdString();
    }
}

TEST(StudiebewijzenRegels, AgeRuleMessageBreaksWithCrLfWhenRaised)
{
    TRegelsFixture f;
    f.SR.SetLLGeboortedatum(QDate(2014, 1, 1));
    f.Add(3, 1)->SetHoofdstructuur(QStringLiteral("21"));
    // The raised text is a heading line followed by the message, each closed by CRLF. The message
    // has a CRLF inside it as well, so the exact comparison checks three line breaks.
    EXPECT_EQ(RaisedText([&] { f.SR.CheckStudieResultaat(false, true); }),
              QStringLiteral("Fouten bij het controleren van het studieresultaat:") + CRLF + MLeeftijd +
                  CRLF);
    EXPECT_FALSE(MLeeftijd.contains(QStringLiteral("\n\r")));
}

TEST(StudiebewijzenRegels, FifthYearTsoClause)
{
    // B attests in 5 TSO (group 3, own form 2; group 4, own form 258).
    const auto clause = [](int agid, QList<int> vormen, QList<int> groepen, QList<int> uitzonderingen,
                           QList<int> finaliteiten) {
        // Captures by value, because the returned function runs long after the parameters of
        // clause are gone. Capturing by reference would leave it with dangling lists.
        return [=](TRegelsFixture& f) {
            TClausulering* c = f.Add(1, agid)->Clausulering();
            Fill(c->NietToegelatenOnderwijsvormen(), vormen);
            Fill(c->NietToegelatenAdmGroepen(), groepen);
            Fill(c->UitzonderingAdmGroepen(), uitzonderingen);
            Fill(c->NietToegelatenFinaliteiten(), finaliteiten);
        };
    };
    // Group 3 has form 2, so forms {1, 2} pass and {1, 3} do not. For group 4 the list {258, 1}
    // does hold the own form, yet the message is expected: 258 does not fit a byte. A finality
    // alone counts as a clause, as the first case has no 30208. A forbidden group or an exception
    // can bring the message twice, and both copies are part of the expected result.
    const TRuleCase cases[] = {
        {"one finality with extra code 2", clause(3, {}, {}, {}, {1}), {}},
        {"one finality with another extra code", clause(3, {}, {}, {}, {2}), {M30706}},
        {"two finalities", clause(3, {}, {}, {}, {1, 2}), {M30706}},
        {"two forms with the own form", clause(3, {1, 2}, {}, {}, {}), {}},
        {"two forms without the own form", clause(3, {1, 3}, {}, {}, {}), {M30706}},
        {"own form above 255 is never a member", clause(4, {258, 1}, {}, {}, {}), {M30706}},
        {"one form", clause(3, {2}, {}, {}, {1}), {M30706}},
        {"not-allowed group beside a valid finality", clause(3, {}, {6}, {}, {1}), {M30706}},
        {"not-allowed group alone: message twice", clause(3, {}, {6}, {}, {}), {M30706, M30706}},
        {"exception group with two forms without the own form",
         clause(3, {1, 3}, {}, {6}, {}),
         {M30706, M30706}},
    };
    for (const TRuleCase& c : cases)
        ExpectMessages(c);
}

TEST(StudiebewijzenRegels, FirstYearAClause)
{
    struct Case
    {
        const char* name;
        QList<int> vormen;
        QList<int> groepen;
        QList<int> uitzonderingen;
        bool geldig;
    };
    // Groups 11 to 18 are matched as whole sets, in either order for a pair. The two sets of five
    // share 14 and 15 and differ in the other three, so {11, 12, 18, 14, 15} mixes them and is
    // refused. The other valid clause is form 4 (2A) exactly once, with no group or exception
    // beside it.
    const Case cases[] = {
        {"pair 020091 020096", {}, {11, 12}, {}, true},
        {"pair in other order", {}, {12, 11}, {}, true},
        {"pair 020589 021225", {}, {16, 17}, {}, true},
        {"mixed pair", {}, {11, 17}, {}, false},
        {"one of a pair", {}, {11}, {}, false},
        {"pair twice the same", {}, {11, 11}, {}, false},
        {"pair with a form", {1}, {11, 12}, {}, false},
        {"pair with an exception", {}, {11, 12}, {13}, false},
        {"first five", {}, {11, 12, 13, 14, 15}, {}, true},
        {"second five", {}, {16, 17, 18, 14, 15}, {}, true},
        {"mixed five", {}, {11, 12, 18, 14, 15}, {}, false},
        {"three groups", {}, {11, 12, 13}, {}, false},
        {"form 2A", {4}, {}, {}, true},
        {"form ASO", {1}, {}, {}, false},
        {"form 2A twice", {4, 4}, {}, {}, false},
        {"form 2A with a group", {4}, {11}, {}, false},
        {"form 2A with an exception", {4}, {}, {11}, false},
        {"empty", {}, {}, {}, false},
    };
    // One fixture is enough here, since the loop only uses its control data and builds a new
    // clause for each case. The study result itself is not involved.
    TRegelsFixture f;
    for (const Case& c : cases) {
        TClausulering cl(f.CD.get());
        Fill(cl.NietToegelatenOnderwijsvormen(), c.vormen);
        Fill(cl.NietToegelatenAdmGroepen(), c.groepen);
        Fill(cl.UitzonderingAdmGroepen(), c.uitzonderingen);
        EXPECT_EQ(cl.IsGeldige1AClausulering(), c.geldig) << c.name;
    }

    // In the study result the rule speaks only for a first year A group.
    const TRuleCase results[] = {
        {"valid 1A clause",
         [](TRegelsFixture& r) {
             Fill(r.Add(1, 2)->Clausulering()->NietToegelatenAdmGroepen(), {16, 17});
         },
         {}},
        {"invalid 1A clause",
         [](TRegelsFixture& r) { Fill(r.Add(1, 2)->Clausulering()->NietToegelatenAdmGroepen(), {11}); },
         {M30705}},
        {"same clause outside 1A",
         [](TRegelsFixture& r) { Fill(r.Add(1, 1)->Clausulering()->NietToegelatenAdmGroepen(), {11}); },
         {}},
    };
    for (const TRuleCase& c : results)
        ExpectMessages(c);
}

TEST(StudiebewijzenRegels, FourthYearBsoClause)
{
    struct Case
    {
        const char* name;
        QList<int> vormen;
        QList<int> groepen;
        QList<int> uitzonderingen;
        bool geldig;
    };
    // A group passes only as 5 BSO, whether it is forbidden or an exception: 6 does, 5 has the
    // wrong grade, 3 the wrong form and 1 is ASO. Among the forms, BSO may stand alone but not
    // beside ASO. An empty clause is valid for this check; that a B attest needs a clause is the
    // business of 30208.
    const Case cases[] = {
        {"empty", {}, {}, {}, true},
        {"form BSO", {3}, {}, {}, true},
        {"forms BSO and ASO", {3, 1}, {}, {}, false},
        {"5 BSO group", {}, {6}, {}, true},
        {"5 BSO exception", {3}, {}, {6}, true},
        {"ASO group", {}, {1}, {}, false},
        {"4 BSO group (wrong grade)", {}, {5}, {}, false},
        {"5 TSO exception", {3}, {}, {3}, false},
        {"group id 0", {}, {0}, {}, false},
    };
    TRegelsFixture f;
    for (const Case& c : cases) {
        TClausulering cl(f.CD.get());
        Fill(cl.NietToegelatenOnderwijsvormen(), c.vormen);
        Fill(cl.NietToegelatenAdmGroepen(), c.groepen);
        Fill(cl.UitzonderingAdmGroepen(), c.uitzonderingen);
        EXPECT_EQ(cl.IsGeldige4BSOClausulering(), c.geldig) << c.name;
    }
    // Id 99 is in no group row. Unlike id 0, which simply makes the clause invalid, an unknown id
    // raises an error that names it.
    TClausulering onbekend(f.CD.get());
    Fill(onbekend.NietToegelatenAdmGroepen(), {99});
    EXPECT_EQ(RaisedText([&] { onbekend.IsGeldige4BSOClausulering(); }),
              QStringLiteral("Interne fout: TAdmgroepen.GetAGByID: Admgroep not assigned.") + CRLF +
                  QStringLiteral("Gelieve na te kijken dat admgroep met ID 99 het recordtype O heeft."));

    // Group 5 is the 4 BSO group. Forbidding 5 BSO is accepted, forbidding the ASO group gives the
    // message.
    const TRuleCase results[] = {
        {"valid 4 BSO clause",
         [](TRegelsFixture& r) { Fill(r.Add(1, 5)->Clausulering()->NietToegelatenAdmGroepen(), {6}); },
         {}},
        {"invalid 4 BSO clause",
         [](TRegelsFixture& r) { Fill(r.Add(1, 5)->Clausulering()->NietToegelatenAdmGroepen(), {1}); },
         {M4BSO}},
    };
    for (const TRuleCase& c : results)
        ExpectMessages(c);
}

TEST(StudiebewijzenRegels, CodeAndClauseRules)
{
    // Puts a B attest in group 1, a plain 2/1/ASO group, so that the special clause rules for 1A,
    // 4 BSO and 5 TSO stay out of the expected lists.
    const auto bAttest = [](QList<int> vormen, QList<int> groepen, QList<int> uitzonderingen) {
        return [=](TRegelsFixture& f) {
            TClausulering* c = f.Add(1, 1)->Clausulering();
            Fill(c->NietToegelatenOnderwijsvormen(), vormen);
            Fill(c->NietToegelatenAdmGroepen(), groepen);
            Fill(c->UitzonderingAdmGroepen(), uitzonderingen);
        };
    };
    // The %1 is filled with the code of the group, not its id: exception 6 is reported as 600001.
    const QString m30703 =
        QStringLiteral("30703: De onderwijsvorm (BSO) van administratieve groep %1 behoort niet tot "
                       "de clausuleringen onderwijsvorm en kan dus geen uitzondering vormen");
    // A "neighbour" case stays close to a failing one but must be silent, which pins the border of
    // the rule. Exceptions without any form give only 30208 and no 30703. With form 2 listed, the
    // BSO groups 6 and 5 each give a 30703, in the order of the exception list. In the 30211 case
    // form 3 is listed, so that only the double is reported.
    const TRuleCase cases[] = {
        {"30104",
         [](TRegelsFixture& f) { f.Add(9, 1); },
         {QStringLiteral("30104: Voor attest met code LEEG is geen officiële code ingevuld")}},
        {"30205",
         [](TRegelsFixture& f) { f.Add(4, 1); },
         {QStringLiteral("30205: Bij het diploma gegradueerde moet het instellingsnummer gezamelijk diploma "
                         "ingevuld worden.")}},
        {"30205/30206 neighbour",
         [](TRegelsFixture& f) {
             // Any other message here would fail the case, so this number has to satisfy the check
             // on its form as well as the check that it is filled in.
             f.Add(4, 1)->SetInstellingsnummerGezamelijkDiploma(QStringLiteral("123456"));
         },
         {}},
        {"30208",
         [](TRegelsFixture& f) { f.Add(1, 1); },
         {QStringLiteral("30208: Studiebewijs met code B moet een clausulering hebben")}},
        {"30208 exceptions alone are no clause",
         [](TRegelsFixture& f) { f.Add(1, 1)->Clausulering()->UitzonderingAdmGroepen()->Add(6); },
         {QStringLiteral("30208: Studiebewijs met code B moet een clausulering hebben")}},
        {"30208/30209 neighbour", bAttest({3}, {}, {}), {}},
        {"30210",
         bAttest({1, 3, 1}, {}, {}),
         {QStringLiteral("30210: De lijst met geclausuleerde onderwijsvormen bevat dubbele vermeldingen")}},
        {"30211",
         bAttest({3}, {}, {6, 6}),
         {QStringLiteral("30211: De lijst met uitzonderingen op onderwijsvorm bevat dubbele vermeldingen")}},
        {"30212",
         bAttest({}, {6, 1, 6}, {}),
         {QStringLiteral("30212: De lijst met onderverdelingen bevat dubbele vermeldingen")}},
        {"30210-30212 neighbour", bAttest({1, 3}, {6, 1}, {6, 5}), {}},
        {"30703 once per group", bAttest({2}, {}, {6, 5}), {m30703.arg("600001"), m30703.arg("400001")}},
        {"30214",
         [](TRegelsFixture& f) { f.Add(2, 1); },
         {QStringLiteral(
             "30214: De combinatie van studiebewijs UB en uitgestelde beslissing neen mag niet")}},
        {"30214 neighbour", [](TRegelsFixture& f) { f.Add(2, 1)->SetUitgesteldebeslissing3006(true); }, {}},
        {"30217 952",
         [](TRegelsFixture& f) { f.Add(7, 1); },
         {QStringLiteral("30217: Studiebewijs K952 moet een kwalificatie hebben")}},
        {"30217 953 blank",
         [](TRegelsFixture& f) { f.Add(8, 1)->SetKwalificatie(QStringLiteral("   ")); },
         {QStringLiteral("30217: Studiebewijs K953 moet een kwalificatie hebben")}},
        {"30217 neighbour",
         [](TRegelsFixture& f) { f.Add(8, 1)->SetKwalificatie(QStringLiteral(" K ")); },
         {}},
        {"30235",
         [](TRegelsFixture& f) { f.Add(6, 1); },
         {QStringLiteral("30235: Het studiebewijs 'Getuigschrift gelijkwaardig met basisonderwijs' mag niet "
                         "doorgestuurd worden vanaf schooljaar 2021.")}},
        {"30235 neighbour before 2021",
         [](TRegelsFixture& f) {
             // The same certificate as in the case before, one school year earlier. The year and
             // the date have to change together.
             f.SR.SetSchooljaar(2020);
             f.Add(6, 1, QDate(2021, 6, 30));
         },
         {}},
        {"30308",
         [](TRegelsFixture& f) {
             // The A stream list holds group codes, not ids. "100001" is the code of group 1, in
             // which the certificate is then placed.
             f.SR.AdmGroepenAStroom()->Add(QStringLiteral("100001"));
             f.Add(5, 1);
         },
         {QStringLiteral(
             "30308: Het getuigschrift 'basisonderwijs' mag niet in de A-stroom worden doorgestuurd "
             "vanaf schooljaar 2021")}},
        {"30308 neighbour outside the A stream",
         [](TRegelsFixture& f) {
             // The list is filled, but with the code of group 2, while the certificate is in group
             // 1. So the rule must look for the group of the certificate and not just for a list
             // with something in it.
             f.SR.AdmGroepenAStroom()->Add(QStringLiteral("016500"));
             f.Add(5, 1);
         },
         {}},
        {"30308 neighbour before 2021",
         [](TRegelsFixture& f) {
             f.SR.SetSchooljaar(2020);
             f.SR.AdmGroepenAStroom()->Add(QStringLiteral("100001"));
             f.Add(5, 1, QDate(2021, 6, 30));
         },
         {}},
    };
    for (const TRuleCase& c : cases)
        ExpectMessages(c);
}

// One clause breaks four rules at once, to fix the order of their messages: doubles in the forms,
// in the exceptions and in the groups, then 30703. Form 2 does not cover the BSO group 6, and
// since that exception is listed twice, 30703 appears twice: doubles are reported but not merged
// before the next rule runs.
TEST(StudiebewijzenRegels, ClauseRulesRunInOrderForEachBAttest)
{
    TRegelsFixture f;
    TClausulering* c = f.Add(1, 1)->Clausulering();
    Fill(c->NietToegelatenOnderwijsvormen(), {2, 2});
    Fill(c->UitzonderingAdmGroepen(), {6, 6});
    Fill(c->NietToegelatenAdmGroepen(), {1, 1});
    const QString m30703 =
        QStringLiteral("30703: De onderwijsvorm (BSO) van administratieve groep 600001 behoort niet "
                       "tot de clausuleringen onderwijsvorm en kan dus geen uitzondering vormen");
    EXPECT_EQ(
        f.Check(),
        (QStringList{
            QStringLiteral("30210: De lijst met geclausuleerde onderwijsvormen bevat dubbele vermeldingen"),
            QStringLiteral("30211: De lijst met uitzonderingen op onderwijsvorm bevat dubbele vermeldingen"),
            QStringLiteral("30212: De lijst met onderverdelingen bevat dubbele vermeldingen"), m30703,
            m30703}));
}
