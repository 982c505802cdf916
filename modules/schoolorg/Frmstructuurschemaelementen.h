#pragma once
// The frames of a structure schema, for secondary and for adult education:
// the schema's picture with one frame per element (a module or a
// training), drawn, moved, resized, linked and deleted with the mouse on
// the hot-spot editor. Positions are stored in points of the screen.

#include "widgets/Hotspots.h"
#include "widgets/Qumodbform.h"

#include <QList>

#include <array>

class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoLookupEdit;

class TKader : public THotSpotItem
{
public:
    // The element's SSI_ID; -1 for a frame drawn but not yet saved.
    int SSIID = -1;
    QString Caption;
    // The screen's resolution the points are read with.
    int PixelsPerInch = 96;
    // Position and size in points.
    void Update(int l, int t, int w, int h);
};

class TKaders : public THotSpots
{
public:
    int PixelsPerInch = 96;
    TKader* AddKader(int l, int t, int w, int h, int aID, const QString& o);
    TKader* GetKader(int index) const;
    // The frame of an element; nullptr when none.
    TKader* FindKader(int ssiID) const;

protected:
    std::unique_ptr<THotSpotItem> CreateItem() const override;
};

class TStructuurSchemaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStructuurSchemaForm)
public:
    explicit TStructuurSchemaForm(QWidget* parent = nullptr);
    ~TStructuurSchemaForm() override;

    TQumoClientDataSet* CDSSchema = nullptr;
    TQumoClientDataSet* CDSElementen = nullptr;
    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;
    THotSpotEditor* Editor = nullptr;
    QLabel* LTitel = nullptr;
    QStackedWidget* PCElement = nullptr;
    QWidget* TSOverzicht = nullptr;
    QWidget* TSFiche = nullptr;
    QWidget* TSToevoegen = nullptr;
    TQumoDBComboBox* CBType = nullptr;
    TQumoLookupEdit* EData = nullptr;
    QLabel* LData = nullptr;

    TKaders& Kaders() { return FKaders; }
    TKader* CurrentKader() const;
    bool Inserting() const { return FInserting; }
    // Builds the frames again from the elements (last to first) and selects
    // the first element's frame.
    void LoadKaders();

protected:
    TStructuurSchemaForm(QWidget* parent, int soort);
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool ConfirmDelete(TDataSet& dataSet) override;

    // The lists the elements link to, opened before the elements.
    virtual void OpenLijsten();
    // The list of an element type (nullptr for another type).
    virtual TQumoClientDataSet* Lijst(int type) const;
    // Whether the pending element names a record (the adult-education screen
    // asks for an id above 0).
    virtual bool HeeftGekoppeldRecord() const;
    // The pending element could not be posted before another was selected.
    virtual void PostMislukt() {}
    // Adult education keeps the trainings placed on the schema.
    virtual void ElementBewaard(int /*type*/, int /*dataFK*/, int /*oudType*/, int /*oudDataFK*/) {}
    virtual void ElementVerwijderd(int /*type*/, int /*dataFK*/) {}
    virtual void ElementenGeladen() {}

    int FSoort = 0;
    TDataSource* DSElementen = nullptr;

private:
    void LeesSchema();
    void KoppelData();
    void ToonPagina(QWidget* page);
    void KaderGetekend(THotSpotItem& item);
    void KaderGekozen(THotSpotItem* item);
    void KaderGewijzigd(THotSpotItem& item);
    void DrawKader(QPainter& painter, THotSpotItem& item, const QRect& pixels);
    void ToonData();
    void KanVerwijderen() const;

    TKaders FKaders;
    TKader* FCurrentKader = nullptr;
    bool FInserting = false;
    bool FLaden = false;
    // The type and linked record of the element as it was read, for the
    // hooks after a post or delete.
    int FOudType = -1;
    int FOudDataFK = -1;
    // SSI_ID, type and linked record of the element being deleted.
    std::array<int, 3> FVerwijderd{-1, -1, -1};
    QScrollArea* Scroller = nullptr;
    QSplitter* SPSchema = nullptr;
};

class TVWOStructuurSchemaElementenForm : public TStructuurSchemaForm
{
    QUMO_FORM_CLASS(TVWOStructuurSchemaElementenForm)
public:
    explicit TVWOStructuurSchemaElementenForm(QWidget* parent = nullptr);
    ~TVWOStructuurSchemaElementenForm() override;

    // The trainings placed on the schema.
    const QList<int>& OplIDS() const { return FOplIDS; }
    int JobID() const { return FJobID; }
    TQumoClientDataSet* CDSVWOModulesLijst() const { return CDSVWOModules; }
    // Lists the modules of the placed trainings again (job 386).
    void HaalModules();

protected:
    void OpenLijsten() override;
    TQumoClientDataSet* Lijst(int type) const override;
    bool HeeftGekoppeldRecord() const override;
    void PostMislukt() override;
    void ElementBewaard(int type, int dataFK, int oudType, int oudDataFK) override;
    void ElementVerwijderd(int type, int dataFK) override;
    void ElementenGeladen() override;
    bool CanClose() override;

private:
    TQumoClientDataSet* CDSVWOModules = nullptr;
    TQumoClientDataSet* CDSVWOOpleidingen = nullptr;
    QList<int> FOplIDS;
    int FJobID = -1;
};
