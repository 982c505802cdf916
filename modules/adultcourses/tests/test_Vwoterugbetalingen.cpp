// The refunds and their bank files, the cash report and the training-voucher
// summary statement on the demo centre (CVO Zonnedal), opened from their
// menu entries: the date rules and filters of the refunds, a SEPA credit
// transfer checked against the official schema, the 128-character file byte
// for byte, the marking the server then holds and the checks that leave
// nothing marked; the cash report's period, split and details; the voucher
// statement's periods, face values, marking and prints.

#include "Frmvwokasverslag.h"
#include "Frmvwoterugbetalingen.h"
#include "Frmvwoverzamelstaatopleidingscheques.h"
#include "Regadultcourses.h"
#include "formats/Bankwaarden.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "Dlgcodaextragegevens.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Xmlschema.h"
#include "adultcourses/Vwoopleidingschequesjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Notifyevents.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The centre that Open selects by IS_ID, and below it the LL_ID keys of four of its participants.
// Raes owns refund 93711 of 25 euro, Thys 93712 of 12.50 euro with a Dutch account, and Segers
// 93713 of zero. Op de Beeck has an account but no BIC. The tests choose a participant for one of
// these traits, so a change in the demo data can alter what a case proves.
constexpr int cCentrum = 7701;
constexpr int cRaes = 97418;
constexpr int cThys = 97420;
constexpr int cSegers = 97419;
constexpr int cOpDeBeeck = 97415;

// Checks the file at the given path against the schema for SEPA credit transfers, which is
// addressed as a resource.
bool Geldig(const QString& pad)
{
    return Xmlschema::Geldig(pad, "/sepa/pain.001.001.03.xsd");
}

// The open is checked with EXPECT, so a file that can't be opened is recorded as a failure and the
// test runs on with an empty array.
QByteArray Lees(const QString& pad)
{
    QFile file(pad);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pad.toStdString();
    return file.readAll();
}

// Fixture shared by the three screens. A test opens a screen with Open, fills its fields with Typ
// and clicks its buttons; the refund tests go through Terugbetalingen, Vink and Bestandsgegevens
// first. Results are read back from the screen's data sets, from files in FMap, from the messages
// in FDialogs and, with Gemarkeerd or Rows, from the database.
class VwoterugbetalingenTest : public TModuleTest
{
protected:
    VwoterugbetalingenTest() : TModuleTest("VwoterugbetalingenTest") {}

