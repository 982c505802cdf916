// The statistics tabs of the teacher view (per staff member, per
// institution, per organised and per official subject, with their
// drill-downs) and the mailing of every listed staff member's assignments,
// on the demo school's simulation reached from the simulations list.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingdetails.h"

#include "net/Massmailer.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"
#include "widgets/Searchcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Common ground for the tests on the form. Changes to the database come before Open, which loads
// the simulation; later changes go through Lijn to the lines in memory and show up after
// ToonPagina. The grids are read back as text with Rij, Koppen and Zoek.
class LesverdelingStatistiekenTest : public TModuleTest
{
protected:
    LesverdelingStatistiekenTest() : TModuleTest("LesverdelingStatistiekenTest") {}

    // Goes the way a user does: the module, the overview with its browser, the simulation in the
    // list, the distribution with LT_ID, then the link to the form. It returns a value, so gtest's
    // ASSERT macros cannot be used here; it records a failure and returns null, and each test has
    // to assert the result.
    TLesverdelingSimulatieForm* Open(int ltID = 1)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The null check comes first in the same expression, so a browser of another type gives a
        // failed expectation and no crash.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        auto* form = dynamic_cast<TLesverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Leerkrachtverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // The form is shown and its events handled before a test reads it, so the layout is
            // done and visibility checks mean something.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // Hands out the form's own line and not a copy: a setter on it changes what the next
    // calculation counts.
    static TLesVerdelingDetail* Lijn(TLesverdelingSimulatieForm* form, int id) { return form->AlleDetails().FindID(id); }

