#pragma once
// The base of the official-table screens: a grid of one table's rows above
// an edit panel on the same data source, the record actions on top. The
// main dataset works on one provider with its id field, order, change
// stamps and the values a new row starts with; the rows the screen's
// rights rule (Offtabelregels) protects can be neither edited nor deleted:
// the record actions say so and the editors stay read only on such a row.
//
//     TAmbtenForm::TAmbtenForm(QWidget* parent)
//         : TOffTabelForm(parent, {"DSPAmbt", "AM_ID", "AM_OMSCHRIJVING", "AM_RECORDTYPE", TRechtenRegel::rrA})
//     {
//         SetNieuw({{"AM_RECORDTYPE", S("U")}, {"AM_CODE", S("00000000")}});
//         Tekst("AM_CODE", "Code");
//         ...
//     }
//
// The editors are made on the current page of the panel (Pagina starts a
// new tab); the caption given with an editor becomes the field's title, so
// the label beside it and the grid's column say the same. Only fields with
// an editor are columns of the grid.

#include "Offtabelregels.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class QFormLayout;
class QSplitter;
class QTabWidget;
class QVBoxLayout;
class TDBControlLink;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

struct TOffTabelDef
{
    const char* Provider;
    const char* IDField;
    const char* Order;          // "" keeps the provider's order
    const char* RecordTypeField; // "" for a table without record type
    Offtabelregels::TRechtenRegel Regel = Offtabelregels::TRechtenRegel::rrStandaard;
};

class TOffTabelForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSTabel() const { return FTabel; }
    TDataSource* DSTabel() const { return FBron; }
    TQumoDBgrid* Grid() const { return FGrid; }
    Offtabelregels::TRechtenRegel Regel() const { return FDef.Regel; }
    // The tabs of the edit panel; nullptr for a single page.
    QTabWidget* Paginas() const { return FPaginas; }
    // Whether the rule lets this user edit and delete the current row.
    bool MagHuidigeWijzigen() const;

protected:
    TOffTabelForm(QWidget* parent, const TOffTabelDef& def);

    // The values of a new row (in the framework's OnNewRecord).
    void SetNieuw(QList<std::pair<const char*, QVariant>> waarden) { FNieuw = std::move(waarden); }
    // A detail screen's new row points to its master: the field takes the
    // parameter's value (none while the screen shows every master's rows).
    void Meester(TDataSet& dataSet, const char* veld, const char* param);
    // The main dataset opens in InitDataModule unless a screen opens it
    // itself (a parameter it sets first).
    void SetOpenBijStart(bool value) { FOpenBijStart = value; }

    // --- the edit panel
    // A new page of the panel; without one the panel is a single page.
    QWidget* Pagina(const char* caption, const char* naam = nullptr);
    QFormLayout* Formulier() const { return FFormulier; }
    // A row of the current page: the field's label and `editor`.
    void Rij(const char* veld, const char* label, QWidget* editor);
    TQumoDBEdit* Tekst(const char* veld, const char* label);
    TQumoDBDateEdit* Datum(const char* veld, const char* label);
    TQumoParamLookupCombo* Code(const char* veld, const char* label, const char* type);
    TQumoDBCheckBox* Vink(const char* veld, const char* label);
    TQumoDBCheckFlags* Vlag(const char* veld, int bit, const char* caption);
    TQumoLookupEdit* Keuze(const char* veld, const char* label, TDataSet* lijst, const char* id,
                           const char* tekst);
    // A code table of ParmDropDown for look-ups in the screen's rules.
    TQumoParamClientDataset* CodeLijst(const char* type);
    // The P_CODE of the code with that id in the list; "" when none.
    static QString CodeVan(TQumoParamClientDataset* lijst, const QVariant& id);
    // A field shown as a column without an editor.
    void Kolom(const char* veld, const char* label);
    // Keeps a bound control read only on rows the rule protects.
    void Bewaak(TDBControlLink& link);

    // The current row's record type ("" without one).
    QString RecordType() const;
    // The session's answer to "administrator?", read once the screen's
    // datasets are open.
    bool Beheerder() const { return FBeheerder; }

    void InitDataModule() override;
    // The main dataset was opened (fields have their titles by then).
    virtual void TabelGeopend() {}
    // After every scroll of the main dataset, once the editors follow.
    virtual void TabelGescrold() {}
    // After every change of the main dataset's state (insert, edit, post,
    // cancel) and every scroll.
    virtual void TabelStaat() {}
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    QVBoxLayout* Kop() const { return FKop; }

private:
    void Opened(TDataSet& dataSet);
    void Volg();

    TOffTabelDef FDef;
    TQumoClientDataSet* FTabel = nullptr;
    TDataSource* FBron = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QSplitter* FSplitter = nullptr;
    QTabWidget* FPaginas = nullptr;
    QWidget* FPaneel = nullptr;
    QFormLayout* FFormulier = nullptr;
    QVBoxLayout* FKop = nullptr;
    QList<std::pair<QString, QString>> FLabels;
    QList<TDBControlLink*> FBewaakt;
    QList<std::pair<const char*, QVariant>> FNieuw;
    bool FOpenBijStart = true;
    bool FBeheerder = false;
};
