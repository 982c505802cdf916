/*
 * Tests the rules for which certificates a group may award, and the check of a pupil's study
 * result against those rules. MakeDataSet builds small datasets in memory, TFixture links them by
 * their ids, and TStudiebewijsControleData reads them into its own lists. TResultFixture then
 * places a TStudieresultaat on that control data, and its messages are compared word for word. The
 * ids in the rows are used throughout the tests, so changing a row of the fixture changes what
 * many of them expect. The datasets belong to the fixture, which must outlive the control data
 * made from it.
 */
#include "pupils/Studiebewijzen.h"

#include "db/Appserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A local dataset that, like a provider's, gives its rows again each time it
// is opened (a plain local dataset forgets them on Close, and the control
// data closes and reopens what it reads).
class TStoredDataSet : public TQumoClientDataSet
{
public:
    // Keeps the present rows for later openings. It must run while the dataset is open, and again
    // after a change, or the next opening brings back the older rows.
    void Store()
    {
        FPacket = ToPacket();
        FStored = true;
    }

protected:
    void InternalOpen() override
    {
        // Until Store has run there is nothing to give back, so opening follows the ordinary way.
        if (FStored)
            AssignPacket(FPacket);
        else
            TQumoClientDataSet::InternalOpen();
    }

private:
    TDataPacket FPacket;
    bool FStored = false;
};

// An open dataset: columns "NAME" (integer), "NAME:S" (text) or "NAME:D" (date).
std::unique_ptr<TStoredDataSet> MakeDataSet(const QStringList& columns, const QList<QVariantList>& rows)
{
    // The ending of a column name chooses its type and is cut off again: "P_CODE:S" becomes a text
    // field P_CODE of 60 characters, while "AG_ID" stays as it is and becomes an integer.
    auto ds = std::make_unique<TStoredDataSet>();
    QStringList names;
    for (const QString& c : columns) {
        const bool text = c.endsWith(QStringLiteral(":S"));
        const bool date = c.endsWith(QStringLiteral(":D"));
        names << ((text || date) ? c.chopped(2) : c);
        ds->FieldDefs().Add(names.last(), text ? TFieldType::ftString : date ? TFieldType::ftDate : TFieldType::ftInteger,
                            text ? 60 : 0);
    }
    ds->CreateDataSet();
    for (const QVariantList& row : rows) {
        ds->Append();
        // Goes by the length of the row: a shorter row leaves its last fields null, and a longer
        // one would run past the names. Null values are skipped, so those fields are never set.
        for (int i = 0; i < row.size(); ++i)
            if (!row.at(i).isNull())
                ds->FieldByName(names.at(i))->SetValue(row.at(i));
        ds->Post();
    }
    // Comes last, because the packet has to hold all the posted rows.
    ds->Store();
    return ds;
}

const QStringList ParamCols{QStringLiteral("P_ID"), QStringLiteral("P_CODE:S"), QStringLiteral("P_EXTRA:S")};

