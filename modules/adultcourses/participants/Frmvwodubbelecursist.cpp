/*
 * Sets up the list of possibly duplicate participants: the constructor hands the base form a table
 * of three searches, then names the screen, links two other forms to it and locks the grid.
 * DescribeFields labels the columns of a result, hides four of them and fixes the order of the
 * rest.
 */
#include "Frmvwodubbelecursist.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

// Each entry gives a choice's caption, object name, provider, report title and report file, in
// that order. The ampersands give the three captions different access keys: Z, R and N.
TVWODubbeleCursistForm::TVWODubbeleCursistForm(QWidget* parent)
    : TDubbelePersoonBasisForm(
          parent, {{"Cursisten &zonder rijksregisternummers", "RBZonderRR", "DSPSelectLeerlingDubbelZRR",
                    "Lijst Cursisten zonder rijksregisternr", "LLDBZRR.arf"},
                   {"Cursisten met zelfde &rijksregisternummers", "RBZelfdeRR", "DSPSelectLeerlingDubbelRR",
                    "Lijst Cursisten zelfde rijksregisternr", "LLDBRR.arf"},
                   {"Cursisten met zelfde &naam, voornaam en geboortedatum", "RBZelfdeNaam",
                    "DSPSelectLeerlingDubbelNaam", "Lijst Cursisten zelfde naam - voornaam - geboortedatum",
                    "LLDBNM.arf"}})
{
    SetCaption(S("VWO Hulpschermen: Dubbele Cursisten"));
    SetTabCaption(S("Dubbele Cursisten"));
    SetGroup(S("Cursisten"));
    // Printing saves pending changes first.
    SetSaveOnPrint(true);
    AddFormLink(S("Cursist Fiche"), S("Cursist Fiche"), S("TVWOFicheCursistForm"), true);
    AddFormLink(S("Bezochte scholen"), S("Bezochte scholen"), S("TVWOCursistInuitForm"));
    Grid()->SetReadOnly(true);
}

TVWODubbeleCursistForm::~TVWODubbeleCursistForm() = default;

void TVWODubbeleCursistForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_ID", "Id"},
                              {"BRONLLNAAM", "Naam"},
                              {"BRONLLVOORNAAM", "Voornaam"},
                              {"BRONLLGESLACHT", "Geslacht"},
                              {"BRONLLRIJKSREGISTERNR", "Rijksregisternummer"},
                              {"BRONLLNAAMSORT", "Sorteernaam"},
                              {"BRONLLVOORNAAMSORT", "Sorteervoornaam"},
                              {"BRONLLVERANDERDDOOR", "Veranderd door"},
                              {"BRONLLVERANDERDOP", "Veranderd op"},
                              {"BRONLLGEBOORTEDATUM", "Geboortedatum"}});
    // Shorter texts for the grid alone; the full labels set above stay on the fields.
    dataSet.SetGridCaptions({{"BRONLLGESLACHT", "Gslt."}, {"BRONLLRIJKSREGISTERNR", "Rijksregisternr."}});
    dataSet.HideFields({"BRONLLNAAMSORT", "BRONLLVOORNAAMSORT", "BRONLLVERANDERDDOOR", "BRONLLVERANDERDOP"});
    // Names the six fields that remain of the ten labelled ones after the four above are hidden,
    // so a field added here must not be in the hidden list.
    Grid()->SetColumnOrder({S("LL_ID"), S("BRONLLNAAM"), S("BRONLLVOORNAAM"), S("BRONLLGESLACHT"),
                            S("BRONLLGEBOORTEDATUM"), S("BRONLLRIJKSREGISTERNR")});
}
