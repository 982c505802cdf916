// The kinds of study certificate of the demo school's centre (CVO
// Zonnedal), opened from the menu entry "VWO|Studiebewijzen" on the
// structure's institution list: the kinds of one module without paths, the
// option "Attest nooit melden" with the cancellations of reported
// certificates queued after the save, the second training variant, the post
// checks, the requirements taken over from another kind (job 332), the
// paths and their copy (job 326), the required modules of a path and a
// module group, and the two prints.

#include "Frmvwoattesten.h"
#include "Frmvwoattestpaden.h"
#include "Regadultorg.h"
#include "adultorg/Vwoattestjobs.h"
#include "Modaldialogs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads have to stand in the
// namespace QString belongs to, which is a named one when Qt is built with a namespace. Without
// them a failed comparison would not show the text in readable form.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Joined with " | " and put in braces, so that a failed comparison shows the whole list on one
// line.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The ids below are keys of different tables, so the same number comes back with another meaning:
// 95501 is a kind, a training, a variant, a type, a school, a path and a group. Which one is meant
// follows only from the field or data set it is used with.
constexpr int cCentrum = 7701;
// The kinds of the centre: Dutch (two paths), Spanish (one path, three
// certificates reported to Davinci), an attest and a partial certificate.
constexpr int cCertNT2 = 95501;
constexpr int cCertSpaans = 95502;
constexpr int cAttest = 95503;
constexpr int cDeelcert = 95504;
// The trainings with code 221 and 220, the HBO training and its variant the
// centre cannot organise (it leads to certificates of type 95501 only).
constexpr int cOpleiding221 = 95501;
constexpr int cOpleiding220 = 95502;
constexpr int cOpleidingHBO = 95503;
constexpr int cVariant221 = 95501;
constexpr int cNietInrichtbaar = 95503;
constexpr int cTypeCertificaat = 95501;
constexpr int cTypeDeelcertificaat = 95502;
constexpr int cTypeSecundair = 95504;
constexpr int cHogeschool = 95501;
// The paths of the Dutch certificate, and the language modules group.
constexpr int cPadNT2Een = 95501;
constexpr int cPadNT2Twee = 95502;
constexpr int cGroepTalen = 95501;

// The question is compared as a whole, with its line break and the count 3, so it holds only as
// long as the Spanish kind has exactly three reported certificates in the demo data.
const QString cVraagGemeld = S("Er zijn al 3 studiebewijzen gemeld bij davinci voor dit attest.\r\nVoor deze "
                               "studiebewijzen zullen annulatie calls aangemaakt worden. bent u zeker?");

class VwoattestenTest : public TModuleTest
{
protected:
    VwoattestenTest() : TModuleTest("VwoattestenTest") {}

    // Registers the two jobs and then puts a recording wrapper around each. The real job still
    // runs, so a test can check both what the client sent and what the database holds afterwards.
    void PrepareServer() override
    {
        Vwoattestjobs::RegisterVwoattestJobs(FServer.Server());
        for (int job : {Vwoattestjobs::JobSamenstellenAttest, Vwoattestjobs::JobKopieerAttestPad}) {
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            // The original function is taken out before the handler gets its new one; a wrapper
            // that called handler.Execute itself would end up calling itself.
            const auto execute = handler.Execute;
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                QStringList values;
                for (const QVariant& v : data.toList())
                    values << v.toString();
                // One text per call, "job:jobID:values", for instance "332:-1:95502,95501,-". It
                // is written before the job runs, so a job that throws is recorded too. The values
                // are appended after the arg calls, so a percent sign in them is not taken for a
                // placeholder.
                FJobs << S("%1:%2:").arg(job).arg(jobID) + values.join(u',');
                return execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, handler);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultorg");
    }

