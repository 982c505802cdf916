/*
 * Declares a function picker frame and two forms that hand out functions from opposite sides.
 * TDienstverbandFunctiesForm embeds the picker as its source and shows the assigned functions in a
 * grid of its own; TPersoneelFunctieInGroep starts from one function and keeps two staff grids,
 * one for candidates and one for holders. In both forms a TRecSelectionManager owned by the form
 * sits between the two lists. Both also override the hooks that save and restore the form's
 * settings and the one that fills the print parameters.
 */
#pragma once
// Assigning functions of the catalogue to staff: the functions of one
// service relation (opened from the service-relation screen's link
// "Functies"), and the holders of one function among the staff of an
// institution, chosen with the institution's levels.
//
// Both move rows with a record selection manager; the server gives every
// new service-relation function the definition's lines as its personalised
// lines.

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QList>
#include <QPair>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class TQumoDBgrid;
class TQumoLookupEdit;
// Known here by name only, which is enough for the pointers and references below. A unique_ptr
// must see the full type when it deletes, so both forms declare their destructor here and need it
// defined in a source file that includes the manager's header.
class TRecSelectionManager;
class TSimpleLookupFilterFrame;

// The function picker: the functions of type 1 filtered by title and level.
class TSelectFunctieFrame : public QWidget
{
public:
    TSelectFunctieFrame(TQumoForm& form, QWidget* parent);

    TQumoClientDataSet* CDSFuncties() const { return FFuncties; }
    TDataSource* DSFuncties() const { return FDSFuncties; }
    TQumoDBgrid* DBGFuncties() const { return FGrid; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    // The box of a level (1 to 7).
    QCheckBox* CBNiveau(int niveau) const;
    int Mask() const { return FMask; }
    // Title and code of a function of the list, filtered out or not (the
    // local copy made when the list opens); empty when unknown.
    QPair<QString, QString> Functie(qint64 id) const { return FLokaal.value(id); }

private:
    void Filter();

    TQumoClientDataSet* FFuncties = nullptr;
    TDataSource* FDSFuncties = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QList<QCheckBox*> FBoxen;
    int FMask = 0;
    // Keyed by function id, with the pair in the order title, code. Functie() reads it with
    // QHash::value, which never inserts, so asking for an unknown id leaves the hash as it was.
    QHash<qint64, QPair<QString, QString>> FLokaal;
};

class TDienstverbandFunctiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDienstverbandFunctiesForm)
public:
    explicit TDienstverbandFunctiesForm(QWidget* parent = nullptr);
    ~TDienstverbandFunctiesForm() override;

    TSelectFunctieFrame* Picker() const { return FPicker; }
    TQumoClientDataSet* CDSFuncties() const { return FFuncties; }
    TQumoDBgrid* DBGFuncties() const { return FGrid; }
    QTabWidget* PCDetail() const { return FPages; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    // Dereferences FManager without a test, so it may be called only once the manager exists. The
    // reference is valid no longer than the form that owns it.
    TRecSelectionManager& SelectionManager() const { return *FManager; }
    bool Toevoegen();
    bool Verwijderen();

protected:
    void showEvent(QShowEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void UpdateButtons();

    TSelectFunctieFrame* FPicker = nullptr;
    TQumoClientDataSet* FFuncties = nullptr;
    TQumoClientDataSet* FRapporten = nullptr;
    TQumoClientDataSet* FDefinitieLijnen = nullptr;
    TQumoClientDataSet* FEigenLijnen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QSplitter* FSplitter = nullptr;
    QSplitter* FRechts = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    // The only member here with an owning pointer. Members are destroyed before the QWidget base
    // deletes its child widgets, so the manager does not outlive the children it may refer to.
    std::unique_ptr<TRecSelectionManager> FManager;
};

class TPersoneelFunctieInGroep : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelFunctieInGroep)
public:
    explicit TPersoneelFunctieInGroep(QWidget* parent = nullptr);
    ~TPersoneelFunctieInGroep() override;

    void OphalenClick();
    void LeegmakenClick();
    // Hands out FSCID, which is a different value from what the private IsID() returns; don't swap
    // the two. It is -1 until an institution has been set.
    int InstellingID() const { return FSCID; }
    int Mask() const { return FMask; }

    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoLookupEdit* LUFunctie() const { return FFunctie; }
    QCheckBox* CBNiveau(int niveau) const;
    QPushButton* BOphalen() const { return FOphalen; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    // The four buttons are found by their position in FKnoppen: 0 adds, 1 removes, 2 adds all, 3
    // removes all. The list must be filled in that order. QList::value gives a null pointer for a
    // position that isn't there, so asking before the buttons are built yields null instead of
    // failing.
    QPushButton* BToevoegen() const { return FKnoppen.value(0); }
    QPushButton* BVerwijderen() const { return FKnoppen.value(1); }
    QPushButton* BAllesToevoegen() const { return FKnoppen.value(2); }
    QPushButton* BAllesVerwijderen() const { return FKnoppen.value(3); }
    TQumoClientDataSet* CDSFuncties() const { return FFuncties; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSHouders() const { return FHouders; }
    TQumoDBgrid* DBGPersoneel() const { return FGridPersoneel; }
    TQumoDBgrid* DBGHouders() const { return FGridHouders; }
    TSimpleLookupFilterFrame* Zoeken() const { return FZoeken; }
    TRecSelectionManager& SelectionManager() const { return *FManager; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingGekozen();
    void NiveauGekozen(int niveau, bool aan);
    void UpdateControls();
    int IsID() const;

    TQumoClientDataSet* FFuncties = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FHouders = nullptr;
    TDataSet* FMasterLijst = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FFunctie = nullptr;
    QList<QCheckBox*> FBoxen;
    QList<QPushButton*> FKnoppen;
    QPushButton* FOphalen = nullptr;
    QPushButton* FLeegmaken = nullptr;
    TQumoDBgrid* FGridPersoneel = nullptr;
    TQumoDBgrid* FGridHouders = nullptr;
    TSimpleLookupFilterFrame* FZoeken = nullptr;
    QSplitter* FSplitter = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;
    int FSCID = -1;
    // Kept apart from FSCID, so the two can differ; both start at -1, outside the range of real
    // ids.
    int FPersoneelSCID = -1;
    int FMask = 0;
    bool FBezig = false;
};
