#pragma once
// The follow-up pupil lists of the user, each with the filter frame above
// its grid and links to every follow-up view of the chosen pupil: the
// pupils with his own guidance or interventions, his my-pupils list, and
// that list in one institution (opened on an institution list).

#include "widgets/Qumodbform.h"

#include <QList>
#include <QPair>
#include <QStringList>

class TField;

namespace Llolijsten {

// The links of a pupil list to the follow-up views of its pupil, on the
// list's source, "Interventie" the default.
enum class TLinks { Eigen, Mijn, Zorgfiche };
void VoegVolgLinksToe(TQumoDBForm& form, TDataSource* bron, TLinks soort);

} // namespace Llolijsten

class TFilterInterventieFrame;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLLOLeerlingenLijstForm : public TQumoDBForm
{
public:
    TFilterInterventieFrame* Filter() const { return FFilter; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // What the links "Begeleiding" and "Interventie" set on their screens.
    bool LinkCheckAangemaaktDoor() const { return FCheckAangemaaktDoor; }
    bool LinkCheckSchoolID() const { return FCheckSchoolID; }

protected:
    // The list of the provider with its grid columns (field, grid caption)
    // and the links of its kind.
    TLLOLeerlingenLijstForm(QWidget* parent, const QString& provider, const QList<QPair<QString, QString>>& kolommen,
                            bool eigen);
    void SetLinkChecks(bool aangemaaktDoor, bool schoolID);
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;
    QString GetReportFileName(const QString& reportName) override;
    // The guidance cases of the listed pupils ("CDSBegeleidingen") for the
    // prints.
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    // The role filter the screen starts the frame with.
    virtual int StartRolFilter() { return 0; }

private:
    TFilterInterventieFrame* FFilter;
    TQumoDBgrid* FGrid;
    TQumoClientDataSet* FBegeleidingen;
    bool FCheckAangemaaktDoor = false;
    bool FCheckSchoolID = false;
    bool FGestart = false;
};

class TLLOEigenInterventiesForm : public TLLOLeerlingenLijstForm
{
    QUMO_FORM_CLASS(TLLOEigenInterventiesForm)
public:
    explicit TLLOEigenInterventiesForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    int StartRolFilter() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

class TLLOKlasBegeleiderLeerlingen : public TLLOLeerlingenLijstForm
{
    QUMO_FORM_CLASS(TLLOKlasBegeleiderLeerlingen)
public:
    explicit TLLOKlasBegeleiderLeerlingen(QWidget* parent = nullptr);

protected:
    TLLOKlasBegeleiderLeerlingen(QWidget* parent, const QString& provider, const QList<QPair<QString, QString>>& kolommen);
    void DoOnGetPrintParams(QStringList& params) override;
};

class TLLOKlasBegeleiderLeerlingenPerIS : public TLLOKlasBegeleiderLeerlingen
{
    QUMO_FORM_CLASS(TLLOKlasBegeleiderLeerlingenPerIS)
public:
    explicit TLLOKlasBegeleiderLeerlingenPerIS(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TField* FMasterSCID = nullptr;
    TField* FMasterISID = nullptr;
};
