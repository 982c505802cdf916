// School and work accidents on the demo school: recording one through the
// report screen (job 262), the prevention screen's risk matrix and its
// declaration (job 476), the school-accident screen's rules and invoices,
// and the accident lists with their filters, details and settings, driven
// through the screens' widgets.

#include "Adminprefs.h"
#include "Dlgperiode.h"
#include "Frmarbeidsongeval.h"
#include "Frmmeldenarbeidsongeval.h"
#include "Frmongevalpreventie.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Seeded demo accidents. Document 9301 holds the staff accident with RO_ID 1, and 9302 holds the
// pupil's accident with RO_ID 2. The raw SQL in the tests relies on these pairs.
constexpr int cDocPersoneel = 9301;
constexpr int cDocLeerling = 9302;

class ArbeidsongevallenTest : public TModuleTest
{
protected:
    ArbeidsongevallenTest() : TModuleTest("ArbeidsongevallenTest") {}

    // The base set-up and the module come first, because the updates below work on the demo rows.
    // Both accidents end up on 10 December 2026, so a filter on that month finds exactly these
    // two.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
        // The demo accidents happened this month; the tests' work date is
        // fixed, so are their dates.
        Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_ONGEVALDATUM = '2026-12-10'"));
        // The documents get the same date as their accidents, so the two tables agree whichever
        // date a screen reads.
        Exec(S("UPDATE INSTELLINGDOCUMENT SET DC_DATUM = '2026-12-10' WHERE DC_ID IN (9301, 9302)"));
    }

    // Creates the screen by its class name, as the program does, and shows it, because the later
    // isVisible checks need a shown parent. A wrong class yields a recorded failure and null, so
    // each caller still asserts the result before using it.
    template <class T>
    T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Finds a widget by its object name, for widgets that a test does not reach through a member
    // of the form. The name is added to the failure message because the line reported is the one
    // in here, not the caller's.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Returns the first open form that is a T or derives from it, and null when there is none.
    // Tests use it to catch a screen that another screen opened, and also to prove that a screen
    // did not open.
    template <class T>
    static T* Opened()
    {
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* found = dynamic_cast<T*>(form))
                return found;
        return nullptr;
    }

    static QString Veld(TDataSet& ds, const char* name) { return ds.FieldByName(S(name))->AsString(); }
};

} // namespace

TEST_F(ArbeidsongevallenTest, ReportingEnablesMakingOnlyWithWhatTheChoiceNeeds)
{
    auto* form = Open<TMeldenArbeidsOngevalForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->BAanmaken->isEnabled());
    // The victim type still stands on staff member here, so an institution alone opens the person
    // search but does not yet allow making the report.
    form->LEInstelling->SetLookupID(1);
    EXPECT_EQ(form->InstellingID(), 1);
    EXPECT_TRUE(form->SCPersoon->isEnabled());
    EXPECT_FALSE(form->BAanmaken->isEnabled());

    // Somebody who is neither staff nor pupil has no record to look up. The search closes and the
    // institution and date are enough.
    form->RBAndere->click();
    EXPECT_FALSE(form->SCPersoon->isEnabled());
    EXPECT_TRUE(form->BAanmaken->isEnabled());

    // Back to a staff member: one has to be chosen again.
    form->RBPersoneel->click();
    EXPECT_FALSE(form->BAanmaken->isEnabled());
    form->SCPersoon->SetLookupID(2);
    EXPECT_EQ(form->LPersoon->text(), S("Bart De Wilde"));
    EXPECT_TRUE(form->BAanmaken->isEnabled());
    // Staff and pupils are numbered in separate tables, so staff id 2 must not survive the switch
    // and point at some pupil. The id goes back to -1, which means no person chosen.
    form->RBLeerling->click();
    EXPECT_EQ(form->PersoonID(), -1);
    EXPECT_FALSE(form->BAanmaken->isEnabled());

    // Without a date nothing can be made.
    form->RBAndere->click();
    form->EDDatum->SetDate(QDate());
    EXPECT_FALSE(form->BAanmaken->isEnabled());
}

