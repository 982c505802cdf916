// The organised training offer of the new decree on the demo school
// (institution 7702, with its piano, dance and recitation trainings): a
// training needs a grade or a study direction; after a new training the
// matching administrative groups are offered and added once; the
// candidate grades each once; the extra amounts of a year; the subjects of
// a year and their copy by job 450; the settings that put new trainings on
// the website.

#include "Frmdkoingopleidingsaanbod.h"
#include "artscourses/Dkoopleidingsaanbodjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

namespace {

constexpr int cKunstacademie = 7702;
constexpr int cPianoOpleiding = 17401;
// The same number as the training, but a key of another table: this is a DOA_ID, the one above a
// DIS_ID.
constexpr int cPianoJaar1 = 17401;

// Sets the fields in the order of the list, so that a field which depends on another can come
// after it. The dataset must already be in insert or edit, and posting is left to the caller.
void Zet(TDataSet& dataSet, const QList<std::pair<const char*, QVariant>>& waarden)
{
    for (const auto& [veld, waarde] : waarden)
        dataSet.FieldByName(S(veld))->SetValue(waarde);
}

} // namespace

// Works on the demo's trainings of institution 7702. The tests open the screen from its menu
// entry, which is why the module is loaded last in SetUp, after the job and the preferred
// institution are in place.
class DkoopleidingsaanbodTest : public TModuleTest
{
protected:
    DkoopleidingsaanbodTest() : TModuleTest("DkoopleidingsaanbodTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Registers the handler of job 450, which ACopyVakken needs to copy the subjects.
        Dkoopleidingsaanbodjobs::RegisterDkoopleidingsaanbodJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }
};

TEST_F(DkoopleidingsaanbodTest, ATrainingNeedsAGradeOrAStudyDirection)
{
    auto* form = OpenFromMenu<TDKOIngerichtOpleidingsAanbodForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc DKO: Ingericht opleidingsaanbod"));
    ASSERT_TRUE(form->InsertRecord());
    // Domain and option are filled in, but neither a grade nor a study direction, so just the rule
    // under test can stop the record.
    Zet(*form->CDSAanbod(), {{"DIS_NAAM", S("Zang")}, {"DIS_DKODOMEIN_FKP", 7703}, {"DIS_DKOOPTIE_FKP", 7741}});
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Minstens graad of studierichting is verplicht."));
    // A refused PostRecord returns false and keeps the record in insert, so the next step
    // completes this same record.
    EXPECT_EQ(form->CDSAanbod()->State(), dsInsert);

    // With a study direction only: saved; no group of the combination, so
    // the warning and no question.
    FDialogs.Clear();
    Zet(*form->CDSAanbod(), {{"DIS_DKOSTUDIERICHTING_FKP", 7752}});
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er werden geen administratieve groepen gevonden die aan het studieaanbod "
                                              "voldoen.\r\nKijk het studieaanbod na.")});
    // No flags, since the website settings are off by default, and an empty grade: a NULL reads as
    // an empty text after the bar.
    EXPECT_EQ(Rows(S("SELECT DIS_FLAGS, DIS_DKOGRAAD_FKP FROM DKOINGOPLEIDINGSAANBOD WHERE DIS_NAAM = 'Zang'")),
              QStringList{S("0|")});

    // Its grade list: the grades of the groups of option and domain with its
    // study direction, each once.
    ASSERT_TRUE(form->CDSAanbod()->Locate(S("DIS_NAAM"), S("Zang")));
    // Refilter narrows the candidates to what fits the current record, as for an opened list;
    // ClosePopup takes that filter off again.
    form->Refilter(S("DIS_DKOGRAAD_FKP"));
    TQumoClientDataSet* graden = form->Kandidaten(S("DIS_DKOGRAAD_FKP"));
    QStringList ids;
    for (graden->First(); !graden->Eof(); graden->Next())
        ids << graden->FieldByName(S("P_ID"))->AsString();
    EXPECT_EQ(ids, QStringList{S("7712")});
    const int groepen = Value(S("SELECT COUNT(*) FROM ADMGROEP WHERE AG_DKODOMEIN_FKP = 7703 AND AG_DKOOPTIE_FKP = 7741 "
                                "AND AG_DKOGRAAD_FKP = 7712 AND AG_DKOSTUDIERICHTING_FKP = 7752"))
                            .toInt();
    // Guards the check above: with one group behind the grade, a list that repeats its grades
    // would pass as well.
    EXPECT_GE(groepen, 2); // several groups share the grade
    form->ClosePopup(S("DIS_DKOGRAAD_FKP"));
    EXPECT_FALSE(graden->Filtered());

    // The lists need what comes before them.
    ASSERT_TRUE(form->InsertRecord());
    FDialogs.Clear();
    // RunAction shows an exception as a message, where FDialogs can record it; without it the
    // exception would end the test. An option needs a domain first, and a section needs an option.
    Qumodlg::RunAction([&] { form->Refilter(S("DIS_DKOOPTIE_FKP")); });
    Qumodlg::RunAction([&] { form->Refilter(S("DIS_DKOSECTIE_FKP")); });
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Selecteer eerst een domein."), S("Selecteer eerst een optie.")}));
    form->CancelRecord();
}

