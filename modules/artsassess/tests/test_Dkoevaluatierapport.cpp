// The evaluation reports of Kunstacademie Zonnedal: the job data, filters
// and recipients alone, then the three screens from the menu with the steps
// of job 292 as the server got them, the report run and its three layouts,
// and the mailing through the mailer's recording transport.

#include "Artsassesstest.h"
#include "jobs/artsassess/Dkoevaluatierapportjobs.h"
#include "reports/Dkoevaluatierapport.h"
#include "reports/Fraafdrukrapport.h"
#include "reports/Frmdkoevaluatieafdrukrapport.h"

#include "net/Massmailer.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Dkoevaluatierapport;

namespace {

// ------------------------------------------------------------- the rules

TEST(DkoevaluatierapportRegels, TheJobDataOfEveryStepAndOfTheReportRun)
{
    // One context serves both calls under test: StapData builds the nine values for a preparation
    // step, RapportData the nine for the report run. The restriction starts switched on and is
    // switched off before the RapportData checks.
    TJobContext c;
    c.Instelling = 7702;
    c.WerkJaarID = 2;
    c.StartWerkJaar = QDate(2026, 9, 1);
    c.EindeWerkJaar = QDate(2027, 8, 31);
    c.Beperking = true;
    const QVariant start = c.StartWerkJaar;
    const QVariant einde = c.EindeWerkJaar;
    struct Geval
    {
        TModus modus;
        int stap;
        QVariantList data;
    };
    // The third value is the mode and the fourth the step. Classes send the year id and only in
    // step 0, teachers send the period's dates in each step, and groups send the dates from step 1
    // on. -1 means not given. The last value is the restriction, as the text "-1" when on; groups
    // send the number 0 even though it is on here.
    const Geval gevallen[] = {
        {mdKlas, 0, {7702, 2, 0, 0, -1, 0, 0, -1, S("-1")}},
        {mdKlas, 1, {-1, -1, 0, 1, -1, 0, 0, -1, S("-1")}},
        {mdLeerkracht, 0, {7702, -1, 1, 0, -1, start, einde, -1, S("-1")}},
        {mdLeerkracht, 1, {7702, -1, 1, 1, -1, start, einde, -1, S("-1")}},
        {mdLeerkracht, 2, {7702, -1, 1, 2, -1, start, einde, -1, S("-1")}},
        {mdAG, 0, {7702, -1, 2, 0, -1, 0, 0, -1, 0}},
        {mdAG, 1, {7702, -1, 2, 1, -1, start, einde, -1, 0}},
    };
    for (const Geval& geval : gevallen) {
        c.Modus = geval.modus;
        EXPECT_EQ(StapData(c, geval.stap), geval.data) << geval.modus << " " << geval.stap;
    }
    c.Modus = mdKlas;
    c.Beperking = false;
    // The second argument is the kind of report and lands in the fifth value: 0 in this call, 2 in
    // the next. The chosen period ids travel as one comma-separated text, and a switched-off
    // restriction becomes the text "0".
    EXPECT_EQ(RapportData(c, 0, S("3,4")), (QVariantList{-1, -1, 0, -1, 0, 0, 0, S("3,4"), S("0")}));
    c.Modus = mdAG;
    EXPECT_EQ(RapportData(c, 2, S("3")), (QVariantList{-1, -1, 2, -1, 2, 0, 0, S("3"), 0}));
}

// The box at index 6 has bit 64, which the screen tests click as CBFilter64. The bits run on from
// 1 to 262144, then skip 524288 and go on at 1048576, so a bit can't be worked out from a box's
// position alone.
TEST(DkoevaluatierapportRegels, TheClassFilterHasOneBitPerBoxAndMatchesOnAnySharedBit)
{
    const QList<TKlasFilterVak>& vakken = KlasFilterVakken();
    ASSERT_EQ(vakken.size(), 6 + 6 + 5 + 2 + 2);
    QList<int> bits;
    for (const TKlasFilterVak& vak : vakken)
        bits << vak.Bit;
    EXPECT_EQ(bits, (QList<int>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536,
                                131072, 262144, 1048576, 2097152}));
    EXPECT_EQ(vakken.at(6).Rij, S("Middelbare graad"));
    EXPECT_EQ(vakken.at(6).Leerjaar, 1);
    EXPECT_EQ(vakken.last().Rij, S("Domeinoverschrijdend / Eerste graad"));
    EXPECT_EQ(vakken.last().Leerjaar, 2);
    // 65 and 64 share the bit 64, so the class fits. 12 is 8 + 4 and has no bit in common with 65,
    // so it doesn't.
    EXPECT_TRUE(KlasPast(64 | 1, 64));
    EXPECT_FALSE(KlasPast(12, 64 | 1));
    EXPECT_EQ(KlasFilter({30501, 30503}), S("(kl_id in (30501,30503)) "));
    // An empty selection must give a condition that is never true; an empty "in ()" is not valid
    // standard SQL, and leaving the condition out would show every class.
    EXPECT_EQ(KlasFilter({}), S("(1=0)"));
}