TEST_F(ArbeidsongevallenTest, AStaffAccidentOpensThePreventionScreenInTheSimpleLayout)
{
    auto* form = Open<TMeldenArbeidsOngevalForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(1);
    form->EDDatum->SetDate(QDate(2026, 12, 14));
    form->SCPersoon->SetLookupID(2);
    form->BAanmaken->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();

    // The order of the job's data is institution, new document id, accident date, person id and
    // person type. Type 1 is a staff member, 2 a pupil and 0 somebody else, who goes with person
    // id -1.
    const QVariantList data = form->JobData();
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(0).toInt(), 1);
    // The id is handed out when the report is made, so the test only knows that it lies above the
    // demo documents. The later queries use the value itself.
    const qint64 docID = data.at(1).toLongLong();
    EXPECT_GT(docID, 9302);
    EXPECT_EQ(data.at(2).toDate(), QDate(2026, 12, 14));
    EXPECT_EQ(data.at(3).toInt(), 2);
    EXPECT_EQ(data.at(4).toInt(), 1);
    EXPECT_EQ(Rows(S("SELECT DC_INSTELLING_FK FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(docID)),
              QStringList{S("1")});
    // Rows gives one string per record with the columns joined by a bar. The name, first name and
    // sex were not in the job's data, so they must have been looked up from person id 2.
    EXPECT_EQ(Rows(S("SELECT RO_PERSOON_FK, RO_PERSOONTYPE, RO_PERSOONNAAM, RO_PERSOONVOORNAAM, RO_PERSOONGESLACHT, "
                     "RO_ONGEVALDATUM FROM ARBEIDSONGEVALPREVENTIE WHERE RO_DOCUMENT_FK = %1")
                       .arg(docID)),
              QStringList{S("2|1|De Wilde|Bart|M|2026-12-14")});

    auto* fiche = Opened<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    // An accident that was just reported opens in the short layout, with the number hidden, the
    // name locked and fewer pages and reports than the full record.
    EXPECT_TRUE(fiche->SimpleLayout());
    EXPECT_EQ(fiche->DocID(), docID);
    ASSERT_TRUE(fiche->CDSFiche->Active());
    EXPECT_EQ(Veld(*fiche->CDSFiche, "RO_PERSOONBESCHRIJVING"), S("Bart De Wilde (personeelslid)"));
    EXPECT_FALSE(Child<QWidget>(fiche, "EDNummer")->isVisible());
    EXPECT_FALSE(Child<QWidget>(fiche, "EDNaam")->isEnabled());
    QTabWidget* pages = fiche->PCFiche;
    QStringList zichtbaar;
    // The count of a tab widget includes its hidden tabs, so each one is asked whether it is
    // visible before its title is collected.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            zichtbaar << pages->tabText(i);
    EXPECT_EQ(zichtbaar, (QStringList{S("Slachtoffer en letsel"), S("Ongeval - Directe oorzaak - Beschrijving"),
                                      S("Ondertekening/Andere")}));
    QStringList rapporten;
    for (const TQumoReportDef& def : fiche->ReportDefs())
        rapporten << def.Name;
    EXPECT_EQ(rapporten, QStringList{S("Afdruk melding")});
}

TEST_F(ArbeidsongevallenTest, APupilAccidentOpensTheSchoolScreenWithoutSicknessFundChoice)
{
    auto* form = Open<TMeldenArbeidsOngevalForm>();
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(2);
    form->RBLeerling->click();
    ASSERT_TRUE(form->CDSLeerlingen->Active());
    ASSERT_FALSE(form->CDSLeerlingen->IsEmpty());
    // The first pupil offered for institution 2 is taken, so the test does not depend on a
    // particular pupil id. The same id comes back in the stored row at the end.
    const qint64 leerling = form->CDSLeerlingen->FieldByName(S("LL_ID"))->AsLargeInt();
    form->SCPersoon->SetLookupID(leerling);
    form->BAanmaken->click();
    EXPECT_EQ(form->JobData().value(4).toInt(), 2);
    const qint64 docID = form->JobData().value(1).toLongLong();

    // Person type 2 leads to the school-accident screen. The null check on the other screen proves
    // that the choice is exclusive and that not both were opened.
    auto* school = Opened<TOngevalPreventieForm>();
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(Opened<TArbeidsOngevalPreventieForm>(), nullptr);
    // An unanswered sickness fund question must show neither button as chosen, although the post
    // below stores a minus for it, just like an explicit no.
    EXPECT_FALSE(school->RBZiekenfondsJa->isChecked());
    EXPECT_FALSE(school->RBZiekenfondsNee->isChecked());
    ASSERT_TRUE(school->PostRecord());
    EXPECT_EQ(Rows(S("SELECT RO_PERSOON_FK, RO_PERSOONTYPE, RO_ZIEKENFONDS, RO_PV FROM ARBEIDSONGEVALPREVENTIE "
                     "WHERE RO_DOCUMENT_FK = %1")
                       .arg(docID)),
              QStringList{S("%1|2|-|-").arg(leerling)});
}

TEST_F(ArbeidsongevallenTest, Job262RefusesDataThatNamesNoVictimOrATakenDocument)
{
    const QDate datum(2026, 12, 14);
    // Each row breaks one rule and is otherwise acceptable, so a refusal can be traced to that
    // rule. The values stand in the order institution, document, date, person and person type.
    const QVariantList fout[] = {
        {1, 9500, datum, -1, 1},     // a staff accident without its staff member
        {1, 9500, datum, 999, 2},    // a pupil that is not there
        {77, 9500, datum, -1, 0},    // an institution that is not there
        {1, 9301, datum, -1, 0},     // a document that exists already
        {1, 9500, QVariant(), -1, 0} // no date
    };
    for (const QVariantList& data : fout) {
        EXPECT_THROW(FServer.Session()->ExecuteJob(262, -1, data), std::exception);
    }
    // Only the two demo accidents are left, and document 9500 does not exist. A refused job
    // therefore leaves nothing behind, not even the document without its accident.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ARBEIDSONGEVALPREVENTIE")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_ID = 9500")).toInt(), 0);
}

TEST_F(ArbeidsongevallenTest, TheJobsNeedTheRightsOfTheirScreens)
{
    // One user has no rights and the others each have the rights of one screen. Every job is then
    // tried by a user who lacks its screen as well as by the one who has it.
    FServer.CreateUser(S("zonder"));
    FServer.CreateUser(S("melder"), {{S("TMeldenArbeidsOngevalForm"), 7}});
    FServer.CreateUser(S("adviseur"), {{S("TArbeidsOngevalPreventieForm"), 7}});
    const auto zonder = FServer.Login(S("zonder"));
    const auto melder = FServer.Login(S("melder"));
    const auto adviseur = FServer.Login(S("adviseur"));
    // All three users send the same data. Since the job refuses a document that exists already,
    // the last run can only succeed if the two refused ones did not create document 9510.
    const QVariant ongeval = Serverjobs::CreateJobData({1, 9510, QDate(2026, 12, 14), -1, 0});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*zonder, 262, -1, ongeval));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*adviseur, 262, -1, ongeval));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*melder, 262, -1, ongeval));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ARBEIDSONGEVALPREVENTIE WHERE RO_DOCUMENT_FK = 9510")).toInt(), 1);

    // The declaration's data starts with the institution, the new document, the document type 10
    // and staff member 2. The tenth value, 1, is the RO_ID of the accident that is declared.
    const QVariant aangifte = Serverjobs::CreateJobData(
        {1, 9511, 10, 2, QDate(2026, 12, 17), QVariant(), QDate(2026, 12, 10), 0, S("Letsel=x"), 1, QVariant()});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*melder, 476, -1, aangifte));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*adviseur, 476, -1, aangifte));
    // The accident keeps the id of its declaration's document, which ties the two together.
    EXPECT_EQ(Value(S("SELECT RO_MELDING_FK FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 1")).toInt(), 9511);
}

