#pragma once
// The lists the report-card model screens hang under: the institution list
// that supplies IS_ID, and the read-only lists of points, period and subject
// models with their periods and subject parts. The top-level lists follow
// the institution list (their default master browser) on the work date;
// the detail lists follow the list they were opened from.

#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"

class TRapBrowseInstellingForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TRapBrowseInstellingForm)
public:
    explicit TRapBrowseInstellingForm(QWidget* parent = nullptr);
};

// A read-only model list: its columns, order, key and the master field its
// provider's parameter follows. The top-level lists pass the work date.
class TRapModelBrowseForm : public TBrowseBasisForm
{
public:
    struct TDef
    {
        const char* Caption;
        const char* Group;
        const char* TabCaption;
        const char* Provider;
        const char* Key;
        // The master's field the list follows ("IS_ID", "MU_ID", ...).
        const char* MasterField;
        const char* Order;
        QList<std::pair<QString, QString>> Columns;
        bool TopLevel;
    };

    TRapModelBrowseForm(QWidget* parent, const TDef& def);

protected:
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    bool FTopLevel;
};

#define QUMO_RAP_BROWSE(T)                                                                          \
    class T : public TRapModelBrowseForm                                                           \
    {                                                                                              \
        QUMO_FORM_CLASS(T)                                                                         \
    public:                                                                                        \
        explicit T(QWidget* parent = nullptr);                                                     \
    };

QUMO_RAP_BROWSE(TBrowsePuntenModelForm)
QUMO_RAP_BROWSE(TBrowsePeriodePUMForm)
QUMO_RAP_BROWSE(TBrowsePeriodeModelForm)
QUMO_RAP_BROWSE(TBrowsePeriodePEMForm)
QUMO_RAP_BROWSE(TBrowseVakOnderdeelPUMForm)
QUMO_RAP_BROWSE(TBrowseVakkenModelForm)
QUMO_RAP_BROWSE(TBrowseVakOnderdeelPVMForm)
QUMO_RAP_BROWSE(TBrowseVakonderdeelKlasForm)
QUMO_RAP_BROWSE(TBrowsePeriodeKlasForm)

#undef QUMO_RAP_BROWSE
