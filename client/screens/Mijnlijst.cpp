#include "Mijnlijst.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <algorithm>

namespace Mijnlijst {

void VerwijderGekozen(TDataSet& lijst, TIDList& ticks, const QString& sleutel, bool laatsteEerst,
                      const std::function<void()>& verwijder)
{
    QList<int> aangevinkt = ticks.IDs();
    if (aangevinkt.isEmpty()) {
        verwijder();
        return;
    }
    if (laatsteEerst)
        std::reverse(aangevinkt.begin(), aangevinkt.end());
    for (int id : aangevinkt)
        if (lijst.Locate(sleutel, id))
            verwijder();
    ticks.Clear();
}

bool VerwijderAlle(TDataSet& lijst, TIDList& ticks, const QString& vraag,
                   const std::function<void()>& verwijder)
{
    if (!vraag.isEmpty() && Qumoclientdataset::ConfirmDeletion() &&
        Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}, 0) != mrYes)
        return false;
    lijst.DisableControls();
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        verwijder();
    lijst.EnableControls();
    ticks.Clear();
    return true;
}

} // namespace Mijnlijst