// Official certificates 10..15; combination group 100 holds one ESJ
// combination whose details are numbered 1, 1, 2, -3, -3, 0.
struct TFixture
{
    std::unique_ptr<TStoredDataSet> Graden = MakeDataSet(ParamCols, {{1, "1", ""}, {2, "2", ""}, {3, "3", ""}});
    std::unique_ptr<TStoredDataSet> Leerjaren = MakeDataSet(ParamCols, {{1, "1", ""}, {2, "2", ""}});
    std::unique_ptr<TStoredDataSet> Vormen =
        MakeDataSet(ParamCols, {{1, "ASO", ""}, {2, "TSO", ""}, {3, "BSO", ""}, {4, "2A", ""}});
    std::unique_ptr<TStoredDataSet> Finaliteiten = MakeDataSet(ParamCols, {{1, "D", "2"}, {2, "A", "1"}});
    std::unique_ptr<TStoredDataSet> OSB = MakeDataSet(
        {"OSB_ID", "OSB_CODE:S", "OSB_OMSCHRIJVING:S", "OSB_AFKORTING:S", "OSB_FLAGS", "OSB_GELDIGVAN:D",
         "OSB_GELDIGTOT:D"},
        {{10, "A1", "Alfa", "", 0, QVariant(), QVariant()},
         {11, "B1", "Beta", "", 0, QVariant(), QVariant()},
         {12, "C2", "Gamma", "", 0, QVariant(), QVariant()},
         {13, "D3", "Delta", "", 0, QVariant(), QVariant()},
         {14, "E3", "Epsilon", "", 0, QVariant(), QVariant()},
         {15, "F0", "Zeta", "", 0, QVariant(), QVariant()}});
    // The text in UITREIKDATUM decides the period: "sem" in small letters gives SEM, and the empty
    // text of 1002 gives ESJ just as "ESJ" does.
    std::unique_ptr<TStoredDataSet> SBC = MakeDataSet(
        {"SBC_ID", "SBC_STUDIEBEWIJSCOMBGROEP_FK", "UITREIKDATUM:S"}, {{1000, 100, "ESJ"}, {1001, 200, "sem"}, {1002, 200, ""}});
    // Details with the same positive number belong together: 10 and 11 count only as a pair, 12
    // alone. The shared -3 offers a choice of 13, 14 or both. Combinations 1001 and 1002 both
    // belong to group 200, with one certificate each.
    std::unique_ptr<TStoredDataSet> SBD =
        MakeDataSet({"SBD_ID", "SBD_STUDIEBEWIJSCOMBINATIE_FK", "SBD_COMBINATIE", "SBD_OFFSTUDIEBEWIJS_FK"},
                    {{1, 1000, 1, 10}, {2, 1000, 1, 11}, {3, 1000, 2, 12}, {4, 1000, -3, 13}, {5, 1000, -3, 14},
                     {6, 1000, 0, 15}, {7, 1001, 1, 10}, {8, 1002, 1, 11}});
    // The second group has 0 as its combination group, so it has no combinations. For the rest it
    // differs from the first only in id and code.
    std::unique_ptr<TStoredDataSet> AG = MakeDataSet(
        {"AG_ID", "AG_CODE:S", "AG_STUDIEBEWIJSCOMBGROEP_FK", "AG_ONDERWIJSVORM_FKP", "AG_LEERJAARINGRAAD_FKP",
         "AG_GRAAD_FKP"},
        {{1, "016501", 100, 1, 1, 1}, {2, "016502", 0, 1, 1, 1}, {3, "006246", 200, 1, 1, 1}});
    // Attests 1, 2, 4, 5 and 6 lead to certificates 10, 11, 13, 14 and 12. Attest 3 has 0 and
    // therefore no official certificate.
    std::unique_ptr<TStoredDataSet> Attesten = MakeDataSet(
        {"AT_ID", "AT_CODE:S", "AT_NAAMOFFICIEEL:S", "AT_OFFSTUDIEBEWIJS_FK", "IS_ID", "IS_SCHOOL_FK"},
        {{1, "ATA", "", 10, 5, 7}, {2, "ATB", "", 11, 5, 7}, {3, "ATX", "", 0, 5, 7}, {4, "ATD", "", 13, 5, 7},
         {5, "ATE", "", 14, 5, 7}, {6, "ATC", "", 12, 5, 7}});

    // The caller owns the result, while the datasets are lent as plain pointers and stay with the
    // fixture. Pass false to call LoadData separately, when the loading itself is under test.
    std::unique_ptr<TStudiebewijsControleData> Create(bool load = true)
    {
        return std::unique_ptr<TStudiebewijsControleData>(TStudiebewijsControleData::MyCreate(
            nullptr, load, OSB.get(), AG.get(), SBC.get(), SBD.get(), Attesten.get(), Graden.get(), Leerjaren.get(),
            Vormen.get(), Finaliteiten.get()));
    }
};

// Turns an error into its text, so a test can compare the exact message. The fixed text for no
// error makes a call that unexpectedly succeeds fail the comparison.
QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Empties the list before filling it and returns its address, so it can be used inside a call.
// Refilling matters, because a check may take ids out of the list.
TIDList* Ids(TIDList& list, std::initializer_list<int> ids)
{
    list.Clear();
    for (int id : ids)
        list.Add(id);
    return &list;
}

} // namespace

