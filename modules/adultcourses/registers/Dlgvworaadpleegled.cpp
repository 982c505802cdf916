/*
 * Runs job 395 for one participant, keeps the XML answer as text and shows it as a tree that two
 * controls filter. After the job, DoAfterJob passes the memo of the job row to LaadAntwoord, which
 * stores the text, refills the supplier list and calls Filter. Each filter change parses the
 * stored text anew and removes nodes from that fresh copy, so a narrowed view can be widened
 * again. The Vwoled functions keep no state between calls and need no dialog. Init has to run
 * before the job starts, because GetJobdata reads the fields it sets.
 */
#include "Dlgvworaadpleegled.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomElement>
#include <QDomProcessingInstruction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace {

constexpr auto cJobDataProvider = "DSPVWOLiveCallsSelectJOBDATA";

// The text of the element at the path below `element` ("A/B/C").
QString TekstOp(const QDomElement& element, const QStringList& pad)
{
    // Only the first child of each name is followed. A missing step and an element without text
    // both come back as empty text; a caller that must tell them apart asks HeeftPad.
    QDomElement e = element;
    for (const QString& naam : pad) {
        e = e.firstChildElement(naam);
        if (e.isNull())
            return QString();
    }
    return e.text();
}

// Tells a missing path from one that ends in an empty element. Filter needs this to keep a
// certificate without authenticity, which TekstOp alone would report as different from
// "Authentiek".
bool HeeftPad(const QDomElement& element, const QStringList& pad)
{
    QDomElement e = element;
    for (const QString& naam : pad) {
        e = e.firstChildElement(naam);
        if (e.isNull())
            return false;
    }
    return true;
}

// "Bewijzen": the document element or the first element of that name in it.
QDomElement Bewijzen(const QDomDocument& doc)
{
    const QDomElement root = doc.documentElement();
    if (root.tagName() == QLatin1String("Bewijzen"))
        return root;
    // The search covers every depth, so "Bewijzen" may sit inside wrapper elements. Without a
    // match item(0) is a null node and toElement() a null element, which callers test or loop over
    // without entering.
    return root.isNull() ? QDomElement() : root.elementsByTagName(S("Bewijzen")).item(0).toElement();
}

QDomDocument NieuwDocument()
{
    // Holds just the XML declaration, so documentElement() is null until content is set.
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(S("xml"), S("version=\"1.0\"")));
    return doc;
}

} // namespace

TVWORaadpleegLEDForm::TVWORaadpleegLEDForm(QWidget* parent)
    : TVWORaadpleegBasisForm(parent, JobRaadpleegLED)
    , FXML(NieuwDocument())
    , FXMLFilter(NieuwDocument())
{
    SetCaption(S("Resultaat raadpleging LED databank"));
    FJobData = CreateClientDataSet(S(cJobDataProvider), S("CDSJobData"));
    SetMainDataSource(CreateDataSource(FJobData));

    auto* layout = new QVBoxLayout(this);
    GBFilter = new QGroupBox(S("Filter studiebewijzen..."), this);
    GBFilter->setObjectName(S("GBFilter"));
    auto* filter = new QHBoxLayout(GBFilter);
    auto* leverancier = new QLabel(S("Leverancier"), GBFilter);
    CBLeverancier = new QComboBox(GBFilter);
    CBLeverancier->setObjectName(S("CBLeverancier"));
    leverancier->setBuddy(CBLeverancier);
    CBAuthentiek = new QCheckBox(S("Toon enkel authentieke studiebewijzen"), GBFilter);
    CBAuthentiek->setObjectName(S("CBAuthentiek"));
    filter->addWidget(leverancier);
    filter->addWidget(CBLeverancier, 1);
    filter->addWidget(CBAuthentiek);
    layout->addWidget(GBFilter);
    FTree = Named<QTreeWidget>(S("TVBewijzen"), this);
    FTree->setHeaderHidden(true);
    layout->addWidget(FTree, 1);
    FProgress->setFormat(S("Bezig met raadplegen LED databank..."));
    FProgress->setTextVisible(true);
    layout->addWidget(FProgress);
    BOK = new QPushButton(S("&OK"), this);
    BOK->setObjectName(S("BOK"));
    BOK->setDefault(true);
    layout->addWidget(BOK, 0, Qt::AlignRight);
    connect(BOK, &QPushButton::clicked, this, Guarded([this] { SetModalResult(mrOk); }));
    // Both signals lead to the same Filter(), which reads the two controls itself, so the handlers
    // need not pass the new value on.
    connect(CBLeverancier, &QComboBox::currentIndexChanged, this, Guarded([this] { Filter(); }));
    connect(CBAuthentiek, &QCheckBox::toggled, this, Guarded([this] { Filter(); }));
    resize(700, 520);
}

