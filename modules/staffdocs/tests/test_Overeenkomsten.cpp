// The agreement screens and the C4's signer and signing contract: the
// agreements made by the wizard's "Nieuw document dadelijk openen" and the
// demo school's agreements of each kind the screens treat apart, their
// pages and fields by type code, their layouts checked by the printed
// text, and what the signing dialog is told.

#include "Docdetailstest.h"
#include "Frmovereenkomst.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The demo agreements of Bart De Wilde.
constexpr qint64 WRP3Gemeenschap = 134001;
// These numbers are handed to Open as PU_ID. For WRP3Gemeenschap, GLBO and VVP2K the updates below
// use the same number as OK_ID, so both keys of those demo agreements have to stay equal.
constexpr qint64 VRP4 = 134002;
constexpr qint64 GLBO = 134003;
constexpr qint64 ALDFR = 134004;
constexpr qint64 VVP2K = 134005;

// Turns a refusal into a value that can be compared: the message of a thrown Exception, or an
// empty string when the action ends normally. Exceptions of another type pass through and fail the
// test.
template <class F>
QString Fout(F&& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return QString();
}

// A page that is not in the tab widget gives index -1, for which Qt answers false, so an absent
// page counts as hidden.
bool PaginaZichtbaar(QTabWidget* tabs, QWidget* page)
{
    return tabs->isTabVisible(tabs->indexOf(page));
}

// Adds the two steps the agreement tests share: making an agreement through the wizard, and
// reading a column of the stored document next to the screen.
class OvereenkomstenTest : public DocdetailsTest
{
protected:
    // Fills the wizard with fixed dates and a fixed representative, so that only the type differs
    // between callers. A type that isn't found is reported by its code but doesn't stop the
    // wizard; callers still have to check the result for null.
    TOvereenkomstForm* NieuweOvereenkomst(const char* type)
    {
        return Maak<TOvereenkomstForm>("Overeenkomst", [type](TDocumentWizardForm* wizard) {
            EXPECT_TRUE(wizard->LUTypeOvereenkomst->LookupText(S(type))) << type;
            wizard->EDDatumOvereenkomst->SetDate(QDate(2026, 12, 1));
            wizard->EDMetBegindatum->SetDate(QDate(2026, 9, 1));
            wizard->LUVertegenwoordigerIM->SetLookupID(133301);
        });
    }

    // The select argument becomes part of the SQL text, so it takes a column name and not a value.
    // It reads the database and not the screen, which gives the name checks an independent source.
    QString Header(qint64 puID, const char* select)
    {
        return Value(S("SELECT %1 FROM PERSONEELDOCUMENT JOIN INSTELLINGDOCUMENT ON DC_ID = PU_DOCUMENT_FK "
                       "WHERE PU_ID = %2")
                         .arg(S(select))
                         .arg(puID))
            .toString();
    }
};

} // namespace

