// The participants per training variant and per training area on the demo
// school's centre (CVO Zonnedal), opened as the menu opens them: the dates
// of "&Selectie periode" for the work date, the typed dates kept in order
// and the reload only when they changed, the tabs, the prints with their
// errors and the signatory of the official reports, and the data file of
// the classes and module variants of the list.

#include "Frmbrowsevwoopleidingen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

// GoogleTest finds PrintTo through the namespace of the printed type, so the overloads must stand
// in the one QString lives in. The macro opens that namespace when Qt is built with one and is
// empty otherwise. With them a failed comparison shows readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The items are separated by " | ", because the texts compared here contain commas and slashes
// themselves.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal
constexpr int cNT2 = 97403;    // Dutch organised in 2026-2027
constexpr int cTalen = 97502;  // the training area of Spanish

using TBasis = TBrowseVWOCursistPerOplBasis;

// The fixture opens the participant lists with their master screens and works their controls as a
// user would. Its helpers take the common base class where they can, so that they serve the list
// per variant and the list per area alike.
class VwoopleidingenTest : public TModuleTest
{
protected:
    VwoopleidingenTest() : TModuleTest("VwoopleidingenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The screens are opened by class name, so they must be registered before a test asks for
        // one.
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Deleting a form can take other open forms with it and changes the manager's own list.
        // The loop therefore runs over a copy of QPointers: one whose form is already gone has
        // become null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The forms must be gone before the base class takes down what they work on.
        TModuleTest::TearDown();
    }

    // The participant list as its menu entry opens it, its master on the
    // row `key` of the centre.
    template <class T>
    T* Open(const char* keyField, int key)
    {
        // The result is null after a failed step, with the failure already recorded; callers must
        // check it with ASSERT_NE before using the list.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        auto* lijst = dynamic_cast<T*>(form);
        // The texts of the dialogs shown meanwhile go into the failure message, as they usually
        // tell why the form did not open.
        EXPECT_NE(lijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!lijst)
            return nullptr;
        auto* master = dynamic_cast<TBrowseBasisForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(master, nullptr);
        // EXPECT_NE above does not stop the function, so the pointers are tested again before they
        // are used.
        if (!master || !master->MasterBrowserSource())
            return nullptr;
        // The centre is chosen before the row: the master's rows are those of the centre, and the
        // key is looked up among them.
        EXPECT_TRUE(master->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(master->CDSBrowse()->Locate(S(keyField), key));
        return lijst;
    }

    // Each row becomes one text with its fields joined by "/". The dataset's cursor is moved and
    // left on the first row, not where it stood, so a caller that reads a master list this way has
    // to Locate its row again before it looks at the detail list.
    static QStringList Rijen(TDataSet& ds, const QStringList& fields)
    {
        QStringList rows;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << ds.FieldByName(field)->AsString();
            rows << values.join(u'/');
        }
        ds.First();
        return rows;
    }

    // setCurrentIndex alone does not emit activated, which Qt reserves for a choice by the user;
    // the signal is therefore sent by hand. The value of the enum is also the index of the item in
    // the combo box.
    static void Kies(TBasis* lijst, TBasis::TPeriode periode)
    {
        lijst->CBPeriode()->setCurrentIndex(int(periode));
        emit lijst->CBPeriode()->activated(int(periode));
    }

    // The text as shown in the two date fields, for example "01/09/2026-30/06/2027", so that the
    // format is tested along with the dates.
    static QString Periode(TBasis* lijst)
    {
        return lijst->EDDatumVan()->text() + S("-") + lijst->EDDatumTot()->text();
    }
};

