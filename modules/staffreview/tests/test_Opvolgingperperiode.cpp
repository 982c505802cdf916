// The conversations planned or held in a period on the demo school: those
// of governing body Scholengroep Zonnedal (1), from the "Personeel" menu
// with its list of governing bodies, and those the signed-in user (Ann
// Smets, 5) evaluates. The period of the work date or the saved one, the
// list emptied by every change of the selection, the flags' captions, the
// link to the follow-up of the person and the four prints.

#include "Frmopvolgingperperiode.h"
#include "Frmpersoneelopvolging.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Comparing its result with a whole QStringList checks values, number of rows and their order at
// once, so a stray row fails a test just as a missing one does.
const auto Column = Datasetkolom::Waarden;

class OpvolgingPerPeriodeTest : public TModuleTest
{
protected:
    OpvolgingPerPeriodeTest() : TModuleTest("OpvolgingPerPeriodeTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
    }

    // Opens the screen from the menu and then moves its master list to governing body 1, whose
    // IM_ID the queries take. Null means that the screen did not open, and callers stop on it with
    // ASSERT_NE. A master list that is missing or cannot be positioned is reported as a failure,
    // but the form is still returned.
    TOpvolgingPerPeriodeForm* Inrichtendemacht()
    {
        auto* form = OpenFromMenu<TOpvolgingPerPeriodeForm>(true);
        if (!form)
            return nullptr;
        auto* machten = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(machten, nullptr);
        if (machten)
            EXPECT_TRUE(machten->MainDataSet()->Locate(S("IM_ID"), 1));
        return form;
    }

    // Sets the end before the start. When a test moves to a later period, as from February 2024 to
    // November 2026, the range passes through 1 February 2024 to 30 November 2026 and its start
    // does not come after its end on the way.
    static void Periode(TOpvolgingPerPeriodeBasisForm* form, const QDate& van, const QDate& tot)
    {
        form->DETot()->setDate(tot);
        form->DEVan()->setDate(van);
    }
};

} // namespace

TEST_F(OpvolgingPerPeriodeTest, ThePeriodIsTheMonthOfTheWorkDateUnlessSaved)
{
    // February of a leap year is chosen because its last day, the 29th, can't come from a fixed
    // month length.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 2, 15), QTime(8, 0));
    {
        auto* form = Inrichtendemacht();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->DEVan()->date(), QDate(2024, 2, 1));
        EXPECT_EQ(form->DETot()->date(), QDate(2024, 2, 29));
        Periode(form, QDate(2026, 11, 1), QDate(2026, 11, 30));
        EXPECT_TRUE(form->CloseForm());
        // Handles the events still pending after the close before the settings file is read.
        QCoreApplication::processEvents();
    }
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("TOpvolgingPerPeriodeForm"), S("Van"), QString()), S("2026-11-01"));
    // What the screen kept in the old shared section is taken over once.
    ini.WriteString(S("Dates"), S("Van"), S("2026-12-01"));
    ini.WriteString(S("Dates"), S("Tot"), S("2026-12-31"));
    // TMemIniFile keeps its changes in memory. Without UpdateFile the next screen would not find
    // the two dates in the file.
    ini.UpdateFile();
    FMain.reset();
    // The other screen saved November under its own name, while the shared section holds December.
    // Getting December here shows that this screen took the shared dates and neither the other
    // screen's period nor the month of the work date.
    auto* evaluator = OpenFromMenu<TEvaluatorOpvolgingPerPeriodeForm>(true);
    ASSERT_NE(evaluator, nullptr);
    EXPECT_EQ(evaluator->DEVan()->date(), QDate(2026, 12, 1));
    EXPECT_EQ(evaluator->DETot()->date(), QDate(2026, 12, 31));
    // A new object is needed: the earlier one still holds the contents it read and wrote itself,
    // not what the screen has removed since.
    TMemIniFile daarna(Cliconf::GetSettingsIniFileName());
    EXPECT_FALSE(daarna.ValueExists(S("Dates"), S("Van")));
}

