// A pupil's arts-school enrolments opened from the list of enrolled pupils
// on the demo school: the defaults of a new enrolment, the date checks,
// the register number taken over and locked, the arts-school fields written
// beside the enrolment, the other-academy dialog with job 469 in both
// modes, and the delete that takes the arts-school part with it.

#include "Dkofixture.h"
#include "artscourses/Dkoinschrijfgeldjobs.h"
#include "artscourses/Dkoinuitjobs.h"
#include "Dlgdkoandereacademie.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoinuit.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkovakkenandrescholen.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the arts-school enrolment screens against the embedded demo server and checks what they
// show and what they store. Three plain tests call static rule functions with tables of cases;
// most others reach a screen through DkoinuitTest, which seeds the database, opens the list of
// enrolled pupils and follows a link from it. A test then types into controls, triggers actions by
// name, and compares the form's dataset, the last dialog text and direct SQL counts. A refused
// save shows up as a message with the row still in insert or edit state, so many tests correct
// that row and save it again. The numeric ids refer to rows of the demo data and its fixtures, so
// they must change together with those.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
// Serves as IU_ID of the enrolment and also as DIU_ID of its arts-school part: the demo gives both
// rows the same number, so queries on either table can use it.
constexpr int cEllaInschrijving = 14001;
constexpr int cWarre = 14;
constexpr int cWarreInschrijving = 14002;
// Another arts academy of the demo, no institution of this database.
constexpr int cAndereAcademie = 17490;
constexpr int cMuziek = 7703;
// Equal to cKunstacademie by coincidence of numbering: this one is compared with DKT_SOURCE_FK, a
// domain, the other with school and institution ids.
constexpr int cDans = 7702;
constexpr int cNVT = 17431;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkoinuit, TheLeavingDateFollowsTheEnrolmentDateInTheSameSchoolYear)
{
    // One case: the two dates and the message expected, where an empty text means the dates are
    // accepted.
    struct TGeval
    {
        QDate In, Uit;
        const char* Fout;
    };
    // A school year starts on 1 September, so 30 June 2020 still belongs to the year of 1
    // September 2019 and 1 September 2020 does not. Leaving on the day of enrolment is accepted;
    // one day earlier is refused.
    const TGeval gevallen[] = {
        {QDate(2019, 9, 1), QDate(2020, 6, 30), ""},
        {QDate(2019, 9, 1), QDate(2019, 9, 1), ""},
        {QDate(2019, 9, 1), QDate(2020, 9, 1),
         "Datum uitschrijving en Datum inschrijving moeten in hetzelfde schooljaar liggen."},
        {QDate(2019, 9, 2), QDate(2019, 9, 1), "Datum uitschrijving moet na datum inschrijving liggen."},
    };
    for (const TGeval& geval : gevallen) {
        // Starts empty for each case and is filled when ControleerDatums throws, so one comparison
        // serves accepted and refused dates alike. An exception of another type is not caught and
        // fails the test.
        QString fout;
        try {
            TDKOInuitForm::ControleerDatums(geval.In, geval.Uit);
        } catch (const EQumoError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, S(geval.Fout)) << geval.Uit.toString(Qt::ISODate).toStdString();
    }
}

TEST(Dkoinschrijfgeldjobs, TheProposedFeeFollowsAgeReductionAndDomain)
{
    // Every rate gets an amount that differs from the others in its own group, so a wrong choice
    // between youth and adult, full and reduced, or one domain and another changes the result.
    Dkoinschrijfgeldjobs::TTarief t;
    t.JeugdVolledig = Currency(104);
    t.JeugdReductie = Currency(70);
    t.JeugdExtra = Currency(20);
    t.JeugdExtraReductie = Currency(10);
    t.VolwassenVolledig = Currency(330);
    t.VolwassenReductie = Currency(220);
    t.VolwassenExtra = Currency(40);
    t.VolwassenExtraReductie = Currency(20);
    t.ExtraMuziek = Currency(15);
    t.ExtraDans = Currency(10);
    t.ExtraWoord = Currency(5);
    // Local ids for the attests. Bereken is told which ids mean nvt and niets; soc is not passed
    // as such, so any other positive id stands for a reduction here.
    constexpr int nvt = 1, niets = 2, soc = 3;
    const QDate ingeschreven(2026, 9, 1);
    struct TGeval
    {
        QDate Geboren;
        int Attest;
        const char* Domein;
        int Officieel, Extra, DMW;
    };
    // On 1 September 2026 the pupils are 12 and 26. An attest of -1 is charged in full, like nvt.
    // With soc the youth fee drops from 104 to 70 and the extra from 20 to 10, but the domain
    // surcharge is not reduced: domain 4 still gives 5 and domain 3 still gives 15. Domain 1 has
    // no surcharge.
    const TGeval gevallen[] = {
        {QDate(2014, 5, 1), nvt, "3", 104, 20, 15},
        {QDate(2014, 5, 1), -1, "2", 104, 20, 10},
        {QDate(2014, 5, 1), soc, "4", 70, 10, 5},
        {QDate(2014, 5, 1), niets, "1", 0, 0, 0},
        {QDate(2000, 5, 1), nvt, "1", 330, 40, 0},
        {QDate(2000, 5, 1), soc, "3", 220, 20, 15},
    };
    for (const TGeval& g : gevallen) {
        // The age is taken against the enrolment date that is passed in, so the outcome does not
        // shift with the day on which the test runs.
        const auto v = Dkoinschrijfgeldjobs::Bereken(t, g.Geboren, ingeschreven, g.Attest, nvt, niets, S(g.Domein));
        EXPECT_EQ(v.Officieel, Currency(g.Officieel)) << g.Attest << g.Domein;
        EXPECT_EQ(v.Extra, Currency(g.Extra)) << g.Attest << g.Domein;
        EXPECT_EQ(v.ExtraDMW, Currency(g.DMW)) << g.Attest << g.Domein;
    }
}

