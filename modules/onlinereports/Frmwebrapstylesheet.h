#pragma once
// The style sheets of a web-report entity (TWebRapStyleSheetForm) and the
// frames that edit one style sheet: the column/row settings, the fonts and
// background colours of the style definitions and the cell format. Each
// editing frame maps its controls by name onto the published properties of
// its part (control name = property name) and writes a changed control into
// the part through SetPropValue; the composition dialog of a print model
// reuses the frame set (SetComponentToObjectValueEvents).

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QColorDialog;
class QFontDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TPersistent;
class TQumoClientDataSet;
class TWebRapCellOpmaak;
class TWebRapSSKolomStyleSheet;
class TWebRapStyleDefs;
class TWebRapStyleSheet;

class TWebRapBaseStylesheetFrame : public QWidget
{
public:
    using THandler = std::function<void(QObject* sender)>;
    explicit TWebRapBaseStylesheetFrame(QWidget* parent = nullptr);

    void ComponentToFrame(TWebRapStyleSheet* styleSheet);
    void FrameToComponent(TWebRapStyleSheet* styleSheet);
    void SetDoOnPropertiesChanged(THandler handler);
    virtual void FrameValueToObjectValue(QObject* sender);
    // The control's value into the target's published property of the
    // control's name.
    void SaveObjectValue(TPersistent* target, QObject* control);
    const QHash<QString, QString>* PropertyMapper() const { return FPropertyMapper.get(); }

protected:
    virtual void DoComponentToFrame(TWebRapStyleSheet* styleSheet) = 0;
    virtual void DoFrameToComponent(TWebRapStyleSheet* styleSheet) = 0;
    virtual void PopulatePropertyMapper() = 0;
    void Map(const QString& control, const QString& property) { FPropertyMapper->insert(control, property); }
    void Changed(QObject* sender);

    THandler FDoOnPropertiesChanged;
    std::unique_ptr<QHash<QString, QString>> FPropertyMapper;
};

class TWebRapColumnRowSettingsFrame : public TWebRapBaseStylesheetFrame
{
public:
    explicit TWebRapColumnRowSettingsFrame(QWidget* parent = nullptr);
    void FrameValueToObjectValue(QObject* sender) override;
    // The dependency rules, run by a click on a check box; "Invalid sender"
    // for anything else.
    void CheckBoxClick(QObject* sender);

    QCheckBox* Box(const char* name) const;
    QLineEdit* EMax = nullptr;
    TWebRapSSKolomStyleSheet* KolomStyleSheet = nullptr;

protected:
    void DoComponentToFrame(TWebRapStyleSheet* styleSheet) override;
    void DoFrameToComponent(TWebRapStyleSheet* styleSheet) override;
    void PopulatePropertyMapper() override;

private:
    void Regel1();
    void Regel2();
    void Regel3();
    void Regel4();
    void Regel5();
    void Regel6();
    QHash<QString, QCheckBox*> FBoxes;
};

class TWebRapStyleDefSettingsFrame : public TWebRapBaseStylesheetFrame
{
public:
    explicit TWebRapStyleDefSettingsFrame(QWidget* parent = nullptr);
    void FrameValueToObjectValue(QObject* sender) override;
    void SetStyles(TWebRapStyleDefs* styles);
    TWebRapStyleDefs* Styles() const { return FStyles; }
    // The font or colour chosen (what the dialogs do on OK).
    void KiesLettertype(const QFont& font, int color);
    void KiesAchtergrondkleur(int color);
    void ToonHuidige();

    QListWidget* LBStyles = nullptr;
    QLabel* PSample = nullptr;
    QColorDialog* CDFont = nullptr;
    QFontDialog* FDFont = nullptr;

protected:
    void DoComponentToFrame(TWebRapStyleSheet* styleSheet) override;
    void DoFrameToComponent(TWebRapStyleSheet*) override {}
    void PopulatePropertyMapper() override;

private:
    TWebRapStyleDefs* FStyles = nullptr;
};

class TWebRapCellFormatEditFrame : public TWebRapBaseStylesheetFrame
{
public:
    explicit TWebRapCellFormatEditFrame(QWidget* parent = nullptr);
    void FrameValueToObjectValue(QObject* sender) override;
    void SetEnableTekort(bool enable);

    QSpinBox* SEDecimals = nullptr;
    QSpinBox* SEShortageLevel = nullptr;
    QCheckBox *CBSkipZero = nullptr, *CBSkipDigits = nullptr, *CBShortageAfterRound = nullptr;
    QCheckBox *CBFormatShortage = nullptr, *CBShowShortage = nullptr, *CBAppendScale = nullptr;
    QLineEdit *EShortageCharBefore = nullptr, *EShortageCharAfter = nullptr, *EScaleSep = nullptr;
    TWebRapCellOpmaak* CellStyleSheet = nullptr;

protected:
    void DoComponentToFrame(TWebRapStyleSheet* styleSheet) override;
    void DoFrameToComponent(TWebRapStyleSheet* styleSheet) override;
    void PopulatePropertyMapper() override;

private:
    void Afhankelijk(QObject* sender);
};

class TWebRapStyleSheetFrame : public QWidget
{
public:
    explicit TWebRapStyleSheetFrame(QWidget* parent = nullptr);
    void LoadFromComponent(TWebRapStyleSheet* styleSheet);
    void SaveToComponent(TWebRapStyleSheet* styleSheet);
    void SetOnPropertiesChanged(TWebRapBaseStylesheetFrame::THandler handler);
    void SetComponentToObjectValueEvents();

    TWebRapColumnRowSettingsFrame* ColumnRow = nullptr;
    TWebRapStyleDefSettingsFrame* StyleDefs = nullptr;
    TWebRapCellFormatEditFrame* CellFormat = nullptr;
};

class TWebRapStyleSheetForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapStyleSheetForm)
public:
    explicit TWebRapStyleSheetForm(QWidget* parent = nullptr);
    ~TWebRapStyleSheetForm() override;

    TQumoClientDataSet* CDSStyleSheet = nullptr;
    TWebRapStyleSheetFrame* Frame = nullptr;
    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet.get(); }

private:
    void LeesStyleSheet();
    void PropertiesChanged(QObject* sender);
    std::unique_ptr<TWebRapStyleSheet> FStyleSheet;
};
