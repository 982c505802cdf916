#pragma once
// The external documents of a staff member: links to files, folders or web
// addresses outside the program, per institution. Opened from a staff list
// ("Externe documenten"): a list per institution gives the institution;
// from a list without one, a new link names one of the staff member's
// employment relations that run on the work date, whose institution it
// gets. "Openen" opens the location through the desktop, never running it.

#include "widgets/Qumodbform.h"

#include <QString>

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class QLabel;

class TPSExternDocumentForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPSExternDocumentForm)
public:
    explicit TPSExternDocumentForm(QWidget* parent = nullptr);

    // "Openen": the current row's location.
    void BOpenenClick();

    TQumoClientDataSet* CDSExtern = nullptr;
    TQumoClientDataSet* CDSDienstverband = nullptr;
    TDataSource* DSExtern = nullptr;
    TQumoDBgrid* DBGExtern = nullptr;
    TQumoLookupEdit* LUDienstverband = nullptr;
    QLabel* LBDienstverband = nullptr;
    QPushButton* BOpenen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

private:
    void ExternOpened();
    void UpdateDienstverband();
    void BeforePost(TDataSet& dataSet);
};

namespace Frmexterndocument {

// Whether an employment relation runs on the date (no end: open).
bool LooptOp(const QDate& van, const QDate& tot, const QDate& datum);
// Why a location is not opened (empty: it may be handed to the desktop):
// only an existing local file or folder, a "file:" address of one, or an
// "http:"/"https:" address.
QString Weigering(const QString& locatie);

} // namespace Frmexterndocument