TEST_F(VwoopleidingenTest, ThePeriodItemsGiveTheirDatesForTheWorkDate)
{
    // The semesters run from September to January and from February to August, the trimesters from
    // September, January and May for four months each. For 15 January 2025 the semester thus
    // starts in the previous year, on 1 September 2024. The last two rows put the work date on the
    // last day of a period, which must still belong to it.
    struct
    {
        QDate Werkdatum;
        TBasis::TPeriode Periode;
        QDate Begin;
        QDate Eind;
    } const cases[] = {
        {QDate(2025, 1, 15), TBasis::pSemester, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {QDate(2025, 1, 15), TBasis::pTrimester, QDate(2025, 1, 1), QDate(2025, 4, 30)},
        {QDate(2025, 1, 15), TBasis::pSchooljaar, QDate(2024, 9, 1), QDate(2025, 6, 30)},
        {QDate(2025, 1, 15), TBasis::pWerkdatum, QDate(2025, 1, 15), QDate(2025, 1, 15)},
        {QDate(2025, 5, 10), TBasis::pSemester, QDate(2025, 2, 1), QDate(2025, 8, 31)},
        {QDate(2025, 5, 10), TBasis::pTrimester, QDate(2025, 5, 1), QDate(2025, 8, 31)},
        {QDate(2025, 10, 3), TBasis::pSemester, QDate(2025, 9, 1), QDate(2026, 1, 31)},
        {QDate(2025, 10, 3), TBasis::pTrimester, QDate(2025, 9, 1), QDate(2025, 12, 31)},
        {QDate(2025, 8, 31), TBasis::pSemester, QDate(2025, 2, 1), QDate(2025, 8, 31)},
        {QDate(2025, 4, 30), TBasis::pTrimester, QDate(2025, 1, 1), QDate(2025, 4, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Werkdatum.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.Periode));
        // The work date is set before the screen is made, because the periods are worked out from
        // it.
        Adminprefs::WerkDatum() = QDateTime(c.Werkdatum, QTime(9, 0));
        // As the screen shows them.
        auto* lijst = dynamic_cast<TBasis*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOCursistPerOpleidingForm"), nullptr));
        ASSERT_NE(lijst, nullptr);
        // Each screen starts at the school year, so the row that chooses pSchooljaar picks the
        // item that is already current and must still show the right dates.
        EXPECT_EQ(lijst->Periode(), TBasis::pSchooljaar);
        Kies(lijst, c.Periode);
        EXPECT_EQ(lijst->BeginDatum(), c.Begin);
        EXPECT_EQ(lijst->EindDatum(), c.Eind);
        // The form itself is not shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the panel would appear along with the form.
        EXPECT_FALSE(lijst->PNAangepast()->isVisibleTo(lijst));
        delete lijst;
    }
}

TEST_F(VwoopleidingenTest, TheVariantsOfTheCentreLeadToTheirParticipants)
{
    auto* lijst = Open<TBrowseVWOCursistPerOpleidingForm>("CIO_ID", cNT2);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("VWO: Cursisten ingeschreven per opleidingsvariant"));
    // The chain has three levels: the centres, the variants of the chosen centre and the
    // participants of the chosen variant. Each level is reached through GetMasterBrowserForm of
    // the one below it.
    auto* varianten = dynamic_cast<TBrowseVWOIngerichteOpleidingsVariantenForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(varianten, nullptr);
    EXPECT_EQ(varianten->Caption(), S("VWO: Overzicht ingerichte opleidingsvarianten"));
    EXPECT_EQ(varianten->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOCursInstellingForm"));
    TQumoClientDataSet* opl = varianten->CDSBrowse();
    // The period of the variants runs from 1900 to 2999, so it leaves out no variant for its
    // dates, unlike the participant list with its own period.
    EXPECT_EQ(opl->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(opl->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2999, 12, 31));
    // The slashes of the date mix with the separators: "97403/NT2/034567-01/01/09/2026" is id
    // 97403, code NT2, code 034567-01 and start date 01/09/2026.
    const QStringList rijen = Rijen(*opl, {S("CIO_ID"), S("VO_CODE"), S("VVP_CODE"), S("CIO_VAN")});
    EXPECT_TRUE(rijen.contains(S("97403/NT2/034567-01/01/09/2026"))) << rijen.join(u',').toStdString();
    EXPECT_TRUE(rijen.contains(S("97404/SPA/034567-01/01/09/2026"))) << rijen.join(u',').toStdString();
    EXPECT_EQ(opl->FieldByName(S("VVP_GEOGRAFIE"))->DisplayLabel(), S("Geografie"));
    EXPECT_EQ(opl->FieldByName(S("CIO_DAVINCIKLAAR"))->DisplayLabel(), S("Davinciklaar"));
    // Rijen has left the cursor on the first variant; the participant list checked further on
    // follows this cursor, so it is put back on the Dutch variant.
    ASSERT_TRUE(opl->Locate(S("CIO_ID"), cNT2));
    {
        // The list of the variants prints with the institution and its dates.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QStringList params;
        // The hook keeps a copy of the parameters the print is given. It refers to a local of this
        // block, so it is taken off again before the block ends.
        varianten->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        varianten->ReportExport(S("Lijst"), S("PDF"), dir.filePath(S("lijst.pdf")), false);
        EXPECT_EQ(varianten->ReportDefs().size(), 1);
        EXPECT_EQ(varianten->ReportDefs().first().FileName, S("VWOIngOplVariantLijst.arf"));
        for (const QString& verwacht : {S("IS_ID=7701"), S("EindDatum=31/12/2999"), S("BeginDatum=01/01/1900")})
            EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
        const QString tekst = Pdftext::Text(dir.filePath(S("lijst.pdf")));
        EXPECT_TRUE(tekst.contains(S("Spaans richtgraad 1"))) << tekst.toStdString();
        varianten->OnGetPrintParams = nullptr;
    }

    TQumoClientDataSet* ds = lijst->CDSBrowse();
    EXPECT_EQ(ds->ParamByName(S("CIO_ID"))->AsInteger(), cNT2);
    EXPECT_EQ(Periode(lijst), S("01/09/2026-30/06/2027"));
    EXPECT_EQ(Rijen(*ds, {S("LL_NAAM"), S("VWK_CODE"), S("Financierbaar")}),
              (QStringList{S("Aydin/NT2-A1-MA/+"), S("Ceulemans/NT2-A1-MA/+"), S("Elst/NT2-A1-MA/+"),
                           S("Geerts/NT2-A1-MA/+"), S("Indekeu/NT2-A1-MA/+"), S("Kums/NT2-A1-MA/+"),
                           S("Michiels/NT2-A1-MA/+"), S("Op de Beeck/NT2-A1-MA/+"), S("Quintelier/NT2-A1-MA/+"),
                           S("Segers/NT2-A1-MA/+")}));
    EXPECT_EQ(ds->FieldByName(S("VWK_CODE"))->DisplayLabel(), S("Klascode"));
    EXPECT_EQ(ds->FieldByName(S("medattest"))->DisplayLabel(), S("Medisch Attest"));
    EXPECT_FALSE(ds->FieldByName(S("PLAATSINGSSTATUS_CODE"))->Visible());
    EXPECT_FALSE(ds->FieldByName(S("LL_RIJKSREGISTERNR"))->Visible());
    // Another variant: the list follows.
    ASSERT_TRUE(opl->Locate(S("CIO_ID"), 97404));
    // Moving the cursor of the master is enough: the list takes over the new id and reads the
    // participants without further calls.
    EXPECT_EQ(ds->ParamByName(S("CIO_ID"))->AsInteger(), 97404);
    // With the two Spanish lines of Kums.
    EXPECT_EQ(ds->RecordCount(), 11);

    // The participant's tabs.
    QStringList links;
    // Links that may not be edited get a suffix, so one comparison covers the names, their order
    // and which tabs are read-only.
    for (const TQumoFormLink& link : lijst->FormLinks())
        links << link.Name + (link.ReadOnly ? S(" (alleen lezen)") : QString());
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Extra adressen"), S("Bezochte scholen"), S("Inschrijfmomenten"),
                                  S("Loopbanen"), S("Studiebewijzen"), S("LED Studiebewijzen (alleen lezen)"),
                                  S("Vrijstellingen"), S("Vrije Velden"), S("Cursist memos"),
                                  S("Stages/Contracten"), S("Curriculum eigen school (alleen lezen)"),
                                  S("Curriculum andere scholen (alleen lezen)"), S("Gevolgde opleidingen"),
                                  S("Vrijstellingen CVO"), S("Begeleidingen")}));
    EXPECT_EQ(lijst->DefaultLink(), S("Fiche"));
    EXPECT_EQ(lijst->FieldsToParams(), (QStringList{S("LL_ID"), S("IU_ID"), S("VWK_ID")}));
}

