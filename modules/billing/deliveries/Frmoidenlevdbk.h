#pragma once
// Deliveries per identification, the first screen of the chain: the
// delivery books (ToIdenLevDbkForm; as the menu's "Leveringen|Per
// identificatie", ToIdenLevDbkSCForm) whose link "Identificaties" opens
// the identifications of the current book (Frmoidenlevsc.h). The book list
// keeps its own quick-entry switch (Frmoidenlevdbk::DetailboekSnelingave,
// settings section "Detailboek", key "Snelingave") on the shared detail-book
// preference tab, and hands it to the identification list.

#include "books/Frmodetailboek.h"
#include "widgets/Settingsframe.h"

class ToIdenLevDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToIdenLevDbkForm)
public:
    explicit ToIdenLevDbkForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
};

class ToIdenLevDbkSCForm : public ToIdenLevDbkForm
{
    QUMO_FORM_CLASS(ToIdenLevDbkSCForm)
public:
    explicit ToIdenLevDbkSCForm(QWidget* parent = nullptr);
};