TEST(Dkovakkenandrescholen, TheEndFollowsTheStartInTheSameSchoolYear)
{
    struct TGeval
    {
        QDate Van, Tot;
        const char* Fout;
    };
    // 14 October 2019 lies in the same school year as the start, so that case can fail on the
    // order alone; 1 September 2020 comes after the start and fails on the school year alone.
    const TGeval gevallen[] = {
        {QDate(2019, 10, 15), QDate(2020, 6, 30), ""},
        {QDate(2019, 10, 15), QDate(2019, 10, 14), "<Tot> moet na <Van> liggen."},
        {QDate(2019, 10, 15), QDate(2020, 9, 1), "<Van> en <Tot> moeten in hetzelfde schooljaar liggen."},
    };
    for (const TGeval& geval : gevallen) {
        QString fout;
        try {
            TDKOVakkenInAndereScholenForm::ControleerDatums(geval.Van, geval.Tot);
        } catch (const EQumoError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, S(geval.Fout)) << geval.Tot.toString(Qt::ISODate).toStdString();
    }
    // Kort cuts a text to at most 120 characters: 130 go in, 120 come out.
    EXPECT_EQ(TDKOVakkenInAndereScholenForm::Kort(QString(130, QLatin1Char('x'))).size(), 120);
}

// --- the screen --------------------------------------------------------------------------

class DkoinuitTest : public TModuleTest
{
protected:
    DkoinuitTest() : TModuleTest("DkoinuitTest") {}

    // The fixture and both sets of server jobs are in place before the module is loaded, so a test
    // may open a screen straight away. Rows that a test adds later need a refresh if its screen is
    // already open.
    void SetUp() override
    {
        TModuleTest::SetUp();
        // The accessor hands out a reference, so this assignment changes the preference itself.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // Ella's two earlier years in the other academy.
        ASSERT_TRUE(Dkofixture::Laad("dkoverleden.sql", [this](const QString& sql) { Exec(sql); }));
        Dkoinschrijfgeldjobs::RegisterDkoinschrijfgeldJobs(FServer.Server());
        Dkoinuitjobs::RegisterDkoinuitJobs(FServer.Server());
        LoadModule("artscourses");
    }

    // Deletes the forms that a test left open before the base class takes down its own part, so
    // that no form outlives it.
    void TearDown() override
    {
        // Copied first, because deleting forms may change the manager's list during the loop.
        // QPointer turns null when deleting one form takes another with it, and deleting a null
        // pointer does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The enrolments of the pupil, through the link of the list of enrolled
    // pupils of this school year.
    // Ella's on her enrolment in the arts school of the list.
    TDKOInuitForm* Open(int leerling = cElla)
    {
        // A failed link was already reported by OpenLink; null is passed on and the callers stop
        // on it. Ella has earlier enrolments from the fixture, so the cursor is put on the one
        // that the tests work with. For another pupil the caller must locate the row himself.
        auto* form = OpenLink<TDKOInuitForm>("Inschrijvingen", leerling);
        if (form && leerling == cElla)
            EXPECT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), cEllaInschrijving));
        return form;
    }

    // Follows the path a user takes: the list from the menu, the arts school in its master
    // browser, the option for this year, the pupil, then the link. Returns null when a form is
    // missing or is not a T. Because it returns a value it can't use the ASSERT macros, which need
    // a void function, hence EXPECT followed by an explicit return.
    template <class T>
    T* OpenLink(const char* link, int leerling = cElla)
    {
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        // The school comes before the year and the pupil: the list hangs under this browser, so a
        // pupil located earlier could be lost when the school changes.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        auto* form = dynamic_cast<T*>(lijst->OpenFormLink(S(link)));
        // When the link yields no form, the texts of the dialogs shown so far usually hold the
        // reason, so they go into the failure message.
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        return form;
    }

    static QString Veld(TDKOInuitForm* form, const char* veld) { return Veld(*form->CDSDKOInuits(), veld); }
    // Gives a field as text for comparison. A date becomes ISO text such as 2026-09-01; other
    // values use the variant's own conversion, where a null value becomes an empty text.
    static QString Veld(TDataSet& rijen, const char* veld)
    {
        const QVariant v = rijen.FieldByName(S(veld))->Value();
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    }

    // Finds a child widget by object name and type T; both must match. A miss is reported but the
    // null pointer is still returned, so a renamed control fails here first.
    template <class T>
    static T* Control(QWidget* form, const char* naam)
    {
        auto* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // Posts through the screen's action; the dialog of the other academy,
    // when it shows, is handed to `dialoog`.
    bool Bewaren(TDKOInuitForm* form, const std::function<void(TDKOAndereAcademieDialog&)>& dialoog = {})
    {
        // The result tells whether the dialog was shown, not whether the save succeeded: a refused
        // save without a dialog also gives false. Tests therefore check the message, the dataset
        // state or the database besides.
        const bool getoond = Modaldialogs::WithModal<TDKOAndereAcademieDialog>(
            [form] { Trigger(form, "ABewaren"); },
            [dialoog](TDKOAndereAcademieDialog& d) {
                // Without a handler the dialog is rejected, so one that shows unexpectedly is
                // closed instead of holding up the test.
                if (dialoog)
                    dialoog(d);
                else
                    d.reject();
            });
        // Lets events that the save has queued run before the caller looks at the screen.
        QApplication::processEvents();
        return getoond;
    }

    // Counts the official fee rows, those of type 0, for one arts-school part and one domain. It
    // tells whether the fee is there, not its amount.
    int Officieel(int diu, int domein)
    {
        return Value(S("SELECT COUNT(*) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = %1 AND DKT_SOURCE_FK = %2 "
                       "AND DKT_TYPE = 0")
                         .arg(diu)
                         .arg(domein))
            .toInt();
    }
};

