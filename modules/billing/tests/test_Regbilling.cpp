// The registration of the billing package: the numbered table of its 154
// registrations, checked as a table, and what the loaded package
// registered of it so far.

#include "Moduletest.h"
#include "Regbilling.h"
#include "rtl/Literal.h"

#include "widgets/Formmanager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Loads the package as the program does, so that the form manager holds its registrations. The
// first test reads the table directly from Regbilling; the second looks at what the form manager
// has made of it. Together they show that table and menu agree.
class RegbillingTest : public TModuleTest
{
protected:
    RegbillingTest() : TModuleTest("RegbillingTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }
};

// Checks the table in three ways: rules that hold for each row, a sample of rows with their exact
// texts, and how often each class occurs. It does not ask whether the screens are registered.
TEST_F(RegbillingTest, TheTableHoldsTheNumberedRowsInOrder)
{
    const auto rows = Regbilling::Registraties();
    // An assert, because the sample below reads rows by number up to 154 and must not run past the
    // end.
    ASSERT_EQ(rows.size(), 154u);
    // Counts the rows that have a menu path, as a guard against a path that is lost or added by
    // accident.
    int metPad = 0;
    // Numbers start at 1 and follow the position without gaps: rows[0] is number 1 and rows[153]
    // is number 154. Inserting a row therefore means renumbering the rows after it, and adapting
    // the totals and the sample in this test.
    for (size_t i = 0; i < rows.size(); ++i) {
        // Adds the class name to a failure message, as the position alone says little in a table
        // of this length.
        SCOPED_TRACE(rows[i].ClassName);
        EXPECT_EQ(rows[i].Number, int(i) + 1);
        const QString path = Regbilling::MenuPath(rows[i]);
        // The top menu follows from the path: a row with a path stands under "Facturatie", a row
        // without one has no top menu either.
        EXPECT_EQ(Regbilling::RowTopMenu(rows[i]), path.isEmpty() ? QString() : S("Facturatie"));
        metPad += path.isEmpty() ? 0 : 1;
    }
    // 73 of the 154 rows have a path, which leaves 81 without a menu entry. The menu list in the
    // next test has the same 73 entries.
    EXPECT_EQ(metPad, 73);

    // A sample row, kept apart from the type of the table so that the expected texts are written
    // out here and not taken from the code under test.
    struct TRij
    {
        int Number;
        const char* ClassName;
        // The bar separates the levels of the menu: "Betalingen|Spreiding betalingen" is an entry
        // within a submenu. An empty text means that the row has no entry.
        const char* MenuPath;
    };
    // The sample takes the first and the last row and places where rows with and without a path
    // meet, such as 54 to 56 and 72 to 73. A shift by one row would show there at once. Rows 23
    // and 146 are the two of the same class, the first with a path and the second without.
    const TRij rijen[] = {
        {1, "ToDetailboekSCForm", "Organisatie|Detailboeken"},
        {2, "TVergrendDetailboekTSCForm", "Organisatie|Vergrendeling detailboeken|Tijdelijke vergrendeling detailboeken"},
        {3, "TVergrendDetailboekSCForm", "Organisatie|Vergrendeling detailboeken|Definitieve vergrendeling detailboeken"},
        {4, "ToDBkV3SCForm", "Leveringen|Per levering"},
        {12, "ToDBkV5SCForm", "Facturen/creditnota's|Per factuur"},
        {13, "ToDBkV6SCForm", "Facturen/creditnota's|Per creditnota"},
        {20, "TDomicilSepaForm", "Betalingen|Europese domiciliëringsopdrachten"},
        {23, "ToDetailboekSelFacBpForm", "Betalingen|Spreiding betalingen"},
        {54, "TExpOpenstaandeForm", "Extra|Export Tallix|Openstaande"},
        {55, "ToDetailboekSelExpOpenstaandeForm", ""},
        {56, "TExpPSProAccForm", "Extra|Export andere|Export ProAcc|Personeel"},
        {72, "TAfsluitDetSC3Form", "Extra|Leegmaken detailboeken|Leveringen"},
        {73, "ToPrintCommCSCDbkForm", ""},
        {83, "TfDetailboekSCForm", ""},
        {84, "TfDDocSCvForm", ""},
        {146, "ToDetailboekSelFacBpForm", ""},
        {150, "TZoekLeerlingForm", ""},
        {151, "TZoekPersoneelslidForm", ""},
        {152, "TImpDom80Form", "Extra|Import migratiebestand Dom'80"},
        {153, "ToDetailboekSelDomPForm", "Basisgegevens|Domiciliëringsnummers personeel"},
        {154, "ToDomicilPForm", ""},
    };
    for (const TRij& rij : rijen) {
        SCOPED_TRACE(rij.Number);
        // Turns the number into a position: number 154 is read from rows[153]. This stays within
        // the table because its size was asserted above.
        const auto& row = rows[size_t(rij.Number - 1)];
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(row.ClassName, rij.ClassName);
        // Read as UTF-8 because some paths contain letters outside ASCII, as in
        // "Domiciliëringsnummers".
        EXPECT_EQ(Regbilling::MenuPath(row), QString::fromUtf8(rij.MenuPath));
    }
    // Every class once, but the spreading of payments twice.
    std::multiset<std::string> classes;
    // A multiset keeps equal names side by side, so that they can be counted; a plain set would
    // hide a class that was entered twice.
    for (const auto& row : rows)
        classes.insert(row.ClassName);
    // The class that occurs twice is visited twice and gives the same result both times. A new
    // class with two rows has to be added to this exception.
    for (const std::string& name : classes)
        EXPECT_EQ(classes.count(name), name == "ToDetailboekSelFacBpForm" ? 2u : 1u) << name;
}

// Compares the menu of the loaded package with a complete list, then checks a number of screens
// that have no menu entry and a number of base classes that must be unknown to the form manager.
TEST_F(RegbillingTest, TheBuiltRowsAreRegisteredInTheTablesOrder)
{
    // Each entry becomes one line of text with class, top menu and path, so that a single
    // comparison covers all three and a failure shows readable text.
    QStringList menu;
    // The form manager returns the entries of the loaded modules together. The test has loaded the
    // price list too, so its entries are filtered out here.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.Module == S("billing"))
            menu << item.FormClassName + S(" ") + item.TopMenu + S(" ") + item.MenuPath;
    // The order counts as well as the content: it is that of the table with the rows without a
    // path left out, so row 54 is followed directly by row 56. A new, renamed or moved menu entry
    // has to be changed here and in the table. The extra parentheses keep the macro from splitting
    // the list at its commas.
    EXPECT_EQ(menu, (QStringList{
                        S("ToDetailboekSCForm Facturatie Organisatie|Detailboeken"),
                        S("TVergrendDetailboekTSCForm Facturatie Organisatie|Vergrendeling detailboeken|Tijdelijke "
                          "vergrendeling detailboeken"),
                        S("TVergrendDetailboekSCForm Facturatie Organisatie|Vergrendeling detailboeken|Definitieve "
                          "vergrendeling detailboeken"),
                        S("ToDBkV3SCForm Facturatie Leveringen|Per levering"),
                        S("ToIdenLevDbkSCForm Facturatie Leveringen|Per identificatie"),
                        S("TGroepCreSCLevForm Facturatie Leveringen|Groepsgewijs|Aanmaak documenten"),
                        S("TGroepDelSCLevForm Facturatie Leveringen|Groepsgewijs|Verwijdering detaillijnen"),
                        S("TGroepModSCLevForm Facturatie Leveringen|Groepsgewijs|Wijziging detaillijnen"),
                        S("TDelCommCSCLevForm Facturatie Leveringen|Groepsgewijs|Verwijdering documenten"),
                        S("TBLeveringenSCForm Facturatie Leveringen|Groepsgewijs|Horizontale ingave en wijziging"),
                        S("TLevCardForm Facturatie Leveringen|Groepsgewijs|Aanmaak via kaartlezer"),
                        S("ToDBkV5SCForm Facturatie Facturen/creditnota's|Per factuur"),
                        S("ToDBkV6SCForm Facturatie Facturen/creditnota's|Per creditnota"),
                        S("TVerzamelSCForm Facturatie Facturen/creditnota's|Voorbereiding facturen vanuit leveringen"),
                        S("TGroepCreSCFacForm Facturatie Facturen/creditnota's|Groepsgewijs|Aanmaak documenten"),
                        S("TGroepDelSCFacForm Facturatie Facturen/creditnota's|Groepsgewijs|Verwijdering detaillijnen"),
                        S("TGroepModSCFacForm Facturatie Facturen/creditnota's|Groepsgewijs|Wijziging detaillijnen"),
                        S("TDelCommCSCFacForm Facturatie Facturen/creditnota's|Groepsgewijs|Verwijdering documenten"),
                        S("ToDBk9Form Facturatie Betalingen|Per betaling"),
                        S("TDomicilSepaForm Facturatie Betalingen|Europese domiciliëringsopdrachten"),
                        S("TBetOpdrachtForm Facturatie Betalingen|Betalingsopdrachten"),
                        S("TCodaForm Facturatie Betalingen|Binnenkomende betalingen (Coda 128)"),
                        S("ToDetailboekSelFacBpForm Facturatie Betalingen|Spreiding betalingen"),
                        S("ToLeerlingForm Facturatie Opvraging|Facturen en betalingen per leerling"),
                        S("ToPersoneelForm Facturatie Opvraging|Facturen en betalingen per personeelslid"),
                        S("ToLeerlingActForm Facturatie Basisgegevens|Activiteiten|Leerlingen"),
                        S("ToPersoneelActForm Facturatie Basisgegevens|Activiteiten|Personeel"),
                        S("TPrintDocCSCForm Facturatie Afdruk|Facturen"),
                        S("TMailDocCSCForm Facturatie Afdruk|Mailen facturen"),
                        S("TMailLevForm Facturatie Afdruk|Mailen leveringen"),
                        S("TPrintDocCSCDetForm Facturatie Afdruk|Facturen in lijstvorm"),
                        S("TPrintLevForm Facturatie Afdruk|Leveringen per rekeningperiode"),
                        S("TArtTotaalRekAdmLevForm Facturatie Afdruk|Artikeltotalen per rekening op basis van "
                          "leveringen"),
                        S("TArtTotaalRekAdmLevRubForm Facturatie Afdruk|Rubriektotalen per rekening op basis van "
                          "leveringen"),
                        S("TArtTotaalRekAdmFacForm Facturatie Afdruk|Artikeltotalen per rekening op basis van "
                          "facturen"),
                        S("TArtTotaalRekAdmFacRubForm Facturatie Afdruk|Rubriektotalen per rekening op basis van "
                          "facturen"),
                        S("TArtTotaalKlasAdmLevForm Facturatie Afdruk|Artikeltotalen per klas op basis van leveringen"),
                        S("TArtTotaalKlasAdmFacForm Facturatie Afdruk|Artikeltotalen per klas op basis van facturen"),
                        S("TArtTotaalKlasAdmFacOpenForm Facturatie Afdruk|Openstaande per klas"),
                        S("TOpenFactForm Facturatie Afdruk|Aanmaningen"),
                        S("TBkhForm Facturatie Afdruk|Boekhoudkundige totalen"),
                        S("TSaldoForm Facturatie Afdruk|Openstaande per detailboek"),
                        S("TActiviteitenForm Facturatie Afdruk|Activiteiten|Aantallen per activiteit"),
                        S("TActiviteitenAanwezigForm Facturatie Afdruk|Activiteiten|Registraties versus planning"),
                        S("ToCriteriaForm Facturatie Extra|Criteria groepsgewijze verwerking"),
                        S("ToTempDetailSCForm Facturatie Extra|Herstel tijdelijke tabel detailboeken"),
                        S("TExpLLQumoAccForm Facturatie Extra|Export Tallix|Leerlingen"),
                        S("TExpLLProAccForm Facturatie Extra|Export andere|Export ProAcc|Leerlingen"),
                        S("TExpCursistProAccForm Facturatie Extra|Export andere|Export ProAcc|Vwo-cursisten"),
                        S("TExpLLProAccVeniceForm Facturatie Extra|Export andere|Export Venice|Leerlingen"),
                        S("TExpLLRemmicomForm Facturatie Extra|Export andere|Export Remmicom|Leerlingen"),
                        S("TExpPSRemmicomForm Facturatie Extra|Export andere|Export Remmicom|Personeel"),
                        S("TExpPSQumoAccForm Facturatie Extra|Export Tallix|Personeel"),
                        S("TExpOpenstaandeForm Facturatie Extra|Export Tallix|Openstaande"),
                        S("TExpPSProAccForm Facturatie Extra|Export andere|Export ProAcc|Personeel"),
                        S("TExpPSProAccVeniceForm Facturatie Extra|Export andere|Export Venice|Personeel"),
                        S("TExpFacQumoAccForm Facturatie Extra|Export Tallix|Facturen boekhoudkundig"),
                        S("TExpFacProAccForm Facturatie Extra|Export andere|Export ProAcc|Facturen boekhoudkundig"),
                        S("TExpFacProAccVeniceForm Facturatie Extra|Export andere|Export Venice|Facturen "
                          "boekhoudkundig"),
                        S("TExpFacProAccCommForm Facturatie Extra|Export andere|Export ProAcc|Facturen gedetailleerd"),
                        S("TExpFacRemmicomForm Facturatie Extra|Export andere|Export Remmicom|Facturen gedetailleerd"),
                        S("TExpFacSchaubroeckForm Facturatie Extra|Export andere|Export Alfa Schaubroeck facturen "
                          "gedetailleerd"),
                        S("TExpFacCIPALForm Facturatie Extra|Export andere|Export CIPAL/Mercurius facturen "
                          "gedetailleerd"),
                        S("TExpFacCeviForm Facturatie Extra|Export andere|Export Cevi facturen gedetailleerd"),
                        S("TExpFacExactForm Facturatie Extra|Export andere|Export Exact Online"),
                        S("TImpLevCSVForm Facturatie Extra|Import leveringen uit CSV bestand"),
                        S("TImpLevAdmIsosForm Facturatie Extra|Import andere|Isos"),
                        S("TImpBetRemmicomForm Facturatie Extra|Import andere|Remmicom|Betalingen"),
                        S("TfCipalMessagesForm Facturatie Extra|Meldingen export en import Cipal"),
                        S("TOpvangForm Facturatie Afdruk|Fiscaal attest opvang"),
                        S("TAfsluitDetSC3Form Facturatie Extra|Leegmaken detailboeken|Leveringen"),
                        S("TImpDom80Form Facturatie Extra|Import migratiebestand Dom'80"),
                        S("ToDetailboekSelDomPForm Facturatie Basisgegevens|Domiciliëringsnummers personeel"),
                    }));
    // Screens without a path are registered to be opened by their links.
    for (const char* name : {"TfDetailboekSCForm", "ToDBkV3SCimportForm", "ToDPerV5SCForm", "ToDDocSCv6Form",
                             "TfDDocSCv3Form", "TfTempDetailSCForm", "TfVastgRechtForm", "TfCriteriaForm",
                             "TfCriteriaDetailForm", "ToPrintCommCSCDbkForm", "ToPrintCommCSCDetDbkform",
                             "ToPrintLevform", "ToIdenLevSCForm", "TIdenLevSCForm", "ToDetailboekSelFacExpForm",
                             "ToDetailboekSelIsosForm", "ToDomicilDbkSCForm", "ToDomicilDbkSepaForm",
                             "ToDetailboekSelCardForm", "TfActiviteitForm", "TfActiviteitPSForm",
                             "TfBetaalplanForm", "TfBetaalplanDetailForm", "TfBetaalplanCreForm",
                             "TfKortingForm"}) {
        // Looked up by class name, the way a screen without a menu entry can still be found. Such
        // a screen would not be missed in the list above, so it needs this check of its own.
        const auto* def = FormManager().FindFormDef(S(name));
        // An assert, because the definition is read on the next line and a null pointer would end
        // the whole program. It also ends this test at the first missing name, so later names and
        // the base classes are not checked then.
        ASSERT_NE(def, nullptr) << name;
        // A path here would mean that a screen meant to be opened from another one has appeared in
        // the menu.
        EXPECT_TRUE(def->MenuPath.isEmpty()) << name;
    }
    // The bases are no screens of their own.
    for (const char* name : {"TVergrendDetailboekForm", "ToDetailboekForm", "ToDetailboekSelForm", "ToDBkForm",
                             "ToDPerForm", "ToDDocSCvForm", "ToTempDetailForm", "TfTempDetailForm",
                             "TAfsluitDetSCForm", "TExpLLForm", "TExpPSForm", "TExpCursistForm", "TExpFacForm",
                             "ToDomicilDbkForm", "TImpBetForm"})
        EXPECT_EQ(FormManager().FindFormDef(S(name)), nullptr) << name;
}

} // namespace
