// The school statistics as a cube, opened from the menu "Schoolstructuur"
// on the demo school beside the statistics overview: the statistic chosen
// only for an institution, shown only once chosen, its explanation toggled,
// each demo query shown as a cube, the markers bound by name (any case) for
// a fixed work date, an unsupported marker refused before anything opens,
// the printed and previewed slice, and the server keeping the stored SQL to
// one read-only SELECT within its limits.

#include "Cubeparams.h"
#include "Frmcubestats.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "jobs/Olapjobs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "reportview/Reportpreview.h"
#include "widgets/Fraolap.h"
#include "widgets/Lookupedit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// The IS_ID of the institution the tests choose on the screen; the literal 2 in the SQL and in the
// expected parameters is this same row.
constexpr int cSintMichiels = 2;

// Tests against the demo data: the helpers store extra queries, open the screen on an institution,
// and turn the shown grid and the bound parameters into text, so that one comparison covers a
// whole result.
class CubestatsTest : public TModuleTest
{
protected:
    CubestatsTest() : TModuleTest("CubestatsTest") {}

    // The module is loaded after the base set-up, because OpenFromMenu can reach the screen only
    // through a menu entry the module registers.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("figures");
    }

    // A stored query of the test's own.
    void Bewaar(int id, const QString& sql, const QString& definitie = QString())
    {
        // Each arg() replaces every occurrence of the lowest marker left, so id 11 gives 'T11',
        // 'Test 11' and 'Uitleg 11' in one call. The SQL goes in last, so that a percent sign in
        // it is not taken for a marker, and its quotes are doubled to fit in the literal. A null
        // definition becomes an unquoted NULL.
        Exec(S("INSERT INTO OLAPQUERY (L_ID, L_CODE, L_OMSCHRIJVING, L_DEFINITIE, L_UITLEG, Q_SQL) VALUES (%1, 'T%1', "
               "'Test %1', %2, 'Uitleg %1', '%3')")
                 .arg(id)
                 .arg(definitie.isNull() ? S("NULL") : S("'") + definitie + S("'"))
                 .arg(QString(sql).replace(S("'"), S("''"))));
    }

    // Opens the screen on cSintMichiels and chooses a statistic when its id is above 0; the
    // default leaves the choice open. Returns nullptr when the menu gave no form, so callers
    // assert on the result before they use it.
    TOLAPStatsForm* OpenScherm(int statistiek = -1)
    {
        auto* form = OpenFromMenu<TOLAPStatsForm>();
        if (!form)
            return nullptr;
        // Reads the list again, so that a query stored with Bewaar is among the choices before it
        // is selected.
        form->CDSOLAP->Refresh();
        // The institution comes first: without one the statistic's lookup is disabled.
        form->LEInstelling->SetLookupID(cSintMichiels);
        if (statistiek > 0)
            form->LEStatistiek->SetLookupID(statistiek);
        return form;
    }

    // The shown grid, line by line, cells joined by "|".
    static QStringList Rooster(const TOLAPStatsForm& form)
    {
        QStringList lines;
        const QTableWidget* grid = form.OLAPFrame->GRKubus;
        QStringList header;
        for (int c = 0; c < grid->columnCount(); ++c)
            header << grid->horizontalHeaderItem(c)->text();
        lines << header.join(u'|');
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->item(r, c)->text();
            lines << cells.join(u'|');
        }
        return lines;
    }

    // The values the data was asked with, by name.
    static QStringList Gebonden(const TOLAPStatsForm& form)
    {
        QStringList bound;
        TParams& params = form.CubeData->Params();
        for (int i = 0; i < params.Count(); ++i) {
            // Date-times are formatted here because QVariant's own text adds milliseconds; the
            // expected form is 2026-12-17T00:00:00. The other values use their plain text, and the
            // order is that of the parameter list.
            const QVariant value = params.Items(i)->Value();
            bound << params.Items(i)->Name() + S("=")
                         + (value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().toString(Qt::ISODate)
                                                                          : value.toString());
        }
        return bound;
    }

    // Asks the session for the data directly, past the screen, so that only the server's own
    // checks can refuse it. A request that succeeds gives "geen fout", which makes a missing
    // refusal visible as a failed comparison; exceptions of another type are not caught.
    QString ServerFout(const TParamValues& params)
    {
        try {
            FServer.Session()->GetRecords(S("DSPOLAPData"), params);
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return S("geen fout");
    }
};

