// The class-wise redistribution of participants and the class-wise change
// of data, opened from their menu entries "VWO" | "Hulpschermen|Klassikaal"
// on the second demo centre CVO Heuvelland (95301) in the school year
// 2027-2028. "SPA-A-MA" (113001) has Nele Michiels, Katrien Op de Beeck,
// Ruben Proost (enrolled on 1 October, after the start of "SPA-B-WO") and
// Yannick Thys (stopped); "SPA-B-WO" (113002) has 3 places and 2
// participants, until a test fills it to 9 of 10; "SPA-C-DO" (113003) is
// full and not open for enrolment.
// The work date is 4 October 2027.

#include "Adultcoursestest.h"
#include "Frmbrowsevwoklashulpschermen.h"
#include "Frmvwoklasherverdelen.h"
#include "Frmvwoklassikaalwijzigen.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvwoselectmodulevariant.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwoloopbaneninschrijven.h"
#include "Frmvwovrijstellingen.h"
#include "Pdftext.h"
#include "Vwoklashulpregels.h"
#include "adultcourses/Vwoklassikaaljobs.h"
#include "types/Vwoklassikaalvelden.h"

#include "Adminprefs.h"
#include "db/Datadictionary.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int cHeuvelland = 95301;
constexpr int cKlasA = 113001;
constexpr int cKlasB = 113002;
constexpr int cKlasC = 113003;
// These ids overlap with the class ids above: 113001 is both class A and a school enrolment. They
// are keys of different tables (VWK_ID and IU_ID), so an id means nothing without its column.
constexpr int cMichiels = 113001;     // school enrolments of the participants
constexpr int cOpDeBeeck = 113002;
constexpr int cThys = 113003; // stopped in class A
constexpr int cProost = 113004;  // enrolled after class B started

// Turns one job parameter into text for the log. Dates get their own branch so that they read as
// 2027-10-04 whatever the locale, and a null value becomes the word "null", so an expected string
// can tell it from empty text.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.isNull() || !v.isValid())
        return S("null");
    return v.toString();
}

class VwoklassikaalTest : public TAdultcoursesTest
{
protected:
    VwoklassikaalTest() : TAdultcoursesTest("VwoklassikaalTest") {}

    // The base SetUp must run first, because the jobs are registered on its server. The real job
    // handlers are registered next and wrapped last; wrapping earlier would find no handler to
    // call through to, or the registration would overwrite the wrapper.
    void SetUp() override
    {
        TAdultcoursesTest::SetUp();
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 4), QTime(8, 0));
        Vwoklassikaaljobs::RegisterVwoklassikaalJobs(FServer.Server());
        // Both jobs stay real: the wrapper notes the call in FJobs and then passes it on. The
        // original handler is captured by value, so the wrapper of 323 calls 323 and that of 335
        // calls 335 after the loop variables are gone.
        for (int job : {323, 335}) {
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler genoteerd = echt;
            // A handler may have no Prepare. Wrapping an empty one would make the server see a
            // prepare step that ends in calling an empty function.
            if (echt.Prepare)
                genoteerd.Prepare = [this, echt, job](TEmbeddedSession& s, int id, const QVariant& data) {
                    // A positive job id is noted as 1, because the server hands out the number and
                    // a test can't predict it. An id of -1 is kept, so the log still shows a job
                    // that was run without being prepared: "E335:-1:...".
                    FJobs << S("P%1:%2:").arg(job).arg(id > 0 ? 1 : id) + Lijst(data);
                    echt.Prepare(s, id, data);
                };
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs << S("E%1:%2:").arg(job).arg(id > 0 ? 1 : id) + Lijst(data);
                // A filled FAntwoord replaces the real job: the call is noted, the canned result
                // goes back to the form and the database isn't touched. This lets a test try error
                // and warning results without bringing about their cause.
                if (!FAntwoord.isEmpty())
                    return TJobResult{FAntwoord};
                return echt.Execute(s, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
    }

    // Joins the job's parameters with "|". A list of enrolments travels as one text parameter, so
    // its commas stay inside one place: 95301|113001|113002|113001,113002|0 has five parameters,
    // not six.
    static QString Lijst(const QVariant& data)
    {
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << Waarde(v);
        return waarden.join(u'|');
    }

    // Opens a screen from the menu, checks that the class-wise institution list is its master
    // browser, and picks the demo centre. It returns a value, so the fatal ASSERT macros can't be
    // used here; it returns nullptr instead, and callers must test for that.
    template <class T>
    T* OpenOpCentrum()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        EXPECT_NE(dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
        form->LUInstelling()->SetLookupID(cHeuvelland);
        form->show();
        return form;
    }

    // The redistribution with class A fetched and class B as destination.
    TVWOKlasHerverdelenForm* Opgehaald()
    {
        // BHoofd has two roles. The first click fetches the participants of the source class and
        // changes the caption; the next click, left to the tests, places the ticked ones in the
        // target class. Callers get the form between those two clicks.
        auto* form = OpenOpCentrum<TVWOKlasHerverdelenForm>();
        if (!form)
            return nullptr;
        form->LUVanKlas()->SetLookupID(cKlasA);
        form->LUNaarKlas()->SetLookupID(cKlasB);
        EXPECT_TRUE(form->BHoofd()->isEnabled());
        form->BHoofd()->click();
        EXPECT_EQ(form->BHoofd()->text(), S("&In klas plaatsen"));
        return form;
    }

    // Gives the first names of the ticked rows in the order of the dataset. It walks the dataset
    // to its end, so the current row is lost; locate a row again before editing it.
    static QStringList Aangevinkt(TQumoClientDataSet& ds)
    {
        QStringList namen;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName(S("IU_SELECTED"))->AsString() == QLatin1String("+"))
                namen << ds.FieldByName(S("LL_VOORNAAM"))->AsString();
        return namen;
    }

    // Ticks or unticks one participant through an ordinary edit and post, so the form's own
    // reactions to a tick run too. A failed ASSERT leaves this helper but not the calling test,
    // which goes on with its next statement.
    static void Vink(TQumoClientDataSet& ds, int verblijf, bool aan)
    {
        ASSERT_TRUE(ds.Locate(S("IU_ID"), verblijf));
        ds.Edit();
        ds.FieldByName(S("IU_SELECTED"))->SetAsString(S(aan ? "+" : "-"));
        ds.Post();
    }

    // Reads from the database, not from the form, where a participant's careers now are: one text
    // per career with class code, start and end, such as "SPA-A-MA 2027-09-13 2028-06-12". The
    // joins are inner ones, so a career without a class gives no row.
    QStringList Klassen(int verblijf)
    {
        return Rows(S("SELECT VWK_CODE || ' ' || VL_VAN || ' ' || VL_TOT FROM VWOLOOPBAAN "
                      "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                      "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                      "JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK WHERE VWI_INUIT_FK = %1 ORDER BY VL_ID")
                        .arg(verblijf));
    }

    // Class B gets 10 places and seven more participants waiting to be
    // enrolled (school enrolments, enrolments and careers 113007 to 113013).
    void VulKlasB()
    {
        // With the maximum at 10, the 2 participants already there and the 7 added below leave
        // exactly one free place. Tests that ask for 9 lines or 1 free place depend on this sum.
        Exec(S("UPDATE VWOKLAS SET VWK_MAXLEERLINGEN = 10 WHERE VWK_ID = 113002"));
        const int leerlingen[] = {97405, 97406, 97409, 97411, 97412, 97418, 97419};
        for (int i = 0; i < 7; ++i) {
            // One id serves the school enrolment, the enrolment and the career of the same
            // participant, so a test can follow a person through the three tables by one number.
            // The rows go in from parent to child, since each insert refers to the one before it.
            const int id = 113007 + i;
            Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
                   "IU_CARRIERE) VALUES (%1, %2, 95301, '2027-09-01', '2028-08-31', 3)")
                     .arg(id)
                     .arg(leerlingen[i]));
            Exec(S("INSERT INTO VWOINSCHRIJVING (VWI_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VWI_INSTELLING_FK, "
                   "VWI_INSCHRIJVINGOP) VALUES (%1, %2, %1, 95301, '2027-09-01')")
                     .arg(id)
                     .arg(leerlingen[i]));
            // The career gets the period of class B, 15 September 2027 to 14 June 2028, and no
            // enrolment date. That empty date is what the enrolment tests later see being filled.
            Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VWOTARIEF_FK, "
                   "VL_VAN, VL_TOT, VL_FLAGS, VL_PLAATSINGSSTATUS_FK) VALUES (%1, %1, 113002, 97803, '2027-09-15', "
                   "'2028-06-14', 8, 94804)")
                     .arg(id));
        }
    }

    // The job calls of the running test in order: "P" for prepare or "E" for execute, the job
    // number, the job id and the parameters. It is not emptied between calls, so tests compare the
    // whole list or look at its last entry.
    QStringList FJobs;
    // While this is empty the real jobs run. Otherwise its first letter tells the form the kind of
    // result, "E" for an error and "W" for a warning, and the rest is the text shown.
    QString FAntwoord;
};

