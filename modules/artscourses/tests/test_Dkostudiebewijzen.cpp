// The arts school's certificate types and a pupil's certificates: the
// standard types by the institution's flags, the validity and form checks,
// the award through job 236 from the dialog "Studiebewijs toekennen", and
// the print of a certificate on the form of its type.

#include "Dkofixture.h"
#include "Dkostudiebewijsregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkoleerlingstudiebewijzen.h"
#include "Frmdkostudiebewijzen.h"
#include "artscourses/Dkostudiebewijsjobs.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Google Test looks for PrintTo in the namespace of the argument's type, so the overload has to
// stand where QString is declared. The two macros open and close that namespace when Qt is built
// inside one and expand to nothing otherwise. Without the overload a failed comparison falls back
// to the generic printing, which is hard to read for text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Key of the institution (IS_ID) the screens work on. Some SQL and expected texts below repeat
// 7702 as a literal, so changing the constant alone is not enough.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
// This pupil must start without certificates: the dialog test first expects an empty list, and the
// awards count what job 236 adds.
constexpr int cLotte = 1;
// The pupil's enrolment, stored in DKS_INUIT_FK. The award dialog's school year look-up is keyed
// by this enrolment and not by a year.
constexpr int cLotteInschrijving = 20811;
constexpr int cPianoTweedeGraad = 7701;
// Serves only as another group than 7701: filtering the dialog's list on it makes the chosen group
// disappear.
constexpr int cWoordDerdeGraad = 7703;

using namespace Dkostudiebewijsregels;

// Turns a refusal into a text that can be compared: the message of the std::exception thrown, or a
// null string when the action runs through. Any other kind of exception passes on and fails the
// test.
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// --- the rules ---------------------------------------------------------------------------

TEST(Dkostudiebewijsregels, AVisualArtsInstitutionGetsTenTypesAnyOtherNine)
{
    const QList<TStandaardAttest> beeld = StandaardAttesten(16);
    // An ASSERT, because the at() calls below need all ten entries; on a shorter list they would
    // index past the end.
    ASSERT_EQ(beeld.size(), 10);
    EXPECT_EQ(beeld.at(0).Code, S("ATTEST"));
    EXPECT_EQ(beeld.at(0).Formulier, S("dkoattest.arf"));
    EXPECT_EQ(beeld.at(4).Code, S("KGS"));
    EXPECT_EQ(beeld.at(4).Formulier, S("dkogetuigschriftsc.arf"));
    EXPECT_EQ(beeld.at(9).Naam, S("LEERBEWIJS LEERACTIVITEITEN OP MAAT DEELTIJDS KUNSTONDERWIJS"));
    // The test is on equality with 16.
    for (int flags : {0, 16 | 32, 224}) {
        // 16 | 32 is 48: it has bit 16 set but is not equal to 16, so a test on the bit would
        // wrongly give ten types here. 224 is 128 + 64 + 32 and lacks the bit altogether.
        const QList<TStandaardAttest> ander = StandaardAttesten(flags);
        ASSERT_EQ(ander.size(), 9) << flags;
        QStringList codes;
        for (const TStandaardAttest& a : ander)
            codes << a.Code;
        // Comparing the whole list pins the order too, which the positions 2 (GMG) and 5 (BEWCOMP)
        // used below rely on.
        EXPECT_EQ(codes, (QStringList{S("ATTEST"), S("EATTEST"), S("GMG"), S("GHG"), S("BEWBEROEP"), S("BEWCOMP"),
                                      S("LEERBWBAS"), S("LEERBWDKO"), S("LEERBWMAAT")}));
        EXPECT_EQ(ander.at(2).Formulier, S("dkoMWDgetuigschriftmg.arf"));
        EXPECT_EQ(ander.at(5).Formulier, S("dkoLeerbewijs.arf"));
    }
    EXPECT_EQ(StandaardGeldigVan(), QDate(1900, 1, 1));
    EXPECT_EQ(StandaardGeldigTot(), QDate(2999, 6, 30));
}

