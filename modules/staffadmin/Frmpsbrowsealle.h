#pragma once
// The staff lists: read-only lists of staff members (all of them, per
// institution, per main institution, per governing body, school community,
// partition or institution group) from which every tab of the staff file
// opens through the list's links. A link to a screen that no loaded module
// registered is hidden when the list is made, so tabs appear as their
// modules arrive. The four bit columns of PS_FLAGS (applicant, subsidised,
// not subsidised, retired) are fields of the list, hidden in the grid;
// "Persona status" shows the staff-platform state as a picture, and a
// click on it opens the link "Persona".

#include "Frmbrowsebasis.h"

#include "persona/PersonaTypes.h"

#include <QString>

class QAction;
class QCheckBox;
class QRadioButton;
class QToolBar;

class TPersoneelOverzichtForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelOverzichtForm)
public:
    explicit TPersoneelOverzichtForm(QWidget* parent = nullptr);
    ~TPersoneelOverzichtForm() override;

    // The scope of the staff-platform status overview the link "Persona"
    // opens, and the field of the list that identifies it (empty: none).
    virtual TPersonaStatusVoor PersonaStatusVoor() const;
    virtual QString PersonaStatusIDFieldName() const;

    // The action of a shown link (nullptr for a hidden or unknown one).
    QAction* LinkAction(const QString& linkName) const;
    // A click in the "Persona status" column of the current row.
    void PersonaStatusClick();

protected:
    TPersoneelOverzichtForm(QWidget* parent, const QString& providerName, const QString& keyField);
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoBeforeOpen() override;
    // Drops a link of the base list; renames one; points one elsewhere.
    void RemoveLink(const QString& linkName);
    void RenameLink(const QString& linkName, const QString& newName);
    void RetargetLink(const QString& linkName, const QString& formClassName);
    QToolBar* OptionsBar() const { return FOptionsBar; }
    // Reads the list again when it is open.
    void Reopen();

private:
    void Build();
    QToolBar* FLinkBar = nullptr;
    QToolBar* FOptionsBar = nullptr;
};

// The staff in service in an institution on the work date.
class TPersoneelPerInstellingForm : public TPersoneelOverzichtForm
{
    QUMO_FORM_CLASS(TPersoneelPerInstellingForm)
public:
    explicit TPersoneelPerInstellingForm(QWidget* parent = nullptr);
    ~TPersoneelPerInstellingForm() override;
    TPersonaStatusVoor PersonaStatusVoor() const override { return TPersonaStatusVoor::svInstelling; }
    QString PersonaStatusIDFieldName() const override { return QStringLiteral("IS_ID"); }
    // The job id of the TAC reports: taken at the first such print, kept for
    // the screen's life (0: none yet).
    int TACJobID() const { return FTACJobID; }

protected:
    void InitDataModule() override;
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    int FTACJobID = 0;
};

// The staff who were ever in service in an institution.
class TPersoneelOoitIndienstForm : public TPersoneelOverzichtForm
{
    QUMO_FORM_CLASS(TPersoneelOoitIndienstForm)
public:
    explicit TPersoneelOoitIndienstForm(QWidget* parent = nullptr);
    TPersonaStatusVoor PersonaStatusVoor() const override { return TPersonaStatusVoor::svInstelling; }
    QString PersonaStatusIDFieldName() const override { return QStringLiteral("IS_ID"); }

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

// The staff whose main institution is the institution.
class TPersoneelPerHoofdInstellingForm : public TPersoneelOverzichtForm
{
    QUMO_FORM_CLASS(TPersoneelPerHoofdInstellingForm)
public:
    explicit TPersoneelPerHoofdInstellingForm(QWidget* parent = nullptr);
    TPersonaStatusVoor PersonaStatusVoor() const override { return TPersonaStatusVoor::svInstelling; }
    QString PersonaStatusIDFieldName() const override { return QStringLiteral("IS_ID"); }
};

// The staff in service of a governing body or a school community, all of
// them or, with "Alleen actieve personeelsleden", the active ones.
class TPersoneelIndienstInGroepForm : public TPersoneelOverzichtForm
{
public:
    QCheckBox* CBAlleenActief() const { return FAlleenActief; }

protected:
    TPersoneelIndienstInGroepForm(QWidget* parent, const QString& providerName, const QString& groepField);
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QString FGroepField;
    QCheckBox* FAlleenActief = nullptr;
};

class TPersoneelIndienstInIMForm : public TPersoneelIndienstInGroepForm
{
    QUMO_FORM_CLASS(TPersoneelIndienstInIMForm)
public:
    explicit TPersoneelIndienstInIMForm(QWidget* parent = nullptr);
};

class TPersoneelIndienstInSGForm : public TPersoneelIndienstInGroepForm
{
    QUMO_FORM_CLASS(TPersoneelIndienstInSGForm)
public:
    explicit TPersoneelIndienstInSGForm(QWidget* parent = nullptr);
};

// The staff in service in a partition or an institution group on the work
// date ("In dienst op werkdatum") or ever ("Ooit in dienst").
class TPersoneelIndienstOpDatumForm : public TPersoneelOverzichtForm
{
public:
    QRadioButton* RBOpWerkdatum() const { return FOpWerkdatum; }
    QRadioButton* RBOoit() const { return FOoit; }

protected:
    TPersoneelIndienstOpDatumForm(QWidget* parent, const QString& providerName);
    void DoBeforeOpen() override;

private:
    QRadioButton* FOpWerkdatum = nullptr;
    QRadioButton* FOoit = nullptr;
};

class TPersoneelIndienstInPartitieForm : public TPersoneelIndienstOpDatumForm
{
    QUMO_FORM_CLASS(TPersoneelIndienstInPartitieForm)
public:
    explicit TPersoneelIndienstInPartitieForm(QWidget* parent = nullptr);
};

class TPersoneelIndienstInInstellingsgroepForm : public TPersoneelIndienstOpDatumForm
{
    QUMO_FORM_CLASS(TPersoneelIndienstInInstellingsgroepForm)
public:
    explicit TPersoneelIndienstInInstellingsgroepForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};