// --- redistribution

TEST_F(VwoklassikaalTest, HerverdelenToontDeKlassenVanHetJaarEnAlleenOpenKlassenAlsDoel)
{
    auto* form = OpenOpCentrum<TVWOKlasHerverdelenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal cursisten van klas herverdelen"));
    EXPECT_EQ(form->TabCaption(), S("Cursisten in klas herverdelen"));
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "VWK_CODE"), (QStringList{S("SPA-A-MA"), S("SPA-B-WO"), S("SPA-C-DO")}));
    // The count for class A is 3 although four participants have a career there, because the
    // stopped one isn't counted.
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "AANTAL"), (QStringList{S("3"), S("2"), S("1")}));
    EXPECT_EQ(Waarden(*form->CDSDoelKlassen(), "VWK_CODE"), (QStringList{S("SPA-A-MA"), S("SPA-B-WO")}));
    // The main button waits for a source class. Further down it becomes enabled with a source
    // alone, before a target is chosen.
    EXPECT_FALSE(form->BHoofd()->isEnabled());
    // The class that is not open for enrolment is a source.
    form->LUVanKlas()->SetLookupID(cKlasC);
    EXPECT_EQ(form->LUVanKlas()->GetLookupID(), cKlasC);
    EXPECT_TRUE(form->BHoofd()->isEnabled());
    form->LUNaarKlas()->SetLookupID(cKlasC);
    // Class C isn't among the target classes, so the look-up doesn't take its id. The check asks
    // that the value differs from class C and leaves open what it holds instead.
    EXPECT_NE(form->LUNaarKlas()->GetLookupID(), cKlasC);
}

TEST_F(VwoklassikaalTest, DeKlassikaleInstellingenlijstOpentHetHerverdelenOpHaarInstelling)
{
    TQumoForm* form = nullptr;
    // The list is created by its class name and not through the menu, as the link on the list
    // itself is under test here. The wrapper runs the creation as an action of the interface.
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOInstellingKlasHulpschermenForm"), nullptr); });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingKlasHulpschermenForm*>(form);
    ASSERT_NE(lijst, nullptr);
    // The linked screen takes its institution from the current row of the list, so the row must be
    // located before the link is opened.
    ASSERT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cHeuvelland));
    lijst->show();
    auto* scherm = OpenLink<TVWOKlasHerverdelenForm>(lijst, "Klas herverdelen");
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->LUInstelling()->GetLookupID(), cHeuvelland);
    EXPECT_EQ(Waarden(*scherm->CDSKlassen(), "VWK_CODE"), (QStringList{S("SPA-A-MA"), S("SPA-B-WO"), S("SPA-C-DO")}));
}

TEST_F(VwoklassikaalTest, DezelfdeVanEnNaarKlasWordtGeweigerd)
{
    auto* form = OpenOpCentrum<TVWOKlasHerverdelenForm>();
    ASSERT_NE(form, nullptr);
    form->LUVanKlas()->SetLookupID(cKlasA);
    // Class A is a valid target in itself, as the target list contains it. It is refused here
    // because it is already the source: a message appears and the target doesn't keep the value.
    form->LUNaarKlas()->SetLookupID(cKlasA);
    EXPECT_NE(form->LUNaarKlas()->GetLookupID(), cKlasA);
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("De van en naar klas moeten verschillend zijn.\r\nGelieve een andere klas te kiezen.")))
        << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoklassikaalTest, GestoptRijNietAangevinktEnAllesSelecterenLaatHemZo)
{
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSCursisten();
    // The stopped participant is in the list too, so the user can see him, but fetching leaves his
    // row unticked.
    EXPECT_EQ(Waarden(ds, "LL_NAAM"), (QStringList{S("Michiels"), S("Op de Beeck"), S("Proost"), S("Thys")}));
    EXPECT_EQ(Aangevinkt(ds), (QStringList{S("Nele"), S("Katrien"), S("Ruben")}));
    form->BNiets()->click();
    EXPECT_TRUE(Aangevinkt(ds).isEmpty());
    // "Select all" follows the same rule as fetching and passes over the stopped career. He can
    // still be ticked by hand, which then gives a message.
    form->BAlles()->click();
    EXPECT_EQ(Aangevinkt(ds), (QStringList{S("Nele"), S("Katrien"), S("Ruben")}));
    // The late enrolled participant was ticked twice here, on fetching and by the button, without
    // a message. Messages belong to the ticking of a single row; ticking in bulk stays silent.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoklassikaalTest, AanvinkenMeldtLateInschrijvingEnStopzetting)
{
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSCursisten();
    // Fetching has ticked this row already. It is unticked first so that the second call is a real
    // change from "-" to "+", which is what brings the message.
    Vink(ds, cProost, false);
    Vink(ds, cProost, true);
    Vink(ds, cMichiels, false);
    Vink(ds, cMichiels, true);
    // The stopped participant starts unticked, so one call is enough for him.
    Vink(ds, cThys, true);
    // The whole list is compared, so it also proves silence: unticking gives no message, and
    // neither does ticking the participant who enrolled in time. The late one enrolled on 1
    // October, after class B began on 15 September.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Deze cursist is ingeschreven na de start van deze cursus, begindatum van de loopbaan is "
                             "inschrijfdatum cursist."),
                           S("Deze cursist heeft een stopgezette loopbaan in deze klas, enkel de loopbanen die niet "
                             "stopgezet zijn, worden aangepast.")}));
}