TEST_F(DkoopleidingsaanbodTest, YesAddsEveryMatchingGroupOnce)
{
    auto* form = OpenFromMenu<TDKOIngerichtOpleidingsAanbodForm>();
    ASSERT_NE(form, nullptr);
    // Both website settings are turned on before the insert, as the flags are given when the
    // training and its years are created.
    form->SetOplViaOIP(true);
    form->SetJaarViaOIP(true);
    // The expected number is counted in the demo data with the same combination as the new
    // training. Groups that ended before 1 September 2018 do not count.
    const int groepen = Value(S("SELECT COUNT(*) FROM ADMGROEP WHERE AG_DKODOMEIN_FKP = 7703 AND AG_DKOOPTIE_FKP = 7741 "
                                "AND AG_DKOGRAAD_FKP = 7712 AND AG_DKOLEERTRAJECT_FKP = 17401 "
                                "AND AG_DKOSTUDIERICHTING_FKP = 7752 AND AG_DKOSECTIE_FKP = 7731 "
                                "AND (AG_GELDIGTOT IS NULL OR AG_GELDIGTOT >= '2018-09-01')"))
                            .toInt();
    ASSERT_GE(groepen, 1);
    FDialogs.ExpectQuestion(mrYes, S("Er werden %1 administratieve groepen gevonden").arg(groepen));
    ASSERT_TRUE(form->InsertRecord());
    Zet(*form->CDSAanbod(), {{"DIS_NAAM", S("Piano volwassenen")}, {"DIS_DKODOMEIN_FKP", 7703}, {"DIS_DKOOPTIE_FKP", 7741},
                             {"DIS_DKOGRAAD_FKP", 7712}, {"DIS_DKOLEERTRAJECT_FKP", 17401},
                             {"DIS_DKOSTUDIERICHTING_FKP", 7752}, {"DIS_DKOSECTIE_FKP", 7731}});
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(form->PCAanbod()->currentIndex(), 1);
    // The first two columns are equal as long as no group was added twice. The two minimums show
    // that no year lacks flag 1 and that the training has flag 2; with 3 groups the row reads
    // "3|3|1|2".
    const QString jaren = S("SELECT COUNT(*), COUNT(DISTINCT DOA_ADMGROEP_FK), MIN(DOA_FLAGS), MIN(DIS_FLAGS) "
                            "FROM DKOINGOPLEIDINGSAANBODAG JOIN DKOINGOPLEIDINGSAANBOD ON DIS_ID = "
                            "DOA_DKOINGOPLEIDINGSAANBOD_FK WHERE DIS_NAAM = 'Piano volwassenen'");
    EXPECT_EQ(Rows(jaren), QStringList{S("%1|%1|1|2").arg(groepen)});
    EXPECT_EQ(form->LBeschikbaar()->text(),
              S("Beschikbare leerjaren voor studieaanbod Piano volwassenen, GR %1, optie %2")
                  .arg(form->CDSAanbod()->FieldByName(S("GRAAD"))->AsString(),
                       form->CDSAanbod()->FieldByName(S("OPTIE"))->AsString()));

    // Adding all again adds none.
    form->VoegAllesToe();
    EXPECT_EQ(Rows(jaren), QStringList{S("%1|%1|1|2").arg(groepen)});

    // The combination stays while the training has years.
    FDialogs.Clear();
    ASSERT_TRUE(form->EditRecord());
    // The refusal comes when the field is set, not at the Post, and the old grade 7712 stays in
    // place.
    Qumodlg::RunAction([&] { form->CDSAanbod()->FieldByName(S("DIS_DKOGRAAD_FKP"))->SetValue(7711); });
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn reeds ingerichte adm. groepen voor dit studieaanbod.\r\nWijzigingen aan "
                                      "de combinatie zijn daarom niet toegestaan."));
    EXPECT_EQ(form->CDSAanbod()->FieldByName(S("DIS_DKOGRAAD_FKP"))->AsInteger(), 7712);
    form->CancelRecord();

    // An extra amount without its reason is refused; with it, saved.
    FDialogs.Clear();
    form->CDSJaren()->First();
    form->CDSJaren()->Edit();
    form->CDSJaren()->FieldByName(S("DOA_EXTRABEDRAGVOLLEDIG"))->SetValue(15.0);
    // The amount of 15 has no reason yet, so the Post is refused. The record stays in edit, and
    // the reason added below is what lets it through.
    Qumodlg::RunAction([&] { form->CDSJaren()->Post(); });
    EXPECT_EQ(FDialogs.Last().Text, S("Extra bedrag leerjaar en reden moeten samen ingevuld of samen leeg zijn."));
    Zet(*form->CDSJaren(), {{"DOA_EXTRABEDRAGREDUCTIE", 10.0}, {"DOA_REDEN_FKP", 17403}});
    form->CDSJaren()->Post();
    // Amounts are stored in ten-thousandths: 15.0 becomes 150000.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOINGOPLEIDINGSAANBODAG WHERE DOA_REDEN_FKP = 17403 "
                      "AND DOA_EXTRABEDRAGVOLLEDIG = 150000"))
                  .toInt(),
              2);
    // The base amounts only for the school's own groups ("99...").
    EXPECT_FALSE(form->PBasisBedragen()->isVisibleTo(form));
}

