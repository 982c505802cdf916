#pragma once
// The base of the PERS form screens. A form screen is opened by class name
// with the form's id PR_ID as the parameter of its header ("DSPPers"); it
// reads the header when it shows (or when its master gives it a form),
// then the record of its type and the detail rows, all by PR_ID.
//
// TPersHoofdingForm shows the header panel: validity, workstation,
// contact, the institution (IS_Omschrijving) and the type (PersType);
// TPersLidHoofdingForm adds the staff member (PS_Descripiton). No row is
// inserted but where a screen allows it (AddDetail); an empty header
// closes the screen with "Het gevraagde document werd niet gevonden in de
// database" (unless the screen checks none); deleting the type record
// closes the screen. The rules are in Persformregels.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <functional>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPersHoofdingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersHoofdingForm)
public:
    explicit TPersHoofdingForm(QWidget* parent = nullptr);
    ~TPersHoofdingForm() override;

    // Reads the header of the PR_ID its dataset has, then the type record
    // and the details; raises the not-found text (and closes) for a form
    // that is not there.
    void OpenPers();
    qint64 PrID() const;

    TQumoClientDataSet* CDSHoofding = nullptr;
    TDataSource* DSHoofding = nullptr;
    TQumoClientDataSet* CDSType = nullptr;
    TDataSource* DSType = nullptr;
    QTabWidget* PCPaginas = nullptr;
    QLineEdit* EDInstelling = nullptr;
    QLineEdit* EDPersType = nullptr;
    QLineEdit* EDPersoneel = nullptr;

    // One detail list of the form: its rows, grid and buttons.
    struct TDetail
    {
        TQumoClientDataSet* DataSet = nullptr;
        TDataSource* Source = nullptr;
        TQumoDBgrid* Grid = nullptr;
        QPushButton* Nieuw = nullptr;
        QPushButton* Verwijderen = nullptr;
    };
    const QList<TDetail>& Details() const { return FDetails; }

protected:
    TPersHoofdingForm(QWidget* parent, const char* caption, bool personeelslid);

    // The record of the type, keyed to the header by PR_ID.
    void SetTypeRecord(const char* provider, const char* key);
    // A detail list on a page; rows are added there only when `insert`.
    // `fk` is the column that holds the type record's key (`typeKey`).
    TDetail AddDetail(QWidget* page, const char* provider, const char* key, const char* fk, const char* typeKey,
                      bool insert, const char* gridName);
    QWidget* NieuwePagina(const char* caption, const char* name);
    QFormLayout* Formulier(QWidget* page);
    // An editor on a field: 'T' text, 'D' date, 'C' a "+"/"-" flag, a digit
    // 0 to 9 a bit of an options field.
    QWidget* Veld(QFormLayout* layout, TDataSource* source, const char* field, const char* caption, char soort = 'T');
    // Whether an empty header is refused (Pers 4 takes it).
    virtual bool ControleerHoofding() const { return true; }
    // After the header and the type record opened.
    virtual void HoofdingGeopend() {}
    // The type record's own after-delete closes the screen unless a screen
    // handles it.
    virtual void TypeVerwijderd();
    void AddRapport(const char* name, const char* file, bool isDefault = false);
    // A "..." button beside an editor: the look-up of a list (the staff
    // member's diplomas, the replacements) whose chosen row's text, cut to
    // `lengte`, goes into the field of `doel` (edited first), whose editor
    // then takes the focus. `open` makes the list ready (its parameters).
    QPushButton* KeuzeKnop(QFormLayout* layout, TQumoClientDataSet* lijst, const char* zoekveld, const char* titel,
                           TQumoClientDataSet* doel, const char* veld, int lengte, QWidget* editor,
                           std::function<bool()> open, std::function<QString(TDataSet&)> tekst = {});
    // A look-up on an id field of `source` over the rows of `lijst`.
    TQumoLookupEdit* Keuze(QFormLayout* layout, TDataSource* source, const char* field, const char* caption,
                           TDataSet* lijst, const char* idField, const char* displayField);
    // A code of a parameter table ("ADTS", "BURG", ...) on an id field.
    QWidget* Code(QFormLayout* layout, TDataSource* source, const char* field, const char* caption,
                  const char* paramType);
    // The staff of the form's institution, each row described by
    // `omschrijving` in the calculated field "Omschrijving": in service
    // ("DSPSelectPersoneelInDienst", by IS_ID), or on the validity date
    // ("DSPBrowseHuidigPersoneelInDienst", by IS_ID and Werkdatum).
    TQumoClientDataSet* Personeelslijst(bool opDatum, std::function<QString(TDataSet&)> omschrijving);
    // Opens the staff list on the form's institution (and validity date).
    void OpenPersoneelslijst();
    // A list the screen's look-ups read, opened with the form.
    void OpenBijLezen(TQumoClientDataSet* lijst) { FLijsten << lijst; }
    // The diplomas of a staff member ("DSPSelectPersoneelDiploma").
    TQumoClientDataSet* Diplomas();
    // The nationalities ("DSPSelectNationaliteit"), read with the form.
    TQumoClientDataSet* Nationaliteiten();

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoOnGetPrintParams(QStringList& params) override;

    QVBoxLayout* FLayout = nullptr;

private:
    void SluitDetails();
    QList<TDetail> FDetails;
    TQumoClientDataSet* FDiplomas = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    bool FPersoneelOpDatum = false;
    bool FGeopend = false;
};

class TPersLidHoofdingForm : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPersLidHoofdingForm)
public:
    explicit TPersLidHoofdingForm(QWidget* parent = nullptr);
    ~TPersLidHoofdingForm() override;

protected:
    TPersLidHoofdingForm(QWidget* parent, const char* caption);
};