    template <class T = QWidget>
    static T* Widget(QWidget* form, const char* naam)
    {
        // A missing widget fails with its name, but null is still returned.
        T* w = form->findChild<T*>(S(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    static void ToonPagina(TLesverdelingSimulatieForm* form, const char* naam)
    {
        auto* tabs = form->findChild<QTabWidget*>(S("PCLesverdeling"));
        // Going to the first page before the wanted one makes the tab change even when the wanted
        // page was already showing. QTabWidget sends no signal when the current page stays the
        // same, and the tests call this again after a change to see new figures.
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(form->findChild<QWidget*>(S(naam)));
    }
    static QStringList Rij(QTableWidget* grid, int rij)
    {
        // A cell without an item reads as an empty string. The same goes for a row that does not
        // exist, -1 included, so a test that expects filled cells checks the row first.
        QStringList cellen;
        for (int c = 0; c < grid->columnCount(); ++c)
            cellen << (grid->item(rij, c) ? grid->item(rij, c)->text() : QString());
        return cellen;
    }
    static QStringList Koppen(QTableWidget* grid)
    {
        QStringList koppen;
        // Needs a header item on every column, as the pointer is used without a check.
        for (int c = 0; c < grid->columnCount(); ++c)
            koppen << grid->horizontalHeaderItem(c)->text();
        return koppen;
    }
    // The row whose first cell starts with the text; -1 when none.
    static int Zoek(QTableWidget* grid, const QString& tekst, int kolom = 0)
    {
        // The text may stand anywhere in the cell, and the topmost match wins. Staff are looked
        // for in column 0, kinds of hour and subjects in column 1.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, kolom) && grid->item(r, kolom)->text().contains(tekst))
                return r;
        return -1;
    }
    static bool Rood(QTableWidget* grid, int rij)
    {
        // A cell that was never painted has the brush style NoBrush, whatever its colour says, so
        // the style is tested before the colour. The first cell stands for the whole row.
        return grid->item(rij, 0) && grid->item(rij, 0)->background().style() != Qt::NoBrush
               && grid->item(rij, 0)->background().color() == Qt::red;
    }
    QString Naam(int ps)
    {
        // Surname first, as in the grid, so the result can be given to Zoek.
        return Value(S("SELECT PS_NAAM || ' ' || PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = %1").arg(ps)).toString();
    }
    static QString Getal(const char* tekst)
    {
        QString t = S(tekst);
        // Every point is replaced, so the expected texts can use a point for decimals only. With a
        // comma as separator 24.5 becomes 24,5.
        return t.replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
    }
};

TEST(LesverdelingUrenNodig, TheMissingHoursUnderEachDenominatorFollowTheTotalWeighting)
{
    // The fixture's Getal does the same but is out of reach for a plain TEST.
    const auto getal = [](const char* tekst) {
        QString t = S(tekst);
        return t.replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
    };
    // The missing part of a full load times each denominator, to one decimal. At 0.5 that is 0.5 x
    // 29 = 14.5. At 0.75 the products 0.25 x 21 = 5.25 and 0.25 x 29 = 7.25 become 5.3 and 7.3, so
    // halves go up. From a shortage as small as 0.00005 on, the text is empty.
    const std::pair<double, QString> gevallen[] = {
        {0.5, getal("10.0/20 - 10.5/21 - 11.0/22 - 12.0/24 - 14.5/29 - 16.0/32")},
        {0.75, getal("5.0/20 - 5.3/21 - 5.5/22 - 6.0/24 - 7.3/29 - 8.0/32")},
        {0.99995, QString()},
        {1.0, QString()},
        {1.25, QString()}};
    for (const auto& [totaal, tekst] : gevallen)
        EXPECT_EQ(Frmlesverdelingdetails::UrenNodig(totaal), tekst) << totaal;
}

TEST_F(LesverdelingStatistiekenTest, TheStaffTabShowsTheWeightingTheMissingHoursAndTheTitularsLinesTaughtByOthers)
{
    // Line 4: 10 hours (1 not counted) of Pieter for Smets as titular.
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    ToonPagina(form, "TSStatPers");
    auto* pers = Widget<QTableWidget>(form, "GStatPers");
    EXPECT_EQ(pers->columnCount(), 12);
    EXPECT_EQ(Koppen(pers).mid(0, 3), (QStringList{S("Personeelslid"), S("Uren"), S("Ponderatie")}));
    EXPECT_EQ(Koppen(pers).last(), S("Uren nodig"));
    // Katrien (staff 1): 6/22 + 2/22 of the lines 1 and 2 on the demo.
    const int katrien = Zoek(pers, Naam(1));
    ASSERT_GE(katrien, 0) << Naam(1).toStdString();
    // 6 + 2 hours. Over 22 that is well below a full load, so the last column has a text that runs
    // up to the denominator 32.
    EXPECT_EQ(Rij(pers, katrien).at(1), S("8"));
    EXPECT_FALSE(Rij(pers, katrien).last().isEmpty());
    EXPECT_TRUE(Rij(pers, katrien).last().endsWith(S("/32")));
    // Smets (staff 5) is titular of line 4, taught by another.
    const int smets = Zoek(pers, Naam(5));
    ASSERT_GE(smets, 0) << Naam(5).toStdString();
    // Choosing a row fills the summary and both detail grids, so every check on those comes after
    // this call.
    pers->setCurrentCell(smets, 0);
    EXPECT_EQ(Widget<QLabel>(form, "LPSSummaryPS_OMSCHRIJVING")->text(), Rij(pers, smets).at(0));
    auto* niet = Widget<QTableWidget>(form, "GStatPersNietPrest");
    EXPECT_EQ(Koppen(niet), (QStringList{S("Ingericht vak"), S("Noemer"), S("Uren")}));
    ASSERT_EQ(niet->rowCount(), 1);
    // 10 hours less the 1 that does not count.
    EXPECT_EQ(Rij(niet, 0).last(), S("9"));
    // Katrien's own lines under "Details gepresteerd".
    pers->setCurrentCell(katrien, 0);
    auto* prest = Widget<QTableWidget>(form, "GStatPersPrest");
    EXPECT_EQ(prest->rowCount(), 2);
    EXPECT_EQ(Widget<QLabel>(form, "LPS_URENNODIG")->text(), Rij(pers, katrien).last());
    // She is titular of nothing taught by others. The grid may have no row or a blank one; both
    // join to an empty string, and the line of the row chosen before has to be gone.
    EXPECT_EQ(Rij(Widget<QTableWidget>(form, "GStatPersNietPrest"), 0).join(QString()), QString());
}

TEST_F(LesverdelingStatistiekenTest, AStaffMemberAtHalfALoadNeedsTenOverTwenty)
{
    // Pieter (staff 4) teaches line 4 alone: 11 hours over 22.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 110000, LTD_URENEXTRA = 0 WHERE LTD_ID = 4"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    ToonPagina(form, "TSStatPers");
    auto* pers = Widget<QTableWidget>(form, "GStatPers");
    const int rij = Zoek(pers, Naam(4));
    ASSERT_GE(rij, 0);
    EXPECT_EQ(Rij(pers, rij).last(), Getal("10.0/20 - 10.5/21 - 11.0/22 - 12.0/24 - 14.5/29 - 16.0/32"));
    // A full load: nothing needed.
    Lijn(form, 4)->SetUrenTeller(Currency(22));
    ToonPagina(form, "TSStatPers");
    EXPECT_EQ(Rij(pers, Zoek(pers, Naam(4))).last(), QString());
}

TEST_F(LesverdelingStatistiekenTest, AllottedHoursBelowTheCountedHoursPaintTheRowRedComparedAsDecimals)
{
    const int les = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = 'LES'")).toInt();
    // The hours of a package are stored as they are, not times 10000 like those of a line. The
    // allotted total is 24 + 0.5 = 24.5.
    Exec(S("INSERT INTO INSTELLINGURENPAKKET (IT_ID, IT_INSTELLING_FK, IT_SCHOOLJAAR_FK, IT_SOORTUUR_FKP, IT_UREN, "
           "IT_EXTRA) VALUES (40001, 2, 2, %1, 24, 0.5)")
             .arg(les));
    // The lines count 24 hours, line 4's extra hour not counted: 23 + 1.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_URENEXTRA = 0, LTD_URENPLAGE = 0 WHERE LTD_LESVERDELING_FK = 1"));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_SOORTUUR_FKP = %1, LTD_URENPLAGE = 10000 WHERE LTD_ID = 4").arg(les));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    ToonPagina(form, "TSStatSchool");
    auto* school = Widget<QTableWidget>(form, "GStatSchool");
    EXPECT_EQ(Koppen(school), (QStringList{S("Instelling"), S("Uren"), S("Plage uren"), S("Toegekende uren")}));
    ASSERT_EQ(school->rowCount(), 1);
    // The 24 hours include the plage hour. 24 is below 24.5, so the row stays unpainted.
    EXPECT_EQ(Rij(school, 0).mid(1), (QStringList{S("24"), S("1"), Getal("24.5")}));
    EXPECT_FALSE(Rood(school, 0));
    // Per kind of hour: lessons 10 of 24,5; the other 14 hours have no
    // package: empty, compared as 0.
    auto* soort = Widget<QTableWidget>(form, "GStatSoortUur");
    EXPECT_EQ(Koppen(soort), (QStringList{S("Instelling"), S("Soort lesuur"), S("Uren"), S("Toegekende uren")}));
    const int lesRij = Zoek(soort, S("LES"), 1);
    ASSERT_GE(lesRij, 0);
    EXPECT_EQ(Rij(soort, lesRij).mid(2), (QStringList{S("10"), Getal("24.5")}));
    EXPECT_FALSE(Rood(soort, lesRij));
    // The grid has two rows here, so 1 - lesRij is the other one. Its 14 hours are what remains of
    // 24 after the 10 lessons; with nothing allotted, 14 against 0 turns it red.
    EXPECT_EQ(Rij(soort, 1 - lesRij).mid(2), (QStringList{S("14"), QString()}));
    EXPECT_TRUE(Rood(soort, 1 - lesRij));

    // 25 against 24,5: red; 30 against 28: red.
    Lijn(form, 2)->SetUrenTeller(Currency(3));
    ToonPagina(form, "TSStatSchool");
    EXPECT_EQ(Rij(school, 0).at(1), S("25"));
    EXPECT_TRUE(Rood(school, 0));
    Exec(S("UPDATE INSTELLINGURENPAKKET SET IT_UREN = 28, IT_EXTRA = 0 WHERE IT_ID = 40001"));
    // The package was already read for the first calculation. Closing the data set makes the form
    // fetch it again; otherwise the old 24.5 would still be shown.
    form->DM()->CDSSelectUrenPakket()->Close();
    // 24 - 2 + 8 = 30 hours.
    Lijn(form, 2)->SetUrenTeller(Currency(8));
    ToonPagina(form, "TSStatSchool");
    EXPECT_EQ(Rij(school, 0).mid(1, 1), QStringList{S("30")});
    EXPECT_EQ(Rij(school, 0).at(3), S("28"));
    EXPECT_TRUE(Rood(school, 0));
    for (const char* grid : {"GStatLeerjaar", "GStatGraad", "GStatOndVorm", "GStatRubricering"})
        EXPECT_EQ(Widget<QTableWidget>(form, grid)->columnCount(), 3) << grid;
}

TEST_F(LesverdelingStatistiekenTest, TheBoxesCountTheFilteredLinesAndTheSubjectDrillDownLeavesThePanelAlone)
{
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
           "(99001, 'KGGR', '1', 'Eerste graad'), (99002, 'KGGR', '2', 'Tweede graad')"));
    // Two lines in the first grade and three in the second, so a filter on one grade visibly
    // shortens the grid of grades.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GRAAD_FKP = 99001 WHERE LTD_ID IN (1, 7)"));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GRAAD_FKP = 99002 WHERE LTD_ID IN (2, 3, 4)"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* box = Widget<QCheckBox>(form, "CBPerSchoolFiltered");
    // The box can be used only while a filter is set; choosing a grade below enables it.
    EXPECT_FALSE(box->isEnabled());
    Trigger(form, "AFilter");
    Widget<TQumoLookupEdit>(form, "LEGraad")->SetLookupID(99001);
    ASSERT_TRUE(box->isEnabled());
    ToonPagina(form, "TSStatSchool");
    auto* graad = Widget<QTableWidget>(form, "GStatGraad");
    // The filter alone does not touch the statistics: both grades are still counted until the box
    // is ticked.
    EXPECT_EQ(graad->rowCount(), 2);
    box->click();
    ASSERT_EQ(graad->rowCount(), 1);
    EXPECT_EQ(Rij(graad, 0).mid(1), (QStringList{S("1"), S("8")}));

    // The official subject's drill-down: per staff member, the panel's
    // official-subject filter untouched.
    ToonPagina(form, "TSStatOffVak");
    auto* offvak = Widget<QTableWidget>(form, "GStatOffVak");
    EXPECT_EQ(Koppen(offvak), (QStringList{S("Instelling"), S("Officieel vak"), S("Rubricering"), S("Uren")}));
    // Taken before the row is chosen, to compare afterwards: the drill-down picks its lines
    // without adding a filter to the panel's list.
    const int filters = form->FilterList().Count();
    const int wisk = Zoek(offvak, Lijn(form, 1)->OffVak()->Code(), 1);
    ASSERT_GE(wisk, 0);
    offvak->setCurrentCell(wisk, 1);
    auto* details = Widget<QTableWidget>(form, "GStatOffVakDetails");
    EXPECT_EQ(Koppen(details), (QStringList{S("Personelslid"), S("Uren")}));
    EXPECT_GE(details->rowCount(), 2);
    EXPECT_EQ(Widget<QLabel>(form, "DBOVUren")->text(), Rij(offvak, wisk).last());
    EXPECT_EQ(form->FilterList().Count(), filters);
    // -1 means that nothing is looked up, so the search field for the official subject was not
    // filled in either.
    EXPECT_EQ(Widget<TDBSearchControl>(form, "SEOffVak")->GetLookupID(), -1);
    // The organised subjects the same way.
    ToonPagina(form, "TSStatIngVak");
    auto* ingvak = Widget<QTableWidget>(form, "GStatIngvak");
    ASSERT_GE(ingvak->rowCount(), 1);
    ingvak->setCurrentCell(0, 1);
    EXPECT_EQ(Widget<QLabel>(form, "DBIVOmschrijving")->text(), Rij(ingvak, 0).at(1));

    // No filter left: every box unticked and off.
    Trigger(form, "AFilterLeegmaken");
    // The school box was ticked above, so this also shows that clearing the filter takes the tick
    // away and does not just disable the box.
    for (const char* naam : {"CBPerPersFiltered", "CBPerSchoolFiltered", "CBPerIngVakFiltered", "CBPerOffVakFiltered"}) {
        EXPECT_FALSE(Widget<QCheckBox>(form, naam)->isEnabled()) << naam;
        EXPECT_FALSE(Widget<QCheckBox>(form, naam)->isChecked()) << naam;
    }
}

// ---------------------------------------------------------------------------
// Mailing

class LesverdelingMailenTest : public LesverdelingStatistiekenTest
{
protected:
    void SetUp() override
    {
        LesverdelingStatistiekenTest::SetUp();
        TSMTPSettings smtp;
        smtp.Host = S("smtp.example.be");
        smtp.SenderAddress = S("secretariaat@example.be");
        Screenmailer::SaveSettings(smtp);
        // Each address holds the staff member's own number, ps followed by PS_ID, so a test can
        // tell from a mail whom it was for.
        Exec(S("UPDATE PERSONEEL SET PS_EMAIL = 'ps' || PS_ID || '@example.be'"));
    }