TEST(Dkostudiebewijsregels, ValidityFormAndJobData)
{
    EXPECT_EQ(Fout([] { CheckGeldigheid(QDate(2026, 9, 1), QDate(2026, 8, 31)); }),
              S("Datum geldig tot moet na datum geldig van liggen."));
    // Only an end before the start is refused. Equal dates pass, so a type may be valid for a
    // single day.
    EXPECT_EQ(Fout([] { CheckGeldigheid(QDate(2026, 9, 1), QDate(2026, 9, 1)); }), QString());
    EXPECT_EQ(FormulierNaam(S("/home/secretariaat/rapporten/dkoattest.arf")), S("dkoattest.arf"));
    // The backslash must count as a separator on every platform, also where the file system would
    // take it as part of the name.
    EXPECT_EQ(FormulierNaam(S("C:\\Rapporten\\dkoeattest.arf")), S("dkoeattest.arf"));
    EXPECT_EQ(FormulierNaam(S("dkoLeerbewijs.arf")), S("dkoLeerbewijs.arf"));
    // The refused shapes are a step up, an absolute path, a backslash folder, a drive prefix
    // without any separator, and the parent folder itself.
    for (const char* fout : {"../dkoattest.arf", "/etc/passwd", "sub\\x.arf", "C:x.arf", ".."})
        EXPECT_FALSE(Fout([fout] { CheckFormulier(S(fout)); }).isEmpty()) << fout;
    EXPECT_EQ(Fout([] { CheckFormulier(S("../x.arf")); }),
              S("Het formulier '../x.arf' moet een bestandsnaam in de map met rapporten zijn, zonder map ervoor."));
    // The type's own form is used only when the flag is true and the form is filled in. A false
    // flag or a null form each lead to the stand-by file.
    EXPECT_EQ(RapportBestand(S("dkoMWDattest.arf"), true, S("vraagteken.arf")), S("dkoMWDattest.arf"));
    EXPECT_EQ(RapportBestand(S("dkoMWDattest.arf"), false, S("vraagteken.arf")), S("vraagteken.arf"));
    EXPECT_EQ(RapportBestand(QVariant(), true, S("vraagteken.arf")), S("vraagteken.arf"));
    // 1 February 2027 belongs to the school year that began in September 2026, so the first half
    // of a calendar year counts back one.
    EXPECT_EQ(SchooljaarOmschrijving(QDate(2027, 2, 1)), S("2026 - 2027"));
    // The date is widened to its school year: 3 September 2026 becomes 1 September 2026 up to 30
    // June 2027. Then follow provisional as + or -, pupil, option and group, and two closing flags
    // that are + for a single pupil.
    EXPECT_EQ(ToekenJobData(7702, QDate(2026, 9, 3), true, 13, 7741, 7701),
              (QVariantList{7702, QDate(2026, 9, 1), QDate(2027, 6, 30), S("+"), 13, 7741, 7701, S("+"), S("+")}));
    // A null option travels as -1 at position 5, the same value the dialog test expects for a
    // group that has dropped out of the list.
    EXPECT_EQ(ToekenJobData(7702, QDate(2026, 9, 3), false, 13, QVariant(), 7703).at(5), QVariant(-1));
}

// --- the screens -------------------------------------------------------------------------

class DkostudiebewijzenTest : public TModuleTest
{
protected:
    DkostudiebewijzenTest() : TModuleTest("DkostudiebewijzenTest") {}

    // The base goes first, since FServer and Exec are used right after it. A failed ASSERT here
    // makes Google Test skip the test body, while TearDown still runs.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The tests that prepare or execute job 236 on the embedded server depend on this
        // registration.
        Dkostudiebewijsjobs::RegisterDkostudiebewijsJobs(FServer.Server());
        ASSERT_TRUE(Dkofixture::Laad("dko_punten.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The forms go before the base fixture is torn down, so none of them is still open on it.
        SluitAlles();
        TModuleTest::TearDown();
    }

    // Deletes every open form, working from a copy of the list because a deletion may change the
    // list the form manager keeps.
    void SluitAlles()
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        // Deleting one form may take another with it. The QPointer then turns null, and deleting a
        // null pointer does nothing, so no form is deleted twice.
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
    }

