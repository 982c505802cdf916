#pragma once
// The certificates of a participant in the LED database (job 395), opened
// by the participant file and the LED certificates tab:
//
//     TVWORaadpleegLEDForm dialog;
//     dialog.Init(insz, naam, voornaam, llID, isID, &dm);
//     dialog.ShowModal();
//
// Job data: [institution, database name, INSZ, participant id]; without
// INSZ nothing starts. The answer is one job row whose memo holds the
// certificates as XML: "Bewijzen" with a "Bewijs" per certificate, each
// with "Leverancier"/"Naam", "Basis"/"Authenticiteit"/"Naam" and
// "BijkomendeInformatie" elements of a "Naam" and an "Inhoud". The tree
// shows every element under "Bewijzen" by its name (a leaf with " = " and
// its text); a certificate's node takes the text of its extra information
// "Bewijs omschrijving". The supplier and "Toon enkel authentieke
// studiebewijzen" filter the tree. The job is cleaned once the answer is
// read.

#include "Frmvworaadpleegbasis.h"

#include <QDomDocument>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQumoClientDataSet;

// The LED answer as the dialog and the LED certificates tab show it.
namespace Vwoled {
// The supplier names of the answer: an empty entry, then the names sorted
// once each.
QStringList Leveranciers(const QString& xml);
// The answer without the certificates of other suppliers (when one is
// chosen) and, with `authentiek`, without those whose authenticity is not
// "Authentiek" (one without it stays).
QDomDocument Filter(const QString& xml, const QString& leverancier, bool authentiek);
// Shows the filtered answer as a tree; raises "interne fout: niet het
// verwachte XML document" when it has no "Bewijzen".
void VulBoom(QTreeWidget& tree, const QDomDocument& filtered);
} // namespace Vwoled

class TVWORaadpleegLEDForm : public TVWORaadpleegBasisForm
{
    QUMO_FORM_CLASS(TVWORaadpleegLEDForm)
public:
    static constexpr int JobRaadpleegLED = 395;

    explicit TVWORaadpleegLEDForm(QWidget* parent = nullptr);

    void Init(const QString& INSZ, const QString& naam, const QString& voornaam, int LLID, int ISID,
              TDMQumo* dataModule);

    // The supplier list: an empty entry, then the names sorted once each.
    QStringList Leveranciers() const;
    QTreeWidget* Tree() const { return FTree; }
    // The answer as it came (empty before it did).
    const QString& XMLText() const { return FXMLText; }

    // Fills the supplier list and shows the answer (the after-job work;
    // public for a caller that holds an answer already).
    void LaadAntwoord(const QString& xml);
    // Applies the supplier and authenticity choice to the tree.
    void Filter();

protected:
    QVariant GetJobdata() override;
    void DoAfterJob() override;
    void SetControlsEnabled(bool enabled) override;

private:
    void VulLeveranciers();

    QDomDocument FXML;
    QDomDocument FXMLFilter;
    QString FXMLText;

    TQumoClientDataSet* FJobData = nullptr;
    QGroupBox* GBFilter = nullptr;
    QComboBox* CBLeverancier = nullptr;
    QCheckBox* CBAuthentiek = nullptr;
    QTreeWidget* FTree = nullptr;
    QPushButton* BOK = nullptr;
};
