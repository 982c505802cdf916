#pragma once
// The department's Document 2 of an adult-education centre.
//
// "VWO Hulpschermen: Document 2 opvullen": for an institution, a school
// year, a month and a main structure, "&Ophalen" lets server job 329 count
// the participants of every organised module variant running in the month;
// "Be&waren" writes the rows into the sheet "doc2" of the workbook in the
// file box (a new one with the sheets "Reden" and "doc2", or the existing
// file, keeping its other sheets and cells). The report "Document 2" prints
// the rows.
//
//     FormManager().CreateForm(S("TVWODocument2Form"), parent);

#include "Frmvwodocumentbase.h"

#include <QDate>

class QComboBox;
class QLabel;
class TQumoLookupEdit;

class TVWODocument2Form : public TVWODocumentBaseForm
{
    QUMO_FORM_CLASS(TVWODocument2Form)
public:
    explicit TVWODocument2Form(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSHoofdstructuren() const { return FHoofdstructuren; }
    int Instelling() const;
    int Schooljaar() const;
    int Maand() const { return FMaand; }
    QDate MaandVan() const { return FMaandVan; }
    QDate MaandTot() const { return FMaandTot; }
    int Hoofdstructuur() const;

protected:
    void InitDataModule() override;
    QVariant JobData() const override;
    bool KanOphalen() const override;
    std::unique_ptr<TXlsxWorkbook> Werkboek(const QString& fileName) override;
    void Schrijf(TXlsxWorkbook& book) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void MaandGewijzigd();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FHoofdstructuren = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    QComboBox* FCBMaand = nullptr;
    QLabel* FLMaand = nullptr;
    TQumoLookupEdit* FLUHoofdstructuur = nullptr;

    int FBeginjaar = -1;
    QDate FSchooljaarVan;
    QDate FSchooljaarTot;
    int FMaand = -1;
    QDate FMaandVan;
    QDate FMaandTot;
};
