#pragma once
// What a staff screen shares that signs its documents in the staff
// member's signing dialog: the dialog's class, a new preview when the
// template changes, and the signing document and template the dialog hands
// back, which every print of the screen passes on.

#include "Qumodocsign.h"

#include <QString>
#include <QStringList>

class TPsDocSignParent : public IQumoDocSignParent
{
public:
    QString GetDialogClass() override { return QStringLiteral("TDocSignPsSingleDlg"); }
    bool GetNeedNewPreviewOnTemplateSwitch() override { return true; }
    void SetCurrentDSDID(int id) override { FCurrentDSDID = id; }
    void SetDocSignTemplateId(int id) override { FDocSignTemplateID = id; }

protected:
    // DSD_ID and DAT_ID, as the print's parameters (-1 until signed).
    void AddSignParams(QStringList& params) const
    {
        params << QStringLiteral("DSD_ID=%1").arg(FCurrentDSDID)
               << QStringLiteral("DAT_ID=%1").arg(FDocSignTemplateID);
    }

    int FCurrentDSDID = -1;
    int FDocSignTemplateID = -1;
};