TEST_F(VwoopleidingenTest, TheListReadsAgainOnlyWhenTheDatesChange)
{
    auto* lijst = Open<TBrowseVWOCursistPerOpleidingForm>("CIO_ID", cNT2);
    ASSERT_NE(lijst, nullptr);
    TQumoClientDataSet* ds = lijst->CDSBrowse();
    // Opening the screen has read the list already; the checks below count from this number, so
    // they do not depend on how often that happened.
    const int start = lijst->Laadbeurten();

    // The work date (17/12/2026) is another period: read again.
    Kies(lijst, TBasis::pWerkdatum);
    // A period of one day, with the work date as both begin and end.
    EXPECT_EQ(Periode(lijst), S("17/12/2026-17/12/2026"));
    EXPECT_EQ(lijst->Laadbeurten(), start + 1);
    // The new dates must reach the query's parameters too, not just the date fields.
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 12, 17));
    // The semester of the work date, then the trimester.
    Kies(lijst, TBasis::pSemester);
    EXPECT_EQ(Periode(lijst), S("01/09/2026-31/01/2027"));
    EXPECT_EQ(lijst->Laadbeurten(), start + 2);
    Kies(lijst, TBasis::pTrimester);
    EXPECT_EQ(Periode(lijst), S("01/09/2026-31/12/2026"));
    EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(lijst->Laadbeurten(), start + 3);
    // The same item again: nothing changed, nothing read.
    Kies(lijst, TBasis::pTrimester);
    // Reading depends on the dates and not on the click: the trimester is chosen again with the
    // same begin and end, so the counter stays at three.
    EXPECT_EQ(lijst->Laadbeurten(), start + 3);

    // "Aangepast" shows the dates and reads nothing yet.
    EXPECT_FALSE(lijst->PNAangepast()->isVisibleTo(lijst));
    Kies(lijst, TBasis::pAangepast);
    EXPECT_TRUE(lijst->PNAangepast()->isVisibleTo(lijst));
    EXPECT_EQ(lijst->Laadbeurten(), start + 3);
    // "Ophalen" with the dates as they were reads nothing.
    lijst->BOphalen()->click();
    EXPECT_EQ(lijst->Laadbeurten(), start + 3);

    // An end before the begin takes the begin along; a begin after the end
    // the end.
    Typing::Type(lijst->EDDatumTot(), S("15/08/2026"));
    // The date typed last wins and the other one follows it. The begin stood at 01/09/2026, after
    // the new end of 15/08/2026, so it moves to that day.
    EXPECT_EQ(Periode(lijst), S("15/08/2026-15/08/2026"));
    Typing::Type(lijst->EDDatumVan(), S("1/10/2026"));
    // The other way round: the begin of 1 October passes the end of 15 August and takes it along.
    // The field also rewrites "1/10/2026" with two digits for the day.
    EXPECT_EQ(Periode(lijst), S("01/10/2026-01/10/2026"));
    Typing::Type(lijst->EDDatumTot(), S("31/10/2026"));
    // This end lies after the begin, so the begin stays where it is.
    EXPECT_EQ(Periode(lijst), S("01/10/2026-31/10/2026"));
    lijst->BOphalen()->click();
    // Three dates were typed, yet the counter goes up by one: typing reads nothing, and the button
    // reads once with the dates as they stand.
    EXPECT_EQ(lijst->Laadbeurten(), start + 4);
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 10, 1));
    EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2026, 10, 31));
    EXPECT_EQ(ds->RecordCount(), 10);
    lijst->BOphalen()->click();
    // The dates are those of the last reading, so a second click leaves the list alone.
    EXPECT_EQ(lijst->Laadbeurten(), start + 4);

    // A date that cannot be read is today.
    const QString vandaag = QDate::currentDate().toString(S("dd/MM/yyyy"));
    Typing::Type(lijst->EDDatumTot(), S("31/02/xx"));
    EXPECT_EQ(lijst->EDDatumTot()->text(), vandaag);
    EXPECT_EQ(TBasis::LeesDatum(S("geen datum")), QDate::currentDate());
    // Spaces around the date and single digits for day and month are accepted.
    EXPECT_EQ(TBasis::LeesDatum(S(" 5/3/2026 ")), QDate(2026, 3, 5));

    // A new screen starts at the school year again.
    auto* nieuw = Open<TBrowseVWOCursistPerOpleidingForm>("CIO_ID", cNT2);
    ASSERT_NE(nieuw, nullptr);
    // The first screen is still open with its own typed dates; the new one must not take them
    // over.
    EXPECT_EQ(nieuw->Periode(), TBasis::pSchooljaar);
    EXPECT_EQ(Periode(nieuw), S("01/09/2026-30/06/2027"));
}

