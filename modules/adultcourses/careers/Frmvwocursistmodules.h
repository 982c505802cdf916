#pragma once
// Two tabs of a participant's trainings. TVWOCursistModulesForm lists the
// trainings he followed and, per training, its modules with their state
// (passed, exempted, following, not followed) as job 391 finds them, each
// row in its colour; "Type module" narrows the modules. Its link
// "Structuurschemas" opens TVWOCursistStructuurSchemaForm, the picture of
// the current training's structure schema with a coloured frame over each
// module (and over the training when a full certificate was awarded).

#include "Frmleerlingstructuurschema.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class TField;
class TQumoDBgrid;

class TVWOCursistModulesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistModulesForm)
public:
    explicit TVWOCursistModulesForm(QWidget* parent = nullptr);
    ~TVWOCursistModulesForm() override;

    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TQumoClientDataSet* CDSGetuigschriften() const { return FGetuigschriften; }
    TQumoDBgrid* GridModules() const { return FGridModules; }
    QComboBox* CBTypeModule() const { return FTypeModule; }
    int JobID() const { return FJobID; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void HaalModules();
    void TypeModuleChange();
    void LeesGetuigschriften();

    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FGetuigschriften = nullptr;
    TQumoClientDataSet* FAttesten = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TDataSource* FDSOpleidingen = nullptr;
    TDataSource* FDSModules = nullptr;
    TQumoDBgrid* FGridModules = nullptr;
    QComboBox* FTypeModule = nullptr;
    TField* FLLID = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TField* FLLGeboortedatum = nullptr;
    // The attest code of the full certificate per training.
    QHash<int, QString> FCertificaten;
    int FJobID = -1;
};

class TVWOCursistStructuurSchemaForm : public TStructuurschemaKaderForm
{
    QUMO_FORM_CLASS(TVWOCursistStructuurSchemaForm)
public:
    explicit TVWOCursistStructuurSchemaForm(QWidget* parent = nullptr);
    ~TVWOCursistStructuurSchemaForm() override;

    // The module rows of the trainings tab (Geslaagd, Vrijgesteld, Volgt,
    // Nietgevolgd, VOMID); read again each time the frames are built.
    void SetCDSModules(TDataSet* dataSet);
    // The training rows: VO_ATTEST and VO_ID are copied; the current row's
    // VO_ID chooses the schemas.
    void SetCDSOpleidingen(TDataSet* dataSet);
    // The picture with its frames as the print gets it.
    QImage Afbeelding() const;
    QString LaatsteAfbeeldingsbestand() const { return FBestand; }

protected:
    void KleurKaders() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    TDataSet* FModules = nullptr;
    QString FBestand;
};
