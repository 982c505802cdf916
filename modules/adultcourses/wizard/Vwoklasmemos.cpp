/*
 * Keeps a small local list of memos: DefinieerVelden declares the columns once, Vul creates the
 * dataset from them and loads the rows, and Memo reads the row the user has moved to.
 */
#include "Vwoklasmemos.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace Vwoklasmemos {

namespace {

constexpr int cOmschrijvingSize = 80;

} // namespace

void DefinieerVelden(TQumoClientDataSet& lijst)
{
    lijst.FieldDefs().Add(S("VKM_OMSCHRIJVING"), TFieldType::ftString, cOmschrijvingSize);
    lijst.FieldDefs().Add(S("VKM_MEMO"), TFieldType::ftMemo);
}

void Vul(TQumoClientDataSet& lijst, const QList<std::pair<QString, QString>>& memos)
{
    // Closing first lets a second call replace the earlier rows.
    lijst.Close();
    lijst.CreateDataSet();
    for (const auto& [omschrijving, memo] : memos) {
        lijst.Append();
        lijst.FieldByName(S("VKM_OMSCHRIJVING"))->SetAsString(omschrijving);
        lijst.FieldByName(S("VKM_MEMO"))->SetAsString(memo);
        lijst.Post();
    }
    lijst.SetDisplayLabels({{"VKM_OMSCHRIJVING", "Omschrijving"}});
    lijst.HideFields({"VKM_MEMO"});
    // Set after the loop, because the loop writes through this same field.
    lijst.FieldByName(S("VKM_OMSCHRIJVING"))->SetReadOnly(true);
    lijst.First();
}

QString Memo(TDataSet& lijst)
{
    return lijst.Active() && !lijst.IsEmpty() ? lijst.FieldByName(S("VKM_MEMO"))->AsString() : QString();
}

} // namespace Vwoklasmemos