TEST_F(VwoopleidingenTest, TheOfficialReportsNeedASignatory)
{
    auto* lijst = Open<TBrowseVWOCursistPerOpleidingForm>("CIO_ID", cNT2);
    ASSERT_NE(lijst, nullptr);
    QStringList reports;
    for (const TQumoReportDef& def : lijst->ReportDefs())
        reports << def.Name;
    EXPECT_EQ(reports.size(), 14);
    EXPECT_EQ(reports.first(), S("Overzicht cursisten in opleiding"));
    EXPECT_EQ(reports.last(), S("PV per opleidingsvariant"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    // The hook keeps the parameters of the latest print, so each part below can check what its
    // report was given.
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };

    // The centre has no signatory (the demo's signer of its certificates
    // taken away): the official report stops.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_INSTELLING_FK = 7701"));
    const QString pv = dir.filePath(S("pv.pdf"));
    // The signatory is looked for before anything is printed, so a refused print leaves one
    // message and no file.
    Qumodlg::RunAction([&] { lijst->ReportExport(S("PV per opleidingsvariant"), S("PDF"), pv, false); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is geen ondertekenaar. Het afdrukken is geannuleerd")});
    EXPECT_FALSE(QFile::exists(pv));
    // The collected texts would otherwise still be there when the next print is checked for having
    // shown no dialog.
    FDialogs.Clear();

    // Another report prints without one.
    params.clear();
    const QString overzicht = dir.filePath(S("overzicht.pdf"));
    lijst->ReportExport(S("Overzicht cursisten in opleiding"), S("PDF"), overzicht, false);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The period goes along as the screen shows it, here the school year of the work date.
    for (const QString& verwacht :
         {S("IS_ID=7701"), S("CIO_ID=97403"), S("begindatum=01/09/2026"), S("einddatum=30/06/2027")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    // This report does not use a signatory: it prints with none present and gets no IC_ID
    // parameter at all.
    EXPECT_FALSE(params.join(u',').contains(S("IC_ID")));
    const QString tekst = Pdftext::Text(overzicht);
    EXPECT_TRUE(tekst.contains(S("Aydin"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Segers"))) << tekst.toStdString();

    // With Sofie Martens as the centre's only signatory it prints with her.
    Exec(S("INSERT INTO INSTELLINGCP (IC_ID, IC_INSTELLING_FK, IC_NAAM, IC_VOORNAAM, IC_PERSONEEL_FK) "
           "VALUES (99001, 7701, 'Martens', 'Sofie', 3)"));
    params.clear();
    lijst->ReportExport(S("PV Vrijstellingen"), S("PDF"), pv, false);
    // With a single signatory there is nothing to choose, so she is taken without a question.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(params.contains(S("IC_ID=99001"))) << params.join(u',').toStdString();
    // The path is the one the refused print left without a file, so its existence now comes from
    // this print.
    EXPECT_TRUE(QFile::exists(pv));
}

TEST_F(VwoopleidingenTest, APrintWithoutItsMastersStops)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opened under the institutions directly, the lists know the centre but
    // not the variant or area.
    auto* instellingen = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOCursInstellingForm")));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    struct
    {
        const char* Scherm;
        bool Instelling;
        const char* Fout;
    } const cases[] = {
        {"TBrowseVWOCursistPerOpleidingForm", false, "Kan de instelling niet vinden"},
        {"TBrowseVWOCursistPerOpleidingsGebiedForm", false, "Kan de instelling niet vinden"},
        {"TBrowseVWOCursistPerOpleidingForm", true, "Kan de opleiding niet vinden"},
        {"TBrowseVWOCursistPerOpleidingsGebiedForm", true, "Kan het opleidingsgebied niet vinden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Scherm) + (c.Instelling ? " onder de instellingen" : ""));
        TQumoForm* los = nullptr;
        Qumodlg::RunAction([&] {
            los = c.Instelling ? Mgrdock::NewQumoForm(instellingen, S(c.Scherm), instellingen->MainDataSource())
                               : Mgrdock::NewQumoForm(nullptr, S(c.Scherm), nullptr);
        });
        ASSERT_NE(los, nullptr);
        const QString bestand = dir.filePath(S("los.pdf"));
        Qumodlg::RunAction([&] { los->ReportExport(QString(), S("PDF"), bestand, false); });
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Fout)});
        EXPECT_FALSE(QFile::exists(bestand));
        FDialogs.Clear();
        // Each case opens its own screen; the one before is removed so that it plays no part in
        // the next.
        delete los;
    }
}

TEST_F(VwoopleidingenTest, TheDataFileHoldsEachClassAndModuleVariantOnce)
{
    // A second module variant of the Dutch training in the Spanish class,
    // followed by two participants who follow Dutch already.
    Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
           "IMV_VWOKLAS_FK, IMV_VAN, IMV_TOT) VALUES (99001, 97403, 97401, 7704, '2026-09-08', '2027-06-15')"));
    // These rows must be in the database before the list is opened below, since it reads them at
    // that moment.
    Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VAN, VL_TOT) VALUES "
           "(99001, 97401, 99001, '2026-09-08', '2027-06-15'), (99002, 97403, 99001, '2026-09-08', '2027-06-15')"));
    auto* lijst = Open<TBrowseVWOCursistPerOpleidingForm>("CIO_ID", cNT2);
    ASSERT_NE(lijst, nullptr);
    // The ten participants of the Dutch class and the two added lines. Should the count differ,
    // the pairs checked below would prove nothing.
    ASSERT_EQ(lijst->CDSBrowse()->RecordCount(), 12);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString bestand = dir.filePath(S("IDs.cds"));
    {
        // What was there goes.
        QFile oud(bestand);
        // The file first gets content that is not a dataset; if it were kept or added to, loading
        // the file below could not succeed.
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("geen dataset");
    }
    // The file name goes in by reference and is also the answer: it stays as it is when the screen
    // has written the data, and is made empty when the screen does not know the data asked for.
    lijst->OnGetReportDataFile(*lijst, S("IDs"), bestand);
    ASSERT_EQ(bestand, dir.filePath(S("IDs.cds")));
    TDataSet ids;
    ids.LoadFromFile(bestand);
    ASSERT_TRUE(ids.Active());
    // Both ids must be stored as 64-bit integers in the data file.
    EXPECT_EQ(ids.FieldByName(S("VWK_ID"))->DataType(), TFieldType::ftLargeint);
    EXPECT_EQ(ids.FieldByName(S("IMV_ID"))->DataType(), TFieldType::ftLargeint);
    QStringList paren = Rijen(ids, {S("VWK_ID"), S("IMV_ID")});
    paren.sort();
    // Twelve lines come down to two pairs: ten share class 7703 with variant 97403, and the two
    // added ones share class 7704 with variant 99001. Sorting first makes the order within the
    // file irrelevant.
    EXPECT_EQ(paren, (QStringList{S("7703/97403"), S("7704/99001")}));

    // Other data the screen does not hold.
    QString ander = dir.filePath(S("ander.cds"));
    lijst->OnGetReportDataFile(*lijst, S("Leerlingen"), ander);
    EXPECT_TRUE(ander.isEmpty());
}

