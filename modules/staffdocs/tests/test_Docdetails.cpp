// The detail screens of the typed staff documents, opened by the wizard's
// "Nieuw document dadelijk openen" on the demo school: the header panel,
// the C131A's rows, the C61's durations as hours and minutes stored back
// as minutes, and a document that is not there.

#include "Frmaangifteongeval.h"
#include "Frmdocdetails.h"
#include "Frmdocumentwizard.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "staffdocs/Psdocumentjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "Docdetailstest.h"


// Opening goes through the wizard, so this test also relies on the creation job having filled the
// C131A from Bart's assignments. The query results and the printed text are compared with the demo
// data.
TEST_F(DocdetailsTest, TheC131AOpensFromTheWizardWithItsHeaderAndAssignments)
{
    auto* screen = Maak<TRVAC131AForm>("RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS Document RVA C131 A"));
    const QString ps = Value(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = %1").arg(Bart)).toString();
    // The header pads the staff code on the left to five characters before the dash, so a code
    // "12" would show as "   12 - ". The code is read from the database, and the name after the
    // dash is left unchecked here.
    EXPECT_TRUE(screen->EDPersoneel->text().startsWith(ps.rightJustified(5, u' ') + S(" - ")))
        << screen->EDPersoneel->text().toStdString();
    EXPECT_TRUE(screen->EDInstelling->text().contains(S(" - ")))
        << screen->EDInstelling->text().toStdString();
    EXPECT_EQ(screen->EDDatum->text(), S("17/12/2026"));
    EXPECT_EQ(Tekst(screen, "EDRVA_FUNCTIE1"), S("Leraar lager onderwijs"));
    EXPECT_EQ(Tekst(screen, "EDRVA_AANVANGSDATUM1"), S("01/09/2001"));
    // The document's rows exist: no new ones.
    EXPECT_FALSE(screen->CanInsert());
    const QString pdf = Pdf(screen, "RVA C131 A");
    EXPECT_TRUE(pdf.contains(S("RVA C131 A"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Opdracht 1: Leraar lager onderwijs"))) << pdf.toStdString();
    // The expected name is built in SQL as first name, space, last name, in the order the print
    // uses. The screen's header and the print are thus checked against the same database row by
    // different routes.
    EXPECT_TRUE(
        pdf.contains(S("Personeelslid: ") + Value(S("SELECT PS_VOORNAAM || ' ' || PS_NAAM FROM PERSONEEL "
                                                    "WHERE PS_ID = %1")
                                                      .arg(Bart))
                                                .toString()))
        << pdf.toStdString();
}

// Month and year come from the document date that the wizard proposes, 17/12/2026, and are kept as
// two separate fields. The test then edits one day field and follows it to the table, the control
// and the print.
TEST_F(DocdetailsTest, TheC131BShowsItsMonthAndAssignmentsAndKeepsADaysText)
{
    auto* screen = Maak<TRVAC131BForm>("RVA C131B - Verklaring van arbeid als leerkracht");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS Document RVA C131 B"));
    EXPECT_EQ(Tekst(screen, "EDRVB_MAAND"), S("12"));
    EXPECT_EQ(Tekst(screen, "EDRVB_JAAR"), S("2026"));
    EXPECT_EQ(Tekst(screen, "EDRVB_EINDDATUM1"), S("31/12/2999"));
    // The record goes into edit state before the field is set and is posted after it. ASSERT is
    // used because the checks below would say nothing useful about a record that could not be
    // edited.
    ASSERT_TRUE(screen->EditRecord());
    screen->CDSRVB->FieldByName(S("RVB_UREN31"))->SetAsString(S("4u"));
    ASSERT_TRUE(screen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // This reads the table and not the screen's dataset, so it proves that the text reached the
    // server. The day fields hold free text: "4u" must come back unchanged and not as a number.
    EXPECT_EQ(
        Value(S("SELECT RVB_UREN31 FROM RVAC131B WHERE RVB_PERSONEELDOCUMENT_FK = %1").arg(screen->PuID())),
        QVariant(S("4u")));
    EXPECT_EQ(Tekst(screen, "EDRVB_UREN31"), S("4u"));
    const QString pdf = Pdf(screen, "RVA C131 B");
    EXPECT_TRUE(pdf.contains(S("Maand 12/2026"))) << pdf.toStdString();
}

// Three assignments fit on one form, so the test adds three to the one the wizard made: four
// assignments need two forms. It goes on with the fields that depend on a choice, the print
// without assignments and the removal of the document.
TEST_F(DocdetailsTest, AC4PrintsOneFormPerThreeAssignments)
{
    // The second argument fills in the wizard's page before the document is made. The C4 needs the
    // choice between the radio buttons before "Aanmaken" is enabled; the signer is an extra.
    auto* screen = Maak<TDocDetailsC4Form>("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs",
                                           [](TDocumentWizardForm* wizard) {
                                               wizard->LUOndertekenaar->SetLookupID(Bart);
                                               wizard->RBInrichtendeMacht->setChecked(true);
                                           });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS Document RVA C4"));
    TDataSet* opdrachten = screen->CDSRV4D;
    // Bart has one assignment in the demo school, which the creation job copied into the first
    // detail row. The names and numbers below count on from it.
    ASSERT_EQ(opdrachten->RecordCount(), 1);
    // New assignments follow on and end today.
    for (int i = 0; i < 3; ++i) {
        screen->BNieuweOpdracht->click();
        // The loop runs from 0 to 2, and adding 2 gives the functions "Opdracht 2" to "Opdracht
        // 4", equal to the index that the screen should give each new row.
        opdrachten->FieldByName(S("RV4D_FUNCTIE"))->SetAsString(S("Opdracht %1").arg(i + 2));
        screen->BBewaarOpdracht->click();
    }
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // In SQLite the comparison with date('now') yields 1 when true, so the last column says
    // whether the end date is today. The condition RV4D_INDEX > 1 leaves out the row that came
    // from the wizard.
    EXPECT_EQ(
        Rows(S("SELECT RV4D_INDEX, RV4D_FUNCTIE, RV4D_EINDDATUM = date('now') FROM RVAC4DETAIL "
               "JOIN RVAC4 ON RV4_ID = RV4D_RVAC4_FK WHERE RV4_PERSONEELDOCUMENT_FK = %1 AND RV4D_INDEX > 1 "
               "ORDER BY RV4D_INDEX")
                 .arg(screen->PuID())),
        (QStringList{S("2|Opdracht 2|1"), S("3|Opdracht 3|1"), S("4|Opdracht 4|1")}));

    // "Ingehouden van" and "Tot" only for choice 2; the quarter as mm/yyyy.
    opdrachten->Last();
    opdrachten->Edit();
    opdrachten->FieldByName(S("RV4D_RSZINGEHOUDEN"))->SetAsString(S("2"));
    // The controls react to the field change itself, before anything is saved. Value 2 enables
    // them and value 3 disables them again; one of the pair is checked for each value.
    EXPECT_TRUE(screen->EDIngehoudenVan->isEnabled());
    opdrachten->FieldByName(S("RV4D_RSZINGEHOUDEN"))->SetAsString(S("3"));
    EXPECT_FALSE(screen->EDIngehoudenTot->isEnabled());
    opdrachten->FieldByName(S("RV4D_KWARTAALMAAND1"))->SetAsInteger(3);
    opdrachten->FieldByName(S("RV4D_KWARTAALJAAR1"))->SetAsInteger(2026);
    screen->BBewaarOpdracht->click();
    opdrachten->Last();
    // Month 3 and year 2026 are stored apart and combined with a leading zero to "03/2026". The
    // second quarter has neither, and must give an empty text and not a zero month.
    EXPECT_EQ(opdrachten->FieldByName(S("RV4D_KWARTAAL1"))->AsString(), S("03/2026"));
    EXPECT_EQ(opdrachten->FieldByName(S("RV4D_KWARTAAL2"))->AsString(), QString());

    // The description of a suspended term only for "Andere".
    EXPECT_FALSE(screen->EDTermijnOmschrijving->isVisibleTo(screen));
    screen->CDSRV4->Edit();
    screen->CDSRV4->FieldByName(S("RV4_TERMIJNGESCHORST"))->SetAsInteger(3);
    // isVisibleTo tells whether the control would show if the screen did, so the result does not
    // depend on the screen being in front or on the tab that is open.
    EXPECT_TRUE(screen->EDTermijnOmschrijving->isVisibleTo(screen));
    ASSERT_TRUE(screen->PostRecord());

    // Earlier dialog texts are dropped here, because the check after the print compares the
    // complete list of messages.
    FDialogs.Clear();
    QString pdf = Pdf(screen, "RVA C4");
    // One message is shown per form, with its number and the total. Four assignments at three a
    // form give 4 / 3, rounded up to 2.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("RVA C4-formulier (1 van 2)"), S("RVA C4-formulier (2 van 2)")}));
    // The counter must be back at 0 after printing. The next print counts up from it, and would
    // otherwise begin at a later form number.
    EXPECT_EQ(screen->FormulierTeller(), 0);
    EXPECT_TRUE(pdf.contains(S("Formulier 2"))) << pdf.toStdString();

    // The id is kept in a variable, because the deletion below closes the screen, which may no
    // longer exist when the table is checked.
    const qint64 puID = screen->PuID();
    // Without assignments the form prints once.
    while (!opdrachten->IsEmpty())
        screen->BVerwijderOpdracht->click();
    FDialogs.Clear();
    pdf = Pdf(screen, "RVA C4");
    // With no assignments the total is 0, yet one form is still printed, so the message reads "1
    // van 0". This text is the expected result.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("RVA C4-formulier (1 van 0)")}));
    EXPECT_EQ(screen->FormulierTeller(), 0);
    EXPECT_TRUE(pdf.contains(S("Formulier 1"))) << pdf.toStdString();
    // Deleting the C4 closes its screen.
    QPointer<TDocDetailsC4Form> open = screen;
    // The answer has to be set up before DeleteRecord, which asks the question while it runs and
    // waits for a reply.
    FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
    ASSERT_TRUE(screen->DeleteRecord());
    // Objects released with deleteLater are destroyed when their event is handled. No event loop
    // runs between these lines, so those events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both outcomes count as closed: the screen has been destroyed, which makes the QPointer null,
    // or it still exists but is hidden. A plain pointer could not be tested after destruction.
    EXPECT_TRUE(!open || !open->isVisible());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RVAC4 WHERE RV4_PERSONEELDOCUMENT_FK = %1").arg(puID)).toInt(),
              0);
}

// A duration has an hours box and a minutes box on the screen, but one field with the total
// minutes in the table. The test goes both ways: from typed boxes to minutes, and from stored
// minutes back to boxes.
TEST_F(DocdetailsTest, C61DurationsShowAsHoursAndMinutesAndAreStoredAsMinutes)
{
    auto* screen = Maak<TRVAC61SVForm>(
        "RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische bijstand of "
        "ouderschapsverlof",
        [](TDocumentWizardForm* wizard) {
            wizard->EDBeginLBO->SetDate(QDate(2027, 1, 1));
            wizard->EDEindeLBO->SetDate(QDate(2027, 6, 30));
        });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS Document RVA C61 SV"));
    // 1440 minutes a week; nothing interrupted yet.
    EXPECT_EQ(screen->UurVoltijdsAmbt->text(), S("24"));
    // 1440 minutes are 24 hours with a remainder of 0, and a remainder of 0 shows as an empty box,
    // not as "0".
    EXPECT_EQ(screen->MinVoltijdsAmbt->text(), QString());
    EXPECT_EQ(screen->Uuronderbreking->text(), QString());
    EXPECT_EQ(screen->MinOnderbreking->text(), QString());

    screen->Uuronderbreking->setText(S("1"));
    // In Qt setText does not emit textEdited, which is sent when a user types. It is emitted by
    // hand so that the screen reacts as it would to typing.
    emit screen->Uuronderbreking->textEdited(S("1"));
    screen->MinOnderbreking->setText(S("30"));
    // The hours box still holds the 24 of the stored 1440 minutes. With 15 minutes added the
    // duration becomes 24 * 60 + 15 = 1455.
    screen->MinOpdracht->setText(S("15"));
    // Hours and minutes of this duration are now both empty. That must be stored as no value,
    // which gives the empty first column in the expected row below.
    screen->UurVoltijdsAmbt->clear();
    ASSERT_TRUE(screen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT RV6_URENVOLTIJDS, RV6_URENWERK, RV6_DEELONDERBROKEN FROM RVAC61 "
                     "WHERE RV6_PERSONEELDOCUMENT_FK = %1")
                       .arg(screen->PuID())),
              QStringList{S("|1455|90")});

    // Opened again, the stored minutes show as before.
    screen->OpenDocument();
    // The 90 stored minutes split into 90 / 60 = 1 hour and 30 minutes; in the same way 1455 gives
    // 24 and 15. The cleared duration has to stay empty.
    EXPECT_EQ(screen->Uuronderbreking->text(), S("1"));
    EXPECT_EQ(screen->MinOnderbreking->text(), S("30"));
    EXPECT_EQ(screen->UurOpdracht->text(), S("24"));
    EXPECT_EQ(screen->MinOpdracht->text(), S("15"));
    EXPECT_EQ(screen->UurVoltijdsAmbt->text(), QString());
    const QString pdf = Pdf(screen, "RVA C61 SV");
    EXPECT_TRUE(pdf.contains(S("RVA C61 SV"))) << pdf.toStdString();
    // The print gives the interrupted part in minutes as stored, not in hours and minutes as on
    // the screen.
    EXPECT_TRUE(pdf.contains(S("onderbroken 90"))) << pdf.toStdString();
}

// The number of days is calculated on the screen when the end date of a period changes, and
// includes both the first and the last day. One period comes from the wizard; a second is added
// and then changed.
TEST_F(DocdetailsTest, TheServiceCertificateAddsPeriodsWhoseDaysFollowTheEndDate)
{
    auto* screen = Maak<TDienstattestForm>("Dienstattest", [](TDocumentWizardForm* wizard) {
        wizard->LUGemandateerde->SetLookupID(1);
        wizard->LUHandtekening->SetLookupID(3);
        wizard->EDVanaf->SetDate(QDate(2026, 9, 1));
        wizard->EDTotEnMet->SetDate(QDate(2026, 12, 31));
    });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS Document Dienstattest"));
    EXPECT_EQ(Tekst(screen, "EDDA_GEMANDATEERDEIM"), S("Hilde Verbruggen"));
    ASSERT_EQ(screen->CDSDAD->RecordCount(), 1);
    // September, October, November and December give 30 + 31 + 30 + 31 = 122 days, so both end
    // points are counted.
    EXPECT_EQ(screen->CDSDAD->FieldByName(S("DAD_DAGEN"))->AsInteger(), 122);
    // An institution's certificate hides the institution of its periods.
    EXPECT_FALSE(screen->GRPeriodes->ColumnVisible(S("DAD_INSTELLING_FK")));

    // A period of one day counts one day.
    screen->BNieuwePeriode->click();
    TDataSet* periodes = screen->CDSDAD;
    // The start date is set first, because the days are worked out when the end date changes and
    // need a start to count from.
    periodes->FieldByName(S("DAD_VAN"))->SetAsDate(QDate(2027, 1, 4));
    periodes->FieldByName(S("DAD_TOT"))->SetAsDate(QDate(2027, 1, 4));
    // The count is already there before the period is saved. From 4 January to 4 January is 1 day,
    // not 0.
    EXPECT_EQ(periodes->FieldByName(S("DAD_DAGEN"))->AsInteger(), 1);
    screen->BBewaarPeriode->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // The end date moved while editing: the days follow.
    periodes->Last();
    // Last is expected to land on the new period, as it starts latest. The assertion guards this,
    // since the edit below would otherwise change the wizard's period.
    ASSERT_EQ(periodes->FieldByName(S("DAD_VAN"))->AsDate(), QDate(2027, 1, 4));
    periodes->Edit();
    periodes->FieldByName(S("DAD_TOT"))->SetAsDate(QDate(2027, 1, 8));
    screen->BBewaarPeriode->click();
    // From 4 to 8 January is 8 - 4 + 1 = 5 days, replacing the earlier 1. The first period must
    // still hold its 122.
    EXPECT_EQ(Rows(S("SELECT DAD_VAN, DAD_TOT, DAD_DAGEN FROM DIENSTATTESTDETAIL JOIN DIENSTATTEST "
                     "ON DA_ID = DAD_DIENSTATTEST_FK WHERE DA_PERSONEELDOCUMENT_FK = %1 ORDER BY DAD_VAN")
                       .arg(screen->PuID())),
              (QStringList{S("2026-09-01|2026-12-31|122"), S("2027-01-04|2027-01-08|5")}));
    // Only the periods take new rows.
    EXPECT_FALSE(screen->CanInsert());
    const QString pdf = Pdf(screen, "Dienstattest");
    EXPECT_TRUE(pdf.contains(S("Gemandateerde: Hilde Verbruggen"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(S("scholengemeenschap"))) << pdf.toStdString();
}

// The screen is made by its class name, without the wizard, so no document has been opened in it.
// It is shown first, because the test also checks that the failure hides it again.
TEST_F(DocdetailsTest, AMissingDocumentClosesTheScreenWithItsMessage)
{
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, S("TRVAC131AForm"));
    auto* screen = dynamic_cast<TRVAC131AForm*>(form);
    ASSERT_NE(screen, nullptr);
    Mgrdock::ShowQumoForm(*screen);
    // The id is written straight into the query's parameter, and the demo database is expected to
    // have no document with it.
    screen->CDSRVA->ParamByName(S("PU_ID"))->SetValue(987654);
    try {
        screen->OpenDocument();
        // This line is reached when OpenDocument returns without throwing, which would otherwise
        // let the test pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EClientError& error) {
        EXPECT_EQ(error.Message(), S("Het gevraagde document werd niet gevonden in de database"));
    }
    EXPECT_FALSE(screen->isVisible());
}

namespace {

// The accident declaration has its own fixture, because both tests below make the same declaration
// and look up check boxes by field and bit.
class AangifteTest : public DocdetailsTest
{
protected:
    TArbeidsOngevalAangifteForm* Aangifte()
    {
        return Maak<TArbeidsOngevalAangifteForm>("Verklaring arbeidsongeval", [](TDocumentWizardForm* wizard) {
            wizard->EDDatumOngeval->SetDate(QDate(2026, 12, 15));
            // The time is entered as four digits without a separator; the screen later shows it as
            // 10:45.
            wizard->EDTijdOngeval->setText(S("1045"));
        });
    }
    static QString Opschrift(TArbeidsOngevalAangifteForm* screen, const char* field, int bit)
    {
        TQumoDBCheckFlags* box = screen->BitBox(S(field), bit);
        // A missing box is reported with its field and bit, and the empty text returned below
        // keeps the test going without using a null pointer.
        EXPECT_NE(box, nullptr) << field << bit;
        return box ? box->text() : QString();
    }
};

} // namespace

TEST_F(AangifteTest, TheDeclarationOpensFromTheWizardOnItsTenPagesAndKeepsWhatIsTyped)
{
    auto* screen = Aangifte();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), S("PS: Aangifte Arbeidsongeval"));
    QStringList paginas;
    for (int i = 0; i < screen->PCAangifte->count(); ++i)
        paginas << screen->PCAangifte->tabText(i);
    EXPECT_EQ(paginas, (QStringList{S("Ongeval"), S("Getuigen"), S("Proces verbaal"), S("Aansprakelijke"),
                                    S("Werkgever"), S("Slachtoffer"), S("Tewerkstelling slachtoffer"),
                                    S("Preventie"), S("Maatregelen - beschermingsmiddelen"), S("Andere")}));
    // What the wizard gave of the accident.
    EXPECT_EQ(Tekst(screen, "EDAOA_DATUMONGEVAL"), S("15/12/2026"));
    EXPECT_EQ(Tekst(screen, "EDAOA_TIJDONGEVAL"), S("10:45"));
    // Municipality pickers for the accident, the service, the medical
    // service, the hospital, the health insurance and the three witnesses.
    EXPECT_EQ(screen->Gemeenten().size(), 8);
    // The bit sets as check boxes with the captions of the form.
    EXPECT_EQ(Opschrift(screen, "AOA_ONGEVALOPTIES", 7), S("Blijvende, percentage:"));
    EXPECT_EQ(Opschrift(screen, "AOA_GETUIGENOPTIES", 4), S("Proces verbaal opgesteld"));
    EXPECT_EQ(Opschrift(screen, "AOA_BESCHERMINGSMIDDELEN", 13), S("Valbeveiliging"));
    EXPECT_EQ(Opschrift(screen, "AOA_BIJGEVOEGDEDOCUMENTEN", 0), S("Getuigenverklaring"));

    ASSERT_TRUE(screen->EditRecord());
    screen->CDSAangifte->FieldByName(S("AOA_PLAATSONGEVAL"))->SetAsString(S("Speelplaats"));
    // Bits are numbered from 0. Ticking 2 and 5 stores 4 + 32 = 36 in the accident options, and
    // ticking bit 1 of the protective equipment stores 2, the values in the row expected below.
    screen->BitBox(S("AOA_ONGEVALOPTIES"), 2)->click();
    screen->BitBox(S("AOA_ONGEVALOPTIES"), 5)->click();
    screen->BitBox(S("AOA_BESCHERMINGSMIDDELEN"), 1)->click();
    ASSERT_TRUE(screen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(S("SELECT AOA_PLAATSONGEVAL, AOA_ONGEVALOPTIES, AOA_BESCHERMINGSMIDDELEN FROM "
                     "ARBEIDSONGEVALAANGIFTE WHERE AOA_PERSONEELDOCUMENT_FK = %1")
                       .arg(screen->PuID())),
              QStringList{S("Speelplaats|36|2")});
    // No rows of its own are added.
    EXPECT_FALSE(screen->CanInsert());

    // The prints, each with the declaration's PU_ID.
    for (const char* rapport : {"Aangifte - model A", "Getuigenverklaring", "Aanvraag vergoeding verplaatsingskosten"}) {
        // These prints share a line with the date and place of the accident. The place was typed
        // above, so the record must have been posted before printing.
        const QString pdf = Pdf(screen, rapport);
        EXPECT_TRUE(pdf.contains(S("Ongeval op 15/12/2026 te Speelplaats"))) << rapport << pdf.toStdString();
    }
    EXPECT_TRUE(Pdf(screen, "Medisch attest Medex").contains(S("Medisch attest (Medex)")));
}