TEST_F(CubestatsTest, TheMenuOpensTheScreenBesideTheOverviewAndItsChoicesWaitForEachOther)
{
    // Opened without OpenScherm, which would already choose an institution and hide the state the
    // screen starts in.
    auto* form = OpenFromMenu<TOLAPStatsForm>();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TStatBrowseInstellingenForm"));
    EXPECT_EQ(form->Caption(), S("Struc Schoolstatistieken"));
    EXPECT_EQ(form->TabCaption(), S("Statistieken"));
    EXPECT_EQ(form->Group(), S("Stats"));
    EXPECT_EQ(form->MainDataSet(), form->CDSOLAP);
    // The statistics list has no SQL: the client does not need it.
    EXPECT_EQ(form->CDSOLAP->FindField(S("Q_SQL")), nullptr);
    // The demo statistics, with the ids 1, 2 and 3 used below; queries the tests add start at 11
    // to stay clear of them.
    EXPECT_EQ(form->CDSOLAP->RecordCount(), 3);

    // The overview's institution; no statistic yet: nothing to show.
    EXPECT_EQ(form->ISID(), 1);
    EXPECT_TRUE(form->LEStatistiek->isEnabled());
    // An OID of 0 stands for no chosen statistic, also after the lookup is set back to -1 further
    // on.
    EXPECT_EQ(form->OID(), 0);
    EXPECT_FALSE(Enabled(form, "ATonen"));
    EXPECT_EQ(form->BTonen->text(), S("&Tonen"));
    // No institution: no statistic either.
    form->LEInstelling->SetLookupID(-1);
    EXPECT_FALSE(form->LEStatistiek->isEnabled());
    EXPECT_FALSE(form->LStatistiek->isEnabled());
    form->LEInstelling->SetLookupID(cSintMichiels);
    EXPECT_TRUE(form->LEStatistiek->isEnabled());
    EXPECT_TRUE(form->LStatistiek->isEnabled());
    EXPECT_EQ(form->ISID(), cSintMichiels);
    // The school follows from the chosen institution, so the expected id is read from the database
    // instead of being written out.
    EXPECT_EQ(form->SCID(), Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2")).toInt());

    // A statistic: its explanation, and the show action.
    form->LEStatistiek->SetLookupID(2);
    EXPECT_EQ(form->OID(), 2);
    EXPECT_TRUE(Enabled(form, "ATonen"));
    EXPECT_TRUE(form->MUitleg->toPlainText().startsWith(S("De personeelsleden met een opdracht")));
    // isVisibleTo asks whether the memo would show if the form did, so the result does not depend
    // on the form being on screen.
    EXPECT_FALSE(form->MUitleg->isVisibleTo(form));
    EXPECT_EQ(form->BUitleg->text(), S("Uitleg >>>"));
    form->BUitleg->click();
    EXPECT_TRUE(form->MUitleg->isVisibleTo(form));
    EXPECT_EQ(form->BUitleg->text(), S("Uitleg <<<"));
    form->BUitleg->click();
    EXPECT_FALSE(form->MUitleg->isVisibleTo(form));
    EXPECT_EQ(form->BUitleg->text(), S("Uitleg >>>"));
    // Clearing the statistic has to undo all that choosing it did: the id, the explanation and the
    // enabled show action.
    form->LEStatistiek->SetLookupID(-1);
    EXPECT_EQ(form->OID(), 0);
    EXPECT_TRUE(form->MUitleg->toPlainText().isEmpty());
    EXPECT_FALSE(Enabled(form, "ATonen"));
}

TEST_F(CubestatsTest, EachDemoQueryShowsItsCubeInItsLayout)
{
    auto* form = OpenScherm(1);
    ASSERT_NE(form, nullptr);
    // One button serves both ways: its click shows the cube and then its text turns to
    // "&Leegmaken", while ATonen itself is disabled until the cube is cleared.
    form->BTonen->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(form->OLAPFrame->CubeShown());
    EXPECT_EQ(form->BTonen->text(), S("&Leegmaken"));
    EXPECT_FALSE(Enabled(form, "ATonen"));
    // Classes down and sexes across, with totals on both sides: 3 + 3 = 6 for 1A, 2 + 2 = 4 for
    // 2A, and 5 + 5 = 10 below.
    EXPECT_EQ(Rooster(*form), (QStringList{S("KL_CODE|Jongen|Meisje|Totaal"), S("1A|3|3|6"), S("2A|2|2|4"),
                                           S("Totaal|5|5|10")}));

    // The same button now clears: the data is closed as well as the grid emptied, so a next show
    // asks the server again.
    form->BTonen->click();
    EXPECT_FALSE(form->OLAPFrame->CubeShown());
    EXPECT_FALSE(form->CubeData->Active());
    EXPECT_EQ(form->BTonen->text(), S("&Tonen"));

    form->LEStatistiek->SetLookupID(2);
    Trigger(form, "ATonen");
    // The sex in the filter area, the hours summed.
    EXPECT_EQ(form->OLAPFrame->Definition().AreaOf(S("PS_GESLACHT")), TOLAPArea::oaFilter);
    // The totals add up per column: 2 + 1 = 3 people and 14,00 + 2,00 = 16,00 hours, written with
    // a decimal comma.
    EXPECT_EQ(Rooster(*form), (QStringList{S("AM_OMSCHRIJVING|Aantal|Som UREN"),
                                           S("Leraar secundair onderwijs graad 1|2|14,00"),
                                           S("Leraar secundair onderwijs graad 2|1|2,00"), S("Totaal|3|16,00")}));
    // Cleared before the next choice, because ATonen is disabled as long as a cube is shown.
    Trigger(form, "ALeegmaken");

    form->LEStatistiek->SetLookupID(3);
    Trigger(form, "ATonen");
    EXPECT_EQ(Rooster(*form),
              (QStringList{S("GRAAD|KL_CODE|M|V|Totaal"), S("1|1A|3|3|6"), S("1|2A|2|2|4"), S("Totaal||5|5|10")}));
    // A grade collapsed to its total.
    form->OLAPFrame->ToggleRowMember(0, 0);
    EXPECT_EQ(Rooster(*form), (QStringList{S("GRAAD|KL_CODE|M|V|Totaal"), S("1||5|5|10"), S("Totaal||5|5|10")}));
}

TEST_F(CubestatsTest, MarkersAreBoundByTheirNamesInAnyCase)
{
    // The values of a fixed work date.
    Cubeparams::TCubeContext context;
    // 17 December 2026 lies in the school year that starts on 1 September 2026, hence the code
    // 2026 and an end date in 2027. The school 5 and the user 7 differ from each other and from
    // the institution 2, so a mix-up between them would show.
    context.WerkDatum = QDate(2026, 12, 17);
    context.ISID = 2;
    context.SCID = 5;
    context.UserID = 7;
    const struct
    {
        const char* Naam;
        QVariant Waarde;
    } cases[] = {
        {"werkdatum", QDateTime(QDate(2026, 12, 17), QTime(0, 0))},
        {"BeginDatum", QDateTime(QDate(2026, 9, 1), QTime(0, 0))},
        {"einddatum", QDateTime(QDate(2027, 6, 30), QTime(0, 0))},
        {"IS_ID", 2},
        {"is_id", 2},
        {"sc_id", 5},
        {"sj_id", 2},
        {"SJ_CODE", 2026},
        {"jaar", 2026},
        {"u_id", 7},
        {"uid", 7},
        {"UserID", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cubeparams::Value(S(c.Naam), context), c.Waarde) << c.Naam;

    // On the screen: the institution in capitals and in lower case (one
    // parameter, the names compared without regard to case), the
    // user's id (not the school year's) under the user's names.
    Bewaar(11, S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID AND KL_INSTELLING_FK = :is_id "
                  "AND KL_SCHOOLJAAR_FK = :sj_id AND :werkdatum >= :BEGINDATUM AND :einddatum >= :werkdatum "
                  "AND :sj_code = :jaar AND :sc_id > 0 AND :u_id = :uid AND :userid = :u_id"));
    // Opened after query 11 is stored, so that it can be chosen at once.
    auto* form = OpenScherm(11);
    ASSERT_NE(form, nullptr);
    Trigger(form, "ATonen");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    const QString sc = QString::number(form->SCID());
    // L_ID leads, then each marker at its first appearance and in its first spelling: :is_id joins
    // IS_ID, and the repeated :werkdatum adds nothing. The three user names stay separate
    // parameters and are 0 here, since the client leaves the user to the server.
    EXPECT_EQ(Gebonden(*form),
              (QStringList{S("L_ID=11"), S("IS_ID=2"), S("sj_id=2"), S("werkdatum=2026-12-17T00:00:00"),
                           S("BEGINDATUM=2026-09-01T00:00:00"), S("einddatum=2027-06-30T00:00:00"), S("sj_code=2026"),
                           S("jaar=2026"), S("sc_id=") + sc, S("u_id=0"), S("uid=0"), S("userid=0")}));
    // Rows come back only if every condition of the query held, so this also proves that the bound
    // dates are in order, that sj_code equals jaar and that sc_id is above 0.
    EXPECT_EQ(form->CubeData->RecordCount(), 2);

    // Without markers nothing is bound.
    Trigger(form, "ALeegmaken");
    Bewaar(12, S("SELECT KL_CODE, KL_OMSCHRIJVING FROM KLAS"));
    // The list was read before query 12 existed, so it is reloaded before that query is selected.
    form->CDSOLAP->Refresh();
    form->LEStatistiek->SetLookupID(12);
    Trigger(form, "ATonen");
    // L_ID still goes along: it tells the server which stored query to run.
    EXPECT_EQ(Gebonden(*form), QStringList{S("L_ID=12")});
    EXPECT_TRUE(form->OLAPFrame->CubeShown());
}

TEST_F(CubestatsTest, AnUnsupportedMarkerIsRefusedAndNothingOpens)
{
    Bewaar(13, S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :is_id AND KL_CODE <> :Klascode"));
    auto* form = OpenScherm(1);
    ASSERT_NE(form, nullptr);
    // A good cube is shown and cleared first, so that the checks after the refusal would notice
    // data or a grid left over from it.
    Trigger(form, "ATonen");
    ASSERT_TRUE(form->OLAPFrame->CubeShown());
    Trigger(form, "ALeegmaken");
    form->LEStatistiek->SetLookupID(13);
    Trigger(form, "ATonen");
    // The marker is written :Klascode in the SQL but reported in lower case, because names are
    // matched without regard to case.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Parameter naam \"klascode\" niet ondersteund")});
    EXPECT_FALSE(form->CubeData->Active());
    EXPECT_FALSE(form->OLAPFrame->CubeShown());
    EXPECT_EQ(form->BTonen->text(), S("&Tonen"));
    // The refusal leaves the screen as it was before the attempt, so another try is possible.
    EXPECT_TRUE(Enabled(form, "ATonen"));
}

TEST_F(CubestatsTest, AfdrukRoosterPrintsOrPreviewsTheShownSlice)
{
    auto* form = OpenScherm(1);
    ASSERT_NE(form, nullptr);
    Trigger(form, "ATonen");
    QTemporaryDir dir;
    Appqumoglue::MaybeInitAppPrint();
    const QString file = dir.filePath(S("printer.pdf"));
    // A file name sends the print to that PDF. The print manager is reached through a global
    // function and outlives this form, so the name is cleared right after printing to keep later
    // prints out of the file.
    Printmanager::PrintManager()->Options().OutputFileName = file;
    form->PrintAction(0, S("Afdruk rooster"));
    Printmanager::PrintManager()->Options().OutputFileName.clear();
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(S("Leerlingen per klas en geslacht"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Totaal"))) << text.toStdString();

    // Action 0 prints and action 1 previews the same slice under the same caption.
    form->PrintAction(1, S("Afdruk rooster"));
    // The preview window over the cube (its class has no meta-object of
    // its own: found by its C++ type).
    TReportPreviewForm* preview = nullptr;
    for (QObject* child : form->OLAPFrame->children())
        if (auto* window = dynamic_cast<TReportPreviewForm*>(child))
            preview = window;
    ASSERT_NE(preview, nullptr);
    const QStringList texts = preview->Report().PageTexts(0);
    EXPECT_TRUE(texts.contains(S("Leerlingen per klas en geslacht"))) << texts.join(u'|').toStdString();
    // The title and a grid of four lines by four cells make 1 + 16 = 17 texts; whatever else the
    // page holds after them is not compared.
    EXPECT_EQ(texts.mid(0, 17), (QStringList{S("Leerlingen per klas en geslacht"), S("KL_CODE"), S("Jongen"), S("Meisje"),
                                             S("Totaal"), S("1A"), S("3"), S("3"), S("6"), S("2A"), S("2"), S("2"), S("4"),
                                             S("Totaal"), S("5"), S("5"), S("10")}));
    // The preview is a child of the cube's frame and would otherwise live as long as that frame.
    delete preview;
}

TEST_F(CubestatsTest, AnUnreadableLayoutShowsTheDefaultWithANotice)
{
    // Replaces the layout stored with statistic 1 by text that cannot be read as one; its SQL
    // stays usable, so only the layout can fail.
    Exec(S("UPDATE OLAPQUERY SET L_DEFINITIE = 'TPF0 oude kubus' WHERE L_ID = 1"));
    auto* form = OpenScherm(1);
    ASSERT_NE(form, nullptr);
    Trigger(form, "ATonen");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De opgeslagen indeling van deze kubus kan niet gelezen worden; de "
                                              "standaardindeling wordt getoond.")});
    ASSERT_TRUE(form->OLAPFrame->CubeShown());
    // With the stored layout dropped, the default puts KL_CODE in the rows.
    EXPECT_EQ(form->OLAPFrame->Definition().Rows, QStringList{S("KL_CODE")});
}

TEST_F(CubestatsTest, TheServerRunsOnlyOneReadOnlySelectWithinItsLimits)
{
    // Sends only the query's id and an institution, which is enough because each of these queries
    // has to be refused before it yields rows.
    const auto fout = [this](int id) { return ServerFout({{S("L_ID"), id}, {S("is_id"), 2}}); };
    Bewaar(21, S("DELETE FROM KLAS"));
    Bewaar(22, S("SELECT KL_CODE FROM KLAS; DELETE FROM KLAS"));
    // A single statement that starts as a query but ends in an update: it gets past the check on
    // one SELECT and is stopped by the read-only rule, hence its different message.
    Bewaar(23, S("WITH K AS (SELECT KL_ID FROM KLAS) UPDATE KLAS SET KL_CODE = 'X' WHERE KL_ID IN (SELECT KL_ID FROM K)"));
    Bewaar(24, S("SELECT KL_CODE FROM KLAS WHERE KL_INSTELLING_FK = :is_id AND KL_CODE <> :Naam"));
    Bewaar(25, S("SELECT GB_NAAM FROM GEBRUIKER"));
    EXPECT_EQ(fout(21), S("Alleen één SELECT-opdracht is toegelaten"));
    EXPECT_EQ(fout(22), S("Alleen één SELECT-opdracht is toegelaten"));
    EXPECT_EQ(fout(23), S("Een opvraging mag alleen gegevens lezen"));
    EXPECT_EQ(fout(24), S("Parameter naam \"naam\" niet ondersteund"));
    EXPECT_EQ(fout(25), S("Onvoldoende rechten: een opvraging mag de tabel GEBRUIKER niet lezen"));
    EXPECT_EQ(fout(99), S("Statistiek 99 niet gevonden"));
    // No class got the code 'X', so the update inside query 23 had no effect.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLAS WHERE KL_CODE = 'X'")).toInt(), 0);
    // Past the row limit.
    FServer.Server().SetFreeSelectLimits(std::chrono::seconds(5), 2);
    // Statistic 1 fills four cells of class by sex, so it has at least four rows and passes the
    // limit of 2. The limit stays set for the rest of the test; the next query returns one row and
    // fits.
    EXPECT_EQ(ServerFout({{S("L_ID"), 1}, {S("is_id"), 2}, {S("sj_id"), 2}, {S("werkdatum"), QDate(2026, 12, 17)}}),
              S("De opvraging geeft meer dan 2 rijen"));
    // The user's id is the server's to know.
    Bewaar(26, S("SELECT :u_id AS GEBRUIKER, :uid AS G2 FROM INSTELLING WHERE IS_ID = 2"));
    // The request claims user 55 and leaves uid out; both columns must still hold the session's
    // own user, so a client cannot pose as someone else.
    const TDataPacket packet = FServer.Session()->GetRecords(S("DSPOLAPData"), {{S("L_ID"), 26}, {S("u_id"), 55}});
    ASSERT_EQ(packet.Rows.size(), 1);
    EXPECT_EQ(packet.Rows[0][0].toInt(), FServer.Session()->UserID());
    EXPECT_EQ(packet.Rows[0][1].toInt(), FServer.Session()->UserID());
    // Both providers need the screen's read right.
    FServer.CreateUser(S("zonderrecht"));
    auto zonder = FServer.Login(S("zonderrecht"), TTestServer::UserPassword(S("zonderrecht")));
    // ADD_FAILURE records the failure without throwing, so a read that succeeds is not mistaken
    // for a refusal. The message only has to be non-empty, its wording is left free.
    try {
        zonder->AppServer()->GetRecords(S("DSPSelectOLAP"), {});
        ADD_FAILURE() << "read without the right";
    } catch (const EQumoError& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

} // namespace
