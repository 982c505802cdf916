#pragma once
// The example screens of docs/SCREENS.md: how a browse screen, a record
// screen, a job screen, a look-up with its record screen and a screen's
// settings are written. The tests drive them as a
// user would, so the guide's examples keep compiling and keep working.

#include "widgets/Qumodbform.h"

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// A browse screen: the list of pupils; a double click opens the pupil's
// record screen on the current row.
class TVoorbeeldLeerlingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldLeerlingenForm)
public:
    explicit TVoorbeeldLeerlingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TDataSource* DSLeerlingen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;

protected:
    void InitDataModule() override;
};

// A record screen: one pupil, with editors, a look-up on a code table, a
// check box on one bit of a flags field and a check before the post.
class TVoorbeeldLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldLeerlingForm)
public:
    explicit TVoorbeeldLeerlingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerling = nullptr;
    TDataSource* DSLeerling = nullptr;

private:
    void CDSLeerlingBeforePost(TDataSet& dataSet);
};

// The record screen of a look-up's rows: the staff, with the name to edit.
// Opened from a look-up it is put on the look-up's chosen member.
class TVoorbeeldPersoneelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldPersoneelForm)
public:
    explicit TVoorbeeldPersoneelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneel = nullptr;

protected:
    void InitDataModule() override;
};

// A look-up that opens its record screen, and settings in the screen's own
// section: the classes with their titular teacher, chosen in a look-up
// whose button "Fiche" opens the staff member's record screen; the screen
// comes back on the class it showed last.
class TVoorbeeldKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldKlasForm)
public:
    explicit TVoorbeeldKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoLookupEdit* LUTitularis = nullptr;

protected:
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TQumoClientDataSet* FPersoneel = nullptr;
    TDataSource* FKlassen = nullptr;
};

// A job screen: prepares the list of classes of an institution on a date
// (server job 14), lets the user tick classes and runs the job; the job's
// rows are cleaned when the screen closes, whatever happened.
class TVoorbeeldKlasJobForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldKlasJobForm)
public:
    explicit TVoorbeeldKlasJobForm(QWidget* parent = nullptr);

    int JobID() const { return FJobID; }
    TQumoClientDataSet* CDSKlassen = nullptr;

    void BVoorbereidenClick();
    void BUitvoerenClick();

private:
    TDataSource* FKlassen = nullptr;
    QLabel* FResultaat = nullptr;
    int FJobID = 0;
};

// A list with the current row's fields below it: a field whose column title
// differs from the caption beside its editor carries both, set once on the
// field ("Klas" above the column, "Klascode" beside the editor).
class TVoorbeeldKlasLijstForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVoorbeeldKlasLijstForm)
public:
    explicit TVoorbeeldKlasLijstForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TDataSource* DSLeerlingen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;

protected:
    void InitDataModule() override;
};
