#include "Schoolorgutils.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "checks/Omrekening.h"
#include "types/Qumoadmindbparams.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Widgetsearch.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace Schoolorgutils {

void ApplyLabelCaptions(QWidget& root, TDataSet& captions, const QString& missingFormat)
{
    if (!captions.Active())
        captions.Open();
    const QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const QString code = captions.FieldByName(S("P_CODE"))->AsString().trimmed();
        const QString text = captions.FieldByName(S("P_OMSCHRIJVING"))->AsString();
        bool found = false;
        for (QWidget* widget : widgets) {
            if (widget->objectName().compare(code, Qt::CaseInsensitive) != 0)
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                label->setText(text);
                found = true;
            } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                box->setText(text);
                found = true;
            }
            if (found)
                break;
        }
        if (!found)
            Qumoutils::RaiseClientError(QString(missingFormat).replace(S("%s"), code));
    }
}

void ApplyFlagCaptions(QWidget& root, TDataSet& captions)
{
    if (!captions.Active())
        captions.Open();
    const QList<TQumoDBCheckFlags*> boxes = Widgetsearch::Children<TQumoDBCheckFlags>(&root);
    for (captions.First(); !captions.Eof(); captions.Next()) {
        bool ok = false;
        const int bit = captions.FieldByName(S("P_CODE"))->AsString().mid(4).trimmed().toInt(&ok);
        if (!ok)
            continue;
        for (TQumoDBCheckFlags* box : boxes)
            if (box->Bit() == bit)
                box->setText(captions.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

void FormatPhoneField(TField* field)
{
    if (!field)
        return;
    // The change the reformatting makes must not reformat again.
    auto busy = std::make_shared<bool>(false);
    field->OnChange = [busy](TField& changed) {
        auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        if (*busy || !dm || !dm->GetDBParams().DoFormatTel() || changed.IsNull())
            return;
        *busy = true;
        try {
            const QString formatted = Omrekening::ChangePhoneFormat(changed.AsString());
            if (formatted != changed.AsString())
                changed.SetAsString(formatted);
        } catch (...) {
            *busy = false;
            throw;
        }
        *busy = false;
    };
}

void CheckEmailField(TField* field)
{
    if (!field)
        return;
    field->OnValidate = [](TField& changed) {
        if (changed.IsNull() || changed.AsString().trimmed().isEmpty())
            return;
        const QString error = TQumoEmail::CheckEmail(changed.AsString());
        if (!error.isEmpty())
            Qumoutils::RaiseClientError(error);
    };
}

TDataSource* InstellingSource(const TQumoDBForm& form, TDataSource* master)
{
    if (!master)
        return nullptr;
    return form.FindDataSourceWithField(master, S("IS_ID"), true);
}

TQumoClientDataSet* CreateISParam(TQumoDBForm& form, const char* type, const char* name)
{
    TQumoClientDataSet* cds = form.CreateClientDataSet(S("DSPSelectISParam"), S(name));
    cds->SetReadOnly(true);
    cds->SetIDField(S("P_ID"));
    const QString paramType = S(type);
    cds->BeforeOpen = [cds, paramType](TDataSet&) { cds->ParamByName(S("P_TYPE"))->SetAsString(paramType); };
    return cds;
}

void FollowInstelling(TDataSource* instelling, std::initializer_list<TQumoClientDataSet*> dataSets, const char* fields)
{
    for (TQumoClientDataSet* cds : dataSets) {
        cds->SetMasterdataSource(instelling, instelling ? S(fields) : QString());
        if (instelling) {
            if (cds->Active())
                cds->Close();
            cds->Open();
        }
    }
}

TQumoDBEdit* AddEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                     const char* caption)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    edit->Bind(source, S(field));
    layout->addRow(S(caption), edit);
    return edit;
}

TQumoDBEdit* AddImageFileEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source,
                              const char* field, const char* caption)
{
    auto* row = new QWidget(parent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* edit = Named<TQumoDBEdit>(S(name), row);
    edit->Bind(source, S(field));
    auto* button = Named<QToolButton>(S(name) + S("Kies"), row);
    button->setText(S("..."));
    button->setToolTip(S("Bestand kiezen"));
    rowLayout->addWidget(edit, 1);
    rowLayout->addWidget(button);
    const QString fieldName = S(field);
    QObject::connect(button, &QToolButton::clicked, edit, [source, fieldName] {
        Qumodlg::RunAction([source, fieldName] {
            TDataSet* dataSet = source->DataSet();
            if (!dataSet || !dataSet->Active())
                return;
            const QString map = QDir::cleanPath(Adminprefs::FotoMap());
            TField* target = dataSet->FieldByName(fieldName);
            const QString current = ImageFilePath(target->AsString());
            QString chosen = Qumodlg::OpenFileName(S("Beeldje kiezen"), current.isEmpty() ? map : current,
                                                   S("Beeldjes (*.bmp *.jpg);;Alle bestanden (*)"));
            if (chosen.isEmpty())
                return;
            chosen = QDir::cleanPath(chosen);
            if (!map.isEmpty() && chosen.startsWith(map + QLatin1Char('/')))
                chosen = chosen.mid(map.size() + 1);
            if (dataSet->State() == dsBrowse)
                dataSet->Edit();
            target->SetAsString(chosen);
        });
    });
    layout->addRow(S(caption), row);
    return edit;
}

QString ImageFilePath(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    const QString inMap = QDir(Adminprefs::FotoMap()).filePath(fileName);
    if (QFileInfo::exists(inMap))
        return inMap;
    return QFileInfo::exists(fileName) ? fileName : QString();
}

TSelectGemeenteFrame* AddGemeente(QFormLayout* layout, QWidget* parent, TDataSource* source, const char* field)
{
    auto* frame = Named<TSelectGemeenteFrame>(S("FRGemeente"), parent);
    frame->DataSet()->Open();
    frame->Bind(source, S(field));
    // The row's label names the field; the frame's own would repeat it.
    frame->LGemeente->hide();
    auto* label = new QLabel(S("&Gemeente"), parent);
    label->setBuddy(frame->CEPostnummer->Editor());
    layout->addRow(label, frame);
    return frame;
}

TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* lijst, const char* id, const char* tekst,
                       TDataSource* source, const char* field)
{
    auto* edit = Schermdelen::Keuze(parent, name, lijst, id, tekst);
    if (source)
        edit->Bind(source, S(field));
    return edit;
}