    // Wraps the handler of the job that marks vouchers, so that a test can see what the screen
    // sent while the real work is still done. The jobs must be registered before the handler is
    // looked up, and the wrapper is registered after that to take its place.
    void SetUp() override
    {
        TModuleTest::SetUp();
        ASSERT_TRUE(FMap.isValid());
        Vwoopleidingschequesjobs::RegisterVwoopleidingschequesJobs(FServer.Server());
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwoopleidingschequesjobs::JobVerwerkt);
        // Starting from a copy keeps whatever else the handler holds; Execute is the one part that
        // is replaced.
        TServerJobHandler opgenomen = echt;
        // The real handler is captured by value because this function outlives SetUp. The fixture
        // is captured by pointer so that the calls end up in its two lists.
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FVerwerkt << data.toList();
            FVerwerktJobIDs << jobID;
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vwoopleidingschequesjobs::JobVerwerkt, opgenomen);
        Regadultcourses::RegisterForms(FormManager());
        // WerkDatum gives a reference to a value shared by the whole program. It is kept here
        // because a test may overwrite it, and TearDown puts it back so that the next test starts
        // from the same date.
        FWerkdatum = Adminprefs::WerkDatum();
    }

    // Restores the work date and deletes the screens that are still open before the base class
    // takes down its own part, so no screen is left behind when that happens.
    void TearDown() override
    {
        Adminprefs::WerkDatum() = FWerkdatum;
        // The open screens are first copied to a list of their own, so the deletions don't run
        // over the manager's list. QPointer turns null when its form is destroyed, so a form that
        // disappears along with another one is a harmless delete of null.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Opens a screen from its menu entry and puts its master browser on the demo centre, which the
    // screens then take as their institution. It can return null, so the callers test the result
    // before using it.
    template <class T>
    T* Open()
    {
        auto* scherm = OpenFromMenu<T>();
        // A screen without a master browser is returned as it is; the null test on the screen has
        // to come first.
        if (scherm && scherm->MasterBrowserSource()) {
            EXPECT_TRUE(scherm->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return scherm;
    }

    // Setting text from code doesn't make Qt emit editingFinished, which comes from Enter or from
    // losing the focus. It is emitted by hand so that the screen reacts as it does to a typed
    // date.
    static void Typ(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // Collects the names in the order of the data set, under the filter in force at that moment,
    // so a comparison with a list checks both the content and the order.
    static QStringList Namen(TDataSet& ds)
    {
        QStringList namen;
        for (ds.First(); !ds.Eof(); ds.Next())
            namen << ds.FieldByName(S("LL_NAAM"))->AsString();
        // The loop ends past the last row; going back to the first one leaves the data set on a
        // usable row for the caller.
        ds.First();
        return namen;
    }

    // The refunds of October 2026 paid by transfer, fetched.
    TVWOTerugbetalingenForm* Terugbetalingen()
    {
        // The dates are typed before the payment method is looked for, because the list of methods
        // depends on the range. A null result means that the screen didn't open.
        auto* form = Open<TVWOTerugbetalingenForm>();
        if (!form)
            return nullptr;
        EXPECT_EQ(form->Instelling()->GetLookupID(), cCentrum);
        Typ(form->BeginDatum(), S("01/10/2026"));
        Typ(form->EindDatum(), S("31/10/2026"));
        bool gevonden = false;
        // The method is found by its text, since its place in the list can shift with the range.
        // When it is absent, the flag makes the test fail here and not later on an empty result.
        for (int i = 0; i < form->Betaalwijzen()->count(); ++i)
            if (form->Betaalwijzen()->item(i)->text() == S("OVER - Overschrijving")) {
                form->Betaalwijzen()->item(i)->setCheckState(Qt::Checked);
                gevonden = true;
            }
        EXPECT_TRUE(gevonden);
        // This button is a toggle: on a closed list it fetches, on an open one it empties. The
        // helper therefore counts on a list that is still closed.
        form->BOphalen()->click();
        EXPECT_TRUE(form->CDSTerugbetalingen()->Active()) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    // Ticks refunds by participant. The selection holds refund keys (VWB_ID), so the row is looked
    // up by LL_ID first; for a participant with several refunds one row would be ticked. ASSERT
    // leaves this helper and not the calling test, and needs a function that returns void.
    static void Vink(TVWOTerugbetalingenForm* form, std::initializer_list<int> leerlingen)
    {
        TQumoClientDataSet* ds = form->CDSTerugbetalingen();
        for (int ll : leerlingen) {
            ASSERT_TRUE(ds->Locate(S("LL_ID"), ll)) << ll;
            form->Selectie().Add(ds->FieldByName(S("VWB_ID"))->AsInteger());
        }
    }

    // The dialog of the file data answered as a user would.
    void Bestandsgegevens(TVWOTerugbetalingenForm* form, const QString& rekening, const QString& bic,
                          const QString& bestand, const QString& mededeling, int antwoord = mrOk)
    {
        // The screen calls this during a later click, when the arguments of this helper are gone,
        // so they are captured by copy. The returned value plays the part of the button pressed,
        // mrOk unless a test passes something else.
        form->OnCodaExtraGegevens = [=, this](TCodaExtraGegevensForm& dialoog) {
            // Kept in the fixture because the dialog is at hand here only; a test can compare the
            // number of accounts offered after the click.
            FDialoogRekeningen = dialoog.CBRekening()->count();
            dialoog.SetRekening(rekening);
            dialoog.SetBIC(bic);
            dialoog.SetBestandsnaam(bestand);
            dialoog.SetMededeling(mededeling);
            return antwoord;
        };
    }

    // Gives one text per marked refund, such as "93711|2026-12-20|<user>|0": key, file date
    // without the time, the user who made the file, and the flags. Unmarked rows are left out by
    // the query, so an empty list proves that nothing was marked.
    QStringList Gemarkeerd()
    {
        return Rows(S("SELECT VWB_ID, SUBSTR(VWB_INCODAOP, 1, 10), VWB_INCODADOOR, VWB_FLAGS FROM VWOBETALING "
                      "WHERE VWB_ID BETWEEN 93711 AND 93715 AND VWB_INCODAOP IS NOT NULL ORDER BY VWB_ID"));
    }

    // A temporary directory for each test, removed with the fixture, so files of one test can't be
    // found by another.
    QTemporaryDir FMap;
    QDateTime FWerkdatum;
    // The data and the job id of the recorded calls; both lists are filled in the same call, so
    // equal positions belong together.
    QList<QVariantList> FVerwerkt;
    QList<int> FVerwerktJobIDs;
    int FDialoogRekeningen = 0;
};

// --- the menus

TEST_F(VwoterugbetalingenTest, TheThreeScreensAreInTheirMenus)
{
    // The path and the top menu are joined with a bar, so one comparison of lists covers the three
    // screens and the order in which they were asked for.
    QStringList menus;
    for (const char* klasse :
         {"TVWOKasVerslagForm", "TVWOTerugbetalingenForm", "TVWOVerzamelstaatOpleidingschequesForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        ASSERT_NE(def, nullptr) << klasse;
        menus << def->MenuPath + u'|' + def->TopMenu;
    }
    EXPECT_EQ(menus, (QStringList{S("Hulpschermen|Financieel|Kasverslag bekijken en afdrukken|VWO"),
                                  S("Hulpschermen|Financieel|Terugbetalingen|VWO"),
                                  S("Hulpschermen|Financieel|Verzamelstaat opleidingscheques|VWO")}));
}

// --- refunds

TEST_F(VwoterugbetalingenTest, TheRangeMayCoverAYearAndTheBeginMayNotFollowTheEnd)
{
    // A method that ended on 31/12/2018, added before the screen opens, lets the test tell ranges
    // that touch its validity from ranges that don't.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_GELDIGVAN, P_GELDIGTOT) "
           "VALUES (93761, 'BETW', 'POST', 'Postwissel', '2015-01-01', '2018-12-31')"));
    auto* form = Open<TVWOTerugbetalingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Terugbetalingen"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    // The file type and the marking date can't be used while no refunds are fetched; the type
    // becomes available after a fetch.
    EXPECT_FALSE(form->CBType()->isEnabled());
    EXPECT_FALSE(form->Markeerdatum()->isEnabled());
    // The cases lie on both sides of the limits. From 01/10/2026 to 01/10/2027 is exactly 365 days
    // and is accepted, one day more is 366 and is refused, and an end one day before the begin is
    // refused with another message. A null message stands for an accepted range.
    struct TGeval
    {
        const char* Van;
        const char* Tot;
        const char* Melding;
    } gevallen[] = {
        {"01/10/2026", "01/10/2027", nullptr},
        {"01/10/2026", "02/10/2027", "Verschil tussen einddatum ontvangen op en begindatum ontvangen op is meer dan 365 dagen"},
        {"02/10/2026", "01/10/2026", "Einddatum ontvangen op moet groter zijn dan begindatum ontvangen op"},
    };
    for (const TGeval& geval : gevallen) {
        Typ(form->BeginDatum(), S(geval.Van));
        Typ(form->EindDatum(), S(geval.Tot));
        if (geval.Melding) {
            // Checks runs twice for a refused range: EXPECT_THROW proves the type of the exception
            // but drops it, and the second call catches it to compare the text.
            EXPECT_THROW(form->Checks(), EClientError) << geval.Tot;
            try {
                form->Checks();
            } catch (const EClientError& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), S(geval.Melding));
            }
        } else {
            EXPECT_NO_THROW(form->Checks());
        }
    }
    // The method list holds what is valid at some day of the range.
    const auto methodes = [form] {
        QStringList uit;
        for (int i = 0; i < form->Betaalwijzen()->count(); ++i)
            uit << form->Betaalwijzen()->item(i)->text();
        return uit;
    };
    EXPECT_FALSE(methodes().contains(S("POST - Postwissel")));
    // The method is valid for the first seven months of this range and not for the last one, and
    // it must still be offered: overlap is enough, the whole range need not be covered. The range
    // is 245 days long, within the limit.
    Typ(form->BeginDatum(), S("01/06/2018"));
    Typ(form->EindDatum(), S("01/02/2019"));
    EXPECT_TRUE(methodes().contains(S("POST - Postwissel"))) << methodes().join(u',').toStdString();
    // SLTypes runs parallel to the visible list: position i holds the key of the method shown at
    // position i. Whoever fills one list must fill the other in the same order.
    EXPECT_EQ(form->SLTypes().at(methodes().indexOf(S("POST - Postwissel"))), 93761);
    // Even a reversed range leaves a filled list of methods, in step with its keys. The dates stay
    // reversed for the refusal by the button further on.
    Typ(form->BeginDatum(), S("02/10/2026"));
    Typ(form->EindDatum(), S("01/10/2026"));
    EXPECT_EQ(form->Betaalwijzen()->count(), form->SLTypes().size());
    EXPECT_GT(form->Betaalwijzen()->count(), 0);
    EXPECT_EQ(form->Betaalwijzen()->item(0)->text().contains(S(" - ")), true);
    // Refused from the button: a message, nothing fetched.
    form->Betaalwijzen()->item(0)->setCheckState(Qt::Checked);
    // The button is enabled although the range is reversed, so the refusal has to come from the
    // click itself.
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Einddatum ontvangen op moet groter zijn dan begindatum ontvangen op"));
    EXPECT_FALSE(form->CDSTerugbetalingen()->Active());
}

// Follows one fetched list over the two pages and the filter date. Switching page or date changes
// the filter on the data set, while new data from the server need a new fetch.
TEST_F(VwoterugbetalingenTest, ThePagesFilterOnTheAccountAndTheFileDate)
{
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSTerugbetalingen();
    EXPECT_EQ(ds->ParamByName(S("IS_ID"))->Value().toInt(), cCentrum);
    EXPECT_EQ(form->BOphalen()->text(), S("Leegmaken"));
    EXPECT_FALSE(form->BeginDatum()->isEnabled());
    EXPECT_TRUE(form->CBType()->isEnabled());
    // Without a filter date this page shows the refunds that aren't in a file yet. Indekeu has no
    // account and is missing here, but appears on the other page.
    EXPECT_EQ(ds->Filter(), S("(LL_BANKREKENING is not null) and (VWB_INCODAOP is null)"));
    EXPECT_EQ(Namen(*ds), (QStringList{S("Op de Beeck"), S("Raes"), S("Segers"), S("Thys")}));
    form->Paginas()->setCurrentIndex(TVWOTerugbetalingenForm::pZonderRekening);
    EXPECT_EQ(ds->Filter(), S("(LL_BANKREKENING is null)"));
    EXPECT_EQ(Namen(*ds), QStringList{S("Indekeu")});
    // Without an account there is nothing to transfer, so on this page neither selecting all nor
    // making the file is possible.
    EXPECT_FALSE(form->BAlles()->isEnabled());
    EXPECT_FALSE(form->BBetaalopdracht()->isEnabled());
    form->Paginas()->setCurrentIndex(TVWOTerugbetalingenForm::pMetRekening);
    // A row put in a file on a date shows only with that filter date.
    Exec(S("UPDATE VWOBETALING SET VWB_INCODAOP = '2026-11-02' WHERE VWB_ID = 93711"));
    // The first call empties the list and the second one fetches it again. Without this pair the
    // data set would still hold the row as it was before the update.
    form->OphalenClick();
    form->OphalenClick();
    EXPECT_FALSE(Namen(*ds).contains(S("Raes")));
    // With a date in the field the condition "not yet in a file" is replaced by "put in a file on
    // that date", so Raes comes back and the unmarked refunds disappear.
    Typ(form->Filterdatum(), S("02/11/2026"));
    EXPECT_EQ(ds->Filter(), S("(LL_BANKREKENING is not null) and (VWB_INCODAOP = '02/11/2026')"));
    EXPECT_EQ(Namen(*ds), QStringList{S("Raes")});
    // "Leegmaken" frees the selection again.
    form->BOphalen()->click();
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(form->BeginDatum()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
}

// Covers the move of the last file data from their old section to the one that carries the name of
// the screen, and the saving of a changed type.
TEST_F(VwoterugbetalingenTest, TheLastFileDataComeBackFromTheSettings)
{
    {
        // As an older version kept them: a section of their own.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("Vorige"), S("Bestand"), S("/tmp/vorige.XML"));
        ini.WriteString(S("Vorige"), S("Rekening"), S("BE36734012345681"));
        ini.WriteString(S("Vorige"), S("BIC"), S("KREDBEBB"));
        ini.WriteString(S("Vorige"), S("Mededeling"), S("Terugbetaling"));
        ini.WriteInteger(S("Vorige"), S("Type"), 1);
        // Writes the values to disk. This and the end of the block come before the screen is
        // opened, because the screen reads the settings while opening.
        ini.UpdateFile();
    }
    auto* form = Open<TVWOTerugbetalingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Codagegevens().bestandsnaam, S("/tmp/vorige.XML"));
    EXPECT_EQ(form->Codagegevens().rekeningnr, S("BE36734012345681"));
    EXPECT_EQ(form->Codagegevens().BIC, S("KREDBEBB"));
    EXPECT_EQ(form->Codagegevens().mededeling, S("Terugbetaling"));
    EXPECT_EQ(form->Codagegevens().CodaType, 1);
    EXPECT_EQ(form->CBType()->currentText(), S("Europese"));
    // Choosing the other type before saving shows that the saved number follows the combo box and
    // not the value that was loaded.
    form->CBType()->setCurrentIndex(0);
    form->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TVWOTerugbetalingenForm.Vorige"), S("Type"), -1), 0);
    EXPECT_EQ(ini.ReadString(S("TVWOTerugbetalingenForm.Vorige"), S("Bestand"), QString()), S("/tmp/vorige.XML"));
    // The default "weg" comes back, which means that the old section no longer holds the file
    // name. Otherwise the old values could be read again next time.
    EXPECT_EQ(ini.ReadString(S("Vorige"), S("Bestand"), S("weg")), S("weg"));
}

// Another screen reports a change through a notification. The list must read the data again by
// itself, keep its filter and stay open, without a click on the fetch button.
TEST_F(VwoterugbetalingenTest, AChangedParticipantFileReopensTheList)
{
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSTerugbetalingen();
    EXPECT_FALSE(Namen(*ds).contains(S("Indekeu")));
    // The account is put straight into the database, so the open list doesn't know it until the
    // notification for this participant arrives.
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = 'BE62510007547061' WHERE LL_ID = 97409"));
    Notifyevents::SendNotifyEvent(1, S("DSPVWOCursistFiche"), S("97409"));
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->Filter(), S("(LL_BANKREKENING is not null) and (VWB_INCODAOP is null)"));
    EXPECT_TRUE(Namen(*ds).contains(S("Indekeu")));
}