TEST_F(OpvolgingPerPeriodeTest, TheGoverningBodysConversationsByPlannedOrActualDate)
{
    // The number at the end of a code picks the flag: XXXX3 captions flag 3, whatever its prefix.
    // PEPFX has no number and so must caption no flag.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (180027, 'PEPFC', 'XXXX3', 'Drie'), "
           "(180028, 'PEPFC', 'PEPFX', 'Niets')"));
    auto* form = Inrichtendemacht();
    ASSERT_NE(form, nullptr);
    Periode(form, QDate(2026, 11, 1), QDate(2026, 11, 30));
    form->BOphalen()->click();
    TQumoClientDataSet* lijst = form->CDSGesprekken();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(lijst->ParamByName(S("IM_ID"))->AsInteger(), 1);
    EXPECT_EQ(Column(*lijst, "EV_ID"), QStringList{S("180001")});
    EXPECT_EQ(Column(*lijst, "PS_NaamVoornaam"), QStringList{S("Martens Sofie")});
    EXPECT_EQ(Column(*lijst, "InstellingCode"), QStringList{S("SMZ")});
    EXPECT_EQ(form->CBVlag(3)->text(), S("Drie"));
    EXPECT_EQ(form->CBVlag(7)->text(), S("Dossier afgesloten"));
    // No code belongs to flag 4, so its check box keeps the default caption with the digit as its
    // shortcut.
    EXPECT_EQ(form->CBVlag(4)->text(), S("Vlag &4"));
    // Any change of the selection empties the list.
    form->DEVan()->setDate(QDate(2026, 10, 1));
    EXPECT_FALSE(form->CDSGesprekken()->Active());
    form->BOphalen()->click();
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_ID"), QStringList{S("180001")});
    // The actual date has its own provider, as the provider name below shows, so switching has to
    // close the list of planned dates.
    form->RBWerkelijk()->setChecked(true);
    EXPECT_FALSE(form->CDSGesprekken()->Active());
    Periode(form, QDate(2026, 12, 1), QDate(2026, 12, 31));
    form->BOphalen()->click();
    EXPECT_EQ(form->CDSGesprekken()->ProvName(), S("DSPOpvolgingPerPeriodeWerkelijk"));
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_ID"), QStringList{S("180003")});
    // The person's follow-up.
    QPointer<TQumoForm> opvolging;
    Qumodlg::RunAction([&] { opvolging = form->OpenFormLink(S("Alle gesprekken voor deze persoon")); });
    auto* gesprekken = dynamic_cast<TPersoneelOpvolgingForm*>(opvolging.data());
    ASSERT_NE(gesprekken, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // Conversation 180004 was not in the December list. The follow-up takes the person from the
    // current row but is not limited to the period of this screen.
    EXPECT_EQ(Column(*gesprekken->CDSGesprekken(), "EV_ID"), (QStringList{S("180003"), S("180004")}));
}