void AddFreeField(QGridLayout* grid, int row, const QString& labelName, const QString& labelText, TDataSource* source,
                  const QString& field, bool isDate)
{
    QWidget* parent = grid->parentWidget();
    auto* label = Named<QLabel>(labelName, labelText, parent);
    grid->addWidget(label, row, 0);
    if (isDate) {
        auto* edit = Named<TQumoDBDateEdit>(S("DE") + field, parent);
        edit->Bind(source, field);
        grid->addWidget(edit, row, 1);
    } else {
        auto* edit = Named<TQumoDBEdit>(S("ED") + field, parent);
        edit->Bind(source, field);
        grid->addWidget(edit, row, 1);
    }
}

void AddFreeParam(QGridLayout* grid, int row, const QString& labelName, const QString& labelText,
                  TQumoClientDataSet* table, TDataSource* source, const QString& field)
{
    QWidget* parent = grid->parentWidget();
    auto* label = Named<QLabel>(labelName, labelText, parent);
    auto* lookup = Named<TQumoLookupEdit>(S("LE") + field, parent);
    lookup->SetLookupDataSet(table, S("P_ID"), S("P_OMSCHRIJVING"));
    lookup->Bind(source, field);
    grid->addWidget(label, row, 0);
    grid->addWidget(lookup, row, 1);
}

void AddFlagBoxes(QGridLayout* grid, int row, TDataSource* source, const QString& field, int first, int last,
                  const QString& namePrefix)
{
    for (int bit = first; bit <= last; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(namePrefix + QString::number(bit), grid->parentWidget());
        box->setText(bit < 10 ? S("Vlag &%1").arg(bit) : S("Vlag 1&0"));
        box->Bind(source, field, bit);
        grid->addWidget(box, row + (bit - first) % 5, 1 + (bit - first) / 5);
    }
}

void QueueDidditAction(TQumoClientDataSet& actions, const QString& action, int sourceType, const QVariant& source,
                       const QVariant& instelling, const QDateTime& moment)
{
    if (!actions.Active())
        actions.Open();
    actions.Append();
    actions.FieldByName(S("SQA_ACTION"))->SetAsString(action);
    actions.FieldByName(S("SQA_EXTRAINT1"))->SetValue(instelling);
    actions.FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetValue(moment);
    actions.FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(sourceType);
    actions.FieldByName(S("SQA_SOURCE_FK"))->SetValue(source);
    actions.Post();
}

void StackLayout(QWidget* form, std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
}

void SetRequired(TDataSet& dataSet, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (TField* field = dataSet.FindField(S(name)))
            field->SetRequired(true);
}

} // namespace Schoolorgutils
