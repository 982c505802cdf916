#pragma once
// The care view of a pupil ("LLvolg Medische gegevens", tab "Zorgfiche"):
// the pupil's one medical record, the care items of the four care areas
// (each area a list of its care types, ticked with a date and a remark for
// the types the pupil has an item of), the overview of every care item, the
// pupil's medical addresses with their mail button, and the record's free
// parameters, free fields (captions from code table "LMVVC") and flags
// (captions from "LMFFC").

#include "Frallobase.h"

#include <array>

class QLabel;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoParamClientDataset;

class TLLOMedischFrame : public TLLOBaseFrame
{
public:
    TLLOMedischFrame(TQumoDBForm* form, QWidget* parent);

    TQumoClientDataSet* CDSLLOMedischeFiche() const { return FFiche; }
    TDataSource* DSLLOMedischeFiche() const { return FDSFiche; }
    TQumoClientDataSet* CDSLLOBrowseZorg() const { return FOverzicht; }
    TQumoClientDataSet* CDSLLOMedischeAdressen() const { return FAdressen; }
    TDataSource* DSLLOMedischeAdressen() const { return FDSAdressen; }
    // Area 1 to 4: its care items and the list of its care types.
    TQumoClientDataSet* CDSZorg(int gebied) const { return FItems.at(gebied - 1); }
    TQumoClientDataSet* CDSZorgTypes(int gebied) const { return FTypes.at(gebied - 1); }
    TDataSource* DSZorgTypes(int gebied) const { return FDSTypes.at(gebied - 1); }
    QTabWidget* Paginas() const { return FPaginas; }

    // The base, then every dataset of the pupil (read again when the pupil
    // changed) and the care-type lists rebuilt.
    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum) override;
    void SetFlagCaptions();
    void SetVVCaptions();
    // The care-type lists of the four areas from their code tables and the
    // pupil's items.
    void VulZorgTypes();

    // The data source of the page shown: the addresses on "Adressen", the
    // area's care types on an area page, the overview on "Algemeen", else
    // the medical record.
    TDataSource* HuidigeBron() const;

private:
    QWidget* MaakZorgPagina(int gebied, QWidget* parent);

    TQumoClientDataSet* FFiche;
    TDataSource* FDSFiche;
    TQumoClientDataSet* FOverzicht;
    TDataSource* FDSOverzicht;
    TQumoClientDataSet* FAdressen;
    TDataSource* FDSAdressen;
    std::array<TQumoClientDataSet*, 4> FItems{};
    std::array<TQumoParamClientDataset*, 4> FCodes{};
    std::array<TQumoClientDataSet*, 4> FTypes{};
    std::array<TDataSource*, 4> FDSTypes{};
    TQumoParamClientDataset* FPLAA;
    TQumoParamClientDataset* FVlagCaptions;
    TQumoParamClientDataset* FVeldCaptions;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QTabWidget* FPaginas = nullptr;
    QTabWidget* FFichePaginas = nullptr;
    bool FVullen = false;
};

class TLLOMedischForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOMedischForm)
public:
    explicit TLLOMedischForm(QWidget* parent = nullptr);

    TLLOMedischFrame* Frame() const { return FFrame; }
    // The cabinet's link field LL_ID is the card's pupil.
    TDataSet* DocumentLinkDataSet(const QString& field) const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void showEvent(QShowEvent* event) override;

private:
    // Which changes the screen allows on the dataset shown.
    bool MagVerwijderen() const;
    bool MagToevoegen() const;

    TLLOMedischFrame* FFrame;
    TField* FMasterSCID = nullptr;
};
