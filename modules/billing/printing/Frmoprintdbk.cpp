/*
 * Limits the list of detail books behind the print and mail screens to one kind of sales book:
 * types 5 and 6 for the document prints, type 3 for the deliveries. The two document lists share
 * one constructor and pass it their own caption and group. The delivery list repeats the same
 * steps with its own filter, then adds a named filter and two column labels.
 */
#include "printing/Frmoprintdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// The books of the selection with the texts of their documents.
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";
constexpr auto cFactuurFilter = "(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";
constexpr auto cLeveringFilter = "(DB_SalesPurch = 'C') and (TypeDetailboek = '3')";

} // namespace

ToPrintCommCSCDbkForm::ToPrintCommCSCDbkForm(QWidget* parent)
    : ToPrintCommCSCDbkForm(parent, S("Fact : Afdruk-Facturen : overzicht detailboeken"), S("Afdruk facturen"))
{
}

ToPrintCommCSCDbkForm::ToPrintCommCSCDbkForm(QWidget* parent, const QString& caption, const QString& group)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(caption, group);
    KiesProvider(S(cBoekenProvider));
    FilterBoeken(S(cFactuurFilter));
}

ToPrintCommCSCDetDbkform::ToPrintCommCSCDetDbkform(QWidget* parent)
    : ToPrintCommCSCDbkForm(parent, S("Fact : Afdruk-Facturen in lijstvorm : overzicht detailboeken"),
                            S("Afdruk facturen in lijstvorm"))
{
}

ToPrintLevform::ToPrintLevform(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Afdruk-Leveringen in lijstvorm : overzicht detailboeken"),
           S("Afdruk leveringen in lijstvorm"));
    KiesProvider(S(cBoekenProvider));
    FilterBoeken(S(cLeveringFilter));
    // Kept apart from the fixed type filter, so a screen that mails can ask for it by name.
    CDSDetailboeken->AddNamedFilter(S("MailenToegestaan"), S("DB_ELECTRONICINVOICE = '+'"), false);
    NaOpenen([](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_TEXTINVOICE_FK", "Id Tekst voet"}, {"DB_TEXTINVOICE2_FK", "Id Tekst hoofding"}});
    });
}
