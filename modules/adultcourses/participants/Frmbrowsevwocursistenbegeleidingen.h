#pragma once
// The guidance records of the participants enrolled in the school of the
// institution list's row in the chosen period, one row each, filtered on
// the client on the guidance type and the education area.

#include "Frmbrowsevwocursisten.h"

class TQumoClientDataSet;
class TQumoLookupEdit;

class TBrowseVWOCursistenBegeleidingenForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOCursistenBegeleidingenForm)
public:
    explicit TBrowseVWOCursistenBegeleidingenForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }

    TQumoLookupEdit* TypeFilter() const { return FType; }
    TQumoLookupEdit* GebiedFilter() const { return FGebied; }
    // The list's filter for the chosen type and area ("" for none).
    QString FilterTekst() const;
    // The chosen type and area, -1 for none.
    int TypeID() const;
    int GebiedID() const;

protected:
    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void Filter();

    TQumoLookupEdit* FType = nullptr;
    TQumoLookupEdit* FGebied = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
};