    // The menu entry "VWO|Studiebewijzen" on the centre.
    TVWOAttestenForm* Open()
    {
        const TQumoMenuItem* entry = nullptr;
        const QList<TQumoMenuItem> items = FormManager().CreateMenuItems();
        // The entry points into the items list, which therefore has to stay alive until the form
        // class name has been read. There is no break: with several matches the last one would be
        // opened.
        for (const TQumoMenuItem& item : items)
            if (item.TopMenu == S("Schoolstructuur") && item.MenuPath == S("VWO|Studiebewijzen"))
                entry = &item;
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and null is returned. Callers have to check the result with ASSERT_NE
        // before they use it.
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        // A QPointer becomes null by itself when the form is destroyed, so a form that does not
        // survive its own opening ends in the check below and not in a dangling pointer.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, entry->FormClassName); });
        auto* attesten = dynamic_cast<TVWOAttestenForm*>(form.data());
        EXPECT_NE(attesten, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!attesten)
            return nullptr;
        // The institution list is put on the centre, which is what makes the kinds of school 7701
        // the ones in CDSAttesten.
        EXPECT_TRUE(attesten->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        return attesten;
    }

    // Makes a kind the current record. A kind that is not in the list is reported with its id, but
    // the test goes on with whatever record is current then.
    static void Kies(TVWOAttestenForm* form, int vat)
    {
        EXPECT_TRUE(form->CDSAttesten()->Locate(S("VAT_ID"), vat)) << vat;
    }

    // Changes a field without posting. Edit is called only from the browse state, so consecutive
    // calls collect their changes in one open edit, and a call after a refused post continues that
    // same edit.
    static void Zet(TVWOAttestenForm* form, const char* veld, const QVariant& waarde)
    {
        TQumoClientDataSet* ds = form->CDSAttesten();
        if (ds->State() == dsBrowse)
            ds->Edit();
        ds->FieldByName(S(veld))->SetValue(waarde);
    }

    // Runs the action and returns the message of the Exception it throws, or an empty text when it
    // succeeds. Exceptions of another type are not caught and fail the test.
    static QString Fout(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // The queued calls of type 1034 for the certificates 95500 to 95699, in order of certificate.
    // Each row reads type, certificate, flags, status and staff member, for instance
    // "1034|95502|0|X|3".
    QStringList Calls()
    {
        return Rows(S("SELECT WC_CALLTYPE, WC_DISCIMUSID_FK, WC_FLAGS, WC_CALLSTATUS, WC_PERSONEEL_FK FROM WEBSERVICECALL "
                      "WHERE WC_CALLTYPE = 1034 AND WC_DISCIMUSID_FK BETWEEN 95500 AND 95699 ORDER BY WC_DISCIMUSID_FK"));
    }

    // "number:modules" of the paths of a kind, in number order.
    QStringList Paden(int vat)
    {
        // GROUP_CONCAT gives NULL for a path without modules; COALESCE makes that an empty text,
        // so such a path reads "3|". The inner ORDER BY is there to give the modules in a fixed
        // order, as the expected texts list them.
        return Rows(S("SELECT VAP_PAD, COALESCE((SELECT GROUP_CONCAT(VPD_VWOMODULE_FK) FROM (SELECT VPD_VWOMODULE_FK "
                      "FROM VWOATTESTPADDETAIL WHERE VPD_VWOATTESTPAD_FK = VAP_ID ORDER BY VPD_VWOMODULE_FK)), '') "
                      "FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = %1 ORDER BY VAP_PAD, VAP_ID")
                        .arg(vat));
    }

    // Opens a linked form from the current kind, so the right kind has to be chosen with Kies
    // first. A link that is refused or gives a form of another class returns null and records the
    // dialog texts as the explanation.
    template <class T>
    T* Link(TVWOAttestenForm* form, const char* name)
    {
        QPointer<TQumoForm> link;
        Qumodlg::RunAction([&] { link = form->OpenFormLink(S(name)); });
        auto* result = dynamic_cast<T*>(link.data());
        EXPECT_NE(result, nullptr) << name << ": " << FDialogs.Texts().join(u'|').toStdString();
        return result;
    }

    // The recorded jobs in order of arrival. GoogleTest makes a new fixture for each test, so the
    // list starts empty but keeps growing within one test.
    QStringList FJobs;
};

TEST(VwoattestenRules, KindsOfOneModuleHaveNoRequirements)
{
    // Case and surrounding spaces do not count for this rule: " deelcert " is still a kind of one
    // module.
    for (const char* code : {"ATTEST", "attest", "DEELCERT", "Deelcert", " deelcert "})
        EXPECT_FALSE(TVWOAttestenForm::HeeftVereisten(S(code))) << code;
    // The code has to match as a whole: DEELATTEST and ATTESTEN contain a known code but do have
    // requirements, and so does an empty code.
    for (const char* code : {"CERTNT2", "DEELATTEST", "ATTESTEN", ""})
        EXPECT_TRUE(TVWOAttestenForm::HeeftVereisten(S(code))) << code;
    EXPECT_EQ(TVWOAttestenForm::TweedeVariantOpleidingen(), (QList<int>{25, 31, 59, 218, 221, 222, 226, 253, 300, 319}));
}

TEST_F(VwoattestenTest, TheMenuOpensTheKindsOfTheCentreAndOnlyKindsWithPathsLink)
{
    // Inserted before the form opens, so that it is among the kinds loaded. Its code differs from
    // DEELCERT in case only, which tells the two comparisons further on apart.
    Exec(S("INSERT INTO VWOATTEST (VAT_ID, VAT_INSTELLING_FK, VAT_CODE, VAT_NAAMOFFICIEEL, VAT_OPTIES) "
           "VALUES (95510, 7701, 'deelcert', 'Deelcertificaat klein', 0)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Studiebewijzen"));
    EXPECT_EQ(form->TabCaption(), S("Attesten"));
    TQumoClientDataSet* ds = form->CDSAttesten();
    ASSERT_TRUE(ds->Active());
    QStringList codes;
    for (ds->First(); !ds->Eof(); ds->Next())
        codes << ds->FieldByName(S("VAT_CODE"))->AsString();
    // The list is in order of code with capitals before small letters, which puts "deelcert" after
    // "DEELCERT". The loop leaves the data set at its end, so a kind has to be chosen again before
    // anything is read from it.
    EXPECT_EQ(codes, (QStringList{S("ATTEST"), S("CERTNT2"), S("CERTSPA"), S("DEELCERT"), S("deelcert")}));
    for (int vat : {cAttest, cDeelcert, 95510}) {
        Kies(form, vat);
        EXPECT_FALSE(form->ActVereistenToevoegen()->isEnabled()) << vat;
        FDialogs.Clear();
        // RunAction returns false when the action fails. The dialogs are cleared before and after,
        // so that a refusal expected here does not turn up in the texts of a later failure.
        EXPECT_FALSE(Qumodlg::RunAction([&] { form->OpenFormLink(S("Alternative paden")); })) << vat;
        EXPECT_FALSE(Qumodlg::RunAction([&] { form->OpenFormLink(S("Modules")); })) << vat;
        FDialogs.Clear();
    }
    // "Attest nooit melden" cannot be set on the kinds of one module.
    Kies(form, cAttest);
    EXPECT_FALSE(form->CBNooitMelden()->isEnabled());
    // The lower-case kind keeps the option free (the exact comparison).
    Kies(form, 95510);
    EXPECT_TRUE(form->CBNooitMelden()->isEnabled());
    Kies(form, cCertNT2);
    EXPECT_TRUE(form->ActVereistenToevoegen()->isEnabled());
    EXPECT_NE(Link<TVWOAttestPadForm>(form, "Alternative paden"), nullptr);

    // A new kind: made here, in the official report, no options.
    ds->Append();
    EXPECT_EQ(ds->FieldByName(S("VAT_RECORDTYPE"))->AsString(), S("U"));
    EXPECT_EQ(ds->FieldByName(S("VAT_OPNEMENINPV"))->AsString(), S("+"));
    EXPECT_EQ(ds->FieldByName(S("VAT_OPTIES"))->AsInteger(), 0);
    ds->FieldByName(S("VAT_CODE"))->SetAsString(S("NIEUW"));
    ds->Post();
    // The two columns are glued together, so "7701U" proves at once that the new kind was linked
    // to the centre, which the test never filled in, and that its record type was stored.
    EXPECT_EQ(Value(S("SELECT VAT_INSTELLING_FK || VAT_RECORDTYPE FROM VWOATTEST WHERE VAT_CODE = 'NIEUW'")).toString(),
              S("7701U"));
}

TEST_F(VwoattestenTest, NeverReportingAsksOnceAndQueuesTheCancellationsAfterTheSave)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertSpaans);
    ASSERT_TRUE(form->CBNooitMelden()->isEnabled());
    // "Neen": the option goes back and nothing is queued.
    Zet(form, "VAT_OPTIES", 1);
    // Expectations are set before the Post that raises the question; Verify afterwards returns an
    // empty text when the dialogs went as expected.
    FDialogs.ExpectQuestion(mrNo, cVraagGemeld);
    form->CDSAttesten()->Post();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT VAT_OPTIES FROM VWOATTEST WHERE VAT_ID = 95502")).toInt(), 0);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(form->CBNooitMelden()->isEnabled());