    // Gives every type as CODE=form, for example ATTEST=dkoattest.arf. It walks the form's own
    // dataset, so the cursor of the form ends past the last row.
    QStringList Codes(TDKOStudiebewijzenForm* form)
    {
        QStringList codes;
        TDataSet& ds = *form->CDSDKOAttesten();
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("AT_CODE"))->AsString() + S("=") + ds.FieldByName(S("AT_FORMULIER"))->AsString();
        return codes;
    }

    // The pupil's certificates from the list of enrolled pupils.
    TDKOLeerlingStudiebewijzenForm* OpenLeerling(int leerling)
    {
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        // ASSERT macros only work in functions returning void. That is why this helper uses EXPECT
        // with an explicit return of null, which the calling test then asserts on.
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        // The year choice comes before the pupil is looked up, so that the cursor stands on the
        // wanted pupil when the link opens the certificates of the current row.
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        auto* form = dynamic_cast<TDKOLeerlingStudiebewijzenForm*>(lijst->OpenFormLink(S("Studiebewijzen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        return form;
    }

    // One text per certificate: code, date, percentage and provisional flag, such as
    // GMG|2027-06-30|76.67|-. The fixed two decimals keep the comparison independent of how a
    // float happens to print. The walk leaves the cursor at the end.
    static QStringList Studiebewijzen(TDKOLeerlingStudiebewijzenForm* form)
    {
        QStringList rijen;
        TDataSet& ds = *form->CDSStudiebewijzen();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3|%4")
                         .arg(ds.FieldByName(S("DKS_ATTESTCODE"))->AsString(),
                              ds.FieldByName(S("DKS_BEHAALDOP"))->AsDate().toString(Qt::ISODate),
                              QString::number(ds.FieldByName(S("DKS_PERCENTAGE"))->AsFloat(), 'f', 2),
                              ds.FieldByName(S("DKS_Voorlopig"))->AsString());
        return rijen;
    }
};

TEST_F(DkostudiebewijzenTest, AnEmptyListOffersTheStandardTypesOnceByTheInstitutionsFlags)
{
    // Certificates point at their type through DKS_ATTEST_FK, so they are removed before the
    // types.
    Exec(S("DELETE FROM DKOSTUDIEBEWIJS"));
    Exec(S("DELETE FROM ATTEST WHERE AT_INSTELLING_FK = %1").arg(cKunstacademie));
    struct TGeval
    {
        int Flags;
        int Aantal;
        // 16 | 0x80 is 144 and so not equal to 16, which leads to nine types and another set of
        // forms. The first entry shows which set was taken.
        const char* Eerste;
    } const gevallen[] = {{16, 10, "ATTEST=dkoattest.arf"}, {16 | 0x80, 9, "ATTEST=dkoMWDattest.arf"}};
    for (const TGeval& g : gevallen) {
        // The previous round leaves its standard types and row 20890 behind. Without this the list
        // would not open empty, and the insert of 20890 would meet an existing key.
        Exec(S("DELETE FROM ATTEST WHERE AT_INSTELLING_FK = %1").arg(cKunstacademie));
        Exec(S("UPDATE INSTELLING SET IS_FLAGS = %1 WHERE IS_ID = %2").arg(g.Flags).arg(cKunstacademie));
        // The question comes up while the form opens, so the answer has to be waiting before
        // OpenFromMenu is called.
        FDialogs.ExpectQuestion(mrNo, S("Standaard attesten aanmaken?"));
        auto* form = OpenFromMenu<TDKOStudiebewijzenForm>();
        ASSERT_NE(form, nullptr);
        // The list opened empty: the question came, "No" leaves it so.
        EXPECT_EQ(FDialogs.Last().Text, S("Standaard attesten aanmaken?")) << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(form->CDSDKOAttesten()->RecordCount(), 0);
        EXPECT_EQ(form->InstellingFlags(), g.Flags);
        // A type in another case is another type.
        Exec(S("INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER, AT_GELDIGVAN, "
               "AT_GELDIGTOT, AT_OPTIES) VALUES (20890, 7702, 'attest', 'Oud attest', 'oud.arf', '2000-01-01', "
               "'2030-06-30', 0)"));
        // The row was inserted directly in the database, past the dataset, so it must be fetched
        // again before Codes can list it.
        form->CDSDKOAttesten()->Reopen();
        Trigger(form, "AStandaardAttesten");
        QStringList codes = Codes(form);
        codes.removeAll(S("attest=oud.arf"));
        // The full count proves that ATTEST was made beside the existing attest. A comparison that
        // ignores case would have skipped it and left 9 instead of 10.
        ASSERT_EQ(codes.size(), g.Aantal) << codes.join(S(" ")).toStdString();
        EXPECT_TRUE(codes.contains(S(g.Eerste)));
        // DISTINCT folds equal rows together, so a single result means that all types just made
        // share the same validity and options.
        EXPECT_EQ(Rows(S("SELECT DISTINCT AT_GELDIGVAN, AT_GELDIGTOT, AT_OPTIES FROM ATTEST WHERE AT_INSTELLING_FK = %1 "
                         "AND AT_ID <> 20890")
                           .arg(cKunstacademie)),
                  QStringList{S("1900-01-01|2999-06-30|0")});
        // A second time makes nothing.
        Trigger(form, "AStandaardAttesten");
        // The extra one is row 20890: 10 + 1 in the first round, 9 + 1 in the second.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ATTEST WHERE AT_INSTELLING_FK = %1").arg(cKunstacademie)).toInt(),
                  g.Aantal + 1);
        // The next round needs a newly opened form, as the question and the flags belong to the
        // opening.
        SluitAlles();
    }
}

TEST_F(DkostudiebewijzenTest, TheTypesRefuseAValidityTheWrongWayAndKeepOnlyTheFormsName)
{
    auto* form = OpenFromMenu<TDKOStudiebewijzenForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSDKOAttesten();
    EXPECT_EQ(ds.RecordCount(), 9);
    Trigger(form, "ANieuw");
    ASSERT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.FieldByName(S("AT_OPTIES"))->AsInteger(), 0);
    ds.FieldByName(S("AT_CODE"))->SetAsString(S("PROJECT"));
    ds.FieldByName(S("AT_NAAMOFFICIEEL"))->SetAsString(S("Attest project"));
    // A full path may be chosen, but only the file name reaches the field.
    form->KiesFormulier(S("/home/secretariaat/rapporten/dkoproject.arf"));
    EXPECT_EQ(ds.FieldByName(S("AT_FORMULIER"))->AsString(), S("dkoproject.arf"));
    ds.FieldByName(S("AT_GELDIGVAN"))->SetAsDate(QDate(2026, 9, 1));
    ds.FieldByName(S("AT_GELDIGTOT"))->SetAsDate(QDate(2026, 6, 30));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Datum geldig tot moet na datum geldig van liggen."));
    // A refused save leaves the record in insert, so what was typed stays and the same record can
    // be corrected and saved again.
    EXPECT_EQ(ds.State(), dsInsert);
    // A form in another folder is refused.
    ds.FieldByName(S("AT_GELDIGTOT"))->SetAsDate(QDate(2027, 6, 30));
    // Writing the field directly goes round KiesFormulier, which would have cut off the folder. It
    // is thus the check on saving that refuses here.
    ds.FieldByName(S("AT_FORMULIER"))->SetAsString(S("../dkoproject.arf"));
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Het formulier '../dkoproject.arf'")));
    ds.FieldByName(S("AT_FORMULIER"))->SetAsString(S("dkoproject.arf"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(ds.State(), dsBrowse);
    // Read from the database and not from the screen. The test never fills in the institution, so
    // 7702 shows that the form sets it.
    EXPECT_EQ(Rows(S("SELECT AT_INSTELLING_FK, AT_FORMULIER, AT_GELDIGTOT FROM ATTEST WHERE AT_CODE = 'PROJECT'")),
              QStringList{S("7702|dkoproject.arf|2027-06-30")});
    // The overview prints the institution's types.
    QStringList params;
    // The handler keeps a reference to a local list while the form lives on until TearDown, so
    // nothing may print on this form after the test body ends.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("attesten.pdf"));
    form->ReportExport(S("Overzicht gedefiniëerde attesten"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("IS_ID=7702")));
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Getuigschrift Middelbare Graad"))) << tekst.toStdString();
}

TEST_F(DkostudiebewijzenTest, ThePupilListsLinkOpensThePupilsCertificatesAndItsPrint)
{
    auto* form = OpenLeerling(cElla);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Leerling studiebewijzen"));
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    EXPECT_EQ(form->InstellingID(), cKunstacademie);
    EXPECT_EQ(Studiebewijzen(form), QStringList{S("ATTEST|2026-06-30|78.25|-")});
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("DKO_ADMGROEP"))->AsString(), S("Muziek - piano, tweede graad"));
    // The attest prints on its type's form.
    EXPECT_EQ(form->StudiebewijsBestand(), S("dkoMWDattest.arf"));
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("studiebewijs.pdf"));
    form->ReportExport(S("Studiebewijs"), S("PDF"), pdf, false);
    const int gt = params.indexOf(S("GT_ID=20801"));
    // indexOf gives -1 when the parameter is missing, and the slice taken below would then mean
    // nothing.
    ASSERT_GE(gt, 0) << params.join(S(" ")).toStdString();
    // Checks the six parameters in their order, from wherever GT_ID stands in the list. The year
    // is looked up from 2025 because a certificate of 30 June 2026 belongs to the school year 2025
    // - 2026.
    EXPECT_EQ(params.mid(gt, 6),
              (QStringList{S("GT_ID=20801"), S("IU_ID=14011"), S("SJ_ID=%1").arg(Dbchecks::GetSchooljaarIDFrom(2025)),
                           S("LL_ID=13"), S("SC_ID=7702"), S("IS_ID=7702")}));
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Attest")));
    // A type the look-up does not know prints on the stand-by template.
    Exec(S("INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL, AT_FORMULIER) VALUES (20891, 7701, "
           "'VREEMD', 'Attest van elders', 'elders.arf')"));
    // Type 20891 belongs to institution 7701, so the look-up of this screen, which is on 7702,
    // does not hold it.
    Exec(S("UPDATE DKOSTUDIEBEWIJS SET DKS_ATTEST_FK = 20891 WHERE DKS_ID = 20801"));
    form->CDSStudiebewijzen()->Reopen();
    EXPECT_EQ(form->StudiebewijsBestand(), S("vraagteken.arf"));
    // A type whose form names a folder is not printed.
    Exec(S("UPDATE DKOSTUDIEBEWIJS SET DKS_ATTEST_FK = 20801 WHERE DKS_ID = 20801"));
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = '../../elders/x.arf' WHERE AT_ID = 20801"));
    // Both datasets are stale after the updates: the look-up supplies the form of the type, the
    // certificates supply which type applies.
    form->CDSSelectAttest()->Reopen();
    form->CDSStudiebewijzen()->Reopen();
    // A folder in the form name throws instead of falling back on the stand-by template, so a
    // wrong setting is not hidden.
    EXPECT_TRUE(Fout([&] { form->StudiebewijsBestand(); }).startsWith(S("Het formulier '../../elders/x.arf'")));
}

