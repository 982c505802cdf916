// The check lists before certificates are awarded: the period rule, the
// course lines without the teacher's or jury's points and those without a
// teacher on the demo's arts school, opened from their menu entries beside
// the institution list, their work-date message, links and prints.

#include "Dkostatistiekregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingenzonderpunten.h"
#include "Frmdkoleerlingfiche.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QTemporaryDir>

// The printers have to stand in the namespace of QString itself, because googletest finds PrintTo
// by argument-dependent lookup. The macro opens that namespace when Qt is built inside one and is
// empty otherwise.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// A failed comparison of lists shows its elements parted by bars, so a shifted or missing element
// can be seen at once.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The key of the demo's arts school. It is set as the preference in SetUp and comes back as the
// form's SchoolID and as SC_ID in the print parameters.
constexpr int cKunstacademie = 7702;
constexpr int cWarre = 14;

TEST(Dkozonderpunten, ThePeriodIsTheSchoolYearOrTheWorkDateOnBothEnds)
{
    using Dkostatistiekregels::Periode;
    const QDate werkdatum(2026, 12, 17);
    // The first argument is the starting year and the flag chooses the work date. 2023 without the
    // flag runs from 1 September 2023 to 30 June 2024; with the flag both ends are the work date,
    // although 17/12/2026 lies outside that year.
    EXPECT_EQ(Periode(2023, false, werkdatum).Begin, QDate(2023, 9, 1));
    EXPECT_EQ(Periode(2023, false, werkdatum).Eind, QDate(2024, 6, 30));
    EXPECT_EQ(Periode(2023, true, werkdatum).Begin, werkdatum);
    EXPECT_EQ(Periode(2023, true, werkdatum).Eind, werkdatum);
    // -1 stands for no usable school year and gives an invalid date. It is also what Schooljaar
    // returns for a code that isn't a plain year, such as "2023-24", so the two functions can be
    // chained.
    EXPECT_FALSE(Periode(-1, false, werkdatum).Begin.isValid());
    EXPECT_EQ(Dkostatistiekregels::Schooljaar(S("2023")), 2023);
    EXPECT_EQ(Dkostatistiekregels::Schooljaar(S("2023-24")), -1);
}

class DkozonderpuntenTest : public TModuleTest
{
protected:
    DkozonderpuntenTest() : TModuleTest("DkozonderpuntenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The preference is set before the module is loaded and before a test opens a form, so
        // that each list starts on the arts school.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The earlier school years of Warre's dance.
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
               "SJ_GELDIGEXT) VALUES (9023, '2023', 'Schooljaar 2023-2024', '2023-2024', '2023-09-01', '2024-06-30', "
               "'2024-08-31'), (9024, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
               "'2025-08-31')"));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are first copied into a list of guarded pointers, since deleting a form
        // can change the form manager's own list. When a deletion takes another form along, its
        // QPointer turns null and the later delete does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        // as_const keeps the loop on the shared list without detaching it.
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Opens a list from its menu entry. A helper that returns a value can't use the ASSERT macros,
    // so it hands back null and the calling test stops on its own ASSERT_NE.
    template <typename TForm>
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (form == nullptr)
            return nullptr;
        // The cast gives null both for no master browser at all and for one of another type, so
        // this one check covers both.
        EXPECT_NE(dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
        return form;
    }

    // Translates a school year code into the key the lookup edit wants: 2023 gives 9023 through
    // the row inserted in SetUp.
    int Schooljaar(int jaar) { return Value(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '%1'").arg(jaar)).toInt(); }

    // Walks the whole dataset and turns each row into one text with bars between the fields. An
    // empty field leaves two bars side by side, as PS_CODE does in "31702|14|VOORDR||2600002". The
    // order of the rows is kept, so comparing the result also checks the sorting, and the cursor
    // ends past the last row.
    static QStringList Lijnen(TDKOLeerlingenZonderBaseForm* form, const QStringList& velden)
    {
        QStringList rows;
        TDataSet& ds = *form->CDSLeerlingen();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const QString& name : velden)
                values << ds.FieldByName(name)->AsString();
            rows << values.join(u'|');
        }
        return rows;
    }
};

