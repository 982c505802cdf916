/*
 * Builds the list of documents to print after an enrolment, one check box per entry of
 * CFormulieren, and finds such a box again by its object name. The captions, the table and the
 * document number share one index, so they must stay in step.
 */
#include "Fraiwprintreports.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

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
    // Starts at 1 because entry 0 is empty.
    for (int document = 1; document < int(CFormulieren.size()); ++document) {
        // The name made here must equal the one CheckBox builds: document 3 has the key
        // "IRRegister" and becomes "cbIRRegister".
        auto* box = Named<QCheckBox>(S("cb") + S(CFormulieren[size_t(document)].SettingsKey),
                                     S(cCaptions[document]), this);
        box->setProperty("tag", document);
        layout->addWidget(box);
    }
    FExtra = Named<QCheckBox>(S("CBExtraFormulieren"), S("Extra formulieren"), this);
    FExtra->setProperty("tag", -1);
    layout->addWidget(FExtra);
    FExtraForms = Named<QListWidget>(S("LBExtraForms"), this);
    layout->addWidget(FExtraForms, 1);
}

QCheckBox* TIWPrintReportsFrame::CheckBox(int document) const
{
    // Number 0 passes this test, but its name is just "cb", which no box made here carries, so the
    // search ends in nullptr.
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