TEST_F(DkoopleidingsaanbodTest, TheSubjectsOfAYearAndTheirCopy)
{
    auto* form = OpenFromMenu<TDKOIngerichtOpleidingsAanbodForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAanbod()->LocateID(cPianoOpleiding));
    form->ToonTab(1);
    ASSERT_TRUE(form->CDSJaren()->LocateID(cPianoJaar1));
    // Counted before the addition, because the new subject must get the next order number: after 3
    // subjects it becomes 4.
    const int voor = form->CDSVakken()->RecordCount();
    ASSERT_GE(voor, 1);

    // A subject of the institution: order after the others, one period.
    ASSERT_TRUE(form->CDSMogelijkeVakken()->Locate(S("CODE"), S("DANST")));
    form->VoegVakToe();
    // Adding a subject must not move the list of years to another row, as later additions go to
    // the current year.
    EXPECT_EQ(form->CDSJaren()->FieldByName(S("DOA_ID"))->AsInteger(), cPianoJaar1);
    EXPECT_EQ(Rows(S("SELECT DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS FROM DKOINGOPLEIDINGSAANBODAGDET "
                     "WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = 17401 AND DOD_INGVAK_FK = 7702")),
              QStringList{S("%1|10000|0").arg(voor + 1)});
    // The groups only with their choice, narrowed by the search text.
    form->RGVakKeuze()->button(1)->click();
    // With the second choice the list holds subject groups, recognisable by a filled DIVGID; a
    // plain subject among them would fail here.
    for (form->CDSMogelijkeVakken()->First(); !form->CDSMogelijkeVakken()->Eof(); form->CDSMogelijkeVakken()->Next())
        EXPECT_FALSE(form->CDSMogelijkeVakken()->FieldByName(S("DIVGID"))->IsNull());
    // Back to the first choice before searching, since the count of 2 below is for subjects and
    // not for groups.
    form->RGVakKeuze()->button(0)->click();
    Typing::Type(form->EZoekVak(), S("piano"));
    // The institution's piano and the old decree's (PIA-OD).
    EXPECT_EQ(form->CDSMogelijkeVakken()->RecordCount(), 2);
    EXPECT_TRUE(form->CDSMogelijkeVakken()->Locate(S("CODE"), S("PIA-OD")));

    // A point typed in the periods becomes a comma.
    ASSERT_TRUE(form->CDSVakken()->Locate(S("CODE"), S("DANST")));
    form->CDSVakken()->Edit();
    Typing::Type(form->EDLestijden(), S("1.5"));
    EXPECT_EQ(form->EDLestijden()->text(), S("1,5"));
    // The 1,5 was typed to test the editor alone; cancelling keeps the stored single period for
    // the copy that follows.
    form->CDSVakken()->Cancel();

    // Job 450 gives the year's subjects to the other year.
    FDialogs.Clear();
    Trigger(form, "ACopyVakken");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kopiëren vakken en vakkengroepen uitgevoerd")});
    // Year 17402 is the other year of the training; exactly one row means that the subject was
    // copied and not doubled.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = 17402 "
                      "AND DOD_INGVAK_FK = 7702"))
                  .toInt(),
              1);
}

