#pragma once
// Picks a value of a code table (provider "ParmDropDown", one P_TYPE):
//
//     const qint64 id = SelectParameter(DMQumo(), QStringLiteral("NATIONALITEIT"), currentID, false);
//     const QString code = SelectParameter(DMQumo(), QStringLiteral("NATIONALITEIT"), pfCode,
//     QStringLiteral("BE"), false);
//
// The list opens on the current id (greater than 0) or on the row whose
// chosen field equals the value (not empty), else on its first row. OK
// (or a double click) answers the current row's id or field; cancel -1 or
// an empty text.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QPushButton;
class TDMQumo;
class TQumoDBgrid;
class TQumoParamClientDataset;

// The field the text form of the picker works on.
enum TParamField : quint8
{
    pfID,
    pfCode,
    pfOmschrijving,
    pfExtra
};

// "p_ID", "p_Code", "p_Omschrijving", "p_Extra".
BASESCREENS_EXPORT QString ParamFieldName(TParamField field);

class BASESCREENS_EXPORT TSelectParameterForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelectParameterForm)
public:
    explicit TSelectParameterForm(QWidget* parent = nullptr);
    ~TSelectParameterForm() override;

    // Opens the codes of the type; P_EXTRA is shown only with showExtra.
    void OpenCodes(const QString& paramType, bool showExtra);
    TQumoParamClientDataset* CDSParam() const { return FParam.get(); }
    TQumoDBgrid* DBGParam() const { return FGrid; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BCancel() const { return FCancel; }

protected:
    void InitDataModule() override;

private:
    std::unique_ptr<TQumoParamClientDataset> FParam;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
    bool FShowExtra = false;
};

BASESCREENS_EXPORT qint64 SelectParameter(TDMQumo* dataModule, const QString& paramType, qint64 currentID,
                                          bool showExtra);
BASESCREENS_EXPORT QString SelectParameter(TDMQumo* dataModule, const QString& paramType, TParamField field,
                                           const QString& value, bool showExtra);