TEST_F(ArbeidsongevallenTest, TheRiskMatrixGivesTheZoneOfEffectAndChance)
{
    auto* fiche = Open<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    fiche->SetDocID(cDocPersoneel);
    ASSERT_TRUE(fiche->CDSFiche->Active());
    ASSERT_FALSE(fiche->CDSFiche->IsEmpty());
    // Colours of the zones: yellow, orange, red.
    // Row: the chance, column: the effect.
    EXPECT_EQ(fiche->GRRisico->item(4, 3)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(fiche->GRRisico->item(2, 1)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(fiche->GRRisico->item(1, 5)->background().color(), QColor(255, 128, 64));
    EXPECT_EQ(fiche->GRRisico->item(0, 3)->text(), S("3"));
    // A header cell shows its number but has no brush, so it cannot be mistaken for a cell of a
    // zone.
    EXPECT_EQ(fiche->GRRisico->item(0, 3)->background().style(), Qt::NoBrush);

    // The zones are 1 for yellow, 2 for orange and 3 for red. Effect 5 with chance 1 gives zone 2,
    // the same orange that was checked above for item (1, 5).
    const struct
    {
        int Effect;
        int Kans;
        int Zone;
    } gevallen[] = {{3, 4, 3}, {1, 2, 1}, {5, 1, 2}, {1, 1, 1}, {5, 5, 3}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Effect << "/" << g.Kans);
        // The handler takes the row first and the column second, so the chance goes before the
        // effect, the reverse of the order in the table of cases. The first call finds the record
        // in browse state and has to start the edit itself.
        fiche->GRRisicoDblClick(g.Kans, g.Effect);
        EXPECT_EQ(fiche->CDSFiche->State(), dsEdit);
        EXPECT_EQ(fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALINGVERWACHTEFFECT"))->AsInteger(), g.Effect);
        EXPECT_EQ(fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALINGKANSHERHALING"))->AsInteger(), g.Kans);
        EXPECT_EQ(fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALING"))->AsInteger(), g.Zone);
    }
    // Only the last case, effect 5 with chance 5, is still in the record when it is stored.
    // Posting also brings back the browse state that the header checks below start from.
    ASSERT_TRUE(fiche->PostRecord());
    EXPECT_EQ(Rows(S("SELECT RO_RISICOBEPALINGVERWACHTEFFECT, RO_RISICOBEPALINGKANSHERHALING, RO_RISICOBEPALING "
                     "FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 1")),
              QStringList{S("5|5|3")});

    // The headers change nothing.
    for (const auto& cel : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0}}) {
        // A click on a header must not even start an edit, because that would leave the record
        // changed without a choice. The zone stays at the stored 3.
        fiche->GRRisicoDblClick(cel.first, cel.second);
        EXPECT_EQ(fiche->CDSFiche->State(), dsBrowse);
        EXPECT_EQ(fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALING"))->AsInteger(), 3);
    }

    // The spin edits move the current cell.
    fiche->EditRecord();
    // The values are set through the fields and not through the grid, which shows that the grid
    // follows the data. Effect 2 with chance 3 must select row 3, column 2, and recalculate the
    // zone to 2.
    fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALINGVERWACHTEFFECT"))->SetAsInteger(2);
    fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALINGKANSHERHALING"))->SetAsInteger(3);
    EXPECT_EQ(fiche->GRRisico->currentRow(), 3);
    EXPECT_EQ(fiche->GRRisico->currentColumn(), 2);
    EXPECT_EQ(fiche->CDSFiche->FieldByName(S("RO_RISICOBEPALING"))->AsInteger(), 2);
    fiche->CancelRecord();
}

TEST_F(ArbeidsongevallenTest, DeclarationARunsItsJobOnceAndThenOpensTheExistingOne)
{
    // This has to happen before the screen loads the record. The comma in the remark is there on
    // purpose, to force quoting in the list that the job receives.
    Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_ONGEVALFLAGS = 6, RO_VERDEREOPMERKINGEN = 'Nat, glad' WHERE RO_ID = 1"));
    auto* fiche = Open<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    fiche->SetDocID(cDocPersoneel);
    EXPECT_TRUE(fiche->BAangifteA->isEnabled());
    // The declaration is made from the stored record, so the button is off while changes are
    // pending and comes back once they are dropped.
    fiche->EditRecord();
    EXPECT_FALSE(fiche->BAangifteA->isEnabled());
    fiche->CancelRecord();
    EXPECT_TRUE(fiche->BAangifteA->isEnabled());
    // The declaration screen belongs to the staff documents: it opens on
    // the declaration the job made.
    LoadModule("staffdocs");
    fiche->BAangifteA->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    // The declaration screen comes from the other module, so it is recognised by its class name
    // and used through its base class. The open forms are gathered anew on every call, so the
    // count can be compared after each press.
    const auto aangiftes = [this] {
        QList<TQumoDBForm*> forms;
        for (TQumoForm* form : FormManager().OpenForms())
            if (form->ClassName() == S("TArbeidsOngevalAangifteForm"))
                forms << dynamic_cast<TQumoDBForm*>(form);
        return forms;
    };
    ASSERT_EQ(aangiftes().size(), 1);
    ASSERT_NE(aangiftes().first(), nullptr);
    // The query needs no condition, because the job just made the only declaration in the table.
    EXPECT_EQ(aangiftes().first()->MainDataSet()->FieldByName(S("AOA_PERSONEELDOCUMENT_FK"))->AsLargeInt(),
              Value(S("SELECT AOA_PERSONEELDOCUMENT_FK FROM ARBEIDSONGEVALAANGIFTE")).toLongLong());

    // The button's own job data is read back to check how the accident was translated. Positions 5
    // and 10 stay invalid variants rather than empty texts or zeroes.
    const QVariantList data = fiche->AangifteJobData();
    ASSERT_EQ(data.size(), 11);
    EXPECT_EQ(data.at(0).toInt(), 1);
    const qint64 docID = data.at(1).toLongLong();
    EXPECT_EQ(data.at(2).toInt(), 10);
    EXPECT_EQ(data.at(3).toInt(), 2);
    EXPECT_EQ(data.at(6).toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(data.at(7).toInt(), 0);
    EXPECT_EQ(data.at(9).toInt(), 1);
    EXPECT_FALSE(data.at(5).isValid());
    EXPECT_FALSE(data.at(10).isValid());
    const QString lijst = data.at(8).toString();
    // The flags 6 set above do not arrive as 6. The expected number is 0x300004, which has bits 2,
    // 20 and 21 set, so the list does not simply copy the accident's flags.
    EXPECT_TRUE(lijst.contains(S("OngevalOpties=3145732"))) << lijst.toStdString();
    // The date travels as the number of days since 30 December 1899. For 10 December 2026 that is
    // 46366.
    EXPECT_TRUE(lijst.contains(S("DagOngeval=%1").arg(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 10)))));
    // Items are separated by commas, so an item that has a comma or a space of its own is quoted
    // as a whole, name included. Without the quotes this remark would fall apart into two items.
    EXPECT_TRUE(lijst.contains(S("\"Opmerkingen=Nat, glad\""))) << lijst.toStdString();
    EXPECT_TRUE(lijst.startsWith(S("BijgevoegdeDocumenten=0,GetuigenOpties=0,\"Letsel=Verstuikte enkel\",VerwondDeel="))) << lijst.toStdString();
    EXPECT_EQ(Rows(S("SELECT RO_MELDING_FK FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 1")),
              QStringList{QString::number(docID)});
    EXPECT_EQ(Rows(S("SELECT AOA_PERSONEEL_FK, AOA_DOCTYPE, AOA_ARBEIDSONGEVALPREVENTIE_FK FROM ARBEIDSONGEVALAANGIFTE "
                     "WHERE AOA_DOCUMENT_FK = %1")
                       .arg(docID)),
              QStringList{S("2|10|1")});

    // The second press opens the existing declaration.
    fiche->BAangifteA->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(aangiftes().size(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ARBEIDSONGEVALAANGIFTE")).toInt(), 1);
    // The staff member's own record is loaded as well, and it must be that of the victim, PS_ID 2.
    ASSERT_TRUE(fiche->CDSPSDocID->Active());
    EXPECT_EQ(fiche->CDSPSDocID->FieldByName(S("PS_ID"))->AsInteger(), 2);
    FDialogs.Clear();

    // A second job on the same accident is refused by the server.
    EXPECT_THROW(FServer.Session()->ExecuteJob(476, -1, data), std::exception);
}

TEST_F(ArbeidsongevallenTest, TheMeasuresKeepTheirTypeAndAccident)
{
    auto* fiche = Open<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    fiche->SetDocID(cDocPersoneel);
    // The page with the measures is made current before their datasets are checked. It is found as
    // the parent of its grid, so the order of the pages does not matter.
    fiche->PCFiche->setCurrentIndex(fiche->PCFiche->indexOf(Child<QWidget>(fiche, "GRKorteTermijn")->parentWidget()));
    ASSERT_TRUE(fiche->CDSKorteTermijn->Active());
    ASSERT_TRUE(fiche->CDSLangeTermijn->Active());
    EXPECT_EQ(fiche->CDSKorteTermijn->RecordCount(), 1);
    EXPECT_EQ(fiche->CDSLangeTermijn->RecordCount(), 0);
    // Only the description and the person in charge are filled in. The accident's id and the type,
    // 1 for short term and 2 for long term, have to come from the screen, and the query below
    // checks both.
    Child<QPushButton>(fiche, "BToevoegenLangeTermijn")->click();
    fiche->CDSLangeTermijn->FieldByName(S("AOM_OMSCHRIJVING"))->SetAsString(S("Nieuwe trap"));
    fiche->CDSLangeTermijn->FieldByName(S("AOM_DOOR"))->SetAsString(S("Directie"));
    Child<QPushButton>(fiche, "BBewarenLangeTermijn")->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(Rows(S("SELECT AOM_ARBEIDSONGEVALPREVENTIE_FK, AOM_TYPERECORD, AOM_OMSCHRIJVING, AOM_DOOR FROM AOPMAATREGEL "
                     "ORDER BY AOM_ID")),
              (QStringList{S("1|1|Antislipstrips op de trap|Onderhoud"), S("1|2|Nieuwe trap|Directie")}));
    // The delete button works on the current record, so the right one is located first. What
    // remains must be the long-term measure.
    ASSERT_TRUE(fiche->CDSKorteTermijn->Locate(S("AOM_ID"), QVariant(1)));
    Child<QPushButton>(fiche, "BVerwijderenKorteTermijn")->click();
    EXPECT_EQ(Rows(S("SELECT AOM_TYPERECORD FROM AOPMAATREGEL")), QStringList{S("2")});
}

TEST_F(ArbeidsongevallenTest, TheRecordPrintsWithItsIdsAfterSavingIt)
{
    auto* fiche = Open<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    fiche->SetDocID(cDocPersoneel);
    QStringList params;
    // The form's own handler is kept and called first, because it supplies the ids that the report
    // needs. The wrapper only copies the list it filled.
    const auto eigen = fiche->OnGetPrintParams;
    fiche->OnGetPrintParams = [&params, eigen](TQumoForm& form, QStringList& p) {
        eigen(form, p);
        params = p;
    };
    // The record is left in edit on purpose. The report reads the database, so the export has to
    // store the new text first or it would print the old one.
    fiche->EditRecord();
    fiche->CDSFiche->FieldByName(S("RO_LETSELOMSCHRIJVING"))->SetAsString(S("Gekneusde pols"));
    QTemporaryDir dir;
    const QString file = dir.filePath(S("melding.pdf"));
    fiche->ReportExport(S("Afdruk melding"), S("PDF"), file, false);
    EXPECT_EQ(Rows(S("SELECT RO_LETSELOMSCHRIJVING FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 1")),
              QStringList{S("Gekneusde pols")});
    EXPECT_TRUE(params.contains(S("RO_ID=1"))) << params.join(S(",")).toStdString();
    EXPECT_TRUE(params.contains(S("DC_ID=9301"))) << params.join(S(",")).toStdString();
    const QString tekst = Pdftext::Text(file);
    // The parts of the name are looked for separately, so the check does not depend on how the
    // text extraction spaces or orders the words.
    EXPECT_TRUE(tekst.contains(S("Bart")) && tekst.contains(S("Wilde"))) << tekst.toStdString();
}

TEST_F(ArbeidsongevallenTest, APupilsRecordHasNoDeclarationAButTheSchoolReport)
{
    auto* fiche = Open<TArbeidsOngevalPreventieForm>();
    ASSERT_NE(fiche, nullptr);
    fiche->SetDocID(cDocLeerling);
    // Declaration A is for staff only. A pupil's record offers the school declaration among its
    // reports instead.
    EXPECT_FALSE(fiche->BAangifteA->isEnabled());
    QStringList rapporten;
    for (const TQumoReportDef& def : fiche->ReportDefs())
        rapporten << def.Name;
    EXPECT_TRUE(rapporten.contains(S("Aangifte schoolongeval")));
    EXPECT_TRUE(rapporten.contains(S("Volledige fiche")));
    // Opened directly by its document, the screen has the full layout, in which the number is
    // visible. Only a new report or a list per institution leads to the short one.
    EXPECT_TRUE(Child<QWidget>(fiche, "EDNummer")->isVisible());
}

// Uses the same demo data and set-up, and adds shortcuts for the school-accident screen.
class SchoolongevalTest : public ArbeidsongevallenTest
{
protected:
    // Loading the document can already change the record, because the screen fills in missing
    // values. Tests that need an unchanged record post or cancel first.
    TOngevalPreventieForm* Fiche(int docID)
    {
        auto* fiche = Open<TOngevalPreventieForm>();
        if (fiche)
            fiche->SetDocID(docID);
        return fiche;
    }
    // Hides the function of the same name in the base fixture and returns the field itself instead
    // of its text, so a test can also set, clear or check it for null.
    TField* Veld(TOngevalPreventieForm* f, const char* name) { return f->CDSFiche->FieldByName(S(name)); }
};

TEST_F(SchoolongevalTest, TheInternalFileNumberFollowsTheDateAndOpeningChangesNothingElse)
{
    // The year and the id both differ from the demo data, so the expected number 2024/57 can only
    // come from this accident's own date and RO_ID.
    Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM) VALUES (9400, 2, '2024-03-12')"));
    Exec(S("INSERT INTO ARBEIDSONGEVALPREVENTIE (RO_ID, RO_DOCUMENT_FK, RO_PERSOONTYPE, RO_ONGEVALDATUM) "
           "VALUES (57, 9400, 0, '2024-03-12')"));
    auto* f = Fiche(9400);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Veld(f, "RO_DOSSIERNRINTERN")->AsString(), S("2024/57"));
    // The drawing-up date is compared with the system's date, not with the fixed work date of the
    // tests.
    EXPECT_EQ(Veld(f, "RO_OPGESTELDOP")->AsDate(), QDate::currentDate());
    ASSERT_TRUE(f->PostRecord());
    EXPECT_EQ(Rows(S("SELECT RO_DOSSIERNRINTERN FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 57")),
              QStringList{S("2024/57")});
    f->EditRecord();
    // The year in the number follows the accident date while the record is being edited. Moving it
    // to January 2025 changes only the part before the slash.
    Veld(f, "RO_ONGEVALDATUM")->SetAsDate(QDate(2025, 1, 3));
    EXPECT_EQ(Veld(f, "RO_DOSSIERNRINTERN")->AsString(), S("2025/57"));
    f->CancelRecord();

    // Opened again, a record whose number and date are right stays as it was.
    Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_OPGESTELDOP = '2024-03-13' WHERE RO_ID = 57"));
    f->close();
    auto* g = Fiche(9400);
    ASSERT_NE(g, nullptr);
    // Browse state proves that nothing was filled in, since any change by the screen would have
    // put the record in edit.
    EXPECT_EQ(g->CDSFiche->State(), dsBrowse);
    EXPECT_EQ(Veld(g, "RO_OPGESTELDOP")->AsDate(), QDate(2024, 3, 13));
}

TEST_F(SchoolongevalTest, TheChoicesSetTheirBitsAndRefuseWhatCannotBe)
{
    auto* f = Fiche(cDocLeerling);
    ASSERT_NE(f, nullptr);
    // Opening may have filled in the file number and left the record in edit. That is stored
    // first, so the checks start from a settled record.
    if (f->CDSFiche->State() != dsBrowse) {
        ASSERT_TRUE(f->PostRecord());
    }
    // Incapacity: one of bits 2 to 6.
    Veld(f, "RO_PREVENTIEFLAGS")->Value();
    // The button with index i stands for bit i + 2, so index 3 is bit 5 and index 2 is bit 4. The
    // mask 0x7C covers bits 2 to 6 and shows that the earlier choice was cleared.
    f->RBOngeschikt.at(3)->click();
    Veld(f, "RO_PREVENTIEONGESCHIKTPERCENT")->SetAsInteger(20);
    f->RBOngeschikt.at(2)->click();
    EXPECT_EQ(Veld(f, "RO_PREVENTIEFLAGS")->AsInteger() & 0x7C, 1 << 4);
    // The percentage belongs only to the choice with index 3. Leaving that choice empties the 20,
    // so no stale figure is stored with another choice.
    EXPECT_TRUE(Veld(f, "RO_PREVENTIEONGESCHIKTPERCENT")->IsNull());
    EXPECT_FALSE(f->EDPercentage->isEnabled());

    // Percentage 0 to 100.
    f->RBOngeschikt.at(3)->click();
    EXPECT_TRUE(f->EDPercentage->isEnabled());
    // A value above the range is refused when it is set, not when the record is stored. The limit
    // of 100 itself is accepted.
    EXPECT_THROW(Veld(f, "RO_PREVENTIEONGESCHIKTPERCENT")->SetAsInteger(120), std::exception);
    Veld(f, "RO_PREVENTIEONGESCHIKTPERCENT")->SetAsInteger(100);

    // Work interruption.
    const struct
    {
        QDate Van;
        QDate Tot;
        int Duur;
    } gevallen[] = {{QDate(2026, 3, 10), QDate(2026, 3, 14), 4}, {QDate(2026, 3, 10), QDate(2026, 3, 10), 0}};
    for (const auto& g : gevallen) {
        Veld(f, "RO_PREVENTIEONDERBROKENOP")->SetAsDate(g.Van);
        Veld(f, "RO_PREVENTIEWERKHERVATOP")->SetAsDate(g.Tot);
        EXPECT_EQ(Veld(f, "RO_PREVENTIEONDERBROKENDUUR")->AsInteger(), g.Duur);
    }
    // With one of the dates gone there is no duration at all, so the field becomes null and not 0.
    Veld(f, "RO_PREVENTIEWERKHERVATOP")->Clear();
    EXPECT_TRUE(Veld(f, "RO_PREVENTIEONDERBROKENDUUR")->IsNull());
    Veld(f, "RO_PREVENTIEONDERBROKENOP")->SetAsDate(QDate(2026, 3, 14));
    try {
        Veld(f, "RO_PREVENTIEWERKHERVATOP")->SetAsDate(QDate(2026, 3, 10));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Datum \"onderbroken op\" mag niet na datum \"werk hervat op\" liggen."));
    }
    EXPECT_TRUE(Veld(f, "RO_PREVENTIEONDERBROKENDUUR")->IsNull());
    // The end date is emptied before the start date moves, so at no point does a start lie after
    // an end and trigger the check again.
    Veld(f, "RO_PREVENTIEWERKHERVATOP")->Clear();
    Veld(f, "RO_PREVENTIEONDERBROKENOP")->SetAsDate(QDate(2026, 3, 10));
    Veld(f, "RO_PREVENTIEWERKHERVATOP")->SetAsDate(QDate(2026, 3, 14));

    // Days off: bit 9 or 10.
    f->RBMeer4->click();
    // The mask 0x600 holds bits 9 and 10. Comparing the masked value with one bit also shows that
    // the other was cleared.
    EXPECT_EQ(Veld(f, "RO_LETSELFLAGS")->AsInteger() & 0x600, 1 << 10);
    f->RBMinder4->click();
    EXPECT_EQ(Veld(f, "RO_LETSELFLAGS")->AsInteger() & 0x600, 1 << 9);

    // Police report and sickness fund.
    f->RBPVNee->click();
    // The reason can only be entered after a no, so this click has to come before the text.
    f->RBZiekenfondsNee->click();
    EXPECT_TRUE(f->EDRedenZiekenfonds->isEnabled());
    Veld(f, "RO_REDENGEENZIEKENFONDS")->SetAsString(S("Geen aansluiting"));

    // The IBAN: stored compact, shown grouped, its BIC filled in.
    TField* iban = Veld(f, "RO_KOSTENIBAN");
    // SetText takes the path of typed input, which strips the blanks. The field value is the
    // compact form, while the display text puts the groups of four back.
    iban->SetText(S(" BE36 7340 1234 5681"));
    EXPECT_EQ(iban->AsString(), S("BE36734012345681"));
    EXPECT_EQ(iban->DisplayText(), S("BE36 7340 1234 5681"));
    EXPECT_EQ(Veld(f, "RO_KOSTENBIC")->AsString(), S("KREDBEBB"));
    ASSERT_TRUE(f->PostRecord());
    // The stored row sums up the choices above: flags 32 is bit 5 for the partial incapacity,
    // followed by its 100 percent and the 4 days of interruption.
    EXPECT_EQ(Rows(S("SELECT RO_PREVENTIEFLAGS, RO_PREVENTIEONGESCHIKTPERCENT, RO_PREVENTIEONDERBROKENDUUR, RO_PV, "
                     "RO_ZIEKENFONDS, RO_REDENGEENZIEKENFONDS, RO_KOSTENIBAN FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 2")),
              QStringList{S("32|100|4|-|-|Geen aansluiting|BE36734012345681")});
    // A bad IBAN is refused with the check's text.
    f->EditRecord();
    try {
        // Only the last digit differs from the valid number, so the length and country are right
        // and the refusal must come from the check digits.
        iban->SetText(S("BE36 7340 1234 5682"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(S("Verkeerd bankrekeningnummer: "))) << e.what();
    }
    f->CancelRecord();
    // Emptied, the IBAN takes its BIC along.
    f->EditRecord();
    iban->SetText(QString());
    EXPECT_TRUE(Veld(f, "RO_KOSTENBIC")->IsNull());
    f->CancelRecord();
}

TEST_F(SchoolongevalTest, TheCityCustomWorkFillsAnEmptyPolicyNumberOnly)
{
    // The parameters are set before any screen opens, because the policy number is filled in while
    // the record loads.
    FDM->GetDBParams().DoParam(S("MTWRK"), S("CLASS"), QString());
    FDM->GetDBParams().DoParam(S("AOPPOLIS"), S("VD-778899"), QString());
    Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_VERZPOLISNR = 'EIGEN-1' WHERE RO_ID = 1"));
    const struct
    {
        int Doc;
        const char* Polis;
    } gevallen[] = {{cDocLeerling, "VD-778899"}, {cDocPersoneel, "EIGEN-1"}};
    // The pupil's accident has no policy number and gets the one from the parameter, while the
    // staff accident keeps its own EIGEN-1. In both cases the field is locked for the user.
    for (const auto& g : gevallen) {
        auto* f = Fiche(g.Doc);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Veld(f, "RO_VERZPOLISNR")->AsString(), S(g.Polis));
        EXPECT_FALSE(f->EDPolisnummer->isEnabled());
        // The number filled in on opening is dropped, so the case leaves the demo data as it was.
        f->CancelRecord();
        f->close();
    }
}

