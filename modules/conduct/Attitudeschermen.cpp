/*
 * Gives the attitude screens their quotation texts and row ids; VulQuoteringen first has the
 * session module check the texts and then fills the combo.
 */
#include "Attitudeschermen.h"

#include "Attituderegels.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"

#include <QStringList>

namespace Attitudeschermen {

void CheckAttitudes()
{
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        session->CheckAttitudes();
}

void VulQuoteringen(TQumoDBComboBox* combo)
{
    CheckAttitudes();
    QStringList teksten;
    QStringList waarden;
    // Text and value go into the two lists at the same index, which ties each shown text to its
    // stored value.
    for (const auto& [tekst, waarde] : Attituderegels::Quoteringen()) {
        teksten << tekst;
        waarden << QString::number(waarde);
    }
    combo->SetItems(teksten, waarden);
}

qint64 ID(const TDataSet* dataSet, const char* field)
{
    return Basescreens::CurrentID(dataSet, field);
}

} // namespace Attitudeschermen
