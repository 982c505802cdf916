#pragma once
// A whole-number spin box on an integer field, within its range: a value
// outside it cannot be entered. It writes when the value changes; a null
// field shows the minimum.
//
//     auto* weging = new TQumoDBSpinEdit(this);
//     weging->setRange(0, 100);
//     weging->Bind(DSCategorie, "CR_WEGING");

#include "qumogui_export.h"
#include "widgets/Dbcontrols.h"

#include <QSpinBox>

#include <memory>

class QUMOGUI_EXPORT TQumoDBSpinEdit : public QSpinBox
{
public:
    explicit TQumoDBSpinEdit(QWidget* parent = nullptr);
    ~TQumoDBSpinEdit() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

private:
    std::unique_ptr<TDBControlLink> FLink;
    bool FLoading = false;
};