TEST(DkoevaluatierapportRegels, TheGroupFilterAndTheRecipientsOfAReport)
{
    EXPECT_EQ(GraadFilter(), S("NOT (P_Code in ('01', '02', '05'))"));
    // -1 means nothing chosen and drops that half of the condition. With both at -1 the filter is
    // empty and lets all groups through.
    EXPECT_EQ(GroepFilter(7703, 7712), S("(AG_DKODOMEIN_FKP=7703) AND (AG_DKOGRAAD_FKP=7712)"));
    EXPECT_EQ(GroepFilter(7703, -1), S("(AG_DKODOMEIN_FKP=7703)"));
    EXPECT_EQ(GroepFilter(-1, 7712), S("(AG_DKOGRAAD_FKP=7712)"));
    EXPECT_TRUE(GroepFilter(-1, -1).isEmpty());
    const std::pair<TDomein, const char*> codes[] = {{doGeen, "0"},  {doBeeldendeKunst, "1"}, {doDans, "2"},
                                                     {doMuziek, "3"}, {doWoord, "4"}, {doDomeinoverschrijdend, "5"}};
    for (const auto& [domein, code] : codes)
        EXPECT_EQ(DomeinCode(domein), S(code));
    // The result is a bit position in the institution's flags, not a mask: 7 for dance stands for
    // 128. -1 says the domain has no bit of its own.
    EXPECT_EQ(DomeinBit(doBeeldendeKunst), 4);
    EXPECT_EQ(DomeinBit(doDans), 7);
    EXPECT_EQ(DomeinBit(doDomeinoverschrijdend), -1);

    struct Geval
    {
        int flags;
        const char* email;
        const char* vader;
        const char* moeder;
        const char* adressen;
    };
    // The flags decide who wants the report: 16777216 the pupil, 33554432 the father, 67108864 the
    // mother. Addresses are trimmed and blank ones skipped, so in the fourth case three people ask
    // for it and only the mother remains. With flags 0 nobody is mailed, whatever addresses are
    // filled in. The star marks the entry flagged as the pupil's own.
    const Geval gevallen[] = {
        {0, "ll@x.be", "pa@x.be", "ma@x.be", ""},
        {16777216, " ll@x.be ", "pa@x.be", "ma@x.be", "ll@x.be*"},
        {33554432 | 67108864, "ll@x.be", "pa@x.be", "ma@x.be", "pa@x.be|ma@x.be"},
        {16777216 | 33554432 | 67108864, "  ", "", "ma@x.be", "ma@x.be"},
        {33554432, "ll@x.be", "   ", "ma@x.be", ""},
    };
    for (const Geval& geval : gevallen) {
        QStringList adressen;
        for (const TOntvanger& o : Ontvangers(geval.flags, S(geval.email), S(geval.vader), S(geval.moeder)))
            adressen << o.Adres + (o.Leerling ? S("*") : QString());
        EXPECT_EQ(adressen.join(u'|'), S(geval.adressen)) << geval.flags;
    }
    EXPECT_EQ(MailOnderwerp(S("Vermeulen"), S("Ella")), S("Evaluatierapport Vermeulen Ella"));
    // Stray spaces around the names must not reach the sentence: "Vermeulen " and " Ella" become
    // "Vermeulen Ella".
    EXPECT_EQ(MailTekst(S("Vermeulen "), S(" Ella")),
              (QStringList{S("Beste,"), QString(), S("Gelieve in bijlage het evaluatierapport betreffende Vermeulen Ella te vinden.")}));
}

// -------------------------------------------------------------- screens

class RapportTest : public ArtsassessTest
{
protected:
    RapportTest() : ArtsassessTest("DkoRapportTest") {}