TEST(StudiebewijzenControleData, LoadsAndClosesDatasets)
{
    TFixture f;
    auto cd = f.Create();
    EXPECT_EQ(cd->AdmGroepen()->Count(), 3);
    EXPECT_EQ(cd->Attesten()->Count(), 6);
    EXPECT_EQ(cd->OffStudiebewijzen()->Count(), 6);
    // The datasets are closed once they have been read, which is why they must be able to give
    // their rows again.
    EXPECT_FALSE(f.AG->Active());
    EXPECT_FALSE(f.SBD->Active());
    EXPECT_EQ(cd->Attesten()->GetAttestByID(3)->OffStudiebewijs(), nullptr);
    // Form, year and grade are the same for both groups, so those three alone do not make a group
    // 1A.
    EXPECT_TRUE(cd->AdmGroepen()->GetAGByCode(QStringLiteral("016501"))->Is1A());
    EXPECT_FALSE(cd->AdmGroepen()->GetAGByCode(QStringLiteral("016502"))->Is1A());
    // The zeros in front are dropped: 006246 becomes 6246.
    EXPECT_EQ(cd->AdmGroepen()->GetAGByCode(QStringLiteral("006246"))->CodeStrip(), QStringLiteral("6246"));
    EXPECT_EQ(cd->StudiebewijsCombinaties()->GetCombinatieByID(1001)->Periode(), SEM);
    EXPECT_EQ(cd->StudiebewijsCombinaties()->GetCombinatieByID(1002)->Periode(), ESJ);
    // Loading again replaces, never doubles.
    cd->LoadData();
    EXPECT_EQ(cd->AdmGroepen()->Count(), 3);
}

TEST(StudiebewijzenControleData, ErrorTexts)
{
    TFixture f;
    auto cd = f.Create();
    EXPECT_EQ(ErrorOf([] { TStudiebewijsControleData::Create(nullptr); }),
              QStringLiteral("Internal error: Do not use Create. Use MyCreate method"));
    EXPECT_EQ(ErrorOf([&] { cd->Attesten()->GetAttestByID(99); }),
              QStringLiteral("Internal error:GetAttestByID: Attest niet gevonden"));
    EXPECT_EQ(ErrorOf([&] { cd->AdmGroepen()->GetAGByID(99); }),
              QStringLiteral("Interne fout: TAdmgroepen.GetAGByID: Admgroep not assigned.") + CRLF
                  + QStringLiteral("Gelieve na te kijken dat admgroep met ID 99 het recordtype O heeft."));
    // A code that is not found raises the same text as an id that is not found, but without the
    // second line that names the id.
    EXPECT_EQ(ErrorOf([&] { cd->AdmGroepen()->GetAGByCode(QStringLiteral("999999")); }),
              QStringLiteral("Interne fout: TAdmgroepen.GetAGByID: Admgroep not assigned"));
    // An empty code and id 0 mean that no group was given. They yield null without an error, so
    // callers have to be ready for null.
    EXPECT_EQ(cd->AdmGroepen()->GetAGByCode(QString()), nullptr);
    EXPECT_EQ(cd->AdmGroepen()->GetAGByID(0), nullptr);
    // A newly added group has no code yet, and stripping it raises a conversion error instead of
    // giving an empty text.
    EXPECT_THROW(cd->AdmGroepen()->Add()->CodeStrip(), EConvertError);
}

TEST(StudiebewijzenControleData, GroupWithoutGradeStopsTheLoad)
{
    TFixture f;
    // The grade is left unset on purpose, while form and year are filled in, so the grade alone
    // makes the row unacceptable.
    f.AG->Append();
    f.AG->FieldByName(QStringLiteral("AG_ID"))->SetValue(9);
    f.AG->FieldByName(QStringLiteral("AG_CODE"))->SetValue(QStringLiteral("000009"));
    f.AG->FieldByName(QStringLiteral("AG_ONDERWIJSVORM_FKP"))->SetValue(1);
    f.AG->FieldByName(QStringLiteral("AG_LEERJAARINGRAAD_FKP"))->SetValue(1);
    f.AG->Post();
    // Without storing again, LoadData would open the old three rows and the faulty one would never
    // be seen.
    f.AG->Store();
    // Made without loading, so that the error comes from the call to LoadData inside ErrorOf.
    auto cd = f.Create(false);
    EXPECT_EQ(ErrorOf([&] { cd->LoadData(); }),
              QStringLiteral("Interne fout: TAdmGroep.CheckInternalData: Datat not assigned") + CRLF
                  + QStringLiteral("Gelieve na te kijken dat admgroep met ID 9 graad, leerjaar in graad en "
                                   "onderwijsvorm ingevuld heeft."));
    EXPECT_EQ(cd->AdmGroepen()->Count(), 3);   // what was loaded stays
    // The dataset must be closed even when the load breaks off halfway.
    EXPECT_FALSE(f.AG->Active());
}

