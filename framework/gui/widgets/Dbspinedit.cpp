/*
 * Keeps a spin box and an integer field in step through a TDBControlLink, with FLoading telling a
 * value that comes from the field from one the user enters.
 */
#include "widgets/Dbspinedit.h"

#include "widgets/Qumodlg.h"

#include "db/Db.h"

TQumoDBSpinEdit::TQumoDBSpinEdit(QWidget* parent) : QSpinBox(parent), FLink(std::make_unique<TDBControlLink>(this))
{
    FLink->OnDataChange = [this] {
        // Restoring the earlier value, not false, keeps an outer load marked when calls nest.
        const bool oud = FLoading;
        FLoading = true;
        TField* field = FLink->Field();
        setValue(field && !field->IsNull() ? field->AsInteger() : minimum());
        FLoading = oud;
    };
    FLink->OnReadOnlyChange = [this](bool readOnly) { setReadOnly(readOnly); };
    connect(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (FLoading)
            return;
        // A refused value is shown to the user; the box shows the field again.
        try {
            if (!FLink->WriteValue(value))
                FLink->OnDataChange();
        } catch (const std::exception& e) {
            // The box is put back before the modal dialog runs its event loop.
            if (FLink->OnDataChange)
                FLink->OnDataChange();
            Qumodlg::ShowException(e);
        }
    });
}

TQumoDBSpinEdit::~TQumoDBSpinEdit() = default;

void TQumoDBSpinEdit::Bind(TDataSource* source, const QString& field)
{
    FLink->Bind(source, field);
}