    TLesverdelingSimulatieForm* OpenMailen()
    {
        TLesverdelingSimulatieForm* form = Open();
        if (!form)
            return nullptr;
        // Replaces the sending itself: each message is kept in FMails and no server is contacted.
        // It has to be in place before a test triggers the mailing. The staff page is opened as
        // well, since its rows are the recipients.
        form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) { FMails << message; };
        ToonPagina(form, "TSStatPers");
        return form;
    }

    static const QString cVraag;
    QList<TMailMessage> FMails;
};

// The two halves of the question are separated by a single carriage return, not a line feed.
const QString LesverdelingMailenTest::cVraag =
    S("Klik op OK als u het geselecteerde formulier naar") + QLatin1Char('\r')
    + S("de personeelsleden uit deze lijst wil versturen");

TEST_F(LesverdelingMailenTest, EveryStaffRowGetsItsAssignmentsAsAnAttachedPdf)
{
    TLesverdelingSimulatieForm* form = OpenMailen();
    ASSERT_NE(form, nullptr);
    auto* keuze = Widget<QComboBox>(form, "CBMailenFormulier");
    // Mailing is possible only with a form chosen; clearing the choice with Escape has to disable
    // it again.
    EXPECT_FALSE(Enabled(form, "AMailen"));
    keuze->setCurrentIndex(0);
    EXPECT_TRUE(Enabled(form, "AMailen"));
    // Escape clears the choice.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once, so the result can be checked on the next line.
    QApplication::sendEvent(keuze, &escape);
    EXPECT_EQ(keuze->currentIndex(), -1);
    EXPECT_FALSE(Enabled(form, "AMailen"));
    keuze->setCurrentIndex(0);

    const int rijen = Widget<QTableWidget>(form, "GStatPers")->rowCount();
    ASSERT_GE(rijen, 2);
    // The answers are set up before the trigger because the questions come up while it runs. First
    // the confirmation, then the example mail; the second is asked once, not for every staff
    // member.
    FDialogs.ExpectQuestion(mrOk, cVraag);
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    Trigger(form, "AMailen");
    ASSERT_EQ(FMails.size(), rijen) << FDialogs.Texts().join(S(" | ")).toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Afdruk Opdrachten"))) << FDialogs.Last().Text.toStdString();
    // After the run nothing may be left behind: the progress bar is hidden and the mailer is free
    // for a next run.
    EXPECT_FALSE(Widget(form, "PBTransfer")->isVisible());
    EXPECT_FALSE(form->Mailer().Sending());
    QTemporaryDir dir;
    for (const TMailMessage& mail : std::as_const(FMails)) {
        ASSERT_EQ(mail.To.size(), 1);
        // Takes the number back out of the address: the two letters are dropped and the text up to
        // the at sign is converted, so ps12 gives 12.
        const int ps = mail.To.first().Address.mid(2).section(QLatin1Char('@'), 0, 0).toInt();
        const QString voornaam = Value(S("SELECT PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = %1").arg(ps)).toString();
        const QString naam = Value(S("SELECT PS_NAAM FROM PERSONEEL WHERE PS_ID = %1").arg(ps)).toString();
        EXPECT_EQ(mail.Subject, S("Opdrachten - %1 %2").arg(voornaam, naam));
        EXPECT_TRUE(mail.PlainBody.contains(S("Beste,")));
        EXPECT_TRUE(mail.PlainBody.contains(S("Gelieve in bijlage de opdrachten voor %1 %2 te vinden.").arg(voornaam, naam)));
        ASSERT_EQ(mail.Attachments.size(), 1);
        EXPECT_EQ(mail.Attachments.first().FileName, S("Opdrachten.pdf"));
        // Pdftext reads from a path, so each attachment is first written to its own file in a
        // temporary directory. It is closed before reading, so that all data is on disk.
        const QString pdf = dir.filePath(S("ps%1.pdf").arg(ps));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mail.Attachments.first().Data);
        file.close();
        // The text inside has to name this staff member, which shows that nobody receives the
        // assignments of a colleague.
        EXPECT_TRUE(Pdftext::Text(pdf).contains(S("personeelslid %1").arg(ps))) << Pdftext::Text(pdf).toStdString();
    }
}