TEST_F(VwoklassikaalTest, TeWeinigPlaatsenVraagtMetDeDrieGetallen)
{
    // The class must be filled before the form opens, because the form reads the places and
    // participants of the classes when it fetches them.
    VulKlasB();
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSCursisten();
    // Without the late enrolled participant two remain ticked. The class has 10 - 9 = 1 free place
    // and 2 is more than 1, so the form must ask before it moves them.
    Vink(ds, cProost, false);
    // Two participants into 10 places of which 9 are taken; "No" moves
    // nothing.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn niet voldoende vrije plaatsen in de doelklas.\r\nTe verplaatsen cursisten 2, "
                                    "maximum voor deze klas: 10, vrije plaatsen voor deze klas: 1.\r\nToch overboeken?"));
    form->BHoofd()->click();
    // The question comes before the job is called: after "No" not even an execute entry is in the
    // log.
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(Klassen(cMichiels), QStringList{S("SPA-A-MA 2027-09-13 2028-06-12")});
    // "Yes" moves them: job 335 without job id, the enrolments as a list.
    FDialogs.ExpectQuestion(mrYes, S("Toch overboeken?"));
    form->BHoofd()->click();
    // The parameters are institution, source class, target class, the enrolments joined by commas
    // and a closing 0. There is no "P" entry, since this job runs without being prepared.
    EXPECT_EQ(FJobs, QStringList{S("E335:-1:95301|113001|113002|113001,113002|0")});
    EXPECT_EQ(FDialogs.Texts().constLast(), S("Herverdeling klas is gelukt"));
    // A moved career takes over the period of the target class: the start goes from 13 to 15
    // September and the end from 12 to 14 June.
    EXPECT_EQ(Klassen(cMichiels), QStringList{S("SPA-B-WO 2027-09-15 2028-06-14")});
    EXPECT_EQ(Klassen(cOpDeBeeck), QStringList{S("SPA-B-WO 2027-09-15 2028-06-14")});
    EXPECT_EQ(Klassen(cProost), QStringList{S("SPA-A-MA 2027-10-01 2028-06-12")});
    // The list is read again: the moved ones are gone.
    EXPECT_EQ(Waarden(ds, "LL_NAAM"), (QStringList{S("Proost"), S("Thys")}));
}

TEST_F(VwoklassikaalTest, VerplaatsingHoudtInschrijfdatumEnGestopteLoopbaan)
{
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSCursisten();
    // What stays ticked is the late enrolled participant, and the stopped one is added by hand.
    // That makes 2 for the one free place of class B (3 places, 2 taken), so a stopped career
    // counts in the question even though it won't move.
    Vink(ds, cMichiels, false);
    Vink(ds, cOpDeBeeck, false);
    Vink(ds, cThys, true);
    // The expected text may be just a part of the question; the form asks the longer text with the
    // numbers.
    FDialogs.ExpectQuestion(mrYes, S("Toch overboeken?"));
    form->BHoofd()->click();
    // The enrolments follow the order of the list, which is by name, so 113004 stands before
    // 113003. The form sends the stopped participant along; leaving his career in place is up to
    // the server.
    EXPECT_EQ(FJobs, QStringList{S("E335:-1:95301|113001|113002|113004,113003|0")});
    // Ruben enrolled on 1 October: his career starts then; the stopped
    // career of Yannick stays in the old class.
    EXPECT_EQ(Klassen(cProost), QStringList{S("SPA-B-WO 2027-10-01 2028-06-14")});
    EXPECT_EQ(Klassen(cThys), QStringList{S("SPA-A-MA 2027-09-13 2028-06-12")});
}

TEST_F(VwoklassikaalTest, FoutVanJobWordtGetoondEnGeenSuccesboodschap)
{
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    // One participant stays ticked for the one free place in class B, so no question is asked and
    // the test needs no answer ready for it.
    Vink(*form->CDSCursisten(), cProost, false);
    Vink(*form->CDSCursisten(), cOpDeBeeck, false);
    // The leading "E" marks an error. The form cuts it off and shows the rest as the message,
    // without reporting success.
    FAntwoord = S("EDe doelklas is afgesloten");
    form->BHoofd()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De doelklas is afgesloten")});
    // After an error the rows and their ticks are still there, so the user can try again at once.
    // The second click below relies on this.
    EXPECT_EQ(Waarden(*form->CDSCursisten(), "IU_SELECTED"), (QStringList{S("+"), S("-"), S("-"), S("-")}));
    // The leading "W" marks a warning: the text is shown, but the run counts as done and the
    // success message follows it.
    FAntwoord = S("WEen cursist werd niet verplaatst");
    form->BHoofd()->click();
    EXPECT_EQ(FDialogs.Texts().mid(1),
              (QStringList{S("Een cursist werd niet verplaatst"), S("Herverdeling klas is gelukt")}));
}

TEST_F(VwoklassikaalTest, ServerWeigertKlasVanAndereInstellingEnZonderRecht)
{
    // A class of the first demo centre is no class of Heuvelland.
    const int anders = Value(S("SELECT MIN(VWK_ID) FROM VWOKLAS WHERE VWK_INSTELLING_FK <> 95301")).toInt();
    // MIN over no rows gives null, which becomes 0 here. The check stops the test when the data
    // has no class of another institution, as the refusal below would then prove nothing.
    ASSERT_GT(anders, 0);
    // The job is called straight on the connection, past the form, which offers just the classes
    // of the chosen institution. It shows that the server checks for itself that both classes
    // belong to that institution.
    EXPECT_EQ(Fout([&] {
                  Serverjobs::ExecuteJob(*FServer.Connection(), 335, -1, QVariantList{cHeuvelland, cKlasA, anders, S("113001"), 0});
              }),
              S("De klassen horen niet bij de gekozen instelling."));
    EXPECT_EQ(Klassen(cMichiels), QStringList{S("SPA-A-MA 2027-09-13 2028-06-12")});
}

// --- class-wise change of data

class VwoklassikaalwijzigenTest : public VwoklassikaalTest
{
protected:
    // AVoorbereiden also has two roles: the first trigger prepares the job and fills the class
    // list, after which the same action reads "&Verwerken" and carries out the change. Callers get
    // the form with a prepared job and still without a table, a field or a ticked class.
    TVWOKlassikaalWijzigenForm* Voorbereid()
    {
        auto* form = OpenOpCentrum<TVWOKlassikaalWijzigenForm>();
        if (!form)
            return nullptr;
        EXPECT_TRUE(form->AVoorbereiden()->isEnabled());
        form->AVoorbereiden()->trigger();
        EXPECT_EQ(form->AVoorbereiden()->text(), S("&Verwerken"));
        return form;
    }

    // The table must be chosen before the field, because the choice of fields depends on it. The
    // table is found by the data behind the item and the field by its visible text. An unknown
    // table doesn't stop the helper by itself; it shows up in the check on the field.
    static void KiesVeld(TVWOKlassikaalWijzigenForm* form, const char* tabel, const char* veld)
    {
        form->CBTabel()->setCurrentIndex(form->CBTabel()->findData(S(tabel)));
        const int index = form->CBVeld()->findText(S(veld));
        ASSERT_GE(index, 0) << veld;
        form->CBVeld()->setCurrentIndex(index);
    }

    // Ticks a class in the rows of the prepared job, where J_INTEGER1 holds the class id and
    // J_BOOLEAN1 the tick. The post stays in the client dataset; a test that calls the job itself
    // must send it to the server first.
    static void VinkKlas(TVWOKlassikaalWijzigenForm* form, int klas)
    {
        TQumoClientDataSet& ds = *form->CDSKlassen();
        ASSERT_TRUE(ds.Locate(S("J_INTEGER1"), klas));
        ds.Edit();
        ds.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        ds.Post();
    }
};

TEST_F(VwoklassikaalwijzigenTest, VoorbereidenGeeftDeKlassenVanDeDatum)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->HelpContext(), 600120);
    // Prepare gets the same seven places as execute: institution, date, table, field, value,
    // choice of records and old value. Only the first two matter yet, so table and field go as
    // null. The date is the work date set in SetUp.
    EXPECT_EQ(FJobs, QStringList{S("P323:1:95301|2027-10-04|null|null|-|null|null")});
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "J_TEXT1"), (QStringList{S("SPA-A-MA"), S("SPA-B-WO"), S("SPA-C-DO")}));
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "J_SHORTTEXT2"), (QStringList{S("SPA-1.1"), S("SPA-1.1"), S("SPA-1.1")}));
    // Institution and date are locked once the job is prepared, since the class list was made for
    // them. A change would leave classes of another centre or day in the list.
    EXPECT_TRUE(form->LUInstelling()->ReadOnly());
    EXPECT_TRUE(form->DEDatum()->isReadOnly());
    // Without table and field there is nothing to process.
    EXPECT_FALSE(form->AVoorbereiden()->isEnabled());
}

