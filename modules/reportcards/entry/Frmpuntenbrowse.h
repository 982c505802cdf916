#pragma once
// The lists that lead to the grade-entry screens: the classes with a points
// model of an institution in the work year (for the class screen, or on to
// the pupils of a class for the pupil screen) and the subject teachers of an
// institution (for the teacher screen). All read-only; the top lists follow
// the report-card institution list.

#include "Frmbrowsebasis.h"
#include "Frmbrowsevakleerkrachten.h"
#include "Werkjaarid.h"

#include <QString>

class TBrowseKlassenMetRapportForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseKlassenMetRapportForm)
public:
    explicit TBrowseKlassenMetRapportForm(QWidget* parent = nullptr);

protected:
    // The lists of the pupil road pass their own links.
    TBrowseKlassenMetRapportForm(QWidget* parent, bool links);
    void DoBeforeOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TWerkjaarID FSchooljaar;
};

class TBrowseKlassenMetRapportLLForm : public TBrowseKlassenMetRapportForm
{
    QUMO_FORM_CLASS(TBrowseKlassenMetRapportLLForm)
public:
    explicit TBrowseKlassenMetRapportLLForm(QWidget* parent = nullptr);
};

class TBrowseLLPerKlasForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseLLPerKlasForm)
public:
    explicit TBrowseLLPerKlasForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

class TBrowsePersForm : public TBrowseVakleerkrachtenBasisForm
{
    QUMO_FORM_CLASS(TBrowsePersForm)
public:
    explicit TBrowsePersForm(QWidget* parent = nullptr);

protected:
    // A staff list of another provider with the same grid and links.
    TBrowsePersForm(QWidget* parent, const QString& providerName);
};
