/*
 * Sets up a shared base form almost entirely through data: the constructor hands it three choices,
 * each with a caption, object name, provider and default report, and then registers the forms that
 * can be reached from a pupil. DescribeFields uses a single set of captions for whichever of the
 * three lists it is given, so the lists share their column names.
 */
#include "Frmdubbeleleerling.h"

#include "db/Db.h"
#include "rtl/Literal.h"

TDubbeleLeerlingForm::TDubbeleLeerlingForm(QWidget* parent)
    : TDubbelePersoonBasisForm(
          parent, {{"Leerlingen &zonder rijksregisternummers", "RBZonderRR", "DSPSelectLeerlingDubbelZRR",
                    "Lijst leerlingen zonder rijksregisternr", "LLDBZRR.arf"},
                   {"Leerlingen met zelfde &rijksregisternummers", "RBZelfdeRR", "DSPSelectLeerlingDubbelRR",
                    "Lijst leerlingen zelfde rijksregisternr", "LLDBRR.arf"},
                   {"Leerlingen met zelfde &naam, voornaam en geboortedatum", "RBZelfdeNaam",
                    "DSPSelectLeerlingDubbelNaam", "Lijst leerlingen zelfde naam - voornaam - geboortedatum",
                    "LLDBNM.arf"}})
{
    SetCaption(S("LL Hulpschermen Dubbele leerlingen"));
    SetTabCaption(S("Dubbele Leerlingen"));
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Gezin"), S("Gezin"), S("TLeerlingGezinForm"));
    AddFormLink(S("Adres"), S("Adres"), S("TLeerlingAdresForm"));
    AddFormLink(S("In-uitschrijvingen"), S("In-uitschrijvingen"), S("TInUitschrijvingForm"));
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));
    // Runs after the AddFormLink calls because FindFormLink searches by name and its result is
    // used without a null check; a name changed above must change here too. "Leerling Fiche" is
    // left out, so that link keeps its own setting.
    for (const char* link : {"Gezin", "Adres", "In-uitschrijvingen", "Loopbaan"})
        FindFormLink(S(link))->ReadOnly = true;
}

TDubbeleLeerlingForm::~TDubbeleLeerlingForm() = default;

void TDubbeleLeerlingForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"BRONLLNAAM", "Naam"},
                              {"BRONLLVOORNAAM", "Voornaam"},
                              {"BRONLLGESLACHT", "Geslacht"},
                              {"BRONLLGEBOORTEDATUM", "Geboortedatum"},
                              {"BRONLLRIJKSREGISTERNR", "Rijksregisternr"},
                              {"BRONLLVERANDERDDOOR", "Veranderd door"},
                              {"BRONLLVERANDERDOP", "Veranderd op"}});
    dataSet.HideFields({"BRONLLNAAMSORT", "BRONLLVOORNAAMSORT"});
}
