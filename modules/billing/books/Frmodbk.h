#pragma once
// The entry overviews of the detail books ("Detailboeken", group "Ingave
// detailboeken"): the books of one side and three type codes of a main
// group, from which the documents of a book are entered through the link
// "Periodes". Thin subclasses fix the side, the types and the periods
// screen of the link: deliveries (ToDBkV3SCForm), invoices
// (ToDBkV5SCForm) and credit notes (ToDBkV6SCForm) of the menu, payments
// (ToDBk9Form) and the browse of the delivery import
// (ToDBkV3SCimportForm).
//
// The overviews keep the quick-entry switch of document entry
// (Frmodbk::DetailboekSnelingave) in the settings file (section
// "Detailboek", key "Snelingave") and offer it on their preference tab
// TDetailboekPrefsFrame ("Ingave documenten").

#include "books/Frmodetailboek.h"
#include "widgets/Settingsframe.h"

class QCheckBox;

namespace Frmodbk {

// Quick entry of documents, for the session; false until an entry
// overview restored it.
extern bool DetailboekSnelingave;

} // namespace Frmodbk

namespace Frmoidenlevdbk {

// The same switch of the delivery overview per identification.
extern bool DetailboekSnelingave;

} // namespace Frmoidenlevdbk

// What an entry overview hands the periods screen its link opens.
struct TDetailboekDoorgave
{
    // The book's type code (trimmed TYPEDETAILBOEK).
    QString TypeDetailboek;
    // Open the documents at once.
    bool OpenAutomatisch = true;
    bool UseTargetGroupIG = false;
    bool UseTargetGroupAR = false;
    bool Snelingave = false;
};

// A periods screen that takes what the entry overview hands it.
class IDetailboekPeriodes
{
public:
    virtual ~IDetailboekPeriodes() = default;
    virtual void ZetDetailboekWaarden(const TDetailboekDoorgave& waarden) = 0;
};

class ToDBkForm : public ToDetailboekForm
{
    QUMO_FORM_CLASS(ToDBkForm)
public:
    explicit ToDBkForm(QWidget* parent = nullptr);

    // What the link "Periodes" hands over for the current book.
    TDetailboekDoorgave Doorgave();
    // The report's title: its name, " - ", the description (every "'"
    // made "´") and the trimmed code between brackets.
    QString RapportTitel(const QString& reportName);

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    // side, the three type codes and the periods screen of "Periodes".
    ToDBkForm(QWidget* parent, const QString& caption, const QString& type1, const QString& type2,
              const QString& type3, const QString& periodesForm);

    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QString FRapport;
};

class ToDBkV3Form : public ToDBkForm
{
    QUMO_FORM_CLASS(ToDBkV3Form)
public:
    explicit ToDBkV3Form(QWidget* parent = nullptr);

protected:
    ToDBkV3Form(QWidget* parent, const QString& caption, const QString& periodesForm);
};

class ToDBkV5Form : public ToDBkForm
{
    QUMO_FORM_CLASS(ToDBkV5Form)
public:
    explicit ToDBkV5Form(QWidget* parent = nullptr);

protected:
    ToDBkV5Form(QWidget* parent, const QString& caption, const QString& periodesForm);
};

class ToDBkV6Form : public ToDBkForm
{
    QUMO_FORM_CLASS(ToDBkV6Form)
public:
    explicit ToDBkV6Form(QWidget* parent = nullptr);

protected:
    ToDBkV6Form(QWidget* parent, const QString& caption, const QString& periodesForm);
};

class ToDBkV3SCForm : public ToDBkV3Form
{
    QUMO_FORM_CLASS(ToDBkV3SCForm)
public:
    explicit ToDBkV3SCForm(QWidget* parent = nullptr);
};

class ToDBkV5SCForm : public ToDBkV5Form
{
    QUMO_FORM_CLASS(ToDBkV5SCForm)
public:
    explicit ToDBkV5SCForm(QWidget* parent = nullptr);
};

class ToDBkV6SCForm : public ToDBkV6Form
{
    QUMO_FORM_CLASS(ToDBkV6SCForm)
public:
    explicit ToDBkV6SCForm(QWidget* parent = nullptr);
};

class ToDBk9Form : public ToDBkForm
{
    QUMO_FORM_CLASS(ToDBk9Form)
public:
    explicit ToDBk9Form(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

class ToDBkV3SCimportForm : public ToDBkV3Form
{
    QUMO_FORM_CLASS(ToDBkV3SCimportForm)
public:
    explicit ToDBkV3SCimportForm(QWidget* parent = nullptr);
};

// The preference tab of the entry overviews and of the delivery overview
// per identification: one check box "&Snelingave" over the switch of its
// screen's kind.
class TDetailboekPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TDetailboekPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBSnelingave = nullptr;

private:
    bool& Switch() const;
};