TEST_F(DkoinuitTest, ANewEnrolmentTakesTheWorkYearAndTheDatesAreChecked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerling Inschrijvingen"));
    EXPECT_EQ(form->TabCaption(), S("Inschrijvingen"));
    EXPECT_EQ(Veld(form, "IU_ID"), QString::number(cEllaInschrijving));
    // An enrolment at an own school keeps its school.
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->LUSchool()->isEnabled());

    Trigger(form, "ANieuw");
    // These are fixed values, so the screen must not take them from the clock of the machine: 17
    // December 2026 falls in school year 2026, which gives the range from 1 September 2026 to 31
    // August 2027.
    EXPECT_EQ(form->CDSDKOInuits()->FieldByName(S("IU_DATUMAANMELDING"))->Value().toDateTime(),
              QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    EXPECT_EQ(Veld(form, "IU_DATUMINSCHRIJVING"), S("2026-09-01"));
    EXPECT_EQ(Veld(form, "IU_DATUMUITSCHRIJVING"), S("2027-08-31"));
    EXPECT_EQ(Veld(form, "IU_FLAGS"), S("0"));
    EXPECT_EQ(Veld(form, "IU_LEERLING_FK"), QString::number(cElla));
    EXPECT_TRUE(form->LUInstelling()->isEnabled());
    EXPECT_TRUE(form->LUSchool()->isEnabled());

    // 1 September 2019 to 1 September 2020 spans two school years.
    form->LUSchool()->SetLookupID(cAndereAcademie);
    Typing::Type(Control<QLineEdit>(form, "EDDatumInschrijving"), S("01/09/2019"));
    Typing::Type(Control<QLineEdit>(form, "EDDatumUitschrijving"), S("01/09/2020"));
    // Counts stored rows, so the new row that is still open on the screen is not in it. Both
    // refused saves must leave this number as it is.
    const int voor = Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt();
    Bewaren(form);
    EXPECT_EQ(FDialogs.Last().Text, S("Datum uitschrijving en Datum inschrijving moeten in hetzelfde schooljaar liggen."));
    // The refused row stays in insert state, which is why the test can correct one date and save
    // again without starting a new enrolment.
    EXPECT_EQ(form->CDSDKOInuits()->State(), dsInsert);
    // 31 August 2019 breaks both rules: it lies before the enrolment date and also in school year
    // 2018. The message about the order is expected, so that check must come before the one on the
    // school year.
    Typing::Type(Control<QLineEdit>(form, "EDDatumUitschrijving"), S("31/08/2019"));
    Bewaren(form);
    EXPECT_EQ(FDialogs.Last().Text, S("Datum uitschrijving moet na datum inschrijving liggen."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt(), voor);

    // In order, the enrolment and its arts-school part are stored; a school
    // that is no institution may still be changed.
    Typing::Type(Control<QLineEdit>(form, "EDDatumUitschrijving"), S("30/06/2020"));
    Typing::Type(Control<QLineEdit>(form, "EDInfo"), S("Vorige academie"));
    // No dialog, although the school is another academy: that dialog goes with a change of the
    // academy where the fee was paid, and this enrolment leaves that field alone.
    EXPECT_FALSE(Bewaren(form));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt(), voor + 1);
    // The join finds the text only when the arts-school row points at the new enrolment, so it
    // proves the link between the two as well as the text.
    EXPECT_EQ(Value(S("SELECT DIU_INFO FROM DKOINUIT JOIN INUIT ON IU_ID = DIU_INUIT_FK "
                      "WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = %1")
                        .arg(cAndereAcademie))
                  .toString(),
              S("Vorige academie"));
    EXPECT_EQ(Veld(form, "SC_NAAM"), S("Academie Noorderkempen"));
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_TRUE(form->LUSchool()->isEnabled());
    // Only schools that are no institution are offered then.
    EXPECT_FALSE(form->CDSScholen()->Locate(S("SC_ID"), cKunstacademie));
    EXPECT_TRUE(form->CDSScholen()->Locate(S("SC_ID"), cAndereAcademie));
}

TEST_F(DkoinuitTest, TheRegisterNumberIsTakenOverAndLockedWhileTheDepartmentKnowsThePupil)
{
    // The demo's register knows Ella in the arts school (status 3).
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->EDStamboeknummer()->isEnabled());
    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 1 WHERE ID_TYPE = 1 AND ID_DATA_FK = %1").arg(cElla));
    // The update went straight to the database; the lock on the screen follows after a refresh.
    Trigger(form, "AVernieuwen");
    EXPECT_TRUE(form->EDStamboeknummer()->isEnabled());

    Trigger(form, "ANieuw");
    form->LUInstelling()->SetLookupID(cKunstacademie);
    // Choosing the institution fills the pupil's register number, the school's name and its
    // institution number into the new row.
    EXPECT_EQ(Veld(form, "IU_STAMBOEKNUMMER"), S("2600001"));
    EXPECT_EQ(form->LSchool()->text(), S("Academie voor Muziek, Woord en Dans Zonnedal"));
    EXPECT_EQ(Veld(form, "SC_INSTELLINGSNUMMER"), S("045678"));
    // A cleared school clears its name; a number typed first stays.
    form->LUInstelling()->SetLookupID(-1);
    EXPECT_EQ(Veld(form, "SC_NAAM"), QString());
    // Set before the school is chosen again, to show that the take-over leaves a number alone that
    // is already in the row.
    form->CDSDKOInuits()->FieldByName(S("IU_STAMBOEKNUMMER"))->SetAsString(S("2699999"));
    form->LUInstelling()->SetLookupID(cKunstacademie);
    EXPECT_EQ(Veld(form, "IU_STAMBOEKNUMMER"), S("2699999"));
    EXPECT_TRUE(form->EDStamboeknummer()->isEnabled());
    // Drops the unsaved row, so that the next new enrolment starts without the number set above.
    Trigger(form, "AAnnuleren");

    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 3 WHERE ID_TYPE = 1 AND ID_DATA_FK = %1").arg(cElla));
    Trigger(form, "ANieuw");
    // No refresh came after the status was set back to 3, so the lock has to be worked out for the
    // new row itself and can't rest on what was read earlier.
    form->LUInstelling()->SetLookupID(cKunstacademie);
    EXPECT_FALSE(form->EDStamboeknummer()->isEnabled());
}

