/*
 * Turns one table of form rows into registrations with the form manager. Each row gives a form
 * class by name and the place of its menu entry; a second list, inside ModuleClass, holds the
 * classes themselves. Register, the entry point of the package, walks the table in order, looks up
 * the class by name, builds the menu texts and hands all of it to the manager. A form is therefore
 * registered only when it stands in both lists: a row alone yields no class, and a class alone is
 * never reached.
 */
#include "Regbilling.h"

#include "bankfiles/Frmdomicilsepa.h"
#include "bankfiles/Frmbetopdracht.h"
#include "bankfiles/Frmimpdom80.h"
#include "books/Frmfdetailboek.h"
#include "books/Frmodbk.h"
#include "books/Frmodetailboek.h"
#include "books/Frmvergrenddetailboek.h"
#include "payments/Frmdomicilp.h"
#include "criteria/Frmfcriteriadetail.h"
#include "criteria/Frmocriteria.h"
#include "documents/Frmfdetaillijnen.h"
#include "documents/Frmfdocument.h"
#include "documents/Frmodocumenten.h"
#include "documents/Frmfvastgrecht.h"
#include "documents/Frmtempdetail.h"
#include "printing/Frmoprintdbk.h"
#include "printing/Frmprintdoccsc.h"
#include "printing/Frmmaildoccsc.h"
#include "invoicing/Frmoverzamelscdbk.h"
#include "invoicing/Frmverzamelsc.h"
#include "groupwise/Frmdelcommc.h"
#include "groupwise/Frmodelcommcdbk.h"
#include "groupwise/Frmafsluitdetsc.h"
#include "groupwise/Frmgroep.h"
#include "groupwise/Frmogroepdbk.h"
#include "printing/Frmprintlev.h"
#include "printing/Frmmaillev.h"
#include "totals/Frmarttotaalklas.h"
#include "totals/Frmarttotaalrek.h"
#include "totals/Frmoarttotaaldbk.h"
#include "reminders/Frmoopenfactdbk.h"
#include "reminders/Frmopenfact.h"
#include "reminders/Frmzoekfactuur.h"
#include "deliveries/Frmidenlevsc.h"
#include "deliveries/Frmoidenlevdbk.h"
#include "deliveries/Frmoidenlevsc.h"
#include "deliveries/Frmbleveringensc.h"
#include "deliveries/Frmimplevadm.h"
#include "deliveries/Frmimplevcsv.h"
#include "deliveries/Frmlevcard.h"
#include "activities/Frmfactiviteit.h"
#include "activities/Frmactiviteiten.h"
#include "activities/Frmactiviteitenaanwezig.h"
#include "payments/Frmfin.h"
#include "payments/Frmopvraging.h"
#include "attest/Frmopvang.h"
#include "statements/Frmcoda.h"
#include "statements/Frmodetailboekselfinan.h"
#include "statements/Frmcodata.h"
#include "accounting/Frmexpfac.h"
#include "accounting/Frmexpqumoacc.h"
#include "accounting/Frmfcipalmessages.h"
#include "accounting/Frmexpopenstaande.h"
#include "accounting/Frmbkh.h"
#include "accounting/Frmsaldo.h"
#include "accounting/Frmexpfacschaubroeck.h"
#include "accounting/Frmexpfaccipal.h"
#include "accounting/Frmexpfaccevi.h"
#include "accounting/Frmexpfacexact.h"
#include "accounting/Frmexpproacc.h"
#include "accounting/Frmexpfacproacc.h"
#include "accounting/Frmexpremmicom.h"
#include "payments/Frmimpbet.h"
#include "payments/Frmspreiding.h"
#include "payments/Frmbetaalplan.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <array>