    // Puts a recording layer around the real handler of the report job, so the tests see exactly
    // what the server receives while the real work is still done. The base SetUp runs first
    // because it brings up the server whose handler is fetched here.
    void SetUp() override
    {
        ArtsassessTest::SetUp();
        const TServerJobHandler echt = FServer.Server().JobHandler(Dkoevaluatierapportjobs::JobAfdrukRapporten);
        // Starts as a copy so that whatever else the handler holds stays as it was; only Prepare
        // and Execute are replaced.
        TServerJobHandler opgenomen = echt;
        // The original is captured by value, as the lambda is called long after SetUp has
        // returned. The data is noted before the call, so a step that fails is recorded too.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FRuns << data.toList();
            return echt.Execute(session, jobID, data);
        };
        // Registers under the same job number, so the forms reach the recording handler without
        // knowing about it.
        FServer.Server().RegisterJobHandler(Dkoevaluatierapportjobs::JobAfdrukRapporten, opgenomen);
    }

    void PrepareServer() override
    {
        // Warre's dance joins Ella's Saturday class, and the arts school
        // offers music and dance.
        Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 30503 WHERE DKB_ID = 14002"));
        // 32 is bit 5 and 128 is bit 7, the bit DomeinBit gives for dance. Bit 4, visual arts, is
        // left out, which the group screen must show as a disabled button.
        Exec(S("UPDATE INSTELLING SET IS_FLAGS = 32 + 128 WHERE IS_ID = 7702"));
    }

    // The rows the list shows: "tick|field" per row.
    static QStringList Lijst(TDataSet* ds, const char* veld)
    {
        QStringList rijen;
        // A closed dataset gives an empty list as well, so an empty result alone doesn't tell a
        // cleared list from one whose filter matches nothing.
        if (!ds->Active())
            return rijen;
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("J_BOOLEAN1"))->AsString() + S("|") + ds->FieldByName(S(veld))->AsString();
        ds->First();
        return rijen;
    }

    // Sets the tick in the data itself, without the grid. Only the first row with the given value
    // is changed, so the value has to be unique in the list as it is filtered at that moment.
    static void Tick(TDataSet* ds, const char* veld, const char* waarde, bool aan)
    {
        ASSERT_TRUE(ds->Locate(S(veld), S(waarde))) << waarde;
        ds->Edit();
        ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(aan ? S("+") : S("-"));
        ds->Post();
    }

    // Changing the page is what makes the form prepare the next list, so this call can send a step
    // to the server. The visibility check comes first because a user can't reach a hidden tab.
    static void Pagina(TDKOEvaluatieAfdrukRapportBaseForm* form, int index)
    {
        ASSERT_TRUE(form->PCPages()->isTabVisible(index)) << index;
        Doe([&] { form->PCPages()->setCurrentIndex(index); });
    }

    // Each period is set to ticked or unticked by the start of its text, so a choice left from an
    // earlier call doesn't linger. "02" picks one period, "0" every period whose code starts with
    // 0. In these tests action 2 goes with exporting a PDF and action 3 with mailing.
    static void Kies(TDKOEvaluatieAfdrukRapportBaseForm* form, QRadioButton* soort, int actie, const char* periode)
    {
        TAfdrukRapportFrame* frame = form->Frame();
        soort->setChecked(true);
        frame->CBActie()->setCurrentIndex(actie);
        for (int i = 0; i < frame->CLBPeriodes()->count(); ++i)
            frame->CLBPeriodes()->item(i)->setCheckState(frame->CLBPeriodes()->item(i)->text().startsWith(S(periode))
                                                             ? Qt::Checked
                                                             : Qt::Unchecked);
    }

    // Holds the data of each preparation step in the order received; FRuns below does the same for
    // report runs. Tests read the size to see whether a page change caused a new step.
    QList<QVariantList> FStappen;
    QList<QVariantList> FRuns;
};