// The full path of a European file: tick, type, marking date, file data, then the file itself, the
// marks in the database and the data kept for the next time.
TEST_F(VwoterugbetalingenTest, AEuropeanFileTransfersTheTickedRefundsValidatesAndMarksThem)
{
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    Vink(form, {cRaes, cThys, cSegers});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    ASSERT_TRUE(form->BBetaalopdracht()->isEnabled());
    const QString pad = FMap.filePath(S("terug.txt"));
    Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad, S("Terugbetaling cursusgeld"));
    form->BBetaalopdracht()->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(FDialoogRekeningen, 2);
    // ".txt" becomes ".XML".
    const QString xmlPad = FMap.filePath(S("terug.XML"));
    EXPECT_FALSE(QFile::exists(pad));
    ASSERT_TRUE(QFile::exists(xmlPad)) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(Geldig(xmlPad));
    const QString xml = QString::fromUtf8(Lees(xmlPad));
    EXPECT_TRUE(xml.contains(S("xsi:schemaLocation=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03 "
                               "pain.001.001.03.xsd\"")));
    EXPECT_TRUE(xml.contains(S("<MsgId>terug</MsgId>")));
    // Three refunds are ticked but the one of Segers is zero. A zero amount gives no transfer in
    // this format, so the count in the header and the number of transfer blocks are both two.
    EXPECT_TRUE(xml.contains(S("<NbOfTxs>2</NbOfTxs>")));
    EXPECT_EQ(xml.count(S("<PmtInf>")), 1);
    EXPECT_EQ(xml.count(S("<CdtTrfTxInf>")), 2);
    EXPECT_TRUE(xml.contains(S("<PmtInfId>034567</PmtInfId>")));
    // The requested execution date is the day on which the file is made. The marking date of
    // 20/12/2026 is stored with the refunds and isn't used here.
    EXPECT_TRUE(xml.contains(S("<ReqdExctnDt>") + QDate::currentDate().toString(S("yyyy-MM-dd")) + S("</ReqdExctnDt>")));
    // Amounts are written without trailing zeros: 25 and 12.5, not 25.00 and 12.50.
    EXPECT_TRUE(xml.contains(S("<InstdAmt Ccy=\"EUR\">25</InstdAmt>")));
    EXPECT_TRUE(xml.contains(S("<InstdAmt Ccy=\"EUR\">12.5</InstdAmt>")));
    // The reference is the participant key, a dash and a serial number within the file, so two
    // transfers to one participant would still differ.
    EXPECT_TRUE(xml.contains(S("<EndToEndId>97418-1</EndToEndId>")));
    EXPECT_TRUE(xml.contains(S("<EndToEndId>97420-2</EndToEndId>")));
    EXPECT_TRUE(xml.contains(S("<IBAN>NL91ABNA0417164300</IBAN>")));
    EXPECT_TRUE(xml.contains(S("<Ustrd>Terugbetaling cursusgeld</Ustrd>")));
    EXPECT_TRUE(xml.contains(S("<Nm>Raes Stijn</Nm>")));
    // Two blanks per level.
    EXPECT_TRUE(xml.contains(S("\n  <CstmrCdtTrfInitn>\n    <GrpHdr>\n      <MsgId>")));
    // Every ticked row is marked, the zero one too; the list is closed.
    EXPECT_FALSE(form->CDSTerugbetalingen()->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    // The mark holds the key of the user who made the file, so the expected value is taken from
    // the connection and not written out.
    const QString gebruiker = QString::number(FServer.Connection()->UserID());
    EXPECT_EQ(Gemarkeerd(), (QStringList{S("93711|2026-12-20|") + gebruiker + S("|0"),
                                         S("93712|2026-12-20|") + gebruiker + S("|0"),
                                         S("93713|2026-12-20|") + gebruiker + S("|0")}));
    // The file data are kept for the next time.
    EXPECT_EQ(form->Codagegevens().bestandsnaam, xmlPad);
    EXPECT_EQ(form->Codagegevens().rekeningnr, S("BE36734012345681"));
}