// Checks the list of signers against its own query, then the answers the signing dialog asks for:
// the ids, the source type and the names built from the report name.
TEST_F(OvereenkomstenTest, TheC4SignerListAndSigningContract)
{
    auto* screen = Maak<TDocDetailsC4Form>("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs",
                                           [](TDocumentWizardForm* wizard) {
                                               wizard->LUOndertekenaar->SetLookupID(Bart);
                                               wizard->RBDepartement->setChecked(true);
                                           });
    ASSERT_NE(screen, nullptr);
    // Only the mandated persons and directors of the institution who are staff.
    QStringList verwacht = Rows(S("SELECT IC_PERSONEEL_FK FROM INSTELLINGCONTACT JOIN INSTELLINGPARMTAB "
                                  "ON IP_ID = IC_TYPE_FKP WHERE IC_INSTELLING_FK = %1 AND IP_CODE IN ('VOLMIM', 'DIR') "
                                  "AND IC_PERSONEEL_FK IS NOT NULL ORDER BY IC_NAAM, IC_VOORNAAM, IC_ID")
                                    .arg(Zonnebloem));
    // Kept in the order of the dataset, because the comparison with the query also covers the
    // sorting by name, first name and id.
    QStringList getoond;
    for (screen->CDSOndertekenaars->First(); !screen->CDSOndertekenaars->Eof(); screen->CDSOndertekenaars->Next())
        getoond << screen->CDSOndertekenaars->FieldByName(S("IC_PERSONEEL_FK"))->AsString();
    EXPECT_EQ(getoond, verwacht);
    // Shows that the filter leaves someone out. If all contacts of the institution were mandated
    // staff, the comparison above would hold without any filter.
    EXPECT_LT(getoond.size(), Value(S("SELECT COUNT(*) FROM INSTELLINGCONTACT WHERE IC_INSTELLING_FK = %1")
                                        .arg(Zonnebloem))
                                  .toInt());
    EXPECT_EQ(screen->LUOndertekenaar->GetLookupID(), Bart);
    EXPECT_EQ(screen->CDSRV4D->FieldByName(S("RV4D_FUNCTIE"))->DisplayWidth(), 200);

    // The contract the signing dialog reads.
    const qint64 puID = screen->PuID();
    EXPECT_EQ(screen->GetDialogClass(), S("TDocSignPsSingleDlg"));
    EXPECT_EQ(screen->GetPersoonID(), Bart);
    EXPECT_EQ(screen->GetStafPsID(), Bart);
    EXPECT_EQ(screen->GetInstellingIDField()->AsInteger(), Zonnebloem);
    EXPECT_EQ(screen->GetDocumentSourceId(),
              Value(S("SELECT RV4_ID FROM RVAC4 WHERE RV4_PERSONEELDOCUMENT_FK = %1").arg(puID)).toInt());
    EXPECT_TRUE(screen->GetNeedNewPreviewOnTemplateSwitch());
    // Read from the stored document, so the expected names follow the description that was saved
    // with it.
    const QString omschrijving = Header(puID, "DC_OMSCHRIJVING");
    EXPECT_EQ(screen->DocumentName(S("RVA C4")), omschrijving + S(" - 2026-12-17"));
    EXPECT_EQ(screen->GetDocumentSourceType(), 134010);
    // The space at the end belongs to the expected name. The addendum's package name in the
    // agreement test has none.
    EXPECT_EQ(screen->PackageName(S("RVA C4")),
              omschrijving + S(" - ") + screen->CDSHoofding->FieldByName(S("NAAMGEBRUIKER"))->AsString() +
                  S(" - 2026-12-17 - De Wilde Bart "));
    // An empty report name is an internal error, which differs from the message for a name that is
    // filled in but unknown.
    EXPECT_EQ(Fout([&] { screen->DocumentName(QString()); }), S("Interne fout: CurrentReportDef not assigned"));
    EXPECT_EQ(Fout([&] { screen->PackageName(QString()); }), S("Interne fout: CurrentReportDef not assigned"));
    // Begins with the supported name "RVA C4" and is still refused, so a match on the first part
    // of the name is not enough.
    EXPECT_EQ(Fout([&] { screen->DocumentName(S("RVA C4 kopie")); }),
              S("Document type RVA C4 kopie niet ondersteund"));
}