TEST_F(RapportTest, PerClassTheFilterTicksTheShownClassesAndTheStepsGoToTheServer)
{
    // Ella's music culture is not scored.
    Exec(S("DELETE FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK = 30302"));
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportKlasForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Rapporten per klas"));
    EXPECT_EQ(form->EInstelling()->GetLookupID(), cZonnedal);
    // There is no job before the first fetch.
    EXPECT_EQ(form->JobID(), -1);
    for (int i = 1; i < form->PCPages()->count(); ++i)
        EXPECT_FALSE(form->PCPages()->isTabVisible(i)) << i;
    EXPECT_FALSE(form->GBFilter()->isEnabled());
    ASSERT_TRUE(form->AFetch()->isEnabled());
    // The same button fetches and clears; its caption tells which of the two the next click does.
    Doe([&] { form->BMain()->click(); });
    ASSERT_EQ(FStappen.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // Step 0 for classes, with institution and year; the closing "0" is the restriction left off.
    EXPECT_EQ(FStappen.at(0), (QVariantList{cZonnedal, 2, 0, 0, -1, 0, 0, -1, S("0")}));
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    EXPECT_EQ(form->BMain()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->EInstelling()->isEnabled());
    EXPECT_TRUE(form->GBFilter()->isEnabled());
    TDataSet* klassen = form->Lijsten().first().Data;
    // The expected classes come from the database, so the demo data can gain classes without
    // breaking this test. The sort matches the one on screen.
    const QStringList codes =
        Rows(S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = 7702 AND KL_SCHOOLJAAR_FK = 2 ORDER BY KL_CODE"));
    ASSERT_GE(codes.size(), 4);
    QStringList alle;
    for (const QString& code : codes)
        alle << S("+|") + code;
    // Right after the fetch all classes are shown but none is ticked; the expected text is the
    // ticked list with its signs turned round.
    EXPECT_EQ(Lijst(klassen, "KL_CODE").join(u','), QString(alle.join(u',')).replace(S("+|"), S("-|")));
    ASSERT_TRUE(klassen->Locate(S("KL_CODE"), S("PIA-ZA")));
    EXPECT_EQ(klassen->FieldByName(S("KLASVAKCODES"))->AsString(), S("PIANO"));
    // 64 is the bit of the first year of "Middelbare graad", the box clicked below.
    EXPECT_EQ(klassen->FieldByName(S("KL_DKOFLAGS"))->AsInteger(), 64);
    EXPECT_TRUE(form->PCPages()->isTabVisible(1));

    // The boxes are named after their bit in the class flags.
    QCheckBox* middelbaar1 = form->findChild<QCheckBox*>(S("CBFilter64"));
    QCheckBox* specialisatie1 = form->findChild<QCheckBox*>(S("CBFilter131072"));
    ASSERT_TRUE(middelbaar1 && specialisatie1);
    // A filter box does two things at once: it narrows the list to matching classes and ticks the
    // ones left.
    middelbaar1->click();
    EXPECT_EQ(Lijst(klassen, "KL_CODE"), QStringList{S("+|PIA-ZA")});
    // No box ticked: every class shows, ticked.
    middelbaar1->click();
    EXPECT_EQ(Lijst(klassen, "KL_CODE"), alle);
    // Boxes that match no class hide "Leerlingen".
    specialisatie1->click();
    EXPECT_TRUE(Lijst(klassen, "KL_CODE").isEmpty());
    EXPECT_FALSE(form->PCPages()->isTabVisible(1));
    // One box off and the other on again brings back the single piano class for the steps that
    // follow.
    specialisatie1->click();
    middelbaar1->click();
    ASSERT_EQ(Lijst(klassen, "KL_CODE"), QStringList{S("+|PIA-ZA")});

    Pagina(form, 1);
    ASSERT_EQ(FStappen.size(), 2) << FDialogs.Texts().join(u'|').toStdString();
    // No institution, year or class ids are sent this time; the job id, which stays the same, ties
    // this step to the classes fetched before.
    EXPECT_EQ(FStappen.at(1), (QVariantList{-1, -1, 0, 1, -1, 0, 0, -1, S("0")}));
    EXPECT_EQ(form->JobID(), job);
    TDataSet* leerlingen = form->CDSLeerlingen();
    // Every sheet of the class's pupils; one without results has no report
    // and is not ticked.
    EXPECT_EQ(Lijst(leerlingen, "IV_CODE"), (QStringList{S("+|DANST"), S("-|ALGMUZ"), S("+|PIANO")}))
        << Lijst(leerlingen, "LL_NAAM").join(u',').toStdString();
    ASSERT_TRUE(leerlingen->Locate(S("IV_CODE"), S("ALGMUZ")));
    EXPECT_EQ(leerlingen->FieldByName(S("J_BOOLEAN2"))->AsString(), S("-"));
    // The label counts the rows of the list, unticked ones included: the piano pupil has two
    // sheets and the dancer one, which makes 3.
    EXPECT_EQ(form->findChild<QLabel*>(S("LBAantal"))->text(), S("Aantal leerlingen: 3"));
    // Sorting on the name sorts on its sort name.
    QString sorteer = S("LL_NAAM");
    // The handler takes the field name by reference and replaces it.
    form->Lijsten().last().Grid->OnGetSortField(sorteer);
    EXPECT_EQ(sorteer, S("LL_NAAMSORT"));

    // "Rapporten": "&Uitvoeren" waits for an action, a kind and a period.
    Tick(leerlingen, "IV_CODE", "DANST", false);
    // Opening the last page prepares nothing; the report uses the ticks on the pupils' page.
    Pagina(form, 2);
    TAfdrukRapportFrame* frame = form->Frame();
    EXPECT_EQ(frame->CLBPeriodes()->count(), 4);
    EXPECT_EQ(frame->CLBPeriodes()->item(1)->text(), S("02 - Eerste periode"));
    EXPECT_FALSE(form->AExecute()->isEnabled() || frame->BExecute()->isEnabled());
    // The three choices are made one at a time, to show that the button stays off until the last
    // of them is in.
    frame->CBActie()->setCurrentIndex(2);
    EXPECT_FALSE(form->AExecute()->isEnabled());
    frame->RBAG()->setChecked(true);
    EXPECT_FALSE(form->AExecute()->isEnabled());
    frame->CLBPeriodes()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(form->AExecute()->isEnabled() && frame->BExecute()->isEnabled());
    // Without the restriction the report per domain can be chosen as well.
    EXPECT_TRUE(frame->RBDomein()->isEnabled());

    // Back to the pupils: no new step, the ticks as they were.
    Pagina(form, 1);
    // The pupils are prepared only when the page is entered from the classes, because only there
    // can the selection have changed. A new step here would have lost the tick just removed.
    EXPECT_EQ(FStappen.size(), 2);
    EXPECT_EQ(Lijst(leerlingen, "IV_CODE"), (QStringList{S("-|DANST"), S("-|ALGMUZ"), S("+|PIANO")}));
    // Back to the classes and forth again prepares the pupils anew.
    Pagina(form, 0);
    Pagina(form, 1);
    EXPECT_EQ(FStappen.size(), 3);

    // "&Leegmaken" cleans the job and keeps its id for the next fetch.
    Doe([&] { form->BMain()->click(); });
    // Clearing removes the job's rows on the server, closes the lists, unticks the filter boxes
    // and frees the institution for a new choice.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_FALSE(klassen->Active());
    EXPECT_FALSE(form->PCPages()->isTabVisible(1));
    EXPECT_FALSE(middelbaar1->isChecked() || form->GBFilter()->isEnabled());
    EXPECT_TRUE(form->EInstelling()->isEnabled());
    EXPECT_EQ(form->BMain()->text(), S("&Ophalen"));
    Doe([&] { form->BMain()->click(); });
    EXPECT_EQ(form->JobID(), job);
}

TEST_F(RapportTest, TheReportRunPrintsTheTickedPupilsInTheThreeTemplates)
{
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportKlasForm>();
    ASSERT_NE(form, nullptr);
    Doe([&] { form->BMain()->click(); });
    form->findChild<QCheckBox*>(S("CBFilter64"))->click();
    Pagina(form, 1);
    // Leaves the dancer out, so the reports below must hold the piano pupil only.
    Tick(form->CDSLeerlingen(), "IV_CODE", "DANST", false);
    Pagina(form, 2);
    TAfdrukRapportFrame* frame = form->Frame();

    Kies(form, frame->RBVak(), 2, "02");
    QStringList params;
    const QString vak = Afdruk(form, "Evaluatierapport", &params);
    ASSERT_EQ(FRuns.size(), 1);
    // Kind 0 is the report per subject. The period goes along as its id, not as the code "02" used
    // for picking it.
    EXPECT_EQ(FRuns.at(0), (QVariantList{-1, -1, 0, -1, 0, 0, 0, QString::number(Periode("02")), S("0")}));
    // LL_ID=-1 asks for all ticked pupils in one document.
    for (const QString& param : {S("J_JobID=%1").arg(form->JobID()), S("IS_ID=7702"), S("LL_ID=-1")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(u'|').toStdString();
    EXPECT_TRUE(vak.contains(S("Evaluatierapport per vak")) && vak.contains(S("Vermeulen Ella")) &&
                vak.contains(S("Vak: Piano")) && vak.contains(S("Houding aan het klavier")) &&
                vak.contains(S("15/20")) && vak.contains(S("G=Goed")) && vak.contains(S("Vak: Algemene muziekcultuur")) &&
                vak.contains(S("14/20")))
        << vak.toStdString();
    // Warre is not ticked; the second period is not chosen.
    EXPECT_FALSE(vak.contains(S("Van den Broeck")) || vak.contains(S("Tweede periode")) || vak.contains(S("16/20")))
        << vak.toStdString();
    // Both periods: the second one's points too.
    Kies(form, frame->RBVak(), 2, "0");
    // The call above ticked all periods starting with 0; taking out the first and last leaves "02"
    // and "03".
    frame->CLBPeriodes()->item(0)->setCheckState(Qt::Unchecked);
    frame->CLBPeriodes()->item(3)->setCheckState(Qt::Unchecked);
    const QString beide = Afdruk(form, "Evaluatierapport");
    EXPECT_TRUE(beide.contains(S("Tweede periode")) && beide.contains(S("16/20")) && beide.contains(S("14/20")))
        << beide.toStdString();
    // Two periods are sent as two ids in one text, in list order.
    EXPECT_EQ(FRuns.last().at(7), QVariant(S("%1,%2").arg(Periode("02")).arg(Periode("03"))));

    Kies(form, frame->RBAG(), 2, "02");
    const QString ag = Afdruk(form, "Evaluatierapport");
    EXPECT_TRUE(ag.contains(S("Evaluatierapport per administratieve groep")) &&
                ag.contains(S("Administratieve groep: Muziek - piano, tweede graad")) && ag.contains(S("Vingertechniek")))
        << ag.toStdString();
    Kies(form, frame->RBDomein(), 2, "02");
    const QString domein = Afdruk(form, "Evaluatierapport");
    EXPECT_TRUE(domein.contains(S("Evaluatierapport per domein")) && domein.contains(S("Domein: Muziek")) &&
                domein.contains(S("Vermeulen Ella")))
        << domein.toStdString();
    // Each of the four prints above ran the job once, so switching the kind or the periods
    // prepares a fresh run instead of reusing the earlier data.
    EXPECT_EQ(FRuns.size(), 4);

    // "&Uitvoeren" with "Export als PDF" asks where, proposing the report's name.
    QString voorstel;
    const QString bestand = FDir.filePath(S("uit.pdf"));
    // Answers the save dialog with a fixed path and keeps the name it proposed. The lambda refers
    // to local variables, so the previous handler is put back below; otherwise a later save would
    // call into variables that are gone.
    const auto vorige = Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString& suggested, const QString&) {
        voorstel = suggested;
        return bestand;
    });
    Kies(form, frame->RBVak(), 2, "02");
    Doe([&] { frame->BExecute()->click(); });
    Qumodlg::SetSaveFileNameHandler(vorige);
    EXPECT_TRUE(voorstel.endsWith(S("/Evaluatierapport.pdf"))) << voorstel.toStdString();
    // Reads the text back from the written file, so an empty or missing export fails here.
    EXPECT_TRUE(Pdftext::Text(bestand).contains(S("Houding aan het klavier"))) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(RapportTest, WithTheRestrictionOnlyTheSubjectReportAndOnlyTheClassSubjects)
{
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportKlasForm>();
    ASSERT_NE(form, nullptr);
    // Has to be ticked before the fetch, since the restriction is already part of the data of step
    // 0.
    form->CBBeperking()->setChecked(true);
    Doe([&] { form->BMain()->click(); });
    EXPECT_EQ(FStappen.at(0).at(8), QVariant(S("-1")));
    form->findChild<QCheckBox*>(S("CBFilter64"))->click();
    Pagina(form, 1);
    // Only the subjects of the class: piano and dance, not music culture.
    EXPECT_EQ(Lijst(form->CDSLeerlingen(), "IV_CODE"), (QStringList{S("+|DANST"), S("+|PIANO")}));
    Pagina(form, 2);
    // A report per group or per domain would gather more than the selected subjects, so only the
    // kind per subject can be chosen.
    EXPECT_TRUE(form->Frame()->RBVak()->isEnabled());
    EXPECT_FALSE(form->Frame()->RBAG()->isEnabled() || form->Frame()->RBDomein()->isEnabled());
}

TEST_F(RapportTest, PerTeacherTheSubjectsArePreparedAgainFromTheTeacherTicks)
{
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportLKForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBBeperking()->text(), S("Alleen &vakken geselecteerde leerkrachten afdrukken"));
    Doe([&] { form->BMain()->click(); });
    const QVariant start = Adminprefs::StartOfWerkJaar();
    const QVariant einde = Adminprefs::EndOfWerkJaar();
    ASSERT_EQ(FStappen.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // Teachers are found by the dates of the working year, so the year id stays -1 and the dates
    // are filled in from the first step.
    EXPECT_EQ(FStappen.at(0), (QVariantList{cZonnedal, -1, 1, 0, -1, start, einde, -1, S("0")}));
    TDataSet* leerkrachten = form->Lijsten().at(0).Data;
    ASSERT_EQ(leerkrachten->RecordCount(), 2);
    ASSERT_TRUE(leerkrachten->Locate(S("PS_ID"), 5));
    // The row is found by its id, but the tick is set through its code, read from the data so the
    // test needn't know it.
    const QString code = leerkrachten->FieldByName(S("PS_CODE"))->AsString();
    Tick(leerkrachten, "PS_CODE", code.toUtf8().constData(), true);
    // This screen has three lists, so pupils come only with step 2; step 1 gives the subjects of
    // the ticked teachers.
    Pagina(form, 1);
    EXPECT_EQ(FStappen.at(1), (QVariantList{cZonnedal, -1, 1, 1, -1, start, einde, -1, S("0")}));
    TDataSet* vakken = form->Lijsten().at(1).Data;
    // Freshly prepared subjects arrive unticked, unlike the pupils, who arrive ticked.
    EXPECT_EQ(Lijst(vakken, "IV_CODE"), (QStringList{S("-|DANST"), S("-|PIANO")}));
    Tick(vakken, "IV_CODE", "DANST", true);
    Pagina(form, 2);
    EXPECT_EQ(FStappen.at(2), (QVariantList{cZonnedal, -1, 1, 2, -1, start, einde, -1, S("0")}));
    // Dance alone leaves just the pupil who follows it with this teacher.
    EXPECT_EQ(Lijst(form->CDSLeerlingen(), "LL_VOORNAAM"), QStringList{S("+|Warre")});
    // Back from the pupils to "Vakken": prepared again, from the teacher ticks.
    Pagina(form, 1);
    // Entering the subjects prepares them again even when coming back from the pupils, which makes
    // a fourth step. The tick on dance is therefore lost and has to be set anew.
    EXPECT_EQ(FStappen.size(), 4);
    EXPECT_EQ(Lijst(vakken, "IV_CODE"), (QStringList{S("-|DANST"), S("-|PIANO")}));
}

TEST_F(RapportTest, PerGroupTheDomainButtonsFollowTheInstitutionAndFilterTheGroups)
{
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportAGForm>();
    ASSERT_NE(form, nullptr);
    // This screen has no restriction box, which is why the last value of its steps is a fixed 0.
    EXPECT_EQ(form->CBBeperking(), nullptr);
    EXPECT_FALSE(form->Domeinknop(doMuziek)->isEnabled());
    Doe([&] { form->BMain()->click(); });
    ASSERT_EQ(FStappen.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // Step 0 lists the institution's groups without looking at dates, so both date places hold 0;
    // they are filled once pupils are asked for.
    EXPECT_EQ(FStappen.at(0), (QVariantList{cZonnedal, -1, 2, 0, -1, 0, 0, -1, 0}));
    TDataSet* groepen = form->Lijsten().at(0).Data;
    EXPECT_EQ(groepen->RecordCount(), Value(S("SELECT COUNT(*) FROM INGADMGROEP WHERE IAG_INSTELLING_FK = 7702")).toInt());
    // Music and dance follow from the flags 32 + 128. The cross-domain button has no bit to be
    // tested against and is on after the fetch as well.
    EXPECT_TRUE(form->Domeinknop(doMuziek)->isEnabled() && form->Domeinknop(doDans)->isEnabled() &&
                form->Domeinknop(doDomeinoverschrijdend)->isEnabled());
    EXPECT_FALSE(form->Domeinknop(doBeeldendeKunst)->isEnabled() || form->Domeinknop(doWoord)->isEnabled());

    form->Domeinknop(doMuziek)->click();
    // Only the domain is chosen so far, so the condition has one half; the grade chosen below adds
    // the other.
    EXPECT_EQ(groepen->Filter(), S("(AG_DKODOMEIN_FKP=7703)"));
    EXPECT_EQ(groepen->RecordCount(), Value(S("SELECT COUNT(*) FROM INGADMGROEP JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK "
                                               "WHERE IAG_INSTELLING_FK = 7702 AND AG_DKODOMEIN_FKP = 7703"))
                                             .toInt());
    // The grades offered are narrowed by code through GraadFilter, whichever domain button is
    // down.
    EXPECT_EQ(form->CDSGraad()->Filter(), S("NOT (P_Code in ('01', '02', '05'))"));
    Doe([&] { form->EGraad()->SetLookupID(7712); });
    const QStringList groepenNu = Lijst(groepen, "AG_OMSCHRIJVING");
    EXPECT_EQ(groepenNu.size(),
              Value(S("SELECT COUNT(*) FROM INGADMGROEP JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK WHERE IAG_INSTELLING_FK = "
                      "7702 AND AG_DKODOMEIN_FKP = 7703 AND AG_DKOGRAAD_FKP = 7712"))
                  .toInt());
    // The minus sign matters: on this screen filtering only narrows the list, whereas the class
    // filter ticks what it shows.
    EXPECT_TRUE(groepenNu.contains(S("-|Muziek - piano, tweede graad"))) << groepenNu.join(u',').toStdString();
    Tick(groepen, "AG_ID", "7701", true);
    Pagina(form, 1);
    // The working year's dates are now filled in, to find the pupils of the ticked group.
    EXPECT_EQ(FStappen.at(1),
              (QVariantList{cZonnedal, -1, 2, 1, -1, Adminprefs::StartOfWerkJaar(), Adminprefs::EndOfWerkJaar(), -1, 0}));
    EXPECT_EQ(Lijst(form->CDSLeerlingen(), "IV_CODE"), (QStringList{S("+|ALGMUZ"), S("+|PIANO")}));

    // "&Niets selecteren" and "&Alles selecteren" on the pupils.
    form->Lijsten().last().Niets->trigger();
    EXPECT_EQ(Lijst(form->CDSLeerlingen(), "IV_CODE"), (QStringList{S("-|ALGMUZ"), S("-|PIANO")}));
    form->Lijsten().last().Alles->trigger();
    EXPECT_EQ(Lijst(form->CDSLeerlingen(), "IV_CODE"), (QStringList{S("+|ALGMUZ"), S("+|PIANO")}));

    Doe([&] { form->BMain()->click(); });
    // Clearing takes back the filter choices too, so a next fetch starts with no domain and no
    // grade.
    EXPECT_FALSE(form->Domeinknop(doMuziek)->isChecked() || form->Domeinknop(doMuziek)->isEnabled());
    EXPECT_EQ(form->EGraad()->GetLookupID(), -1);
    EXPECT_FALSE(form->Lijsten().last().Alles->isEnabled());

    // Closing with a fetched list cleans the job.
    Doe([&] { form->BMain()->click(); });
    const int job = form->JobID();
    // Makes sure there are job rows before the form closes; without it the zero below would prove
    // nothing.
    ASSERT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    form->CloseForm();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(RapportTest, AMailRunMailsEachPupilOnceWithHisOwnReport)
{
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportKlasForm>();
    ASSERT_NE(form, nullptr);
    // The mailer gets a host filled in, but the transport set below catches each message in a
    // list, so nothing goes over the network.
    TSMTPSettings smtp;
    smtp.Host = S("127.0.0.1");
    form->MM().SetSettings(smtp);
    QList<TMailMessage> mails;
    form->MM().Transport = [&](const TSMTPSettings&, const TMailMessage& mail) { mails << mail; };
    Doe([&] { form->BMain()->click(); });
    form->findChild<QCheckBox*>(S("CBFilter64"))->click();
    Pagina(form, 1);
    Pagina(form, 2);
    // Action 3 mails the reports instead of printing them or saving them to a file.
    Kies(form, form->Frame()->RBVak(), 3, "02");
    // Ella is listed twice (piano and music culture) and mailed once;
    // Warre's father asked for the report but has no address.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    // The question about the example mail comes up during this click, so its answer had to be
    // lined up first.
    Doe([&] { form->Frame()->BExecute()->click(); });
    // One pupil is mailed, so the report is run once, although there are two ticked sheets of that
    // pupil in the list.
    ASSERT_EQ(FRuns.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(mails.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    const TMailMessage& mail = mails.first();
    EXPECT_EQ(mail.Subject, S("Evaluatierapport Vermeulen Ella"));
    EXPECT_TRUE(mail.PlainBody.contains(S("Gelieve in bijlage het evaluatierapport betreffende Vermeulen Ella te vinden.")))
        << mail.PlainBody.toStdString();
    ASSERT_EQ(mail.Attachments.size(), 1);
    EXPECT_EQ(mail.Attachments.first().FileName, S("Evaluatierapport.pdf"));
    // The attachment is held in memory while the text reader takes a file name. Closing the file
    // before reading makes sure all bytes are written.
    QFile pdf(FDir.filePath(S("mail.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(mail.Attachments.first().Data);
    pdf.close();
    const QString tekst = Pdftext::Text(pdf.fileName());
    EXPECT_TRUE(tekst.contains(S("Vermeulen Ella")) && tekst.contains(S("15/20"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Van den Broeck"))) << "only the pupil's own report";
    // During the mailing the form limits the report to one pupil. Back at -1 it stands for all
    // ticked pupils again; left on a pupil, the next print would hold just that one.
    EXPECT_EQ(form->LLID(), -1);
    EXPECT_FALSE(form->Frame()->PBBAR1()->isVisible());
    EXPECT_TRUE(FDialogs.Texts().last().startsWith(S("EvaluatieRapporten_"))) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(RapportTest, APupilWithoutAnAddressGetsNoMailAndNoExample)
{
    // Takes away the wish of the pupil to get the report by mail. Subtracting works as a bit
    // change only while the flag is set in the demo data; if it weren't, the other flags would
    // change instead.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = LL_FLAGS - 16777216 WHERE LL_ID = 13"));
    auto* form = OpenFromMenu<TDKOEvaluatieAfdrukRapportKlasForm>();
    ASSERT_NE(form, nullptr);
    TSMTPSettings smtp;
    smtp.Host = S("127.0.0.1");
    form->MM().SetSettings(smtp);
    int verzonden = 0;
    // Counting is enough here, as no message may come through at all.
    form->MM().Transport = [&](const TSMTPSettings&, const TMailMessage&) { ++verzonden; };
    Doe([&] { form->BMain()->click(); });
    form->findChild<QCheckBox*>(S("CBFilter64"))->click();
    Pagina(form, 1);
    Pagina(form, 2);
    Kies(form, form->Frame()->RBVak(), 3, "02");
    Doe([&] { form->Frame()->BExecute()->click(); });
    EXPECT_EQ(verzonden, 0);
    // With no mail to send there is no example either, so the question must stay away.
    EXPECT_FALSE(FDialogs.Texts().join(u'|').contains(S("Deze mail versturen?"))) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    // The run still ends with its closing message, even when nothing was mailed.
    EXPECT_TRUE(FDialogs.Texts().last().startsWith(S("EvaluatieRapporten_")));
}

} // namespace
