#pragma once
// The dialogs of the evaluation-model screens. Each works on rows the
// calling screen holds (its own datasets, on its connection) and leaves
// what it filtered as it was when it closes.
//
// Two kinds are shared: a tick list (TDKOAanvinkDialog: the ticked ids in
// an id list, "A&lles selecteren" and "&Niets selecteren", OK once one row
// is ticked) and the choice of one row in a look-up (TDKOKeuzeDialog: OK
// once a row is chosen).

#include "comn/Idlist.h"
#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamLookupCombo;

class TDKOAanvinkDialog : public TQumoDlg
{
public:
    // The rows of `source`, ticked by `idField`; `filter` (may be empty)
    // leaves rows out while the dialog is open.
    TDKOAanvinkDialog(QWidget* parent, const QString& titel, const QString& tekst, TDataSource* source,
                      const QString& idField, std::function<bool(TDataSet&)> filter = {});
    ~TDKOAanvinkDialog() override;

    TQumoDBgrid* Grid() const { return FGrid; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    // The ticked ids in the order of the list.
    QList<int> Aangevinkt() const;
    void SelecteerAlles(bool aan);

protected:
    QVBoxLayout* Inhoud() const { return FInhoud; }

private:
    void UpdateKnoppen();

    TDataSet* FDataSet;
    QString FIDField;
    TIDList FIDs;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QVBoxLayout* FInhoud = nullptr;
    bool FWasFiltered = false;
    std::function<void(TDataSet&, bool&)> FOudFilter;
};

class TDKOKeuzeDialog : public TQumoDlg
{
public:
    // One row of `dataSet` (showing `codeField` and `omschrijvingField`)
    // without the rows `filter` leaves out; the filter goes when the dialog
    // closes.
    TDKOKeuzeDialog(QWidget* parent, const QString& titel, const QString& tekst, const QString& label,
                    TDataSet* dataSet, const QString& idField, const QString& codeField,
                    const QString& omschrijvingField, std::function<bool(TDataSet&)> filter);
    ~TDKOKeuzeDialog() override;

    TQumoCustomLookupEdit* LUKeuze() const { return FKeuze; }
    QPushButton* BOk() const { return FOk; }
    qint64 Gekozen() const;

private:
    TDataSet* FDataSet;
    TQumoCustomLookupEdit* FKeuze = nullptr;
    QPushButton* FOk = nullptr;
    bool FWasFiltered = false;
    std::function<void(TDataSet&, bool&)> FOudFilter;
};

// "Evaluatiemodel kopiëren": the code and description of the copy; OK
// refuses a code the institution's models of the year have, in any case
// ("Code bestaat reeds.").
class TCopyEvaluatieModelForm : public TQumoDlg
{
public:
    TCopyEvaluatieModelForm(QWidget* parent, TDataSet* modellen);

    QLineEdit* EDCode() const { return FCode; }
    QLineEdit* EDOmschrijving() const { return FOmschrijving; }
    QPushButton* BOk() const { return FOk; }
    QString Code() const;
    QString Omschrijving() const;

private:
    void UpdateOk();
    void BOkClick();

    TDataSet* FModellen;
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QPushButton* FOk = nullptr;
};

// "Kopieer uit evaluatiemodel".
class TCopyUitModelForm : public TDKOKeuzeDialog
{
public:
    TCopyUitModelForm(QWidget* parent, TDataSet* modellen, qint64 huidigModel);
};

// "Criteria vakonderdeel kopiëren".
class TCopyVakCriteriaForm : public TDKOKeuzeDialog
{
public:
    TCopyVakCriteriaForm(QWidget* parent, TDataSet* onderdelen, qint64 doelOnderdeel);
};

// "Kopieer criteria": the parts whose criteria are copied into the current
// one.
class TCopieerCriteriaForm : public TDKOAanvinkDialog
{
public:
    TCopieerCriteriaForm(QWidget* parent, TDataSource* onderdelen, qint64 huidigOnderdeel);

    QCheckBox* CBVerwijderen() const { return FVerwijderen; }

private:
    QCheckBox* FVerwijderen = nullptr;
};

// "Kopiëer naar periodes": the periods a criterion is copied to, its own
// left out.
class TCopyPeriodeForm : public TDKOAanvinkDialog
{
public:
    TCopyPeriodeForm(QWidget* parent, TDataSource* periodes, qint64 bronPeriode);
};

// "Snelle ingave": one subject part a line.
class TSnelleIngaveForm : public TQumoDlg
{
public:
    explicit TSnelleIngaveForm(QWidget* parent);

    QPlainTextEdit* MEOmschrijvingen() const { return FOmschrijvingen; }
    QCheckBox* CBEersteWoord() const { return FEersteWoord; }
    QPushButton* BOk() const { return FOk; }
    QStringList Lijnen() const;

private:
    QPlainTextEdit* FOmschrijvingen = nullptr;
    QCheckBox* FEersteWoord = nullptr;
    QPushButton* FOk = nullptr;
};

// "Kopieer criteria van periode naar periode".
class TCopyCriteriaVanNaarForm : public TQumoDlg
{
public:
    explicit TCopyCriteriaVanNaarForm(QWidget* parent);

    TQumoParamLookupCombo* LUVan() const { return FVan; }
    TQumoParamLookupCombo* LUNaar() const { return FNaar; }
    QCheckBox* CBVerwijderen() const { return FVerwijderen; }
    QPushButton* BOk() const { return FOk; }

private:
    TQumoParamLookupCombo* FVan = nullptr;
    TQumoParamLookupCombo* FNaar = nullptr;
    QCheckBox* FVerwijderen = nullptr;
    QPushButton* FOk = nullptr;
};