// Follows one WRP3 agreement from the wizard through its pages, a new row and its layout, to the
// refusal of the annex.
TEST_F(OvereenkomstenTest, AWRP3AgreementFromTheWizardShowsItsPagesAndRefusesAnAddendum)
{
    auto* screen = NieuweOvereenkomst("WRP3");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NameOK(), S("WRP3"));
    EXPECT_EQ(screen->EDOvereenkomst->text(), S("Arbeidsovereenkomst bepaalde duur"));
    QTabWidget* tabs = screen->PCPaginas;
    EXPECT_TRUE(PaginaZichtbaar(tabs, screen->TSDetailsW));
    EXPECT_FALSE(PaginaZichtbaar(tabs, screen->TSDetailsVL));
    EXPECT_FALSE(PaginaZichtbaar(tabs, screen->TSExtra1));
    EXPECT_TRUE(PaginaZichtbaar(tabs, screen->TSExtra2));
    // isHidden is asked and not isVisible, because a field on a tab that isn't in front is not
    // visible even when the type allows it.
    EXPECT_FALSE(screen->EDDatum1->isHidden());
    EXPECT_TRUE(screen->EDDatum2->isHidden());
    EXPECT_TRUE(screen->CBVervangingseenheden->isHidden());
    EXPECT_TRUE(screen->CBMandaat->isHidden());
    EXPECT_TRUE(screen->CBVoorwaardelijkMandaat->isHidden());
    EXPECT_FALSE(screen->CBWerkingsbudget->isHidden());
    // An institution's agreement has no institution per row.
    EXPECT_TRUE(screen->LUInstelling->isHidden());

    // Rows are added on the W details page only; a reason of absence keeps its text.
    tabs->setCurrentWidget(screen->TSExtra2);
    EXPECT_FALSE(screen->BNieuweOpdracht->isEnabled());
    tabs->setCurrentWidget(screen->TSDetailsW);
    // Has to stop the test here, since a click on a disabled button does nothing and the field
    // changes below would then land in an existing row.
    ASSERT_TRUE(screen->BNieuweOpdracht->isEnabled());
    // Counted before the click, because the new row is already in the dataset before it is saved.
    const int rijen = screen->CDSOKD->RecordCount();
    screen->BNieuweOpdracht->click();
    screen->CDSOKD->FieldByName(S("OKD_UREN"))->SetAsString(S("6"));
    // Looks the reason up by its code, so the test doesn't depend on the id it has in the
    // parameter table.
    const qint64 reden = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '143'")).toLongLong();
    screen->LURedenAfwezig->SetLookupID(reden);
    EXPECT_EQ(screen->LURedenAfwezig->GetLookupID(), reden);
    EXPECT_EQ(screen->CDSOKD->FieldByName(S("OKD_REDENAFWEZIG"))->AsString(), S("Ouderschapsverlof"));
    // Saving must pass without a message; the row is then read back from the table, to show that
    // it didn't stay in the dataset alone.
    screen->BBewaarOpdracht->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(screen->CDSOKD->RecordCount(), rijen + 1);
    // Hours are stored times 10000: the 6 entered above is found as 60000. The condition also
    // picks out the new row, so no other row of this agreement may have 6 hours.
    EXPECT_EQ(Rows(S("SELECT OKD_UREN, OKD_REDENAFWEZIG FROM OVEREENKOMSTDETAIL JOIN OVEREENKOMST "
                     "ON OK_ID = OKD_OVEREENKOMST_FK WHERE OK_PERSONEELDOCUMENT_FK = %1 AND OKD_UREN = 60000")
                       .arg(screen->PuID())),
              (QStringList{S("60000|Ouderschapsverlof")}));

    // The institution's layout; the addendum exists for VRP4 and WRP4 only.
    screen->SetCurrentDSDID(41);
    // Both ids have to be set before printing, since the layout shows them as "41/42".
    screen->SetDocSignTemplateId(42);
    const QString pdf = Pdf(screen, "Overeenkomst");
    EXPECT_TRUE(pdf.contains(S("Sjabloon WRP3\n")) || pdf.endsWith(S("Sjabloon WRP3")) ||
                pdf.contains(S("Sjabloon WRP3 ")))
        << pdf.toStdString();
    // "Sjabloon WRP3SG" also contains "Sjabloon WRP3". That is why the check above wants a line
    // end, a space or the end of the text after the name, and why the longer name is excluded
    // here.
    EXPECT_FALSE(pdf.contains(S("WRP3SG"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Ondertekening 41/42"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Contactpersoon: Bart De Wilde"))) << pdf.toStdString();
    QTemporaryDir dir;
    // The refusal may come as an exception or as a dialog, so both texts are joined. Exactly one
    // of them must speak: the same message through both ways would appear twice and fail.
    EXPECT_EQ(Fout([&] { screen->ReportExport(S("Bijvoegsel"), S("PDF"), dir.filePath(S("b.pdf")), false); }) +
                  FDialogs.Texts().join(u'|'),
              S("Bijvoegsel niet mogelijk"));
}

