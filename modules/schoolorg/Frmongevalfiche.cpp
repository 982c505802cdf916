/*
 * Builds the data-bound widgets of an accident record and runs the opening of its datasets. A
 * derived screen calls CreateInfo and CreateFiche in its constructor, then adds widgets on
 * DSFiche. Opening needs both a document id and an initialised form: SetDocID and InitDataModule
 * each do their half and whichever comes last calls OpenDatasets.
 */
#include "Frmongevalfiche.h"

#include "Frmarbeidsongeval.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>


namespace Ongevalfiche {

QGroupBox* FlagGroup(QWidget* parent, const char* title, TDataSource* source, const char* field, const char* prefix,
                     std::initializer_list<TFlag> flags, int perColumn)
{
    auto* box = new QGroupBox(S(title), parent);
    auto* grid = new QGridLayout(box);
    int i = 0;
    // Boxes fill a column from top to bottom before starting the next: with perColumn 4, the sixth
    // flag (i = 5) lands in row 1, column 1. The object name follows the bit, not the position, so
    // reordering the flags keeps the names.
    for (const TFlag& flag : flags) {
        auto* check = Named<TQumoDBCheckFlags>(S(prefix) + QString::number(flag.Bit), box);
        check->setText(S(flag.Caption));
        check->Bind(source, S(field), flag.Bit);
        grid->addWidget(check, i % perColumn, i / perColumn);
        ++i;
    }
    return box;
}

TQumoDBEdit* Edit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                  const char* caption)
{
    return Schoolorgutils::AddEdit(layout, parent, name, source, field, caption);
}

TQumoDBDateEdit* DateEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                          const char* field, const char* caption)
{
    auto* edit = Named<TQumoDBDateEdit>(S(name), parent);
    edit->Bind(source, S(field));
    layout->addRow(S(caption), edit);
    return edit;
}

TQumoDBMemo* Memo(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                  const char* caption)
{
    auto* memo = Named<TQumoDBMemo>(S(name), parent);
    memo->Bind(source, S(field));
    layout->addRow(S(caption), memo);
    return memo;
}

TQumoDBEdit* ReadOnlyEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                          const char* field, const char* caption)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    edit->setReadOnly(true);
    edit->Bind(source, S(field));
    layout->addRow(S(caption), edit);
    return edit;
}

TQumoDBComboBox* Geslacht(QFormLayout* layout, QWidget* parent, TDataSource* source)
{
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), parent);
    geslacht->SetItems({S("M"), S("V")});
    geslacht->Bind(source, S("RO_PERSOONGESLACHT"));
    layout->addRow(S("&Geslacht"), geslacht);
    return geslacht;
}

} // namespace Ongevalfiche

TOngevalFicheForm::TOngevalFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
}

TOngevalFicheForm::~TOngevalFicheForm() = default;

// A document id set earlier is opened now. The initial id of -1 opens nothing, and a later
// SetDocID does it instead.
void TOngevalFicheForm::InitDataModule()
{
    FInitialised = true;
    if (FDocID > 0)
        OpenDatasets();
}

// Uses CDSFiche and CDSInfo at once, so both must have been created. Before InitDataModule it only
// stores the id and the parameters; afterwards each call reopens the datasets on the new document.
void TOngevalFicheForm::SetDocID(qint64 docID)
{
    FDocID = docID;
    CDSFiche->ParamByName(S("DC_ID"))->SetValue(docID);
    CDSInfo->ParamByName(S("DC_ID"))->SetValue(docID);
    if (FInitialised)
        OpenDatasets();
}

void TOngevalFicheForm::CreateInfo()
{
    CDSInfo = CreateClientDataSet(S("DSPAOPInfo"), S("CDSInfo"));
    CDSInfo->SetReadOnly(true);
    DSInfo = CreateDataSource(CDSInfo);
}

void TOngevalFicheForm::CreateFiche()
{
    CDSFiche = CreateClientDataSet(S("DSPOngevalOpvolgingFiche"), S("CDSFiche"));
    CDSFiche->SetIDField(S("RO_ID"));
    Arbeidsongeval::AddBeschrijving(*CDSFiche);
    // A derived screen that assigns its own AfterDelete replaces this handler and must then close
    // the screen itself.
    CDSFiche->AfterDelete = [this](TDataSet&) { close(); };
    DSFiche = CreateDataSource(CDSFiche);
    SetMainDataSource(DSFiche);
    OnCanInsert = [](TQumoDBForm&) { return false; };
}

// Binds to DSFiche, so CreateFiche has to come first.
TQumoDBEdit* TOngevalFicheForm::AddKopVelden(QFormLayout* layout, QWidget* kop)
{
    Ongevalfiche::ReadOnlyEdit(layout, kop, "EDPersoon", DSFiche, "RO_PERSOONBESCHRIJVING", "Persoon");
    return Ongevalfiche::ReadOnlyEdit(layout, kop, "EDNummer", DSFiche, "RO_ID", "Nummer ongeval");
}
