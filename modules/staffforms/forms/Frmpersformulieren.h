/*
 * Declares the screens that put one PERS type each on the shared header forms. The base class does
 * the opening: when the form shows, or gets a master that has a PR_ID, OpenPers reads header, type
 * record and details, and calls HoofdingGeopend last. A screen departs from that course by
 * overriding a virtual: the check of the header, the step after opening, or the print parameters.
 * Screens on TPersLidHoofdingForm have the staff member in their header, since both its
 * constructors ask for it.
 */
#pragma once
// The screen of each PERS type, on the header bases of Frmpershoofding:
// the type record's fields on a page of their own and the detail rows on
// theirs, with the checks and computations of the type (Persformregels).
// TPersVBForm is the common part of Pers 13 and Pers 14, TPersVForm that of
// Pers 9 and Pers 10.

#include "Frmpershoofding.h"

#include <memory>

class QCheckBox;
class QLabel;
class QTabWidget;
class TQumoMassMailer;

class TPers01Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers01Form)
public:
    explicit TPers01Form(QWidget* parent = nullptr);
    ~TPers01Form() override;
    QWidget* EDGeboortedatums = nullptr;

protected:
    void HoofdingGeopend() override;
};

class TPers02Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers02Form)
public:
    explicit TPers02Form(QWidget* parent = nullptr);
    ~TPers02Form() override;

protected:
    bool DoBeforePrint(const QString& reportName) override;
};

// Overrides no virtual, so the base's course holds in full: an empty header is refused, nothing
// extra runs after opening, and deleting the type record closes the screen.
class TPers03Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers03Form)
public:
    explicit TPers03Form(QWidget* parent = nullptr);
    ~TPers03Form() override;
};

class TPers04Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers04Form)
public:
    explicit TPers04Form(QWidget* parent = nullptr);
    ~TPers04Form() override;

protected:
    // With false, OpenPers carries on after an empty header instead of closing the form. The type
    // record and the details are still opened, because they take PR_ID from the header's parameter
    // and not from its row; a staff list stays closed, as it needs IS_ID from that row.
    bool ControleerHoofding() const override { return false; }
};

class TPers05Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers05Form)
public:
    explicit TPers05Form(QWidget* parent = nullptr);
    ~TPers05Form() override;
    QLabel* LMaand = nullptr;
};

class TPers06Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers06Form)
public:
    explicit TPers06Form(QWidget* parent = nullptr);
    ~TPers06Form() override;
};

class TPers07Form : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPers07Form)
public:
    explicit TPers07Form(QWidget* parent = nullptr);
    ~TPers07Form() override;
};

class TPers08Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers08Form)
public:
    explicit TPers08Form(QWidget* parent = nullptr);
    ~TPers08Form() override;
    QTabWidget* TCLijnen = nullptr;

protected:
    // Runs at the end of every successful OpenPers, so again when a master hands over another
    // form; it must cope with being called more than once.
    void HoofdingGeopend() override;
    // The base version adds the "PR_ID=" entry, so an override has to call it to keep that entry
    // in the list.
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void TabGewijzigd(int tab);
    int FTab = 0;
};

class TPersVForm : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPersVForm)
public:
    explicit TPersVForm(QWidget* parent = nullptr);
    ~TPersVForm() override;

protected:
    TPersVForm(QWidget* parent, const char* caption, const char* nummer);
};

class TPers09Form : public TPersVForm
{
    QUMO_FORM_CLASS(TPers09Form)
public:
    explicit TPers09Form(QWidget* parent = nullptr);
    ~TPers09Form() override;
};

class TPers10Form : public TPersVForm
{
    QUMO_FORM_CLASS(TPers10Form)
public:
    explicit TPers10Form(QWidget* parent = nullptr);
    ~TPers10Form() override;
};

// The lower-case f belongs to the name. Screens are opened by class name, so a change of spelling
// must be carried through to whoever opens this one.
class TPers11form : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPers11form)
public:
    explicit TPers11form(QWidget* parent = nullptr);
    ~TPers11form() override;

private:
    bool FBezig = false;
};

class TPers12Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers12Form)
public:
    explicit TPers12Form(QWidget* parent = nullptr);
    ~TPers12Form() override;
    QTabWidget* TCSecties = nullptr;
    QTabWidget* TCDetails = nullptr;

protected:
    void HoofdingGeopend() override;

private:
    void Filter();
};

class TPersVBForm : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPersVBForm)
public:
    explicit TPersVBForm(QWidget* parent = nullptr);
    ~TPersVBForm() override;

protected:
    TPersVBForm(QWidget* parent, const char* caption);
};

class TPers13Form : public TPersVBForm
{
    QUMO_FORM_CLASS(TPers13Form)
public:
    explicit TPers13Form(QWidget* parent = nullptr);
    ~TPers13Form() override;
};

class TPers14Form : public TPersVBForm
{
    QUMO_FORM_CLASS(TPers14Form)
public:
    explicit TPers14Form(QWidget* parent = nullptr);
    ~TPers14Form() override;
};

class TPers15Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers15Form)
public:
    explicit TPers15Form(QWidget* parent = nullptr);
    ~TPers15Form() override;
};

class TPers16Form : public TPersLidHoofdingForm
{
    QUMO_FORM_CLASS(TPers16Form)
public:
    explicit TPers16Form(QWidget* parent = nullptr);
    ~TPers16Form() override;

    // Dereferences FMailer without a test, so FMailer must be filled before the first call. The
    // reference lives no longer than the form.
    TQumoMassMailer& Mailer() { return *FMailer; }
    // "&Mailen": the form and/or the medical certificate to the staff member.
    void Mailen();

    TQumoClientDataSet* CDSExtra = nullptr;
    QCheckBox* CBFormulierMailen = nullptr;
    QCheckBox* CBCertimedMailen = nullptr;
    QCheckBox* CBTweedeBlad = nullptr;
    QPushButton* BMailen = nullptr;
    QLineEdit* EDStraat = nullptr;
    QLineEdit* EDGemeente = nullptr;

protected:
    TPers16Form(QWidget* parent, const char* caption, bool bis);
    void HoofdingGeopend() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void UpdateMailen();
    bool FBis = false;
    QString FRapport;
    // TQumoMassMailer is only forward-declared here. The destructor of the form must therefore
    // stay defined where the full type is known, as unique_ptr cannot delete an incomplete type.
    std::unique_ptr<TQumoMassMailer> FMailer;
};

class TPers16bisForm : public TPers16Form
{
    QUMO_FORM_CLASS(TPers16bisForm)
public:
    explicit TPers16bisForm(QWidget* parent = nullptr);
    ~TPers16bisForm() override;
};

class TPers18Form : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPers18Form)
public:
    explicit TPers18Form(QWidget* parent = nullptr);
    ~TPers18Form() override;
};

// Stands directly on TPersHoofdingForm, unlike TPers16bisForm, which inherits the fields and
// mailing of TPers16Form.
class TPers19BisForm : public TPersHoofdingForm
{
    QUMO_FORM_CLASS(TPers19BisForm)
public:
    explicit TPers19BisForm(QWidget* parent = nullptr);
    ~TPers19BisForm() override;
};
