#pragma once
// What the two screens of an accident record share (the prevention screen
// of a work accident, Frmarbeidsongeval.h, and the school-accident
// declaration, Frmongevalpreventie.h): the record "CDSFiche" and its
// document info "CDSInfo" on the document id the caller sets, the header
// with the victim and the accident number, and the widgets bound to the
// record's fields and flags.

#include "widgets/Qumodbform.h"

#include <initializer_list>

class QFormLayout;
class QGroupBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBMemo;

namespace Ongevalfiche {

// A flag of the record with the caption of its check box, by bit.
struct TFlag
{
    int Bit;
    const char* Caption;
};

// A titled box of check boxes of the bits of a flags field, named prefix +
// bit, perColumn to a column.
QGroupBox* FlagGroup(QWidget* parent, const char* title, TDataSource* source, const char* field, const char* prefix,
                     std::initializer_list<TFlag> flags, int perColumn = 6);
// Edits bound to a field, added to the form with their caption.
TQumoDBEdit* Edit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                  const char* caption);
TQumoDBDateEdit* DateEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                          const char* field, const char* caption);
TQumoDBMemo* Memo(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                  const char* caption);
// A read-only edit of a field, added to the form with its caption.
TQumoDBEdit* ReadOnlyEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                          const char* field, const char* caption);
// The victim's sex ("M" or "V") as "&Geslacht" (CBGeslacht).
TQumoDBComboBox* Geslacht(QFormLayout* layout, QWidget* parent, TDataSource* source);

} // namespace Ongevalfiche

class TOngevalFicheForm : public TQumoDBForm
{
public:
    ~TOngevalFicheForm() override;

    // Sets DC_ID of the record and its document info and opens them.
    void SetDocID(qint64 docID);
    qint64 DocID() const { return FDocID; }

    TQumoClientDataSet* CDSFiche = nullptr;
    TQumoClientDataSet* CDSInfo = nullptr;

protected:
    explicit TOngevalFicheForm(QWidget* parent);

    // Opens the record once the screen has its connection and a document.
    void InitDataModule() override;
    virtual void OpenDatasets() = 0;

    // The read-only document info (CDSInfo, DSInfo).
    void CreateInfo();
    // The record (CDSFiche on RO_ID, DSFiche) with the victim's description,
    // the screen's main data: new records come from the accident report
    // only, and deleting the record closes the screen.
    void CreateFiche();
    // "Persoon" and "Nummer ongeval" of the header; returns the number.
    TQumoDBEdit* AddKopVelden(QFormLayout* layout, QWidget* kop);

    TDataSource* DSFiche = nullptr;
    TDataSource* DSInfo = nullptr;
    qint64 FDocID = -1;
    bool FInitialised = false;
};
