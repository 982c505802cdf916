/*
 * Two scheduled-job dialogs that build on shared base forms. The group dialog adds the translation
 * between its widgets and the stored job data, a list of institution id and "all institutions"
 * flag.
 */
#include "Dlgsyncmijngroepen.h"

#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QRadioButton>

TSyncLeerlingenMijnGroepenForm::TSyncLeerlingenMijnGroepenForm(QWidget* parent) : TSyncMijnLijstForm(parent)
{
    SetCaption(S("Mijn leerlingen opvullen uit mijn groepen"));
}

TSyncMijnGroepenUitLesverdelingForm::TSyncMijnGroepenUitLesverdelingForm(QWidget* parent)
    : TSyncMijnGroepenBaseForm(parent)
{
    SetCaption(S("Mijn groepen Vakleerkracht opvullen uit lesverdeling"));
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        return CreateJobData({GekozenIS(), RBAlle->isChecked()});
    };
    // Reads the two values in the order in which OnGetExecuteConfig wrote them. Without stored
    // data the lookup gets -1 and the radio buttons stay as they are.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList values = data.toList();
        if (data.isNull() || values.isEmpty()) {
            LEInstelling->SetLookupID(-1);
            UpdateOK();
            return;
        }
        LEInstelling->SetLookupID(values.value(0).toLongLong());
        const bool alle = values.value(1).toBool();
        RBAlle->setChecked(alle);
        RBAlleen->setChecked(!alle);
        LEInstelling->setEnabled(!alle);
        UpdateOK();
    };
}