    // A post refused by a later check queues nothing, whatever was answered.
    Zet(form, "VAT_OPTIES", 1);
    // The Spanish kind is not in an HBO training, so naming a cooperation makes this post fail
    // after the question has already been answered with yes.
    Zet(form, "VAT_HBOSAMENWERKINGSCHOOL_FK", cHogeschool);
    FDialogs.ExpectQuestion(mrYes, cVraagGemeld);
    EXPECT_EQ(Fout([&] { form->CDSAttesten()->Post(); }),
              S("Samenwerkingsverband mag enkel ingevuld worden in HBO5 opleidingen"));
    // The refused post leaves the edit open with the option still at 1. Clearing the cooperation
    // is therefore enough to post again, and the question comes back because the option is still
    // not stored.
    EXPECT_EQ(form->CDSAttesten()->State(), dsEdit);
    EXPECT_TRUE(Calls().isEmpty());
    form->CDSAttesten()->FieldByName(S("VAT_HBOSAMENWERKINGSCHOOL_FK"))->Clear();

    // "Ja": the kind is stored, then one cancellation per reported certificate.
    FDialogs.ExpectQuestion(mrYes, cVraagGemeld);
    form->CDSAttesten()->Post();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT VAT_OPTIES FROM VWOATTEST WHERE VAT_ID = 95502")).toInt(), 1);
    // One row for each of the three reported certificates. The rows appear only now, although yes
    // was also answered at the refused post.
    EXPECT_EQ(Calls(), (QStringList{S("1034|95502|0|X|3"), S("1034|95503|0|X|3"), S("1034|95504|0|X|3")}));
    // Once saved it cannot be cleared here, and saving again asks nothing.
    EXPECT_FALSE(form->CBNooitMelden()->isEnabled());
    // Another field is changed so that there is something to save. No question is expected this
    // time, and the count of 3 shows that the cancellations are not queued a second time.
    Zet(form, "VAT_NAAMAFDRUK", S("Spaans 1"));
    form->CDSAttesten()->Post();
    EXPECT_EQ(Calls().size(), 3);
}