TEST_F(DkoinuitTest, SettingTheOtherAcademyRemovesTheFeeAndClearingItAddsItAgain)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The fee must be there at the start, otherwise the count of 0 after the delete would prove
    // nothing.
    ASSERT_EQ(Officieel(cEllaInschrijving, cMuziek), 1);

    // Saved without a change of the academy: no dialog.
    Trigger(form, "AWijzigen");
    Typing::Type(Control<QLineEdit>(form, "EDInfo"), S("Piano"));
    EXPECT_FALSE(Bewaren(form));
    EXPECT_EQ(Value(S("SELECT DIU_INFO FROM DKOINUIT WHERE DIU_ID = 14001")).toString(), S("Piano")) << FDialogs.Texts().join(S("|")).toStdString();

    // Set: delete mode, with the one paid domain chosen.
    Trigger(form, "AWijzigen");
    form->LUAndereAcademie()->SetLookupID(cAndereAcademie);
    // Kept outside the handler, because the job's rows are looked up after the dialog has closed.
    int jobVerwijderen = 0;
    // The result matters here: if the dialog did not show, the handler and all the checks in it
    // would be skipped without a failure.
    EXPECT_TRUE(Bewaren(form, [&](TDKOAndereAcademieDialog& d) {
        jobVerwijderen = d.JobID();
        EXPECT_TRUE(d.Verwijderen());
        EXPECT_EQ(d.LTitel->text(), S("U bedoelt dat officieel inschrijvingsgeld in de academie \"Academie "
                                      "Noorderkempen\" () is betaald voor volgend domein:"));
        EXPECT_EQ(d.LTekst->text(), S("Door op OK te klikken zal het inschrijvingsgeld in de academie \"Academie voor "
                                      "Muziek, Woord en Dans Zonnedal\" verwijderd worden."));
        // isVisibleTo asks whether the widget would be visible once the dialog is, so it tests the
        // hiding of the widget itself and does not depend on the dialog being on screen.
        EXPECT_FALSE(d.PInschrijfgeld->isVisibleTo(&d));
        EXPECT_FALSE(d.BBereken->isVisibleTo(&d));
        // With one candidate the domain is filled in beforehand, and as nothing has to be computed
        // in delete mode, OK is available at once.
        EXPECT_EQ(d.LUDomein->GetLookupID(), cMuziek);
        EXPECT_TRUE(d.BOK->isEnabled());
        d.BOK->click();
    }));
    EXPECT_EQ(FDialogs.Last().Text, S("Inschrijvingsgeld verwijderd uit \"Betalingen - Te betalen\""))
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT DIU_ANDEREACADEMIE_FK FROM DKOINUIT WHERE DIU_ID = 14001")).toInt(), cAndereAcademie);
    EXPECT_EQ(Officieel(cEllaInschrijving, cMuziek), 0);
    // Read from the form's dataset: the row must have been brought up to date after the job, not
    // just the database.
    EXPECT_EQ(Veld(form, "DIU_TEBETALEN"), S("0"));
    // The job's rows are gone with the dialog.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobVerwijderen)).toInt(), 0);

    // Cleared: add mode; OK waits for the fee, recomputed under a new id.
    Trigger(form, "AWijzigen");
    form->LUAndereAcademie()->SetLookupID(-1);
    EXPECT_TRUE(Bewaren(form, [&](TDKOAndereAcademieDialog& d) {
        EXPECT_FALSE(d.Verwijderen());
        EXPECT_EQ(d.LTitel->text(),
                  S("U bedoelt dat officieel inschrijvingsgeld moet aangerekend worden voor volgend domein:"));
        EXPECT_EQ(d.LTekst->text(), S("Door op OK te klikken zal het inschrijvingsgeld in de academie \"Academie voor "
                                      "Muziek, Woord en Dans Zonnedal\" toegevoegd worden."));
        EXPECT_EQ(d.LUDomein->GetLookupID(), cMuziek);
        EXPECT_EQ(d.LUReductie->GetLookupID(), cNVT);
        // A chosen domain and reduction are not enough in add mode; OK comes free when the fee has
        // been computed.
        EXPECT_FALSE(d.BOK->isEnabled());
        const int eerste = d.JobID();
        d.BBereken->click();
        EXPECT_TRUE(d.Berekend());
        EXPECT_EQ(d.BBereken->text(), S("Inschrijfgeld leegmaken"));
        // The domain is locked while a computed fee stands, so the amounts can't end up beside a
        // domain they were not computed for.
        EXPECT_FALSE(d.LUDomein->isEnabled());
        EXPECT_TRUE(d.BOK->isEnabled());
        // Ella (born 2014) pays the youth fee of 2026 and the music extra.
        EXPECT_EQ(d.CDSVoorstel()->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(104));
        EXPECT_EQ(d.CDSVoorstel()->FieldByName(S("J_CURRENCY2"))->AsCurrency(), Currency(20));
        EXPECT_EQ(d.CDSVoorstel()->FieldByName(S("J_CURRENCY3"))->AsCurrency(), Currency(15));
        // The total adds the three amounts: 104 official, 20 extra and 15 for music make 139.
        EXPECT_EQ(d.CDSVoorstel()->FieldByName(S("J_CURRTOT"))->AsCurrency(), Currency(139));
        // The same button now empties the proposal. OK goes off again, the dialog takes another
        // job id and the rows of the first id are removed, so a later computation can't mix with
        // them.
        d.BBereken->click();
        EXPECT_FALSE(d.Berekend());
        EXPECT_FALSE(d.BOK->isEnabled());
        EXPECT_NE(d.JobID(), eerste);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(eerste)).toInt(), 0);
        // Computed once more, because emptying the proposal has switched OK off.
        d.BBereken->click();
        // The extra may be changed before OK.
        Typing::Type(d.EDExtra, S("5"));
        d.BOK->click();
    }));
    EXPECT_EQ(FDialogs.Last().Text, S("Inschrijvingsgeld toegevoegd aan \"Betalingen - Te betalen\""));
    // The amount is stored as the raw integer of Currency, so it is compared with Raw() and not
    // with 104 itself.
    EXPECT_EQ(Value(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_TYPE = 0 "
                      "AND DKT_SOURCE_FK = %1")
                        .arg(cMuziek))
                  .toLongLong(),
              Currency(104).Raw());
    // The row of type 1 holds both extras together: the typed 5 plus 15 for music gives 20. With
    // the proposed 20 left as it was, it would have been 35.
    EXPECT_EQ(Value(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_TYPE = 1")).toLongLong(),
              Currency(20).Raw());
    EXPECT_EQ(Value(S("SELECT DKT_ATTEST_FKP FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_TYPE = 0")).toInt(),
              cNVT);
    // 104 official plus 20 of extras gives 124, against the 139 first proposed.
    EXPECT_EQ(form->CDSDKOInuits()->FieldByName(S("DIU_TEBETALEN"))->AsCurrency(), Currency(124));
}