TEST_F(VwoklassikaalwijzigenTest, VeldenLatenNooitAangebodenEnSleutelsZonderOpzoekingWeg)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    const QStringList loopbaan = form->Velden(S("VWOLOOPBAAN"));
    // A foreign key is offered when its codes can be looked up, and a free field too. The fields
    // checked below drop out because they are on no account to be changed class-wise, or because
    // the form has no look-up for them.
    EXPECT_TRUE(loopbaan.contains(S("VL_WERKSITUATIE2_FK")));
    EXPECT_TRUE(loopbaan.contains(S("VL_VRIJVELD1")));
    for (const char* weg : {"VL_ID", "VL_VAN", "VL_TOT", "VL_DERDEBETALERREGELINGEN", "VL_PLAATSINGSSTATUS_FK",
                            "VL_VWOTARIEF_FK"})
        EXPECT_FALSE(loopbaan.contains(S(weg))) << weg;
    const QStringList cursist = form->Velden(S("leerling"));
    EXPECT_TRUE(cursist.contains(S("LL_VADERNATIONALITEIT_FK")));
    EXPECT_FALSE(cursist.contains(S("LL_NAAM")));
    EXPECT_FALSE(cursist.contains(S("LL_VOORNAAM")));
}

TEST_F(VwoklassikaalwijzigenTest, CodeVeldBiedtDeCodesVanZijnTypeEnVerwerkenBlijft)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    KiesVeld(form, "VWOLOOPBAAN", "VL_WERKSITUATIE2_FK");
    // The type of the codes follows from the chosen field and decides which codes the look-up
    // offers. Editor 0 is for the new value, editor 1 for the old value that a record must have.
    EXPECT_EQ(form->CodeType(), S("VWWS"));
    EXPECT_EQ(form->Editor(0)->currentIndex(), TVWOKlassikaalWijzigenForm::pgCode);
    EXPECT_EQ(Waarden(*form->Codes(), "P_CODE"), (QStringList{S("?"), S("ONBEKEND"), S("WERK")}));
    VinkKlas(form, cKlasB);
    form->LUCode(0)->SetLookupID(97712);
    form->AVoorbereiden()->trigger();
    // The new value is the id of the code, not its text. The 0 stands for the choice "all
    // records", and the last place is null because no old value was asked for.
    EXPECT_EQ(FJobs.constLast(), S("E323:1:95301|2027-10-04|VWOLOOPBAAN|VL_WERKSITUATIE2_FK|97712|0|null"));
    EXPECT_EQ(FDialogs.Texts().constLast(), S("De leerlingrecords werden zonder fouten aangepast."));
    // The job stays prepared after a run, so the next field can be changed for the same
    // institution and date without preparing again.
    EXPECT_EQ(form->AVoorbereiden()->text(), S("&Verwerken"));
    // Both participants of class B have the new value. The ticked class limits the change: the
    // next count shows class A as it was.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = 113002 "
                      "AND VL_WERKSITUATIE2_FK = 97712")).toInt(),
              2);
    // Class A kept its value.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = 113001 "
                      "AND VL_WERKSITUATIE2_FK = 97712")).toInt(),
              1);
    // "&Annuleren" cleans the job and unlocks institution and date.
    form->AAnnuleren()->trigger();
    EXPECT_EQ(form->AVoorbereiden()->text(), S("&Voorbereiden"));
    EXPECT_FALSE(form->LUInstelling()->ReadOnly());
    EXPECT_FALSE(form->CDSKlassen()->Active());
}

TEST_F(VwoklassikaalwijzigenTest, LeegmakenStuurtNullEnSchakeltLegeVeldenUit)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    KiesVeld(form, "VWOLOOPBAAN", "VL_WERKSITUATIE2_FK");
    VinkKlas(form, cKlasA);
    form->RBLeegmaken()->click();
    // Clearing a field that is already empty has no sense, so the choice "empty fields" is
    // switched off, along with the editor for the new value.
    EXPECT_FALSE(form->RBLeeg()->isEnabled());
    EXPECT_FALSE(form->Editor(0)->isEnabled());
    form->AVoorbereiden()->trigger();
    // Clearing is sent as a null value in the fifth place. The job needs no separate sign for it.
    EXPECT_EQ(FJobs.constLast(), S("E323:1:95301|2027-10-04|VWOLOOPBAAN|VL_WERKSITUATIE2_FK|null|0|null"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_WERKSITUATIE2_FK IS NOT NULL "
                      "AND VL_INGMODULEVARIANT_FK = 113001")).toInt(),
              0);
    // A new field puts the choices back.
    KiesVeld(form, "VWOLOOPBAAN", "VL_VRIJVELD1");
    EXPECT_TRUE(form->RBWaarde()->isChecked());
    EXPECT_TRUE(form->RBAlle()->isChecked());
    EXPECT_TRUE(form->RBLeeg()->isEnabled());
    // The editor for the old value opens only when the choice "records with value" is made; going
    // back to "all records" closes it.
    EXPECT_FALSE(form->Editor(1)->isEnabled());
}

TEST_F(VwoklassikaalwijzigenTest, TekstVeldAlleenRecordsMetWaarde)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    // The old value is written straight to the database after preparing. That works because the
    // job looks at the records when it executes, not when it prepares. The two ids are the
    // enrolments of class B.
    Exec(S("UPDATE INUIT SET IU_VRIJVELD1 = 'oud' WHERE IU_ID IN (113005, 113006)"));
    KiesVeld(form, "Inuit", "IU_VRIJVELD1");
    EXPECT_EQ(form->Editor(0)->currentIndex(), TVWOKlassikaalWijzigenForm::pgTekst);
    VinkKlas(form, cKlasB);
    form->ETekst(0)->setText(S("nieuw"));
    // This choice must come before the old value is typed, as it is what enables the second
    // editor.
    form->RBMetWaarde()->click();
    EXPECT_TRUE(form->Editor(1)->isEnabled());
    form->ETekst(1)->setText(S("oud"));
    form->AVoorbereiden()->trigger();
    // The 2 in the sixth place is the choice "records with value" and "oud" is the value they must
    // have. With "all records" the same two places read 0 and null.
    EXPECT_EQ(FJobs.constLast(), S("E323:1:95301|2027-10-04|Inuit|IU_VRIJVELD1|nieuw|2|oud"));
    EXPECT_EQ(Rows(S("SELECT IU_ID FROM INUIT WHERE IU_VRIJVELD1 = 'nieuw' ORDER BY IU_ID")),
              (QStringList{S("113005"), S("113006")}));
}

