#pragma once
// The structure schemas of secondary and of adult education: a code, a
// description and the picture of the course structure, read in from a
// file with its format.

#include "widgets/Qumodbform.h"

class QLabel;
class QSplitter;
class QWidget;
class TDataSource;
class TQumoClientDataSet;

class TStructuurSchemasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStructuurSchemasForm)
public:
    explicit TStructuurSchemasForm(QWidget* parent = nullptr);
    ~TStructuurSchemasForm() override;

    // "&Image inlezen": the file's bytes into SS_SCHEMA, its format from
    // its extension (255 when unknown); an empty name reads nothing.
    void ImageInlezen(const QString& fileName);
    void BImageInlezenClick();

    TQumoClientDataSet* CDSSchemas = nullptr;
    QLabel* IMSchema = nullptr;
    QWidget* PNFiche = nullptr;
    QSplitter* SPSchema = nullptr;

protected:
    TStructuurSchemasForm(QWidget* parent, int soort);
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ToonSchema();

    TDataSource* DSSchemas = nullptr;
    int FSoort = 0;
};

class TVWOStructuurSchemasForm : public TStructuurSchemasForm
{
    QUMO_FORM_CLASS(TVWOStructuurSchemasForm)
public:
    explicit TVWOStructuurSchemasForm(QWidget* parent = nullptr);
    ~TVWOStructuurSchemasForm() override;
};
