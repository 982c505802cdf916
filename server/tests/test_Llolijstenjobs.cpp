// The follow-up pupil lists composed by the server: which branches a
// filter state unions and where the period applies, as a table, and the
// rows of the own-interventions and my-pupils lists on the demo school.

#include "Serverfixture.h"
#include "jobs/Llolijstenjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using Llolijstenjobs::StelLijstSamen;
using Llolijstenjobs::TLijst;
using Llolijstenjobs::TLijstFilter;

// Checks the composed pupil lists in two ways. The first test needs no database: it hands a list
// and a filter to StelLijstSamen and inspects the branches, the dated branches and the SQL text
// that come back. The second fills the tables with a few known rows and asks the providers for the
// lists, passing the filter as named parameters. Periode builds the filters with dates for the
// first test.
TLijstFilter Periode(int index, bool begeleiding, bool interventie)
{
    TLijstFilter filter;
    // Both dates lie in 2026, so a date written into the SQL text would be caught by the search
    // for "2026" in the loop below.
    filter.VanafDatum = QDate(2026, 9, 15);
    filter.TotDatum = QDate(2026, 12, 31);
    filter.FilterIndex = index;
    filter.FilterBegeleiding = begeleiding;
    filter.FilterInterventie = interventie;
    return filter;
}

// Runs the table through StelLijstSamen, then looks closer at two queries for the way values are
// bound.
TEST(LlolijstenTest, TheBranchesAndTheirPeriodFollowTheListAndTheFilter)
{
    // No dates in this filter or the next, so their cases expect an empty list of dated branches.
    TLijstFilter alleenMotief;
    alleenMotief.FilterInterventie = true;
    alleenMotief.MotiefInterventie = 7;
    TLijstFilter alleenStatus;
    alleenStatus.FilterBegeleiding = true;
    alleenStatus.StatusBegeleiding = 3;
    const struct
    {
        const char* Wat;
        TLijst Lijst;
        TLijstFilter Filter;
        // The parts of the union in the order they are composed; comparing string lists is
        // sensitive to that order.
        QStringList Takken;
        // The branches among Takken that are limited to the period. A branch can be in the union
        // without being dated.
        QStringList DatumTakken;
    } gevallen[] = {
        {"own, no filter", TLijst::EigenInterventies, {}, {S("begeleiding"), S("interventie")}, {}},
        {"own, index 0 with dates", TLijst::EigenInterventies, Periode(0, true, false), {S("begeleiding")},
         {S("begeleiding")}},
        {"own, index 2 with dates", TLijst::EigenInterventies, Periode(2, true, true),
         {S("begeleiding"), S("interventie")}, {S("begeleiding"), S("interventie")}},
        {"my pupils, no filter", TLijst::MijnLeerlingen, {}, {S("mijnleerlingen")}, {}},
        {"my pupils, an intervention criterion", TLijst::MijnLeerlingen, alleenMotief, {S("interventie")}, {}},
        {"my pupils, a guidance status", TLijst::MijnLeerlingen, alleenStatus, {S("begeleiding")}, {}},
        {"my pupils, index 2 with dates", TLijst::MijnLeerlingen, Periode(2, true, true),
         {S("begeleiding"), S("interventie")}, {S("begeleiding"), S("interventie")}},
        {"per institution, no filter", TLijst::MijnLeerlingenPerIS, {}, {S("mijnleerlingen")}, {}},
        {"per institution, index 1 with dates", TLijst::MijnLeerlingenPerIS, Periode(1, false, true),
         {S("interventie")}, {S("interventie")}},
        {"per institution, index 1 with a guidance type", TLijst::MijnLeerlingenPerIS,
         [] {
             // Index 1 puts the period on the interventions. The guidance type set next still
             // brings in the guidance branch, but undated: two entries in Takken, one in
             // DatumTakken. The lambda is called on the spot because the table needs a finished
             // filter as its value.
             TLijstFilter f = Periode(1, true, true);
             f.TypeBegeleiding = 4;
             return f;
         }(),
         {S("begeleiding"), S("interventie")}, {S("interventie")}},
    };
    for (const auto& geval : gevallen) {
        const auto query = StelLijstSamen(geval.Lijst, geval.Filter);
        EXPECT_EQ(query.Takken, geval.Takken) << geval.Wat;
        EXPECT_EQ(query.DatumTakken, geval.DatumTakken) << geval.Wat;
        // One branch has no UNION and two branches have one, hence the size less 1.
        EXPECT_EQ(query.Sql.count(S(" UNION ")), geval.Takken.size() - 1) << geval.Wat;
        // After a UNION the sort applies to the combined rows and so has to come last; it names
        // columns by position, which makes the order of the selected columns part of the contract.
        EXPECT_TRUE(query.Sql.endsWith(S(" ORDER BY 4, 5"))) << geval.Wat;
        // Every value is a bound name; the texts hold no value of the filter.
        EXPECT_FALSE(query.Sql.contains(S("2026"))) << geval.Wat;
    }
    // A value of both branches is one name bound in both.
    const auto beide = StelLijstSamen(TLijst::MijnLeerlingenPerIS, Periode(2, true, true));
    // One in each of the two branches. The count goes by text, so a further use of the name in
    // either branch changes it.
    EXPECT_EQ(beide.Sql.count(S(":VANAFDATUM")), 2);
    // Six places over the two branches together share this one name; a condition on the
    // institution added to or taken from a branch shifts the number.
    EXPECT_EQ(beide.Sql.count(S(":SC_ID")), 6);
    const auto motief = StelLijstSamen(TLijst::MijnLeerlingen, alleenMotief);
    EXPECT_TRUE(motief.Sql.contains(S("LI_MOTIEF_FKP = :MOTIEFINTERVENTIE")));
    // The filter has a motive but no type, and a criterion that isn't set must leave no trace in
    // the SQL, not even a condition bound to an empty value.
    EXPECT_FALSE(motief.Sql.contains(S("LI_TYPE_FK")));
}

