#pragma once
// The teachers' points books as an administrator manages them: the books a
// staff member has access to, with every user they are shared with; a book
// is shared with another user, a user gets full access, or the book is
// handed over to a new owner. The owner's own access row is never deleted.

#include "entry/Frmpuntenbrowse.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QCheckBox;
class TDataSourceWatch;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The staff in service of the institution, with their user logins.
class TBrowsePersPuntenboekbeheerForm : public TBrowsePersForm
{
    QUMO_FORM_CLASS(TBrowsePersPuntenboekbeheerForm)
public:
    explicit TBrowsePersPuntenboekbeheerForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

class TPuntenboekBeheerForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPuntenboekBeheerForm)
public:
    explicit TPuntenboekBeheerForm(QWidget* parent = nullptr);
    ~TPuntenboekBeheerForm() override;

    TQumoClientDataSet* CDSPuntenboeken = nullptr;
    TQumoClientDataSet* CDSActiveUsers = nullptr;
    TQumoClientDataSet* CDSSchoolUsers = nullptr;
    int UserFK() const;
    // Reopens the list of the chosen staff member's books.
    void OpenPuntenboeken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;

private:
    void UpdateActions();
    void AVolledigExecute();
    void ADelenMetExecute();
    void AEigenaarExecute();
    int GekozenUser() const;

    TDataSource* FDSPuntenboeken = nullptr;
    TDataSource* FUserSource = nullptr;
    std::unique_ptr<TDataSourceWatch> FUserWatch;
    TQumoLookupEdit* FEUsers = nullptr;
    QCheckBox* FCBAlleSchooljaren = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAVolledig = nullptr;
    QAction* FADelenMet = nullptr;
    QAction* FAEigenaar = nullptr;
    bool FAutomaticInsert = false;
};