void TVWORaadpleegLEDForm::Init(const QString& INSZ, const QString& naam, const QString& voornaam, int LLID,
                                int ISID, TDMQumo* dataModule)
{
    FINSZ = INSZ;
    // A participant id of 0 goes to the job as -1; any other value, such as 57, goes as it is.
    FLLID = LLID == 0 ? -1 : LLID;
    FISID = ISID;
    SetDataModule(dataModule);
    SetCaption(S("Resultaat raadpleging LED databank voor cursist %1 %2 (%3)").arg(naam, voornaam, INSZ));
}

QVariant TVWORaadpleegLEDForm::GetJobdata()
{
    if (FINSZ.isEmpty())
        RaiseGeenINSZ();
    // The values are told apart by position. The tariff job's list starts with the database name
    // instead of the institution, so the two lists are not interchangeable.
    return CreateJobData({FISID, DatabaseName(), FINSZ, FLLID});
}

void TVWORaadpleegLEDForm::SetControlsEnabled(bool enabled)
{
    TVWORaadpleegBasisForm::SetControlsEnabled(enabled);
    BOK->setEnabled(enabled);
    // Disabling the group box also disables the supplier list and the check box, as Qt disables
    // children with their parent.
    GBFilter->setEnabled(enabled);
}

void TVWORaadpleegLEDForm::DoAfterJob()
{
    // A failed job leaves before the guard below exists, so the cleaning here belongs to jobs that
    // gave a result.
    if (JobFailed())
        return;
    // The job is cleaned whatever the answer holds.
    const auto clean = qScopeGuard([this] { CleanResults(); });
    OpenResult(FJobData, -1);
    if (FJobData->IsEmpty()) {
        Qumodlg::MessageDlg(S("Geen record gevonden in de jobdata tabel."), mtWarning, {mbOK});
        return;
    }
    // This can raise through VulBoom when the memo holds no "Bewijzen"; the guard then still
    // cleans the job while the exception passes.
    LaadAntwoord(FJobData->FieldByName(S("J_MEMO"))->AsString());
}

void TVWORaadpleegLEDForm::LaadAntwoord(const QString& xml)
{
    // The text comes first because both calls below read it. The supplier list comes before
    // Filter, which would otherwise apply the supplier chosen for the previous answer. The
    // authenticity tick is left as it was and applies to the new answer too.
    FXMLText = xml;
    FXML = NieuwDocument();
    FXML.setContent(xml);
    VulLeveranciers();
    Filter();
}

void TVWORaadpleegLEDForm::VulLeveranciers()
{
    // Clearing and filling move the current index, and each move would run Filter. With the
    // signals blocked the tree is built once, by LaadAntwoord. The index ends on the first, empty
    // entry, so a new answer starts with all suppliers.
    const QSignalBlocker blocker(CBLeverancier);
    CBLeverancier->clear();
    CBLeverancier->addItems(Vwoled::Leveranciers(FXMLText));
}

QStringList TVWORaadpleegLEDForm::Leveranciers() const
{
    // Read from the combo box and not from the XML, so before the first answer the list has not
    // even the empty entry.
    QStringList namen;
    for (int i = 0; i < CBLeverancier->count(); ++i)
        namen << CBLeverancier->itemText(i);
    return namen;
}

void TVWORaadpleegLEDForm::Filter()
{
    FXMLFilter = Vwoled::Filter(FXMLText, CBLeverancier->currentText(), CBAuthentiek->isChecked());
    Vwoled::VulBoom(*FTree, FXMLFilter);
}

namespace Vwoled {

namespace {

// While the tree is built: the node of the current certificate and
// whether the next "Inhoud" names it.
struct TBoomBouw
{
    QTreeWidget& Tree;
    // Shared by the whole recursion: the description sits several levels below the certificate
    // node that it renames.
    QTreeWidgetItem* BewijsNode = nullptr;
    bool Hernoem = false;