// Unlike the C4, this screen has more than one report that can be signed. The source type has no
// argument of its own and is expected to follow the name asked before it, so the order of the
// calls below matters.
TEST_F(OvereenkomstenTest, TheAgreementsSigningContractNamesTheAgreementAndTheAddendum)
{
    auto* screen = NieuweOvereenkomst("WRP4");
    ASSERT_NE(screen, nullptr);
    const qint64 puID = screen->PuID();
    // WRP4 asks the certificates of competence.
    EXPECT_FALSE(screen->EDBekwaamheidsbewijs->isHidden());
    EXPECT_EQ(screen->EDBekwaamheidsbewijs->toolTip(), S("Voldoende geachte bekwaamheidsbewijzen"));
    // The expected signer comes from the agreement's record and not from the staff member the
    // agreement is about, who is checked separately as the person.
    EXPECT_EQ(screen->GetStafPsID(), Value(S("SELECT OK_HANDTEKENINGVAN_FK FROM OVEREENKOMST "
                                             "WHERE OK_PERSONEELDOCUMENT_FK = %1")
                                               .arg(puID))
                                         .toInt());
    EXPECT_EQ(screen->GetDocumentSourceId(),
              Value(S("SELECT OK_ID FROM OVEREENKOMST WHERE OK_PERSONEELDOCUMENT_FK = %1").arg(puID)).toInt());
    EXPECT_EQ(screen->GetPersoonID(), Bart);
    EXPECT_EQ(screen->GetInstellingIDField()->AsInteger(), Zonnebloem);
    const QString omschrijving = Header(puID, "DC_OMSCHRIJVING");
    // The first ten characters are the date, as in 2026-12-01; a time behind it would not be part
    // of the document's name.
    const QString datum = Header(puID, "DC_DATUM").left(10);
    EXPECT_EQ(screen->DocumentName(S("Overeenkomst")), omschrijving + S(" - ") + datum);
    // After "Overeenkomst" the source type is 134011, after the addendum 134012. Moving these
    // checks away from their DocumentName call changes what they measure.
    EXPECT_EQ(screen->GetDocumentSourceType(), 134011);
    EXPECT_EQ(screen->PackageName(S("Overeenkomst")),
              omschrijving + S(" - ") + screen->CDSHoofding->FieldByName(S("NAAMGEBRUIKER"))->AsString() + S(" - ") +
                  datum + S(" - De Wilde Bart "));
    // The addendum is named after its report alone, without the description and date that the
    // agreement gets.
    EXPECT_EQ(screen->DocumentName(S("Addendum arbeidsovereenkomst")), S("Addendum arbeidsovereenkomst"));
    EXPECT_EQ(screen->GetDocumentSourceType(), 134012);
    EXPECT_EQ(screen->PackageName(S("Addendum arbeidsovereenkomst")),
              S("Addendum arbeidsovereenkomst - Scholengroep Zonnedal vzw - De Wilde Bart"));
    // The annex can be printed from this screen, as shown further down, but it has no name for
    // signing. Being printable doesn't make a report signable.
    EXPECT_EQ(Fout([&] { screen->DocumentName(S("Bijvoegsel")); }), S("Document type Bijvoegsel niet ondersteund"));
    EXPECT_EQ(Fout([&] { screen->PackageName(QString()); }), S("Interne fout: CurrentReportDef not assigned"));

    // A school without a governing body leaves its name empty.
    Exec(S("UPDATE SCHOOL SET SC_INRICHTENDEMACHT_FK = NULL WHERE SC_ID = %1")
             .arg(screen->CDSHoofding->FieldByName(S("SC_ID"))->AsInteger()));
    // The screen isn't reopened after the update, so the name of the governing body has to be read
    // again at each such call. An empty name keeps both separators, hence " -  - ".
    EXPECT_EQ(screen->PackageName(S("Addendum arbeidsovereenkomst")),
              S("Addendum arbeidsovereenkomst -  - De Wilde Bart"));

    // Its addendum and its annex print.
    EXPECT_TRUE(Pdf(screen, "Bijvoegsel").contains(S("Sjabloon RP4Bis"))) << Pdf(screen, "Bijvoegsel").toStdString();
    EXPECT_TRUE(Pdf(screen, "Overeenkomst").contains(S("Sjabloon WRP4")));
    EXPECT_TRUE(Pdf(screen, "Addendum arbeidsovereenkomst").contains(S("Addendum arbeidsovereenkomst")));
}

