#pragma once
// The personal-data status of the parents' website, shown after login, with
// how many changes of pupils' personal data the parents asked for ("VRAAG")
// and how many the secretariat is processing ("LOPEND"), for the preferred
// institution, today. The login
// event "StatusPersonaliaLeerlingen" shows the screen when the preference
// asks for it and the user may open the parents' validation screen; its
// link "Statussen verwerken" opens that screen, and the status screen then
// closes.

#include "widgets/Qumodbform.h"

class QLabel;
class TFormManager;
class TQumoClientDataSet;

class TCheckStatusPersonaliaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCheckStatusPersonaliaForm)
public:
    explicit TCheckStatusPersonaliaForm(QWidget* parent = nullptr);
    ~TCheckStatusPersonaliaForm() override;

    // Reads the counts of the institution on the date into the labels.
    void ToonAantallen(int instellingID, const QDate& datum);

    TQumoClientDataSet* CDSLLCountStatusPersonaliaWeb() const { return FCounts; }
    QLabel* LVraag() const { return FLVraag; }
    QLabel* LLopend() const { return FLLopend; }

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    TQumoClientDataSet* FCounts = nullptr;
    QLabel* FLVraag = nullptr;
    QLabel* FLLopend = nullptr;
};

// The login event's object: one per load of the module.
class TCheckStatusPersonaliaLeerlingEvent
{
public:
    void OnLogin();
};

namespace Frmcheckstatuspersonalia {

inline constexpr const char* EventName = "StatusPersonaliaLeerlingen";
// The parents' validation screen, registered by no package: its name is
// the rights key the event reads and the link's target.
inline constexpr const char* ValidatieOudersForm = "TLLValidatieOudersForm";

void RegisterLoginEvent(TFormManager& manager, const QString& module);

} // namespace Frmcheckstatuspersonalia
