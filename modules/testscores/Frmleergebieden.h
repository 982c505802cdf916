#pragma once
// The official tables of the curriculum, plain editable lists: the learning
// areas with their category (code table "LGCAT"), the learning domains of
// an area (link "Leerdomeinen") and the goals of a domain (link
// "Doelstellingen"), a goal marked as a national test or not.

#include "widgets/Qumodbform.h"

class QSplitter;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TOffLeerGebiedenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffLeerGebiedenForm)
public:
    explicit TOffLeerGebiedenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOffLeergebieden() const { return FLeergebieden; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FLeergebieden = nullptr;
};

class TOffLeerDomeinenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffLeerDomeinenForm)
public:
    explicit TOffLeerDomeinenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOffLeerdomeinen() const { return FLeerdomeinen; }

protected:
    // The area as report parameter OLG_ID.
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FLeerdomeinen = nullptr;
};

// The goals of a domain; the list with the goal's panel below it, whose
// height the screen keeps ("Height").
class TOffLeerDoelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffLeerDoelenForm)
public:
    explicit TOffLeerDoelenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDoelstellingen() const { return FDoelen; }
    QWidget* PNFiche() const { return FFiche; }

protected:
    // The domain as report parameter OLM_ID.
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TQumoClientDataSet* FDoelen = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FFiche = nullptr;
};