// Runs one set of checks over a table of agreements. The community's WRP3 prints WRP3SG where the
// wizard's WRP3 prints WRP3, so the layout depends on more than the type code.
TEST_F(OvereenkomstenTest, TheTypeCodeDecidesPagesFieldsAndLayout)
{
    struct TGeval
    {
        qint64 PuID;
        const char* Type; // changes the demo agreement's type; null keeps it
        // Whether the W details page shows. The VL page is expected to be its opposite, so exactly
        // one of the two is visible.
        bool W;
        bool Extra2;
        // Whether the rows have their own institution to choose.
        bool Instelling;
        const char* Volume;
        const char* Sjabloon;
        const char* Bijvoegsel; // the layout, or the refusal
    };
    // The order matters, because a changed type stays in the database. Both demo agreements are
    // first checked with their own type and only then changed, WRP3Gemeenschap to VRP6 and VRP4 to
    // VRP3.
    const TGeval gevallen[] = {
        {WRP3Gemeenschap, nullptr, true, true, true, "V&olume (uren)", "WRP3SG", "Sjabloon RP4Bis"},
        {VRP4, nullptr, false, false, false, "V&olume (uren)", "VRP4", "Sjabloon RP4Bis"},
        {WRP3Gemeenschap, "VRP6", false, true, true, "Opdracht en v&olume (uren)", "Overeenkomst", "Sjabloon RP4Bis"},
        {VRP4, "VRP3", false, false, false, "V&olume (uren)", "VRP3", "Bijvoegsel niet mogelijk"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.PuID);
        SCOPED_TRACE(geval.Type ? geval.Type : "demo");
        // Done before the screen opens, so that opening it sees the new type. MIN gives NULL for a
        // code that isn't in the table, so a mistyped code would leave the agreement without a
        // type.
        if (geval.Type)
            Exec(S("UPDATE OVEREENKOMST SET OK_TYPE_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPOK' "
                   "AND P_CODE = '%1') WHERE OK_PERSONEELDOCUMENT_FK = %2")
                     .arg(S(geval.Type))
                     .arg(geval.PuID));
        auto* screen = Open<TOvereenkomstForm>(geval.PuID);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PaginaZichtbaar(screen->PCPaginas, screen->TSDetailsW), geval.W);
        EXPECT_EQ(PaginaZichtbaar(screen->PCPaginas, screen->TSDetailsVL), !geval.W);
        EXPECT_EQ(PaginaZichtbaar(screen->PCPaginas, screen->TSExtra2), geval.Extra2);
        EXPECT_EQ(!screen->LUInstelling->isHidden(), geval.Instelling);
        EXPECT_EQ(screen->LBVolume->text(), S(geval.Volume));
        const QString pdf = Pdf(screen, "Overeenkomst");
        EXPECT_TRUE(pdf.contains(S("Sjabloon %1").arg(S(geval.Sjabloon)))) << pdf.toStdString();
        // Messages left from an earlier step would be added to the outcome below and make a
        // successful export look like a refusal.
        FDialogs.Clear();
        QTemporaryDir dir;
        const QString file = dir.filePath(S("b.pdf"));
        const QString fout = Fout([&] { screen->ReportExport(S("Bijvoegsel"), S("PDF"), file, false); }) +
                             FDialogs.Texts().join(u'|');
        // An empty outcome means that the file was written and its text is compared; otherwise the
        // refusal itself is compared. VRP3 gives "Bijvoegsel niet mogelijk", so its file is never
        // read.
        const QString bijvoegsel = fout.isEmpty() ? Pdftext::Text(file) : fout;
        EXPECT_TRUE(bijvoegsel.contains(S(geval.Bijvoegsel))) << bijvoegsel.toStdString();
        // Closed before the next case, which may change the type of the same agreement and open it
        // again.
        screen->CloseForm();
    }
    // The community's WRP3 without the hidden boxes, its rows with their institution.
    auto* screen = Open<TOvereenkomstForm>(WRP3Gemeenschap);
    ASSERT_NE(screen, nullptr);
    Exec(S("UPDATE OVEREENKOMST SET OK_TYPE_FKP = 133304 WHERE OK_ID = %1").arg(WRP3Gemeenschap));
    screen->CloseForm();
    // The loop left this agreement on VRP6. With the type set back in the table, a new opening
    // applies the rules for pages and boxes afresh.
    screen = Open<TOvereenkomstForm>(WRP3Gemeenschap);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->CBVervangingseenheden->isHidden());
    EXPECT_TRUE(screen->CBMandaat->isHidden());
    EXPECT_TRUE(screen->CBVoorwaardelijkMandaat->isHidden());
    EXPECT_TRUE(screen->CBWerkingsbudget->isChecked());
    EXPECT_FALSE(screen->CBVervangingseenheden->isChecked());
    // The row names its own institution, whereas the agreement made by the wizard hides this
    // field.
    EXPECT_EQ(screen->LUInstelling->GetLookupID(), Zonnebloem);
}

