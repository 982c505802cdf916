#pragma once
// Lets the user choose one of several sub-municipalities. The caller gives
// the rows (DS, a data source over them) and a title; after OK it takes
// GM_ID of the data source's current row.

#include "uicontrols_export.h"
#include "widgets/Qumoform.h"

class QLabel;
class QPushButton;
class TDataSource;
class TQumoDBgrid;

class UICONTROLS_EXPORT TSelectDeelgemeenteForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSelectDeelgemeenteForm)
public:
    explicit TSelectDeelgemeenteForm(QWidget* parent = nullptr);
    ~TSelectDeelgemeenteForm() override;

    const QString& Titel() const { return FTitel; }
    void SetTitel(const QString& titel) { FTitel = titel; }
    TDataSource* DS() const { return FDS; }
    void SetDS(TDataSource* source);

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString FTitel;
    TDataSource* FDS = nullptr;
    QLabel* LTitel;
    TQumoDBgrid* GDeelgemeentes;
    QPushButton* BOK;
    QPushButton* BAnnuleer;
};