TEST_F(VwoklassikaalwijzigenTest, GetalVeldEnFinbWordtFinsBijHoofdstructuurBovenTwee)
{
    // A parameter field of type "FINB" in the centre (main structure 311).
    Exec(S("INSERT INTO DATADICTIONARY (DD_ID, DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE) VALUES "
           "(1139901, 'T', 'INUIT', 'IU_TAALINSCHRIJVING_FKP', 'FINB')"));
    NieuweCode("FINS", "F1", "Financiering secundair");
    NieuweCode("FINB", "B1", "Financiering basis");
    // The parameter type has to be known before the form opens, since the form asks the dictionary
    // which fields it can offer and with which codes.
    Datadictionary::SetFieldParamType(S("INUIT"), S("IU_TAALINSCHRIJVING_FKP"), S("FINB"));
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    // The first digit of the main structure decides: 3 is above 2, so a field of type "FINB" gets
    // the codes of "FINS". The code F1 is then offered and B1 is not.
    EXPECT_EQ(form->Hoofdstructuur().left(1), S("3"));
    KiesVeld(form, "Inuit", "IU_TAALINSCHRIJVING_FKP");
    EXPECT_EQ(form->CodeType(), S("FINS"));
    EXPECT_TRUE(Waarden(*form->Codes(), "P_CODE").contains(S("F1")));
    EXPECT_FALSE(Waarden(*form->Codes(), "P_CODE").contains(S("B1")));
    KiesVeld(form, "VWOLOOPBAAN", "VL_URENVRIJSTELLING");
    EXPECT_EQ(form->Editor(0)->currentIndex(), TVWOKlassikaalWijzigenForm::pgGetal);
    // The number editor is set up per field: no decimals for the hours here, two decimals and
    // steps of 0.1 for the result of the entrance test below.
    EXPECT_EQ(form->SEGetal(0)->decimals(), 0);
    EXPECT_EQ(form->SEGetal(0)->value(), 0);
    KiesVeld(form, "VWOLOOPBAAN", "VL_TOELATINGSPROEFRESULTAAT");
    EXPECT_EQ(form->SEGetal(0)->decimals(), 2);
    EXPECT_DOUBLE_EQ(form->SEGetal(0)->singleStep(), 0.1);
    KiesVeld(form, "VWOLOOPBAAN", "VL_EXTRADATUM1");
    EXPECT_EQ(form->Editor(0)->currentIndex(), TVWOKlassikaalWijzigenForm::pgDatum);
}

TEST_F(VwoklassikaalwijzigenTest, ServerWeigertVeldenTabellenEnWaardenDieHetSchermNietBiedt)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    VinkKlas(form, cKlasB);
    // The tick is so far just in the client dataset. The form is passed over below, so the test
    // sends the tick itself; without it the job would have no class to work on.
    form->CDSKlassen()->ApplyUpdates(0);
    const int job = form->JobID();
    // Calls the job with the prepared job id and the given table, field and value, and returns the
    // error text, which is empty when the call succeeds.
    const auto voer = [&](const QVariant& tabel, const QVariant& veld, const QVariant& waarde) {
        return Fout([&] {
            Serverjobs::ExecuteJob(
                *FServer.Connection(), 323, job, QVariantList{cHeuvelland, QDate(2027, 10, 4), tabel, veld, waarde, 0, QVariant()});
        });
    };
    EXPECT_EQ(voer(S("VWOLOOPBAAN"), S("VL_VAN"), QDate(2027, 1, 1)),
              S("Veld \"VL_VAN\" kan niet klassikaal gewijzigd worden"));
    EXPECT_EQ(voer(S("VWOLOOPBAAN"), S("VL_VWOTARIEF_FK"), 1),
              S("Veld \"VL_VWOTARIEF_FK\" kan niet klassikaal gewijzigd worden"));
    EXPECT_EQ(voer(S("Loopbaan"), S("LB_VRIJVELD1"), S("x")), S("Tabel \"Loopbaan\" kan niet klassikaal gewijzigd worden"));
    // The field is allowed here but the value isn't a number. The server checks the value against
    // the type of the field and names both in its message.
    EXPECT_EQ(voer(S("VWOLOOPBAAN"), S("VL_URENVRIJSTELLING"), S("veel")),
              S("Ongeldige waarde \"veel\" voor veld VL_URENVRIJSTELLING"));
    // The field name arrives as plain text, so the server compares the whole text with the fields
    // it knows. A name with more behind it is refused like any unknown field and quoted as it
    // came.
    EXPECT_EQ(voer(S("VWOLOOPBAAN"), S("VL_ID = 1; --"), 1), S("Veld \"VL_ID = 1; --\" kan niet klassikaal gewijzigd worden"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_URENVRIJSTELLING IS NOT NULL")).toInt(), 0);
    // The same call with a valid number succeeds and reaches both careers of class B. This shows
    // that the refusals above came from their parameters and not from the job id or the ticked
    // class.
    EXPECT_TRUE(voer(S("VWOLOOPBAAN"), S("VL_URENVRIJSTELLING"), 12).isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_URENVRIJSTELLING = 12")).toInt(), 2);
}

// --- career lines to status enrolled

class VwoloopbaneninschrijvenTest : public VwoklassikaalTest
{
protected:
    // Hides the helper of the same name in the base fixture, as this screen has other fields: an
    // institution and a school year instead of two classes. BHoofd again fetches on the first
    // click and then reads "&Uitvoeren".
    TVWOLoopbanenInschrijvenForm* Opgehaald()
    {
        auto* form = OpenFromMenu<TVWOLoopbanenInschrijvenForm>();
        if (!form)
            return nullptr;
        form->LUInstelling()->SetLookupID(cHeuvelland);
        form->show();
        // The school year isn't set by the test. The form proposes 2027, the year in which it
        // starts, which fits the work date of October 2027.
        EXPECT_EQ(form->CDSSchooljaren()->Lookup(S("SJ_ID"), form->LUSchooljaar()->GetLookupID(), S("SJ_CODE")).toString(),
                  S("2027"));
        EXPECT_TRUE(form->BHoofd()->isEnabled());
        form->BHoofd()->click();
        EXPECT_EQ(form->BHoofd()->text(), S("&Uitvoeren"));
        return form;
    }

    // In SQL a text joined with null is null as a whole, so COALESCE keeps the line of a career
    // without a date. Such a line ends in a space: "113006 TOEGEWEZEN ". The range covers the two
    // careers class B had and the first two of the seven added ones.
    QStringList Statussen()
    {
        return Rows(S("SELECT VL_ID || ' ' || COALESCE(VWA_CODE, '') || ' ' || COALESCE(VL_INSCHRIJVINGSDATUM, '') "
                      "FROM VWOLOOPBAAN LEFT JOIN VWOPARAMS ON VWA_ID = VL_PLAATSINGSSTATUS_FK "
                      "WHERE VL_ID BETWEEN 113005 AND 113008 ORDER BY VL_ID"));
    }
};

TEST_F(VwoloopbaneninschrijvenTest, OphalenToontDeWachtendeLijnenEnUitvoerenVraagtKlasModuleEnDatum)
{
    VulKlasB();
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Loopbanen inschrijven"));
    TQumoClientDataSet& lijnen = *form->CDSLoopbanen();
    // The two careers that class B had and the seven added by VulKlasB. With class A chosen the
    // list is empty, and with class B it again shows 9.
    EXPECT_EQ(lijnen.RecordCount(), 9);
    EXPECT_EQ(Waarden(*form->CDSKlassen(), "VWK_CODE").mid(0, 3),
              (QStringList{S("SPA-A-MA"), S("SPA-B-WO"), S("SPA-C-DO")}));
    EXPECT_TRUE(form->LUInstelling()->ReadOnly());
    EXPECT_FALSE(form->BHoofd()->isEnabled());
    // A class without module variant shows its lines, but runs nothing.
    form->LUKlas()->SetLookupID(cKlasB);
    // The date is filled in before the module variant, so that the button stays off for one
    // reason: the module variant hasn't been chosen.
    form->DEInschrijving()->SetDate(QDate(2027, 10, 4));
    EXPECT_EQ(lijnen.RecordCount(), 9);
    EXPECT_FALSE(form->BHoofd()->isEnabled());
    form->LUKlas()->SetLookupID(cKlasA);
    EXPECT_EQ(lijnen.RecordCount(), 0);
    form->LUKlas()->SetLookupID(cKlasB);
    form->LUModuleVariant()->SetLookupID(113002);
    EXPECT_EQ(lijnen.RecordCount(), 9);
    EXPECT_TRUE(form->BHoofd()->isEnabled());
    // A date after the module variant's end (14/06/2028).
    form->DEInschrijving()->SetDate(QDate(2028, 6, 15));
    EXPECT_FALSE(form->BHoofd()->isEnabled());
    // The last day of the module variant still counts: 14 June is accepted where 15 June was not.
    form->DEInschrijving()->SetDate(QDate(2028, 6, 14));
    EXPECT_TRUE(form->BHoofd()->isEnabled());
    // Emptying brings the screen back to its first state: no lines, the institution free again,
    // and the class locked until lines are fetched.
    form->BLeegmaken()->click();
    EXPECT_FALSE(lijnen.Active());
    EXPECT_EQ(form->BHoofd()->text(), S("&Ophalen"));
    EXPECT_FALSE(form->LUInstelling()->ReadOnly());
    EXPECT_TRUE(form->LUKlas()->ReadOnly());
}

TEST_F(VwoloopbaneninschrijvenTest, AangevinkteLijnenIngeschrevenEnEenGeweigerdeStoptDeAnderenNiet)
{
    VulKlasB();
    auto* form = Opgehaald();
    ASSERT_NE(form, nullptr);
    form->LUKlas()->SetLookupID(cKlasB);
    form->LUModuleVariant()->SetLookupID(113002);
    form->DEInschrijving()->SetDate(QDate(2027, 10, 2));
    form->BAlles()->click();
    TQumoClientDataSet& lijnen = *form->CDSLoopbanen();
    // All 9 lines were ticked by the button; this one is unticked by hand, so 8 go to the server.
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 113006));
    lijnen.Edit();
    lijnen.FieldByName(S("VL_SELECTED"))->SetAsString(S("-"));
    lijnen.Post();
    // Meanwhile the enrolment of one line went to the first demo centre:
    // the server refuses that line.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_INSTELLING_FK = 7701 WHERE VWI_ID = 113007"));
    form->BHoofd()->click();
    // One message sums up the run. The refused line doesn't produce a message of its own, and the
    // others aren't rolled back.
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().constFirst().startsWith(S("1 loopba(a)n(en) werden niet aangepast"))) << FDialogs.Texts().constFirst().toStdString();
    EXPECT_EQ(Statussen(), (QStringList{S("113005 INGESCHREVEN 2027-10-02"), S("113006 TOEGEWEZEN "),
                                        S("113007 TOEGEWEZEN "), S("113008 INGESCHREVEN 2027-10-02")}));
    // Of the 9 lines one was unticked and one refused: 9 - 1 - 1 = 7.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INSCHRIJVINGSDATUM = '2027-10-02'")).toInt(), 7);
    // The lines are closed after a run, also when one was refused, so the screen doesn't go on
    // showing statuses from before the run.
    EXPECT_FALSE(lijnen.Active());
}