// Checks the account of the payer when it isn't Belgian: the blanks typed in groups of four are
// removed, and the country code and all that follows stay in place.
TEST_F(VwoterugbetalingenTest, AForeignSchoolAccountIsWrittenWholeAndANameWithoutDotGetsTheExtension)
{
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    Vink(form, {cThys});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    const QString pad = FMap.filePath(S("buitenland"));
    Bestandsgegevens(form, S("NL91 ABNA 0417 1643 00"), S("ABNANL2A"), pad, QString());
    form->BBetaalopdracht()->click();
    // The name has no dot, so the extension is added after it; in the previous case the existing
    // ".txt" was replaced.
    const QString xmlPad = pad + S(".XML");
    ASSERT_TRUE(QFile::exists(xmlPad)) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(Geldig(xmlPad));
    const QString xml = QString::fromUtf8(Lees(xmlPad));
    // The line breaks and blanks are part of the searched text. They tie the account to the
    // payer's block, because the participant here has the same IBAN.
    EXPECT_TRUE(xml.contains(S("<DbtrAcct>\n        <Id>\n          <IBAN>NL91ABNA0417164300</IBAN>")));
    // No message: no remittance.
    EXPECT_FALSE(xml.contains(S("RmtInf")));
}

// Goes through the refusals one after the other on the same data. A single check at the end covers
// them all: if any attempt had marked a row, it would still be marked there.
TEST_F(VwoterugbetalingenTest, WhatStopsTheFileMarksNothing)
{
    // A participant without BIC: the names, no dialog, no file.
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    Vink(form, {cOpDeBeeck, cRaes});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    // Shows that the missing BIC is found before the dialog is opened, so the user isn't asked for
    // data in vain. Raes does have a BIC and must not be named in the message.
    bool gevraagd = false;
    form->OnCodaExtraGegevens = [&gevraagd](TCodaExtraGegevensForm&) {
        gevraagd = true;
        return int(mrOk);
    };
    form->BBetaalopdracht()->click();
    EXPECT_FALSE(gevraagd);
    EXPECT_EQ(FDialogs.Last().Text, S("Volgende cursisten hebben geen BIC code:\nOp de Beeck Katrien"));
    EXPECT_FALSE(form->CDSTerugbetalingen()->Active());

    // Cancel in the dialog.
    form = Terugbetalingen();
    Vink(form, {cRaes});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    const QString pad = FMap.filePath(S("terug.XML"));
    Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad, QString(), mrCancel);
    form->BBetaalopdracht()->click();
    EXPECT_FALSE(QFile::exists(pad));

    // An existing file and "No".
    QFile bestaand(pad);
    ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
    bestaand.write("oud");
    bestaand.close();
    // One call is enough, because the cancelled attempt left the list closed. On an open list the
    // same call would empty it and the ticking below would find no row.
    form->OphalenClick();
    Vink(form, {cRaes});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad, QString());
    // The question appears during the click, so its answer has to be prepared before it. Verify
    // then shows whether the question was really asked.
    FDialogs.ExpectQuestion(mrNo, S("Het bestand bestaat reeds. Overschrijven?"));
    form->BBetaalopdracht()->click();
    EXPECT_EQ(FDialogs.Verify(), "");
    // The old content is still there, so the existing file isn't opened for writing before the
    // answer is known.
    EXPECT_EQ(Lees(pad), QByteArray("oud"));

    // A wrong participant IBAN.
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = 'BE00734012345681' WHERE LL_ID = 97419"));
    form->OphalenClick();
    Vink(form, {cRaes, cSegers});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    const QString pad2 = FMap.filePath(S("fout.XML"));
    Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad2, QString());
    form->BBetaalopdracht()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("BE00734012345681"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(QFile::exists(pad2));

    // Only a zero refund ticked: our own message, no file.
    form->OphalenClick();
    // The good account is put back while the list is open, so the two calls that follow empty and
    // refetch it. With the bad account still in the list, the refusal would be about the IBAN and
    // not about the zero amount.
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = 'BE52734098765409' WHERE LL_ID = 97419"));
    form->OphalenClick();
    form->OphalenClick();
    Vink(form, {cSegers});
    form->CBType()->setCurrentIndex(1);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad2, QString());
    form->BBetaalopdracht()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen terugbetalingen om in het bestand op te nemen."));
    EXPECT_FALSE(QFile::exists(pad2));

    // A Belgian file with a foreign participant account.
    form->OphalenClick();
    Vink(form, {cRaes, cThys});
    // Type 0 is the Belgian format, which has room for a Belgian account number only. The Dutch
    // account of Thys is therefore refused, although the same account is accepted in the European
    // file.
    form->CBType()->setCurrentIndex(0);
    Typ(form->Markeerdatum(), S("20/12/2026"));
    const QString pad3 = FMap.filePath(S("fout.txt"));
    Bestandsgegevens(form, S("BE36734012345681"), QString(), pad3, QString());
    form->BBetaalopdracht()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("is geen geldig Belgisch IBAN nummer"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(QFile::exists(pad3));

    // None of the attempts above may have left a mark.
    EXPECT_EQ(Gemarkeerd(), QStringList());
}