TEST_F(SchoolongevalTest, InvoicesAreAddedChangedAndDeleted)
{
    auto* f = Fiche(cDocLeerling);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->CDSFacturen->RecordCount(), 1);
    EXPECT_TRUE(f->BFactuurWijzig->isEnabled());

    // The handler has to be registered before the click, because the click does not return until
    // the modal dialog has closed.
    Modaldialogs::OnModalWindow<TOngevalFactuurDialog>([](TOngevalFactuurDialog& d) {
        EXPECT_EQ(d.windowTitle().isEmpty() ? d.BOK->text() : d.BOK->text(), S("Toevoegen"));
        EXPECT_EQ(d.CDSFactuur->FieldByName(S("OAF_DATUMAANMAAK"))->AsDate(), QDate::currentDate());
        d.CDSFactuur->FieldByName(S("OAF_BEDRAG"))->SetAsFloat(12.5);
        d.CDSFactuur->FieldByName(S("OAF_DATUMFACTUUR"))->SetAsDate(QDate(2026, 12, 12));
        d.CBOpnemen->setChecked(false);
        d.BOK->click();
    });
    f->findChild<QPushButton*>(S("BFactuurToevoegen"))->click();
    EXPECT_EQ(f->CDSFacturen->RecordCount(), 2);
    // SetUp does not fix the date of the demo invoice, so the 10 December in the expected text is
    // only a placeholder that is replaced by the stored date. The new invoice's date does not
    // contain that text and stays as written.
    EXPECT_EQ(Rows(S("SELECT OAF_BEDRAG, OAF_OPNEMEN, OAF_DATUMFACTUUR FROM ONGEVALFACTUUR "
                     "WHERE OAF_ARBEIDSONGEVALPREVENTIE_FK = 2 ORDER BY OAF_ID")),
              (QStringList{S("35.5|+|2026-12-10"), S("12.5|-|2026-12-12")}).replaceInStrings(S("2026-12-10"),
                                                                                             Value(S("SELECT OAF_DATUMFACTUUR FROM ONGEVALFACTUUR WHERE OAF_ID = 1")).toString()));

    // Changing and deleting work on the current invoice, and after an addition that need not be
    // the first one.
    ASSERT_TRUE(f->CDSFacturen->Locate(S("OAF_ID"), QVariant(1)));
    Modaldialogs::OnModalWindow<TOngevalFactuurDialog>([](TOngevalFactuurDialog& d) {
        EXPECT_EQ(d.BOK->text(), S("Wijzigen"));
        d.CDSFactuur->FieldByName(S("OAF_BEDRAG"))->SetAsFloat(40);
        d.BOK->click();
    });
    f->BFactuurWijzig->click();
    EXPECT_EQ(Value(S("SELECT OAF_BEDRAG FROM ONGEVALFACTUUR WHERE OAF_ID = 1")).toDouble(), 40.0);

    // A cancelled dialog stores nothing.
    Modaldialogs::OnModalWindow<TOngevalFactuurDialog>([](TOngevalFactuurDialog& d) { d.BAnnuleren->click(); });
    f->findChild<QPushButton*>(S("BFactuurToevoegen"))->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ONGEVALFACTUUR")).toInt(), 2);

    // Entering the invoices stores the record being changed.
    f->EditRecord();
    Veld(f, "RO_VERZEXTRAINFO")->SetAsString(S("Factuur apotheek volgt"));
    QWidget* grid = f->findChild<QWidget*>(S("GRFacturen"));
    ASSERT_NE(grid, nullptr);
    // The event is sent straight to the grid, so the test does not depend on the window being
    // active, which real keyboard focus would require.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(grid, &in);
    EXPECT_EQ(f->CDSFiche->State(), dsBrowse);
    EXPECT_EQ(Rows(S("SELECT RO_VERZEXTRAINFO FROM ARBEIDSONGEVALPREVENTIE WHERE RO_ID = 2")),
              QStringList{S("Factuur apotheek volgt")});

    // Invoice 1 now stands at 40, so the 12.5 that is left shows that the located row was deleted
    // and not the other one.
    ASSERT_TRUE(f->CDSFacturen->Locate(S("OAF_ID"), QVariant(1)));
    f->BFactuurVerwijder->click();
    EXPECT_EQ(Rows(S("SELECT OAF_BEDRAG FROM ONGEVALFACTUUR")), QStringList{S("12.5")});
}