TEST_F(DkostudiebewijzenTest, ThePupilsCertificatesNeedAnInstitutionAbove)
{
    // A master with only a pupil in it. Creating the form has to fail when nothing above it
    // supplies an institution.
    TDataSet leerling;
    leerling.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger, 0);
    leerling.CreateDataSet();
    leerling.Append();
    leerling.FieldByName(S("LL_ID"))->SetAsInteger(cElla);
    leerling.Post();
    TDataSource bron(&leerling);
    EXPECT_EQ(Fout([&] { Mgrdock::NewQumoForm(nullptr, S("TDKOLeerlingStudiebewijzenForm"), &bron); }),
              S("Interne fout: Geen school ID dataset gevonden"));
}

TEST_F(DkostudiebewijzenTest, AwardingNeedsTheRightToAddAPupilsCertificate)
{
    const QVariant data =
        Serverjobs::CreateJobData(ToekenJobData(7702, QDate(2026, 9, 1), false, cLotte, 7741, cPianoTweedeGraad));
    FServer.CreateUser(S("lezer"), {{S("TDKOLeerlingStudiebewijzenForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    // Right level 1 is refused already at the preparation; level 3, given to the second user
    // below, is enough for both steps.
    EXPECT_THROW(Serverjobs::PrepareJob(*lezer, Dkostudiebewijsjobs::JobStudiebewijzenInGroep,
                                        Serverjobs::GetJobID(*lezer), data),
                 std::exception);
    FServer.CreateUser(S("secretariaat"), {{S("TDKOLeerlingStudiebewijzenForm"), 3}});
    auto secretariaat = FServer.Login(S("secretariaat"));
    const int jobID = Serverjobs::GetJobID(*secretariaat);
    // Preparing and executing go by the same job id and the same data, in this order.
    Serverjobs::PrepareJob(*secretariaat, Dkostudiebewijsjobs::JobStudiebewijzenInGroep, jobID, data);
    Serverjobs::ExecuteJob(*secretariaat, Dkostudiebewijsjobs::JobStudiebewijzenInGroep, jobID, data);
    // The column holds the percentage times 10000 as a whole number: 115 of 150 points is 76.67
    // after rounding, stored as 766700.
    EXPECT_EQ(Rows(S("SELECT AT_CODE, DKS_PERCENTAGE FROM DKOSTUDIEBEWIJS JOIN ATTEST ON AT_ID = DKS_ATTEST_FK "
                     "WHERE DKS_INUIT_FK = %1")
                       .arg(cLotteInschrijving)),
              QStringList{S("GMG|766700")});
}

TEST_F(DkostudiebewijzenTest, TheAwardDialogRunsJob236ForOnePupil)
{
    auto* form = OpenLeerling(cLotte);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSStudiebewijzen()->RecordCount(), 0);

    // Confirmed without a group: nothing is sent.
    Modaldialogs::OnModal<TDKOStudiebewijsToekennenForm>([](TDKOStudiebewijsToekennenForm& dialoog) {
        // The handler is registered before the action is triggered, because the dialog is modal
        // and ANieuw does not return until it is closed.
        EXPECT_EQ(dialoog.windowTitle(), S("Studiebewijs toekennen"));
        dialoog.LESchooljaar()->SetLookupID(cLotteInschrijving);
        dialoog.accept();
    });
    Trigger(form, "ANieuw");
    EXPECT_EQ(FDialogs.Last().Text, S("Schooljaar en/of administratieve groep zijn niet ingevuld."));
    EXPECT_TRUE(form->LaatsteJobData().isEmpty());
    // Returns the list to browsing, so that the next ANieuw starts with a new row.
    form->CancelRecord();

    // Cancelled: the new row stays for manual entry.
    Modaldialogs::OnModal<TDKOStudiebewijsToekennenForm>([](TDKOStudiebewijsToekennenForm& dialoog) { dialoog.reject(); });
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->CDSStudiebewijzen()->State(), dsInsert);
    form->CancelRecord();

    // Piano, second grade: the points of her two lines (75 of 100 for piano,
    // 40 of 50 for dance, 76.67%) give the certificate of the middle grade.
    Modaldialogs::OnModal<TDKOStudiebewijsToekennenForm>([](TDKOStudiebewijsToekennenForm& dialoog) {
        EXPECT_EQ(dialoog.CDSSelectIngAdmGroep()->RecordCount(), 1);
        dialoog.LESchooljaar()->SetLookupID(cLotteInschrijving);
        EXPECT_EQ(dialoog.LESchooljaar()->Text(), S("2026 - 2027"));
        dialoog.EAdmGroep()->SetLookupID(cPianoTweedeGraad);
        dialoog.accept();
    });
    Trigger(form, "ANieuw");
    // Option 7741 was never chosen in the dialog; it comes with the group. The minus stands for a
    // definitive certificate.
    EXPECT_EQ(form->LaatsteJobData(), (QVariantList{7702, QDate(2026, 9, 1), QDate(2027, 6, 30), S("-"), cLotte, 7741,
                                                    cPianoTweedeGraad, S("+"), S("+")}))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->CDSStudiebewijzen()->State(), dsBrowse);
    // The certificate is dated on the last day of the school year sent with the job, not on the
    // day of the award.
    EXPECT_EQ(Studiebewijzen(form), QStringList{S("GMG|2027-06-30|76.67|-")});
    EXPECT_EQ(Value(S("SELECT DKS_FLAGS FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = %1").arg(cLotteInschrijving)).toInt(),
              4);
    // The job's working rows are gone after a single award; the group screen instead keeps them
    // for printing.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 236")).toInt(), 0);

    // A group that is no longer in the dialog's list sends option -1; the
    // pupil holds that certificate already, so nothing is added.
    Modaldialogs::OnModal<TDKOStudiebewijsToekennenForm>([](TDKOStudiebewijsToekennenForm& dialoog) {
        dialoog.LESchooljaar()->SetLookupID(cLotteInschrijving);
        dialoog.EAdmGroep()->SetLookupID(cPianoTweedeGraad);
        dialoog.CBVoorlopig()->setChecked(true);
        // The filter leaves only group 7703 in the list while 7701 remains chosen. The option can
        // no longer be read from the list and goes as -1, but the group itself is still sent.
        dialoog.CDSSelectIngAdmGroep()->MaybeApplyFilter(S("(AG_ID=%1)").arg(cWoordDerdeGraad));
        dialoog.accept();
    });
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->LaatsteJobData(), (QVariantList{7702, QDate(2026, 9, 1), QDate(2027, 6, 30), S("+"), cLotte, -1,
                                                    cPianoTweedeGraad, S("+"), S("+")}));
    // This second award was provisional and the existing certificate is definitive. It still
    // counts as held, so the number of rows stays at one.
    EXPECT_EQ(form->CDSStudiebewijzen()->RecordCount(), 1);
    EXPECT_EQ(form->CDSStudiebewijzen()->State(), dsBrowse);
}

} // namespace