TEST_F(VwoattestenTest, ASecondVariantNeedsTrainingCode221OrTheOthersAndASecondaryDiploma)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertNT2);
    EXPECT_FALSE(form->LUTweedeVariant()->isEnabled());
    // The field is enabled as soon as the training changes in the open edit, before anything is
    // posted.
    Zet(form, "VAT_VWOOPLEIDING_FK", cOpleiding221);
    EXPECT_TRUE(form->LUTweedeVariant()->isEnabled());
    Zet(form, "VAT_VWOOPLEIDING_FK", cOpleiding220);
    EXPECT_FALSE(form->LUTweedeVariant()->isEnabled());
    // The list of second variants holds only the trainings with those codes.
    EXPECT_TRUE(form->CDSTweedeVarianten()->Locate(S("VOO_ID"), cVariant221));
    // This 95502 is a variant and not the training with code 220 above it in the constants; it is
    // absent because its training has none of the codes in the list.
    EXPECT_FALSE(form->CDSTweedeVarianten()->Locate(S("VOO_ID"), 95502));

    Zet(form, "VAT_VWOOPLEIDING_FK", cOpleiding221);
    Zet(form, "VAT_VWOTWEEDEOPLVARIANT_FK", cVariant221);
    // The combination is checked at the post and not when the field is filled in. The edit stays
    // open, so changing only the type to secondary makes the same edit acceptable.
    EXPECT_EQ(Fout([&] { form->CDSAttesten()->Post(); }), S("Tweede opleidingsvariant kan enkel bij diploma secundair"));
    EXPECT_EQ(form->CDSAttesten()->State(), dsEdit);
    Zet(form, "VAT_STUDIEBEWIJSTYPE_FKP", cTypeSecundair);
    form->CDSAttesten()->Post();
    EXPECT_EQ(Value(S("SELECT VAT_VWOTWEEDEOPLVARIANT_FK FROM VWOATTEST WHERE VAT_ID = 95501")).toInt(), cVariant221);
    EXPECT_TRUE(form->LUTweedeVariant()->isEnabled());
}