TEST(StudiebewijzenControleData, CombinationSemantics)
{
    TFixture f;
    auto cd = f.Create();
    const TAdmgroep* g = cd->AdmGroepen()->GetAGByID(1);
    const TAdmgroep* zonder = cd->AdmGroepen()->GetAGByID(2);
    TIDList l;
    struct Case { std::initializer_list<int> ids; bool ok; };
    // The order of the ids does not matter, half of a pair is refused, and so is a pair with 12
    // added, since that mixes two combinations. An unknown id is refused, while an empty list is
    // accepted.
    const Case cases[] = {
        {{10, 11}, true},  {{11, 10}, true}, {{10}, false},     {{12}, true},  {{10, 11, 12}, false},
        {{13}, true},      {{14}, true},     {{13, 14}, true},  {{15}, false}, {{13, 15}, false},
        {{99}, false},     {{}, true},
    };
    for (const Case& c : cases) {
        Ids(l, c.ids);
        EXPECT_EQ(cd->OSBCombinatieMogelijk(g, &l, false), c.ok) << l.GetAsString().toStdString();
    }
    // The control data accepts an empty list even for a group without combinations. The group
    // itself, asked directly on the next line, says no, so the two calls cannot be swapped.
    EXPECT_TRUE(cd->OSBCombinatieMogelijk(zonder, Ids(l, {}), false));
    EXPECT_FALSE(zonder->CombinatieMogelijk(Ids(l, {})));
    EXPECT_FALSE(zonder->CombinatieMogelijk(Ids(l, {10, 11})));
    // The 0 detail only makes its certificate possible in the group.
    EXPECT_TRUE(cd->BevatStudieBewijs(100, 15));
    EXPECT_TRUE(cd->BevatStudieBewijs(100, QStringLiteral("F0")));
    // Certificate codes are compared with regard to capitals.
    EXPECT_FALSE(cd->BevatStudieBewijs(100, QStringLiteral("f0")));
}

TEST(StudiebewijzenControleData, AttestQuestions)
{
    TFixture f;
    auto cd = f.Create();
    EXPECT_TRUE(cd->StudieBewijsMogelijk(1, 1, true));
    // An attest without an official certificate is accepted even in a group that has no
    // combinations at all.
    EXPECT_TRUE(cd->StudieBewijsMogelijk(2, 3, true));   // no official certificate
    // The last argument chooses how a refusal is told: false gives a plain answer, true raises the
    // message expected below.
    EXPECT_FALSE(cd->StudieBewijsMogelijk(2, 1, false));
    EXPECT_EQ(ErrorOf([&] { cd->StudieBewijsMogelijk(2, 1, true); }),
              QStringLiteral("In adm. groep 016502 is studiebewijs met code ATA niet mogelijk"));

    TIDList l;
    // Attest 3 stands between the other two and is taken out of the caller's own list. What
    // remains leads to 10 and 11, a valid pair. A caller who still needs all the ids must keep a
    // copy.
    Ids(l, {1, 3, 2});
    EXPECT_TRUE(cd->AttestCombinatieMogelijk(1, &l, true));
    EXPECT_EQ(l.GetAsString(), QStringLiteral("1,2"));   // the attest without official certificate left
    // Leads to certificates 10 and 12, which come from two different combinations. The message
    // names the attests in the reverse of the order given here.
    Ids(l, {1, 6});
    EXPECT_EQ(ErrorOf([&] { cd->AttestCombinatieMogelijk(1, &l, true); }),
              QStringLiteral("In adm. groep 016501 is de combinatie van studiebewijzen ATC, ATA niet mogelijk"));
    // Unlike an attest without a certificate, an id that does not exist is an internal error and
    // not something to pass over.
    Ids(l, {0});
    EXPECT_EQ(ErrorOf([&] { cd->AttestCombinatieMogelijk(1, &l, true); }),
              QStringLiteral("Interne fout: CombinatieMogelijk: Attest met id 0 niet gevonden"));
    Ids(l, {1});
    EXPECT_EQ(ErrorOf([&] { cd->AttestCombinatieMogelijk(0, &l, true); }),
              QStringLiteral("Interne fout: CheckAttestMogelijk: Admgroep met id 0 niet gevonden"));
    EXPECT_EQ(ErrorOf([&] { cd->AttestCombinatieMogelijk(1, nullptr, true); }),
              QStringLiteral("Interne fout: CombinatieMogelijk: AATIDS not assigned"));
}