    void VoegToe(const QDomElement& element, QTreeWidgetItem* parent)
    {
        // The constructor hands the node to its parent or to the tree, which then owns it.
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&Tree);
        if (element.tagName() == QLatin1String("Bewijs")) {
            BewijsNode = node;
            // Drops a rename still pending from the previous certificate, so its description name
            // cannot claim an "Inhoud" of this one.
            Hernoem = false;
        }
        // Only child elements count, so an element holding just text is a leaf; an empty one shows
        // as its name followed by " = ".
        if (element.firstChildElement().isNull()) {
            const QString tekst = element.text();
            node->setText(0, element.tagName() + S(" = ") + tekst);
            const bool onderInformatie =
                element.parentNode().toElement().tagName() == QLatin1String("BijkomendeInformatie");
            if (onderInformatie && element.tagName() == QLatin1String("Naam")) {
                // Any other "Naam" switches the flag off again, so only the "Inhoud" that follows
                // "Bewijs omschrijving" renames. With "Naam" = "Bewijs omschrijving" and then
                // "Inhoud" = "Lassen", the certificate's node changes from "Bewijs" to "Lassen".
                // An "Inhoud" placed before its "Naam" renames nothing.
                Hernoem = tekst == QLatin1String("Bewijs omschrijving");
            } else if (onderInformatie && element.tagName() == QLatin1String("Inhoud") && Hernoem) {
                if (BewijsNode)
                    BewijsNode->setText(0, tekst);
                Hernoem = false;
            }
            return;
        }
        // Set before the children are visited: a description found among them replaces this text,
        // and setting it afterwards would undo the rename.
        node->setText(0, element.tagName());
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            VoegToe(e, node);
    }
};

} // namespace

QStringList Leveranciers(const QString& xml)
{
    QDomDocument doc = NieuwDocument();
    doc.setContent(xml);
    std::set<QString> namen;
    const QDomElement bewijzen = Bewijzen(doc);
    // Only direct children of "Bewijzen" are visited. Without that element the loop does not run
    // and the result is the empty entry alone.
    for (QDomElement bewijs = bewijzen.firstChildElement(S("Bewijs")); !bewijs.isNull();
         bewijs = bewijs.nextSiblingElement(S("Bewijs")))
        namen.insert(TekstOp(bewijs, {S("Leverancier"), S("Naam")}));
    // Removes the entry left by certificates with a missing or empty supplier name; the empty
    // choice is then put in front by hand. Suppliers B, A, B and none give "", "A", "B".
    namen.erase(QString());
    QStringList lijst{QString()};
    for (const QString& naam : namen)
        lijst << naam;
    return lijst;
}

QDomDocument Filter(const QString& xml, const QString& leverancier, bool authentiek)
{
    QDomDocument doc = NieuwDocument();
    doc.setContent(xml);
    // QDom handles share their data, so removing children through this element changes the
    // document that is returned.
    QDomElement bewijzen = Bewijzen(doc);
    if (!bewijzen.isNull()) {
        QDomNode kind = bewijzen.lastChild();
        while (!kind.isNull()) {
            // Fetched before the removal, since a removed node no longer has siblings to continue
            // from.
            const QDomNode vorige = kind.previousSibling();
            const QDomElement e = kind.toElement();
            if (!e.isNull()) {
                // The supplier test looks only at "Bewijs" elements, the authenticity test below
                // at any child that has the path. With supplier A and the tick set, an A
                // certificate marked "Kopie" and every B certificate go, while an A certificate
                // without authenticity stays.
                const bool andereLeverancier = !leverancier.isEmpty() && e.tagName() == QLatin1String("Bewijs")
                                               && TekstOp(e, {S("Leverancier"), S("Naam")}) != leverancier;
                const QStringList pad{S("Basis"), S("Authenticiteit"), S("Naam")};
                if (andereLeverancier)
                    bewijzen.removeChild(kind);
                else if (authentiek && HeeftPad(e, pad) && TekstOp(e, pad) != QLatin1String("Authentiek"))
                    bewijzen.removeChild(kind);
            }
            kind = vorige;
        }
    }
    return doc;
}

void VulBoom(QTreeWidget& tree, const QDomDocument& filtered)
{
    // Cleared before the check, so after the error the tree is empty and does not show the
    // previous answer.
    tree.clear();
    const QDomElement bewijzen = Bewijzen(filtered);
    if (bewijzen.isNull())
        Qumoutils::RaiseClientError(S("interne fout: niet het verwachte XML document"));
    TBoomBouw bouw{tree};
    for (QDomElement e = bewijzen.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        bouw.VoegToe(e, nullptr);
    // Comes last, as it expands only the nodes that exist at that moment.
    tree.expandAll();
}

} // namespace Vwoled
