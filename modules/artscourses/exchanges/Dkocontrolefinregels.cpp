/*
 * Supplies the fixed texts and decisions of a check in four steps, looked up by step number and
 * grouping index. Steps count from 1 and groupings from 0, so the order of the texts in each list
 * is part of the rules: the caption and permission functions refer to groupings by their position.
 * The count date stands apart from the steps and depends only on its arguments.
 */
#include "Dkocontrolefinregels.h"

#include "rtl/Literal.h"

namespace Dkocontrolefinregels {

QStringList Stappen()
{
    return {S("Stap 1: Inschrijvingen zonder optie/vakken"), S("Stap 2: Eerste/Tweede optie nakijken"),
            S("Stap 3: Financierbaarheid nakijken"),
            S("Stap 4: Opties aangeduid met \"Geen controle op financierbaarheid uitvoeren\"")};
}

// Inserting or moving a text shifts the indexes that VinkjeCaption and UitvoerenToegelaten test.
// An unknown step gives an empty list.
QStringList Groeperingen(int stap)
{
    switch (stap) {
    case 1:
        return {S("Leerlingen met inschrijving zonder opties en zonder betalingen"),
                S("Leerlingen met inschrijving zonder opties met betalingen"),
                S("Leerlingen met inschrijving en optie(s) zonder vak")};
    case 2:
        return {S("Leerlingen met 1 optie aangeduid als tweede optie"),
                S("Leerlingen met meerdere opties, met meerdere eerste opties"),
                S("Leerlingen met meerdere opties, allen aangeduid als tweede optie")};
    case 3:
        return {S("Leerlingen die niet of niet voldoende betaald hebben"),
                S("Leerlingen die teveel hebben overgezeten"),
                S("Leerlingen die een tijdelijk project volgen"),
                S("Leerlingen die een tweede optie volgen"),
                S("Leerlingen die in een andere academie ook volgen"),
                S("Leerlingen die volledig financierbaar zijn"),
                S("Regelmatige leerlingen waar officiëel inschrijfgeld ontbreekt of een domein bij te betalen"),
                S("Leerlingen die niet voldoende vakken volgen")};
    case 4:
        return {S("Leerlingen met optie(s) met vinkje 'Geen controle op financierbaarheid'")};
    default:
        return {};
    }
}

QString VinkjeCaption(int stap, int groepering)
{
    switch (stap) {
    case 1:
        return groepering == 0 ? S("Inschrijving verwijderen") : QString();
    case 2:
        // Grouping 1 holds pupils with several first options, so there a tick turns an option into
        // a second one. In the other two groupings a first option is absent, and a tick makes one.
        return groepering == 1 ? S("Deze optie 2° maken") : S("Deze optie 1° maken");
    case 3:
        return S("Financierbaarheid aanpassen");
    default:
        return QString();
    }
}

bool UitvoerenToegelaten(int stap, int groepering)
{
    if (stap == 1)
        return groepering == 0;
    // The upper bound follows the list itself: groupings 0 to 2 for step 2 and 0 to 7 for step 3.
    // A text added there becomes correctable at once. Step 4 is never correctable.
    return (stap == 2 || stap == 3) && groepering >= 0 && groepering < Groeperingen(stap).size();
}

QDate Telldatum(const QString& schooljaarCode, int werkjaar, bool februari)
{
    bool ok = false;
    int jaar = schooljaarCode.trimmed().toInt(&ok);
    // A failed conversion leaves 0 in `jaar`, so the work year has to replace it. Code "2024"
    // gives 1 October 2024 or 1 February 2025.
    if (!ok)
        jaar = werkjaar;
    return februari ? QDate(jaar + 1, 2, 1) : QDate(jaar, 10, 1);
}

} // namespace Dkocontrolefinregels