TEST_F(LesverdelingMailenTest, ARefusedExampleStopsTheRunAndTheResultIsStillShown)
{
    TLesverdelingSimulatieForm* form = OpenMailen();
    ASSERT_NE(form, nullptr);
    Widget<QComboBox>(form, "CBMailenFormulier")->setCurrentIndex(1);
    FDialogs.ExpectQuestion(mrOk, cVraag);
    // No on the example ends the run before any mail leaves, for the other staff members too. The
    // dialog with the result still comes last.
    FDialogs.ExpectQuestion(mrNo, S("Deze mail versturen?"));
    Trigger(form, "AMailen");
    EXPECT_TRUE(FMails.isEmpty());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Afdruk Opdrachten"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->Mailer().Sending());
    // Cancel on the confirmation mails nothing and shows nothing more.
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrCancel, cVraag);
    Trigger(form, "AMailen");
    EXPECT_EQ(FDialogs.Count(), 1);
    // A run going on refuses another.
    form->Mailer().StartSending();
    FDialogs.ExpectQuestion(mrOk, cVraag);
    Trigger(form, "AMailen");
    EXPECT_TRUE(FMails.isEmpty());
    // Ends the pretended run, so the form is not left in a sending state when the test is over.
    form->Mailer().StopSending();
}

TEST_F(LesverdelingMailenTest, AStaffMemberWithoutAddressIsSkippedByTheMailerAndTheOthersGetTheirs)
{
    // Runs after SetUp gave everyone an address and before the form is opened.
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = 1"));
    TLesverdelingSimulatieForm* form = OpenMailen();
    ASSERT_NE(form, nullptr);
    Widget<QComboBox>(form, "CBMailenFormulier")->setCurrentIndex(0);
    const int rijen = Widget<QTableWidget>(form, "GStatPers")->rowCount();
    FDialogs.ExpectQuestion(mrOk, cVraag);
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    Trigger(form, "AMailen");
    // The staff member without an address keeps a row in the grid, so there is one mail less than
    // there are rows: 5 rows would give 4 mails. The missing address does not stop the run.
    EXPECT_EQ(FMails.size(), rijen - 1);
    for (const TMailMessage& mail : std::as_const(FMails))
        EXPECT_NE(mail.To.first().Address, S("ps1@example.be"));
}

} // namespace