// --- exemptions of a participant

constexpr int cRuben = 97416;
constexpr int cRubenNu = 113004;   // his school enrolment of this year
constexpr int cAnderVerblijf = 113001; // his exemption of an earlier year
constexpr int cSpaans = 113002;    // his exemption here
constexpr int cCio = 113001;       // the organised Spanish training of 2027-2028
// Here too one number has several meanings: 113001 is an exemption, an organised training and an
// exemption ground, each in its own column.
constexpr int cEvc = 113001;       // exemption ground "EVC"

class VwovrijstellingenTest : public VwoklassikaalTest
{
protected:
    // Follows the user's path: the participants' list from the menu, the centre in its master
    // list, the participant's row, then the link. The centre must be located first, as the
    // participants shown depend on it.
    TVWOVrijstellingenForm* Open()
    {
        auto* lijst = OpenFromMenu<TBrowseVWOInstellingCursistenForm>();
        if (!lijst)
            return nullptr;
        if (auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm())) {
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cHeuvelland));
        }
        // His school enrolment of this year (the list shows the earlier one too).
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IU_ID"), cRubenNu));
        auto* form = OpenLink<TVWOVrijstellingenForm>(lijst, "Vrijstellingen");
        if (form) {
            EXPECT_TRUE(form->CDSVrijstellingen()->Active());
        }
        return form;
    }

    // A new exemption of Spanish with the given flags and date.
    void Nieuw(TVWOVrijstellingenForm* form, int flags, const QDate& datum)
    {
        // Leaves the new row in insert state and doesn't post it, so that each test can watch the
        // post succeed or fail. With flags 2 the Davinci checks apply; with flags 0 they don't.
        TQumoClientDataSet& ds = *form->CDSVrijstellingen();
        ds.Append();
        ds.FieldByName(S("VVS_VWOMODULEVARIANT_FK"))->SetValue(97401);
        ds.FieldByName(S("VVS_DATUM"))->SetAsDate(datum);
        ds.FieldByName(S("VVS_VRIJSTELLINGSGROND_FKP"))->SetValue(cEvc);
        ds.FieldByName(S("VVS_VWOINGOPLEIDINGSVARIANT_FK"))->SetValue(cCio);
        ds.FieldByName(S("VVS_FLAGS"))->SetValue(flags);
    }

    QString Afdruk(TVWOVrijstellingenForm* form, const char* rapport)
    {
        // The counter gives each print its own file. A print that writes nothing then yields an
        // empty text and not the content of the one before.
        const QString pdf = FDir.filePath(S("afdruk%1.pdf").arg(++FAfdrukken));
        // The parameters of the latest print replace the earlier ones, so check FParams before
        // printing again.
        FParams = PrintParams(form, S(rapport), pdf);
        return QFile::exists(pdf) ? Pdftext::Text(pdf) : QString();
    }

    QTemporaryDir FDir;
    int FAfdrukken = 0;
    QStringList FParams;
};

TEST_F(VwovrijstellingenTest, TabToontBeideInschrijvingenMaarAlleenDeEigeneIsTeWijzigen)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO: Vrijstellingen"));
    TQumoClientDataSet& ds = *form->CDSVrijstellingen();
    // The tab shows the exemptions of both school enrolments of the participant. Which of them may
    // be changed depends on the enrolment the form was opened for.
    EXPECT_EQ(Waarden(ds, "VVS_ID"), (QStringList{S("113001"), S("113002")}));
    EXPECT_EQ(Waarden(ds, "VVS_DAVINCI"), (QStringList{S("-"), S("+")}));
    EXPECT_EQ(form->LabelVrijVeld(1)->text(), S("Nummer attest"));
    EXPECT_EQ(form->LabelVrijVeld(2)->text(), S("Opmerking"));
    EXPECT_EQ(form->LabelVrijParam(1)->text(), S("Bron"));
    // The national number of the list (its 11 digits).
    EXPECT_EQ(form->Insz(), S("91010513185"));
    ASSERT_TRUE(ds.Locate(S("VVS_ID"), cAnderVerblijf));
    EXPECT_FALSE(form->BModule()->isEnabled());
    EXPECT_FALSE(form->EDReden()->isEnabled());
    EXPECT_FALSE(form->CBDossier()->isEnabled());
    EXPECT_FALSE(form->LUOpleidingsVariant()->isEnabled());
    EXPECT_FALSE(form->ActDavinciCommunicatie()->isEnabled());
    // Besides the disabled controls, the form's own way into editing says no as well, so a row of
    // the other enrolment can't be opened by another route.
    EXPECT_FALSE(form->EditRecord());
    EXPECT_EQ(Value(S("SELECT VVS_REDEN FROM VWOVRIJSTELLING WHERE VVS_ID = 113001")).toString(),
              S("Attest NT2 richtgraad 1"));
    // Moving to a row of the current enrolment switches the controls on again; they follow the
    // current row and aren't set once on opening.
    ASSERT_TRUE(ds.Locate(S("VVS_ID"), cSpaans));
    EXPECT_TRUE(form->BModule()->isEnabled());
    EXPECT_TRUE(form->ActDavinciCommunicatie()->isEnabled());
}

