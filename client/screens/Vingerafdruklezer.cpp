#include "Vingerafdruklezer.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Scandllinvk.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Selectitemform.h"

#include <QWidget>

namespace Vingerafdruklezer {

bool KiesScanner(QWidget* owner, QString& scannerID, QStringList& scanners)
{
    if (!Scandllinvk::ScanDLLLoaded())
        Scandllinvk::LoadScanDLL(owner ? owner->window() : nullptr);
    if (!scannerID.isEmpty())
        return true;
    if (Qumodlg::MessageDlg(S("Er is nog geen vingerprint lezer gekozen.") + S("\r\n")
                                + S("Het zoeken naar vingerprint lezers kan even duren.") + S("\r\n")
                                + S("Wilt U nu naar een vingerafdruk lezer zoeken ?"),
                            mtConfirmation, {mbYes, mbNo, mbCancel})
        != mrYes)
        return false;
    {
        TStatusGuard status(S("Zoeken naar vingerafdruk lezers."));
        TCursorGuard cursor;
        scanners.clear();
        Scandllinvk::GetScannerList(scanners);
    }
    if (scanners.isEmpty())
        Qumoutils::RaiseClientError(S("Geen vingerafdruk lezer gevonden."));
    QString gekozen;
    if (scanners.size() == 1) {
        gekozen = scanners.first();
    } else {
        int index = 0;
        if (!Basegui::SelectItem(owner, S("Vingerafdruk lezer"), S("Kies een vingerafdruk lezer"), scanners, index))
            return false;
        gekozen = scanners.at(index);
    }
    const int is = gekozen.indexOf(QLatin1Char('='));
    scannerID = is >= 0 ? gekozen.left(is) : gekozen;
    Adminprefs::FingerScannerID() = scannerID;
    return true;
}

void BewaarSjabloon(TDataSet& templates, int templateType, const QString& data, int sourceID)
{
    const bool gevonden = templates.Locate(S("BMT_TEMPLATETYPE"), templateType);
    if (gevonden && !data.isEmpty()) {
        templates.Edit();
    } else if (gevonden) {
        templates.Delete();
    } else if (!data.isEmpty()) {
        templates.Append();
        templates.FieldByName(S("BMT_SOURCE_FK"))->SetAsInteger(sourceID);
    }
    if (templates.State() == dsEdit || templates.State() == dsInsert) {
        templates.FieldByName(S("BMT_TEMPLATETYPE"))->SetAsInteger(templateType);
        templates.FieldByName(S("BMT_TEMPLATEDATA"))->SetAsString(data);
        templates.Post();
    }
}

bool LeesVingerafdrukken(const QString& scannerID, TQumoClientDataSet& templates, int sourceID)
{
    QString eerste;
    QString tweede;
    if (!Scandllinvk::GetFingerPrints(scannerID, eerste, tweede))
        return false;
    BewaarSjabloon(templates, 1, eerste, sourceID);
    BewaarSjabloon(templates, 2, tweede, sourceID);
    if (templates.ChangeCount() > 0)
        templates.ApplyUpdates(0);
    return true;
}

} // namespace Vingerafdruklezer
