// Account periods, invoice texts and payment terms on the demo school: a
// new period's school year and defaults, its fields locked in browse
// state, the check list of a period printed with its title, text lines
// numbering themselves, and a new payment term's defaults.

#include "Pricelisttest.h"

#include "Frmbetaalvoorwaarde.h"
#include "Frmhoofdgroep.h"
#include "Frmrekening.h"
#include "Frmtekst.h"
#include "Pdftext.h"
#include "Typing.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Exercises the basic-data screens from the menu down: account periods, invoice texts with their
// lines, and payment terms. A test opens an overview, follows its links to a fiche or detail form,
// triggers the form's actions and types into its edits, then compares the dataset with what SQL
// reads back. Periods and texts hang under a main group, so their overviews are opened with the
// selection form on that group, while payment terms open straight from the menu.
class BasisgegevensTest : public TPricelistTest
{
protected:
    // The overview through the menu, under the selection on the main group.
    template <class T>
    T* Overzicht(int mgID)
    {
        auto* overzicht = OpenFromMenu<T>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(selectie, nullptr);
        if (selectie) {
            EXPECT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), mgID));
        }
        return overzicht;
    }

    // True when the three edits are read-only and the check box is disabled; a QCheckBox has no
    // read-only state, so its enabled state is tested instead.
    static bool Locked(QWidget* fiche)
    {
        bool all = true;
        for (const char* name : {"EDSchooljaar", "EDCode", "EDOmschrijving"})
            all = all && C<QLineEdit>(fiche, name)->isReadOnly();
        return all && !C<QCheckBox>(fiche, "CBVergrendeld")->isEnabled();
    }

    // Not the plain opposite of Locked: with just one of the three edits read-only both functions
    // return false, so a half-locked fiche fails whichever of the two a test expects.
    static bool Unlocked(QWidget* fiche)
    {
        bool any = false;
        for (const char* name : {"EDSchooljaar", "EDCode", "EDOmschrijving"})
            any = any || C<QLineEdit>(fiche, name)->isReadOnly();
        return !any && C<QCheckBox>(fiche, "CBVergrendeld")->isEnabled();
    }
};

TEST_F(BasisgegevensTest, APeriodsSchoolYearIsTheCalendarYearLessOneBeforeSeptember)
{
    const struct
    {
        QDate Datum;
        int Schooljaar;
    } cases[] = {
        {QDate(2025, 8, 31), 2024}, {QDate(2025, 9, 1), 2025}, {QDate(2026, 1, 1), 2025}, {QDate(2025, 12, 31), 2025}};
    for (const auto& c : cases)
        EXPECT_EQ(Frmrekening::SchoolYear(c.Datum), c.Schooljaar) << c.Datum.toString().toStdString();
}

TEST_F(BasisgegevensTest, TheOverviewListsTheMainGroupsPeriodsWithoutTheEstablishedRights)
{
    auto* overzicht = Overzicht<ToRekeningForm>(1);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Basisgegevens-Rekeningperiodes : overzicht"));
    EXPECT_EQ(Column(*overzicht->CDSRekeningen, "AC_CODE"), (QStringList{S("SJ2425"), S("SJ2526"), S("SJ2627")}));
    ASSERT_TRUE(overzicht->CDSRekeningen->Locate(S("AC_CODE"), S("SJ2425")));
    // The overview offers the lock as a boolean, whereas the fiche's AC_LOCKED holds '+' or '-'.
    EXPECT_TRUE(overzicht->CDSRekeningen->FieldByName(S("AC_vergrendeld"))->AsBoolean());
    ASSERT_TRUE(overzicht->CDSRekeningen->Locate(S("AC_CODE"), S("SJ2526")));
    EXPECT_FALSE(overzicht->CDSRekeningen->FieldByName(S("AC_vergrendeld"))->AsBoolean());
    QStringList links;
    for (const TQumoFormLink* link : overzicht->OfferedFormLinks())
        links << link->Name;
    EXPECT_EQ(links, QStringList{S("Fiche")});
    // Both totals are disabled here, and the check list is the report that stays available. The
    // print test below also asks for a disabled one directly.
    EXPECT_FALSE(overzicht->ReportEnabled(S("Totalen per intern nummer")));
    EXPECT_FALSE(overzicht->ReportEnabled(S("Totalen per vastgesteld recht")));
    EXPECT_TRUE(overzicht->ReportEnabled(S("Controlelijst betalingen")));
}

