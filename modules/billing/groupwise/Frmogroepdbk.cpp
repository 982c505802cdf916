/*
 * Builds six detail-book lists for group-wise work, delivery and invoice books for each of
 * creation, deletion and change. Each constructor passes sales side and book types to the base,
 * sets the titles and then either filters the books or picks another provider.
 */
#include "groupwise/Frmogroepdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// Shared by the three delivery screens, so an edit here reaches creation, deletion and change
// alike.
constexpr auto cLeveringen = "(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')";
// The books with their payment term.
constexpr auto cBoekenMetTermijn = "DSPDetailboekenAfdruk";
// Used by the deletion and change screens; the creation screen for invoices sets no filter.
constexpr auto cFacturen = "(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";

} // namespace

ToGroepCreScLevDbkForm::ToGroepCreScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Groepsgewijs-Aanmaak documenten : overzicht detailboeken"),
           S("Groepsgewijze aanmaak leveringen"));
    FilterBoeken(S(cLeveringen));
}

ToGroepCreScFacDbkForm::ToGroepCreScFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(S("Fact : Facturen/creditnota's-Groepsgewijs-Aanmaak documenten : overzicht detailboeken"),
           S("Groepsgewijze aanmaak facturen"));
    // The due-date columns labelled below come with this provider. The book types come from the 5,
    // 6 and 6 given to the base, as no FilterBoeken follows.
    KiesProvider(S(cBoekenMetTermijn));
    // Works on the opened data set, so the term columns get Dutch headings instead of their field
    // names.
    NaOpenen([](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TO_DUEDATEDAYS", "Dagen"}, {"TO_DUEDATEMONTHS", "Maanden"}, {"TYPETERM", "Berekening"}});
    });
}

ToGroepDelScLevDbkForm::ToGroepDelScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Groepsgewijs-Verwijdering detaillijnen : overzicht detailboeken"),
           S("Groepsgewijze verwijdering detaillijnen leveringen"));
    FilterBoeken(S(cLeveringen));
}

ToGroepDelSCFacDbkForm::ToGroepDelSCFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering detaillijnen : overzicht detailboeken"),
           S("Groepsgewijze verwijdering detaillijnen facturen"));
    FilterBoeken(S(cFacturen));
}

ToGroepModScLevDbkForm::ToGroepModScLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Groepsgewijs-Wijziging detaillijnen : overzicht detailboeken"),
           S("Groepsgewijze wijziging detaillijnen leveringen"));
    FilterBoeken(S(cLeveringen));
}

ToGroepModScFacDbkForm::ToGroepModScFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(S("Fact : Facturen/creditnota's-Groepsgewijs-Wijziging detaillijnen : overzicht detailboeken"),
           S("Groepsgewijze wijziging detaillijnen facturen"));
    FilterBoeken(S(cFacturen));
}