// The type OV has a single page, titled with the description of the type, instead of the general
// page and the details page of the demo agreements below.
TEST_F(OvereenkomstenTest, AServiceInterruptionAgreementFromTheWizardShowsItsPage)
{
    auto* screen = Maak<TDOOvereenkomstForm>("Overeenkomst dienstonderbreking", [](TDocumentWizardForm* wizard) {
        EXPECT_TRUE(wizard->LUTypeDO->LookupText(S("OV")));
        wizard->CBDOOverslaan->setChecked(true);
        wizard->LUVertegenwoordigerDO->SetLookupID(133301);
    });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NameOK(), S("OV"));
    EXPECT_EQ(screen->EDOvereenkomst->text(), S("Ouderschapsverlof"));
    EXPECT_EQ(screen->Paginas(), (QStringList{S("Ouderschapsverlof")}));
    const QString pdf = Pdf(screen, "Overeenkomst");
    EXPECT_TRUE(pdf.contains(S("Overeenkomst dienstonderbreking OV"))) << pdf.toStdString();
    // The printed id ties the layout to this agreement; the title alone would also fit another one
    // of the same type.
    EXPECT_TRUE(pdf.contains(S("Overeenkomst %1, code").arg(screen->CDSOK->FieldByName(S("OK_ID"))->AsString())))
        << pdf.toStdString();
}