TEST_F(VwoopleidingenTest, TheTrainingAreasLeadToTheirParticipants)
{
    auto* lijst = Open<TBrowseVWOCursistPerOpleidingsGebiedForm>("VOG_ID", cTalen);
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("VWO: Cursisten ingeschreven per opleidingsgebied"));
    auto* gebieden = dynamic_cast<TBrowseVWOOpleidingsGebiedenForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(gebieden, nullptr);
    EXPECT_EQ(gebieden->Caption(), S("VWO: Overzicht opleidingsgebieden"));
    TQumoClientDataSet* gb = gebieden->CDSBrowse();
    // The areas are asked for one day, the work date, where the list of the variants uses a begin
    // and an end.
    EXPECT_EQ(gb->ParamByName(S("datum"))->Value().toDate(), QDate(2026, 12, 17));
    const QStringList areas = Rijen(*gb, {S("VOG_ID"), S("VOG_OMSCHRIJVING")});
    EXPECT_TRUE(areas.contains(S("97501/Nederlands tweede taal"))) << areas.join(u',').toStdString();
    EXPECT_TRUE(areas.contains(S("97502/Talen"))) << areas.join(u',').toStdString();
    // Reading the rows has moved the cursor to the first area; the participants below belong to
    // the area put back here.
    ASSERT_TRUE(gb->Locate(S("VOG_ID"), cTalen));

    TQumoClientDataSet* ds = lijst->CDSBrowse();
    // The area comes from the direct master and the centre from the level above it; the query
    // needs both, since an area by itself does not name a centre.
    EXPECT_EQ(ds->ParamByName(S("VOG_ID"))->AsInteger(), cTalen);
    EXPECT_EQ(ds->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->ParamByName(S("begindatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("einddatum"))->Value().toDate(), QDate(2027, 6, 30));
    // With the two Spanish lines of Kums.
    EXPECT_EQ(ds->RecordCount(), 11);
    EXPECT_EQ(ds->FieldByName(S("IMV_OMSCHRIJVING"))->DisplayLabel(), S("Ingerichte modulevariant"));
    EXPECT_EQ(ds->FieldByName(S("VWK_OMSCHRIJVING"))->DisplayLabel(), S("Omschrijving"));
    EXPECT_FALSE(ds->FieldByName(S("WERKZOEKENDE_CODE"))->Visible());
    EXPECT_EQ(lijst->FormLinks().size(), 16);
    // The year before: Thys followed Spanish then, and Kums from her HVN placement.
    Kies(lijst, TBasis::pAangepast);
    Typing::Type(lijst->EDDatumVan(), S("01/09/2025"));
    Typing::Type(lijst->EDDatumTot(), S("30/06/2026"));
    lijst->BOphalen()->click();
    // With the begin typed first neither date moves the other: 01/09/2025 lies before the old end,
    // and 30/06/2026 after the new begin. The list then holds the lines of that year alone.
    EXPECT_EQ(Rijen(*ds, {S("LL_NAAM"), S("VWK_CODE")}), (QStringList{S("Kums/SPA-1-DI"), S("Thys/SPA-1-DI")}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    lijst->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    lijst->ReportExport(S("Overzicht cursisten in opleidingsgebied"), S("PDF"), dir.filePath(S("g.pdf")), false);
    // The print uses the typed period that is on the screen, not the school year it started with.
    for (const QString& verwacht :
         {S("IS_ID=7701"), S("VOG_ID=97502"), S("begindatum=01/09/2025"), S("einddatum=30/06/2026")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("g.pdf")));
    EXPECT_TRUE(tekst.contains(S("Thys"))) << tekst.toStdString();
}

} // namespace
