#pragma once
// The details of one RL document ("PS Steekkaart/Zerozu Bekijken details
// RL"): its header, the page of what the server stored for its type, the
// cancelling and stopping messages of a shipped RL 2, 5, 10, 11 or 13, the
// errors the department returned for it (TRLFoutDetailsForm), its official
// print and its signing. The lists open it on RL_ID.

#include "Frmrlfoutdetails.h"
#include "Psdocsignparent.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QPushButton;
class QStackedWidget;
class TDataSet;
class TQumoClientDataSet;

class TRLDetailsForm : public TQumoDBForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TRLDetailsForm)
public:
    explicit TRLDetailsForm(QWidget* parent = nullptr);

    // The status letter and its description ("Onbekende status" for any
    // other value).
    static QString StatusOmschrijving(const QString& status);
    // The marital status of an RL 7 (empty for 0, 6 and any other value).
    static QString BurgerlijkeStaat(int code);

    TQumoClientDataSet* CDSShowRL() const { return FShowRL; }
    TQumoClientDataSet* CurrentRLDataset() const { return FCurrentRLDataset; }
    bool AnnulatieGemaakt() const { return FAnnulatieGemaakt; }
    TRLFoutDetailsForm* FoutenForm() const { return FFoutenForm; }
    // Whether the document may be deleted in its state.
    bool MagVerwijderen() const;

    // --- digital signing (the document)
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    struct TAnnulatie
    {
        const char* Button;
        int Type;
        int EventFrom;
        int EventTo;
    };
    // One control of a type page: a read-only edit, or a check box for a
    // "+"/"-" field.
    struct TVeld
    {
        const char* Field;
        const char* Caption;
        bool Check = false;
    };
    void BuildLayout();
    void BuildPages();
    QWidget* FieldsWidget(QWidget* parent, int type, const QList<TVeld>& velden, const QString& title = QString());
    QPushButton* AnnulatieButton(QWidget* parent, int index, const char* text, const char* name);
    int AddPage(int type, QWidget* page);
    // The old or the new form of an RL 7's dependants.
    void KiesTenLaste();
    void ShowRLAfterOpen(TDataSet& dataSet);
    void ShowRLCalcFields(TDataSet& dataSet);
    void UpdateActions();
    bool AnnulatieMogelijk(const TAnnulatie& annulatie) const;
    void MaakAnnulatie(int index);
    void ToonFouten();

    QPointer<TRLFoutDetailsForm> FFoutenForm;
    TQumoClientDataSet* FShowRL = nullptr;
    TDataSource* FDSShowRL = nullptr;
    TQumoClientDataSet* FRLDetail = nullptr;
    TQumoClientDataSet* FCurrentRLDataset = nullptr;
    QHash<int, TQumoClientDataSet*> FTypeDataSets;
    QHash<int, int> FTypePages;
    QHash<int, TDataSource*> FTypeSources;
    QStackedWidget* FPages = nullptr;
    QList<QPushButton*> FAnnulatieButtons;
    QPushButton* FToonFouten = nullptr;
    QWidget* FTenLasteOud = nullptr;
    QWidget* FTenLasteNieuw = nullptr;
    bool FAnnulatieGemaakt = false;
};