TEST_F(ArbeidsongevallenTest, TheListsShowThePeriodAndFilterOnPersonType)
{
    // A third accident, in October and with person type 0, lies outside December but inside the
    // school year. It makes the wider period and the type filter give different counts.
    Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM) VALUES (9401, 1, '2026-10-01')"));
    Exec(S("INSERT INTO ARBEIDSONGEVALPREVENTIE (RO_ID, RO_DOCUMENT_FK, RO_PERSOONTYPE, RO_PERSOONNAAM, "
           "RO_ONGEVALDATUM) VALUES (60, 9401, 0, 'Bezoeker', '2026-10-01')"));
    auto* lijst = Open<TBrowseAOPForm>();
    ASSERT_NE(lijst, nullptr);
    // The list opens on filter 2, this month, which takes its limits from the fixed work date.
    // Both demo accidents fall in it.
    EXPECT_EQ(lijst->PeriodeFilter(), 2);
    EXPECT_EQ(lijst->PeriodeVan(), QDate(2026, 12, 1));
    EXPECT_EQ(lijst->PeriodeTot(), QDate(2026, 12, 31));
    EXPECT_TRUE(lijst->findChild<QAction*>(S("MIDezeMaand"))->isChecked());
    EXPECT_EQ(lijst->LCaption->text(), S("Overzicht meldingen tussen 01/12/2026 en 31/12/2026"));
    ASSERT_TRUE(lijst->CDSBrowse->Active());
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 2);

    // The school year runs from 1 September to 31 August, so the October accident joins the other
    // two.
    lijst->findChild<QAction*>(S("MIDitSchooljaar"))->trigger();
    EXPECT_EQ(lijst->PeriodeVan(), QDate(2026, 9, 1));
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 3);

    QAction* cursist = lijst->findChild<QAction*>(S("MICursistLeerling"));
    cursist->trigger();
    EXPECT_TRUE(cursist->isChecked());
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 1);
    EXPECT_EQ(lijst->CDSBrowse->FieldByName(S("RO_PERSOONTYPE"))->AsInteger(), 2);
    EXPECT_TRUE(lijst->LCaption->text().endsWith(S(", type persoon: cursist/leerling")));
    // With one person type selected the type column would repeat the same text on each row, so it
    // is hidden and the caption names the type instead.
    EXPECT_FALSE(lijst->CDSBrowse->FieldByName(S("RO_PERSOONTYPEDESC"))->Visible());
    // The same action works as a switch. A second trigger lifts the filter, brings the column back
    // and leaves the period as it was.
    cursist->trigger();
    EXPECT_FALSE(cursist->isChecked());
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 3);
    EXPECT_TRUE(lijst->CDSBrowse->FieldByName(S("RO_PERSOONTYPEDESC"))->Visible());
    EXPECT_EQ(lijst->LCaption->text(), S("Overzicht meldingen tussen 01/09/2026 en 31/08/2027"));

    // The print lists the accidents of the period.
    QTemporaryDir dir;
    const QString file = dir.filePath(S("overzicht.pdf"));
    // The school year is still selected, so the print must include the October visitor, who would
    // be missing from the opening period.
    lijst->ReportExport(S("Overzicht meldingen"), S("PDF"), file, false);
    const QString tekst = Pdftext::Text(file);
    EXPECT_TRUE(tekst.contains(S("Bart")) && tekst.contains(S("Wilde"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Bezoeker"))) << tekst.toStdString();
}

TEST_F(ArbeidsongevallenTest, DetailsOpenTheScreenOfThePersonTypeInTheLayoutOfTheList)
{
    // Werk tells whether the work-accident screen must appear instead of the school one. Eenvoudig
    // is the expected short layout and matters only when Werk is set.
    struct TGeval
    {
        bool PerInstelling;
        int Instelling;
        int RoID;
        bool Werk;
        bool Eenvoudig;
    };
    // The same accident 1 is opened from both lists. The general list must give the full layout
    // and the list of institution 1 the short one. Accident 2 is the pupil's and goes to the
    // school screen.
    const TGeval gevallen[] = {{false, 0, 1, true, false}, {true, 1, 1, true, true}, {false, 0, 2, false, false}};
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.PerInstelling << " " << g.RoID);
        TBrowseAOPBaseForm* lijst = nullptr;
        if (g.PerInstelling)
            lijst = OpenFromList<TBrowseAOPPerISForm>("TISAOPForm", "IS_ID", g.Instelling);
        else
            lijst = Open<TBrowseAOPForm>();
        ASSERT_NE(lijst, nullptr);
        ASSERT_TRUE(lijst->CDSBrowse->Active());
        ASSERT_TRUE(lijst->CDSBrowse->Locate(S("RO_ID"), QVariant(g.RoID)));
        // The checks on the screen run inside the handler, so they would be skipped silently if
        // another screen came up. This flag turns that into a failure.
        bool gezien = false;
        if (g.Werk) {
            Modaldialogs::OnModalWindow<TArbeidsOngevalPreventieForm>([&gezien, &g](TArbeidsOngevalPreventieForm& f) {
                gezien = true;
                EXPECT_EQ(f.SimpleLayout(), g.Eenvoudig);
                EXPECT_EQ(f.CDSFiche->FieldByName(S("RO_ID"))->AsInteger(), g.RoID);
                f.SetModalResult(mrCancel);
            });
        } else {
            Modaldialogs::OnModalWindow<TOngevalPreventieForm>([&gezien, &g](TOngevalPreventieForm& f) {
                gezien = true;
                EXPECT_EQ(f.CDSFiche->FieldByName(S("RO_ID"))->AsInteger(), g.RoID);
                // The school screen may have filled in missing values on opening, so the edit is
                // cancelled before the window is closed.
                f.CancelRecord();
                f.SetModalResult(mrCancel);
            });
        }
        lijst->BDetails->click();
        EXPECT_TRUE(gezien);
        lijst->close();
    }
}