TEST(StudiebewijzenControleData, AwardMomentsAndPossibleCertificates)
{
    TFixture f;
    auto cd = f.Create();
    const TAdmgroep* g1 = cd->AdmGroepen()->GetAGByID(1);
    const TAdmgroep* g3 = cd->AdmGroepen()->GetAGByID(3);
    const TAdmgroep* zonder = cd->AdmGroepen()->GetAGByID(2);
    // The only combination of this group that holds 10 has period ESJ, so the end of the school
    // year is the only moment.
    EXPECT_TRUE(g1->EnkelEindeSchooljaar(10));
    EXPECT_FALSE(g3->EnkelEindeSchooljaar(10));   // also in a SEM combination
    // Certificate 11 occurs in this group only in combination 1002, whose empty period counts as
    // ESJ.
    EXPECT_TRUE(g3->EnkelEindeSchooljaar(11));
    EXPECT_TRUE(g3->UitreikingPeriodeMogelijk(SEM, 10));
    EXPECT_FALSE(g3->UitreikingPeriodeMogelijk(FLEX, 10));
    // Without combinations there is no award moment at all, so the answer is no.
    EXPECT_FALSE(zonder->EnkelEindeSchooljaar(10));
    // Without a group the two questions fall out differently: the end of the school year is taken
    // as the only moment, yet no period is possible, not even ESJ. Callers have to know which of
    // the two they ask.
    EXPECT_TRUE(cd->EnkelEindeSchooljaar(nullptr, 10));
    EXPECT_FALSE(cd->UitreikPeriodeMogelijk(nullptr, ESJ, 10));

    TStringList codes;
    cd->GetMogelijkeOSBCodes(1, &codes);
    // Certificate F0 is listed although its detail has number 0: the list shows what can occur in
    // the group, not what may be awarded on its own.
    EXPECT_EQ(codes.CommaText(), QStringLiteral("A1,B1,C2,D3,E3,F0"));
    // Rows without a certificate always pass the filter. For a group without combinations only
    // that part is left, which avoids an empty list between the brackets.
    EXPECT_EQ(cd->GetOSBIDFilter(1), QStringLiteral("(OSB_ID is null) or (OSB_ID in (10,11,12,13,14,15))"));
    EXPECT_EQ(cd->GetOSBIDFilter(2), QStringLiteral("(OSB_ID is null)"));
    EXPECT_EQ(ErrorOf([&] { cd->GetMogelijkeOSBCodes(1, nullptr); }),
              QStringLiteral("Interne fout (GetMogelijkeOSBCodes): Stringlist not assigned"));
}

TEST(StudiebewijzenControleData, CombinationText)
{
    TFixture f;
    auto cd = f.Create();
    // A positive number joins its certificates with a plus sign. The negative -3 is shown as 3,
    // with its choices on lines of their own. The detail with number 0 is left out, so Zeta does
    // not appear. The blanks after the codes are part of the expected text.
    EXPECT_EQ(cd->GetCombinatieTekst(1000),
              QStringLiteral("Combinatie 1: Alfa (A1)  + Beta (B1) ") + CRLF + QStringLiteral("Combinatie 2: Gamma (C2) ")
                  + CRLF + QStringLiteral("Combinatie 3: een combinatie van ") + CRLF
                  + QStringLiteral("  Delta (D3) ") + CRLF + QStringLiteral("  Epsilon (E3) ") + CRLF);
    // An unknown combination gives an empty text and no error.
    EXPECT_EQ(cd->GetCombinatieTekst(4242), QString());
}

// --- study result ------------------------------------------------------------

namespace {

struct TResultFixture
{
    TFixture F;
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the datasets exist before the control data reads them, and the control data
    // outlives the result that points to it.
    std::unique_ptr<TStudiebewijsControleData> CD = F.Create();
    TStudieresultaat SR{CD.get()};