TEST_F(AangifteTest, TheAttachmentsFollowTheDocumentDateAndAMissingDeclarationIsSaid)
{
    auto* screen = Aangifte();
    ASSERT_NE(screen, nullptr);
    const qint64 dc = Value(S("SELECT PU_DOCUMENT_FK FROM PERSONEELDOCUMENT WHERE PU_ID = %1").arg(screen->PuID())).toLongLong();
    struct TCase
    {
        const char* Datum;
        const char* Bit1;
        const char* Bit5;
    };
    // The two dates are consecutive days on either side of the change: up to 31 May 2008 the old
    // captions apply, from 1 June 2008 the new ones. Bits 1 and 5 are compared.
    for (const TCase& c : {TCase{"2008-05-31", "Les of werkrooster", "Formulier verbintenisverklaring"},
                           TCase{"2008-06-01",
                                 "Bij een ongeval op de weg naar of van het werk: De reisweg van de verblijfplaats "
                                 "naar de werkplaats of omgekeerd",
                                 "Als een derde mogelijk aansprakelijk is voor het ongeval: Deel 2"}}) {
        // The date is changed directly in the table, behind the screen's back, so the document has
        // to be opened again before its captions can follow.
        Exec(S("UPDATE INSTELLINGDOCUMENT SET DC_DATUM = '%1' WHERE DC_ID = %2").arg(S(c.Datum)).arg(dc));
        screen->OpenDocument();
        EXPECT_EQ(Opschrift(screen, "AOA_BIJGEVOEGDEDOCUMENTEN", 1), S(c.Bit1)) << c.Datum;
        EXPECT_EQ(Opschrift(screen, "AOA_BIJGEVOEGDEDOCUMENTEN", 5), S(c.Bit5)) << c.Datum;
    }
    // Just the declaration is removed; the staff document it belongs to remains. The screen then
    // finds a document without its declaration and reports that with its own message.
    Exec(S("DELETE FROM ARBEIDSONGEVALAANGIFTE WHERE AOA_PERSONEELDOCUMENT_FK = %1").arg(screen->PuID()));
    try {
        screen->OpenDocument();
        ADD_FAILURE() << "no error";
    } catch (const EClientError& error) {
        EXPECT_EQ(error.Message(), S("Aangifte arbeidsongeval niet gevonden."));
    }
}
