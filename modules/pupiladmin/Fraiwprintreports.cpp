#include "Fraiwprintreports.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The check boxes of documents 1 to 7: caption per document.
constexpr const char* cCaptions[] = {
    "",
    "Inschrijvingsfiche",
    "Inschrijvingsverklaring ouders",
    "Fiche inschrijvingsregister",
    "Vragenlijst over de achtergrond van het kind",
    "Melding van de keuze van levensbeschouwing",
    "Mededeling schoolverandering",
    "Verklaring anderstalige nieuwkomer",
};

} // namespace

TIWPrintReportsFrame::TIWPrintReportsFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(S("IWPrintReportsFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Afdrukken na inschrijving:"), this));
    for (int document = 1; document < int(CFormulieren.size()); ++document) {
        auto* box = new QCheckBox(S(cCaptions[document]), this);
        box->setObjectName(S("cb") + S(CFormulieren[size_t(document)].SettingsKey));
        box->setProperty("tag", document);
        layout->addWidget(box);
    }
    FExtra = new QCheckBox(S("Extra formulieren"), this);
    FExtra->setObjectName(S("CBExtraFormulieren"));
    FExtra->setProperty("tag", -1);
    layout->addWidget(FExtra);
    FExtraForms = new QListWidget(this);
    FExtraForms->setObjectName(S("LBExtraForms"));
    layout->addWidget(FExtraForms, 1);
}

QCheckBox* TIWPrintReportsFrame::CheckBox(int document) const
{
    if (document < 0 || document >= int(CFormulieren.size()))
        return nullptr;
    const QString name = S("cb") + S(CFormulieren[size_t(document)].SettingsKey);
    for (QObject* child : children())
        if (child->objectName() == name)
            return qobject_cast<QCheckBox*>(child);
    return nullptr;
}

QString TIWPrintReportsFrame::GetrepVerklaringAN()
{
    return S(CFormulieren[7].RepName);
}
