#pragma once
// The choice of a module variant, or of several with the data of their
// exemption.
//
// "Selecteer een modulevariant": the module variants of the institution, or
// those of the training variants when a training filter is typed, without
// the cancelled ones. With several allowed (constructor) a tick column and
// "A&lles selecteren" / "&Niets selecteren" appear; while more than one row
// is ticked the exemption's date, type, reason and "Aan Davinci melden"
// show and OK checks them.
//
//     TVWOSelectModuleVariantForm dialog(this, true);
//     dialog.InitDataModule(session);
//     dialog.SetVMVID(-1);
//     dialog.SetOpleiding(S("Nederlands"), vooID);
//     if (dialog.exec() == QDialog::Accepted) {
//         QList<int> ids;
//         if (dialog.GetIsMultiSelection(ids)) ... dialog.GetVrijstellingDatum() ...
//         else ... dialog.VMV_ID ...
//     }
//
// The typed filter texts are quoted inside the filter (an apostrophe
// doubled), so they never change its meaning.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOSelectModuleVariantForm : public TQumoDlg
{
public:
    explicit TVWOSelectModuleVariantForm(QWidget* parent = nullptr, bool multiSelect = false);

    void InitDataModule(TDMQumo& session, int isID = -1);
    void SetVMVID(int vmvID) { FStartVMVID = vmvID; }
    void SetOpleiding(const QString& omschrijving, int vooID = -1);

    // The filters as the user types them.
    QLineEdit* ModuleFilter() const { return FModuleFilter; }
    QLineEdit* OpleidingFilter() const { return FOpleidingFilter; }
    // The list shown: the plain one or the one per training variant.
    bool PerOpleiding() const;
    TQumoClientDataSet* CDSModuleVarianten() const { return FVarianten; }
    TQumoClientDataSet* CDSPerOpleiding() const { return FPerOpleiding; }
    TQumoClientDataSet* CDSTypes() const { return FTypes; }
    TQumoClientDataSet* Getoond() const;
    TQumoDBgrid* Grid() const;
    QWidget* Vrijstelling() const { return FVrijstelling; }
    TQumoDBDateEdit* Datum() const { return FDatum; }
    TQumoLookupEdit* Type() const { return FType; }
    QLineEdit* Reden() const { return FReden; }
    QCheckBox* DavinciMelden() const { return FDavinci; }
    QPushButton* AllesSelecteren() const { return FAlles; }
    QPushButton* NietsSelecteren() const { return FNiets; }

    // Ticks or clears a row of the shown list (the grid's own tick).
    void SetChecked(int row, bool checked);
    void SelecteerAlles(bool checked);

    bool GetIsMultiSelection(QList<int>& ids) const;
    bool GetDavinciMelden() const;
    int GetTypeVrijstelling() const;
    QDate GetVrijstellingDatum() const;

    // The outputs after OK.
    int VMV_ID = -1;
    QString VMV_CODE;
    QString VOM_CODE;
    QString ModuleOmschrijving;
    int VOO_ID = -1;
    QString RedenVrijstelling;

    // The filter text of the lists as it stands.
    QString FilterTekst() const { return FFilter; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Filter();
    void DatumGewijzigd();
    void UpdateVrijstelling();
    void Ok();
    int AantalAangevinkt() const;

    TScreenData FData{this};
    TQumoClientDataSet* FVarianten = nullptr;
    TQumoClientDataSet* FPerOpleiding = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TDataSource* FDSVarianten = nullptr;
    TDataSource* FDSPerOpleiding = nullptr;
    QLineEdit* FModuleFilter = nullptr;
    QLineEdit* FOpleidingFilter = nullptr;
    QStackedWidget* FLijsten = nullptr;
    TQumoDBgrid* FGVarianten = nullptr;
    TQumoDBgrid* FGPerOpleiding = nullptr;
    QWidget* FVrijstelling = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    TQumoLookupEdit* FType = nullptr;
    QLineEdit* FReden = nullptr;
    QCheckBox* FDavinci = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    bool FMulti = false;
    int FStartVMVID = -1;
    QString FOpleiding;
    int FVOOID = -1;
    QString FFilter;
};