TEST_F(DkozonderpuntenTest, ThePointsListFetchesOnlyWithABoxAndAsksTheSchoolYear)
{
    auto* form = Open<TDKOLeerlingenZonderPuntenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerlingen zonder punten"));
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    // On the work year, neither box: no fetch.
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    // Even when triggered directly, the disabled action must leave the dataset closed.
    form->AOphalen()->trigger();
    EXPECT_FALSE(form->CDSLeerlingen()->Active());

    // The year is chosen by its key. From here only the jury box is checked, which is why
    // checkjury is expected as 1 and checkleraar as 0 further on.
    form->LESchooljaar()->SetLookupID(Schooljaar(2023));
    form->CBGeenPuntenJury()->setChecked(true);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_EQ(form->Periode().Begin, QDate(2023, 9, 1));
    EXPECT_EQ(form->Periode().Eind, QDate(2024, 6, 30));
    form->AOphalen()->trigger();
    ASSERT_TRUE(form->CDSLeerlingen()->Active());
    EXPECT_EQ(form->CDSLeerlingen()->ProvName(), S("DSPDKOLeerlingenZonderPunten"));
    // The parameters are read back from the dataset after the fetch, which shows that the period
    // computed by the form is the one really sent.
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("begindatum"))->AsDate(), QDate(2023, 9, 1));
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("einddatum"))->AsDate(), QDate(2024, 6, 30));
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("checkjury"))->AsInteger(), 1);
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("checkleraar"))->AsInteger(), 0);
    // 2023: Warre's dance has both points, his exempted recitation none.
    const QStringList velden{S("DKB_ID"), S("LL_ID"), S("IV_CODE"), S("PS_CODE"), S("IU_STAMBOEKNUMMER")};
    EXPECT_EQ(Lijnen(form, velden), QStringList{S("31702|14|VOORDR||2600002")});
    EXPECT_TRUE(form->ALeegmaken()->isEnabled());
    form->ALeegmaken()->trigger();
    EXPECT_FALSE(form->CDSLeerlingen()->Active());

    // A line with the teacher's points only misses the jury's.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTJURY = NULL WHERE DKB_ID = 31701"));
    form->AOphalen()->trigger();
    // By teacher: the line without one first.
    EXPECT_EQ(Lijnen(form, {S("DKB_ID")}), (QStringList{S("31702"), S("31701")}));
    // With the boxes swapped only the teacher's points count. 31701 still has those and drops out
    // again, while 31702 has neither and stays.
    form->CBGeenPuntenJury()->setChecked(false);
    form->CBGeenPuntenLeraar()->setChecked(true);
    form->AOphalen()->trigger();
    EXPECT_EQ(Lijnen(form, {S("DKB_ID")}), QStringList{S("31702")});
    // Another school sees none of them.
    Exec(S("UPDATE INUIT SET IU_SCHOOL_FK = 2 WHERE IU_ID = 31701"));
    form->AOphalen()->trigger();
    EXPECT_TRUE(form->CDSLeerlingen()->IsEmpty());
}

TEST_F(DkozonderpuntenTest, TheWorkDateBoxWarnsForAnotherYearAndStillAsksTheWorkDate)
{
    auto* form = Open<TDKOLeerlingenZonderPuntenForm>();
    ASSERT_NE(form, nullptr);
    form->CBGeenPuntenLeraar()->setChecked(true);
    form->LESchooljaar()->SetLookupID(Schooljaar(2023));
    // The recorded dialogs are cleared before every step, so each count belongs to that step
    // alone.
    FDialogs.Clear();
    // click() acts as the user would and also emits clicked, which setChecked() doesn't do.
    form->CBLLWerkdatum()->click();
    // This is an ASSERT because the next line reads the last dialog and needs one to be there.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Werkdatum valt buiten gekozen schooljaar..."));
    // Also on a change of school year while the box is checked; none on the work year.
    FDialogs.Clear();
    form->LESchooljaar()->SetLookupID(Schooljaar(2024));
    EXPECT_EQ(FDialogs.Count(), 1);
    FDialogs.Clear();
    form->LESchooljaar()->SetLookupID(Adminprefs::WerkJaarID());
    EXPECT_EQ(FDialogs.Count(), 0);
    form->LESchooljaar()->SetLookupID(Schooljaar(2023));
    // Drops what the return to 2023 may have reported, so that it isn't mixed with the fetch
    // below.
    FDialogs.Clear();
    form->AOphalen()->trigger();
    // The chosen year is still 2023, yet both ends of the period must be the work date: the
    // message warns but doesn't block the box.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("begindatum"))->AsDate(), werkdatum);
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("einddatum"))->AsDate(), werkdatum);
    // The lines of the work date without teacher points: this year's piano
    // and recitation; the dance holds its teacher points.
    const QStringList lijnen = Lijnen(form, {S("DKB_ID")});
    // The lines are checked one by one with contains, so other lines in the demo data on that date
    // don't matter.
    EXPECT_TRUE(lijnen.contains(S("14001"))) << lijnen.join(u',').toStdString();
    EXPECT_TRUE(lijnen.contains(S("34101"))) << lijnen.join(u',').toStdString();
    EXPECT_FALSE(lijnen.contains(S("14002"))) << lijnen.join(u',').toStdString();
    // This line lacks its points too, but it belongs to 2023 and so falls outside the period of
    // one day.
    EXPECT_FALSE(lijnen.contains(S("31702")));
}