TEST_F(ArbeidsongevallenTest, APeriodOfTheUserIsAppliedOnOkOnly)
{
    auto* lijst = Open<TBrowseAOPForm>();
    ASSERT_NE(lijst, nullptr);
    // Cancelling must leave both the filter and the checked menu item as they were, although the
    // action was triggered.
    Modaldialogs::OnModalWindow<TPeriodeDialog>([](TPeriodeDialog& d) { d.BAnnuleren()->click(); });
    lijst->findChild<QAction*>(S("MIPeriode"))->trigger();
    EXPECT_EQ(lijst->PeriodeFilter(), 2);
    EXPECT_TRUE(lijst->findChild<QAction*>(S("MIDezeMaand"))->isChecked());

    Modaldialogs::OnModalWindow<TPeriodeDialog>([](TPeriodeDialog& d) {
        // The dialog starts from the period in use, here the first day of December. Index 0 is the
        // start and index 1 the end.
        EXPECT_EQ(d.GetD(0), QDate(2026, 12, 1));
        d.SetD(0, QDate(2026, 12, 9));
        d.SetD(1, QDate(2026, 12, 11));
        d.BOK()->click();
    });
    lijst->findChild<QAction*>(S("MIPeriode"))->trigger();
    // A period of the user's own has filter value -1, which sets it apart from the fixed ones such
    // as 1 for this week and 2 for this month.
    EXPECT_EQ(lijst->PeriodeFilter(), -1);
    EXPECT_TRUE(lijst->findChild<QAction*>(S("MIPeriode"))->isChecked());
    EXPECT_EQ(lijst->LCaption->text(), S("Overzicht meldingen tussen 09/12/2026 en 11/12/2026"));
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 2);
}