TEST_F(DkoinuitTest, ARefusedArtsSchoolPartLeavesTheEnrolmentAsItWas)
{
    // The server refuses the arts-school part while `weigeren` holds: the
    // enrolment written before it in the same save is undone with it.
    bool weigeren = true;
    // The guard holds the flag by reference, so setting weigeren turns the refusal on or off for
    // the next save without registering again.
    FServer.Server().RegisterWriteGuard(S("DKOINUIT"), [&weigeren](TEmbeddedSession&, const QVariant&, const QVariantHash&) {
        if (weigeren)
            Qumoutils::RaiseServerError(S("Het academiedeel werd geweigerd."));
    });
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const auto aantal = [this] { return Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13")).toInt(); };
    const int voor = aantal();

    // A new enrolment: neither it nor its part is stored, the row stays as typed.
    Trigger(form, "ANieuw");
    form->LUSchool()->SetLookupID(cAndereAcademie);
    Typing::Type(Control<QLineEdit>(form, "EDDatumInschrijving"), S("01/09/2019"));
    Typing::Type(Control<QLineEdit>(form, "EDDatumUitschrijving"), S("30/06/2020"));
    Typing::Type(Control<QLineEdit>(form, "EDInfo"), S("Vorige academie"));
    // False means here that the dialog did not show. The refusal itself is seen in the message,
    // the unchanged count and the insert state below.
    EXPECT_FALSE(Bewaren(form));
    EXPECT_EQ(FDialogs.Last().Text, S("Het academiedeel werd geweigerd."));
    EXPECT_EQ(aantal(), voor);
    EXPECT_EQ(form->CDSDKOInuits()->State(), dsInsert);
    EXPECT_EQ(Veld(form, "IU_DATUMINSCHRIJVING"), S("2019-09-01"));
    EXPECT_EQ(Veld(form, "DIU_INFO"), S("Vorige academie"));
    // Once the part is accepted the same save stores both.
    weigeren = false;
    // Nothing is typed again: the refused row must still hold the fields of both tables, or this
    // save could not store them.
    EXPECT_FALSE(Bewaren(form));
    EXPECT_EQ(aantal(), voor + 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT DIU_INFO FROM DKOINUIT JOIN INUIT ON IU_ID = DIU_INUIT_FK "
                      "WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = %1")
                        .arg(cAndereAcademie))
                  .toString(),
              S("Vorige academie"));
    EXPECT_EQ(form->CDSDKOInuits()->State(), dsBrowse);
    // No change may stay pending in the client dataset, or a later save would send it a second
    // time.
    EXPECT_EQ(form->CDSDKOInuits()->ChangeCount(), 0);

    // A changed enrolment keeps its stored dates when its part is refused.
    weigeren = true;
    // The cursor still stands on the enrolment just added, so it has to be moved to Ella's stored
    // one.
    ASSERT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), cEllaInschrijving));
    Trigger(form, "AWijzigen");
    Typing::Type(Control<QLineEdit>(form, "EDDatumUitschrijving"), S("31/05/2027"));
    Typing::Type(Control<QLineEdit>(form, "EDInfo"), S("Piano"));
    EXPECT_FALSE(Bewaren(form));
    EXPECT_EQ(FDialogs.Last().Text, S("Het academiedeel werd geweigerd."));
    // The database keeps 30 June while the row on the screen, checked below, keeps the typed 31
    // May. The date belongs to INUIT and the refusal to DKOINUIT, so this shows that the first
    // write was undone.
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14001")).toString(), S("2027-06-30"));
    EXPECT_TRUE(Value(S("SELECT DIU_INFO FROM DKOINUIT WHERE DIU_ID = 14001")).toString().isEmpty());
    EXPECT_EQ(form->CDSDKOInuits()->State(), dsEdit);
    EXPECT_EQ(Veld(form, "IU_DATUMUITSCHRIJVING"), S("2027-05-31"));
    // Cancelled, the screen goes on as before: a delete reaches the server.
    Trigger(form, "AAnnuleren");
    ASSERT_TRUE(form->CDSDKOInuits()->Locate(S("IU_SCHOOL_FK"), cAndereAcademie));
    // The answer is set before the action, because the question is asked while Trigger runs. The
    // flag still refuses writes to DKOINUIT at this point; the delete has to succeed all the same.
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(aantal(), voor) << FDialogs.Texts().join(S("|")).toStdString();
}

TEST_F(DkoinuitTest, WarrePaidHisFeeInTheOtherAcademy)
{
    // The demo's enrolment paid in another academy.
    auto* form = Open(cWarre);
    ASSERT_NE(form, nullptr);
    // Open places the cursor for Ella alone, so Warre's enrolment is located here.
    ASSERT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), cWarreInschrijving));
    EXPECT_EQ(form->LUAndereAcademie()->GetLookupID(), cAndereAcademie);
    EXPECT_EQ(form->LUAndereAcademie()->Editor()->text(), S("Academie Noorderkempen"));
}

TEST_F(DkoinuitTest, InAddModeWithoutADomainLeftThePickerSaysSo)
{
    // Dance is not among Ella's options: nothing to ask again once music
    // is paid.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Written behind the back of the screen, so the music fee stays in place while the academy is
    // set. The refresh after it makes the screen see the academy; without it, clearing the field
    // would not be a change.
    Exec(S("UPDATE DKOINUIT SET DIU_ANDEREACADEMIE_FK = %1 WHERE DIU_ID = 14001").arg(cAndereAcademie));
    Trigger(form, "AVernieuwen");
    Trigger(form, "AWijzigen");
    form->LUAndereAcademie()->SetLookupID(-1);
    EXPECT_TRUE(Bewaren(form, [&](TDKOAndereAcademieDialog& d) {
        EXPECT_FALSE(d.LUDomein->isEnabled());
        EXPECT_EQ(d.LUDomein->Editor()->placeholderText(), S("geen domeinen gevonden die aan de voorwaarden voldoen"));
        EXPECT_FALSE(d.BOK->isEnabled());
        d.reject();
    }));
    // The dialog was rejected, so no fee for dance may have been added.
    EXPECT_EQ(Officieel(cEllaInschrijving, cDans), 0);
}

TEST_F(DkoinuitTest, DeletingAnEnrolmentAsksThreeLinesAndTakesItsArtsSchoolPartWithIt)
{
    // Loaded before the screen opens, so that enrolment 18911 is among the rows it reads.
    ASSERT_TRUE(Dkofixture::Laad("dkoinuit.sql", [this](const QString& sql) { Exec(sql); }));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), 18911));
    const QString vraag = S("Opgelet!\nAlle onderliggende informatie van gevolgde opties, vakken en betalingen zal "
                            "worden verwijderd.\nToch verdergaan?");
    // Answered with no first: the same question must leave the enrolment in place before the
    // delete is carried out with yes.
    FDialogs.ExpectQuestion(mrNo);
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(FDialogs.Last().Text, vraag);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 18911")).toInt(), 1);

    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AVerwijderen");
    // Each text is a table with its condition, pasted behind the FROM of one count query. The
    // fixture uses 18911 as a key in several tables, so the number recurs in columns of different
    // meaning.
    for (const char* tabel : {"INUIT WHERE IU_ID = 18911", "DKOINUIT WHERE DIU_INUIT_FK = 18911",
                              "DKOVERIFICATIE WHERE DKV_INUIT_FK = 18911", "DKOLOOPBAAN WHERE DKB_ID = 18911",
                              "DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 18911", "DKOBETALING WHERE DIB_DKOINUIT_FK = 18911",
                              "DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = 18911"})
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM %1").arg(S(tabel))).toInt(), 0)
            << tabel << FDialogs.Texts().join(S("|")).toStdString();
    // The pupil's other enrolment stays whole.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = 14001")).toInt(), 3);
    // The form's rows are checked besides the database, so the deleted enrolment must be gone from
    // the screen without a refresh.
    EXPECT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), cEllaInschrijving));
    EXPECT_FALSE(form->CDSDKOInuits()->Locate(S("IU_ID"), 18911));
}