TEST_F(BasisgegevensTest, APeriodsFieldsAreLockedInBrowseStateAndANewOneTakesItsDefaults)
{
    auto* overzicht = Overzicht<ToRekeningForm>(2);
    ASSERT_NE(overzicht, nullptr);
    auto* fiche = dynamic_cast<TfRekeningForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgegevens-Rekeningperiodes : fiche"));
    EXPECT_TRUE(Locked(fiche));
    // Editing unlocks the fields and cancelling locks them again, without a save in between.
    Trigger(fiche, "AWijzigen");
    EXPECT_TRUE(Unlocked(fiche));
    Trigger(fiche, "AAnnuleren");
    EXPECT_TRUE(Locked(fiche));

    Trigger(fiche, "ANieuw");
    EXPECT_TRUE(Unlocked(fiche));
    // The expected year is computed from today's date with the function tested above, so the test
    // does not depend on the year it runs in.
    EXPECT_EQ(fiche->CDSRekening->FieldByName(S("AC_YEAR"))->AsInteger(), Frmrekening::SchoolYear(QDate::currentDate()));
    EXPECT_EQ(fiche->CDSRekening->FieldByName(S("AC_LOCKED"))->AsString(), S("-"));
    // Typing replaces what is in the edit, so the default year gives way to 2026.
    Typing::Type(C<QLineEdit>(fiche, "EDSchooljaar"), S("2026"));
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("SMZ2627"));
    Typing::Type(C<QLineEdit>(fiche, "EDOmschrijving"), S("Sint-Michiels 2026-2027"));
    // One click turns the default '-' into the '+' that is read back below.
    C<QCheckBox>(fiche, "CBVergrendeld")->click();
    Trigger(fiche, "ABewaren");
    EXPECT_TRUE(Locked(fiche));
    // The main group was never typed; the 2 in the last column comes from the selection the
    // overview was opened under.
    EXPECT_EQ(Rows(S("SELECT AC_YEAR, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK FROM REKENINGPERIODE "
                     "WHERE AC_CODE = 'SMZ2627'")),
              QStringList{S("2026|Sint-Michiels 2026-2027|+|2")});
}

