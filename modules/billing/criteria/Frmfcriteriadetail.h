#pragma once
// The rows of one criterion (TfCriteriaDetailForm): per row how it joins
// the rows before it ("EN"/"OF"), the table and field of the pupil or staff
// data it compares, the operator, "Niet" and the value in the editor of the
// field's kind (text, code, date, amount, referenced record, number,
// yes/no, code of an institution), and on a second page the condition the
// rows make, for information.
//
// The fields offered come from the data dictionary: per table its fields
// without the technical ones, the references without a look-up here and
// the code fields whose code table the dictionary does not know.

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TfCriteriaDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfCriteriaDetailForm)
public:
    explicit TfCriteriaDetailForm(QWidget* parent = nullptr);

    // The fields offered for a database table ("leerling").
    QStringList VeldenVan(const QString& table) const;
    // Fills "Veldnaam" for the table of the current row.
    void NodigeVelden();
    // Builds the field lists of every table.
    void OpladenCBTableObject();
    // Decides the value kind of a field, shows its editor and answers it.
    int GetPageFromField(const QString& field);
    void BResultaatClick();
    void BTerugClick();
    void QueryUpdate();

    int FieldType() const { return FFieldType; }
    int Instelling() const { return FInstelling; }
    const QString& TableName() const { return FTableName; }

    TQumoClientDataSet* CDSDetail = nullptr;
    TQumoClientDataSet* CDSParams = nullptr;
    TQumoClientDataSet* CDSISParams = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSVerwijzing = nullptr;
    TQumoDBgrid* GRDetail = nullptr;
    TQumoDBComboBox* CBEnOf = nullptr;
    TQumoDBComboBox* CBTabel = nullptr;
    TQumoDBComboBox* CBVeldnaam = nullptr;
    TQumoDBComboBox* CBOperator = nullptr;
    TQumoDBCheckBox* CHNiet = nullptr;
    QStackedWidget* PCWaarde = nullptr;
    TQumoDBEdit* EDTekst = nullptr;
    TQumoLookupEdit* LUParameter = nullptr;
    TQumoDBDateEdit* EDDatum = nullptr;
    TQumoDBEdit* EDBedrag = nullptr;
    TQumoLookupEdit* LUVerwijzing = nullptr;
    QLabel* LBVerwijzing = nullptr;
    TQumoDBEdit* EDGetal = nullptr;
    TQumoDBComboBox* CBJaNee = nullptr;
    QLabel* LBInstelling = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    QAction* AQuery = nullptr;
    QStackedWidget* PCPaginas = nullptr;
    QPlainTextEdit* MResultaat = nullptr;
    QPushButton* BTerug = nullptr;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void DetailAfterOpen(TDataSet& dataSet);
    void DetailBeforePost(TDataSet& dataSet);
    void UpdateRules();
    bool Bewerkt() const;

    // The database table of the current row, empty at start.
    QString FTableName;
    // The value kind of the current row, -1 at start.
    int FFieldType = -1;
    // The institution last chosen for a code of an institution, -1 at start.
    int FInstelling = -1;
    QHash<QString, QStringList> FVelden;
    bool FBezig = false;
    TDataSource* DSDetail = nullptr;
};