    TResultFixture()
    {
        // With this status the check finds a registered person; -1 or a cleared result leads to
        // message 31001.
        SR.SetGRPStatus(3);
        // School year 2020 runs into 2021: 30 June 2021 lies within it and 30 June 2020 does not.
        SR.SetSchooljaar(2020);
        // The school is 7 here, in the attest rows and in Add, so a message about schools appears
        // only when a test changes one of them.
        SR.SetDSRSCID(7);
        SR.SetGRPSCID(7);
    }
    // Adds a certificate that fits the fixture's school and returns it, so a test can spoil one
    // more field in the same statement.
    TStudiebewijs* Add(int atid, int agid, const QDate& date)
    {
        TStudiebewijs* sb = SR.Studiebewijzen()->Add(atid, agid);
        sb->SetUitreikingsdatum(date);
        sb->SetSCID(7);
        return sb;
    }
    QStringList Check()
    {
        // The second argument is false so that messages are gathered in the list; with true the
        // same messages would be raised as an error.
        SR.CheckStudieResultaat(false, false);
        return SR.FoutenLijst()->ToQStringList();
    }
};

} // namespace

TEST(StudiebewijzenResultaat, EmptyResultAndStatus)
{
    TResultFixture f;
    EXPECT_TRUE(f.Check().isEmpty());
    // Clearing also wipes the status set by the fixture, so the missing person is now reported.
    f.SR.Clear();
    EXPECT_EQ(f.Check(), QStringList{QStringLiteral(
                             "31001: Er is geen gecreëerde geregistreerd persoon gevonden voor deze leerling")});
    EXPECT_EQ(ErrorOf([] { TStudieresultaat sr(nullptr); }), QStringLiteral("Studiebewijscontroledata not assigned"));
}

TEST(StudiebewijzenResultaat, ValidCombinationIsSilent)
{
    TResultFixture f;
    // Attests 1 and 2 lead to certificates 10 and 11, the pair that group 1 asks for, and both
    // have the date that belongs to ESJ.
    f.Add(1, 1, QDate(2021, 6, 30));
    f.Add(2, 1, QDate(2021, 6, 30));
    EXPECT_TRUE(f.Check().isEmpty()) << f.SR.FoutenLijst()->Text().toStdString();
    // Run with raising switched on as well, so a message that only the full check finds would end
    // the test with an error.
    f.SR.CheckStudieResultaat(true, true);   // FullCheck changes nothing
    EXPECT_TRUE(f.SR.FoutenLijst()->Text().isEmpty());
}

TEST(StudiebewijzenResultaat, InternalCheckStopsOrRaises)
{
    TResultFixture f;
    f.Add(3, 1, QDate(2021, 6, 30));
    // This status would give 31001 on its own. That only the internal error is listed shows that
    // the check stops before the ordinary rules.
    f.SR.SetGRPStatus(-1);
    const QString msg = QStringLiteral("Interne fout: studiebewijs met attestcode ATX mag niet voorkomen in de lijst");
    EXPECT_EQ(f.Check(), QStringList{msg});   // 31001 never reached
    // The internal error is raised without the heading that ordinary messages get, but it too ends
    // with a line break.
    EXPECT_EQ(ErrorOf([&] { f.SR.CheckStudieResultaat(false, true); }), msg + CRLF);
}

TEST(StudiebewijzenResultaat, RaisedTextBreaksLinesWithCrLf)
{
    TResultFixture f;
    // Certificate 10 without 11 is half a pair, which gives 30601; the status on the next line
    // adds 31001. Two messages are needed to see the break between them.
    f.Add(1, 1, QDate(2021, 6, 30));
    f.SR.SetGRPStatus(-1);
    EXPECT_EQ(ErrorOf([&] { f.SR.CheckStudieResultaat(false, true); }),
              QStringLiteral("Fouten bij het controleren van het studieresultaat:") + CRLF
                  + QStringLiteral("30601: Ongeldige combinatie van studiebewijzen (A1) voor deze admgroep (016501)")
                  + CRLF
                  + QStringLiteral("31001: Er is geen gecreëerde geregistreerd persoon gevonden voor deze leerling")
                  + CRLF);
}

TEST(StudiebewijzenResultaat, DeferredDecisionNotIdentical)
{
    TResultFixture f;
    // Only one of two certificates with the same date has the mark, which is what makes them
    // differ.
    f.Add(1, 1, QDate(2021, 6, 30))->SetUitgesteldebeslissing3006(true);
    f.Add(2, 1, QDate(2021, 6, 30));
    EXPECT_TRUE(f.Check().contains(QStringLiteral(
        "30401: Voor de studiebewijzen op datum 30/06/jjjj is het veld uitgestelde beslissing niet identiek")));
    // No certificate has the January date, so nothing may be said about it.
    EXPECT_FALSE(f.SR.FoutenLijst()->Text().contains(QStringLiteral("31/01/jjjj")));
}