TEST_F(VwoattestenTest, ANonOrganisableVariantAllowsItsOwnKindsAndACooperationNeedsHBO)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertNT2);
    // The list of variants that cannot be organised follows the training.
    Zet(form, "VAT_VWOOPLEIDING_FK", cOpleidingHBO);
    // The filter carries the id of the training just set, 95503, so it has to be rebuilt when the
    // training changes and not only when another kind becomes current.
    EXPECT_EQ(form->CDSNietInrichtbaar()->Filter(), S("(VOO_INRICHTBAAR = '-') AND (VOO_VWOOPLEIDING_FK=95503)"));
    EXPECT_TRUE(form->CDSNietInrichtbaar()->Locate(S("VOO_ID"), cNietInrichtbaar));
    Zet(form, "VAT_NIETINRICHTBAREOPLVAR_FK", cNietInrichtbaar);
    // The chosen variant leads to certificates of type 95501 only, so the partial certificate type
    // 95502 is refused and the next Zet puts it right in the same edit.
    Zet(form, "VAT_STUDIEBEWIJSTYPE_FKP", cTypeDeelcertificaat);
    EXPECT_EQ(Fout([&] { form->CDSAttesten()->Post(); }),
              S("Het davinci studiebewijstype is niet toegelaten in deze niet inrichtbare opleidingsvariant"));
    Zet(form, "VAT_STUDIEBEWIJSTYPE_FKP", cTypeCertificaat);
    // An HBO training may name a cooperation.
    Zet(form, "VAT_HBOSAMENWERKINGSCHOOL_FK", cHogeschool);
    form->CDSAttesten()->Post();
    EXPECT_EQ(Value(S("SELECT VAT_HBOSAMENWERKINGSCHOOL_FK FROM VWOATTEST WHERE VAT_ID = 95501")).toInt(), cHogeschool);
    // The cooperation search offers the university colleges only.
    EXPECT_TRUE(form->CDSScholen()->Locate(S("SC_ID"), cHogeschool));
    EXPECT_FALSE(form->CDSScholen()->Locate(S("SC_ID"), cCentrum));
    // The cooperation is still filled in from the previous post, while the training is no longer
    // an HBO one. The variant is cleared as well, so that the cooperation is what the refusal is
    // about.
    Zet(form, "VAT_VWOOPLEIDING_FK", 97402);
    Zet(form, "VAT_NIETINRICHTBAREOPLVAR_FK", QVariant());
    EXPECT_EQ(Fout([&] { form->CDSAttesten()->Post(); }),
              S("Samenwerkingsverband mag enkel ingevuld worden in HBO5 opleidingen"));
    // The refused post left the edit open; Cancel drops it and the stored kind keeps its HBO
    // training.
    form->CDSAttesten()->Cancel();
}

TEST_F(VwoattestenTest, RequirementsAreTakenOverFromTheChosenKind)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertSpaans);
    QStringList items;
    // The handler has to be set before the action is triggered: the dialog is modal, so trigger
    // does not return until the handler has closed it. It captures items by reference to let the
    // test check them afterwards.
    Modaldialogs::OnModal<TVWOAttestSamenvoegenForm>([&](TVWOAttestSamenvoegenForm& dialog) {
        items = dialog.Items();
        EXPECT_FALSE(dialog.BOK()->isEnabled());
        // The index counts in the list of the dialog, which leaves out the current kind itself.
        // Index 1 is therefore CERTNT2, and OK is enabled only once a choice is made.
        dialog.KiesAttest(1);
        EXPECT_TRUE(dialog.BOK()->isEnabled());
        dialog.BOK()->click();
    });
    form->ActVereistenToevoegen()->trigger();
    EXPECT_EQ(items, (QStringList{S("ATTEST Attest van een module"),
                                  S("CERTNT2 Certificaat Nederlands tweede taal richtgraad 1"),
                                  S("DEELCERT Deelcertificaat")}));
    // The values are the kind that receives, the kind it takes from, and whether to begin again;
    // "-" keeps the paths already there.
    EXPECT_EQ(FJobs, QStringList{S("332:-1:95502,95501,-")});
    // Added after the own path.
    EXPECT_EQ(Paden(cCertSpaans), (QStringList{S("1|97402"), S("2|97401"), S("3|97401,98201")}));

    // Beginning again replaces the own paths.
    Modaldialogs::OnModal<TVWOAttestSamenvoegenForm>([&](TVWOAttestSamenvoegenForm& dialog) {
        dialog.KiesAttest(1);
        dialog.SetBeginOpnieuw(true);
        dialog.BOK()->click();
    });
    form->ActVereistenToevoegen()->trigger();
    EXPECT_EQ(FJobs.last(), S("332:-1:95502,95501,+"));
    // With "+" the own path and the two added before are gone, and numbering starts at 1 again.
    // The next check shows that the kind copied from is left as it was.
    EXPECT_EQ(Paden(cCertSpaans), (QStringList{S("1|97401"), S("2|97401,98201")}));
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401"), S("2|97401,98201")}));

    // Cancelled: no job.
    Modaldialogs::OnModal<TVWOAttestSamenvoegenForm>([&](TVWOAttestSamenvoegenForm& dialog) { dialog.reject(); });
    form->ActVereistenToevoegen()->trigger();
    EXPECT_EQ(FJobs.size(), 2);
}