// Names, accounts and messages as schools type them: a character outside the
// basic plane at every place a text is cut, blanks and lower case in the
// participant's account, control characters. Each file is valid against the
// schema or refused in Dutch, with nothing written and nothing marked.
TEST_F(VwoterugbetalingenTest, OutsideMaterialGivesAValidFileOrADutchRefusal)
{
    // In a QString this character takes two units, a surrogate pair. A cut that counts units can
    // fall between the two.
    const QString smiley = QString::fromUcs4(U"\U0001F600");
    // One case: the participant's data and the message going in, then what must come out. Bevat
    // lists pieces the file must contain, and Vervangen is the number of replaced characters to be
    // reported. A filled Weigering means that no file may be made and that the message must
    // contain that text.
    struct TGeval {
        const char* Naam;
        QString Familienaam;
        QString Voornaam;
        QString Iban;
        QString Bic;
        QString Mededeling;
        QStringList Bevat;
        int Vervangen = 0;
        QString Weigering;
    };
    QList<TGeval> gevallen;
    // The name "<family> <first>" is cut at 70 characters.
    for (int k : {68, 69, 70})
        gevallen.append({"teken buiten het basisvlak aan het einde van de naam", QString(k, u'R') + smiley + S("aes"),
                         S("Stijn"), S("NL91ABNA0417164300"), S("ABNANL2A"), S("Terug"), {}, 0, {}});
    // The message is cut at 140.
    for (int k : {138, 139, 140})
        gevallen.append({"teken buiten het basisvlak aan het einde van de mededeling", S("Raes"), S("Stijn"),
                         S("NL91ABNA0417164300"), S("ABNANL2A"), QString(k, u'm') + smiley + S("zz"), {}, 0, {}});
    // The blanks, also at the ends, and the lower case are put right without a message, since the
    // account itself doesn't change. No replacement is counted for them.
    gevallen.append({"rekening met spaties en kleine letters", S("Raes"), S("Stijn"), S(" nl91 abna 0417 1643 00 "),
                     S(" abnanl2a"), S("Terug"),
                     {S("<IBAN>NL91ABNA0417164300</IBAN>"), S("<BIC>ABNANL2A</BIC>")}, 0, {}});
    // A control character in the name and a tab in the message each become one blank, which makes
    // two replacements. The code 1 isn't allowed in XML at all; the tab is, but is replaced as
    // well.
    gevallen.append({"stuurtekens in naam en mededeling", S("Raes"), S("Sti\x01jn"), S("NL91ABNA0417164300"),
                     S("ABNANL2A"), S("Terug\tbetaling"),
                     {S("<Nm>Raes Sti jn</Nm>"), S("<Ustrd>Terug betaling</Ustrd>")}, 2, {}});
    gevallen.append({"onbestaande rekening", S("Raes"), S("Stijn"), S("XX12"), S("ABNANL2A"), S("Terug"), {}, 0,
                     S("XX12")});

    int n = 0;
    for (const TGeval& g : std::as_const(gevallen)) {
        SCOPED_TRACE(g.Naam);
        ++n;
        // The first call of arg fills the four texts in one pass, so a percent sign within a text
        // isn't taken for a place marker. The participant key is filled in afterwards.
        Exec(S("UPDATE LEERLING SET LL_NAAM = '%1', LL_VOORNAAM = '%2', LL_BANKREKENING = '%3', "
               "LL_BANKREKENINGBIC = '%4' WHERE LL_ID = %5")
                 .arg(g.Familienaam, g.Voornaam, g.Iban, g.Bic)
                 .arg(cRaes));
        auto* form = Terugbetalingen();
        ASSERT_NE(form, nullptr);
        Vink(form, {cRaes});
        form->CBType()->setCurrentIndex(1);
        Typ(form->Markeerdatum(), S("20/12/2026"));
        // A file name per case, so no case meets the file of an earlier one and gets the question
        // about overwriting.
        const QString pad = FMap.filePath(S("geval%1.XML").arg(n));
        Bestandsgegevens(form, S("BE36734012345681"), S("KREDBEBB"), pad, g.Mededeling);
        // FDialogs keeps adding texts during the test. Counting before the click and taking what
        // comes after it separates the messages of this case from those of the earlier ones.
        const int voor = FDialogs.Texts().size();
        form->BBetaalopdracht()->click();
        const QStringList meldingen = FDialogs.Texts().mid(voor);
        if (!g.Weigering.isEmpty()) {
            EXPECT_FALSE(QFile::exists(pad));
            ASSERT_FALSE(meldingen.isEmpty());
            EXPECT_TRUE(meldingen.last().contains(g.Weigering)) << meldingen.last().toStdString();
            EXPECT_EQ(Gemarkeerd(), QStringList());
            // Without the old screen the next case starts with a new one whose list is closed, as
            // Terugbetalingen needs.
            delete form;
            continue;
        }
        ASSERT_TRUE(QFile::exists(pad)) << meldingen.join(u'|').toStdString();
        EXPECT_TRUE(Geldig(pad));
        const QString xml = QString::fromUtf8(Lees(pad));
        for (const QString& stuk : g.Bevat)
            EXPECT_TRUE(xml.contains(stuk)) << stuk.toStdString();
        for (qsizetype i = 0; i < xml.size(); ++i) {
            if (xml.at(i).isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate()) << i;
            } else if (xml.at(i).isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && xml.at(i - 1).isHighSurrogate()) << i;
            }
        }
        EXPECT_FALSE(xml.contains(S("></>")));
        // When characters were replaced the user is told how many; when nothing was changed there
        // must be no message at all.
        if (g.Vervangen > 0) {
            ASSERT_FALSE(meldingen.isEmpty());
            EXPECT_EQ(meldingen.last(), Bankwaarden::VervangenMelding(g.Vervangen));
        } else {
            EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(u'|').toStdString();
        }
        // Written and marked: mark it undone for the next case.
        Exec(S("UPDATE VWOBETALING SET VWB_INCODAOP = NULL, VWB_INCODADOOR = NULL WHERE VWB_ID = 93711"));
        delete form;
    }
}

// Reads the file by position. The records are 128 characters long, and each payment takes two of
// them here because the message is longer than the 53 characters that fit in the first.
TEST_F(VwoterugbetalingenTest, TheBelgianFileSplitsTheMessageOverTwoRecords)
{
    auto* form = Terugbetalingen();
    ASSERT_NE(form, nullptr);
    Vink(form, {cRaes, cSegers});
    form->CBType()->setCurrentIndex(0);
    Typ(form->Markeerdatum(), S("21/12/2026"));
    const QString zestig = S("Terugbetaling cursus Spaans wegens annulatie van de les 2026");
    // The expected split depends on this length: 53 characters ending in the "l" of "les", and the
    // 7 characters "es 2026" for the second record.
    ASSERT_EQ(zestig.size(), 60);
    const QString pad = FMap.filePath(S("BETAAL.txt"));
    Bestandsgegevens(form, S("BE36734012345681"), QString(), pad, zestig);
    form->BBetaalopdracht()->click();
    ASSERT_TRUE(QFile::exists(pad)) << FDialogs.Texts().join(u'|').toStdString();
    const QByteArray data = Lees(pad);
    QList<QByteArray> r;
    // Steps of 130 take a record of 128 with the two characters of its line end.
    for (qsizetype i = 0; i < data.size(); i += 130)
        r << data.mid(i, 130);
    // One begin record, two records for each of the two payments and one end record.
    ASSERT_EQ(r.size(), 6);
    const QByteArray heden = QDate::currentDate().toString(S("ddMMyy")).toLatin1();
    // The begin record: bank code and account of the school's account.
    EXPECT_EQ(r[0].left(14), QByteArray("00 00") + heden + QByteArray("734"));
    // The account is written as its twelve digits: BE36734012345681 without the country code and
    // the two check digits. Its first three digits are the bank code at the end of the piece
    // checked above.
    EXPECT_EQ(r[0].mid(26, 12), QByteArray("734012345681"));
    EXPECT_EQ(r[0].mid(38, 26), QByteArray("CVO Zonnedal              "));
    EXPECT_EQ(r[0].mid(64, 26), QByteArray("Stationsstraat 40         "));
    // Raes: record 1 with the first 53 characters, record 2 with the rest.
    const QByteArray een = QByteArray("10001") + QByteArray(18, ' ') + QByteArray("539007547034") +
                           QByteArray("000000002500") + QByteArray("Raes Stijn                ") + QByteArray("0") +
                           zestig.left(53).toLatin1() + QByteArray("3");
    EXPECT_EQ(r[1].left(128), een);
    // Again 128 in total: 5, 1, 26, 4, 22, 53, 1 and 16. The rest of the message is filled up with
    // blanks to its full width, so the fields behind it keep their place.
    const QByteArray twee = QByteArray("20001") + QByteArray("0") + QByteArray(26, ' ') + QByteArray(4, ' ') +
                            QByteArray(22, ' ') + zestig.mid(53).leftJustified(53).toLatin1() + QByteArray("0") +
                            QByteArray(16, ' ');
    EXPECT_EQ(r[2].left(128), twee);
    // Segers: the zero amount is in the file as ticked.
    EXPECT_EQ(r[3].left(5), QByteArray("10002"));
    // Position 35 is where the amount starts, after 5, 18 and 12 characters. Unlike the European
    // file, this one does contain a payment of zero.
    EXPECT_EQ(r[3].mid(35, 12), QByteArray("000000000000"));
    // The end record: four data lines, two payments, the totals, the name.
    EXPECT_EQ(r[5].left(21), QByteArray("900040002000000002500"));
    // A control total over the participants' account numbers: 539007547034 plus 734098765409 is
    // 1273106312443, filled up with zeros to 15 digits. The sum needs 64 bits, hence the LL.
    EXPECT_EQ(r[5].mid(21, 15), QByteArray::number(539007547034LL + 734098765409LL).rightJustified(15, '0'));
    EXPECT_EQ(r[5].mid(47, 12), QByteArray("BETAAL.txt  "));
    const QString gebruiker = QString::number(FServer.Connection()->UserID());
    EXPECT_EQ(Gemarkeerd(), (QStringList{S("93711|2026-12-21|") + gebruiker + S("|0"),
                                         S("93713|2026-12-21|") + gebruiker + S("|0")}));
}