TEST_F(OpvolgingPerPeriodeTest, WithoutAGoverningBodyTheScreenStops)
{
    TQumoClientDataSet master;
    master.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    master.CreateDataSet();
    TDataSource bron(&master);
    // The master has an IS_ID but no IM_ID. The delete covers both outcomes: a form that was made
    // after all is released, and deleting a null pointer does nothing.
    Qumodlg::RunAction([&] { delete Mgrdock::NewQumoForm(nullptr, S("TOpvolgingPerPeriodeForm"), &bron); });
    EXPECT_TRUE(FDialogs.Texts().contains(S("Geen ID inrichtendemacht gevonden"))) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(OpvolgingPerPeriodeTest, TheEvaluatorIsTheSignedInStaffMember)
{
    auto* form = OpenFromMenu<TEvaluatorOpvolgingPerPeriodeForm>(true);
    ASSERT_NE(form, nullptr);
    Periode(form, QDate(2026, 11, 1), QDate(2027, 1, 31));
    form->BOphalen()->click();
    // No master list is involved here: the screen itself fills PS_ID with the staff member linked
    // to the signed-in user.
    EXPECT_EQ(form->CDSGesprekken()->ParamByName(S("PS_ID"))->AsInteger(), 5);
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_ID"), (QStringList{S("180001"), S("180002")}));
    form->CBWerkelijk()->setChecked(true);
    EXPECT_FALSE(form->CDSGesprekken()->Active());
    form->BOphalen()->click();
    EXPECT_EQ(form->CDSGesprekken()->ProvName(), S("DSPEvaluatorOpvolgingPerPeriodeWerkelijk"));
    EXPECT_EQ(Column(*form->CDSGesprekken(), "EV_ID"), QStringList{S("180001")});
}

TEST_F(OpvolgingPerPeriodeTest, AUserWhoIsNoStaffMemberIsToldSo)
{
    // Cuts the link between the user and staff member 5. The screen still opens; the message comes
    // when the list is fetched. Comparing the complete list of texts also proves that no second
    // message follows.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 5"));
    auto* form = OpenFromMenu<TEvaluatorOpvolgingPerPeriodeForm>(true);
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("U moet personeelslid zijn om deze gegevens te kunnen raadplegen.")});
    EXPECT_FALSE(form->CDSGesprekken()->Active());
}

TEST_F(OpvolgingPerPeriodeTest, TheFourPrints)
{
    QTemporaryDir dir;
    auto* machten = Inrichtendemacht();
    ASSERT_NE(machten, nullptr);
    Periode(machten, QDate(2026, 11, 1), QDate(2026, 12, 31));
    auto* evaluator = OpenFromMenu<TEvaluatorOpvolgingPerPeriodeForm>(true);
    ASSERT_NE(evaluator, nullptr);
    Periode(evaluator, QDate(2026, 11, 1), QDate(2026, 12, 31));
    // Each row gives a screen, a report, the texts it must show and the texts it must not. The
    // conversation of Ann Smets belongs in the prints of the governing body, but not in the
    // planned print of the conversations she evaluates.
    const struct
    {
        TOpvolgingPerPeriodeBasisForm* Form;
        const char* Rapport;
        QStringList Teksten;
        QStringList Niet;
    } prints[] = {
        {machten, "Overzicht geplande opvolgingen in periode",
         {S("Overzicht geplande opvolgingen in periode"), S("Van 01/11/2026 tot 31/12/2026"),
          S("Martens Sofie - Functioneren schooljaar 2025-2026"), S("Smets Ann - Werking secretariaat")},
         {}},
        {machten, "Overzicht werkelijke opvolgingen in periode",
         {S("Overzicht werkelijke opvolgingen in periode"), S("Smets Ann - Werking secretariaat")},
         {}},
        {evaluator, "Overzicht geplande opvolgingen in periode",
         {S("Martens Sofie - Functioneren schooljaar 2025-2026")},
         {S("Smets Ann")}},
        {evaluator, "Overzicht werkelijke opvolgingen in periode",
         {S("Overzicht werkelijke opvolgingen in periode"), S("Martens Sofie")},
         {S("Opvolging nascholing")}},
    };
    int nummer = 0;
    for (const auto& p : prints) {
        // Both screens use the same two report names, so a running number keeps their files apart.
        const QString file = dir.filePath(S("p%1.pdf").arg(++nummer));
        p.Form->ReportExport(S(p.Rapport), S("PDF"), file, false);
        // A print that was not made gives an empty text. That would satisfy the checks for absent
        // texts, which is why each row also has at least one text that must be there.
        const QString tekst = QFileInfo::exists(file) ? Pdftext::Text(file) : QString();
        for (const QString& t : p.Teksten)
            EXPECT_TRUE(tekst.contains(t)) << nummer << ": " << t.toStdString() << "\n" << tekst.toStdString();
        for (const QString& t : p.Niet)
            EXPECT_FALSE(tekst.contains(t)) << nummer << ": " << t.toStdString();
    }
}