TEST_F(DkoinuitTest, AnEnrolmentWhoseOptionsHaveEvaluationsStaysWhole)
{
    // Ella's option has evaluation forms: the delete is refused and
    // nothing of the enrolment goes.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The user confirms, so the refusal comes after the question and not in place of it.
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AVerwijderen");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Dit record kan niet verwijderd worden"))) << FDialogs.Last().Text.toStdString();
    // Exactly one row must be left in each of these tables. A delete that had removed some of the
    // dependent rows before it was refused would show up here as 0.
    for (const char* tabel : {"INUIT WHERE IU_ID = 14001", "DKOINUIT WHERE DIU_INUIT_FK = 14001",
                              "DKOVERIFICATIE WHERE DKV_INUIT_FK = 14001", "DKOLOOPBAAN WHERE DKB_ID = 14001",
                              "DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001"})
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM %1").arg(S(tabel))).toInt(), 1) << tabel;
    // Her payments of the demo: at her enrolment, by card and a voucher.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOBETALING WHERE DIB_DKOINUIT_FK = 14001")).toInt(), 3);
}

TEST_F(DkoinuitTest, ASubjectInAnotherSchoolGoesUnderAnOptionThereMadeOnce)
{
    auto* form = OpenLink<TDKOVakkenInAndereScholenForm>("Cursussen in andere scholen");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Cursussen gevolgd in andere scholen"));
    EXPECT_EQ(form->TabCaption(), S("Cursussen gevolgd in andere scholen"));
    // Ella's two years in the other academy; her lines in the arts school
    // of the list are not "other schools".
    TDataSet& rijen = *form->CDSVakken();
    // The two lines come from the fixture loaded in SetUp; the counts further on build on them.
    EXPECT_EQ(rijen.RecordCount(), 2);
    ASSERT_TRUE(rijen.Locate(S("DKB_ID"), 18921));
    EXPECT_EQ(Veld(rijen, "SCHOOL"), S("Academie Noorderkempen"));
    EXPECT_EQ(Veld(rijen, "INSTNR"), S("099999"));
    // Starts a new line and fills it up to the start date, but leaves saving to the caller, who
    // can still change a field first.
    const auto lijn = [&](const char* van) {
        Trigger(form, "ANieuw");
        EXPECT_EQ(Veld(rijen, "DKB_FLAGS"), S("0"));
        // The row stores the id of the exemption, so its code is looked up; a new line starts with
        // the one that has code 1.
        EXPECT_EQ(Value(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = %1").arg(Veld(rijen, "DKB_VRIJSTELLING_FKP"))).toString(),
                  S("1"));
        form->LUSchool()->SetLookupID(cAndereAcademie);
        // The same number is used for the group and the subject, but they are ids in two different
        // tables.
        form->LUAdmGroep()->SetLookupID(7701);
        form->LUVak()->SetLookupID(7701);
        Typing::Type(Control<QLineEdit>(form, "EDVan"), S(van));
    };
    lijn("15/10/2019");
    // The end of that school year, and the group's codes in the row.
    EXPECT_EQ(Veld(rijen, "DKB_TOT"), S("2020-06-30"));
    // Choosing the group also copies its option into the row; the expected id is read from
    // ADMGROEP so that it follows the demo data.
    EXPECT_EQ(Veld(rijen, "AG_DKOOPTIE_FKP"),
              Value(S("SELECT AG_DKOOPTIE_FKP FROM ADMGROEP WHERE AG_ID = 7701")).toString());
    Typing::Type(Control<QLineEdit>(form, "EDTot"), S("01/09/2020"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("<Van> en <Tot> moeten in hetzelfde schooljaar liggen."));
    Typing::Type(Control<QLineEdit>(form, "EDTot"), S("30/06/2020"));
    Trigger(form, "ABewaren");
    ASSERT_EQ(rijen.RecordCount(), 3) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Veld(rijen, "DKB_VAN"), S("2019-10-15"));
    EXPECT_EQ(Veld(rijen, "SCHOOL"), S("Academie Noorderkempen"));
    // The enrolment made for the line covers the school year, from 1 September 2019 to 30 June
    // 2020, although the line itself starts on 15 October.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = %1 "
                      "AND IU_DATUMINSCHRIJVING = '2019-09-01' AND IU_DATUMUITSCHRIJVING = '2020-06-30'")
                        .arg(cAndereAcademie))
                  .toInt(),
              1);
    // A second subject of that year goes under the same option.
    lijn("02/03/2020");
    // Replaces the subject filled in by the helper. 2 March 2020 still belongs to school year
    // 2019, so the enrolment and option of the first line must be found again.
    form->LUVak()->SetLookupID(7702);
    Trigger(form, "ABewaren");
    EXPECT_EQ(rijen.RecordCount(), 4) << FDialogs.Texts().join(S("|")).toStdString();
    // Still one option after two saved lines: the second line was hung under the existing one
    // instead of making its own.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                      "WHERE IU_SCHOOL_FK = %1 AND IU_DATUMINSCHRIJVING = '2019-09-01'")
                        .arg(cAndereAcademie))
                  .toInt(),
              1);
}