// --- cash report

TEST_F(VwoterugbetalingenTest, TheCashReportTakesAPeriodToTheMinute)
{
    auto* form = Open<TVWOKasVerslagForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Kasverslag"));
    EXPECT_EQ(form->Instelling()->GetLookupID(), cCentrum);
    // A new "from" date: the same "to" date, the whole day.
    Typ(form->VanDatum(), S("12/10/2026"));
    EXPECT_EQ(form->TotDatum()->Date(), QDate(2026, 10, 12));
    EXPECT_EQ(form->VanTijd()->text(), S("00:00"));
    EXPECT_EQ(form->TotTijd()->text(), S("23:59"));
    EXPECT_TRUE(form->ValidDate());
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // Moments out of order disable fetching; equal ones are accepted.
    form->VanTijd()->setText(S("09:00"));
    form->TotTijd()->setText(S("08:00"));
    EXPECT_FALSE(form->ValidDate());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    form->TotTijd()->setText(S("09:00"));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // An incomplete time counts as 00:00 for the check, and is refused when fetching.
    form->TotTijd()->setText(S("1"));
    EXPECT_FALSE(form->ValidDate());
    form->VanTijd()->setText(S("00:00"));
    EXPECT_TRUE(form->ValidDate());
    form->BOphalen()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("is geen geldig tijdstip"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(form->CDSOntvangen()->Active());

    form->TotTijd()->setText(S("23:59"));
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSOntvangen();
    ASSERT_TRUE(ds->Active());
    // The typed dates and times reach the query as one moment each; the end is 23:59 and not the
    // next midnight.
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDateTime(), QDateTime(QDate(2026, 10, 12), QTime(0, 0)));
    EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDateTime(), QDateTime(QDate(2026, 10, 12), QTime(23, 59)));
    EXPECT_EQ(ds->ParamByName(S("NogTeOntvangen"))->Value().toInt(), 0);
    // One row per user and payment method. The three amounts add up to 90, the same as the 60 and
    // 30 due in the second list.
    QStringList rijen;
    for (ds->First(); !ds->Eof(); ds->Next())
        rijen << ds->FieldByName(S("U_NAAMVOLLEDIG"))->AsString() + u'|' + ds->FieldByName(S("VWB_BETALINGSWIJZE"))->AsString()
                     + u'|' + QString::number(ds->FieldByName(S("TOTBEDRAG"))->AsFloat());
    EXPECT_EQ(rijen, (QStringList{S("Sofie Martens|Contant|40"), S("Sofie Martens|Bancontact|30"),
                                  S("Tweede secretariaat|Contant|20")}));
    // The amounts due with the screen's own type texts.
    TQumoClientDataSet* te = form->CDSTeBetalen();
    ASSERT_TRUE(te->Active());
    QStringList types;
    for (te->First(); !te->Eof(); te->Next())
        types << te->FieldByName(S("TypeBedrag"))->AsString() + u'|' + QString::number(te->FieldByName(S("THEBEDRAG"))->AsFloat());
    EXPECT_EQ(types, (QStringList{S("Officieel inschrijvingsgeld|60"), S("Geld voor materialen|30")}));

    // Money still expected.
    form->NogTeVerwachten()->setChecked(true);
    // A single click brings the new rows even though a list was already fetched; here the button
    // isn't a toggle as on the refunds screen.
    form->BOphalen()->click();
    EXPECT_EQ(ds->ParamByName(S("NogTeOntvangen"))->Value().toInt(), 1);
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(S("U_NAAMVOLLEDIG"))->AsString(), S("Tweede secretariaat"));
}

// Sets the preference through its frame first and straight on the screen afterwards. Either way
// the choice becomes visible with the next fetch.
TEST_F(VwoterugbetalingenTest, TheSplitPreferenceShowsTheMaterials)
{
    auto* form = Open<TVWOKasVerslagForm>();
    ASSERT_NE(form, nullptr);
    // The frame works on a screen given to it: SetForm has to come before Load, which reads the
    // setting, and Save, which writes it back.
    TVWOKasVerslagPrefsFrame prefs;
    prefs.SetForm(form);
    prefs.Load();
    EXPECT_EQ(prefs.GetTabCaption(), S("VWO Kasverslag"));
    EXPECT_FALSE(prefs.COpsplitsing()->isChecked());
    prefs.COpsplitsing()->setChecked(true);
    EXPECT_TRUE(prefs.Modified());
    prefs.Save();
    EXPECT_TRUE(form->DoeOpsplitsing());
    Typ(form->VanDatum(), S("12/10/2026"));
    form->BOphalen()->click();
    TQumoClientDataSet* te = form->CDSTeBetalen();
    QStringList types;
    for (te->First(); !te->Eof(); te->Next())
        types << te->FieldByName(S("TypeBedrag"))->AsString();
    // With the split on, each material has its own row; with it off, the materials are taken
    // together in "Geld voor materialen".
    EXPECT_EQ(types, (QStringList{S("Officieel inschrijvingsgeld"), S("Cursusboek"), S("Woordenlijst")}));
    form->SetDoeOpsplitsing(false);
    form->BOphalen()->click();
    te = form->CDSTeBetalen();
    types.clear();
    for (te->First(); !te->Eof(); te->Next())
        types << te->FieldByName(S("TypeBedrag"))->AsString();
    EXPECT_EQ(types, (QStringList{S("Officieel inschrijvingsgeld"), S("Geld voor materialen")}));
    // This type doesn't occur in the rows above, so its text is asked for directly, without a
    // screen.
    EXPECT_EQ(TVWOKasVerslagForm::TypeTekst(9), S("Officieel Inschrijvingsgeld betaald in ander centrum"));
}