TEST_F(ArbeidsongevallenTest, TheListKeepsItsPeriodInTheSettings)
{
    // The week that is tested starts on Monday 14 December, and 10 December falls just before it.
    // Moving one accident to the 15th makes the week's list hold exactly one.
    Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_ONGEVALDATUM = '2026-12-15' WHERE RO_ID = 1"));
    {
        auto* lijst = Open<TBrowseAOPForm>();
        ASSERT_NE(lijst, nullptr);
        lijst->findChild<QAction*>(S("MIDezeWeek"))->trigger();
        EXPECT_EQ(lijst->PeriodeVan(), QDate(2026, 12, 14));
        EXPECT_EQ(lijst->PeriodeTot(), QDate(2026, 12, 20));
        // The settings are stored explicitly before the form goes, and the second form below has
        // to find them again.
        lijst->SaveFormSettings();
        lijst->close();
    }
    auto* lijst = Open<TBrowseAOPForm>();
    ASSERT_NE(lijst, nullptr);
    // A new form would open on filter 2, so the 1 can only come from the stored settings. The
    // dates and the record count show that the filter is also applied and not just marked in the
    // menu.
    EXPECT_EQ(lijst->PeriodeFilter(), 1);
    EXPECT_EQ(lijst->PeriodeVan(), QDate(2026, 12, 14));
    EXPECT_TRUE(lijst->findChild<QAction*>(S("MIDezeWeek"))->isChecked());
    EXPECT_EQ(lijst->CDSBrowse->RecordCount(), 1);
}