TEST_F(BasisgegevensTest, APeriodWithoutCodeIsRefusedAndKeepsWhatWasTyped)
{
    auto* overzicht = Overzicht<ToRekeningForm>(1);
    ASSERT_NE(overzicht, nullptr);
    auto* fiche = dynamic_cast<TfRekeningForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    // Counted before the insert starts, so that the refused save can be shown to have added no
    // row.
    const QVariant voor = Value(S("SELECT COUNT(*) FROM REKENINGPERIODE"));
    Trigger(fiche, "ANieuw");
    Typing::Type(C<QLineEdit>(fiche, "EDOmschrijving"), S("Zonder code"));
    Trigger(fiche, "ABewaren");
    EXPECT_TRUE(FDialogs.Texts().join(S("\n")).contains(S("De code van de rekeningperiode is verplicht.")));
    // After the refusal the record is still being inserted with its description intact, so the
    // user can add the code and save again.
    EXPECT_EQ(fiche->CDSRekening->State(), dsInsert);
    EXPECT_EQ(fiche->CDSRekening->FieldByName(S("AC_DESCRIPTION"))->AsString(), S("Zonder code"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM REKENINGPERIODE")), voor);
    Trigger(fiche, "AAnnuleren");
}

TEST_F(BasisgegevensTest, TheCheckListOfPaymentsPrintsWithThePeriodInItsTitle)
{
    // The doubled quotes are SQL escapes, so the description becomes Schooljaar '25-'26. It is
    // changed before the overview opens, so the overview reads it with the apostrophes in.
    Exec(S("UPDATE REKENINGPERIODE SET AC_DESCRIPTION = 'Schooljaar ''25-''26' WHERE AC_ID = 1"));
    auto* overzicht = Overzicht<ToRekeningForm>(1);
    ASSERT_NE(overzicht, nullptr);
    ASSERT_TRUE(overzicht->CDSRekeningen->Locate(S("AC_ID"), 1));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("betalingen.pdf"));
    QStringList params;
    // The hook keeps a copy of the Name=Value list given to the report, which lets the test check
    // the parameters apart from the printed text.
    overzicht->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    overzicht->ReportExport(S("Controlelijst betalingen"), S("PDF"), pdf, false);
    // The title is the report's name, the period's description, and its year and code between
    // brackets. The apostrophes of the description arrive as acute accents (U+00B4).
    const QString titel = S("Controlelijst betalingen - Schooljaar \u00B425-\u00B426 (2025-SJ2526)");
    EXPECT_TRUE(params.contains(S("Titel=") + titel)) << params.join(S("\n")).toStdString();
    EXPECT_TRUE(params.contains(S("AC_ID=1")));
    EXPECT_TRUE(params.contains(S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy"))));
    // The same title is looked for in the text of the PDF, which shows that the parameter really
    // reaches the page.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(titel)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Afgedrukt op ") + QDate::currentDate().toString(S("dd/MM/yyyy"))));

    // The totals are switched off on this screen.
    const QString totalen = dir.filePath(S("totalen.pdf"));
    // Stays empty when nothing is thrown, so the comparison below fails in that case too.
    QString fout;
    try {
        overzicht->ReportExport(S("Totalen per intern nummer"), S("PDF"), totalen, false);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(fout, S("Het rapport 'Totalen per intern nummer' kan hier niet afgedrukt worden."));
    // The refusal has to come before any output is written.
    EXPECT_FALSE(QFile::exists(totalen));
}

TEST_F(BasisgegevensTest, TextLinesNumberThemselvesFromTheLastOnAndAfterARenumbering)
{
    auto* overzicht = Overzicht<ToTextInvoiceForm>(1);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Basisgegevens-Teksten : overzicht"));
    EXPECT_EQ(Column(*overzicht->CDSTeksten, "TX_CODE"), (QStringList{S("HOOFD"), S("VOET")}));
    ASSERT_TRUE(overzicht->CDSTeksten->Locate(S("TX_ID"), 1));
    auto* fiche = dynamic_cast<TfTextInvoiceForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgegevens-Teksten : fiche"));
    auto* lijnen = dynamic_cast<TfTextInvoiceDetailForm*>(fiche->OpenFormLink(S("Detail")));
    ASSERT_NE(lijnen, nullptr);
    EXPECT_EQ(lijnen->Caption(), S("Fact : Basisgegevens-Teksten : detail"));
    EXPECT_EQ(Column(*lijnen->CDSLijnen, "TID_SERIAL"), (QStringList{S("1"), S("2"), S("3")}));

    Trigger(lijnen, "ANieuw");
    // The last line is number 3, so the new one is offered 4 before anything is typed.
    EXPECT_EQ(lijnen->CDSLijnen->FieldByName(S("TID_SERIAL"))->AsInteger(), 4);
    Typing::Type(C<QLineEdit>(lijnen, "EDTekst"), S("Vierde lijn"));
    Trigger(lijnen, "ABewaren");

    ASSERT_TRUE(lijnen->CDSLijnen->Locate(S("TID_SERIAL"), 2));
    Trigger(lijnen, "AWijzigen");
    Typing::Type(C<QLineEdit>(lijnen, "EDVolgorde"), S("10"));
    Trigger(lijnen, "ABewaren");
    Trigger(lijnen, "ANieuw");
    // The next number is one past the last, 10 + 1 = 11. Neither the gap at 2 nor the number of
    // lines, which is four, plays a part.
    EXPECT_EQ(lijnen->CDSLijnen->FieldByName(S("TID_SERIAL"))->AsInteger(), 11);
    Typing::Type(C<QLineEdit>(lijnen, "EDTekst"), S("Na de hernummering"));
    Trigger(lijnen, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT TID_SERIAL, TID_DESCRIPTION FROM FACTTEKSTLIJN WHERE TID_TEXTINVOICE_FK = 1 "
                     "ORDER BY TID_SERIAL")),
              (QStringList{S("1|Basisschool De Zonnebloem"), S("3|Facturatie leerlingen"), S("4|Vierde lijn"),
                           S("10|Zonnedallaan 1"), S("11|Na de hernummering")}));
}

TEST_F(BasisgegevensTest, ANewTextTakesTheMastersMainGroup)
{
    auto* overzicht = Overzicht<ToTextInvoiceForm>(2);
    ASSERT_NE(overzicht, nullptr);
    auto* fiche = dynamic_cast<TfTextInvoiceForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("SMZV"));
    Typing::Type(C<QLineEdit>(fiche, "EDOmschrijving"), S("Voet Sint-Michiels"));
    // The type is looked up by its code, because the ids in PARMTAB are not fixed by the test.
    fiche->CBTypeTekst->SetLookupID(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TINV' AND P_CODE = 'V'")).toInt());
    Trigger(fiche, "ABewaren");
    // The main group 2 was not entered on the fiche, so it must come from the selection above the
    // overview.
    EXPECT_EQ(Rows(S("SELECT TX_DESCRIPTION, TX_MAINGROUP_FK, P_CODE FROM FACTTEKST JOIN PARMTAB ON P_ID = TX_TYPETEXT_FKP "
                     "WHERE TX_CODE = 'SMZV'")),
              QStringList{S("Voet Sint-Michiels|2|V")});
}

TEST_F(BasisgegevensTest, ANewPaymentTermTakesTheDefaultRowsOfItsCodeTables)
{
    auto* overzicht = OpenFromMenu<ToTermPaymentSCForm>();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->Caption(), S("Fact : Basisgegevens-Betalingsvoorwaarden : overzicht"));
    EXPECT_EQ(Column(*overzicht->CDSVoorwaarden, "TO_CODE"), (QStringList{S("30D"), S("EVM")}));
    auto* fiche = dynamic_cast<TfTermPaymentSCForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), S("Fact : Basisgegevens-Betalingsvoorwaarden : fiche"));
    Trigger(fiche, "ANieuw");
    // Both yes/no fields must start as '-' and not as null; they are stored that way below without
    // being touched.
    EXPECT_EQ(fiche->CDSVoorwaarde->FieldByName(S("TO_DISCOUNTTOSUBTRACT"))->AsString(), S("-"));
    EXPECT_EQ(fiche->CDSVoorwaarde->FieldByName(S("TO_DOMICIL"))->AsString(), S("-"));
    Typing::Type(C<QLineEdit>(fiche, "EDCode"), S("14D"));
    Typing::Type(C<QLineEdit>(fiche, "EDOmschrijving"), S("Veertien dagen"));
    Typing::Type(C<QLineEdit>(fiche, "EDDagen"), S("14"));
    fiche->CBTypeTermijn->SetLookupID(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TRMD' AND P_CODE = '1'")).toInt());
    Trigger(fiche, "ABewaren");
    // The test itself picks a row of TRMD and nothing of DSCL or TRMP, so the two codes 1 can only
    // be the defaults. The joins are inner joins on the table type: if either default were missing
    // or came from another code table, no row would be returned.
    EXPECT_EQ(Rows(S("SELECT C.P_CODE, T.P_CODE, TO_DISCOUNTTOSUBTRACT, TO_DOMICIL, TO_DUEDATEDAYS "
                     "FROM BETAALVOORWAARDE JOIN PARMTAB C ON C.P_ID = TO_CALCUL_FKP AND C.P_TYPE = 'DSCL' "
                     "JOIN PARMTAB T ON T.P_ID = TO_TYPE_FKP AND T.P_TYPE = 'TRMP' WHERE TO_CODE = '14D'")),
              QStringList{S("1|1|-|-|14")});
}

TEST_F(BasisgegevensTest, WithoutDefaultRowsANewPaymentTermLeavesTypeAndCalculationOpen)
{
    // Takes the default mark off both code tables before the form opens.
    Exec(S("UPDATE PARMTAB SET P_STANDAARD = '-' WHERE P_TYPE IN ('DSCL', 'TRMP')"));
    auto* overzicht = OpenFromMenu<ToTermPaymentSCForm>();
    ASSERT_NE(overzicht, nullptr);
    auto* fiche = dynamic_cast<TfTermPaymentSCForm*>(overzicht->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    // Without a marked row the field stays null; the first row of the table is not taken in its
    // place.
    EXPECT_TRUE(fiche->CDSVoorwaarde->FieldByName(S("TO_CALCUL_FKP"))->IsNull());
    EXPECT_TRUE(fiche->CDSVoorwaarde->FieldByName(S("TO_TYPE_FKP"))->IsNull());
    Trigger(fiche, "AAnnuleren");
}

} // namespace