// Opens the details for the user on the current row, then makes the five prints from the same
// fetched period and looks for their texts in the PDF files.
TEST_F(VwoterugbetalingenTest, TheDetailsListWhatOneUserReceivedAndThePrintsTheirRows)
{
    auto* form = Open<TVWOKasVerslagForm>();
    ASSERT_NE(form, nullptr);
    Typ(form->VanDatum(), S("12/10/2026"));
    EXPECT_FALSE(form->BDetails()->isEnabled());
    form->BOphalen()->click();
    ASSERT_TRUE(form->BDetails()->isEnabled());
    // The details are those of the row on which the cursor stands, so the user is chosen before
    // the button is clicked.
    ASSERT_TRUE(form->CDSOntvangen()->Locate(S("U_NAAMVOLLEDIG"), S("Sofie Martens")));
    QStringList regels;
    QString instelling, door, periode, titel;
    // The dialog is available during this call only, so what it shows is copied to local variables
    // and compared after the click.
    form->OnToonDetails = [&](TVWODetailKasVerslagForm& d) {
        titel = d.Caption();
        instelling = d.LInstelling()->text();
        door = d.LOntvangenDoor()->text();
        periode = d.LPeriode()->text();
        for (d.CDSDetails()->First(); !d.CDSDetails()->Eof(); d.CDSDetails()->Next())
            regels << d.CDSDetails()->FieldByName(S("LL_NAAM"))->AsString() + u'|'
                          + d.CDSDetails()->FieldByName(S("VWB_BETALINGSWIJZE"))->AsString() + u'|'
                          + QString::number(d.CDSDetails()->FieldByName(S("TOTBEDRAG"))->AsFloat());
    };
    form->BDetails()->click();
    EXPECT_EQ(titel, S("VWO Hulpschermen: Details kasverslag"));
    EXPECT_EQ(instelling, S("Centrum voor Volwassenenonderwijs Zonnedal"));
    EXPECT_EQ(door, S("Sofie Martens"));
    EXPECT_EQ(periode, S("12/10/2026 tot 12/10/2026"));
    // The amounts of 40 and 30 are the same as the two rows of this user in the report, here with
    // the participants who paid them.
    EXPECT_EQ(regels, (QStringList{S("Raes|Contant|40"), S("Thys|Bancontact|30")}));

    // The five prints, by their text.
    struct TPrint
    {
        const char* Naam;
        QStringList Teksten;
    } prints[] = {
        {"Ontvangen gelden", {S("Ontvangen gelden"), S("Sofie Martens"), S("Tweede secretariaat"), S("Bancontact")}},
        {"Ontvangen gelden details", {S("Ontvangen gelden details"), S("Raes"), S("Thys")}},
        {"Te betalen overzicht", {S("Te betalen overzicht"), S("Officieel inschrijvingsgeld"), S("Geld voor materialen")}},
        {"Ontvangen gelden per betaalwijze", {S("Ontvangen gelden per betaalwijze"), S("Contant"), S("Tweede secretariaat")}},
        {"Ontvangen gelden per vestiging", {S("Ontvangen gelden per vestiging"), S("Geen vestigingsplaats"), S("Contant")}},
    };
    QStringList params;
    // The list is overwritten by each print, so the checks after the loop see the parameters that
    // were passed on last.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    for (const TPrint& p : prints) {
        const QString pdf = FMap.filePath(S(p.Naam) + S(".pdf"));
        form->ReportExport(S(p.Naam), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& verwacht : p.Teksten)
            EXPECT_TRUE(tekst.contains(verwacht)) << p.Naam << ": " << verwacht.toStdString() << " in " << tekst.toStdString();
    }
    // The function refers to a local variable of this test, while the screen lives on until
    // TearDown. It is removed before that variable is gone.
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("sc_id=7701"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("u_id=901"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("NogTeOntvangen=0")));
    EXPECT_TRUE(params.contains(S("BeginDatum=12/10/2026 0:00:00")) || params.contains(S("BeginDatum=12/10/2026")))
        << params.join(u',').toStdString();
}

// --- training-voucher statement

