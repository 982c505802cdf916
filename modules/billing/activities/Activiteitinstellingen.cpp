/*
 * Prepares a dataset of institutions for a list in which rows can be changed but not inserted or
 * deleted. It only installs event handlers, so Zet has to run before the dataset is opened for the
 * captions to apply.
 */
#include "activities/Activiteitinstellingen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

namespace Activiteitinstellingen {

void Zet(TDataSet& instellingen)
{
    instellingen.AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"J_ID", "Id JobData"},
                                  {"IS_CODE", "Code"},
                                  {"IS_NAAMGEBRUIKER", "Gebruikersnaam"},
                                  {"SC_NAAM", "Naam"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Deelgemeente"},
                                  {"SC_INSTELLINGSNUMMER", "Nummer"},
                                  {"IS_ID", "Id Instelling"}});
        dataSet.HideFields({"J_ID", "IS_ID"});
    };
    // The exception leaves the handler before the insert or delete is carried out.
    instellingen.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    instellingen.BeforeDelete = [](TDataSet&) { throw EAbort(); };
}

} // namespace Activiteitinstellingen