TEST_F(VwoattestenTest, ANewPathIsNumberedAfterTheListedOnesAndACopyBecomesCurrent)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertNT2);
    auto* paden = Link<TVWOAttestPadForm>(form, "Alternative paden");
    ASSERT_NE(paden, nullptr);
    EXPECT_EQ(paden->Caption(), S("Struc VWO: Studiebewijzen Alternatieve paden"));
    TQumoClientDataSet* ds = paden->CDSPaden();
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->Append();
    // The paths listed are 1 and 2, so the new one is proposed as 3.
    EXPECT_EQ(ds->FieldByName(S("VAP_PAD"))->AsInteger(), 3);
    ds->FieldByName(S("VAP_VAN"))->SetAsDate(QDate(2026, 9, 1));
    ds->Post();
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401"), S("2|97401,98201"), S("3|")}));

    // Path 2 is made current again because the copy is taken from the current path; the new path 3
    // has no modules to show that they come along.
    ASSERT_TRUE(ds->Locate(S("VAP_ID"), cPadNT2Twee));
    ASSERT_TRUE(paden->ActKopieren()->isEnabled());
    paden->ActKopieren()->trigger();
    EXPECT_EQ(FJobs, QStringList{S("326:-1:95502")});
    // The copy of path 2 gets number 4, one after the highest, and not 3 as the next after its
    // source.
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401"), S("2|97401,98201"), S("3|"), S("4|97401,98201")}));
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(ds->FieldByName(S("VAP_PAD"))->AsInteger(), 4);
    // The current record is the newest path in the table, so the screen has moved to the copy and
    // further changes go there and not to the source.
    EXPECT_EQ(ds->FieldByName(S("VAP_ID"))->AsInteger(),
              Value(S("SELECT MAX(VAP_ID) FROM VWOATTESTPAD")).toInt());
    // While a path is edited it cannot be copied.
    ds->Edit();
    EXPECT_FALSE(paden->ActKopieren()->isEnabled());
    ds->Cancel();
}