// Rows are added and parameters changed step by step, so each expectation rests on the rows
// inserted before it.
TEST_F(ServerTest, TheListsShowEachPupilOnceWithTheLoginsRowsOnly)
{
    QSqlQuery gebruiker = Session->Exec(S("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'admin'"));
    // With no such user the number becomes -1 and the assertion below ends the test before rows
    // are written for a login that doesn't exist.
    const int ik = gebruiker.next() ? gebruiker.value(0).toInt() : -1;
    ASSERT_GT(ik, 0);
    // The three tables are emptied first, so that the lists can hold nothing but what is inserted
    // below.
    Session->Exec(S("DELETE FROM LEERLINGINTERVENTIE"));
    Session->Exec(S("DELETE FROM LEERLINGBEGELEIDING"));
    Session->Exec(S("DELETE FROM MIJNLEERLING"));
    // Two guidance cases and an intervention for Lotte, one case for pupil
    // 2 by another login.
    Session->Exec(S("INSERT INTO LEERLINGBEGELEIDING (BG_ID, BG_LEERLING_FK, BG_SCHOOL_FK, BG_TYPE_FK, BG_DATUM, "
                    "BG_AANGEMAAKTDOOR) VALUES (9001, 1, 1, 1, '2026-10-01', %1), (9002, 1, 1, 1, '2026-11-05', %1), "
                    "(9003, 2, 1, 1, '2026-10-01', %2)")
                      .arg(ik)
                      .arg(ik + 1000));
    // Number 9001 is used for a guidance row as well; the tables differ, so they don't clash.
    Session->Exec(S("INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_DATUM, "
                    "LI_AANGEMAAKTDOOR) VALUES (9001, 1, 1, 1, '2026-12-01', %1)")
                      .arg(ik));
    // Gives the first column as text in the provider's own order, unsorted. The "1" expected below
    // stands for pupil 1.
    const auto namen = [this](const char* provider, const TParamValues& params) {
        QStringList lijst;
        for (const QVariantList& rij : Session->GetRecords(S(provider), params).Rows)
            lijst << rij.value(0).toString();
        return lijst;
    };
    const TParamValues werkdatum{{S("WERKDATUM"), QDate(2026, 12, 17)}};
    // Pupil 1 has two guidance rows and an intervention, yet appears once. Pupil 2 is absent
    // because his case was made by the other login, ik + 1000.
    EXPECT_EQ(namen("DSPLLOEigenInterventies", werkdatum), QStringList{S("1")});
    // Only the guidance of November.
    TParamValues november = werkdatum;
    // The order of appending matters: after the working date at index 0 come VANAFDATUM at 1 and
    // TOTDATUM at 2, and the lines below change them by index.
    november << TParamValue{S("VANAFDATUM"), QDate(2026, 11, 1)} << TParamValue{S("TOTDATUM"), QDate(2026, 11, 30)}
             << TParamValue{S("FILTERBEGELEIDING"), 1} << TParamValue{S("FILTERINDEX"), 0};
    // The case of 5 November falls in the period and the one of 1 October doesn't; one match is
    // enough to list the pupil.
    EXPECT_EQ(namen("DSPLLOEigenInterventies", november), QStringList{S("1")});
    // From 2 to 31 December there is no guidance left, and the intervention of 1 December is just
    // outside as well, so the list must be empty.
    november[1].Value = QDate(2026, 12, 2);
    november[2].Value = QDate(2026, 12, 31);
    EXPECT_TRUE(namen("DSPLLOEigenInterventies", november).isEmpty());

    // Both rows belong to this login. The second leaves FA_SOURCE3_FK empty and must be listed all
    // the same, which the count of 2 below checks.
    Session->Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
                    "VALUES (9001, %1, 1, 1, 21, 2), (9002, %1, 2, 2, NULL, 2)")
                      .arg(ik));
    EXPECT_EQ(namen("DSPLLOMijnLeerlingen", werkdatum).size(), 2);
    TParamValues interventies = werkdatum;
    // An intervention criterion moves this list from the pupils' own branch to the interventions,
    // as the table in the first test shows. Pupil 2 has no intervention and drops out.
    interventies << TParamValue{S("FILTERINTERVENTIE"), 1} << TParamValue{S("TYPEINTERVENTIE"), 1};
    EXPECT_EQ(namen("DSPLLOMijnLeerlingen", interventies), QStringList{S("1")});
    TParamValues perSchool = werkdatum;
    // The same two rows are still there; asking for institution 2 must leave none of them.
    perSchool << TParamValue{S("SC_ID"), 2};
    EXPECT_TRUE(namen("DSPLLOMijnLeerlingenPerIS", perSchool).isEmpty());
}

} // namespace