TEST_F(DkozonderpuntenTest, TheLinksOpenThePupilScreensAndThePrintsGetTheirParameters)
{
    auto* form = Open<TDKOLeerlingenZonderPuntenForm>();
    ASSERT_NE(form, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    // The comparison fixes the order as well as the names and classes of the links.
    EXPECT_EQ(links, (QStringList{S("Leerling fiche=TDKOLeerlingFicheForm"), S("Leerling inuit=TDKOInuitForm"),
                                  S("Leerling cursussen=TDKOLeerlingCursussenForm"),
                                  S("Leerling vakken andere scholen=TDKOVakkenInAndereScholenForm")}));
    form->LESchooljaar()->SetLookupID(Schooljaar(2023));
    form->CBGeenPuntenLeraar()->setChecked(true);
    form->AOphalen()->trigger();
    // The links need a current row: the default link below must land on the pupil of that row.
    ASSERT_FALSE(form->CDSLeerlingen()->IsEmpty());
    auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(form->OpenDefaultFormLink());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cWarre);
    // Every link is opened by name, the default one for the second time. The forms stay open until
    // TearDown deletes them.
    for (const TQumoFormLink& link : form->FormLinks())
        EXPECT_NE(form->OpenFormLink(link.Name), nullptr) << link.Name.toStdString();

    QStringList params;
    // The hook copies the parameter list at each print into a local captured by reference, so that
    // local has to live as long as the exports run. Afterwards it holds the list of the last
    // report.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    for (const char* rapport : {"Lijst leerlingen zonder punten per leerkracht", "Lijst leerlingen zonder punten per vak"}) {
        // Both reports are written to the same path. That works because the text of the first is
        // read before the second export starts.
        const QString pdf = dir.filePath(S("lijst.pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : {"Leerlingen zonder punten", "Voordracht", "2600002", "01/09/2023", "30/06/2024"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << rapport << ": " << verwacht << ": " << tekst.toStdString();
    }
    // Only the stretch of five entries from SC_ID on is compared, so entries before or after it
    // are free. The flags follow the boxes: the teacher's is checked, the jury's is not.
    EXPECT_EQ(params.mid(params.indexOf(S("SC_ID=7702")), 5), (QStringList{S("SC_ID=7702"), S("begindatum=01/09/2023"), S("einddatum=30/06/2024"),
                                             S("checkleraar=1"), S("checkjury=0")}));
}

TEST_F(DkozonderpuntenTest, TheTeacherListShowsTheLinesWithoutTeacher)
{
    auto* form = Open<TDKOLeerlingenZonderLeerkrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerlingen zonder leerkracht"));
    // This form shares its base with the points list but has no points box, so a search by object
    // name must find nothing.
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBGeenPuntenLeraar")), nullptr);
    // Institution and school year are enough.
    EXPECT_TRUE(form->AOphalen()->isEnabled());
    form->LESchooljaar()->SetLookupID(Schooljaar(2023));
    form->AOphalen()->trigger();
    EXPECT_EQ(form->CDSLeerlingen()->ProvName(), S("DSPDKOLeerlingenZonderLeerkracht"));
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("BeginDatum"))->AsDate(), QDate(2023, 9, 1));
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("EindDatum"))->AsDate(), QDate(2024, 6, 30));
    EXPECT_EQ(Lijnen(form, {S("DKB_ID"), S("LL_ID"), S("IV_CODE")}), QStringList{S("31702|14|VOORDR")});
    // The fields are read from the row where the walk in Lijnen ended, the only one in this list.
    EXPECT_FALSE(form->CDSLeerlingen()->FieldByName(S("VP_NAAM"))->AsString().isEmpty());
    EXPECT_FALSE(form->CDSLeerlingen()->FieldByName(S("LL_GEBOORTEDATUM"))->IsNull());
    // A teacher for the line: the list is empty.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = 4 WHERE DKB_ID = 31702"));
    form->AOphalen()->trigger();
    EXPECT_TRUE(form->CDSLeerlingen()->IsEmpty());
    // The teacher is taken away again and the list fetched anew, because the report below needs a
    // line to print.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = NULL WHERE DKB_ID = 31702"));
    form->AOphalen()->trigger();

    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("lijst.pdf"));
    form->ReportExport(S("Leerlingen zonder leerkracht"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Leerlingen zonder leerkracht", "Voordracht", "2600002", "17/12/2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // In place of the two flags of the points list, this report gets the work date as its fourth
    // parameter, the same date that is looked for in the printed text.
    EXPECT_EQ(params.mid(params.indexOf(S("SC_ID=7702")), 4), (QStringList{S("SC_ID=7702"), S("begindatum=01/09/2023"), S("einddatum=30/06/2024"),
                                             S("werkdatum=17/12/2026")}));
}

} // namespace