TEST_F(VwoattestenTest, AGroupAddsOnlyTheModulesThePathLacks)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertNT2);
    auto* modules = Link<TVWOAttestModulesForm>(form, "Modules");
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->Caption(), S("Struc VWO: Studiebewijs vereiste modules"));
    EXPECT_EQ(modules->LTitel()->text(), S("Certificaat Nederlands tweede taal richtgraad 1"));
    // Tab 0 holds the single modules and tab 1 the groups. Toevoegen takes the current record of
    // the tab that is open, so the tab matters as much as the record.
    EXPECT_EQ(modules->PCBeschikbaar()->currentIndex(), 0);
    // Path 1 first, its modules only.
    EXPECT_EQ(modules->GekozenPad(), cPadNT2Een);
    EXPECT_EQ(modules->CBPad()->currentText(), S("1"));
    EXPECT_EQ(modules->CDSVereist()->RecordCount(), 1);

    // A module already required is not added twice; another one is.
    ASSERT_TRUE(modules->CDSModules()->Locate(S("VOM_ID"), 97401));
    // Module 97401 is what path 1 already requires; adding it again leaves the count at 1.
    modules->Toevoegen();
    EXPECT_EQ(modules->CDSVereist()->RecordCount(), 1);

    // The group: two of its three modules are missing.
    modules->PCBeschikbaar()->setCurrentIndex(1);
    ASSERT_TRUE(modules->CDSGroepen()->Locate(S("VMG_ID"), cGroepTalen));
    modules->Toevoegen();
    // Path 1 had 97401 and the group adds 97402 and 98201, which gives three rows. Path 2 belongs
    // to the same kind but is not touched.
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401,97402,98201"), S("2|97401,98201")}));
    EXPECT_EQ(modules->CDSVereist()->RecordCount(), 3);

    // Another path: its own modules; removing one deletes it.
    modules->CBPad()->setCurrentIndex(modules->CBPad()->findText(S("2")));
    EXPECT_EQ(modules->GekozenPad(), cPadNT2Twee);
    EXPECT_EQ(modules->CDSVereist()->RecordCount(), 2);
    ASSERT_TRUE(modules->CDSVereist()->Locate(S("VPD_VWOMODULE_FK"), 98201));
    // Verwijderen removes the current required module, hence the Locate before it. The result is
    // in the database at once, without a separate post.
    modules->Verwijderen();
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401,97402,98201"), S("2|97401")}));

    // The copy of the chosen path becomes the chosen one.
    ASSERT_TRUE(modules->BKopieren()->isEnabled());
    modules->BKopieren()->click();
    EXPECT_EQ(FJobs, QStringList{S("326:-1:95502")});
    // The kind had paths 1 and 2, so the copy is number 3. It has one module because 98201 was
    // removed from path 2 just before.
    EXPECT_EQ(modules->CBPad()->currentText(), S("3"));
    EXPECT_EQ(modules->GekozenPad(), Value(S("SELECT MAX(VAP_ID) FROM VWOATTESTPAD")).toInt());
    EXPECT_EQ(modules->CDSVereist()->RecordCount(), 1);

    // The filters: modules by code or description in any case, groups by type.
    modules->EDModuleFilter()->setText(S("spaans"));
    // The filter button works as a switch: the first click applies the text and the second shows
    // all modules again, which is why the count goes from 1 back to more.
    modules->BModuleFilter()->click();
    EXPECT_EQ(modules->CDSModules()->RecordCount(), 1);
    modules->BModuleFilter()->click();
    EXPECT_GT(modules->CDSModules()->RecordCount(), 1);
    modules->EDGroepFilter()->setText(S("ANDERS"));
    modules->BGroepFilter()->click();
    EXPECT_EQ(modules->CDSGroepen()->RecordCount(), 0);
    modules->EDGroepFilter()->setText(S("TAAL"));
    modules->BGroepFilter()->click();
    // The filter on "ANDERS" is still on when the text changes, so the first click only switches
    // it off and this second one applies "TAAL".
    modules->BGroepFilter()->click();
    EXPECT_EQ(modules->CDSGroepen()->RecordCount(), 1);
}

TEST_F(VwoattestenTest, TheSupplementAndTheRequiredModulesPrintTheirRows)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The directory and the reports in it are deleted when this object goes out of scope, so the
    // texts have to be read before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("supplement.pdf"));
    // No kind is chosen first: the supplement is expected to name both the Dutch and the Spanish
    // certificate, so it covers the centre and not just the current kind.
    form->ReportExport(S("Diplomasupplement"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Diplomasupplement", "instelling 7701", "CERTNT2", "Certificaat Spaans richtgraad 1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    Kies(form, cCertNT2);
    auto* modules = Link<TVWOAttestModulesForm>(form, "Modules");
    ASSERT_NE(modules, nullptr);
    const QString lijst = dir.filePath(S("modules.pdf"));
    // This report belongs to the modules form and is about one kind: the expected heading carries
    // the id of the chosen kind and of its school.
    modules->ReportExport(S("Overzicht vereiste modules"), S("PDF"), lijst, false);
    const QString modulesTekst = Pdftext::Text(lijst);
    for (const char* verwacht : {"Overzicht vereiste modules", "Attest 95501, school 7701", "NT2-A1.1"})
        EXPECT_TRUE(modulesTekst.contains(S(verwacht))) << verwacht << ": " << modulesTekst.toStdString();
}

} // namespace