// Checks the tabs and child panels per type, then uses the agreement with the most tabs to show
// what a new row gets on each kind of tab.
TEST_F(OvereenkomstenTest, ServiceInterruptionTabsFollowTheTypeCode)
{
    struct TGeval
    {
        qint64 PuID;
        // In the order of the screen. The same title can stand at another position: "Blijft belast
        // met betrekking" comes first for GLBO and second for VVP2K.
        QStringList Tabs;
        bool Kinderen;
        bool KinderenNamen;
        const char* Titel;
    };
    const TGeval gevallen[] = {
        {GLBO, {S("Blijft belast met betrekking")}, false, false, "GLBO"},
        {ALDFR, {S("Momenteel belast met betrekking")}, false, true, "ALDFR"},
        {VVP2K,
         {S("Momenteel belast met betrekking"), S("Blijft belast met betrekking"), S("Eerder genomen VVP")},
         true,
         false,
         "VVP2K"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Titel);
        auto* screen = Open<TDOOvereenkomstForm>(geval.PuID);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Paginas(), (QStringList{S("&Algemeen"), S("Details opdrachten")}));
        EXPECT_EQ(screen->DetailTabs(), geval.Tabs);
        // Opening selects the first tab, so the record count below is that of this tab's rows.
        EXPECT_EQ(screen->TBDetails->currentIndex(), 0);
        EXPECT_EQ(!screen->PNKinderen->isHidden(), geval.Kinderen);
        EXPECT_EQ(!screen->PNKinderenNamen->isHidden(), geval.KinderenNamen);
        EXPECT_EQ(screen->CDSOKD->RecordCount(), 1);
        const QString pdf = Pdf(screen, "Overeenkomst");
        EXPECT_TRUE(pdf.contains(S("Overeenkomst dienstonderbreking %1").arg(S(geval.Titel)))) << pdf.toStdString();
        screen->CloseForm();
    }

    // The VVP tab: its own panel; a new row is of its kind without a function.
    auto* screen = Open<TDOOvereenkomstForm>(VVP2K);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->PNOpdracht->isHidden());
    EXPECT_TRUE(screen->PNVVP->isHidden());
    auto* ambt = screen->PNOpdracht->findChild<TQumoLookupEdit*>(S("LUOKD_AMBT_FK"));
    ASSERT_NE(ambt, nullptr);
    EXPECT_EQ(ambt->Text(), S("Leraar lager onderwijs"));
    // "Personeelslid is" keeps the number of its choice.
    auto* status = screen->TSAlgemeen->findChild<TQumoDBComboBox*>(S("EDOK_VERVANGINGVASTBENOEMDE"));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(screen->EditRecord());
    status->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, so after setCurrentIndex the test
    // sends it itself to play that choice.
    emit status->activated(1);
    ASSERT_TRUE(screen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(S("SELECT OK_VERVANGINGVASTBENOEMDE FROM OVEREENKOMST WHERE OK_ID = %1").arg(VVP2K)),
              QVariant(S("1")));
    screen->TBDetails->setCurrentIndex(2);
    // The kind is not the position of the tab plus one: the tab at index 1 stores kind 2, the one
    // at index 2 stores kind 4.
    EXPECT_EQ(screen->HuidigeSoort(), 4);
    EXPECT_TRUE(screen->PNOpdracht->isHidden());
    EXPECT_FALSE(screen->PNVVP->isHidden());
    EXPECT_EQ(screen->CDSOKD->FieldByName(S("OKD_RESERVE1"))->AsString(), S("01/09/2024"));
    screen->BNieuweOpdracht->click();
    screen->CDSOKD->FieldByName(S("OKD_RESERVE1"))->SetAsString(S("01/09/2022"));
    screen->BBewaarOpdracht->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // A row of the VVP kind gets -1 as its function, while the ordinary row added below leaves it
    // NULL. Code that looks for rows without a function has to know both.
    EXPECT_EQ(Rows(S("SELECT OKD_TYPEDETAIL, OKD_AMBT_FK FROM OVEREENKOMSTDETAIL WHERE OKD_OVEREENKOMST_FK = %1 "
                     "AND OKD_RESERVE1 = '01/09/2022'")
                       .arg(VVP2K)),
              (QStringList{S("4|-1")}));
    screen->TBDetails->setCurrentIndex(1);
    screen->BNieuweOpdracht->click();
    screen->CDSOKD->FieldByName(S("OKD_UREN"))->SetAsString(S("2"));
    screen->BBewaarOpdracht->click();
    // The 2 hours are stored as 20000, and the row takes kind 2 from the tab that was in front
    // when it was added.
    EXPECT_EQ(Rows(S("SELECT OKD_TYPEDETAIL, OKD_AMBT_FK IS NULL FROM OVEREENKOMSTDETAIL WHERE OKD_OVEREENKOMST_FK = %1 "
                     "AND OKD_UREN = 20000")
                       .arg(VVP2K)),
              (QStringList{S("2|1")}));
    // Only rows of the current tab count: the one that was there and the new one. The VVP rows of
    // the same agreement stay out.
    EXPECT_EQ(screen->CDSOKD->RecordCount(), 2);
    screen->CloseForm();

    // A "+" in the code leaves the layout's name.
    Exec(S("UPDATE OVEREENKOMST SET OK_TYPE_FKP = 134003 WHERE OK_ID = %1").arg(VVP2K));
    screen = Open<TDOOvereenkomstForm>(VVP2K);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NameOK(), S("VVP50+"));
    const QString pdf = Pdf(screen, "Overeenkomst");
    EXPECT_TRUE(pdf.contains(S("Overeenkomst dienstonderbreking VVP50"))) << pdf.toStdString();
}

