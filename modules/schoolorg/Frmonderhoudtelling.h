#pragma once
// Maintenance of the count shipments of an institution: the documents of
// chosen types on a date are listed (only the faulty ones unless the user
// says otherwise) and deleted by the server (job 182).

#include "widgets/Qumodbform.h"

#include <QList>

class QCheckBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TOnderhoudTellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOnderhoudTellingenForm)
public:
    explicit TOnderhoudTellingenForm(QWidget* parent = nullptr);
    ~TOnderhoudTellingenForm() override;

    TQumoClientDataSet* CDSDocumenten() const { return FCDSDocumenten; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QDateEdit* DEDatum() const { return FDEDatum; }
    QListWidget* CLBTypes() const { return FCLBTypes; }
    QCheckBox* CBCorrecteNiet() const { return FCBCorrecteNiet; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    // The ids of the ticked types, as the server reads them ("3,17").
    QString TypeIDs() const;

    void BOphalenClick();
    void BLeegmakenClick();

protected:
    void InitDataModule() override;

private:
    void Ophalen();
    void Verwijderen();
    void UpdateButtons();

    TQumoClientDataSet* FCDSDocumenten = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSTypes = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QDateEdit* FDEDatum = nullptr;
    QListWidget* FCLBTypes = nullptr;
    QCheckBox* FCBCorrecteNiet = nullptr;
    QWidget* FSelectie = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QList<int> FTypeIDs;
};
