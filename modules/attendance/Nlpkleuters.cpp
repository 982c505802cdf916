/*
 * Prepares the read-only class list and refuses a report when a class in it lacks a calendar. The
 * caller creates the list once with CreateKlassen, fills it with OpenKlassen and then runs
 * ControleerKlaskalenders, which reads KL_KALENDER_FK from those rows and moves their cursor.
 */
#include "Nlpkleuters.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"

namespace Nlpkleuters {

QString TeLaatTekst()
{
    return S(
        "Vanaf schooljaar 2019-2020 worden de afwezigheden i.p.v. aanwezigheden naar Discimus gestuurd.\r\n"
        "Gelieve de afwezigheden in te geven via Leerlingen > Afwezigheden > Ingave Afwezigheden.");
}

TQumoClientDataSet* CreateKlassen(TQumoDBForm& form)
{
    auto* klassen = form.CreateClientDataSet(S("DSPSelectKlassenNietLPKleuters"), S("CDSKlassen"));
    klassen->SetReadOnly(true);
    klassen->Sort(S("KL_CODE"));
    return klassen;
}

void OpenKlassen(TQumoClientDataSet& klassen, int sjID, qint64 isID)
{
    klassen.ParamByName(S("SJ_ID"))->SetValue(sjID);
    klassen.ParamByName(S("IS_ID"))->SetValue(isID);
    klassen.Open();
}

void ControleerKlaskalenders(TQumoClientDataSet& klassen, bool alle, qint64 klas,
                             const std::function<void()>& beginstand)
{
    // All codes are gathered before the error is raised, so the user sees every class at once:
    // with K1 and K2 lacking a calendar, the message lists both, each on its own line.
    if (alle) {
        QString zonder;
        if (klassen.Active())
            for (klassen.First(); !klassen.Eof(); klassen.Next())
                if (klassen.FieldByName(S("KL_KALENDER_FK"))->IsNull())
                    zonder += klassen.FieldByName(S("KL_CODE"))->AsString() + S("\r\n");
        if (!zonder.isEmpty()) {
            beginstand();
            Qumoutils::RaiseClientError(S("Volgende klassen hebben nog geen klaskalender:\r\n%1Er kunnen "
                                          "geen aanwezigheden gemaakt worden")
                                            .arg(zonder));
        }
    } else if (klas == -1 || !klassen.Locate(S("KL_ID"), klas) ||
               klassen.FieldByName(S("KL_KALENDER_FK"))->IsNull()) {
        // Reached when `klas` is -1, is not in the list or has no calendar. The field is tested
        // last because it is read from the row Locate has just found.
        beginstand();
        Qumoutils::RaiseClientError(S("Deze klas heeft nog geen gekoppelde klaskalender.\r\nEr kunnen geen "
                                      "aanwezigheden gemaakt worden"));
    }
}

} // namespace Nlpkleuters
