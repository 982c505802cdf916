#pragma once
// The bulk management of interventions and guidance records per type,
// institution and period: job 282 counts what would be deleted or changed,
// the user confirms, and the same job does it.

#include "widgets/Qumoform.h"

#include <QTreeWidgetItem>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

// What a node of a type tree stands for. Icon 0 a guidance type, 1 an
// intervention type or a subtype.
struct TTreeDataClass
{
    QString Code;
    QString Omschrijving;
    int ID = -1;
    int Icon = 1;
};

// A node of a type tree, owning its data.
class TTreeDataNode : public QTreeWidgetItem
{
public:
    explicit TTreeDataNode(const TTreeDataClass& data);
    const TTreeDataClass& Data() const { return FData; }

private:
    TTreeDataClass FData;
};

class TLLOBeheerIntBegForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLLOBeheerIntBegForm)
public:
    explicit TLLOBeheerIntBegForm(QWidget* parent = nullptr);

    int JobID() const { return FJobID; }
    // The id lists of the last run.
    const QString& TypeIds() const { return FTypeIds; }
    const QString& SubtypeIds() const { return FSubtypeIds; }

protected:
    void InitDataModule() override;

private:
    void VulTrees();
    void InstellingGewijzigd();
    void SoortGewijzigd();
    void UpdateKnoppen();
    bool HeeftAangevinkt(QTreeWidget* tree) const;
    void Uitvoeren();

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSIntTypes = nullptr;
    TQumoClientDataSet* CDSBegTypes = nullptr;
    TQumoClientDataSet* CDSBegSubtypes = nullptr;
    TQumoClientDataSet* CDSResultaat = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QRadioButton* RBInterventies = nullptr;
    QRadioButton* RBBegeleiding = nullptr;
    QRadioButton* RBAlle = nullptr;
    QRadioButton* RBUitgeschreven = nullptr;
    TQumoDBDateEdit* EVan = nullptr;
    TQumoDBDateEdit* ETot = nullptr;
    QTabWidget* TCSoort = nullptr;
    QTreeWidget* TVInterventie = nullptr;
    QTreeWidget* TVBegeleiding = nullptr;
    QPushButton* BAllesTonen = nullptr;
    QPushButton* BInklappen = nullptr;
    QPushButton* BSelectAllesB = nullptr;
    QPushButton* BSelectNietsB = nullptr;
    QPushButton* BSelectAllesI = nullptr;
    QPushButton* BSelectNietsI = nullptr;
    TQumoParamLookupCombo* LUStatusInterventie = nullptr;
    TQumoParamLookupCombo* LUStatusBegeleiding = nullptr;
    QCheckBox* CBNietVerwijderen = nullptr;
    QComboBox* CBActie = nullptr;
    QSpinBox* SENiveau = nullptr;
    QPushButton* BUitvoeren = nullptr;
    int FJobID = -1;
    QString FTypeIds;
    QString FSubtypeIds;
};