TEST_F(VwovrijstellingenTest, DavinciCommunicatieToontDeCallsVanDeVrijstelling)
{
    // The dialog finds calls in two steps: this row ties an id to exemption 113002, and the call
    // inserted next refers to that id.
    Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_TYPE, ID_SCHOOL_FK, ID_DATA_FK) VALUES (1139001, 1040, 95301, 113002)"));
    Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_DISCIMUSID_FK, WC_SCHOOL_FK) VALUES "
           "(1139001, 1040, 1139001, 95301)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVrijstellingen()->Locate(S("VVS_ID"), cSpaans));
    ASSERT_TRUE(form->ActDavinciCommunicatie()->isEnabled());
    QString kop;
    // The start value can't be a count. Were the dialog not to open, the check at the end would
    // show -1 and not a misleading 0.
    int calls = -1;
    // The handler has to be in place before the action is triggered, because a modal dialog holds
    // up the code that opens it until it closes. Setting the modal result is what ends it.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& dialog) {
        kop = dialog.Header();
        calls = dialog.CDSCalls()->RecordCount();
        dialog.SetModalResult(mrCancel);
    });
    form->ActDavinciCommunicatie()->trigger();
    EXPECT_EQ(kop, S("Davinci communicatie voor vrijstelling Spaans richtgraad 1 deel 1 "));
    EXPECT_EQ(calls, 1);
}

TEST_F(VwovrijstellingenTest, ServerWeigertVrijstellingVanAndereInschrijving)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The client's rule bypassed: the server keeps the other enrolment's row.
    TQumoClientDataSet& ds = *form->CDSVrijstellingen();
    // This handler is what keeps the row closed in the form. With it gone the edit reaches the
    // server, whose own refusal then shows at the post.
    ds.BeforeEdit = nullptr;
    ASSERT_TRUE(ds.Locate(S("VVS_ID"), cAnderVerblijf));
    ds.Edit();
    ds.FieldByName(S("VVS_REDEN"))->SetAsString(S("gewijzigd"));
    EXPECT_FALSE(Fout([&] { ds.Post(); }).isEmpty());
    EXPECT_EQ(Value(S("SELECT VVS_REDEN FROM VWOVRIJSTELLING WHERE VVS_ID = 113001")).toString(),
              S("Attest NT2 richtgraad 1"));
}

TEST_F(VwovrijstellingenTest, ServerToetstDeRechtenVanDeInstellingVanDeInschrijving)
{
    // Users are kept to the participants of their own institutions; this one
    // has the screen's rights but no institution.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("onthaal"), {{S("TVWOVrijstellingenForm"), 15}});
    const auto verbinding = FServer.Login(S("onthaal"));
    // The dataset is opened on the provider with this user's own connection and without the form,
    // so what is tested is the server's check and not the screen's. The two parameters must be set
    // before opening.
    TQumoClientDataSet vrijstellingen(S("DSPVWOVrijstellingen"), verbinding);
    vrijstellingen.ParamByName(S("LL_ID"))->SetValue(cRuben);
    vrijstellingen.ParamByName(S("IU_ID"))->SetValue(cRubenNu);
    vrijstellingen.Open();
    ASSERT_TRUE(vrijstellingen.Locate(S("VVS_ID"), cSpaans));
    vrijstellingen.Edit();
    vrijstellingen.FieldByName(S("VVS_REDEN"))->SetAsString(S("gewijzigd"));
    // The user may open and read the row, and the refusal comes when the change is posted.
    EXPECT_TRUE(Fout([&] { vrijstellingen.Post(); }).contains(S("hoort niet bij een instelling")));
    vrijstellingen.Cancel();
    EXPECT_EQ(Value(S("SELECT VVS_REDEN FROM VWOVRIJSTELLING WHERE VVS_ID = 113002")).toString(),
              S("Spaans gevolgd in Sevilla"));
}

TEST_F(VwovrijstellingenTest, DavinciVrijstellingMorgenGeweigerdZonderVlagBewaard)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSVrijstellingen();
    // The date is taken from the real clock and not from the work date of the fixture, because the
    // check on a future date uses today. A fixed date would pass or fail depending on the day of
    // the run.
    Nieuw(form, 2, QDate::currentDate().addDays(1));
    EXPECT_EQ(Fout([&] { ds.Post(); }), S("De toekenningsdatum mag niet in de toekomst liggen."));
    // A refused post leaves the row in insert state with its values, so the same row can be
    // corrected and posted again. With the flag off, tomorrow's date is accepted.
    EXPECT_EQ(ds.State(), dsInsert);
    ds.FieldByName(S("VVS_FLAGS"))->SetValue(0);
    EXPECT_EQ(Fout([&] { ds.Post(); }), QString());
    EXPECT_EQ(Value(S("SELECT VVS_INUIT_FK || ' ' || VVS_FLAGS FROM VWOVRIJSTELLING WHERE VVS_VWOMODULEVARIANT_FK = 97401 "
                      "AND VVS_INUIT_FK = 113004")).toString(),
              S("113004 0"));
}

TEST_F(VwovrijstellingenTest, DavinciControlesOpVolledigheidEnPeriode)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSVrijstellingen();
    // The organised training variant ran until five days ago; the date lies
    // before its start.
    const QDate vandaag = QDate::currentDate();
    Exec(S("UPDATE VWOINGOPLEIDINGSVARIANT SET CIO_VAN = '%1', CIO_TOT = '%2' WHERE CIO_ID = 113001")
             .arg(vandaag.addDays(-10).toString(Qt::ISODate), vandaag.addDays(-5).toString(Qt::ISODate)));
    // The form read the organised trainings when it opened. Without this refresh it would check
    // against the period from before the update.
    form->CDSOpleidingsVarianten()->Refresh();
    // The training ran from 10 to 5 days ago and the exemption dates from 20 days ago. That lies
    // before the start, yet not in the future, so the other date check can't answer first.
    Nieuw(form, 2, vandaag.addDays(-20));
    EXPECT_EQ(Fout([&] { ds.Post(); }), S("De toekenningsdatum moet tussen Aanvangsdatum en Einddatum van de "
                                          "Ingerichte Opleidingsvariant liggen."));
    // With the training emptied there is no period left to compare with, and the message about
    // incomplete data comes instead.
    ds.FieldByName(S("VVS_VWOINGOPLEIDINGSVARIANT_FK"))->Clear();
    EXPECT_EQ(Fout([&] { ds.Post(); }), S("Zowel opleidingsvariant, module, datum en vrijstellingsgrond dienen "
                                          "ingevuld te zijn om een vrijstelling aan davinci te melden"));
    ds.Cancel();
}