TEST(StudiebewijzenResultaat, AwardDatesOfOneMoment)
{
    TResultFixture f;
    f.SR.SetSchooljaar(2020);
    f.Add(1, 3, QDate(2021, 3, 15));   // ESJ and SEM combinations
    f.Add(2, 3, QDate(2021, 3, 15));   // only ESJ
    const QStringList m = f.Check();
    const QString m301a = QStringLiteral("30301: De uitreikingsdatum van studiebewijs met code ATA moet 30 juni zijn");
    const QString m301b = QStringLiteral("30301: De uitreikingsdatum van studiebewijs met code ATB moet 30 juni zijn");
    // In this group certificate 10 belongs to a SEM combination, so it is not tied to 30 June.
    // Certificate 11 is, and therefore only ATB gets message 30301.
    EXPECT_FALSE(m.contains(m301a));
    EXPECT_TRUE(m.contains(m301b));
    // 15 March is neither of the two award dates, so this message comes for both certificates,
    // whatever their period.
    EXPECT_TRUE(m.contains(
        QStringLiteral("30302: De uitreikingsdatum van studiebewijs met code ATA moet 31 januari of 30 juni zijn")));
    EXPECT_TRUE(m.contains(
        QStringLiteral("30302: De uitreikingsdatum van studiebewijs met code ATB moet 31 januari of 30 juni zijn")));
}

TEST(StudiebewijzenResultaat, RuleMessages)
{
    struct Case
    {
        const char* name;
        // Spoils one thing in a sound fixture. It works on the fixture itself, so it can change
        // the result as well as a certificate.
        std::function<void(TResultFixture&)> setup;
        QString expected;
    };
    const Case cases[] = {
        {"30203", [](TResultFixture& f) { f.Add(1, 2, QDate(2021, 6, 30)); },
         QStringLiteral("30203: Voor adm. groep met code 016502 mag geen studiebewijs uitgereikt worden.(ATA uitgereikt)")},
        {"school", [](TResultFixture& f) { f.SR.SetDSRSCID(8); f.Add(1, 1, QDate(2021, 6, 30)); },
         QStringLiteral("Interne fout: De schoolID van het studieresultaat 8 komt niet overeen met de schoolID van het attest 7")},
        {"30201", [](TResultFixture& f) { f.Add(1, 1, QDate(2021, 6, 30))->SetSCID(9); },
         QStringLiteral("30201: Voor studiebewijs ATA verschilt de schoolid van de grp (7) met deze van het studiebewijs (9)")},
        {"30204", [](TResultFixture& f) { f.Add(1, 1, QDate(2020, 6, 30)); },
         QStringLiteral("30204: Voor studiebewijs ATA ligt de uitreikingsdatum (30/06/2020) niet in schooljaar 2020")},
        {"30206", [](TResultFixture& f) { f.Add(1, 1, QDate(2021, 6, 30))->SetInstellingsnummerGezamelijkDiploma("1"); },
         QStringLiteral("30206: Veld instellingsnummer gezamelijk diploma mag enkel ingevuld worden bij diploma gegradueerde")},
        {"30209", [](TResultFixture& f) { f.Add(1, 1, QDate(2021, 6, 30))->Clausulering()->NietToegelatenFinaliteiten()->Add(1); },
         QStringLiteral("30209: Clausulering mag enkel ingevuld worden bij een B Attest")},
        {"30305", [](TResultFixture& f) { f.Add(1, 1, QDate(2021, 6, 30))->SetUitgesteldebeslissing3101(true); },
         QStringLiteral("30305: Uitgestelde beslissing mag niet voor administratieve groep 016501")},
        {"30601", [](TResultFixture& f) { f.Add(1, 2, QDate(2021, 6, 30)); },
         QStringLiteral("30601: Voor admgroep (016502) is er geen officiële studiebewijscombinatie en kunnen er dus ook geen officiële studiebewijzen uitgereikt worden")},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps certificates and settings of one rule out of the next.
        TResultFixture f;
        c.setup(f);
        // Looks for the message among the others rather than for a list of one, because a single
        // mistake can break several rules: attest 1 in group 2 gives both 30203 and 30601.
        EXPECT_TRUE(f.Check().contains(c.expected)) << c.name << ": " << f.SR.FoutenLijst()->Text().toStdString();
    }
}