TEST_F(DkoopleidingsaanbodTest, TheScreensNeedTheInstitutionsFlags)
{
    // A master that lacks one of the two institution fields must be refused with the message for
    // that field. The capacity screen is tried both ways: with the ID but no flags, and with the
    // flags but no ID.
    const struct
    {
        const char* Klasse;
        QStringList Velden;
        const char* Melding;
    } cases[] = {
        {"TDKOIngerichtOpleidingsAanbodForm", {S("IS_ID")}, "Interne fout: Instellingen vlag niet gevonden."},
        {"TDKOCapaciteitenForm", {S("IS_ID")}, "Interne fout: veld Instelling vlaggen niet gevonden"},
        {"TDKOCapaciteitenForm", {S("IS_FLAGS")}, "Interne fout: veld Instelling ID niet gevonden"},
    };
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 2), QTime(8, 0));
    for (const auto& c : cases) {
        // A master in memory with just the listed fields; these must be defined before
        // CreateDataSet builds the dataset from them.
        TQumoClientDataSet master;
        for (const QString& veld : c.Velden)
            master.FieldDefs().Add(veld, TFieldType::ftInteger, 0);
        master.CreateDataSet();
        master.Append();
        master.FieldByName(c.Velden.first())->SetValue(cKunstacademie);
        master.Post();
        TDataSource bron(&master);
        FDialogs.Clear();
        // Stays null when the creation fails inside RunAction. A form that does come back is
        // deleted at the end of the round, before the master and the data source it is linked to.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, S(c.Klasse), &bron); });
        ASSERT_GE(FDialogs.Count(), 1) << c.Melding;
        EXPECT_EQ(FDialogs.Last().Text, S(c.Melding));
        if (form)
            delete form.data();
    }
    FDialogs.Clear();
}

TEST_F(DkoopleidingsaanbodTest, TheSettingsPagePutsNewTrainingsAndYearsOnTheWebsite)
{
    auto* form = OpenFromMenu<TDKOIngerichtOpleidingsAanbodForm>();
    ASSERT_NE(form, nullptr);
    const TSettingsFrameClass klasse = form->SettingsFrameClass();
    ASSERT_FALSE(klasse.IsNull());
    // Created without a parent, so the unique_ptr is its sole owner.
    std::unique_ptr<TSettingsFrame> pagina(klasse.Create(nullptr));
    auto* instellingen = dynamic_cast<TDKOIngOpleidingsAanbodSettingsFrame*>(pagina.get());
    ASSERT_NE(instellingen, nullptr);
    // The page reads its settings from this form in Load and writes them to it in Save, so the
    // form is set before either.
    instellingen->SetForm(form);
    EXPECT_EQ(instellingen->GetTabCaption(), S("DKO ingericht opleidingsaanbod"));
    instellingen->Load();
    EXPECT_FALSE(instellingen->CBOpleidingen()->isChecked());
    // Loading fills the check boxes but must not count as a change by the user.
    EXPECT_FALSE(instellingen->Modified());
    instellingen->CBOpleidingen()->setChecked(true);
    EXPECT_TRUE(instellingen->Modified());
    instellingen->Save();
    // One box was ticked, so just the setting for trainings changes; the one for years stays off.
    EXPECT_TRUE(form->OplViaOIP());
    EXPECT_FALSE(form->JaarViaOIP());

    // A new training of a combination without groups takes the web flag.
    ASSERT_TRUE(form->InsertRecord());
    Zet(*form->CDSAanbod(), {{"DIS_NAAM", S("Webopleiding")}, {"DIS_DKODOMEIN_FKP", 7703}, {"DIS_DKOOPTIE_FKP", 7741},
                             {"DIS_DKOSTUDIERICHTING_FKP", 7751}});
    EXPECT_TRUE(form->PostRecord());
    // Flag 2 is the website flag of a training. It is given even though no group matches and no
    // year is added.
    EXPECT_EQ(Value(S("SELECT DIS_FLAGS FROM DKOINGOPLEIDINGSAANBOD WHERE DIS_NAAM = 'Webopleiding'")).toInt(), 2);
}