TEST_F(DkoinuitTest, ARefusedLineInAnotherSchoolLeavesNoEnrolmentOrOptionThere)
{
    bool weigeren = true;
    // The refusal falls on the line itself, so that an enrolment and option made for it would be
    // left behind if the save were not undone as a whole.
    FServer.Server().RegisterWriteGuard(S("DKOLOOPBAAN"), [&weigeren](TEmbeddedSession&, const QVariant&, const QVariantHash&) {
        if (weigeren)
            Qumoutils::RaiseServerError(S("Het vak werd geweigerd."));
    });
    auto* form = OpenLink<TDKOVakkenInAndereScholenForm>("Cursussen in andere scholen");
    ASSERT_NE(form, nullptr);
    TDataSet& rijen = *form->CDSVakken();
    ASSERT_EQ(rijen.RecordCount(), 2);
    // Counts rows of one dependent table for Ella's 2019 enrolments in the other academy. The link
    // column is chosen by table name, and any name but DKOINUIT gets the column of DKOVERIFICATIE,
    // so a third table would need its own case.
    const auto aantal = [this](const char* tabel) {
        return Value(S("SELECT COUNT(*) FROM %1 JOIN INUIT ON IU_ID = %2 WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = %3 "
                       "AND IU_DATUMINSCHRIJVING = '2019-09-01'")
                         .arg(S(tabel), S(tabel) == S("DKOINUIT") ? S("DIU_INUIT_FK") : S("DKV_INUIT_FK"))
                         .arg(cAndereAcademie))
            .toInt();
    };
    // Counts the enrolments of all pupils, so that a stray one under another pupil or school would
    // be noticed too.
    const int inschrijvingen = Value(S("SELECT COUNT(*) FROM INUIT")).toInt();

    // The school year 2019 has no enrolment there: the refused line takes
    // the enrolment, its arts-school part and the option made for it along.
    Trigger(form, "ANieuw");
    form->LUSchool()->SetLookupID(cAndereAcademie);
    form->LUAdmGroep()->SetLookupID(7701);
    form->LUVak()->SetLookupID(7701);
    Typing::Type(Control<QLineEdit>(form, "EDVan"), S("15/10/2019"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Het vak werd geweigerd."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT")).toInt(), inschrijvingen);
    EXPECT_EQ(aantal("DKOINUIT"), 0);
    EXPECT_EQ(aantal("DKOVERIFICATIE"), 0);
    // The line stays in insert state with its typed date, which lets the second save below go
    // through without new input.
    EXPECT_EQ(rijen.State(), dsInsert);
    EXPECT_EQ(Veld(rijen, "DKB_VAN"), S("2019-10-15"));

    weigeren = false;
    Trigger(form, "ABewaren");
    EXPECT_EQ(rijen.State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(rijen.RecordCount(), 3);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT")).toInt(), inschrijvingen + 1);
    // One of each after the retry: had the refused save left something behind, these counts would
    // be 2.
    EXPECT_EQ(aantal("DKOINUIT"), 1);
    EXPECT_EQ(aantal("DKOVERIFICATIE"), 1);

    // A refused change of the line keeps it where it was.
    weigeren = true;
    ASSERT_TRUE(rijen.Locate(S("DKB_ID"), 18921));
    Trigger(form, "AWijzigen");
    Typing::Type(Control<QLineEdit>(form, "EDTot"), S("31/05/2025"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Het vak werd geweigerd."));
    EXPECT_EQ(Value(S("SELECT DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID = 18921")).toString(), S("2025-06-30"));
    // No new edit is started: the refused change is still open in the row, and saving again sends
    // the same date.
    weigeren = false;
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID = 18921")).toString(), S("2025-05-31"))
        << FDialogs.Texts().join(S("|")).toStdString();
    // 31 May 2025 lies in the same school year as the old end, 30 June 2025, so the line must stay
    // under its own option.
    EXPECT_EQ(Value(S("SELECT DKB_DKOVERIFICATIE_FK FROM DKOLOOPBAAN WHERE DKB_ID = 18921")).toInt(), 18921);
}

TEST_F(DkoinuitTest, WithoutASchoolInItsMastersTheOtherSchoolsScreenDoesNotOpen)
{
    // A master made by hand with a pupil but no school field, which is what the screen needs to
    // tell own lines from those of other schools.
    TDataSet leerling;
    leerling.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leerling.CreateDataSet();
    leerling.Append();
    leerling.FieldByName(S("LL_ID"))->SetAsInteger(cElla);
    leerling.Post();
    // Declared after the dataset it points to, so it is destroyed before it.
    TDataSource bron;
    bron.SetDataSet(&leerling);
    TQumoForm* form = nullptr;
    try {
        // When opening throws, the assignment does not take place and form keeps its null, which
        // the last check relies on.
        form = Mgrdock::NewQumoForm(nullptr, TDKOVakkenInAndereScholenForm::StaticClassName(), &bron);
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Kon de school niet bepalen"));
    }
    EXPECT_EQ(form, nullptr);
}

TEST_F(DkoinuitTest, TheEnrolmentPrintsCarryTheirParametersAndRows)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList params;
    // Catches the parameters of each print. The list is replaced every time, so it has to be
    // checked before the next export.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // The folder and the PDF files in it are removed when the test ends.
    QTemporaryDir dir;
    const QString overzicht = dir.filePath(S("inuit.pdf"));
    form->ReportExport(S("Overzicht inschrijvingen"), S("PDF"), overzicht, false);
    const QString tekst = Pdftext::Text(overzicht);
    for (const char* verwacht : {"Overzicht inschrijvingen", "Schooljaar 2026", "Academie voor Muziek", "2600001"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The ids are compared as one text, so their order and the comma with a space between them
    // count as well. The payments are expected as 14001, 32102, 32101.
    for (const QString& param : {S("IS_ID=%1").arg(cKunstacademie), S("loopbanen=14001"), S("betalingen=14001, 32102, 32101"),
                                 S("tebetalen=14001"), S("schooljaar=2026")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << " in " << params.join(u'|').toStdString();

    const QString attest = dir.filePath(S("attest.pdf"));
    form->ReportExport(S("Fiscaal attest"), S("PDF"), attest, false);
    const QString attestTekst = Pdftext::Text(attest);
    for (const char* verwacht : {"Fiscaal attest", "Totaal betaald", "Bancontact", "104"})
        EXPECT_TRUE(attestTekst.contains(S(verwacht))) << verwacht << ": " << attestTekst.toStdString();

    // Without payments or courses the lists read "-1".
    ASSERT_TRUE(Dkofixture::Laad("dkoinuit.sql", [this](const QString& sql) { Exec(sql); }));
    // The payment and the course go, but the amount due stays, so one print shows both the empty
    // lists and a filled one.
    Exec(S("DELETE FROM DKOBETALING WHERE DIB_ID = 18911"));
    Exec(S("DELETE FROM DKOLOOPBAAN WHERE DKB_ID = 18911"));
    // The screen was opened before this fixture was loaded, so enrolment 18911 can't be located
    // without a refresh.
    Trigger(form, "AVernieuwen");
    ASSERT_TRUE(form->CDSDKOInuits()->Locate(S("IU_ID"), 18911));
    form->ReportExport(S("Overzicht inschrijvingen"), S("PDF"), overzicht, false);
    // The school year is 2025 here and 2026 for Ella's enrolment above: it follows the enrolment
    // being printed, not the work year.
    for (const QString& param : {S("loopbanen=-1"), S("betalingen=-1"), S("tebetalen=18911"), S("schooljaar=2025")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << " in " << params.join(u'|').toStdString();
}

TEST_F(DkoinuitTest, TheEnrolmentFormsPrintThePupilHisCoursesAndWhatHeOwes)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    const QString fiche = dir.filePath(S("fiche.pdf"));
    form->ReportExport(S("Inschrijvingsfiche"), S("PDF"), fiche, false);
    const QString tekst = Pdftext::Text(fiche);
    for (const char* verwacht : {"Inschrijvingsfiche", "Schooljaar 2026", "Vermeulen", "Ella",
                                 "Academie voor Muziek, Woord en Dans Zonnedal", "045678", "2600001", "01/09/2026",
                                 "Instrument: piano", "Muziek", "Totaal te betalen", "104", "Handtekening"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // Ella has earlier years in the other academy and paid nothing there for this one, so its name
    // must not turn up on her form.
    EXPECT_FALSE(tekst.contains(S("Noorderkempen"))) << tekst.toStdString();

    const QString volgend = dir.filePath(S("volgend.pdf"));
    form->ReportExport(S("Inschrijving volgend schooljaar"), S("PDF"), volgend, false);
    const QString volgendTekst = Pdftext::Text(volgend);
    // The form is headed by the coming school year, 2027, but lists the courses of the current
    // one, 2026.
    for (const char* verwacht : {"Inschrijving volgend schooljaar", "Schooljaar 2027", "de vakken van schooljaar 2026",
                                 "Vermeulen", "Instrument: piano", "opnieuw in"})
        EXPECT_TRUE(volgendTekst.contains(S(verwacht))) << verwacht << ": " << volgendTekst.toStdString();

    // Warre's form names the academy where he paid.
    auto* warre = Open(cWarre);
    ASSERT_NE(warre, nullptr);
    ASSERT_TRUE(warre->CDSDKOInuits()->Locate(S("IU_ID"), cWarreInschrijving));
    // Writes over Ella's form at the same path; her text was read into a string before this.
    warre->ReportExport(S("Inschrijvingsfiche"), S("PDF"), fiche, false);
    const QString warreTekst = Pdftext::Text(fiche);
    for (const char* verwacht : {"Broeck", "Danstechniek", "Academie Noorderkempen"})
        EXPECT_TRUE(warreTekst.contains(S(verwacht))) << verwacht << ": " << warreTekst.toStdString();
}

TEST_F(DkoinuitTest, TheCoursesInOtherSchoolsPrintTheirLines)
{
    ASSERT_TRUE(Dkofixture::Laad("dkoinuit.sql", [this](const QString& sql) { Exec(sql); }));
    // The fixture's year moved to the other academy.
    Exec(S("UPDATE INUIT SET IU_SCHOOL_FK = %1 WHERE IU_ID = 18911").arg(cAndereAcademie));
    auto* form = OpenLink<TDKOVakkenInAndereScholenForm>("Cursussen in andere scholen");
    ASSERT_NE(form, nullptr);
    // Two lines from the fixture of SetUp plus the one moved above. The move is done before the
    // screen opens, so no refresh is needed.
    ASSERT_EQ(form->CDSVakken()->RecordCount(), 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("andere.pdf"));
    form->ReportExport(S("Cursussen andere academie"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Cursussen andere academie", "Academie Noorderkempen", "099999", "01/09/2024",
                                 "01/09/2025", "30/06/2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

TEST_F(DkoinuitTest, AUserKeptToHisOwnSchoolsMayNotChangeAnEnrolmentElsewhere)
{
    // Pupils may be edited only in the user's own institutions; this user
    // has the screen's rights but works in none.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
    FServer.CreateUser(S("onthaal"), {{S("TDKOInuitForm"), 15}, {S("TDKOIngeschrevenLeerlingenForm"), 15}});
    // The setting and the user are stored before this login, and LoadDBParams reads the parameters
    // for the new session. The screen is opened last, so that it works with the rights of this
    // user.
    FDM = std::make_unique<TQumoAdminDataModule>(FServer.Login(S("onthaal")));
    FDM->StartSession(QString());
    FDM->LoadDBParams();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Veld(form, "IS_ID"), QString::number(cKunstacademie));
    // A new enrolment may still be started; the block concerns the enrolment under the cursor, at
    // a school where this user does not work.
    EXPECT_TRUE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    // Calls the edit directly, past the greyed-out button, to show that the form itself refuses
    // and stays in browse state.
    EXPECT_FALSE(form->EditRecord());
    EXPECT_EQ(form->CDSDKOInuits()->State(), dsBrowse);
}

TEST_F(DkoinuitTest, TheAttestPickerShowsTheRowsAndADoubleClickChoosesOne)
{
    TQumoClientDataSet attesten(S("ParmDropDown"), FServer.Connection());
    // The type has to be set before Open, as it decides which parameter rows the query returns.
    attesten.ParamByName(S("P_TYPE"))->SetValue(S("DKKA"));
    attesten.Open();
    TDataSource bron;
    bron.SetDataSet(&attesten);
    TVeranderAttestDialog dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Nieuw attest"));
    dialoog.SetDatasource(&bron);
    // The grid must show every row of the dataset, as the dialog is given a data source and holds
    // no list of its own.
    EXPECT_EQ(dialoog.Grid()->model()->rowCount(), attesten.RecordCount());
    // The row is chosen before the dialog opens; the double click then accepts the row under the
    // cursor.
    ASSERT_TRUE(attesten.Locate(S("P_CODE"), S("G")));
    bool gekozen = false;
    // The first function opens the dialog and waits in exec, the second works on it while it is
    // open. Both results count: the dialog was shown, and it was closed as accepted.
    EXPECT_TRUE(Modaldialogs::WithModal<TVeranderAttestDialog>(
        [&] { gekozen = dialoog.exec() == QDialog::Accepted; },
        [](TVeranderAttestDialog& d) { d.Grid()->OnDblClick(); }));
    EXPECT_TRUE(gekozen);
    // The caller reads the chosen row from its own dataset.
    EXPECT_EQ(attesten.FieldByName(S("P_CODE"))->AsString(), S("G"));
}

} // namespace