namespace Regbilling {

namespace {

// A row holds a number, a class name, a menu path and an optional last caption. The bar separates
// the levels of a path, while a slash, as in "Facturen/creditnota's", is part of a caption. An
// empty path marks a form without a menu entry: rows 55, 73 to 151 and 154. Only rows 2 and 3 use
// the last column, since they share the constant VergrendelingPad and differ in what follows it.
// The size is written out: a 155th row does not compile until 154 is raised, while a removed row
// leaves an element without values at the end unless the size is lowered too.
constexpr std::array<TRegistratie, 154> cRegistraties{{
    {1, "ToDetailboekSCForm", "Organisatie|Detailboeken", ""},
    {2, "TVergrendDetailboekTSCForm", VergrendelingPad, "Tijdelijke vergrendeling detailboeken"},
    {3, "TVergrendDetailboekSCForm", VergrendelingPad, "Definitieve vergrendeling detailboeken"},
    {4, "ToDBkV3SCForm", "Leveringen|Per levering", ""},
    {5, "ToIdenLevDbkSCForm", "Leveringen|Per identificatie", ""},
    {6, "TGroepCreSCLevForm", "Leveringen|Groepsgewijs|Aanmaak documenten", ""},
    {7, "TGroepDelSCLevForm", "Leveringen|Groepsgewijs|Verwijdering detaillijnen", ""},
    {8, "TGroepModSCLevForm", "Leveringen|Groepsgewijs|Wijziging detaillijnen", ""},
    {9, "TDelCommCSCLevForm", "Leveringen|Groepsgewijs|Verwijdering documenten", ""},
    {10, "TBLeveringenSCForm", "Leveringen|Groepsgewijs|Horizontale ingave en wijziging", ""},
    {11, "TLevCardForm", "Leveringen|Groepsgewijs|Aanmaak via kaartlezer", ""},
    {12, "ToDBkV5SCForm", "Facturen/creditnota's|Per factuur", ""},
    {13, "ToDBkV6SCForm", "Facturen/creditnota's|Per creditnota", ""},
    {14, "TVerzamelSCForm", "Facturen/creditnota's|Voorbereiding facturen vanuit leveringen", ""},
    {15, "TGroepCreSCFacForm", "Facturen/creditnota's|Groepsgewijs|Aanmaak documenten", ""},
    {16, "TGroepDelSCFacForm", "Facturen/creditnota's|Groepsgewijs|Verwijdering detaillijnen", ""},
    {17, "TGroepModSCFacForm", "Facturen/creditnota's|Groepsgewijs|Wijziging detaillijnen", ""},
    {18, "TDelCommCSCFacForm", "Facturen/creditnota's|Groepsgewijs|Verwijdering documenten", ""},
    {19, "ToDBk9Form", "Betalingen|Per betaling", ""},
    {20, "TDomicilSepaForm", "Betalingen|Europese domiciliëringsopdrachten", ""},
    {21, "TBetOpdrachtForm", "Betalingen|Betalingsopdrachten", ""},
    {22, "TCodaForm", "Betalingen|Binnenkomende betalingen (Coda 128)", ""},
    {23, "ToDetailboekSelFacBpForm", "Betalingen|Spreiding betalingen", ""},
    {24, "ToLeerlingForm", "Opvraging|Facturen en betalingen per leerling", ""},
    {25, "ToPersoneelForm", "Opvraging|Facturen en betalingen per personeelslid", ""},
    {26, "ToLeerlingActForm", "Basisgegevens|Activiteiten|Leerlingen", ""},
    {27, "ToPersoneelActForm", "Basisgegevens|Activiteiten|Personeel", ""},
    {28, "TPrintDocCSCForm", "Afdruk|Facturen", ""},
    {29, "TMailDocCSCForm", "Afdruk|Mailen facturen", ""},
    {30, "TMailLevForm", "Afdruk|Mailen leveringen", ""},
    {31, "TPrintDocCSCDetForm", "Afdruk|Facturen in lijstvorm", ""},
    {32, "TPrintLevForm", "Afdruk|Leveringen per rekeningperiode", ""},
    {33, "TArtTotaalRekAdmLevForm", "Afdruk|Artikeltotalen per rekening op basis van leveringen", ""},
    {34, "TArtTotaalRekAdmLevRubForm", "Afdruk|Rubriektotalen per rekening op basis van leveringen", ""},
    {35, "TArtTotaalRekAdmFacForm", "Afdruk|Artikeltotalen per rekening op basis van facturen", ""},
    {36, "TArtTotaalRekAdmFacRubForm", "Afdruk|Rubriektotalen per rekening op basis van facturen", ""},
    {37, "TArtTotaalKlasAdmLevForm", "Afdruk|Artikeltotalen per klas op basis van leveringen", ""},
    {38, "TArtTotaalKlasAdmFacForm", "Afdruk|Artikeltotalen per klas op basis van facturen", ""},
    {39, "TArtTotaalKlasAdmFacOpenForm", "Afdruk|Openstaande per klas", ""},
    {40, "TOpenFactForm", "Afdruk|Aanmaningen", ""},
    {41, "TBkhForm", "Afdruk|Boekhoudkundige totalen", ""},
    {42, "TSaldoForm", "Afdruk|Openstaande per detailboek", ""},
    {43, "TActiviteitenForm", "Afdruk|Activiteiten|Aantallen per activiteit", ""},
    {44, "TActiviteitenAanwezigForm", "Afdruk|Activiteiten|Registraties versus planning", ""},
    {45, "ToCriteriaForm", "Extra|Criteria groepsgewijze verwerking", ""},
    {46, "ToTempDetailSCForm", "Extra|Herstel tijdelijke tabel detailboeken", ""},
    {47, "TExpLLQumoAccForm", "Extra|Export Tallix|Leerlingen", ""},
    {48, "TExpLLProAccForm", "Extra|Export andere|Export ProAcc|Leerlingen", ""},
    {49, "TExpCursistProAccForm", "Extra|Export andere|Export ProAcc|Vwo-cursisten", ""},
    {50, "TExpLLProAccVeniceForm", "Extra|Export andere|Export Venice|Leerlingen", ""},
    {51, "TExpLLRemmicomForm", "Extra|Export andere|Export Remmicom|Leerlingen", ""},
    {52, "TExpPSRemmicomForm", "Extra|Export andere|Export Remmicom|Personeel", ""},
    {53, "TExpPSQumoAccForm", "Extra|Export Tallix|Personeel", ""},
    {54, "TExpOpenstaandeForm", "Extra|Export Tallix|Openstaande", ""},
    {55, "ToDetailboekSelExpOpenstaandeForm", "", ""},
    {56, "TExpPSProAccForm", "Extra|Export andere|Export ProAcc|Personeel", ""},
    {57, "TExpPSProAccVeniceForm", "Extra|Export andere|Export Venice|Personeel", ""},
    {58, "TExpFacQumoAccForm", "Extra|Export Tallix|Facturen boekhoudkundig", ""},
    {59, "TExpFacProAccForm", "Extra|Export andere|Export ProAcc|Facturen boekhoudkundig", ""},
    {60, "TExpFacProAccVeniceForm", "Extra|Export andere|Export Venice|Facturen boekhoudkundig", ""},
    {61, "TExpFacProAccCommForm", "Extra|Export andere|Export ProAcc|Facturen gedetailleerd", ""},
    {62, "TExpFacRemmicomForm", "Extra|Export andere|Export Remmicom|Facturen gedetailleerd", ""},
    {63, "TExpFacSchaubroeckForm", "Extra|Export andere|Export Alfa Schaubroeck facturen gedetailleerd", ""},
    {64, "TExpFacCIPALForm", "Extra|Export andere|Export CIPAL/Mercurius facturen gedetailleerd", ""},
    {65, "TExpFacCeviForm", "Extra|Export andere|Export Cevi facturen gedetailleerd", ""},
    {66, "TExpFacExactForm", "Extra|Export andere|Export Exact Online", ""},
    {67, "TImpLevCSVForm", "Extra|Import leveringen uit CSV bestand", ""},
    {68, "TImpLevAdmIsosForm", "Extra|Import andere|Isos", ""},
    {69, "TImpBetRemmicomForm", "Extra|Import andere|Remmicom|Betalingen", ""},
    {70, "TfCipalMessagesForm", "Extra|Meldingen export en import Cipal", ""},
    {71, "TOpvangForm", "Afdruk|Fiscaal attest opvang", ""},
    {72, "TAfsluitDetSC3Form", "Extra|Leegmaken detailboeken|Leveringen", ""},
    {73, "ToPrintCommCSCDbkForm", "", ""},
    {74, "ToPrintCommCSCDetDbkform", "", ""},
    {75, "ToPrintLevform", "", ""},
    {76, "ToDPerV3SCForm", "", ""},
    {77, "ToDPerV5SCForm", "", ""},
    {78, "ToDPerV6SCForm", "", ""},
    {79, "ToDDocSCv3Form", "", ""},
    {80, "ToDDocSCv5Form", "", ""},
    {81, "ToDDocSCv6Form", "", ""},
    {82, "ToDBkV3SCimportForm", "", ""},
    {83, "TfDetailboekSCForm", "", ""},
    {84, "TfDDocSCvForm", "", ""},
    {85, "TfDDocSCv3Form", "", ""},
    {86, "TfDDocSCv5Form", "", ""},
    {87, "TfDDocSCv6Form", "", ""},
    {88, "TfDDetSCv3Form", "", ""},
    {89, "TfDDetSCv5Form", "", ""},
    {90, "TfDDetSCv6Form", "", ""},
    {91, "ToGroepCreScLevDbkForm", "", ""},
    {92, "ToGroepCreScFacDbkForm", "", ""},
    {93, "ToGroepDelScLevDbkForm", "", ""},
    {94, "ToGroepDelSCFacDbkForm", "", ""},
    {95, "ToGroepModScLevDbkForm", "", ""},
    {96, "ToGroepModScFacDbkForm", "", ""},
    {97, "ToDelCommCSCLevDbkForm", "", ""},
    {98, "ToDelCommCSCFacDbkForm", "", ""},
    {99, "ToVerzamelSCDbkform", "", ""},
    {100, "ToDomicilDbkSCForm", "", ""},
    {101, "ToDomicilDbkSepaForm", "", ""},
    {102, "ToDetailboekSelFinanForm", "", ""},
    {103, "ToDetailboekSelCardForm", "", ""},
    {104, "ToDetailboekSelIsosForm", "", ""},
    {105, "ToIdenLevSCForm", "", ""},
    {106, "ToDPer9Form", "", ""},
    {107, "ToDFinForm", "", ""},
    {108, "TfDFinForm", "", ""},
    {109, "TfDFinDetForm", "", ""},
    {110, "TCodaTaDForm", "", ""},
    {111, "TCodaTaHForm", "", ""},
    {112, "TCodaTaVForm", "", ""},
    {113, "ToInstellingLLForm", "", ""},
    {114, "ToLLSjrForm", "", ""},
    {115, "ToLLSjrDocForm", "", ""},
    {116, "ToLLSjrFacForm", "", ""},
    {117, "ToLLFacOpenForm", "", ""},
    {118, "ToLLSjrPSForm", "", ""},
    {119, "ToLLSjrDocPSForm", "", ""},
    {120, "ToLLSjrFacPSForm", "", ""},
    {121, "ToLLFacOpenPSForm", "", ""},
    {122, "ToArtTotaalRekAdmLevDbkform", "", ""},
    {123, "ToArtTotaalRekAdmFacDbkForm", "", ""},
    {124, "ToArtTotaalRekAdmLevRubDbkform", "", ""},
    {125, "ToArtTotaalRekAdmFacRubDbkForm", "", ""},
    {126, "ToArtTotaalKlasAdmLevDbkForm", "", ""},
    {127, "ToArtTotaalKlasAdmFacDbkForm", "", ""},
    {128, "ToArtTotaalKlasAdmFacOpenDbkForm", "", ""},
    {129, "ToDetailboekSelFacExpForm", "", ""},
    {130, "ToOpenFactDbkForm", "", ""},
    {131, "TfTempDetailSCForm", "", ""},
    {132, "TIdenLevSCForm", "", ""},
    {133, "TfCriteriaForm", "", ""},
    {134, "TfCriteriaDetailForm", "", ""},
    {135, "ToLLDBForm", "", ""},
    {136, "TfDeelbetalingForm", "", ""},
    {137, "TfBetaalplanForm", "", ""},
    {138, "TfBetaalplanDetailForm", "", ""},
    {139, "TfBetaalplanCreForm", "", ""},
    {140, "ToDetailboekSelLevBLeveringenForm", "", ""},
    {141, "TfKortingForm", "", ""},
    {142, "TfVastgRechtForm", "", ""},
    {143, "TfActiviteitForm", "", ""},
    {144, "TfActiviteitPSForm", "", ""},
    {145, "ToInstellingPSForm", "", ""},
    {146, "ToDetailboekSelFacBpForm", "", ""},
    {147, "ToDetailboekSelBetOpdrachtForm", "", ""},
    {148, "ToPaymDetailForm", "", ""},
    {149, "TZoekFactuurForm", "", ""},
    {150, "TZoekLeerlingForm", "", ""},
    {151, "TZoekPersoneelslidForm", "", ""},
    // Offered where their captions place them.
    {152, "TImpDom80Form", "Extra|Import migratiebestand Dom'80", ""},
    {153, "ToDetailboekSelDomPForm", "Basisgegevens|Domiciliëringsnummers personeel", ""},
    {154, "ToDomicilPForm", "", ""},
}};

} // namespace

// The table lies in the unnamed namespace, so code elsewhere reaches it through this function. The
// caller gets a read-only view of all the rows in table order, including those without a menu
// entry and those for which ModuleClass finds no class.
std::span<const TRegistratie> Registraties()
{
    // The array converts to a span, which holds a pointer and a length and copies no rows. That is
    // sound because the table has static storage: the view does not outlive it.
    return cRegistraties;
}

// Builds the full menu path of a row from its two text columns. Row 1 gives
// "Organisatie|Detailboeken" as it stands, row 2 gives VergrendelingPad, a bar and "Tijdelijke
// vergrendeling detailboeken", and row 55 gives an empty string. Both columns must point to text,
// if only to "", because the function reads them without a null test.
QString MenuPath(const TRegistratie& row)
{
    // The captions hold letters outside ASCII, such as the ë in "Domiciliëringsnummers personeel".
    // In UTF-8 that letter takes two bytes, and reading the text as Latin-1 would show two wrong
    // characters in its place.
    QString path = QString::fromUtf8(row.MenuPath);
    // Looks at the first character only: a terminating zero there means an empty text. Without
    // this test nearly every path would end in a loose bar, and a row with no path at all would
    // get "|" instead of an empty string. A row that fills the last column needs a path as well,
    // or its result would start with a bar.
    if (*row.MenuSub)
        path += QLatin1Char('|') + QString::fromUtf8(row.MenuSub);
    return path;
}

// Gives the top menu for a row, or an empty string when the row has no menu path. It tests the
// same column MenuPath starts from, so for the rows of this table the two results are both filled
// or both empty.
QString RowTopMenu(const TRegistratie& row)
{
    // The test reads the first character, not the pointer: "" counts as no path, and a null
    // pointer is not allowed here. Row 19 has "Betalingen|Per betaling" and gets TopMenu; row 154
    // has "" and gets the empty string. TopMenu is the same for every row with a path.
    return *row.MenuPath ? QString::fromLatin1(TopMenu) : QString();
}

// Finds the form class for a class name by going through a fixed list from front to back. The name
// has to match as a whole but not in its capitals: "tbkhform" finds TBkhForm, while "Bkh" finds
// nothing. An unknown or empty name is no error here; it gives a default TQumoFormClass, which the
// caller has to test with IsValid before using it.
TQumoFormClass ModuleClass(const QString& className)
{
    // Being static, the list is built once, at the first call, and then serves every later lookup,
    // which matters because Register makes one call per table row. Each entry names its type in
    // code, so a mistyped class stops the build, whereas a mistyped name in the table only shows
    // up as a failed lookup. The order here differs from the table's and has no effect on the
    // order of registration. A new form needs a line here as well as a row above.
    static const TQumoFormClass classes[] = {
        FormClass<ToDetailboekSCForm>(),
        FormClass<TVergrendDetailboekTSCForm>(),
        FormClass<TVergrendDetailboekSCForm>(),
        FormClass<ToDBkV3SCForm>(),
        FormClass<ToDBkV5SCForm>(),
        FormClass<ToDBkV6SCForm>(),
        FormClass<ToDBk9Form>(),
        FormClass<ToDBkV3SCimportForm>(),
        FormClass<TfDetailboekSCForm>(),
        FormClass<ToDPerV3SCForm>(),
        FormClass<ToDPerV5SCForm>(),
        FormClass<ToDPerV6SCForm>(),
        FormClass<ToDDocSCv3Form>(),
        FormClass<ToDDocSCv5Form>(),
        FormClass<ToDDocSCv6Form>(),
        FormClass<TfDDocSCvForm>(),
        FormClass<TfDDocSCv3Form>(),
        FormClass<TfDDocSCv5Form>(),
        FormClass<TfDDocSCv6Form>(),
        FormClass<TfDDetSCv3Form>(),
        FormClass<TfDDetSCv5Form>(),
        FormClass<TfDDetSCv6Form>(),
        FormClass<ToTempDetailSCForm>(),
        FormClass<TfTempDetailSCForm>(),
        FormClass<TfVastgRechtForm>(),
        FormClass<ToCriteriaForm>(),
        FormClass<TfCriteriaForm>(),
        FormClass<TfCriteriaDetailForm>(),
        FormClass<TPrintDocCSCForm>(),
        FormClass<TPrintDocCSCDetForm>(),
        FormClass<ToPrintCommCSCDbkForm>(),
        FormClass<ToPrintCommCSCDetDbkform>(),
        FormClass<ToPrintLevform>(),
        FormClass<TMailDocCSCForm>(),
        FormClass<TVerzamelSCForm>(),
        FormClass<ToVerzamelSCDbkform>(),
        FormClass<TDelCommCSCLevForm>(),
        FormClass<TDelCommCSCFacForm>(),
        FormClass<ToDelCommCSCLevDbkForm>(),
        FormClass<ToDelCommCSCFacDbkForm>(),
        FormClass<TImpDom80Form>(),
        FormClass<ToDetailboekSelDomPForm>(),
        FormClass<ToDomicilPForm>(),
        FormClass<TAfsluitDetSC3Form>(),
        FormClass<TGroepCreSCLevForm>(),
        FormClass<TGroepCreSCFacForm>(),
        FormClass<TGroepDelSCLevForm>(),
        FormClass<TGroepDelSCFacForm>(),
        FormClass<TGroepModSCLevForm>(),
        FormClass<TGroepModSCFacForm>(),
        FormClass<ToGroepCreScLevDbkForm>(),
        FormClass<ToGroepCreScFacDbkForm>(),
        FormClass<ToGroepDelScLevDbkForm>(),
        FormClass<ToGroepDelSCFacDbkForm>(),
        FormClass<ToGroepModScLevDbkForm>(),
        FormClass<ToGroepModScFacDbkForm>(),
        FormClass<TPrintLevForm>(),
        FormClass<TMailLevForm>(),
        FormClass<TArtTotaalRekAdmLevForm>(),
        FormClass<TArtTotaalRekAdmLevRubForm>(),
        FormClass<TArtTotaalRekAdmFacForm>(),
        FormClass<TArtTotaalRekAdmFacRubForm>(),
        FormClass<TArtTotaalKlasAdmLevForm>(),
        FormClass<TArtTotaalKlasAdmFacForm>(),
        FormClass<TArtTotaalKlasAdmFacOpenForm>(),
        FormClass<ToArtTotaalRekAdmLevDbkform>(),
        FormClass<ToArtTotaalRekAdmLevRubDbkform>(),
        FormClass<ToArtTotaalRekAdmFacDbkForm>(),
        FormClass<ToArtTotaalRekAdmFacRubDbkForm>(),
        FormClass<ToArtTotaalKlasAdmLevDbkForm>(),
        FormClass<ToArtTotaalKlasAdmFacDbkForm>(),
        FormClass<ToArtTotaalKlasAdmFacOpenDbkForm>(),
        FormClass<TOpenFactForm>(),
        FormClass<ToOpenFactDbkForm>(),
        FormClass<TZoekFactuurForm>(),
        FormClass<ToIdenLevDbkSCForm>(),
        FormClass<ToIdenLevSCForm>(),
        FormClass<TIdenLevSCForm>(),
        FormClass<ToDPer9Form>(),
        FormClass<ToDFinForm>(),
        FormClass<TfDFinForm>(),
        FormClass<TfDFinDetForm>(),
        FormClass<ToPaymDetailForm>(),
        FormClass<TOpvangForm>(),
        FormClass<TBLeveringenSCForm>(),
        FormClass<ToDetailboekSelLevBLeveringenForm>(),
        FormClass<TImpLevAdmIsosForm>(),
        FormClass<ToDetailboekSelIsosForm>(),
        FormClass<TImpLevCSVForm>(),
        FormClass<ToInstellingLLForm>(),
        FormClass<ToInstellingPSForm>(),
        FormClass<ToLeerlingForm>(),
        FormClass<ToPersoneelForm>(),
        FormClass<ToLLSjrForm>(),
        FormClass<ToLLSjrPSForm>(),
        FormClass<ToLLSjrDocForm>(),
        FormClass<ToLLSjrDocPSForm>(),
        FormClass<ToLLSjrFacForm>(),
        FormClass<ToLLSjrFacPSForm>(),
        FormClass<ToLLFacOpenForm>(),
        FormClass<ToLLFacOpenPSForm>(),
        FormClass<TCodaForm>(),
        FormClass<ToDetailboekSelFinanForm>(),
        FormClass<TCodaTaDForm>(),
        FormClass<TCodaTaHForm>(),
        FormClass<TCodaTaVForm>(),
        FormClass<ToDetailboekSelFacExpForm>(),
        FormClass<TExpLLQumoAccForm>(),
        FormClass<TExpPSQumoAccForm>(),
        FormClass<TExpFacQumoAccForm>(),
        FormClass<TfCipalMessagesForm>(),
        FormClass<TExpOpenstaandeForm>(),
        FormClass<ToDetailboekSelExpOpenstaandeForm>(),
        FormClass<TBkhForm>(),
        FormClass<TSaldoForm>(),
        FormClass<TExpFacSchaubroeckForm>(),
        FormClass<TExpFacCIPALForm>(),
        FormClass<TExpFacCeviForm>(),
        FormClass<TExpFacExactForm>(),
        FormClass<ToDetailboekSelFacBpForm>(),
        FormClass<ToLLDBForm>(),
        FormClass<TfDeelbetalingForm>(),
        FormClass<TDomicilSepaForm>(),
        FormClass<ToDomicilDbkSCForm>(),
        FormClass<ToDomicilDbkSepaForm>(),
        FormClass<TLevCardForm>(),
        FormClass<ToDetailboekSelCardForm>(),
        FormClass<ToLeerlingActForm>(),
        FormClass<ToPersoneelActForm>(),
        FormClass<TfActiviteitForm>(),
        FormClass<TfActiviteitPSForm>(),
        FormClass<TActiviteitenForm>(),
        FormClass<TActiviteitenAanwezigForm>(),
        FormClass<TfBetaalplanForm>(),
        FormClass<TfBetaalplanDetailForm>(),
        FormClass<TfBetaalplanCreForm>(),
        FormClass<TfKortingForm>(),
        FormClass<TBetOpdrachtForm>(),
        FormClass<ToDetailboekSelBetOpdrachtForm>(),
        FormClass<TExpLLProAccForm>(),
        FormClass<TExpLLProAccVeniceForm>(),
        FormClass<TExpPSProAccForm>(),
        FormClass<TExpPSProAccVeniceForm>(),
        FormClass<TExpCursistProAccForm>(),
        FormClass<TExpFacProAccForm>(),
        FormClass<TExpFacProAccVeniceForm>(),
        FormClass<TExpFacProAccCommForm>(),
        FormClass<TExpLLRemmicomForm>(),
        FormClass<TExpPSRemmicomForm>(),
        FormClass<TExpFacRemmicomForm>(),
        FormClass<TImpBetRemmicomForm>(),
    };
    // The first match wins, so two names that differ only in their capitals would both lead to the
    // earlier entry. Ignoring capitals suits names written as unevenly as "ToGroepDelScLevDbkForm"
    // and "ToGroepDelSCFacDbkForm". One differing letter is still enough to keep classes apart, as
    // with ToDFinForm and TfDFinForm.
    for (const TQumoFormClass& formClass : classes)
        if (formClass.ClassName.compare(className, Qt::CaseInsensitive) == 0)
            return formClass;
    // Reached when the whole list has been compared without a match. The names in rows 150 and
    // 151, TZoekLeerlingForm and TZoekPersoneelslidForm, end up here.
    return TQumoFormClass{};
}

// The function handed to QUMO_MODULE_ENTRY, through which the package makes itself known. It sets
// the caption of the module first and then offers the forms one by one. Nothing is returned or
// reported: a row that yields no class is passed over in silence, so after adding a form it is
// worth checking that it really appears.
void Register(TFormManager& manager)
{
    // Made once and used for the caption and for every form, so that all of them are filed under
    // exactly the same module name.
    const QString module = QString::fromLatin1(ModuleName);
    // The caption is read as UTF-8, like the menu texts, since it may hold accented letters; the
    // module name is read as Latin-1, like the class names.
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    // The forms reach the manager in table order, so moving a row changes the order of the calls.
    // The loop goes by position and does not look at the number in the first column.
    for (const TRegistratie& row : cRegistraties) {
        // The table knows its classes only as text, and this lookup turns the text into something
        // the manager can register. The class names are plain ASCII, for which Latin-1 and UTF-8
        // give the same result.
        const TQumoFormClass formClass = ModuleClass(QString::fromLatin1(row.ClassName));
        // Keeps the empty result of a failed lookup away from the manager. The test concerns the
        // class alone, not the menu: a row without a path, such as row 76, is still registered,
        // with an empty path and an empty top menu.
        if (formClass.IsValid())
            manager.RegisterModuleForm(formClass, module, MenuPath(row), RowTopMenu(row));
    }
}

} // namespace Regbilling
