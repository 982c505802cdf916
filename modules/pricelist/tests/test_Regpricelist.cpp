// The registration of the billing master data: the table of all its
// screens in order, with module, top menu and path, and what the loaded
// module registered of it.

#include "Pricelisttest.h"
#include "Regpricelist.h"

#include "widgets/Formmanager.h"

namespace {

// One expected registration row, matched to the module's own table by position and not by class
// name. The texts are raw UTF-8, so a path with an accent has to go through QString::fromUtf8
// before it is compared.
struct TRij
{
    const char* ClassName;
    // Menu levels separated by '|'. An empty path keeps a screen out of the menu, even when it has
    // a top menu: TfTermPaymentSCForm has F as its top menu and is absent from the menu list
    // expected further down.
    const char* MenuPath;
    const char* TopMenu;
};

constexpr auto F = "Facturatie";
// The row order is part of the expectation: the first test compares index by index and also
// addresses the article overview as row 10, counted from zero. A screen put in above
// ToArtikelSCForm moves that index along.
const TRij cRijen[] = {
    {"TfDossierSCForm", "Organisatie|Voorkeuren", F},
    {"ToHoofdGroepSCForm", "Organisatie|Hoofdgroepen", F},
    {"ToPersGroepForm", "Organisatie|Personeelsgroepen", F},
    {"ToDoelgroep1SCForm", "Organisatie|Doelgroepen|Doelgroepen leerlingen", F},
    {"ToDoelgroep3SCForm", "Organisatie|Doelgroepen|Doelgroepen personeel", F},
    {"ToDoelgroep4SCForm", "Organisatie|Doelgroepen|Doelgroepen artikelen", F},
    {"ToDoelgroep5SCForm", "Organisatie|Doelgroepen|Doelgroepen CVO", F},
    {"ToDoelgroep6SCForm", "Organisatie|Doelgroepen|Doelgroepen VWO", F},
    {"ToDoelgroep7SCForm", "Organisatie|Doelgroepen|Doelgroepen DKO", F},
    {"ToRubriekSCForm", "Basisgegevens|Rubrieken", F},
    {"ToArtikelSCForm", "Basisgegevens|Artikelen ", F},
    {"ToRekeningForm", "Basisgegevens|Rekeningperiodes", F},
    {"ToTextInvoiceForm", "Basisgegevens|Teksten", F},
    {"TfSchuldeiserForm", "Basisgegevens|Mandaten Europese domiciliëring", F},
    {"ToMandatenForm", "", ""},
    {"TfMandaatForm", "", ""},
    {"ToTermPaymentSCForm", "Basisgegevens|Betalingsvoorwaarden", F},
    {"TfTermPaymentSCForm", "", F},
    {"ToHoofdGroepSelForm", "", ""},
    {"TfRubriekSCForm", "", ""},
    {"TfArtikelForm", "", ""},
    {"TfARDoelgroepForm", "", ""},
    {"TfTextInvoiceForm", "", ""},
    {"TfTextInvoiceDetailForm", "", ""},
    {"TfRekeningForm", "", ""},
    {"TfHoofdGroepFormSC", "", ""},
    {"TfDoelgroep1SCForm", "", ""},
    {"TfDoelgroep3SCForm", "", ""},
    {"TfDoelgroep4SCForm", "", ""},
    {"TfDoelgroep5SCForm", "", ""},
    {"TfDoelgroep6SCForm", "", ""},
    {"TfDoelgroep7SCForm", "", ""},
    {"TfDoelgroepARSCForm", "", ""},
    {"TfDoelgroepIGSCForm", "", ""},
    {"TArtToTGSCForm", "", ""},
    {"TGrpToTGSCForm", "", ""},
    {"TGrpToTGSCKForm", "", ""},
    {"TGrpToTGSCVForm", "", ""},
    {"TGrpToTGSCDForm", "", ""},
    {"ToSumYearSCv3Form", "", ""},
    {"ToSumYearSCv5Form", "", ""},
    {"ToSumYearSCv6Form", "", ""},
    {"ToSumMonthSCv3Form", "", ""},
    {"ToSumMonthSCv5Form", "", ""},
    {"ToSumMonthSCv6Form", "", ""},
    {"ToLineYearSCv3Form", "", ""},
    {"ToLineYearSCv5Form", "", ""},
    {"ToLineYearSCv6Form", "", ""},
    {"ToLineMonthSCv3Form", "", ""},
    {"ToLineMonthSCv5Form", "", ""},
    {"ToLineMonthSCv6Form", "", ""},
    {"TfPersGroepForm", "", ""},
    {"TfPersGroepLidForm", "", ""},
    {"TPrsToGrpForm", "", ""},
    {"TfDoelgroepIGPSForm", "", ""},
    {"TfAPartAccForm", "", ""},
    {"ToDoelgroepOspForm", "", ""},
    {"ToDoelgroepVwoForm", "", ""},
    {"ToDoelgroepDkoForm", "", ""},
    {"ToPomSenderForm", "POM accounts", F},
    {"TfPomSenderForm", "", ""},
    {"TfPomDeliveryReportForm", "", ""},
};

// The classes this module has built so far.
const QStringList cGebouwd{
    S("TfDossierSCForm"),     S("ToHoofdGroepSCForm"),  S("ToPersGroepForm"),     S("ToDoelgroep1SCForm"),
    S("ToDoelgroep3SCForm"),  S("ToDoelgroep4SCForm"),  S("ToDoelgroep5SCForm"),  S("ToDoelgroep6SCForm"),
    S("ToDoelgroep7SCForm"),  S("ToHoofdGroepSelForm"), S("TfARDoelgroepForm"),   S("TfHoofdGroepFormSC"),
    S("TfDoelgroep1SCForm"),  S("TfDoelgroep3SCForm"),  S("TfDoelgroep4SCForm"),  S("TfDoelgroep5SCForm"),
    S("TfDoelgroep6SCForm"),  S("TfDoelgroep7SCForm"),  S("TfDoelgroepARSCForm"), S("TfDoelgroepIGSCForm"),
    S("TArtToTGSCForm"),      S("TGrpToTGSCForm"),      S("TGrpToTGSCKForm"),     S("TGrpToTGSCVForm"),
    S("TGrpToTGSCDForm"),     S("TfPersGroepForm"),     S("TfPersGroepLidForm"),  S("TPrsToGrpForm"),
    S("TfDoelgroepIGPSForm"), S("TfAPartAccForm"),      S("ToDoelgroepOspForm"),  S("ToDoelgroepVwoForm"),
    S("ToDoelgroepDkoForm"),  S("ToRekeningForm"),      S("TfRekeningForm"),      S("ToTextInvoiceForm"),
    S("TfTextInvoiceForm"),   S("TfTextInvoiceDetailForm"), S("ToTermPaymentSCForm"), S("TfTermPaymentSCForm"),
    S("ToRubriekSCForm"),     S("TfRubriekSCForm"),     S("ToArtikelSCForm"),     S("TfArtikelForm"),
    S("ToSumYearSCv3Form"),   S("ToSumYearSCv5Form"),   S("ToSumYearSCv6Form"),   S("ToSumMonthSCv3Form"),
    S("ToSumMonthSCv5Form"),  S("ToSumMonthSCv6Form"),  S("ToLineYearSCv3Form"),  S("ToLineYearSCv5Form"),
    S("ToLineYearSCv6Form"),  S("ToLineMonthSCv3Form"), S("ToLineMonthSCv5Form"), S("ToLineMonthSCv6Form"),
    S("ToPomSenderForm"),     S("TfPomSenderForm"),     S("TfPomDeliveryReportForm"),
    S("TfSchuldeiserForm"),   S("ToMandatenForm"),      S("TfMandaatForm"),
};

using RegpricelistTest = TPricelistTest;

// Compares the static table only, without asking the form manager. The trace adds the row's class
// name to a failure, since a shifted row otherwise shows just two unlike strings.
TEST_F(RegpricelistTest, TheTableHoldsEveryScreenInOrderWithItsPathAndTopMenu)
{
    const auto rows = Regpricelist::Registraties();
    // Ends the test on a length difference, because the loop indexes both tables with the same i
    // and would read past the end of cRijen if rows were longer.
    ASSERT_EQ(rows.size(), std::size(cRijen));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cRijen[i].ClassName);
        // EXPECT_STREQ compares characters rather than addresses and keeps a null pointer apart
        // from "". A row without a top menu must therefore hold an empty string, not null.
        EXPECT_STREQ(rows[i].ClassName, cRijen[i].ClassName);
        EXPECT_EQ(Regpricelist::MenuPath(rows[i]), QString::fromUtf8(cRijen[i].MenuPath));
        EXPECT_STREQ(rows[i].TopMenu, cRijen[i].TopMenu);
    }
    // The article overview keeps its trailing blank.
    EXPECT_TRUE(Regpricelist::MenuPath(rows[10]).endsWith(S("Artikelen ")));
}

