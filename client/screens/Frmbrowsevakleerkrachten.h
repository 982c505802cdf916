#pragma once
// The subject teachers of an institution in the work year, the list the
// entry screens per subject teacher hang under (the grades and the
// attitudes): read-only, ordered by family name, first name and id,
// following the institution list it is opened on, whose group it takes.
// Its default link opens the grade entry per subject teacher.
//
// The provider reads parameters IS_ID (from the institution) and SJ_ID (the
// work year's id); without a work year the list does not open and says
// "Kon ID van huidig schooljaar niet bepalen.".

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseVakleerkrachtenBasisForm : public TBrowseBasisForm
{
public:
    struct TDef
    {
        const char* Caption;
        const char* Group;
        // The class name of the institution list it follows by default.
        const char* InstellingenForm;
    };

    TBrowseVakleerkrachtenBasisForm(QWidget* parent, const QString& providerName, const TDef& def);

protected:
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};
