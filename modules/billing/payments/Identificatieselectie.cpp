/*
 * Reopens the list of identifications on one of four providers, picked by two flags: target groups
 * or school year, quick entry or not. The dataset is closed first, then gets its provider and
 * parameters, and is opened once these are complete. Index, column labels, hidden fields and
 * filter follow on the open rows.
 */
#include "payments/Identificatieselectie.h"

#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace Identificatieselectie {

void Open(TQumoClientDataSet& identificaties, const TKeuze& keuze)
{
    identificaties.Close();
    const auto zet = [&identificaties](const char* naam, const QVariant& waarde) {
        identificaties.ParamByName(S(naam))->SetValue(waarde);
    };
    const char* doelgroepen[] = {"DB_TARGETGROUPI_FK", "DB_TARGETGROUPA_FK", "DB_TARGETGROUP3_FK",
                                 "DB_TARGETGROUP4_FK", "DB_TARGETGROUP5_FK"};
    // The two branches fill the same parameter names. The criterion that does not count gets -1,
    // so no value of an earlier open stays behind when the dataset changes provider. Doelgroep is
    // called in this branch alone and must be set for it, as calling an empty std::function
    // throws.
    if (keuze.Doelgroepen) {
        identificaties.SetProvName(keuze.Snelingave ? S("DSPAIdenDoc11") : S("DSPAIdenDoc9"));
        for (const char* naam : doelgroepen)
            zet(naam, keuze.Doelgroep(naam));
        for (const char* naam :
             {"KL_SCHOOLJAAR_FK", "KL_SCHOOLJAAR_FK2", "KL_SCHOOLJAAR_FK3", "KL_SCHOOLJAAR_FK5"})
            zet(naam, -1);
        zet("WERKDATUM1", QDate::currentDate());
        zet("WERKDATUM2", QDate::currentDate());
    } else {
        identificaties.SetProvName(keuze.Snelingave ? S("DSPAIdenDoc12") : S("DSPAIdenDoc10"));
        for (const char* naam : doelgroepen)
            zet(naam, -1);
        for (const char* naam : {"KL_SCHOOLJAAR_FK", "KL_SCHOOLJAAR_FK3", "KL_SCHOOLJAAR_FK5"})
            zet(naam, keuze.Schooljaar);
        zet("KL_SCHOOLJAAR_FK2", -1);
        // ZoekSchooljaar gives one calendar year for both dates: 2024 makes 30 June 2024 and 1
        // September 2024.
        const int schooljaar = Omrekening::ZoekSchooljaar(keuze.Werkdatum);
        zet("WERKDATUM1", QDate(schooljaar, 6, 30));
        zet("WERKDATUM2", QDate(schooljaar, 9, 1));
    }
    identificaties.Open();
    if (!keuze.Volgorde.isEmpty())
        identificaties.SetIndexFieldNames(keuze.Volgorde);
    identificaties.SetDisplayLabels({{"ID_NAME", "Naam"},
                                     {"ID_FIRSTNAME", "Voornaam"},
                                     {"ID_CODE", "Code"},
                                     {"IG_CODE", "Klasgroep"},
                                     {"LL_MOEDERNAAM", "Moeder"},
                                     {"LB_VAN", "Vanaf"},
                                     {"LB_TOT", "Tot"}});
    identificaties.HideFields({"ID_ID", "TYPEIDEN"});
    // Set both ways, so the columns do not depend on what an earlier open left.
    for (const char* adres : {"AD_STREET", "AD_NR", "AD_BOX", "TW_POSTNR", "TW_MUNICIPALITY"})
        identificaties.FieldByName(S(adres))->SetVisible(!keuze.Snelingave);
    identificaties.SetFiltered(keuze.Gefilterd);
}

} // namespace Identificatieselectie
