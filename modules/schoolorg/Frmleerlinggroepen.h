#pragma once
// The pupil groups of an institution: a code, a description and three free
// fields whose labels each institution names in its code table "LGVVC".

#include "widgets/Qumodbform.h"

class QLabel;
class QWidget;
class TDataSource;
class TQumoClientDataSet;

class TLeerlingGroepenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingGroepenForm)
public:
    explicit TLeerlingGroepenForm(QWidget* parent = nullptr);
    ~TLeerlingGroepenForm() override;

    TQumoClientDataSet* CDSLeerlingGroepen = nullptr;
    TQumoClientDataSet* CDSLabels = nullptr;

    // The label of the edit panel carrying a number: the code and
    // description labels carry 0, the free-field labels 1 to 3.
    static constexpr const char* LabelNumberProperty = "labelNumber";

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ApplyLabelTexts();
    void BRefreshLabelsClick();

    TDataSource* DSLeerlingGroepen = nullptr;
    TDataSource* FInstelling = nullptr;
    QWidget* FEditPanel = nullptr;
};