TEST_F(VwoterugbetalingenTest, ThePeriodsFollowTheWorkYear)
{
    // Set before the screen opens, because the screen works out its periods from the work date. 15
    // November 2024 lies in the school year from 1 September 2024 to 31 August 2025.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(10, 0));
    auto* form = Open<TVWOVerzamelstaatOpleidingschequesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Verzamelstaat opleidingscheques"));
    EXPECT_EQ(form->Van()->Date(), QDate(2024, 9, 1));
    EXPECT_EQ(form->Tot()->Date(), QDate(2025, 8, 31));
    // isVisibleTo asks whether the field would be visible if the screen were shown, so the answer
    // doesn't depend on a window really being on the desktop.
    EXPECT_FALSE(form->Van()->isVisibleTo(form));
    struct TGeval
    {
        int Item;
        QDate Begin;
        QDate Eind;
    } gevallen[] = {
        {TVWOVerzamelstaatOpleidingschequesForm::piSchooljaar, QDate(2024, 9, 1), QDate(2025, 8, 31)},
        {TVWOVerzamelstaatOpleidingschequesForm::pi1steSemester, QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {TVWOVerzamelstaatOpleidingschequesForm::pi2deSemester, QDate(2025, 2, 1), QDate(2025, 8, 31)},
        {TVWOVerzamelstaatOpleidingschequesForm::piHuidig, QDate(2024, 11, 15), QDate(2024, 11, 15)},
        {TVWOVerzamelstaatOpleidingschequesForm::piVolgendSchooljaar, QDate(2025, 9, 1), QDate(2026, 8, 31)},
    };
    // The semesters divide the school year at 1 February without a gap, and the current period is
    // the work date itself as both begin and end.
    for (const TGeval& g : gevallen) {
        form->Periode()->setCurrentIndex(g.Item);
        EXPECT_EQ(form->BeginDatum(), g.Begin) << g.Item;
        EXPECT_EQ(form->EindDatum(), g.Eind) << g.Item;
    }
    form->Periode()->setCurrentIndex(TVWOVerzamelstaatOpleidingschequesForm::piPeriode);
    EXPECT_TRUE(form->Van()->isVisibleTo(form));
    Typ(form->Van(), S("01/10/2024"));
    EXPECT_EQ(form->BeginDatum(), QDate(2024, 10, 1));
}

// Prepares the statement, first with unprocessed vouchers and then with all of them, marks the
// selected ones and prints the result. The same button prepares and carries out; its text tells
// which of the two comes next.
TEST_F(VwoterugbetalingenTest, TheStatementShowsFaceValuesMarksVouchersAndPrints)
{
    auto* form = Open<TVWOVerzamelstaatOpleidingschequesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Betaalwijze()->currentText(), S("OPLCHK - Opleidingscheque"));
    EXPECT_TRUE(form->AlleenNietVerwerkt()->isChecked());
    // Printing needs the statement.
    try {
        // An exception is expected. If there is none, the line after it reports the failure, and
        // the check below makes sure that no empty file is left behind.
        form->ReportExport(S("Verzamelstaat opleidingscheques"), S("PDF"), FMap.filePath(S("leeg.pdf")), false);
        ADD_FAILURE() << "printed without rows";
    } catch (const EClientError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er zijn geen gegevens om af te drukken."));
    }
    EXPECT_FALSE(QFile::exists(FMap.filePath(S("leeg.pdf"))));

    ASSERT_TRUE(form->BVoorbereiden()->isEnabled());
    form->BVoorbereiden()->click();
    ASSERT_TRUE(form->CDSOverzicht()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->BVoorbereiden()->text(), S("&Uitvoeren"));
    EXPECT_FALSE(form->Periode()->isEnabled());
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
    TQumoClientDataSet* ov = form->CDSOverzicht();
    ASSERT_EQ(ov->RecordCount(), 1);
    EXPECT_EQ(ov->FieldByName(S("LL_NAAM"))->AsString(), S("Thys"));
    // The face value of one voucher: the three vouchers of Thys are worth 75 together, so 25 each.
    EXPECT_EQ(ov->FieldByName(S("VWB_BEDRAGCHEQUE"))->AsInteger(), 25);
    EXPECT_EQ(form->TotaalBedrag()->text(), S("Totaal bedrag: 75,00"));
    EXPECT_EQ(form->TotaalAantal()->text(), S("Totaal aantal: 3"));
    EXPECT_TRUE(form->Paginas()->isTabVisible(2));
    // The statement holds every voucher method: the paper ones of 25 and
    // the electronic one of 75.
    const auto totalen = [form] {
        // Makes one text per row: face value, number and total value. "25|3|75" stands for three
        // vouchers of 25.
        QStringList uit;
        TQumoClientDataSet* tot = form->CDSTotalen();
        for (tot->First(); !tot->Eof(); tot->Next())
            uit << QString::number(tot->FieldByName(S("J_CURRENCY1"))->AsFloat()) + u'|'
                       + tot->FieldByName(S("J_INTEGER1"))->AsString() + u'|'
                       + QString::number(tot->FieldByName(S("J_CURRENCY2"))->AsFloat());
        return uit;
    };
    EXPECT_EQ(totalen(), (QStringList{S("25|3|75"), S("75|1|75")}));
    EXPECT_EQ(form->CDSDetails()->RecordCount(), 2);
    // Emptying closes the details and gives the button its first meaning back, so the next click
    // prepares a statement and doesn't mark anything.
    form->BLeegmaken()->click();
    EXPECT_FALSE(form->CDSDetails()->Active());
    EXPECT_EQ(form->BVoorbereiden()->text(), S("&Voorbereiden"));

    // With processed vouchers too: two rows, one marked processed.
    form->AlleenNietVerwerkt()->setChecked(false);
    form->BVoorbereiden()->click();
    ASSERT_EQ(ov->RecordCount(), 2);
    QStringList rijen;
    for (ov->First(); !ov->Eof(); ov->Next())
        rijen << ov->FieldByName(S("LL_NAAM"))->AsString() + u'|' + (ov->FieldByName(S("VWB_VERWERKT"))->AsBoolean() ? S("+") : S("-"));
    EXPECT_EQ(rijen, (QStringList{S("Op de Beeck|+"), S("Thys|-")}));
    // The processed row of Op de Beeck brings two more vouchers of 25, which takes the total from
    // 3 to 5 and from 75 to 125.
    EXPECT_EQ(totalen(), (QStringList{S("25|5|125"), S("75|1|75")}));

    // Marking both: the message, job 385's id text, the statement again.
    form->BAlles()->click();
    ASSERT_TRUE(form->BVoorbereiden()->isEnabled());
    // Kept for comparison after the marking, when the statement has been made again: the screen
    // must go on with the same id.
    const int jobID = form->JobID();
    form->BVoorbereiden()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("geselecteerde records werden verwerkt"));
    // Filled by the wrapper that SetUp put around the real handler. There is one call for both
    // rows, with their keys in one text separated by a comma; the job id sent is -1 and not the
    // one of the screen.
    ASSERT_EQ(FVerwerkt.size(), 1);
    EXPECT_EQ(FVerwerkt.first(), QVariantList{S("93733,93731")});
    EXPECT_EQ(FVerwerktJobIDs, QList<int>{-1});
    EXPECT_EQ(form->Selectie().Count(), 0);
    EXPECT_EQ(form->JobID(), jobID);
    // Op de Beeck's row was processed already and is marked along with the other one; both end
    // with the same flag value.
    EXPECT_EQ(Rows(S("SELECT VWB_ID, VWB_FLAGS FROM VWOBETALING WHERE VWB_ID IN (93731, 93733) ORDER BY VWB_ID")),
              (QStringList{S("93731|4"), S("93733|4")}));
    EXPECT_TRUE(form->CDSDetails()->Active());
    EXPECT_EQ(form->CDSDetails()->RecordCount(), 3);

    // The three prints by their text.
    struct TPrint
    {
        const char* Naam;
        QStringList Teksten;
    } prints[] = {
        {"Verzamelstaat opleidingscheques", {S("Verzamelstaat opleidingscheques"), S("Thys"), S("OC-1001/1003"), S("Papier")}},
        {"Totalen volgens model", {S("Totalen volgens model"), S("Zichtwaarde"), S("Totale waarde")}},
        {"Overzicht", {S("Overzicht ontvangen opleidingscheques"), S("Op de Beeck"), S("Thys")}},
    };
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    for (const TPrint& p : prints) {
        const QString pdf = FMap.filePath(S(p.Naam) + S(".pdf"));
        form->ReportExport(S(p.Naam), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const QString& verwacht : p.Teksten)
            EXPECT_TRUE(tekst.contains(verwacht)) << p.Naam << ": " << verwacht.toStdString() << " in " << tekst.toStdString();
    }
    // As in the cash report, the function holds a reference to a local variable and must not stay
    // on a screen that outlives it.
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("IS_ID=7701"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(jobID)));
    EXPECT_TRUE(params.contains(S("Betaalwijze=97903")));
}

// For the electronic method the amount isn't a face value shared by several vouchers, so the
// column is hidden and the third page disappears. The value itself is still in the data set.
TEST_F(VwoterugbetalingenTest, ElectronicVouchersShowTheirAmountAndNoTotals)
{
    auto* form = Open<TVWOVerzamelstaatOpleidingschequesForm>();
    ASSERT_NE(form, nullptr);
    // findText gives -1 when the text isn't in the list, and the check after it stops the test
    // before that is used as an index.
    const int index = form->Betaalwijze()->findText(S("OPLCHK_E - Elektronische opleidingscheque"));
    ASSERT_GE(index, 0);
    form->Betaalwijze()->setCurrentIndex(index);
    form->BVoorbereiden()->click();
    TQumoClientDataSet* ov = form->CDSOverzicht();
    ASSERT_EQ(ov->RecordCount(), 1);
    EXPECT_EQ(ov->FieldByName(S("LL_NAAM"))->AsString(), S("Segers"));
    EXPECT_EQ(ov->FieldByName(S("VWB_BEDRAGCHEQUE"))->AsInteger(), 75);
    EXPECT_FALSE(ov->FieldByName(S("VWB_BEDRAGCHEQUE"))->Visible());
    EXPECT_FALSE(form->Paginas()->isTabVisible(2));
}

} // namespace