TEST_F(VwovrijstellingenTest, DrieModuleVariantenGevenDrieVrijstellingenEenDubbeleGemeld)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& ds = *form->CDSVrijstellingen();
    ds.Append();
    // The first function opens the dialog and the second works in it while it is open. Date,
    // ground and reason are filled in once there and go to each exemption made from the ticked
    // rows.
    MetDialoog<TVWOSelectModuleVariantForm>([&] { form->BModule()->click(); }, [](TVWOSelectModuleVariantForm& d) {
        TQumoClientDataSet* lijst = d.Getoond();
        // Spanish (a duplicate of his exemption here) and two more.
        int rij = 0;
        // SetChecked wants the position of a row, not its id, so the counter must go up together
        // with the dataset, also for rows that aren't ticked.
        for (lijst->First(); !lijst->Eof(); lijst->Next(), ++rij) {
            const int vmv = lijst->FieldByName(S("VMV_ID"))->AsInteger();
            if (vmv == 97402 || vmv == 97401 || vmv == 97801)
                d.SetChecked(rij, true);
        }
        d.Datum()->SetDate(QDate(2027, 10, 1));
        d.Type()->SetLookupID(cEvc);
        d.Reden()->setText(S("Attest elders"));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // The duplicate gives this one message and doesn't stop the rest: the other two module
    // variants are still saved.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Fout bij het bewaren van een vrijstelling uit de lijst\r\nVermoedelijk "
                                              "bestaat deze al voor de gekozen modulevariant.")});
    // The one he had plus two new ones makes 3. The next count, on the new date and reason, gives
    // 2, so the existing exemption kept its own data.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVRIJSTELLING WHERE VVS_INUIT_FK = 113004")).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVRIJSTELLING WHERE VVS_INUIT_FK = 113004 AND VVS_DATUM = '2027-10-01' "
                      "AND VVS_REDEN = 'Attest elders' AND VVS_VRIJSTELLINGSGROND_FKP = 113001")).toInt(),
              2);
    EXPECT_EQ(Rows(S("SELECT VVS_VWOMODULEVARIANT_FK FROM VWOVRIJSTELLING WHERE VVS_INUIT_FK = 113004 "
                     "ORDER BY VVS_VWOMODULEVARIANT_FK")),
              (QStringList{S("97401"), S("97402"), S("97801")}));
}

TEST_F(VwovrijstellingenTest, LijstEnBriefMetOndertekenaarEnZonder)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QString lijst = Afdruk(form, "Lijst VWO Vrijstellingen");
    EXPECT_TRUE(lijst.contains(S("Spaans gevolgd in Sevilla"))) << lijst.toStdString();
    EXPECT_TRUE(lijst.contains(S("Attest NT2 richtgraad 1"))) << lijst.toStdString();
    EXPECT_TRUE(FParams.contains(S("LL_ID=97416")));
    EXPECT_TRUE(FParams.contains(S("IS_ID=95301")));
    const QString brief = Afdruk(form, "Brief \"Verklaring Vrijstelling\"");
    EXPECT_TRUE(brief.contains(S("Ruben Proost"))) << brief.toStdString();
    // The signer is looked up at the institution and passed to the letter as a parameter.
    EXPECT_TRUE(FParams.contains(S("IC_ID=97301"))) << FParams.join(u' ').toStdString();
    // With the signers of the centre gone the letter can't be signed, so printing stops with a
    // message instead of giving a letter without a name.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 95301"));
    EXPECT_EQ(Fout([&] { Afdruk(form, "Brief \"Verklaring Vrijstelling\""); }),
              S("Er is geen ondertekenaar. Het afdrukken is geannuleerd"));
}

TEST(Vwoklashulpregels, InszEnLabels)
{
    EXPECT_EQ(Vwoklashulpregels::Insz(S("86061711955"), S("86461711955")), S("86061711955"));
    // The first number is used only as 11 bare digits. Written with dots and dashes it is passed
    // over and the second one is taken. If neither will do, as with 7 digits and an empty text
    // below, the result is empty.
    EXPECT_EQ(Vwoklashulpregels::Insz(S("86.06.17-119.55"), S("86461711955")), S("86461711955"));
    EXPECT_EQ(Vwoklashulpregels::Insz(S("8606171"), S("")), QString());
    // Spaces around the name are ignored. "VELD" and "PARM" tell the two kinds of label apart, and
    // the digit behind them is the number of the label.
    EXPECT_TRUE(Vwoklashulpregels::LabelVan(S(" VELD2 ")).Veld);
    EXPECT_EQ(Vwoklashulpregels::LabelVan(S("PARM5")).Nummer, 5);
    try {
        Vwoklashulpregels::LabelVan(S("XYZ1"));
        // Reached only when the call above didn't throw; without it, an unknown label that was
        // accepted would go unnoticed.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Ongekende label parameter \"XYZ1\" gekregen."));
    }
    // The arguments are the number to place, the maximum and the number already there. One more
    // beside 9 fits exactly in 10, so no question text is made.
    EXPECT_EQ(Vwoklashulpregels::TePlaatsenTekst(1, 10, 9), QString());
    // A maximum of 0 means that no limit is set, and not that the class is full.
    EXPECT_EQ(Vwoklashulpregels::TePlaatsenTekst(5, 0, 9), QString());
    const auto [van, tot] = Vwoklashulpregels::InschrijvingsPeriode(2027);
    EXPECT_EQ(van, QDate(2027, 9, 1));
    EXPECT_EQ(tot, QDate(2028, 6, 30));
}

TEST(Vwoklassikaalvelden, TabellenVeldenEnParametertypes)
{
    // Table names are found whatever their case and come back in the spelling of the list. An
    // unknown table gives an empty text, which serves as the sign of refusal.
    EXPECT_EQ(Vwoklassikaalvelden::TabelNaam(S("ospinschrijving")), S("OSPInschrijving"));
    EXPECT_EQ(Vwoklassikaalvelden::TabelNaam(S("Loopbaan")), QString());
    EXPECT_EQ(Vwoklassikaalvelden::VeldPrefix(S("VWOLOOPBAAN")), S("VL_"));
    // One row per rule. The two rows for VL_VERLOFTYPE_FKP differ only in the parameter type:
    // without one there are no codes to choose from, so the field isn't offered.
    const struct
    {
        const char* Tabel;
        const char* Veld;
        const char* ParamType;
        bool Aangeboden;
    } gevallen[] = {
        {"VWOLOOPBAAN", "VL_WERKSITUATIE1_FK", "", true},   // a code type
        {"VWOLOOPBAAN", "VL_VWOTARIEF_FK", "", false},      // no look-up, no code type
        {"VWOLOOPBAAN", "VL_VERLOFTYPE_FKP", "", false},    // no parameter type
        {"VWOLOOPBAAN", "VL_VERLOFTYPE_FKP", "VLTY", true},
        {"VWOLOOPBAAN", "VL_PLAATSINGSSTATUS_FK", "", false}, // never offered
        {"VWOLOOPBAAN", "LL_EMAIL", "", false},             // another table's field
        {"leerling", "LL_MOEDERNATIONALITEIT_FK", "", true},
        {"leerling", "LL_SOUNDEXNAAM", "", false},
        {"Inuit", "IU_CARRIERE", "", false},
        {"OSPInschrijving", "OI_VRIJVELD1", "", true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Vwoklassikaalvelden::VeldAangeboden(S(g.Tabel), S(g.Veld), S(g.ParamType)), g.Aangeboden) << g.Veld;
    // Only "FINB" together with a main structure above 2 is changed: 311 gives "FINS", 211 leaves
    // it, and another type such as "MOET" stays as it is under 311 too.
    EXPECT_EQ(Vwoklassikaalvelden::ParmType(S("FINB"), S("311")), S("FINS"));
    EXPECT_EQ(Vwoklassikaalvelden::ParmType(S("FINB"), S("211")), S("FINB"));
    EXPECT_EQ(Vwoklassikaalvelden::ParmType(S("MOET"), S("311")), S("MOET"));
}

} // namespace