// Walks cRijen and looks each class up in the form manager, then checks the menu separately. A
// class outside cGebouwd must have no definition; one inside it must carry the module name, path
// and top menu of its row.
TEST_F(RegpricelistTest, TheBuiltScreensAreRegisteredInTheOrderOfTheTable)
{
    QStringList registered;
    for (const TRij& rij : cRijen) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(rij.ClassName));
        if (!cGebouwd.contains(S(rij.ClassName))) {
            EXPECT_EQ(def, nullptr) << rij.ClassName;
            continue;
        }
        // Stops here on a missing class, as the lines below dereference def.
        ASSERT_NE(def, nullptr) << rij.ClassName;
        EXPECT_EQ(def->Module, S("pricelist")) << rij.ClassName;
        EXPECT_EQ(def->MenuPath, QString::fromUtf8(rij.MenuPath)) << rij.ClassName;
        EXPECT_EQ(def->TopMenu, QString::fromUtf8(rij.TopMenu)) << rij.ClassName;
        registered << def->ClassName();
    }
    // The loop only reaches classes that stand in cRijen. A name in cGebouwd without a row there
    // would go unnoticed, but then fewer classes are collected than cGebouwd holds and this count
    // fails.
    EXPECT_EQ(registered.size(), cGebouwd.size());
    // The menu lists the entries in the table's order.
    QStringList menu;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.TopMenu == S("Facturatie"))
            menu << item.FormClassName;
    // Sixteen of the table's rows have a path, and these are the ones listed. The sequence matters
    // as much as the names, because QStringList equality compares position by position.
    EXPECT_EQ(menu, (QStringList{S("TfDossierSCForm"), S("ToHoofdGroepSCForm"), S("ToPersGroepForm"),
                                 S("ToDoelgroep1SCForm"), S("ToDoelgroep3SCForm"), S("ToDoelgroep4SCForm"),
                                 S("ToDoelgroep5SCForm"), S("ToDoelgroep6SCForm"), S("ToDoelgroep7SCForm"),
                                 S("ToRubriekSCForm"), S("ToArtikelSCForm"), S("ToRekeningForm"),
                                 S("ToTextInvoiceForm"), S("TfSchuldeiserForm"), S("ToTermPaymentSCForm"),
                                 S("ToPomSenderForm")}));
    // The base classes are no screens of their own.
    for (const char* base : {"ToDoelgroepForm", "ToDoelgroepSCForm", "TfDoelgroepForm", "TfDoelgroepIGForm"})
        EXPECT_EQ(FormManager().FindFormDef(S(base)), nullptr) << base;
}

// Registers a second time by hand: the counter proves that the call ran, and the menu proves that
// it left no double entry.
TEST_F(RegpricelistTest, TheModuleRegistersOncePerLoad)
{
    // Kept as a starting value and only required to be at least 1, so the check holds however many
    // times registration ran before this test.
    const int count = Regpricelist::InitCount();
    EXPECT_GE(count, 1);
    Regpricelist::Register(FormManager());
    EXPECT_EQ(Regpricelist::InitCount(), count + 1);
    int dossiers = 0;
    // Counts every entry for the one screen instead of stopping at the first; a second
    // registration that appended would give 2.
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        dossiers += item.FormClassName == S("TfDossierSCForm") ? 1 : 0;
    EXPECT_EQ(dossiers, 1);
}

} // namespace
