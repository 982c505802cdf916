#pragma once
// "Klassikaal gegevens wijzigen": sets one field (or one flag bit) of the
// pupil, enrolment or career records of all pupils of the ticked class
// groups of an institution on a date. "&Voorbereiden" lists the class groups
// (server job 13); the user ticks them, picks table, field, value and which
// records to change, and "&Verwerken" lets server job 10 change them, as
// often as he likes. "&Annuleren" and closing clean the class-group list.

#include "widgets/Qumodbform.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QWidget;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

// One entry of the field list: a field, or one bit of a flag field.
class TFieldInfo
{
public:
    explicit TFieldInfo(const QString& fieldName) : FFieldName(fieldName) {}

    QString FFieldName;
    QString FFlagName;
    int FBitNumber = -1;
};

class TWijzigKlassikaalForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWijzigKlassikaalForm)
public:
    static constexpr int JobKlasgroepSelectielijst = 13;
    static constexpr int JobKlassikaalWijzigen = 10;
    // The value pages, in both page controls.
    enum TPagina
    {
        pgTekst,
        pgCode,
        pgDatum,
        pgGetal,
        pgSleutel,
        pgVlag
    };

    explicit TWijzigKlassikaalForm(QWidget* parent = nullptr);
    ~TWijzigKlassikaalForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectKlassikaal = nullptr;
    TQumoParamClientDataset* CDSParamLookup = nullptr;
    TInstellingParamClientDataset* CDSISParamLookup = nullptr;
    TQumoClientDataSet* CDSLookup = nullptr;
    TQumoParamClientDataset* CDSLLFlagDescriptions = nullptr;
    TQumoParamClientDataset* CDSIUFlagDescriptions = nullptr;

    int JobID() const { return FJobID; }
    bool Prepared() const { return FPrepared; }
    const QString& Hoofdstructuur() const { return FHoofdstructuur; }
    // The cached field list of a table (nullptr before it was built).
    const std::vector<std::unique_ptr<TFieldInfo>>* FieldList(const QString& table) const;
    int FlagMask() const { return FFlagMask; }
    // The code type the code-table page shows (after FINB/FINS).
    const QString& CodeType() const { return FCodeType; }
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void InstellingChange();
    void PrepareExecute();
    void Prepare();
    void Execute();
    void Cancel();
    void SelectAll(bool selected);
    void TableChange();
    void FieldChange();
    void ChooseField(const TFieldInfo& info);
    std::vector<std::unique_ptr<TFieldInfo>>& BuildFieldList(const QString& table);
    QString FlagCaption(const QString& flagField, int bit);
    void OptionClick();
    QVariant PageValue(int page, bool selection) const;
    void SetPrepared(bool prepared);

    int FJobID = -1;
    bool FPrepared = false;
    bool FJob10Ran = false;
    qint64 FInstellingID = -1;
    QString FHoofdstructuur = QStringLiteral("999");
    QString FTableName;
    QString FFieldName;
    int FBitNumber = -1;
    int FFlagMask = 0;
    int FContents = -1;
    QString FCodeType;
    std::map<QString, std::vector<std::unique_ptr<TFieldInfo>>> FFieldLists;

    TDataSource* FDSSelectKlassikaal = nullptr;
    QWidget* FTopPanel = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QComboBox* FCBTable = nullptr;
    QComboBox* FCBField = nullptr;
    QRadioButton* FRBWaarde = nullptr;
    QRadioButton* FRBLeegmaken = nullptr;
    QRadioButton* FRBAlle = nullptr;
    QRadioButton* FRBLeeg = nullptr;
    QRadioButton* FRBMetWaarde = nullptr;
    QRadioButton* FRBAan = nullptr;
    QRadioButton* FRBUit = nullptr;
    QStackedWidget* FPCWaarde = nullptr;
    QStackedWidget* FPCSelectie = nullptr;
    QLineEdit* FETekst[2] = {};
    TQumoLookupEdit* FLECode[2] = {};
    TQumoDBDateEdit* FDEWaarde[2] = {};
    QDoubleSpinBox* FSEGetal[2] = {};
    TQumoLookupEdit* FLESleutel[2] = {};
    QToolButton* FBPrepare = nullptr;
    QAction* FAPrepareExecute = nullptr;
    QAction* FACancel = nullptr;
    QAction* FAAll = nullptr;
    QAction* FANothing = nullptr;
};