namespace {

TEST_F(VwoattestenTest, TheFormIsChosenAsAFileNameInTheReportsFolder)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, cCertNT2);
    QString titel;
    // The handler answers in place of the file dialog, which would otherwise wait for a user. It
    // is set for the whole program, so the previous one is put back right after the click.
    const Qumodlg::TOpenFileNameHandler vorige = Qumodlg::SetOpenFileNameHandler(
        [&titel](const QString& caption, const QString&, const QString&) {
            titel = caption;
            return S("/elders/formulieren/VWOCertificaatNT2.arf");
        });
    form->findChild<QPushButton*>(S("BFormulier"))->click();
    Qumodlg::SetOpenFileNameHandler(vorige);
    EXPECT_EQ(titel, S("Selecteer een formulier"));
    // Only the file name is kept: the folder "/elders/formulieren" chosen in the dialog is
    // dropped. The field is filled in the open edit and stored by the Post that follows.
    EXPECT_EQ(form->CDSAttesten()->FieldByName(S("VAT_FORMULIER"))->AsString(), S("VWOCertificaatNT2.arf"));
    form->CDSAttesten()->Post();
    EXPECT_EQ(Value(S("SELECT VAT_FORMULIER FROM VWOATTEST WHERE VAT_ID = 95501")).toString(),
              S("VWOCertificaatNT2.arf"));
}

TEST_F(VwoattestenTest, TheServerChecksTheScreensRightsOnItsWritesAndJobs)
{
    // A user who may only read the two screens. The rights are given by form class name, the same
    // names the server looks at for the writes and jobs below.
    FServer.CreateUser(S("lezer"), {{S("TVWOAttestenForm"), urRead}, {S("TVWOAttestPadForm"), urRead}});
    const auto verbinding = FServer.Login(S("lezer"));
    ASSERT_NE(verbinding, nullptr);
    // The data set talks to the server over the reader's own connection, without the form, so no
    // disabled button or field can be what stops the change.
    TQumoClientDataSet attesten(S("DSPVWOAttesten"), verbinding);
    attesten.RefreshParam(S("IS_ID"), cCentrum);
    ASSERT_TRUE(attesten.Locate(S("VAT_ID"), cCertNT2));
    EXPECT_FALSE(Fout([&] {
                     attesten.Edit();
                     attesten.FieldByName(S("VAT_NAAMAFDRUK"))->SetAsString(S("Anders"));
                     attesten.Post();
                 })
                     .isEmpty());
    // Where the refusal comes decides whether an edit is still open, so the state is looked at
    // before Cancel. The query after it reads the stored name from the database, not from the data
    // set.
    if (attesten.State() != dsBrowse)
        attesten.Cancel();
    EXPECT_EQ(Value(S("SELECT VAT_NAAMAFDRUK FROM VWOATTEST WHERE VAT_ID = 95501")).toString(), S("Certificaat NT2 1"));
    for (const auto& [job, data] : QList<std::pair<int, QVariantList>>{
             {Vwoattestjobs::JobSamenstellenAttest, {cCertSpaans, cCertNT2, S("+")}},
             {Vwoattestjobs::JobKopieerAttestPad, {cPadNT2Een}}})
        EXPECT_TRUE(Fout([&] { verbinding->AppServer()->ExecuteJob(job, 0, data); }).contains(S("Onvoldoende rechten")))
            << job;
    // Had the refused job run, its "+" would have replaced this single path by those of the Dutch
    // certificate.
    EXPECT_EQ(Paden(cCertSpaans), QStringList{S("1|97402")});
    // Bad job data is refused.
    EXPECT_FALSE(Fout([&] { FServer.Connection()->AppServer()->ExecuteJob(332, 0, QVariantList{cCertNT2, cCertNT2, S("+")}); })
                     .isEmpty());
    // There is no path 424242, and the job reports that as an error instead of quietly copying
    // nothing.
    EXPECT_FALSE(Fout([&] { FServer.Connection()->AppServer()->ExecuteJob(326, 0, QVariantList{424242}); }).isEmpty());
    EXPECT_EQ(Paden(cCertNT2), (QStringList{S("1|97401"), S("2|97401,98201")}));
}

} // namespace