// Covers the lookup of a type in three states: read earlier, added later and not present at all.
// In between it checks the box that works against its field.
TEST_F(OvereenkomstenTest, ANewTypeIsFoundAfterARefreshAndAChangedAssignmentEmptiesItsText)
{
    // The types are read once; a type added since is found after one refresh.
    auto* screen = Open<TDOOvereenkomstForm>(GLBO);
    ASSERT_NE(screen, nullptr);
    screen->CloseForm();
    // Added after the first opening on purpose. A type that was there from the start would be
    // found in the first read, and the refresh would go untested.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "VALUES (134090, 'TPOK', 'MBOG', 'Medische bijstand ouder of gezinslid', '3')"));
    Exec(S("UPDATE OVEREENKOMST SET OK_TYPE_FKP = 134090, OK_VRIJVELD3 = '-', OK_VRIJVELD5 = 'Halftijds' "
           "WHERE OK_ID = %1")
             .arg(GLBO));
    screen = Open<TDOOvereenkomstForm>(GLBO);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NameOK(), S("MBOG"));
    EXPECT_EQ(screen->Paginas(), (QStringList{S("Algemeen")}));

    // "Wijziging Opdracht" is the inverse of OK_VRIJVELD3; unchecking empties the new assignment.
    EXPECT_TRUE(screen->CBWijzigingOpdracht->isChecked());
    // Outside editing the box must not hold a state that differs from the record: the field keeps
    // "-" and the box jumps back to checked.
    screen->CBWijzigingOpdracht->setChecked(false);
    EXPECT_EQ(screen->CDSOK->FieldByName(S("OK_VRIJVELD3"))->AsString(), S("-")) << "only while editing";
    EXPECT_TRUE(screen->CBWijzigingOpdracht->isChecked());
    ASSERT_TRUE(screen->EditRecord());
    screen->CBWijzigingOpdracht->setChecked(false);
    ASSERT_TRUE(screen->PostRecord()) << FDialogs.Texts().join(u'|').toStdString();
    // Unchecked is stored as "+", and the 1 says that the text "Halftijds" has become NULL.
    EXPECT_EQ(Rows(S("SELECT OK_VRIJVELD3, OK_VRIJVELD5 IS NULL FROM OVEREENKOMST WHERE OK_ID = %1").arg(GLBO)),
              (QStringList{S("+|1")}));
    EXPECT_FALSE(screen->CBWijzigingOpdracht->isChecked());
    ASSERT_TRUE(screen->EditRecord());
    screen->CBWijzigingOpdracht->setChecked(true);
    ASSERT_TRUE(screen->PostRecord());
    EXPECT_EQ(Value(S("SELECT OK_VRIJVELD3 FROM OVEREENKOMST WHERE OK_ID = %1").arg(GLBO)), QVariant(S("-")));
    screen->CloseForm();

    // An unknown type is said with its id.
    Exec(S("UPDATE OVEREENKOMST SET OK_TYPE_FKP = 987 WHERE OK_ID = %1").arg(GLBO));
    // Made directly and not through Open, so that the exception from OpenDocument reaches Fout
    // with its text. The id 987 must not occur in the parameter table.
    auto* onbekend = dynamic_cast<TDOOvereenkomstForm*>(Mgrdock::NewQumoForm(nullptr, S("TDOOvereenkomstForm")));
    ASSERT_NE(onbekend, nullptr);
    // OpenDocument is given no id, so the document has to be set as a parameter before the call.
    onbekend->CDSOK->ParamByName(S("PU_ID"))->SetValue(GLBO);
    EXPECT_EQ(Fout([&] { onbekend->OpenDocument(); }),
              S("Het type overeenkomst (ID=987) werd niet gevonden in de parametertabel"));
}

// Runs for both kinds of agreement screen, since each class has to close after its record is gone.
TEST_F(OvereenkomstenTest, DeletingTheAgreementClosesItsScreen)
{
    for (qint64 puID : {VRP4, ALDFR}) {
        SCOPED_TRACE(puID);
        // The two screens have different classes; the cast gives both branches the common base
        // pointer.
        TDocDetailsForm* screen = puID == VRP4 ? static_cast<TDocDetailsForm*>(Open<TOvereenkomstForm>(puID))
                                               : Open<TDOOvereenkomstForm>(puID);
        ASSERT_NE(screen, nullptr);
        // Becomes null by itself when the screen is destroyed, which the plain pointer would not
        // show.
        QPointer<TDocDetailsForm> open = screen;
        // The answer has to be ready before the deletion asks its question.
        FDialogs.ExpectQuestion(mrYes, S("Wil je dit record verwijderen?"));
        ASSERT_TRUE(screen->DeleteRecord());
        // No event loop runs here, so a screen marked for later deletion is only destroyed when
        // these events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A destroyed screen and one that is merely closed both count; the null check comes first
        // so that a destroyed one isn't touched.
        EXPECT_TRUE(!open || !open->isVisible());
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OVEREENKOMST WHERE OK_PERSONEELDOCUMENT_FK = %1").arg(puID)).toInt(), 0);
    }
}
